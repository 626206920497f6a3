#pragma once

#include "platform/widgets/Font.h"

#include <array>

class TForm1;
class TMenuItem;

// The main window as data: its settings, its buttons and its right-click menu.

constexpr const char* MainCaption = "Dudivez Ostavin";
constexpr int MainClientWidth = 291;
constexpr int MainClientHeight = 194;

// The four looks of the keypad's captions.
enum class ButtonLook { Digit, Operator, Plain, Column };

TFont ButtonFont(ButtonLook look);

// One row per key: where it is, how it looks, what it does, what a screen reader calls it
// and which typed characters run it. A key is typed as its one-character caption or its
// caption letter in either case, and as each of its extra keys.
struct ButtonLayout {
    int Number; // SpeedButton<Number>
    const char* Caption;
    int Left, Top, Width, Height;
    ButtonLook Look;
    void (TForm1::*Click)();
    const char* AccessibleName; // what the key does, in words
    const char* ExtraKeys;      // further characters that run it: Enter, Escape, ">", ...
};

// In creation order: a later button lies above an earlier one.
extern const std::array<ButtonLayout, 30> ButtonLayouts;

struct MenuLayout {
    TMenuItem* TForm1::*Item;
    const char* Name;
    const char* Caption; // "-" is a separator
    void (TForm1::*Click)();
};

extern const std::array<MenuLayout, 9> MenuLayouts;
