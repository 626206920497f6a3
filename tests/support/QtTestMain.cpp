#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

// The main of every test executable that needs Qt: headless unless told otherwise, and a
// watchdog that fails the running test and closes any modal box that opens for real.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);

    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal box opened: " << box->windowTitle().toStdString();
            box->close();
        }
    });
    watchdog.start(50);

    return RUN_ALL_TESTS();
}
