#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QAccessibleEvent;
class QWidget;
class TComponent;

// What assistive technology (a screen reader) learns of the program's own controls through
// Qt's accessibility. Qt describes its standard widgets itself; the windowless controls are
// described here: a speed button is a push button that can be pressed, with the keys that
// click it; a label is static text; an image is a graphic. A form is a window (a frame, on
// the desktop's accessibility bus) whose controls come in reading order: the text it paints
// first, then row by row as they stand. Each function below installs these descriptions the
// first time it runs, so the first form made must call one before it is shown.

// A name, and optionally a description, for the owner's component of that name.
struct AccessibleName {
    const char* Component;
    const char* Name;
    const char* Description = nullptr;
};

// Names components of owner; a popup menu's name is given to the menu it opens.
void SetAccessibleNames(TComponent& owner, std::span<const AccessibleName> names);

// The keys that click a control, as a screen reader announces them: "Q", "Enter".
void SetAccessibleKeys(QWidget& control, const QStringList& keys);
QStringList AccessibleKeys(const QWidget& control);

// Exposes, under name, a text that a form paints itself over the area of control. Whenever
// control is repainted and the text has changed since, assistive technology is told what
// changed, so a screen reader can speak the new text. Call it before anything else names
// control: Qt keeps the first description it makes of a control.
void SetAccessibleText(QWidget& control, const QString& name, std::function<QString()> text);

// Sets control's description for assistive technology, which hears of the change; setting
// the description it has already changes nothing and reports nothing.
void SetAccessibleDescription(QWidget& control, const QString& description);

// Where the reports of SetAccessibleText and SetAccessibleDescription go: to Qt's
// accessibility while assistive technology listens (QAccessible::updateAccessibility), or to
// a recorder that tests install. Returns the sink it replaces; nullptr restores Qt's.
using AccessibleUpdateSink = void (*)(QAccessibleEvent* event);
AccessibleUpdateSink SetAccessibleUpdateSink(AccessibleUpdateSink sink);
