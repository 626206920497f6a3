#include "EffectTextCall.h"
#include "Pixels.h"
#include "RecordingDeviceContext.h"

#include "platform/text/PainterDeviceContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

EffectTextCall FontCall(int style) {
    EffectTextCall call;
    call.FontStyle = style;
    call.FontWidth = 7;
    call.FontHeight = -13;
    call.Weight = 1000;
    call.FaceName = "Courier New";
    return call;
}

TEST(EffectTextFont, FontIsMadeSelectedForTheTextThenRestoredAndDeleted) {
    RecordingDeviceContext dc;
    FontCall(0).DrawOn(dc);
    const std::vector<std::string> expected = {
        "SetBackgroundMode(Transparent)",
        "MakeFont(Courier New)",
        "SelectFont(2)",
        "SetTextColor(#000000)",
        "DrawTextInRect(12)",
        "SelectFont(1)",
        "DeleteFont(2)",
    };
    EXPECT_EQ(dc.Calls, expected);
    EXPECT_EQ(dc.Texts[0].Font, 2);
    EXPECT_EQ(dc.Selected, RecordingDeviceContext::OwnFont);

    const FontRequest& made = dc.MadeFonts.at(2);
    EXPECT_EQ(made.Height, -13);
    EXPECT_EQ(made.Width, 7);
    EXPECT_EQ(made.Weight, 1000);
    EXPECT_EQ(made.Escapement, 0);
}

TEST(EffectTextFont, StyleCodesChooseTheLook) {
    struct Case {
        int Style;
        bool Italic, Underline, StrikeOut;
        FontQuality Quality;
    };
    constexpr auto Smooth = FontQuality::AntiAliased;
    constexpr auto Plain = FontQuality::Default;
    const std::vector<Case> cases = {
        {0, false, false, false, Smooth},  {1, true, false, false, Smooth},
        {2, false, true, false, Smooth},   {3, true, true, false, Smooth},
        {4, false, true, true, Smooth},    {5, false, false, false, Plain},
        {6, true, false, false, Plain},    {7, false, true, false, Plain},
        {8, true, true, false, Plain},     {9, false, true, true, Plain},
        {10, false, false, false, Smooth}, {12, false, false, false, Smooth},
    };
    for (const Case& expected : cases) {
        RecordingDeviceContext dc;
        FontCall(expected.Style).DrawOn(dc);
        const FontRequest& made = dc.MadeFonts.at(2);
        EXPECT_EQ(made.Italic, expected.Italic) << "style " << expected.Style;
        EXPECT_EQ(made.Underline, expected.Underline) << "style " << expected.Style;
        EXPECT_EQ(made.StrikeOut, expected.StrikeOut) << "style " << expected.Style;
        EXPECT_EQ(made.Quality, expected.Quality) << "style " << expected.Style;
    }
}

TEST(EffectTextFont, AngleTurnsIntoTruncatedTenths) {
    for (auto [angle, tenths] : {std::pair{12.34f, 123},
                                 {-0.05f, 0},
                                 {-45.67f, -456},
                                 {90.0f, 900},
                                 {1e20f, 2147483647}}) {
        EffectTextCall call = FontCall(0);
        call.Angle = angle;
        RecordingDeviceContext dc;
        call.DrawOn(dc);
        EXPECT_EQ(dc.MadeFonts.at(2).Escapement, tenths) << "angle " << angle;
    }
}

TEST(EffectTextFont, EmptyOrNulLedFaceMeansLucidaConsole) {
    for (std::string face : {std::string(), std::string("\0Arial", 6)}) {
        EffectTextCall call = FontCall(0);
        call.FaceName = face;
        RecordingDeviceContext dc;
        call.DrawOn(dc);
        EXPECT_EQ(dc.MadeFonts.at(2).Face, "Lucida Console");
    }
}

