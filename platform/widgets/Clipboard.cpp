#include "platform/widgets/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool TClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string TClipboard::AsText() const {
    return QGuiApplication::clipboard()->text().toLatin1().toStdString();
}

void TClipboard::SetAsText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
