/*
 * Holds the data the window is built from: the main window's settings, a font for each button look
 * and the table of keypad rows. Each row gives a caption, a position, a size, a look, a command, a
 * name and extra typed keys. A row's 1-based place in the table is its key number everywhere: the
 * window creates its keys in this order and the key map stores these numbers. Moving a row
 * therefore renumbers its key. The rows are not in screen order; each row's coordinates place it.
 */
#include "ui/MainLayout.h"

#include <algorithm>

namespace {

// Key columns start 36 apart (76, 112, …, 256), as do key rows (52, 88, 124, 160), leaving a
// 3-pixel gap between 33-pixel keys.
constexpr int Key = 33; // keypad buttons are square
// The column buttons on the left, at x 12, are wide and low rather than square.
constexpr int ColumnWidth = 49;
constexpr int ColumnHeight = 22;

using L = ButtonLook;
using C = Command;

} // namespace

const WindowSettings MainWindow = {
    .name = "calculatorWindow",
    .caption = "Dudivez Ostavin",
    .frame = WindowFrame::Normal,
    .clientWidth = 291,
    .clientHeight = 194,
    .color = QPalette::Button,
    .font = LayoutFont{"MS Sans Serif", -11, false, QPalette::WindowText},
    .staysOnTop = true,
    .centred = true,
    .buttons = TitleBarButtons{.windowMenu = true, .minimize = true, .maximize = false},
};

// Fixed hues on the desktop's button face: where a face is too dark or too light for one, the
// key draws it lighter or darker (KeypadButton).
LayoutFont buttonFont(ButtonLook look) {
    // Indexed by ButtonLook.
    static const std::array<LayoutFont, 4> fonts = {{
        {"Arial", -13, true, QColor(0, 0, 164)},
        {"Arial", -13, false, QColor(125, 0, 0)},
        {"Arial", -13, false, QPalette::ButtonText},
        {"Arial", -11, false, QPalette::ButtonText},
    }};
    // The table is indexed by ButtonLook's underlying value. at() throws std::out_of_range for a
    // look past the four entries, so the entries must keep the enum's order.
    return fonts.at(static_cast<std::size_t>(look));
}

// showMemoryInUse swaps this font onto the Store key while the memory holds a value.
const LayoutFont MemoryInUseFont = {"Arial", -11, true, QColor(0, 80, 0)};

namespace {

// The last field lists extra characters that type a key, such as '>' for the point, '_' for minus,
// '\r' for equals, '\x1b' for the roll and '%' for percent. The roll row is the only one with an
// empty caption and no command.
constexpr ButtonLayout Rows[] = {
    {"1", 76, 124, Key, Key, L::Digit, C::Digit1, "One", ""},
    {"3", 148, 124, Key, Key, L::Digit, C::Digit3, "Three", ""},
    {"4", 76, 88, Key, Key, L::Digit, C::Digit4, "Four", ""},
    {"&X Copy", 12, 60, ColumnWidth, ColumnHeight, L::Column, C::CopyButton, "Copy", ""},
    {"5", 112, 88, Key, Key, L::Digit, C::Digit5, "Five", ""},
    {"6", 148, 88, Key, Key, L::Digit, C::Digit6, "Six", ""},
    {"7", 76, 52, Key, Key, L::Digit, C::Digit7, "Seven", ""},
    {"8", 112, 52, Key, Key, L::Digit, C::Digit8, "Eight", ""},
    {"9", 148, 52, Key, Key, L::Digit, C::Digit9, "Nine", ""},
    {"0", 76, 160, Key, Key, L::Digit, C::Digit0, "Zero", ""},
    {"&neg", 112, 160, Key, Key, L::Digit, C::SignChange, "Change sign", ""},
    {".", 148, 160, Key, Key, L::Digit, C::Point, "Point", ">"},
    {"-", 220, 124, Key, Key, L::Operator, C::Minus, "Minus", "_"},
    {"*", 220, 88, Key, Key, L::Operator, C::Times, "Times", ""},
    {"/", 220, 52, Key, Key, L::Operator, C::Divide, "Divide", ""},
    {"+", 220, 160, Key, Key, L::Operator, C::Plus, "Plus", ""},
    {"&C", 184, 124, Key, Key, L::Plain, C::Clear, "Clear", ""},
    {"C&e", 184, 88, Key, Key, L::Plain, C::ClearEntry, "Clear entry", ""},
    {"&B", 184, 52, Key, Key, L::Plain, C::Backspace, "Backspace", ""},
    {"=", 184, 160, Key, Key, L::Plain, C::Equals, "Equals", "\r"},
    {"", 4, 4, 17, 37, L::Plain, std::nullopt, "Roll keypad up or down", "\x1b"},
    {"s&qr", 256, 52, Key, Key, L::Operator, C::SquareRoot, "Square root", ""},
    {"^&y", 256, 160, Key, Key, L::Operator, C::Power, "Power", ""},
    {"&p%", 256, 88, Key, Key, L::Operator, C::Percent, "Percent", "%"},
    {"&inv", 256, 124, Key, Key, L::Operator, C::Reciprocal, "Reciprocal", ""},
    {"2", 112, 124, Key, Key, L::Digit, C::Digit2, "Two", ""},
    {"&V Paste", 12, 84, ColumnWidth, ColumnHeight, L::Column, C::PasteButton, "Paste", ""},
    {"&Store", 12, 116, ColumnWidth, ColumnHeight, L::Column, C::Store, "Memory store", ""},
    {"&Recall", 12, 140, ColumnWidth, ColumnHeight, L::Column, C::Recall, "Memory recall", ""},
    {"C&lear", 12, 164, ColumnWidth, ColumnHeight, L::Column, C::MemoryClear, "Memory clear", ""},
};

} // namespace

// The span views the table in place, so row numbers index it at number - 1.
const std::span<const ButtonLayout> ButtonLayouts = Rows;

namespace {

// This is a linear search for the first row whose command equals runs. Comparing optionals lets
// std::nullopt find the roll row, and 0 means no row matches.
int buttonNumberRunning(std::optional<Command> runs) {
    const auto row =
        std::find_if(ButtonLayouts.begin(), ButtonLayouts.end(),
                     [runs](const ButtonLayout& layout) { return layout.runs == runs; });
    return row == ButtonLayouts.end() ? 0 : int(row - ButtonLayouts.begin()) + 1;
}

} // namespace

// For example, Command::Store gives 28.
int buttonNumberOf(Command command) {
    return buttonNumberRunning(command);
}

// This is the only row that runs no command, which makes it 21.
int rollButtonNumber() {
    return buttonNumberRunning(std::nullopt);
}
