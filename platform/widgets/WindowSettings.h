#pragma once

#include "platform/widgets/Font.h"
#include "platform/widgets/Form.h"

#include <optional>

// A window's settings as one row of its description; every window applies its own the same
// way.
struct WindowSettings {
    const char* Name;
    const char* Caption;
    TBorderStyle BorderStyle;
    int ClientWidth;
    int ClientHeight;
    TColor Color;
    TFont Font;
    TFormStyle FormStyle;
    TPosition Position;
    std::optional<TBorderIcons> BorderIcons = std::nullopt; // none: the border style's own
};

void ApplyWindowSettings(TForm& form, const WindowSettings& settings);
