#include "EffectTextCall.h"
#include "RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Where and in which colour one copy lands, relative to the unmoved text.
struct Copy {
    int Dx, Dy;
    QColor Color;
    bool operator==(const Copy&) const = default;
};

void PrintTo(const Copy& copy, std::ostream* out) {
    *out << "(" << copy.Dx << ", " << copy.Dy << ") " << copy.Color.name().toStdString();
}

// Main (10, 20, 30) and shadow (200, 100, 50) with depth 1 step each component by
// (-95, -40, -10): ring 1 is (-85, -20, 20) and ring 0 (-180, -60, 10), drawn through
// their low 8 bits.
const QColor Main(10, 20, 30);
const QColor Shadow(200, 100, 50);
const QColor Ring1(171, 236, 20);
const QColor Ring0(76, 196, 10);

EffectTextCall ColouredCall(int effect) {
    EffectTextCall call;
    call.Effect = effect;
    call.Depth = 1;
    call.Red = 10, call.Green = 20, call.Blue = 30;
    call.ShadowRed = 200, call.ShadowGreen = 100, call.ShadowBlue = 50;
    return call;
}

struct EffectCase {
    int Effect;
    std::vector<Copy> Copies;
};

std::vector<EffectCase> EffectCases() {
    std::vector<Copy> around;
    for (int ring : {1, 0})
        for (auto [dx, dy] :
             {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
            around.push_back({dx * ring, dy * ring, ring ? Ring1 : Ring0});
    return {
        {0, {{0, 0, Main}}},
        {1, {{1, 1, Shadow}, {0, 0, Main}}},
        {2, {{-1, -1, Shadow}, {1, 1, Shadow}, {0, 0, Main}}},
        {3, {{-1, -1, Shadow}, {2, 2, Shadow}, {0, 0, Main}}},
        {4, {{0, 1, Ring1}, {0, 0, Ring0}}},
        {5, {{-1, -1, Shadow}, {1, 1, Ring1}, {0, 0, Ring0}}},
        {6, {{-1, -1, Shadow}, {-1, 1, Ring1}, {0, 0, Ring0}}},
        {7, {{-1, 1, Ring1}, {0, 1, Ring1}, {0, 0, Ring0}, {0, 0, Ring0}}},
        {8, around},
        {9, {}},
        {11, {}},
        {-2, {}},
    };
}

std::vector<Copy> CopiesInRectangle(const RecordingDeviceContext& dc, const TextRect& origin) {
    std::vector<Copy> copies;
    for (const RecordedText& text : dc.Texts) {
        EXPECT_FALSE(text.AtPoint);
        EXPECT_EQ(text.Text, "12");
        EXPECT_EQ(text.Rect.width(), origin.width());
        EXPECT_EQ(text.Rect.height(), origin.height());
        copies.push_back({text.Rect.Left - origin.Left, text.Rect.Top - origin.Top, text.Color});
    }
    return copies;
}

std::vector<Copy> CopiesAtPoint(const RecordingDeviceContext& dc, int x, int y) {
    std::vector<Copy> copies;
    for (const RecordedText& text : dc.Texts) {
        EXPECT_TRUE(text.AtPoint);
        copies.push_back({text.X - x, text.Y - y, text.Color});
    }
    return copies;
}

TEST(EffectCopies, EachEffectDrawsItsCopiesInOrderInBothModes) {
    for (const EffectCase& effect : EffectCases()) {
        SCOPED_TRACE("effect " + std::to_string(effect.Effect));
        EffectTextCall call = ColouredCall(effect.Effect);

        RecordingDeviceContext inRectangle;
        call.DrawOn(inRectangle);
        EXPECT_EQ(CopiesInRectangle(inRectangle, {10, 20, 110, 70}), effect.Copies);

        call.X = 40, call.Y = 50;
        RecordingDeviceContext atPoint;
        EXPECT_EQ(call.DrawOn(atPoint), 0);
        EXPECT_EQ(CopiesAtPoint(atPoint, 40, 50), effect.Copies);
    }
}

TEST(EffectCopies, RectangleResultComesFromTheLastMainOrSteppedCopy) {
    // The recorder answers each text with its number, 1 for the first.
    const std::vector<std::pair<int, int>> expected = {
        {0, 1}, {1, 2}, {3, 3}, {4, 2}, {5, 3}, {7, 4}, {8, 16}, {9, 0}, {10, 3}, {12, 0}, {-1, 1},
    };
    for (auto [effect, result] : expected) {
        RecordingDeviceContext dc;
        EXPECT_EQ(ColouredCall(effect).DrawOn(dc), result) << "effect " << effect;
    }
}

TEST(EffectCopies, EffectEightWithDepthTwoDrawsThreeRingsOfEight) {
    EffectTextCall call = ColouredCall(8);
    call.Depth = 2;
    RecordingDeviceContext dc;
    EXPECT_EQ(call.DrawOn(dc), 24);
    ASSERT_EQ(dc.Texts.size(), 24u);
    EXPECT_EQ(dc.Texts[0].Rect, (TextRect{10, 18, 110, 68}));  // ring 2 starts above
    EXPECT_EQ(dc.Texts[15].Rect, (TextRect{11, 19, 111, 69})); // ring 1 ends upper right
    for (int i = 16; i < 24; ++i)
        EXPECT_EQ(dc.Texts[i].Rect, (TextRect{10, 20, 110, 70}));

    call.X = 5;
    RecordingDeviceContext atPoint;
    call.DrawOn(atPoint);
    EXPECT_EQ(atPoint.Texts.size(), 24u);
}

TEST(EffectCopies, NegativeDepthDrawsNoRings) {
    for (int depth : {-1, -7}) {
        for (auto [effect, shadows] : {std::pair{4, 0}, {5, 1}, {6, 1}, {7, 0}, {8, 0}}) {
            EffectTextCall call = ColouredCall(effect);
            call.Depth = depth;
            RecordingDeviceContext dc;
            EXPECT_EQ(call.DrawOn(dc), 0);
            ASSERT_EQ(dc.Texts.size(), size_t(shadows)) << "effect " << effect;
            if (shadows) {
                EXPECT_EQ(CopiesInRectangle(dc, {10, 20, 110, 70}),
                          (std::vector<Copy>{{-1, -1, Shadow}}));
            }
        }
    }
}

TEST(EffectCopies, OpaqueBlanksAndShadowThenTransparentMain) {
    EffectTextCall call = ColouredCall(10);
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    const std::vector<std::string> expected = {
        "SetBackgroundMode(Transparent)",
        "SetBackgroundMode(Opaque)",
        "SetTextColor(#c86432)",
        "DrawTextInRect(                        )",
        "DrawTextInRect(12)",
        "SetBackgroundMode(Transparent)",
        "SetTextColor(#0a141e)",
        "DrawTextInRect(12)",
    };
    EXPECT_EQ(dc.Calls, expected);
    ASSERT_EQ(dc.Texts.size(), 3u);
    EXPECT_EQ(dc.Texts[0].Rect, (TextRect{11, 21, 111, 71}));
    EXPECT_EQ(dc.Texts[0].Flags, dc.Texts[2].Flags);
    EXPECT_EQ(dc.Texts[1].Mode, BackgroundMode::Opaque);
    EXPECT_EQ(dc.Texts[2].Mode, BackgroundMode::Transparent);
    EXPECT_EQ(dc.Mode, BackgroundMode::Transparent);
}

TEST(EffectCopies, MeasuringAndOpaqueBlanksDrawNothingAtAPoint) {
    for (int effect : {10, -1}) {
        EffectTextCall call = ColouredCall(effect);
        call.X = 3;
        RecordingDeviceContext dc;
        EXPECT_EQ(call.DrawOn(dc), 0);
        EXPECT_TRUE(dc.Texts.empty()) << "effect " << effect;
    }
}

TEST(EffectCopies, MeasuringSetsNoColourAndAsksForMeasuring) {
    EffectTextCall call = ColouredCall(-1);
    call.Alignment = 2;
    RecordingDeviceContext dc;
    EXPECT_EQ(call.DrawOn(dc), 1);
    const std::vector<std::string> expected = {"SetBackgroundMode(Transparent)",
                                               "DrawTextInRect(12)"};
    EXPECT_EQ(dc.Calls, expected);
    EXPECT_EQ(dc.Texts[0].Flags,
              TextLiteralAmpersands | TextWordBreak | TextRight | TextMeasureOnly);
}

} // namespace
