#include "ui/AccessibleNames.h"

#include "engine/State.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/SpeedButton.h"
#include "ui/KeyMap.h"

namespace {

constexpr char Enter = 13;
constexpr char Escape = 27;

const AccessibleName MenuNames[] = {
    {"PopupMenu1", "Calculator menu"},
};

void AddKey(QStringList& keys, const QString& key) {
    if (!keys.contains(key, Qt::CaseInsensitive)) keys.append(key);
}

QString KeysDescription(const QStringList& keys) {
    return (keys.size() == 1 ? QStringLiteral("Key: ") : QStringLiteral("Keys: ")) +
           keys.join(QStringLiteral(" or "));
}

} // namespace

QStringList ButtonKeys(int number) {
    QStringList keys;
    if (const char letter = CaptionLetterOf(ButtonLayouts.at(number - 1).Caption))
        AddKey(keys, QString(QLatin1Char(letter)).toUpper());
    for (char key = ' '; key < 127; ++key)
        if (ButtonForKey(key) == number) AddKey(keys, QString(QLatin1Char(key)));
    if (ButtonForKey(Enter) == number) AddKey(keys, QStringLiteral("Enter"));
    if (ButtonForKey(Escape) == number) AddKey(keys, QStringLiteral("Escape"));
    return keys;
}

void DescribeMainWindow(TForm& window, TBevel& display,
                        const std::array<TSpeedButton*, ButtonCount>& buttons) {
    // The bevel frames the display that the form paints.
    SetAccessibleText(display, QStringLiteral("Display"),
                      [] { return QString::fromLatin1(DisplayText.c_str()); });
    for (int number = 1; number <= ButtonCount; ++number) {
        const ButtonLayout& layout = ButtonLayouts[number - 1];
        TSpeedButton* button = buttons[number - 1];
        const QStringList keys = ButtonKeys(number);
        // The keys first: they make the button known as one before its name is announced.
        SetAccessibleKeys(*button, keys);
        button->setAccessibleName(QString::fromLatin1(layout.AccessibleName));
        SetAccessibleDescription(*button, KeysDescription(keys));
    }
    SetAccessibleNames(window, MenuNames);
}

void DescribeStoreIndicator(TSpeedButton& store, bool on) {
    QString description = KeysDescription(AccessibleKeys(store));
    if (on) description += QStringLiteral(", memory in use");
    SetAccessibleDescription(store, description);
}
