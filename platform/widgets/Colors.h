#pragma once

#include <QColor>
#include <QPalette>

#include <variant>

// A colour as the layouts give it: a fixed colour, or a role of the desktop's palette, which
// the windows then follow.
using LayoutColor = std::variant<QColor, QPalette::ColorRole>;

// The colour itself: a role's from the application's palette, as the windows are active.
QColor ToQColor(const LayoutColor& color);
