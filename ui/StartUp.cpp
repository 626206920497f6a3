#include "ui/StartUp.h"

#include "widgets/WindowSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

namespace {

// Notes the first paint of a window, and has the font configuration ready for it.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QObject& window, FontConfigWarmUp& fonts) : fonts(fonts) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            fonts.wait();
            painted = true;
        }
        return false;
    }
    bool painted = false;

private:
    FontConfigWarmUp& fonts;
};

} // namespace

FontConfigWarmUp::FontConfigWarmUp() : loader([] { FcInit(); }) {}

void FontConfigWarmUp::wait() {
    if (loader.joinable()) loader.join();
}

void showFirstFrame(QWidget& window, FontConfigWarmUp& fonts) {
    PaintWatcher watcher(window, fonts);
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(1000);
    showActive(window);
    // The frame is handed to the window system in the same turn of the loop that paints it.
    while (!watcher.painted && !late)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    fonts.wait();
    // Input held back meanwhile would otherwise wait for the next event from the display.
    QMetaObject::invokeMethod(
        qApp, [] {}, Qt::QueuedConnection);
}
