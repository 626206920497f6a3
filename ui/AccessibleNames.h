#pragma once

#include "engine/Commands.h"
#include "ui/MainLayout.h"

#include <QStringList>

#include <optional>
#include <span>
#include <string>

class Calculator;
class KeypadButton;
class QString;
class QWidget;

// The keys that click the key of that number: its caption letter, then the characters the key map
// gives it, then Enter and Escape.
QStringList buttonKeys(int number);

// Names the keypad buttons with their keys, the display (the window's accessible focus,
// whose text a screen reader reads and hears change; the keypad panel covers what lies below
// the strip) and the roll button (expandable, expanded while the keypad shows).
void describeMainWindow(QWidget& window, const Calculator& calculator, QWidget& display,
                        const QWidget& keypadPanel, std::span<KeypadButton* const> buttons);

// What a screen reader calls the display: what it is, and whether the memory holds a value.
QString displayName(bool memoryInUse);

// The Store key's caption colour shows that the memory holds a value; its description, and
// the display's name, tell a screen reader the same, and the change is reported as the
// colour changes (a screen reader speaks the new name of its focus).
void describeMemoryInUse(KeypadButton& store, QWidget& display, bool on);

// Runs the calculator's commands as their keys do and, when one showed the display (a result,
// a recalled or pasted number, a cleared entry), has a screen reader speak what it shows, also
// when that is the number shown before: a user waits to hear a number after "=". Typed digits
// and the point the screen reader echoes itself. The display is told as soon as it shows,
// before any clip the command waits for (the result's read-out), so that what the screen
// reader says never lags behind the display; else once the command has ended. Once per key:
// shown again unchanged, it is not told again.
class DisplayAnnouncer {
public:
    explicit DisplayAnnouncer(Calculator& calculator) : calculator(calculator) {}

    void runAndAnnounce(QWidget& display, Command command);

    // The command running has shown the display (the engine asked for a repaint).
    void noteDisplayShown();

    // Tells a screen reader now of what the command running has shown on the display, if it
    // has shown it since it was last told.
    void announceDisplayChange();

private:
    // The command running: whether it has shown the display since a screen reader was last
    // told of it, and what the reader was told during it. The engine shows what it leaves on
    // the display by repainting it, an unchanged number included (a result equal to the last).
    struct DisplayShown {
        QWidget* display;
        bool shown = false;
        std::optional<std::string> told;
    };

    Calculator& calculator;
    std::optional<DisplayShown> announcing;
};

// After a roll: the roll button's expanded state follows the keypad, and a screen reader
// speaks whether the keypad shows.
void describeKeypadRoll(const QWidget& window, KeypadButton& rollButton, QWidget& display);

// What a screen reader calls the right-click menu.
inline constexpr const char* ContextMenuName = "Calculator menu";
