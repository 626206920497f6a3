/*
 * Wraps Qt's application clipboard for plain text, converting between std::string and QString as
 * Latin-1 both ways.
 */
#include "platform/widgets/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// A clipboard with no data at all counts as holding no text.
bool ClipboardHoldsText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string ClipboardLatin1Text() {
    return QGuiApplication::clipboard()->text().toLatin1().toStdString();
}

void PutOnClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}
