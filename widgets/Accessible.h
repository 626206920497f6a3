#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class QAccessibleEvent;
class QLabel;
class QWidget;

// What assistive technology (a screen reader) learns of the program's own controls through
// Qt's accessibility. Qt describes its standard widgets itself; the program's own are
// described here: a keypad key is a push button that can be pressed, with the keys that
// click it. Each function below installs these descriptions the first time it runs, so the
// first window made must call one before it is shown.

// Makes window a window (a frame, on the desktop's accessibility bus) whose controls come in
// reading order: the text it paints first, then row by row as they stand. Each time it shows
// or hides, it and its controls are reported visible or not.
void readControlsInReadingOrder(QWidget& window);

// Makes window (one that reads its controls in reading order) a dialog to assistive
// technology. As a dialog opens, a screen reader reads what it says of itself: Orca 43 reads
// its labels that label nothing, those of three words or more, by their places on the screen
// from the top down, or where it has none, its description.
void readAsDialog(QWidget& window);

// A text of a window, by its object name, and what it points at in plain words (nullptr for a
// text that says itself what it is about).
struct PointingText {
    const char* control;
    const char* pointsAt = nullptr;
};

// Has a screen reader read texts of window (a dialog) as it opens, in the order given, each
// with what it points at, where their places on the screen would give another order: each
// text is described by what it points at and becomes a label of picture, the picture they
// stand around, and window's description reads them in order. Their captions stay their
// names.
void readTextsOnOpening(QWidget& window, QLabel& picture, std::span<const PointingText> texts);

// Makes control (a label that shows a picture) an image to assistive technology from its
// making, whether it shows its picture yet or not: one decoded as its window first shows was
// a text until then, and a screen reader keeps what it learnt of a control's kind. Call it as
// control is made, before anything asks for its description.
void describeAsPicture(QWidget& control);

// A name, and optionally a description, for the window's control of that object name.
struct AccessibleName {
    const char* control;
    const char* name;
    const char* description = nullptr;
};

// Names the controls of window, each found by its object name.
void setControlAccessibleNames(QWidget& window, std::span<const AccessibleName> names);

// The keys that click a control, as a screen reader announces them: "Q", "Enter".
void setAccessibleKeys(QWidget& control, const QStringList& keys);
QStringList accessibleKeys(const QWidget& control);

// Exposes, under name, a text that a window paints itself over the area of control: read-only
// text, the accessible focus of its window whenever the window is active (the window keeps
// the keyboard), so that a screen reader reads it on its own and speaks what is told of it.
// boxes gives the box of each character of the text on the window, in the window's
// coordinates (an empty box for a character that does not show). Whenever control is
// repainted and the text has changed since, assistive technology is told what changed. Call
// it before anything else names control: Qt keeps the first description it makes of a
// control.
using CharacterBoxes = std::function<std::vector<QRect>()>;
void setAccessibleText(QWidget& control, const QString& name, std::function<QString()> text,
                       CharacterBoxes boxes);

// Whether assistive technology (or a test's recorder) listens: what it alone would hear need
// not be worked out.
bool accessibilityListens();

// Has assistive technology present message as news of control, such as a result that
// replaced the text: it becomes control's description and its change is reported each time,
// also when the message is the same as the last, for a screen reader speaks a changed
// description of its focus.
void announceAccessibleText(QWidget& control, const QString& message);

// Renames control for assistive technology, which hears of the change (a screen reader
// speaks a new name of its focus); the name it has already changes nothing.
void setAccessibleName(QWidget& control, const QString& name);

// Makes control (a button) expandable, expanded or not, and reports a change of that state.
void setAccessibleExpanded(QWidget& control, bool expanded);

// Controls of window that lie wholly outside its client area (under a window rolled up)
// are not showing; each change of that as window is resized is reported.
void trackShowingControls(QWidget& window);

// Sets control's description for assistive technology, which hears of the change; setting
// the description it has already changes nothing and reports nothing.
void setAccessibleDescription(QWidget& control, const QString& description);

// Where the reports of setAccessibleText and setAccessibleDescription go: to Qt's
// accessibility while assistive technology listens (QAccessible::updateAccessibility), or to
// a recorder that tests install. Returns the sink it replaces; nullptr restores Qt's.
using AccessibleUpdateSink = void (*)(QAccessibleEvent* event);
AccessibleUpdateSink setAccessibleUpdateSink(AccessibleUpdateSink sink);
