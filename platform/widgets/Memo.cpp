/*
 * Makes TMemo from QPlainTextEdit, converting Latin-1 text with CRLF line ends to Qt's plain text
 * and back. Tab moves the focus on instead of inserting a tab. Scroll bars are either always shown
 * or always hidden, and the memo keeps Return to itself. The hint and ShowHint together decide the
 * tool tip.
 */
#include "platform/widgets/Memo.h"

#include "platform/widgets/Form.h"

#include <QKeyEvent>

TMemo::TMemo(TForm* owner) : QPlainTextEdit(owner), TComponent(owner) {
    setAutoFillBackground(true);
    setTabChangesFocus(true);
    SetScrollBars(TScrollStyle::ssNone);
}

void TMemo::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void TMemo::SetText(const std::string& text) {
    QString lines = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // Example: "a\r\nb\r\n" becomes "a\nb\n", then the chop gives "a\nb", which is two lines, not
    // three.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A break at the very end closes the last line; it opens no empty one after it.
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    setPlainText(lines);
}

std::string TMemo::Text() const {
    // Lines come back joined by '\n' with no final break; characters outside Latin-1 become '?'.
    return toPlainText().toLatin1().toStdString();
}

void TMemo::SetFont(const TFont& font) {
    setFont(font.ToQFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, ColorToQColor(font.Color));
    setPalette(palette);
}

void TMemo::SetReadOnly(bool on) {
    setReadOnly(on);
    // Read-only keeps a caret, so the keyboard still moves, selects and scrolls.
    if (on) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetScrollBars(TScrollStyle style) {
    const bool vertical = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    // With horizontal scrolling, wrapping is off; otherwise lines wrap at the widget width.
    const bool horizontal = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    // The line break is already inserted; accepting it keeps it from reaching the window's default
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

void TMemo::SetHint(const std::string& hint) {
    HintText = hint;
    UpdateToolTip();
}

void TMemo::SetShowHint(bool on) {
    ShowsHint = on;
    UpdateToolTip();
}

void TMemo::UpdateToolTip() {
    setToolTip(ShowsHint ? QString::fromLatin1(HintText.c_str()) : QString());
}
