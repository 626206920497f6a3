#pragma once

#include "platform/Font.h"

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

struct ButtonLayout {
    int Number; // SpeedButton<Number>
    const char* Caption;
    int Left, Top, Width, Height;
    ButtonLook Look;
    void (TForm1::*Click)();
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
