#pragma once

#include <QString>

class QAccessibleInterface;

// Tells the desktop's accessibility bus that a property of an object ("accessible-name",
// "accessible-description") now has value, with the value itself in the event. Qt 6.4 sends
// the object in its place, so a screen reader has nothing to speak. Sent on the connection
// Qt's own bridge has to the bus, as if from the bridge; returns false, sending nothing, while
// the bridge has no such connection.
bool SendPropertyChange(QAccessibleInterface& object, const char* property, const QString& value);
