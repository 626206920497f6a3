/*
 * Sends every failure thrown while handling events to one handler, which is kept in a
 * function-local static. A painting failure is deferred to a queued call, and a dynamic property
 * on the widget keeps repeats from being reported.
 */
#include "runtime/Dispatch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <stdexcept>

namespace {

FailureHandler& installedHandler() {
    static FailureHandler handler;
    return handler;
}

void fail(const std::exception& error) {
    if (installedHandler()) installedHandler()(error);
}

// Set on a widget whose painting failed, until it paints again.
constexpr char PaintFailed[] = "ostavinPaintFailed";

} // namespace

void setFailureHandler(FailureHandler handler) {
    installedHandler() = std::move(handler);
}

void dispatch(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        fail(error);
    } catch (...) {
        fail(std::runtime_error("Unknown failure"));
    }
}

void dispatchPainting(QWidget& widget, const std::function<void()>& paint) {
    try {
        paint();
        if (widget.property(PaintFailed).toBool()) widget.setProperty(PaintFailed, false);
        return;
    } catch (...) {
        // A widget already marked as failed drops its repeat failures until a paint succeeds and
        // clears the mark.
        if (widget.property(PaintFailed).toBool()) return;
        widget.setProperty(PaintFailed, true);
        QMetaObject::invokeMethod(
            qApp,
            [failure = std::current_exception()] {
                // Rethrowing inside dispatch sends the captured failure down the same path as any
                // other.
                dispatch([&] { std::rethrow_exception(failure); });
            },
            Qt::QueuedConnection);
    }
}
