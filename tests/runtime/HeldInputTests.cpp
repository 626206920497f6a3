/*
 * Checks the waits: while waitServing runs, waiting() is true, and keys, clicks and runWhenFree
 * actions that arrive then are held and handled after it, in the order they came. With nothing
 * waiting, runWhenFree runs its action at once. The two-function form of waitServing runs work
 * that blocks while the event loop goes on serving the window, and hands a failure of that work on
 * to the caller. InputRecorder notes each key and click it handles, so the order can be compared.
 */
#include "Eventually.h"

#include "runtime/Waits.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Notes the input it is handed, in order.
class InputRecorder : public QWidget {
public:
    std::vector<std::string> handled;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        handled.push_back("key " + event->text().toStdString());
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        handled.push_back("click " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    }
};

void postKey(QWidget& widget, char character) {
    QCoreApplication::postEvent(
        &widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(character)));
}

TEST(HeldInput, InputAndActionsDuringAWaitAreHandledAfterItInTheOrderTheyCame) {
    InputRecorder window;
    window.resize(50, 50);
    bool waitingSeen = false;
    // A zero timer fires inside the wait because waitServing runs the event loop, so all four
    // inputs arrive while waiting() is still true.
    QTimer::singleShot(0, [&] {
        waitingSeen = waiting();
        QTest::keyClick(&window, '1'); // as the window system delivers it
        runWhenFree([&] { window.handled.push_back("action"); });
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
        postKey(window, '2'); // as a key the screen reader did not take
    });
    waitServing(50ms);
    EXPECT_TRUE(waitingSeen);
    EXPECT_FALSE(waiting());
    // The streamed message is only built when the check fails, so front() is only read when the
    // vector is not empty.
    EXPECT_TRUE(window.handled.empty()) << "handled during the wait: " << window.handled.front();
    // The held input is handled after the wait returns, so the event loop runs until all four
    // entries are in.
    ASSERT_TRUE(eventually([&] { return window.handled.size() == 4; }));
    EXPECT_EQ(window.handled, (std::vector<std::string>{"key 1", "action", "click 7,9", "key 2"}));
}

TEST(HeldInput, ActionsRunAtOnceWhenNothingWaits) {
    bool ran = false;
    runWhenFree([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// The work blocks until the UI thread, still serving events, lets it go.
TEST(HeldInput, TheWindowIsServedWhileTheWorkWaitedForBlocks) {
    std::mutex lock;
    std::condition_variable changed;
    bool letGo = false, wasLetGo = false, interrupted = false;
    // This timer runs on the UI thread and can only fire while waitServing keeps serving events;
    // without that the work would wait its full 5 s and wasLetGo would end false.
    QTimer::singleShot(10ms, [&] {
        std::lock_guard hold(lock);
        letGo = true;
        changed.notify_all();
    });
    waitServing(
        [&] {
            std::unique_lock hold(lock);
            wasLetGo = changed.wait_for(hold, 5s, [&] { return letGo; });
        },
        [&] { interrupted = true; });
    EXPECT_TRUE(wasLetGo);
    EXPECT_FALSE(interrupted);
}

TEST(HeldInput, AFailureOfTheWorkReachesTheCaller) {
    EXPECT_THROW(waitServing([] { throw std::runtime_error("failed"); }, [] {}),
                 std::runtime_error);
}

} // namespace
