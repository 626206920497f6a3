#pragma once

#include "render/DrawEffectText.h"

// drawEffectText's parameters with the values most tests share: plain black text with a
// white shadow, left-aligned and word-wrapped in (10, 20, 110, 70), no font of its own.
struct EffectTextCall : EffectTextParameters {
    EffectTextCall() {
        Text = "12";
        Left = 10, Top = 20, Right = 110, Bottom = 70;
        ShadowRed = 255, ShadowGreen = 255, ShadowBlue = 255;
        Alignment = 1;
        FaceName = "Arial";
    }

    int DrawOn(DeviceContext& dc) const { return drawEffectText(dc, *this); }
};
