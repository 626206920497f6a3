#include "ui/AccessibleNames.h"

#include "engine/State.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/SpeedButton.h"
#include "ui/KeyMap.h"
#include "ui/MainLayout.h"
#include "ui/Unit1.h"

#include <algorithm>

namespace {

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
    SetAccessibleText(*form.Bevel1, QStringLiteral("Display"),
                      [] { return QString::fromLatin1(DisplayText.c_str()); });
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

void DescribeStoreIndicator(TSpeedButton& store, bool on) {
    QString description = KeysDescription(AccessibleKeys(store));
    if (on) description += QStringLiteral(", memory in use");
    SetAccessibleDescription(store, description);
}
