#pragma once

#include <string_view>

// What drawEffectText draws and how, by name. The defaults draw plain black text laid out in
// the default rectangle with the painter's font.
struct EffectTextParameters {
    std::string_view text;
    int effect = 0;
    int depth = 0;
    int x = -1;
    int y = 0;
    int left = -1, top = 0, right = 0, bottom = 0;
    int red = 0, green = 0, blue = 0;
    int shadowRed = 0, shadowGreen = 0, shadowBlue = 0;
    int alignment = 0;
    int charExtra = 0;
    int fontStyle = -1;
    int fontWidth = 0;
    int fontHeight = 0;
    float angle = 0;
    int weight = 400;
    std::string_view faceName;
};

// The part of an 8-bit text that is drawn: everything before the first NUL.
inline std::string_view drawnPart(std::string_view text) {
    return text.substr(0, text.find('\0'));
}
