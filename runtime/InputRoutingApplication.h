#pragma once

#include "runtime/HeldInput.h"

#include <QApplication>

// The program's Qt application. It sees every event before anything else does (Qt's own
// accessibility bridge among them), so that keys go to a screen reader first
// (ScreenReaderKeys) and input waits while a command does: it owns the input held during
// waits (HeldInput).
class InputRoutingApplication : public QApplication {
public:
    InputRoutingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The held input of the running application, or nullptr when the application is not this
    // program's.
    static HeldInput* heldInput();

private:
    HeldInput held;
};
