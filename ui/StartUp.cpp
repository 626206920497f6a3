#include "ui/StartUp.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <fontconfig/fontconfig.h>

namespace {

// Notes the first paint of a window.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QObject& window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        Painted = Painted || event->type() == QEvent::Paint;
        return false;
    }
    bool Painted = false;
};

} // namespace

FontConfigWarmUp::FontConfigWarmUp() : Loader([] { FcInit(); }) {}

void FontConfigWarmUp::Wait() {
    if (Loader.joinable()) Loader.join();
}

void ShowFirstFrame(TForm& form) {
    PaintWatcher watcher(form);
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
    // Input held back meanwhile would otherwise wait for the next event from the display.
    QMetaObject::invokeMethod(
        qApp, [] {}, Qt::QueuedConnection);
}
