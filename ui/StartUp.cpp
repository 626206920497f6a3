#include "ui/StartUp.h"

#include "platform/widgets/Form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Notes the first paint of a window, and has the font configuration ready for it.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QObject& window, FontConfigWarmUp& fonts) : Fonts(fonts) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Painted) {
            Fonts.Wait();
            Painted = true;
        }
        return false;
    }
    bool Painted = false;

private:
    FontConfigWarmUp& Fonts;
};

} // namespace

FontConfigWarmUp::FontConfigWarmUp() : Loader([] { FcInit(); }) {}

void FontConfigWarmUp::Wait() {
    if (Loader.joinable()) Loader.join();
}

void ShowFirstFrame(TForm& form, FontConfigWarmUp& fonts) {
    PaintWatcher watcher(form, fonts);
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(1000);
    form.Show();
    // The frame is handed to the window system in the same turn of the loop that paints it.
    while (!watcher.Painted && !late)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    fonts.Wait();
    // Input held back meanwhile would otherwise wait for the next event from the display.
    QMetaObject::invokeMethod(
        qApp, [] {}, Qt::QueuedConnection);
}

std::string XDisplayProblem() {
    const char* display = std::getenv("DISPLAY");
    const std::string named = display ? display : "";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "DISPLAY=" + named + " names no X display";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "the X server of DISPLAY=" + named + " has no such screen";
    default:
        return "the X server of DISPLAY=" + named + " cannot be reached or refuses the connection";
    }
}
