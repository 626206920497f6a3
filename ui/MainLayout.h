#pragma once

#include "engine/Commands.h"
#include "widgets/Font.h"
#include "widgets/WindowSettings.h"

#include <array>
#include <optional>
#include <span>

// The main window as data: its settings and its buttons.

extern const WindowSettings MainWindow;

// The four looks of the keypad's captions.
enum class ButtonLook { Digit, Operator, Plain, Column };

LayoutFont buttonFont(ButtonLook look);

// The Store key's look while memory is in use: bold, in a hue no other caption has, so that it
// stands out by its shape as well as by its colour.
extern const LayoutFont MemoryInUseFont;

// One row per key: where it is, how it looks, what it does, what a screen reader calls it
// and which typed characters run it. A key is typed as its one-character caption or its
// caption letter in either case, and as each of its extra keys.
struct ButtonLayout {
    const char* caption;
    int left, top, width, height;
    ButtonLook look;
    std::optional<Command> runs; // nothing: the key rolls the keypad
    const char* accessibleName;  // what the key does, in words
    const char* extraKeys;       // further characters that run it: Enter, Escape, ">", ...
};

// The keypad's keys in creation order: a later key lies above an earlier one. Keys are
// numbered by their rows, from 1.
extern const std::span<const ButtonLayout> ButtonLayouts;

// The number of the key that runs the command; 0 when no key does.
int buttonNumberOf(Command command);
// The number of the key that rolls the keypad.
int rollButtonNumber();
