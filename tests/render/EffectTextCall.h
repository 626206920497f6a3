#pragma once

#include "render/DrawEffectText.h"

#include <string>

// DrawEffectText's parameters with the values most tests share: plain black text with a
// white shadow, left-aligned and word-wrapped in (10, 20, 110, 70), no font of its own.
struct EffectTextCall {
    std::string Text = "12";
    int Effect = 0;
    int Depth = 0;
    int X = -1;
    int Y = 0;
    int Left = 10, Top = 20, Right = 110, Bottom = 70;
    int Red = 0, Green = 0, Blue = 0;
    int ShadowRed = 255, ShadowGreen = 255, ShadowBlue = 255;
    int Alignment = 1;
    int CharExtra = 0;
    int FontStyle = -1;
    int FontWidth = 0;
    int FontHeight = 0;
    float Angle = 0;
    int Weight = 400;
    std::string FaceName = "Arial";

    int DrawOn(DeviceContext& dc) const {
        return DrawEffectText(dc, Text, Effect, Depth, X, Y, Left, Top, Right, Bottom, Red, Green,
                              Blue, ShadowRed, ShadowGreen, ShadowBlue, Alignment, CharExtra,
                              FontStyle, FontWidth, FontHeight, Angle, Weight, FaceName);
    }
};
