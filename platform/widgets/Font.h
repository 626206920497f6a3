#pragma once

#include "platform/widgets/Colors.h"

#include <QFont>

#include <string>

// A font as the layouts give it: face, height (negative: character height in pixels,
// positive: cell height), boldness and the colour of its text.
struct LayoutFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
    LayoutColor Color = QPalette::WindowText;

    QFont toQFont() const;
};
