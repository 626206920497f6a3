#include "ui/AccessibleNames.h"

#include "engine/State.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "render/DisplayPainting.h"
#include "ui/KeyMap.h"
#include "ui/KeypadRoll.h"
#include "ui/MainLayout.h"
#include "ui/Unit1.h"
#include "voice/Voice.h"

#include <algorithm>

namespace {

constexpr int StoreButton = 28;
constexpr char Enter = 13;
constexpr char Escape = 27;

const AccessibleName MenuNames[] = {
    {"PopupMenu1", "Calculator menu"},
};

const ButtonLayout& LayoutOf(int number) {
    return *std::find_if(ButtonLayouts.begin(), ButtonLayouts.end(),
                         [number](const ButtonLayout& layout) { return layout.Number == number; });
}

void AddKey(QStringList& keys, const QString& key) {
    if (!keys.contains(key, Qt::CaseInsensitive)) keys.append(key);
}

// Where each character of the display shows on the window: the text the keypad panel covers
// does not show.
std::vector<QRect> DisplayBoxes(const TForm1& form) {
    std::vector<QRect> boxes;
    for (const TextRect& box :
         DisplayCharacterBoxes(DisplayText, form.ClientWidth(), form.ClientHeight())) {
        const bool shows = box.Width() > 0 && box.Bottom <= form.Shape1->Top();
        boxes.push_back(shows ? QRect(box.Left, box.Top, box.Width(), box.Height()) : QRect());
    }
    return boxes;
}

QString KeysDescription(const QStringList& keys) {
    return (keys.size() == 1 ? QStringLiteral("Key: ") : QStringLiteral("Keys: ")) +
           keys.join(QStringLiteral(" or "));
}

} // namespace

QStringList ButtonKeys(int number) {
    const ButtonLayout& layout = LayoutOf(number);
    QStringList keys;
    for (const char* c = layout.Caption; *c; ++c)
        if (c[0] == '&' && c[1] != 0 && c[1] != '&') {
            AddKey(keys, QString(QLatin1Char(c[1])).toUpper());
            break;
        }
    for (char key = ' '; key < 127; ++key)
        if (HandlerForKey(key) == layout.Click) AddKey(keys, QString(QLatin1Char(key)));
    if (HandlerForKey(Enter) == layout.Click) AddKey(keys, QStringLiteral("Enter"));
    if (HandlerForKey(Escape) == layout.Click) AddKey(keys, QStringLiteral("Escape"));
    return keys;
}

void DescribeMainWindow(TForm1& form) {
    // The bevel frames the display that the form paints.
    SetAccessibleText(
        *form.Bevel1, DisplayName(false), [] { return QString::fromLatin1(DisplayText.c_str()); },
        [&form] { return DisplayBoxes(form); });
    SetAccessibleExpanded(*form.SpeedButton(RollButton), KeypadShows(form));
    TrackShowingControls(form);
    for (const ButtonLayout& layout : ButtonLayouts) {
        TSpeedButton* button = form.SpeedButton(layout.Number);
        const QStringList keys = ButtonKeys(layout.Number);
        // The keys first: they make the button known as one before its name is announced.
        SetAccessibleKeys(*button, keys);
        button->setAccessibleName(QString::fromLatin1(layout.AccessibleName));
        SetAccessibleDescription(*button, KeysDescription(keys));
    }
    SetAccessibleNames(form, MenuNames);
}

QString DisplayName(bool memoryInUse) {
    return memoryInUse ? QStringLiteral("Display, memory in use")
                       : QStringLiteral("Display, memory empty");
}

void DescribeStoreIndicator(TForm1& form, bool on) {
    TSpeedButton& store = *form.SpeedButton(StoreButton);
    QString description = KeysDescription(AccessibleKeys(store));
    if (on) description += QStringLiteral(", memory in use");
    SetAccessibleDescription(store, description);
    SetAccessibleName(*form.Bevel1, DisplayName(on));
}

namespace {

// The commands that type into the display: their change is the key itself.
bool TypesIntoDisplay(Command command) {
    return (command >= Command::Digit0 && command <= Command::Digit9) || command == Command::Point;
}

} // namespace

void RunCommandAloud(TForm1& form, Command command) {
    if (!AccessibilityListens() || TypesIntoDisplay(command)) {
        RunCommand(command);
        return;
    }
    const std::string before = DisplayText;
    RunCommand(command);
    // What shows of it: a pasted text of megabytes is not read out whole.
    if (DisplayText != before)
        AnnounceAccessibleText(*form.Bevel1,
                               QString::fromLatin1(VisibleDisplayText(DisplayText).c_str()));
}

void DescribeKeypadRoll(TForm1& form) {
    const bool shows = KeypadShows(form);
    SetAccessibleExpanded(*form.SpeedButton(RollButton), shows);
    AnnounceAccessibleText(*form.Bevel1, shows ? QStringLiteral("Keypad rolled down")
                                               : QStringLiteral("Keypad rolled up"));
}

void ShowVoiceSwitches(TForm1& form) {
    form.MakeNoise1->RadioItem = form.BaSilent1->RadioItem = true;
    form.MakeNoise1->Checked = SoundEnabled;
    form.BaSilent1->Checked = !SoundEnabled;
}
