/*
 * Offers each event first to screen-reader key forwarding, then to held input, and only then to
 * Qt's delivery.
 */
#include "runtime/InputRoutingApplication.h"

#include "runtime/ScreenReaderKeys.h"

InputRoutingApplication::InputRoutingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool InputRoutingApplication::notify(QObject* receiver, QEvent* event) {
    // Keys reposted by the screen reader forwarder are not spontaneous, so on their second pass
    // they skip it and can still be held.
    if (takeKeyForScreenReader(receiver, event) || held.holdIfWaiting(receiver, event)) return true;
    return QApplication::notify(receiver, event);
}

HeldInput* InputRoutingApplication::heldInput() {
    auto* application = dynamic_cast<InputRoutingApplication*>(QCoreApplication::instance());
    return application ? &application->held : nullptr;
}
