/*
 * Tests how drawEffectText builds its font from the parameters through effectFont and how it
 * treats the QPainter it is handed. fontCall gives a shared Courier New call of width 7, height
 * -13 and weight 1000 with a chosen style code, and fontOf varies face, height, width and weight
 * around it. Some tests inspect the QFont, QFontInfo or QFontMetrics that effectFont returns.
 * Others compare whole images from drawOnPaper, or check the painter's pen, font, background,
 * clipping and transform after drawing.
 */
#include "EffectTextCall.h"
#include "Pixels.h"

#include "render/EffectFont.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

EffectTextCall fontCall(int style) {
    EffectTextCall call;
    call.fontStyle = style;
    call.fontWidth = 7;
    call.fontHeight = -13;
    call.weight = 1000;
    call.faceName = "Courier New";
    return call;
}

// Drawing with the painter already set to effectFont's result and style -1 must give the identical
// image, and drawing with style -1 in the painter's own font must differ, so the font from the
// parameters is really used and then undone.
TEST(EffectTextFont, TextIsDrawnInTheFontOfTheParametersAndThePainterKeepsItsOwn) {
    const EffectTextCall call = fontCall(0);
    QImage image = blankPaper();
    {
        QPainter painter(&image);
        const QFont own = painter.font();
        drawEffectText(painter, call);
        EXPECT_EQ(painter.font(), own);
    }
    QImage expected = blankPaper();
    {
        QPainter painter(&expected);
        painter.setFont(effectFont(call));
        EffectTextCall inPaintersFont = call;
        inPaintersFont.fontStyle = -1;
        drawEffectText(painter, inPaintersFont);
    }
    EXPECT_TRUE(image == expected);
    EffectTextCall withoutAFontMade = call;
    withoutAFontMade.fontStyle = -1;
    EXPECT_FALSE(image == drawOnPaper(withoutAFontMade).image);
}

// With height and width 0 and weight 400 unless given, only the face changes from call to call.
QFont fontOf(std::string_view face, int height = 0, int width = 0, int weight = 400) {
    EffectTextCall call = fontCall(0);
    call.faceName = face;
    call.fontHeight = height;
    call.fontWidth = width;
    call.weight = weight;
    return effectFont(call);
}

TEST(EffectTextFont, FacesHeightsWeightsAndWidths) {
    // The test expects the face name to resolve to this installed family, and the other two faces
    // to differ in pitch.
    EXPECT_EQ(QFontInfo(fontOf("Courier New")).family(), "Liberation Mono");
    EXPECT_TRUE(QFontInfo(fontOf("Lucida Console")).fixedPitch());
    EXPECT_FALSE(QFontInfo(fontOf("Arial")).fixedPitch());

    // A negative height becomes the pixel size directly; a positive one yields a font whose line
    // height is at most that value and at least two less.
    EXPECT_EQ(fontOf("Arial", -20).pixelSize(), 20);
    const int cell = QFontMetrics(fontOf("Arial", 20)).height();
    EXPECT_LE(cell, 20);
    EXPECT_GE(cell, 18);

    // Weight 1000 resolves to the bold style and weight 0 to the regular one.
    EXPECT_EQ(QFontInfo(fontOf("Courier New", 0, 0, 1000)).styleName(), "Bold");
    EXPECT_EQ(QFontInfo(fontOf("Courier New", 0, 0, 0)).styleName(), "Regular");

    // The width parameter sets the average character width, within 1.5 pixels for 20 and 1 pixel
    // for 7.
    EXPECT_NEAR(QFontMetricsF(fontOf("Arial", -16, 20)).averageCharWidth(), 20, 1.5);
    EXPECT_NEAR(QFontMetricsF(fontOf("Courier New", -13, 7)).averageCharWidth(), 7, 1);
}

TEST(EffectTextFont, DefaultHeightFitsOneLineOfTheRolledUpDisplay) {
    const QFont font = fontOf("Courier New", 0, 0, 1000);
    // Height 0 falls back to DefaultCharacterHeight, whose line must still fit the 21 pixels the
    // rolled-up strip allows.
    EXPECT_EQ(font.pixelSize(), DefaultCharacterHeight);
    EXPECT_LE(QFontMetrics(font).height(), 21);
}

