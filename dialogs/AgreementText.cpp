/*
 * Sets the agreement box up as read-only text that still selects and scrolls, loads Latin-1 text
 * with Windows line ends folded, and keeps Return from reaching the window.
 */
#include "dialogs/AgreementText.h"

#include <QKeyEvent>

AgreementText::AgreementText(QWidget* window) : QPlainTextEdit(window) {
    setAutoFillBackground(true);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void AgreementText::setLatin1Text(const QByteArray& text) {
    QString lines = QString::fromLatin1(text);
    // Each CRLF pair becomes one break, so it never counts as two; a lone carriage return is left
    // as it is.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A break at the very end closes the last line; it opens no empty one after it.
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    setPlainText(lines);
}

void AgreementText::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    // Accepted after the base class has run, whatever it did with the key, so Return never
    // propagates to the window, where DialogButton's filter would click the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}
