#include "dialogs/DialogButton.h"

#include "runtime/Dispatch.h"
#include "runtime/Waits.h"

#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace {

// Return, or Enter on the keypad, without modifiers: the key that answers a window.
bool isReturn(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

} // namespace

DialogButton::DialogButton(QWidget* window, std::function<void()> action)
    : QPushButton(window), action(std::move(action)) {
    // Outside a dialog, a button that is default only while it has the focus takes that
    // look from the real default button for good once the focus leaves it: Return is
    // handled here instead.
    setAutoDefault(false);
    // Painted over its whole rectangle, like any windowed control: its repaints leave the
    // window's own surface alone.
    setAutoFillBackground(true);
    // A screen reader's press clicks it after a pause of Qt's, which may fall in a wait.
    connect(this, &QPushButton::clicked, this, [this] {
        runWhenFree([button = QPointer<DialogButton>(this)] {
            if (button && button->action) dispatch(button->action);
        });
    });
    if (window) window->installEventFilter(this);
}

void DialogButton::keyPressEvent(QKeyEvent* event) {
    if (isReturn(event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Sees the keys the window receives: its own, and those its focused control left unused.
bool DialogButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window() || event->type() != QEvent::KeyPress || !isDefault() || !isVisible() ||
        !isEnabled() || !isReturn(static_cast<QKeyEvent*>(event)))
        return false;
    click();
    return true;
}
