#include "ui/MainLayout.h"

#include "ui/Unit1.h"

namespace {

constexpr int Key = 33; // keypad buttons are square
constexpr int ColumnWidth = 49;
constexpr int ColumnHeight = 22;

using L = ButtonLook;
using F = TForm1;

} // namespace

TFont ButtonFont(ButtonLook look) {
    // Indexed by ButtonLook.
    static const std::array<TFont, 4> fonts = {{
        {"Arial", -13, true, RGBColor(0, 0, 164)},
        {"Arial", -13, false, RGBColor(125, 0, 0)},
        {"Arial", -13, false, clBtnText},
        {"Arial", -11, false, clBtnText},
    }};
    return fonts.at(static_cast<std::size_t>(look));
}

const std::array<ButtonLayout, 30> ButtonLayouts = {{
    {1, "1", 76, 124, Key, Key, L::Digit, &F::SpeedButton1Click, "One", ""},
    {2, "3", 148, 124, Key, Key, L::Digit, &F::SpeedButton2Click, "Three", ""},
    {3, "4", 76, 88, Key, Key, L::Digit, &F::SpeedButton3Click, "Four", ""},
    {4, "&X Copy", 12, 60, ColumnWidth, ColumnHeight, L::Column, &F::SpeedButton4Click, "Copy", ""},
    {5, "5", 112, 88, Key, Key, L::Digit, &F::SpeedButton5Click, "Five", ""},
    {6, "6", 148, 88, Key, Key, L::Digit, &F::SpeedButton6Click, "Six", ""},
    {7, "7", 76, 52, Key, Key, L::Digit, &F::SpeedButton7Click, "Seven", ""},
    {8, "8", 112, 52, Key, Key, L::Digit, &F::SpeedButton8Click, "Eight", ""},
    {9, "9", 148, 52, Key, Key, L::Digit, &F::SpeedButton9Click, "Nine", ""},
    {10, "0", 76, 160, Key, Key, L::Digit, &F::SpeedButton10Click, "Zero", ""},
    {11, "&neg", 112, 160, Key, Key, L::Digit, &F::SpeedButton11Click, "Change sign", ""},
    {12, ".", 148, 160, Key, Key, L::Digit, &F::SpeedButton12Click, "Point", ">"},
    {13, "-", 220, 124, Key, Key, L::Operator, &F::SpeedButton13Click, "Minus", "_"},
    {14, "*", 220, 88, Key, Key, L::Operator, &F::SpeedButton14Click, "Times", ""},
    {15, "/", 220, 52, Key, Key, L::Operator, &F::SpeedButton15Click, "Divide", ""},
    {16, "+", 220, 160, Key, Key, L::Operator, &F::SpeedButton16Click, "Plus", ""},
    {17, "&C", 184, 124, Key, Key, L::Plain, &F::SpeedButton17Click, "Clear", ""},
    {18, "C&e", 184, 88, Key, Key, L::Plain, &F::SpeedButton18Click, "Clear entry", ""},
    {19, "&B", 184, 52, Key, Key, L::Plain, &F::SpeedButton19Click, "Backspace", ""},
    {20, "=", 184, 160, Key, Key, L::Plain, &F::SpeedButton20Click, "Equals", "\r"},
    {21, "", 4, 4, 17, 37, L::Plain, &F::SpeedButton21Click, "Roll keypad up or down", "\x1b"},
    {22, "s&qr", 256, 52, Key, Key, L::Operator, &F::SpeedButton22Click, "Square root", ""},
    {23, "^&y", 256, 160, Key, Key, L::Operator, &F::SpeedButton23Click, "Power", ""},
    {24, "&p%", 256, 88, Key, Key, L::Operator, &F::SpeedButton24Click, "Percent", "%"},
    {25, "&inv", 256, 124, Key, Key, L::Operator, &F::SpeedButton25Click, "Reciprocal", ""},
    {26, "2", 112, 124, Key, Key, L::Digit, &F::SpeedButton26Click, "Two", ""},
    {27, "&V Paste", 12, 84, ColumnWidth, ColumnHeight, L::Column, &F::SpeedButton27Click, "Paste",
     ""},
    {28, "&Store", 12, 116, ColumnWidth, ColumnHeight, L::Column, &F::SpeedButton28Click,
     "Memory store", ""},
    {29, "&Recall", 12, 140, ColumnWidth, ColumnHeight, L::Column, &F::SpeedButton29Click,
     "Memory recall", ""},
    {30, "C&lear", 12, 164, ColumnWidth, ColumnHeight, L::Column, &F::SpeedButton30Click,
     "Memory clear", ""},
}};

const std::array<MenuLayout, 9> MenuLayouts = {{
    {&F::Copy1, "Copy1", "Copy", &F::Copy1Click},
    {&F::Paste1, "Paste1", "Paste", &F::Paste1Click},
    {&F::N1, "N1", "-", nullptr},
    {&F::Help1, "Help1", "Help", &F::Help1Click},
    {&F::About1, "About1", "About", &F::About1Click},
    {&F::N2, "N2", "-", nullptr},
    {&F::MakeNoise1, "MakeNoise1", "MakeNoise", &F::MakeNoise1Click},
    {&F::BaSilent1, "BaSilent1", "Be Silent", &F::BaSilent1Click},
    {&F::N3, "N3", "-", nullptr},
}};
