#pragma once

#include "platform/text/DeviceContext.h"

#include <string_view>

// Draws Text on DC with a font of its own making in one of the effects: plain (0), shadow
// copies (1 to 3), stepped-colour copies (4 to 8, Depth + 1 rings), nothing (9), opaque
// blanks with a shadow copy (10), or measuring (-1).
//
// X = -1 lays the text out in the rectangle (Left, Top, Right, Bottom), (0, 0, 300, 300)
// when Left is negative; any other X draws it at the point (X, Y), clipped to the
// rectangle when Left is 0 or more. Colours are the low 8 bits of each component. A
// negative FontStyle keeps DC's font and ignores the font parameters; an empty FaceName
// means "Lucida Console".
//
// Returns, in rectangle mode, the text height reported for the last copy in the main or
// stepped colour (or the measured height), 0 when no such copy is drawn; in point mode 0.
// DC is left in transparent mode with the font it had.
int DrawEffectText(DeviceContext& DC, std::string_view Text, int Effect, int Depth, int X, int Y,
                   int Left, int Top, int Right, int Bottom, int Red, int Green, int Blue,
                   int ShadowRed, int ShadowGreen, int ShadowBlue, int Alignment, int CharExtra,
                   int FontStyle, int FontWidth, int FontHeight, float Angle, int Weight,
                   std::string_view FaceName);