TEST(EffectTextFont, StyleCodesChooseTheLook) {
    struct Case {
        int style;
        bool italic, underline, strikeOut;
        QFont::StyleStrategy quality;
    };
    constexpr auto Smooth = QFont::PreferAntialias;
    constexpr auto Plain = QFont::PreferDefault;
    // Codes 5 to 9 repeat the looks of 0 to 4 without antialiasing; 4 and 9 add a strike-out to
    // the underline, and 10 and 12 give the plain antialiased look of 0.
    const std::vector<Case> cases = {
        {0, false, false, false, Smooth},  {1, true, false, false, Smooth},
        {2, false, true, false, Smooth},   {3, true, true, false, Smooth},
        {4, false, true, true, Smooth},    {5, false, false, false, Plain},
        {6, true, false, false, Plain},    {7, false, true, false, Plain},
        {8, true, true, false, Plain},     {9, false, true, true, Plain},
        {10, false, false, false, Smooth}, {12, false, false, false, Smooth},
    };
    for (const Case& expected : cases) {
        const QFont made = effectFont(fontCall(expected.style));
        EXPECT_EQ(made.italic(), expected.italic) << "style " << expected.style;
        EXPECT_EQ(made.underline(), expected.underline) << "style " << expected.style;
        EXPECT_EQ(made.strikeOut(), expected.strikeOut) << "style " << expected.style;
        EXPECT_EQ(made.styleStrategy(), expected.quality) << "style " << expected.style;
    }
}

// The ink in the blank between two letters: an underline crosses it low, a strike-out line in
// the middle.
TEST(EffectTextFont, LinesOfTheStyleCrossTheBlankBetweenWords) {
    // The column at x = 10 + 1.5 advances lies in the middle of the space, the second of three
    // equal cells in this monospaced face, so only a style line can ink it.
    auto inkInTheBlank = [](int style) {
        EffectTextCall call = fontCall(style);
        call.text = "0 0";
        call.fontWidth = 0;
        call.fontHeight = -20;
        const QImage image = drawOnPaper(call).image;
        const qreal advance = QFontMetricsF(effectFont(call)).horizontalAdvance(u'0');
        return darkPixels(image.copy(10 + qRound(1.5 * advance), 0, 1, 100)).count;
    };
    EXPECT_EQ(inkInTheBlank(0), 0);
    const int underline = inkInTheBlank(2);
    EXPECT_GT(underline, 0);
    // Style 4 underlines and strikes out, so it must ink more of the column than the underline
    // alone.
    EXPECT_GT(inkInTheBlank(4), underline);
    EXPECT_FALSE(drawOnPaper(fontCall(1)).image == drawOnPaper(fontCall(0)).image); // italic
}

