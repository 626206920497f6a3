#include "EffectTextCall.h"
#include "RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> RedOfEachCopy(const RecordingDeviceContext& dc) {
    std::vector<int> reds;
    for (const RecordedText& text : dc.Texts)
        reds.push_back(text.Color.red());
    return reds;
}

// Black on a white shadow, stacked downwards (effect 4): one copy per ring.
std::vector<int> GreyRing(int depth) {
    EffectTextCall call;
    call.Effect = 4;
    call.Depth = depth;
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    for (const RecordedText& text : dc.Texts)
        EXPECT_TRUE(text.Color.red() == text.Color.green() &&
                    text.Color.red() == text.Color.blue());
    return RedOfEachCopy(dc);
}

TEST(SteppedColour, StepsAwayFromTheShadowFromTheDeepestRingUp) {
    EXPECT_EQ(GreyRing(4), (std::vector<int>{205, 154, 103, 52, 1}));
    EXPECT_EQ(GreyRing(0), (std::vector<int>{1}));
    // -255 / 4 truncates to -63: flooring would give 192, 128, 64, 0.
    EXPECT_EQ(GreyRing(3), (std::vector<int>{193, 130, 67, 4}));
}

TEST(SteppedColour, RingsGoFromTheDepthDownToTheUnshiftedPlace) {
    EffectTextCall call;
    call.Effect = 4;
    call.Depth = 2;
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    ASSERT_EQ(dc.Texts.size(), 3u);
    EXPECT_EQ(dc.Texts[0].Rect.Top, 22);
    EXPECT_EQ(dc.Texts[1].Rect.Top, 21);
    EXPECT_EQ(dc.Texts[2].Rect.Top, 20);
}

TEST(SteppedColour, DepthZeroDrawsTwiceMainLessShadowPerComponent) {
    EffectTextCall call;
    call.Effect = 4;
    call.Red = 200, call.Green = 10, call.Blue = 128;
    call.ShadowRed = 100, call.ShadowGreen = 20, call.ShadowBlue = 0;
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    ASSERT_EQ(dc.Texts.size(), 1u);
    EXPECT_EQ(dc.Texts[0].Color, QColor(44, 0, 0)); // (300, 0, 256) through 8 bits
}

TEST(SteppedColour, ComponentsDrawThroughTheirLowEightBits) {
    EffectTextCall call;
    call.Effect = 1;
    call.Red = 256, call.Green = -1, call.Blue = 511;
    call.ShadowRed = -256, call.ShadowGreen = 257, call.ShadowBlue = -2;
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    ASSERT_EQ(dc.Texts.size(), 2u);
    EXPECT_EQ(dc.Texts[0].Color, QColor(0, 1, 254));
    EXPECT_EQ(dc.Texts[1].Color, QColor(0, 255, 255));
}

TEST(SteppedColour, ExtremeComponentsWrapWithoutOverflow) {
    EffectTextCall call;
    call.Effect = 4;
    call.Depth = 0;
    call.Red = 2147483647, call.ShadowRed = -2147483647 - 1;
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    ASSERT_EQ(dc.Texts.size(), 1u);
    // 2^31 - 1 plus (2^32 - 1): the low 8 bits of 3 * 2^31 - 2.
    EXPECT_EQ(dc.Texts[0].Color.red(), 254);
}

} // namespace
