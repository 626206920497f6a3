#pragma once

#include "widgets/Colors.h"

#include <QFont>

#include <string>

// A font as the layouts give it: face, height (negative: character height in pixels,
// positive: cell height), boldness and the colour of its text.
struct LayoutFont {
    std::string name = "MS Sans Serif";
    int height = -11;
    bool bold = false;
    LayoutColor color = QPalette::WindowText;

    QFont toQFont() const;
};

// The largest pixel size at which the font's cell (ascent plus descent) is at most cellHeight
// pixels, 1 at the least.
int pixelSizeForCell(QFont font, int cellHeight);