// Truncation is toward zero: -0.05 gives 0, not -1. Values past the int range saturate at its
// limits, and NaN gives 0.
TEST(EffectTextFont, AngleIsTruncatedToTenthsOfADegree) {
    for (auto [angle, tenths] : {std::pair{12.34f, 123},
                                 {-0.05f, 0},
                                 {-45.67f, -456},
                                 {90.0f, 900},
                                 {1e20f, std::numeric_limits<int>::max()},
                                 {-1e20f, std::numeric_limits<int>::min()},
                                 {std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(tenthsOfDegree(angle), tenths) << "angle " << angle;
}

// In point mode with alignment 3, a 90-degree turn runs the text upward from (150, 100), so the
// ink is tall and narrow, above y 100 and within one 16-pixel line left of x 150.
TEST(EffectTextFont, AngleTurnsTheBaselineCounterClockwise) {
    EffectTextCall call = fontCall(0);
    call.text = "0000000";
    call.fontWidth = 0;
    call.fontHeight = -16;
    call.angle = 90;
    call.x = 150, call.y = 100;
    call.left = -1;
    call.alignment = 3; // the left end of the baseline at the point
    const QRect ink = darkPixels(drawOnPaper(call, {320, 120}).image).bounds;
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_LE(ink.bottom(), 100);
    EXPECT_LE(ink.right(), 150);
    EXPECT_GT(ink.right(), 150 - 16);

    // A text laid out in a rectangle turns about the rectangle's top left.
    call.x = -1;
    call.left = 60, call.top = 100, call.right = 160, call.bottom = 150;
    call.alignment = 24; // at the top left, unclipped: the clip does not turn
    call.effect = 0;
    // The turned text stays above y 100 and right of x 60, as it would when turned about (60,
    // 100).
    const QRect turned = darkPixels(drawOnPaper(call, {320, 120}).image).bounds;
    EXPECT_GT(turned.height(), 3 * turned.width());
    EXPECT_LE(turned.bottom(), 100);
    EXPECT_GE(turned.left(), 60);
}

TEST(EffectTextFont, EmptyOrNulLedFaceMeansLucidaConsole) {
    EffectTextCall lucida = fontCall(0);
    lucida.faceName = "Lucida Console";
    const QImage expected = drawOnPaper(lucida).image;
    // The explicit length keeps the leading NUL, which makes the face read as empty.
    for (const std::string& face : {std::string(), std::string("\0Arial", 6)}) {
        EffectTextCall call = fontCall(0);
        call.faceName = face;
        EXPECT_EQ(effectFont(call).family(), "Lucida Console");
        EXPECT_TRUE(drawOnPaper(call).image == expected);
    }
}

// Style -1 ignores the angle and the height alike: angle 30 with height -8 draws exactly what
// angle 0 with height 0 does, and ink taller than 20 pixels shows the painter's 40-pixel font was
// used.
TEST(EffectTextFont, NegativeStyleDrawsInThePaintersFontUnturned) {
    QFont large = fontOf("Arial", -40);
    auto drawn = [&](float angle, int height) {
        EffectTextCall call = fontCall(-1);
        call.angle = angle;
        call.fontHeight = height;
        QImage image = blankPaper();
        QPainter painter(&image);
        painter.setFont(large);
        drawEffectText(painter, call);
        return image;
    };
    const QImage image = drawn(30, -8);
    EXPECT_TRUE(image == drawn(0, 0));
    EXPECT_GT(darkPixels(image).bounds.height(), 20);
}

int inkWidth(const QImage& image, int top, int height) {
    // Width of the dark ink's bounding box in the horizontal band of rows from top to top +
    // height.
    return darkPixels(image.copy(0, top, image.width(), height)).bounds.width();
}

// Three calls share one painter in the bands at y 0, 30 and 60. Spacing 5 stays on the painter's
// font, and a later 0 leaves it in place instead of resetting it, so the third band is as wide as
// the second.
TEST(EffectTextState, CharExtraZeroKeepsTheLetterSpacingSetBefore) {
    QImage image = blankPaper({300, 100});
    QPainter painter(&image);
    auto draw = [&](int extra, int top) {
        EffectTextCall call;
        call.text = "0000";
        call.charExtra = extra;
        call.left = 10, call.top = top, call.right = 290, call.bottom = top + 30;
        drawEffectText(painter, call);
    };
    draw(0, 0);
    draw(5, 30);
    draw(0, 60);
    EXPECT_EQ(painter.font().letterSpacing(), 5);
    painter.end();
    const int plain = inkWidth(image, 0, 30);
    // Four zeros gain 3 × 5 = 15 pixels; the spacing after the last lies past its ink.
    EXPECT_NEAR(inkWidth(image, 30, 30) - plain, 15, 1); // after each of the first three
    EXPECT_EQ(inkWidth(image, 60, 30), inkWidth(image, 30, 30));
}

TEST(EffectTextState, TextIsLatin1CutAtItsFirstNul) {
    EffectTextCall cut;
    cut.text = std::string_view("12\0"
                                "34",
                                5);
    // Effect 10's blanks would show any cells drawn past the NUL.
    cut.effect = 10;
    EffectTextCall whole = cut;
    whole.text = "12";
    EXPECT_TRUE(drawOnPaper(cut).image == drawOnPaper(whole).image);

    EffectTextCall latin1 = fontCall(0);
    // Byte 0xE9 is read as Latin-1, so the ink matches the advance of the two letters, is wider
    // than a lone 'e', and the WWWW after the NUL adds nothing.
    latin1.text = std::string_view("e\xE9\0WWWW", 7);
    latin1.fontWidth = 0;
    const int ink = darkPixels(drawOnPaper(latin1).image).bounds.width();
    const QFontMetricsF metrics(effectFont(latin1));
    EXPECT_NEAR(ink, metrics.horizontalAdvance(QString::fromUtf16(u"e\u00e9")), 3);
    EXPECT_GT(ink, metrics.horizontalAdvance(u'e') + 3);
}

// One call in a rectangle with opaque blanks, another at a point with eight-way copies, both
// turned 45 degrees; afterwards the pen, font, background, background mode, clip and transform
// must all be as before.
TEST(EffectTextState, PainterIsLeftAsItWasFound) {
    QImage image = blankPaper();
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.setBackground(Background);
    const QFont font = painter.font();
    EffectTextCall call = fontCall(0);
    call.angle = 45;
    call.effect = 10;
    drawEffectText(painter, call);
    call.effect = 8;
    call.x = 30;
    drawEffectText(painter, call);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.background().color(), Background);
    EXPECT_EQ(painter.backgroundMode(), Qt::TransparentMode);
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_TRUE(painter.transform().isIdentity());
}

} // namespace
