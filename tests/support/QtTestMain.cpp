#include "runtime/InputRoutingApplication.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// No test takes near this long, even under the sanitizers: one that does is stuck.
constexpr std::chrono::seconds TestBound{60};

// Ends the run when a test outlives its bound, naming the test: a hang on the UI thread
// cannot be caught by anything running on that thread.
class HangWatchdog : public testing::EmptyTestEventListener {
public:
    HangWatchdog() : watcher([this] { watch(); }) {}
    ~HangWatchdog() override {
        {
            std::lock_guard lock(stateLock);
            stopping = true;
        }
        stateChanged.notify_one();
        watcher.join();
    }

    void OnTestStart(const testing::TestInfo& test) override {
        std::lock_guard lock(stateLock);
        running = std::string(test.test_suite_name()) + "." + test.name();
        deadline = std::chrono::steady_clock::now() + TestBound;
        stateChanged.notify_one();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(stateLock);
        running.clear();
        stateChanged.notify_one();
    }

private:
    void watch() {
        std::unique_lock lock(stateLock);
        while (!stopping) {
            if (running.empty()) {
                stateChanged.wait(lock);
            } else if (stateChanged.wait_until(lock, deadline) == std::cv_status::timeout &&
                       !running.empty() && std::chrono::steady_clock::now() >= deadline) {
                std::fprintf(stderr, "%s has run for over %lld s: it hangs\n", running.c_str(),
                             static_cast<long long>(TestBound.count()));
                std::abort();
            }
        }
    }

    std::mutex stateLock;
    std::condition_variable stateChanged;
    std::string running;
    std::chrono::steady_clock::time_point deadline;
    bool stopping = false;
    std::thread watcher;
};

} // namespace

// The main of every test executable that needs Qt: headless unless told otherwise, a
// watchdog that fails the running test and closes any modal box that opens for real, and a
// bound on each test's time.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    InputRoutingApplication application(argc, argv);

    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal box opened: " << box->windowTitle().toStdString();
            box->close();
        }
    });
    watchdog.start(50);
    testing::UnitTest::GetInstance()->listeners().Append(new HangWatchdog);

    return RUN_ALL_TESTS();
}
