#include "platform/widgets/Button.h"

#include "platform/widgets/Dispatch.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/HeldInput.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

// Return, or Enter on the keypad, without modifiers: the key that answers a window.
bool IsReturn(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

} // namespace

TButton::TButton(TForm* owner) : QPushButton(owner), TComponent(owner) {
    // Outside a dialog, a button that is default only while it has the focus takes that
    // look from the real default button for good once the focus leaves it: Return is
    // handled here instead.
    setAutoDefault(false);
    // Painted over its whole rectangle, like any windowed control: its repaints leave the
    // form's own surface alone.
    setAutoFillBackground(true);
    // A screen reader's press clicks it after a pause of Qt's, which may fall in a wait.
    connect(this, &QPushButton::clicked, this, [this] {
        RunWhenFree([button = QPointer<TButton>(this)] {
            if (button) Dispatch([&] { button->Click(); });
        });
    });
    if (owner) owner->installEventFilter(this);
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

void TButton::keyPressEvent(QKeyEvent* event) {
    if (IsReturn(event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Sees the keys the form receives: its own, and those its focused control left unused.
bool TButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window() || event->type() != QEvent::KeyPress || !isDefault() || !isVisible() ||
        !isEnabled() || !IsReturn(static_cast<QKeyEvent*>(event)))
        return false;
    click();
    return true;
}
