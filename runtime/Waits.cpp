#include "runtime/Waits.h"

#include "runtime/Dispatch.h"
#include "runtime/HeldInput.h"
#include "runtime/InputRoutingApplication.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace {

// Without the program's application (a measurement that plays through the voice alone) a
// wait holds nothing.
void serve(QEventLoop& loop) {
    HeldInput* held = InputRoutingApplication::heldInput();
    if (held) held->beginWait();
    loop.exec();
    if (held) held->endWait();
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
    const HeldInput* held = InputRoutingApplication::heldInput();
    return held && held->waiting();
}

void runWhenFree(std::function<void()> action) {
    if (HeldInput* held = InputRoutingApplication::heldInput())
        held->runWhenFree(std::move(action));
    else
        action();
}

void queueCommand(std::function<void()> command, QObject* context) {
    QMetaObject::invokeMethod(
        context ? context : qApp,
        [command = std::move(command)] { runWhenFree([command] { dispatch(command); }); },
        Qt::QueuedConnection);
}