TEST(EffectTextFont, NegativeStyleUsesTheSurfacesFont) {
    RecordingDeviceContext dc;
    EffectTextCall call = FontCall(-1);
    call.Angle = 30;
    call.DrawOn(dc);
    EXPECT_TRUE(dc.MadeFonts.empty());
    EXPECT_TRUE(dc.DeletedFonts.empty());
    const std::vector<std::string> expected = {"SetBackgroundMode(Transparent)",
                                               "SetTextColor(#000000)", "DrawTextInRect(12)"};
    EXPECT_EQ(dc.Calls, expected);
    EXPECT_EQ(dc.Texts[0].Font, RecordingDeviceContext::OwnFont);
}

TEST(EffectTextFont, FontThatCannotBeMadeIsNeitherSelectedNorDeleted) {
    RecordingDeviceContext dc;
    dc.FailMakeFont = true;
    EXPECT_EQ(FontCall(0).DrawOn(dc), 1);
    const std::vector<std::string> expected = {"SetBackgroundMode(Transparent)",
                                               "MakeFont(Courier New)", "SetTextColor(#000000)",
                                               "DrawTextInRect(12)"};
    EXPECT_EQ(dc.Calls, expected);
}

TEST(EffectTextState, CharacterExtraZeroKeepsTheSpacingSetBefore) {
    RecordingDeviceContext dc;
    EffectTextCall call;
    call.CharExtra = 5;
    call.DrawOn(dc);
    call.CharExtra = 0;
    call.DrawOn(dc);
    ASSERT_EQ(dc.Texts.size(), 2u);
    EXPECT_EQ(dc.Texts[0].CharacterExtra, 5);
    EXPECT_EQ(dc.Texts[1].CharacterExtra, 5);
    EXPECT_EQ(dc.CharacterExtra, 5);
}

TEST(EffectTextState, TextIsCutAtItsFirstNul) {
    RecordingDeviceContext dc;
    EffectTextCall call;
    call.Text = std::string_view("12\0"
                                 "34",
                                 5);
    call.Effect = 10;
    call.DrawOn(dc);
    EXPECT_EQ(dc.Texts[1].Text, "12");
    EXPECT_EQ(dc.Texts[2].Text, "12");
}

TEST(EffectTextModes, MinusOneXChoosesTheRectangleWhateverY) {
    RecordingDeviceContext dc;
    EffectTextCall call;
    call.Y = 77;
    call.DrawOn(dc);
    call.X = -2;
    call.DrawOn(dc);
    ASSERT_EQ(dc.Texts.size(), 2u);
    EXPECT_FALSE(dc.Texts[0].AtPoint);
    EXPECT_TRUE(dc.Texts[1].AtPoint);
    EXPECT_EQ(dc.Texts[1].X, -2);
    EXPECT_EQ(dc.Texts[1].Y, 77);
}

TEST(EffectTextModes, NegativeLeftMeansTheDefaultRectangleOrNoClip) {
    EffectTextCall call;
    call.Left = -5, call.Top = 40, call.Right = 1000, call.Bottom = 900;
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    EXPECT_EQ(dc.Texts[0].Rect, (TextRect{0, 0, 300, 300}));

    call.X = 8;
    call.DrawOn(dc);
    EXPECT_FALSE(dc.Texts[1].Clip.has_value());

    call.Left = 0;
    call.DrawOn(dc);
    EXPECT_EQ(dc.Texts[2].Clip, (TextRect{0, 40, 1000, 900}));
}

TextFormatFlags RectangleFlagsOf(int alignment) {
    EffectTextCall call;
    call.Alignment = alignment;
    RecordingDeviceContext dc;
    call.DrawOn(dc);
    return dc.Texts.at(0).Flags;
}

