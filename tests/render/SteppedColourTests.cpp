#include "EffectTextCall.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The call's text drawn plain once per colour, each a pixel lower than the next: what effect
// 4 draws from its deepest ring up.
QImage stackedDown(EffectTextCall call, const std::vector<QColor>& fromDeepest) {
    QImage image = blankPaper();
    QPainter painter(&image);
    call.effect = 0;
    for (std::size_t i = 0; i < fromDeepest.size(); ++i) {
        const int ring = int(fromDeepest.size() - 1 - i);
        EffectTextCall copy = call;
        copy.top += ring, copy.bottom += ring;
        copy.red = fromDeepest[i].red(), copy.green = fromDeepest[i].green(),
        copy.blue = fromDeepest[i].blue();
        drawEffectText(painter, copy);
    }
    return image;
}

std::vector<QColor> greys(const std::vector<int>& levels) {
    std::vector<QColor> colours;
    for (int level : levels)
        colours.push_back(QColor(level, level, level));
    return colours;
}

// Black on a white shadow, stacked downwards (effect 4).
TEST(SteppedColour, StepsAwayFromTheShadowFromTheDeepestRingUp) {
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {4, {205, 154, 103, 52, 1}},
        {0, {1}},
        // -255 / 4 truncates to -63: flooring would give 192, 128, 64, 0.
        {3, {193, 130, 67, 4}},
    };
    for (const auto& [depth, levels] : cases) {
        EffectTextCall call;
        call.effect = 4;
        call.depth = depth;
        EXPECT_TRUE(drawOnPaper(call).image == stackedDown(call, greys(levels)))
            << "depth " << depth;
    }
}

TEST(SteppedColour, DepthZeroDrawsTwiceMainLessShadowPerComponent) {
    EffectTextCall call;
    call.effect = 4;
    call.red = 200, call.green = 10, call.blue = 128;
    call.shadowRed = 100, call.shadowGreen = 20, call.shadowBlue = 0;
    // (300, 0, 256) through 8 bits.
    EXPECT_TRUE(drawOnPaper(call).image == stackedDown(call, {QColor(44, 0, 0)}));
}

TEST(SteppedColour, ComponentsDrawThroughTheirLowEightBits) {
    EffectTextCall call;
    call.effect = 1;
    call.red = 256, call.green = -1, call.blue = 511;
    call.shadowRed = -256, call.shadowGreen = 257, call.shadowBlue = -2;
    // The shadow a pixel to the lower right, then the main copy.
    QImage expected = blankPaper();
    {
        QPainter painter(&expected);
        EffectTextCall copy = call;
        copy.effect = 0;
        copy.left += 1, copy.right += 1, copy.top += 1, copy.bottom += 1;
        copy.red = 0, copy.green = 1, copy.blue = 254;
        drawEffectText(painter, copy);
        copy = call;
        copy.effect = 0;
        copy.red = 0, copy.green = 255, copy.blue = 255;
        drawEffectText(painter, copy);
    }
    EXPECT_TRUE(drawOnPaper(call).image == expected);
}

TEST(SteppedColour, ExtremeComponentsWrapWithoutOverflow) {
    EffectTextCall call;
    call.effect = 4;
    call.depth = 0;
    call.red = 2147483647, call.shadowRed = -2147483647 - 1;
    // 2^31 - 1 plus (2^32 - 1): the low 8 bits of 3 * 2^31 - 2; green and blue step from 0
    // by -255 to 1.
    EXPECT_TRUE(drawOnPaper(call).image == stackedDown(call, {QColor(254, 1, 1)}));
}

} // namespace
