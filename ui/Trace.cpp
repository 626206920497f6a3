/*
 * Picks the Qt application object, and in tracing mode wraps notify to time events. Key presses
 * sent to a window are timed around the whole forwarded dispatch. The first frame is found as the
 * first Expose or UpdateRequest on a window during or after which some top-level widget got a
 * Paint. Sound fills are collected by the player and printed by a reporter that is registered only
 * in tracing mode.
 */
#include "ui/Trace.h"

#include "platform/audio/AudioPlayer.h"
#include "runtime/InputRoutingApplication.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The monotonic clock in microseconds, as every line of the trace gives it.
long long microseconds(std::chrono::steady_clock::time_point at) {
    // The steady clock's epoch is arbitrary, so the values only compare within one run.
    return std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
}

long long microseconds() {
    return microseconds(std::chrono::steady_clock::now());
}

class TracingApplication : public InputRoutingApplication {
public:
    TracingApplication(int& argc, char** argv, long long started)
        : InputRoutingApplication(argc, argv) {
        // started was taken before the base constructor ran, so this line gives a time earlier
        // than when it is printed.
        std::fprintf(stderr, "ostavin-trace main %lld\n", started);
    }

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        // A key reaches the window first; the window hands it on to the widget that takes it.
        if (type == QEvent::KeyPress && receiver->isWindowType()) {
            // One time is taken before forwarding and one after, so the span covers all nested
            // handling.
            const long long start = microseconds();
            const bool handled = InputRoutingApplication::notify(receiver, event);
            std::fprintf(stderr, "ostavin-trace key %lld %lld\n", start, microseconds());
            return handled;
        }
        // Latches on any top-level widget's Paint and is never reset.
        if (type == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow())
            windowPainted = true;
        // Painting and flushing a window's frame happen inside its expose or update request.
        if (!frameReported && receiver->isWindowType() &&
            (type == QEvent::Expose || type == QEvent::UpdateRequest)) {
            // Forwarding first lets a paint inside this expose or update set windowPainted before
            // it is checked.
            const bool handled = InputRoutingApplication::notify(receiver, event);
            // An expose with no paint yet leaves the report for a later one.
            if (windowPainted) {
                // Ensures only one first-frame line is written.
                frameReported = true;
                std::fprintf(stderr, "ostavin-trace first-frame %lld\n", microseconds());
            }
            return handled;
        }
        return InputRoutingApplication::notify(receiver, event);
    }

private:
    bool windowPainted = false;
    bool frameReported = false;
};

} // namespace

std::unique_ptr<QApplication> createQtApplication(int& argc, char** argv, AudioPlayer& player) {
    const long long started = microseconds();
    const char* trace = std::getenv("OSTAVIN_TRACE");
    // Only the exact value "1" turns tracing on; any other value, including an empty one, leaves
    // it off.
    if (trace && std::strcmp(trace, "1") == 0) {
        player.reportCallbacks([](const std::vector<CallbackLog::Call>& calls) {
            for (const CallbackLog::Call& call : calls)
                std::fprintf(stderr, "ostavin-trace fill %lld %d\n", microseconds(call.at),
                             call.bytes);
            std::fputs("ostavin-trace device-closed\n", stderr);
        });
        return std::make_unique<TracingApplication>(argc, argv, started);
    }
    return std::make_unique<InputRoutingApplication>(argc, argv);
}
