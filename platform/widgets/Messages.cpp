/*
 * Supplies TMessageEvent's type, registered with Qt once and reused afterwards.
 */
#include "platform/widgets/Messages.h"

QEvent::Type TMessageEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
