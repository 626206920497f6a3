#include "platform/widgets/HeldInput.h"

#include "platform/widgets/Dispatch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <atomic>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace {

// An event or an action kept until the wait is over.
struct HeldItem {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    std::function<void()> action;
};

int waitDepth = 0;

std::vector<HeldItem>& heldItems() {
    static std::vector<HeldItem> items;
    return items;
}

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

// Hands on what was held, in order, through the event loop: whatever comes after the wait
// (the rest of the command) runs first, and an item that meets another wait is held again.
void release() {
    std::vector<HeldItem> items;
    items.swap(heldItems());
    for (HeldItem& item : items) {
        if (item.action)
            QMetaObject::invokeMethod(
                qApp, [action = std::move(item.action)] { runWhenFree(action); },
                Qt::QueuedConnection);
        else if (item.receiver)
            QCoreApplication::postEvent(item.receiver, item.event.release());
    }
}

void serve(QEventLoop& loop) {
    ++waitDepth;
    loop.exec();
    if (--waitDepth == 0) release();
}

} // namespace

void waitServing(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    serve(loop);
}

void waitServing(const std::function<void()>& work, const std::function<void()>& interrupt) {
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread worker;
    // Begun from inside the loop: a loop entered while the application quits returns at once,
    // and the work is not begun at all.
    QTimer::singleShot(0, &loop, [&] {
        worker = std::thread([&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    });
    serve(loop);
    if (!worker.joinable()) return;
    if (!done) interrupt();
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

bool waiting() {
    return waitDepth > 0;
}

void runWhenFree(std::function<void()> action) {
    if (waitDepth == 0) {
        action();
        return;
    }
    heldItems().push_back({nullptr, nullptr, std::move(action)});
}

void queueCommand(std::function<void()> command, QObject* context) {
    QMetaObject::invokeMethod(
        context ? context : qApp,
        [command = std::move(command)] { runWhenFree([command] { dispatch(command); }); },
        Qt::QueuedConnection);
}

bool holdIfWaiting(QObject* receiver, QEvent* event) {
    if (waitDepth == 0 || !isInput(event->type())) return false;
    std::unique_ptr<QEvent> copy = copied(*event);
    if (!copy) return false;
    heldItems().push_back({receiver, std::move(copy), {}});
    // Taken: nothing else (a context menu made of an unaccepted click) comes of it now.
    event->accept();
    return true;
}
