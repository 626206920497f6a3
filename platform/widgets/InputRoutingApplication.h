#pragma once

#include <QApplication>

// The program's Qt application. It sees every event before anything else does (Qt's own
// accessibility bridge among them), so that keys go to a screen reader first
// (ScreenReaderKeys) and input waits while a command does (HeldInput).
class InputRoutingApplication : public QApplication {
public:
    InputRoutingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
