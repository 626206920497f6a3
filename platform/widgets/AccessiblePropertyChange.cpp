#include "platform/widgets/AccessiblePropertyChange.h"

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

bool SendPropertyChange(QAccessibleInterface& object, const char* property, const QString& value) {
    QDBusConnection bus(QString::fromLatin1(BridgeConnection));
    if (!bus.isConnected()) return false;
    const QString path =
        QString::fromLatin1(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(&object));
    QDBusMessage signal = QDBusMessage::createSignal(path, QString::fromLatin1(ObjectEvents),
                                                     QStringLiteral("PropertyChange"));
    // The event's kind, two numbers that say nothing here, the value, and no properties.
    signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(value))
           << QVariantMap();
    return bus.send(signal);
}
