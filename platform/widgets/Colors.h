#pragma once

#include <QColor>

#include <cstdint>

// A colour as the windows describe it: 0x00BBGGRR for a fixed colour, or one of the
// system colours below, which follow the desktop's palette.
using TColor = std::int32_t;

constexpr TColor SystemColorBase = INT32_MIN;
constexpr TColor clBtnFace = SystemColorBase | 15;
constexpr TColor clBtnShadow = SystemColorBase | 16;
constexpr TColor clBtnText = SystemColorBase | 18;
constexpr TColor clBtnHighlight = SystemColorBase | 20;
constexpr TColor clWindow = SystemColorBase | 5;
constexpr TColor clWindowText = SystemColorBase | 8;

constexpr TColor RGBColor(int red, int green, int blue) {
    return (red & 255) | ((green & 255) << 8) | ((blue & 255) << 16);
}

QColor ColorToQColor(TColor color);
