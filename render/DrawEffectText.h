#pragma once

#include "platform/text/DeviceContext.h"

#include <string_view>

// What drawEffectText draws and how, by name. The defaults draw plain black text laid out in
// the default rectangle with the surface's own font.
struct EffectTextParameters {
    std::string_view Text;
    int Effect = 0;
    int Depth = 0;
    int X = -1;
    int Y = 0;
    int Left = -1, Top = 0, Right = 0, Bottom = 0;
    int Red = 0, Green = 0, Blue = 0;
    int ShadowRed = 0, ShadowGreen = 0, ShadowBlue = 0;
    int Alignment = 0;
    int CharExtra = 0;
    int FontStyle = -1;
    int FontWidth = 0;
    int FontHeight = 0;
    float Angle = 0;
    int Weight = 400;
    std::string_view FaceName;
};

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
int drawEffectText(DeviceContext& DC, const EffectTextParameters& Call);
