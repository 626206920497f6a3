/*
 * Reads and writes the application clipboard through QGuiApplication, so an application object
 * must exist before any call.
 */
#include "platform/clipboard/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool clipboardHoldsText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string clipboardLatin1Text() {
    // toLatin1 turns characters outside Latin-1 into '?'.
    return QGuiApplication::clipboard()->text().toLatin1().toStdString();
}

void putOnClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}
