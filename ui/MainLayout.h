#pragma once

#include "engine/Commands.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/WindowSettings.h"

#include <array>
#include <optional>
#include <span>

// The main window as data: its settings and its buttons.

extern const WindowSettings MainWindow;

// The four looks of the keypad's captions.
enum class ButtonLook { Digit, Operator, Plain, Column };

TFont ButtonFont(ButtonLook look);

// One row per key: where it is, how it looks, what it does, what a screen reader calls it
// and which typed characters run it. A key is typed as its one-character caption or its
// caption letter in either case, and as each of its extra keys.
struct ButtonLayout {
    const char* Caption;
    int Left, Top, Width, Height;
    ButtonLook Look;
    std::optional<Command> Runs; // nothing: the key rolls the keypad
    const char* AccessibleName;  // what the key does, in words
    const char* ExtraKeys;       // further characters that run it: Enter, Escape, ">", ...
};

// Row N - 1 is SpeedButton<N>. In creation order: a later button lies above an earlier one.
extern const std::span<const ButtonLayout> ButtonLayouts;

// The number N of the SpeedButton<N> that runs the command; 0 when no button does.
int ButtonNumberOf(Command command);
// The number N of the SpeedButton<N> that rolls the keypad.
int RollButtonNumber();
