#include "ui/AccessibleNames.h"

#include "engine/State.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/KeypadButton.h"
#include "render/DisplayPainting.h"
#include "ui/KeyMap.h"
#include "ui/KeypadRoll.h"

#include <optional>
#include <string>

namespace {

constexpr char Enter = 13;
constexpr char Escape = 27;

void AddKey(QStringList& keys, const QString& key) {
    if (!keys.contains(key, Qt::CaseInsensitive)) keys.append(key);
}

// Where each character of the display shows on the window: the text the keypad panel covers
// does not show.
std::vector<QRect> DisplayBoxes(const QWidget& window, const QWidget& keypadPanel) {
    std::vector<QRect> boxes;
    for (const TextRect& box :
         DisplayCharacterBoxes(DisplayText, window.width(), window.height())) {
        const bool shows = box.Width() > 0 && box.Bottom <= keypadPanel.y();
        boxes.push_back(shows ? QRect(box.Left, box.Top, box.Width(), box.Height()) : QRect());
    }
    return boxes;
}

QString KeysDescription(const QStringList& keys) {
    return (keys.size() == 1 ? QStringLiteral("Key: ") : QStringLiteral("Keys: ")) +
           keys.join(QStringLiteral(" or "));
}

// The commands that type into the display: their change is the key itself.
bool TypesIntoDisplay(Command command) {
    return (command >= Command::Digit0 && command <= Command::Digit9) || command == Command::Point;
}

// The command running: whether it has shown the display since a screen reader was last told
// of it, and what the reader was told during it. The engine shows what it leaves on the
// display by repainting it, an unchanged number included (a result equal to the last one).
struct DisplayShown {
    QWidget* Display;
    bool Shown = false;
    std::optional<std::string> Told;
};
std::optional<DisplayShown> Announcing;

} // namespace

QStringList ButtonKeys(int number) {
    QStringList keys;
    if (const char letter = CaptionLetterOf(ButtonLayouts[number - 1].Caption))
        AddKey(keys, QString(QLatin1Char(letter)).toUpper());
    for (char key = ' '; key < 127; ++key)
        if (ButtonForKey(key) == number) AddKey(keys, QString(QLatin1Char(key)));
    if (ButtonForKey(Enter) == number) AddKey(keys, QStringLiteral("Enter"));
    if (ButtonForKey(Escape) == number) AddKey(keys, QStringLiteral("Escape"));
    return keys;
}

void DescribeMainWindow(QWidget& window, QWidget& display, const QWidget& keypadPanel,
                        std::span<KeypadButton* const> buttons) {
    // The strip frames the display that the window paints.
    SetAccessibleText(
        display, DisplayName(false), [] { return QString::fromLatin1(DisplayText.c_str()); },
        [&window, &keypadPanel] { return DisplayBoxes(window, keypadPanel); });
    SetAccessibleExpanded(*buttons[RollButtonNumber() - 1], KeypadShows(window));
    TrackShowingControls(window);
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number) {
        const ButtonLayout& layout = ButtonLayouts[number - 1];
        KeypadButton* button = buttons[number - 1];
        const QStringList keys = ButtonKeys(number);
        // The keys first: they make the button known as one before its name is announced.
        SetAccessibleKeys(*button, keys);
        button->setAccessibleName(QString::fromLatin1(layout.AccessibleName));
        SetAccessibleDescription(*button, KeysDescription(keys));
    }
}

QString DisplayName(bool memoryInUse) {
    return memoryInUse ? QStringLiteral("Display, memory in use")
                       : QStringLiteral("Display, memory empty");
}

void DescribeStoreIndicator(KeypadButton& store, QWidget& display, bool on) {
    QString description = KeysDescription(AccessibleKeys(store));
    if (on) description += QStringLiteral(", memory in use");
    SetAccessibleDescription(store, description);
    SetAccessibleName(display, DisplayName(on));
}

void RunCommandAloud(QWidget& display, Command command) {
    if (!AccessibilityListens() || TypesIntoDisplay(command)) {
        RunCommand(command);
        return;
    }
    Announcing = DisplayShown{.Display = &display, .Shown = false, .Told = std::nullopt};
    try {
        RunCommand(command);
    } catch (...) {
        // A failure is told by its error box.
        Announcing.reset();
        throw;
    }
    AnnounceDisplayChange();
    Announcing.reset();
}

void NoteDisplayShown() {
    if (Announcing) Announcing->Shown = true;
}

void AnnounceDisplayChange() {
    if (!Announcing || !Announcing->Shown) return;
    Announcing->Shown = false;
    // Shown again as it was told: one key is told once.
    if (Announcing->Told == DisplayText) return;
    Announcing->Told = DisplayText;
    // What shows of it: a pasted text of megabytes is not read out whole.
    AnnounceAccessibleText(*Announcing->Display,
                           QString::fromLatin1(VisibleDisplayText(DisplayText).c_str()));
}

void DescribeKeypadRoll(const QWidget& window, KeypadButton& rollButton, QWidget& display) {
    const bool shows = KeypadShows(window);
    SetAccessibleExpanded(rollButton, shows);
    AnnounceAccessibleText(display, shows ? QStringLiteral("Keypad rolled down")
                                          : QStringLiteral("Keypad rolled up"));
}
