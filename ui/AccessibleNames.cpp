#include "ui/AccessibleNames.h"

#include "engine/Calculator.h"
#include "render/DisplayPainting.h"
#include "ui/KeyMap.h"
#include "ui/KeypadRoll.h"
#include "widgets/Accessible.h"
#include "widgets/KeypadButton.h"

#include <optional>
#include <string>

namespace {

constexpr char Enter = 13;
constexpr char Escape = 27;

void addKey(QStringList& keys, const QString& key) {
    if (!keys.contains(key, Qt::CaseInsensitive)) keys.append(key);
}

// Where each character of the display shows on the window: the text the keypad panel covers
// does not show.
std::vector<QRect> displayBoxes(const QWidget& window, const std::string& displayText,
                                const QWidget& keypadPanel) {
    std::vector<QRect> boxes;
    for (const QRect& box : displayCharacterBoxes(displayText, window.width(), window.height())) {
        const bool shows = box.width() > 0 && box.bottom() < keypadPanel.y();
        boxes.push_back(shows ? box : QRect());
    }
    return boxes;
}

QString keysDescription(const QStringList& keys) {
    return (keys.size() == 1 ? QStringLiteral("Key: ") : QStringLiteral("Keys: ")) +
           keys.join(QStringLiteral(" or "));
}

// The commands that type into the display: their change is the key itself.
bool typesIntoDisplay(Command command) {
    return (command >= Command::Digit0 && command <= Command::Digit9) || command == Command::Point;
}

} // namespace

QStringList buttonKeys(int number) {
    QStringList keys;
    if (const char letter = captionLetterOf(ButtonLayouts[number - 1].caption))
        addKey(keys, QString(QLatin1Char(letter)).toUpper());
    for (char key = ' '; key < 127; ++key)
        if (buttonForKey(key) == number) addKey(keys, QString(QLatin1Char(key)));
    if (buttonForKey(Enter) == number) addKey(keys, QStringLiteral("Enter"));
    if (buttonForKey(Escape) == number) addKey(keys, QStringLiteral("Escape"));
    return keys;
}

void describeMainWindow(QWidget& window, const Calculator& calculator, QWidget& display,
                        const QWidget& keypadPanel, std::span<KeypadButton* const> buttons) {
    // The strip frames the display that the window paints.
    setAccessibleText(
        display, displayName(false),
        [&calculator] { return QString::fromLatin1(calculator.displayText().c_str()); },
        [&window, &calculator, &keypadPanel] {
            return displayBoxes(window, calculator.displayText(), keypadPanel);
        });
    setAccessibleExpanded(*buttons[rollButtonNumber() - 1], keypadShows(window));
    trackShowingControls(window);
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number) {
        const ButtonLayout& layout = ButtonLayouts[number - 1];
        KeypadButton* button = buttons[number - 1];
        const QStringList keys = buttonKeys(number);
        // The keys first: they make the button known as one before its name is announced.
        setAccessibleKeys(*button, keys);
        button->setAccessibleName(QString::fromLatin1(layout.accessibleName));
        setAccessibleDescription(*button, keysDescription(keys));
    }
}

QString displayName(bool memoryInUse) {
    return memoryInUse ? QStringLiteral("Display, memory in use")
                       : QStringLiteral("Display, memory empty");
}

void describeMemoryInUse(KeypadButton& store, QWidget& display, bool on) {
    QString description = keysDescription(accessibleKeys(store));
    if (on) description += QStringLiteral(", memory in use");
    setAccessibleDescription(store, description);
    setAccessibleName(display, displayName(on));
}

void DisplayAnnouncer::runAndAnnounce(QWidget& display, Command command) {
    if (!accessibilityListens() || typesIntoDisplay(command)) {
        calculator.runCommand(command);
        return;
    }
    announcing = DisplayShown{.display = &display, .shown = false, .told = std::nullopt};
    try {
        calculator.runCommand(command);
    } catch (...) {
        // A failure is told by its error box.
        announcing.reset();
        throw;
    }
    announceDisplayChange();
    announcing.reset();
}

void DisplayAnnouncer::noteDisplayShown() {
    if (announcing) announcing->shown = true;
}

void DisplayAnnouncer::announceDisplayChange() {
    if (!announcing || !announcing->shown) return;
    announcing->shown = false;
    const std::string& shown = calculator.displayText();
    // Shown again as it was told: one key is told once.
    if (announcing->told == shown) return;
    announcing->told = shown;
    // What shows of it: a pasted text of megabytes is not read out whole.
    announceAccessibleText(*announcing->display,
                           QString::fromLatin1(visibleDisplayText(shown).c_str()));
}

void describeKeypadRoll(const QWidget& window, KeypadButton& rollButton, QWidget& display) {
    const bool shows = keypadShows(window);
    setAccessibleExpanded(rollButton, shows);
    announceAccessibleText(display, shows ? QStringLiteral("Keypad rolled down")
                                          : QStringLiteral("Keypad rolled up"));
}
