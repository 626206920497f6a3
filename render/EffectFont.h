#pragma once

#include "render/EffectTextParameters.h"

#include <QFont>

// Character height in pixels of a font asked for with height 0: one line of it fits the
// 21-pixel display strip of the rolled-up calculator.
constexpr int DefaultCharacterHeight = 16;

// The font drawEffectText makes of its parameters when their fontStyle is 0 or more: the
// face (a fixed-pitch face asked for as one), fontHeight (> 0: cell height, < 0: character
// height, 0: DefaultCharacterHeight), fontWidth (average character width; 0 keeps the
// face's), weight (1 to 1000; 0 and below normal) and the style's look. Its rotation is
// drawn apart.
QFont effectFont(const EffectTextParameters& parameters);

// The angle as drawn, in tenths of a degree counter-clockwise: truncated toward zero, and a
// value beyond the integers pinned to their ends.
int tenthsOfDegree(float angle);
