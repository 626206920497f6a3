#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <span>
#include <variant>

// A colour as the layouts give it: a fixed colour, or a role of the desktop's palette, which
// the windows then follow.
using LayoutColor = std::variant<QColor, QPalette::ColorRole>;

// The colour itself: a role's from the application's palette, as the windows are active.
QColor toQColor(const LayoutColor& color);

// The contrast every text is given against what it is drawn on: WCAG 2's enhanced level for
// text. It leaves margin over the 4.5:1 floor, since the smoothed pixels of a small glyph are
// lighter than its colour, and the face a style paints is not quite its palette colour.
constexpr double TextContrast = 7.0;

// WCAG 2 relative luminance (0 black, 1 white) and contrast ratio (1 to 21, in either order).
double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& first, const QColor& second);

// The colour to draw a text of this colour in on these faces (a gradient's lightest and
// darkest, say): the colour itself wherever it reaches TextContrast on every face, so that a
// design's colours stay as they are where they read. Otherwise the same hue and saturation,
// made lighter or darker, whichever reads better, just as far as the contrast needs, so that
// the hue still shows; a grey, which has no hue to keep, goes all the way to white or black,
// and so does a colour where even that falls short.
QColor readableOn(const QColor& color, std::span<const QColor> faces);
QColor readableOn(const QColor& color, std::initializer_list<QColor> faces);

// White or black, whichever stands out more against the colour.
QColor farthestExtreme(const QColor& color);
