#pragma once

#include "platform/widgets/Colors.h"

#include <QFont>

#include <string>

// A control's font: face, height (negative: character height in pixels, positive: cell
// height), boldness and colour.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
    TColor Color = clWindowText;

    QFont ToQFont() const;
};