TEST(EffectTextModes, RectangleAlignmentCodesAtTheEdgesOfTheirRanges) {
    constexpr TextFormatFlags Literal = TextLiteralAmpersands;
    constexpr TextFormatFlags Wrap = Literal | TextWordBreak;
    constexpr TextFormatFlags Line = Literal | TextSingleLine;
    const std::vector<std::pair<int, TextFormatFlags>> cases = {
        {-3, TextPathEllipsis | TextEditControlLayout | TextSingleLine}, // lowest code
        {-2, TextEndEllipsis | TextEditControlLayout | TextSingleLine},
        {-1, Wrap},                                                // first wrapped code
        {6, Wrap | TextNoClip | TextRight},                        // last wrapped code
        {10, Line | TextVerticalCenter | TextCenter},              // first single line
        {18, Line | TextBottom | TextRight},                       // last single line
        {20, Line | TextVerticalCenter | TextCenter | TextNoClip}, // first unclipped
        {28, Line | TextBottom | TextRight | TextNoClip},          // last unclipped
        // No code of their own: the text is laid out with the literal ampersands only.
        {-4, Literal},
        {7, Literal},
        {9, Literal},
        {19, Literal},
        {29, Literal},
        {100, Literal},
    };
    for (auto [code, flags] : cases)
        EXPECT_EQ(RectangleFlagsOf(code), flags) << "alignment " << code;
}

TEST(EffectTextModes, UnclippedSingleLineCodesAreTheClippedOnesWithoutClipping) {
    for (int code = 10; code <= 18; ++code)
        EXPECT_EQ(RectangleFlagsOf(code + 10), RectangleFlagsOf(code) | TextNoClip)
            << "alignment " << code;
}

// Where the text lands in its rectangle (10, 20, 110, 70) on a real surface.
QRect InkOf(int alignment) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterDeviceContext dc(painter, Qt::white);
        EffectTextCall call;
        call.Alignment = alignment;
        call.DrawOn(dc);
    }
    return DarkPixels(image).Bounds;
}

TEST(EffectTextModes, AlignmentCodesPlaceTheDrawnText) {
    constexpr int Slack = 4; // a glyph's side bearing and the rounding of a centre
    const QRect left = InkOf(1), centre = InkOf(0), right = InkOf(2);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_NEAR(left.left(), 10, Slack);
    EXPECT_NEAR(left.top(), 20, Slack + 2);
    EXPECT_NEAR(centre.center().x(), 60, Slack);
    EXPECT_NEAR(right.right(), 110, Slack);
    EXPECT_NEAR(left.width(), right.width(), 1); // the same text, moved

    const QRect bottomCentre = InkOf(12), middleRight = InkOf(16);
    EXPECT_NEAR(bottomCentre.bottom(), 70, Slack);
    EXPECT_NEAR(bottomCentre.center().x(), 60, Slack);
    EXPECT_NEAR(middleRight.center().y(), 45, Slack);
    EXPECT_NEAR(middleRight.right(), 110, Slack);
}

TEST(EffectTextModes, PointAlignmentCodesAndTheAnchorLeftBehind) {
    using enum AnchorX;
    using enum AnchorY;
    const std::vector<std::pair<int, TextAnchor>> cases = {
        {0, {Center, Baseline}}, {1, {Center, Top}},       {2, {Center, Bottom}},
        {3, {Left, Baseline}},   {4, {Left, Top}},         {5, {Left, Bottom}},
        {6, {Right, Baseline}},  {7, {Right, Top}},        {8, {Right, Bottom}},
        {9, {Center, Baseline}}, {50, {Center, Baseline}},
    };
    for (auto [code, anchor] : cases) {
        EffectTextCall call;
        call.X = 30;
        call.Alignment = code;
        call.Effect = 9; // the anchor is set even when nothing is drawn
        RecordingDeviceContext dc;
        call.DrawOn(dc);
        EXPECT_EQ(dc.Anchor, anchor) << "alignment " << code;
    }

    RecordingDeviceContext dc;
    dc.Anchor = {Right, Bottom};
    EffectTextCall call;
    call.X = 30;
    call.Alignment = -1;
    call.DrawOn(dc);
    EXPECT_EQ(dc.Texts[0].Anchor, (TextAnchor{Right, Bottom}));
}

} // namespace
