/*
 * Wraps a label for a form: it never takes the focus, paints its own background, shows its text
 * literally, and resizes itself to its text whenever the caption or font changes.
 */
#include "platform/widgets/StaticText.h"

#include "platform/widgets/Form.h"

TStaticText::TStaticText(TForm* owner) : QLabel(owner), TComponent(owner) {
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void TStaticText::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void TStaticText::SetCaption(const std::string& caption) {
    setText(QString::fromLatin1(caption.c_str()));
    adjustSize();
}

std::string TStaticText::Caption() const {
    return text().toLatin1().toStdString();
}

void TStaticText::SetFont(const TFont& font) {
    setFont(font.ToQFont());
    QPalette palette = this->palette();
    // The font's colour goes into the palette's text role, since a QFont carries no colour of its
    // own.
    palette.setColor(QPalette::WindowText, ColorToQColor(font.Color));
    setPalette(palette);
    adjustSize();
}
