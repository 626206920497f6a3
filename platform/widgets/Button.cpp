#include "platform/widgets/Button.h"

#include "platform/widgets/Dispatch.h"
#include "platform/widgets/Form.h"

TButton::TButton(TForm* owner) : QPushButton(owner), TComponent(owner) {
    setAutoDefault(true);
    // Painted over its whole rectangle, like any windowed control: its repaints leave the
    // form's own surface alone.
    setAutoFillBackground(true);
    connect(this, &QPushButton::clicked, this, [this] { Dispatch([this] { Click(); }); });
}

void TButton::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void TButton::SetCaption(const std::string& caption) {
    setText(QString::fromLatin1(caption.c_str()));
}

std::string TButton::Caption() const {
    return text().toLatin1().toStdString();
}

// Captions keep the desktop's button text colour, as the system draws buttons.
void TButton::SetFont(const TFont& font) {
    setFont(font.ToQFont());
}

void TButton::SetDefault(bool on) {
    setDefault(on);
}

void TButton::Click() {
    if (OnClick) OnClick();
}
