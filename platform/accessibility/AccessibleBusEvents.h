#pragma once

#include <QDBusConnection>
#include <QString>

class QAccessibleInterface;

// Events of the desktop's accessibility bus that Qt 6.4's bridge sends wrongly or not at
// all, sent on the connection the bridge has to the bus, as if from the bridge. Each returns
// false, sending nothing, while the bridge has no such connection.

// The connection Qt's bridge has to the accessibility bus; not connected while it has none.
QDBusConnection accessibilityBridgeBus();

// A property of an object ("accessible-name", "accessible-description") now has value, with
// the value itself in the event: Qt sends the object in its place, so a screen reader has
// nothing to speak.
bool sendPropertyChange(QAccessibleInterface& object, const char* property, const QString& value);

// A state of an object ("expanded", "showing") was set or cleared: Qt tells of neither.
bool sendStateChange(QAccessibleInterface& object, const char* state, bool set);
