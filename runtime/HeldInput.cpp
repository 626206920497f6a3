#include "runtime/HeldInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

bool isMouse(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
        return true;
    default:
        return false;
    }
}

bool isInput(QEvent::Type type) {
    if (isMouse(type)) return true;
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// A copy to hand on later. Mouse and wheel events are made anew from what they say: a clone
// would share its points with the original, which Qt goes on changing as it delivers it.
std::unique_ptr<QEvent> copied(const QEvent& event) {
    if (isMouse(event.type())) {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        return std::make_unique<QMouseEvent>(
            mouse.type(), mouse.position(), mouse.scenePosition(), mouse.globalPosition(),
            mouse.button(), mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
    }
    if (event.type() == QEvent::Wheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        return std::make_unique<QWheelEvent>(
            wheel.position(), wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(),
            wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
            wheel.pointingDevice());
    }
    return std::unique_ptr<QEvent>(event.clone());
}

} // namespace

void HeldInput::endWait() {
    if (--depth == 0) release();
}

// Hands on what was held, in order, through the event loop: whatever comes after the wait
// (the rest of the command) runs first, and an item that meets another wait is held again.
void HeldInput::release() {
    std::vector<Item> released;
    released.swap(items);
    for (Item& item : released) {
        if (item.action)
            QMetaObject::invokeMethod(
                qApp, [this, action = std::move(item.action)] { runWhenFree(action); },
                Qt::QueuedConnection);
        else if (item.receiver)
            QCoreApplication::postEvent(item.receiver, item.event.release());
    }
}

void HeldInput::runWhenFree(std::function<void()> action) {
    if (depth == 0) {
        action();
        return;
    }
    items.push_back({nullptr, nullptr, std::move(action)});
}

bool HeldInput::holdIfWaiting(QObject* receiver, QEvent* event) {
    if (depth == 0 || !isInput(event->type())) return false;
    std::unique_ptr<QEvent> copy = copied(*event);
    if (!copy) return false;
    items.push_back({receiver, std::move(copy), {}});
    // Taken: nothing else (a context menu made of an unaccepted click) comes of it now.
    event->accept();
    return true;
}
