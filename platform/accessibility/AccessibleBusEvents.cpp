#include "platform/accessibility/AccessibleBusEvents.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

// The name Qt's bridge gives its connection to the accessibility bus, and the paths it
// gives the objects it serves there.
constexpr const char* BridgeConnection = "a11y";
constexpr const char* ObjectPathPrefix = "/org/a11y/atspi/accessible/";
constexpr const char* ObjectEvents = "org.a11y.atspi.Event.Object";

} // namespace

QDBusConnection accessibilityBridgeBus() {
    return QDBusConnection(QString::fromLatin1(BridgeConnection));
}

namespace {

// An object event, in the form the bus's clients read: its kind and detail, two numbers, a
// value, and no further properties.
bool sendObjectEvent(QAccessibleInterface& object, const QString& member, const QString& detail,
                     int first, const QVariant& value) {
    QDBusConnection bus = accessibilityBridgeBus();
    if (!bus.isConnected()) return false;
    const QString path =
        QString::fromLatin1(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(&object));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QString::fromLatin1(ObjectEvents), member);
    signal << detail << first << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariantMap();
    return bus.send(signal);
}

} // namespace

bool sendPropertyChange(QAccessibleInterface& object, const char* property, const QString& value) {
    return sendObjectEvent(object, QStringLiteral("PropertyChange"), QString::fromLatin1(property),
                           0, value);
}

bool sendStateChange(QAccessibleInterface& object, const char* state, bool set) {
    return sendObjectEvent(object, QStringLiteral("StateChanged"), QString::fromLatin1(state),
                           set ? 1 : 0, 0);
}
