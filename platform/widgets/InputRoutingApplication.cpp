/*
 * Gives each event to the screen-reader key hook, then to input holding, and only then to Qt.
 */
#include "platform/widgets/InputRoutingApplication.h"

#include "platform/widgets/HeldInput.h"
#include "platform/widgets/ScreenReaderKeys.h"

InputRoutingApplication::InputRoutingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool InputRoutingApplication::notify(QObject* receiver, QEvent* event) {
    // Input is held only if the screen reader did not take the event.
    if (takeKeyForScreenReader(receiver, event) || holdIfWaiting(receiver, event)) return true;
    return QApplication::notify(receiver, event);
}
