#include "ui/AccessibleNames.h"

#include "engine/State.h"
#include "platform/Accessible.h"
#include "platform/Bevel.h"
#include "platform/SpeedButton.h"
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

} // namespace

const std::array<ButtonName, 30> ButtonNames = {{
    {1, "One"},           {2, "Three"},          {3, "Four"},
    {4, "Copy"},          {5, "Five"},           {6, "Six"},
    {7, "Seven"},         {8, "Eight"},          {9, "Nine"},
    {10, "Zero"},         {11, "Change sign"},   {12, "Point"},
    {13, "Minus"},        {14, "Times"},         {15, "Divide"},
    {16, "Plus"},         {17, "Clear"},         {18, "Clear entry"},
    {19, "Backspace"},    {20, "Equals"},        {21, "Roll keypad up or down"},
    {22, "Square root"},  {23, "Power"},         {24, "Percent"},
    {25, "Reciprocal"},   {26, "Two"},           {27, "Paste"},
    {28, "Memory store"}, {29, "Memory recall"}, {30, "Memory clear"},
}};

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
    for (const ButtonName& entry : ButtonNames) {
        TSpeedButton* button = form.SpeedButton(entry.Number);
        const QStringList keys = ButtonKeys(entry.Number);
        // The keys first: they make the button known as one before its name is announced.
        SetAccessibleKeys(*button, keys);
        button->setAccessibleName(QString::fromLatin1(entry.Name));
        button->setAccessibleDescription(
            (keys.size() == 1 ? QStringLiteral("Key: ") : QStringLiteral("Keys: ")) +
            keys.join(QStringLiteral(" or ")));
    }
    SetAccessibleNames(form, MenuNames);
}
