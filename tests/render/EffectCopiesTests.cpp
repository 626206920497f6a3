#include "EffectTextCall.h"
#include "Pixels.h"

#include "render/EffectFont.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Where and in which colour one copy lands, relative to the unmoved text.
struct Copy {
    int dx, dy;
    QColor colour;
};

// Main (10, 20, 30) and shadow (200, 100, 50) with depth 1 step each component by
// (-95, -40, -10): ring 1 is (-85, -20, 20) and ring 0 (-180, -60, 10), drawn through
// their low 8 bits.
const QColor Main(10, 20, 30);
const QColor Shadow(200, 100, 50);
const QColor Ring1(171, 236, 20);
const QColor Ring0(76, 196, 10);

EffectTextCall colouredCall(int effect) {
    EffectTextCall call;
    call.effect = effect;
    call.depth = 1;
    call.red = 10, call.green = 20, call.blue = 30;
    call.shadowRed = 200, call.shadowGreen = 100, call.shadowBlue = 50;
    return call;
}

// The copies drawn one by one as plain text (effect 0) in their colours, in order, each
// moved by its offset: the rectangle with it in rectangle mode, the point in point mode.
QImage composed(const EffectTextCall& call, const std::vector<Copy>& copies) {
    QImage image = blankPaper();
    QPainter painter(&image);
    for (const Copy& copy : copies) {
        EffectTextCall plain = call;
        plain.effect = 0;
        plain.red = copy.colour.red(), plain.green = copy.colour.green(),
        plain.blue = copy.colour.blue();
        if (call.x == -1) {
            plain.left += copy.dx, plain.right += copy.dx;
            plain.top += copy.dy, plain.bottom += copy.dy;
        } else {
            plain.x += copy.dx, plain.y += copy.dy;
        }
        drawEffectText(painter, plain);
    }
    return image;
}

// Rings of eight copies from the deepest in; colours[k] is ring k's.
std::vector<Copy> ringsAround(const std::vector<QColor>& colours) {
    std::vector<Copy> around;
    for (int ring = int(colours.size()) - 1; ring >= 0; --ring)
        for (auto [dx, dy] :
             {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
            around.push_back({dx * ring, dy * ring, colours[ring]});
    return around;
}

struct EffectCase {
    int effect;
    std::vector<Copy> copies;
};

std::vector<EffectCase> effectCases() {
    return {
        {0, {{0, 0, Main}}},
        {1, {{1, 1, Shadow}, {0, 0, Main}}},
        {2, {{-1, -1, Shadow}, {1, 1, Shadow}, {0, 0, Main}}},
        {3, {{-1, -1, Shadow}, {2, 2, Shadow}, {0, 0, Main}}},
        {4, {{0, 1, Ring1}, {0, 0, Ring0}}},
        {5, {{-1, -1, Shadow}, {1, 1, Ring1}, {0, 0, Ring0}}},
        {6, {{-1, -1, Shadow}, {-1, 1, Ring1}, {0, 0, Ring0}}},
        {7, {{-1, 1, Ring1}, {0, 1, Ring1}, {0, 0, Ring0}, {0, 0, Ring0}}},
        {8, ringsAround({Ring0, Ring1})},
        {9, {}},
        {11, {}},
        {-2, {}},
    };
}

TEST(EffectCopies, EachEffectDrawsItsCopiesInOrderInBothModes) {
    for (const EffectCase& effect : effectCases()) {
        SCOPED_TRACE("effect " + std::to_string(effect.effect));
        EffectTextCall call = colouredCall(effect.effect);
        const QImage inRectangle = drawOnPaper(call).image;
        EXPECT_TRUE(inRectangle == composed(call, effect.copies));
        EXPECT_EQ(inRectangle == blankPaper(), effect.copies.empty());

        call.x = 40, call.y = 50;
        const Drawing atPoint = drawOnPaper(call);
        EXPECT_EQ(atPoint.result, 0);
        EXPECT_TRUE(atPoint.image == composed(call, effect.copies));
    }
}

TEST(EffectCopies, EffectEightWithDepthTwoDrawsThreeRingsOfEight) {
    EffectTextCall call = colouredCall(8);
    call.depth = 2;
    // Depth 2 steps by (-63, -26, -6): rings 2, 1 and 0 in (-53, -6, 24), (-116, -32, 18)
    // and (-179, -58, 12) through 8 bits.
    const std::vector<Copy> copies =
        ringsAround({QColor(77, 198, 12), QColor(140, 224, 18), QColor(203, 250, 24)});
    ASSERT_EQ(copies.size(), 24u);
    EXPECT_TRUE(drawOnPaper(call).image == composed(call, copies));
    call.x = 5;
    EXPECT_TRUE(drawOnPaper(call).image == composed(call, copies));
}

int lineHeight() {
    QImage image = blankPaper();
    return QFontMetrics(QPainter(&image).font()).height();
}

TEST(EffectCopies, RectangleResultIsTheHeightOfTheLastMainOrSteppedCopy) {
    // Three lines, where the opaque blanks before effect 10's shadow take one.
    const int height = 3 * lineHeight();
    const std::vector<std::pair<int, int>> expected = {
        {0, height}, {1, height}, {3, height},  {4, height}, {5, height},  {7, height},
        {8, height}, {9, 0},      {10, height}, {12, 0},     {-1, height}, {-2, 0},
    };
    for (auto [effect, result] : expected) {
        EffectTextCall call = colouredCall(effect);
        call.text = "1\n2\n3";
        EXPECT_EQ(drawOnPaper(call).result, result) << "effect " << effect;
    }
}

TEST(EffectCopies, NegativeDepthDrawsNoRings) {
    for (int depth : {-1, -7}) {
        for (auto [effect, shadows] : {std::pair{4, 0}, {5, 1}, {6, 1}, {7, 0}, {8, 0}}) {
            SCOPED_TRACE("effect " + std::to_string(effect) + " depth " + std::to_string(depth));
            EffectTextCall call = colouredCall(effect);
            call.depth = depth;
            const Drawing drawn = drawOnPaper(call);
            // A shadow copy alone reports nothing.
            EXPECT_EQ(drawn.result, 0);
            EXPECT_TRUE(drawn.image == composed(call, shadows ? std::vector<Copy>{{-1, -1, Shadow}}
                                                              : std::vector<Copy>{}));
        }
    }
}

// Effect 10 over a red mark: one line of blanks in the painter's background, then the shadow
// copy, both opaque and a pixel to the lower right, then the main copy without a background.
TEST(EffectCopies, OpaqueBlanksAndShadowThenTransparentMain) {
    const QColor mark(255, 0, 0);
    QImage image(140, 100, QImage::Format_RGB32);
    image.fill(mark);
    EffectTextCall call = colouredCall(10);
    call.text = "12\n34";
    call.fontStyle = 0;
    call.fontHeight = -16;
    call.faceName = "Courier New";
    const QFontMetricsF metrics(effectFont(call));
    const int line = QFontMetrics(effectFont(call)).height();
    {
        QPainter painter(&image);
        painter.setBackground(Background);
        EXPECT_EQ(drawEffectText(painter, call), 2 * line);
    }
    // The blanks' cells from (11, 21): 24 blanks are wider than the rectangle, cut at its
    // moved right edge. The shadow copy's second line has cells of its own.
    const QRect blanks(11, 21, 100, line);
    const QRect secondLine =
        QRectF(11, 21 + line, metrics.horizontalAdvance("34"), line).toAlignedRect();
    EXPECT_EQ(pixelsOf(image.copy(blanks), mark).count, 0);
    EXPECT_EQ(pixelsOf(image.copy(secondLine), mark).count, 0);
    EXPECT_EQ(pixelsOf(image, Background).bounds, blanks | secondLine);
    EXPECT_EQ(image.pixelColor(secondLine.right() + 2, secondLine.center().y()), mark);
    EXPECT_GT(pixelsOf(image, Shadow).count, 0);
    EXPECT_GT(pixelsOf(image, Main).count, 0);
    // The main copy fills nothing: the mark shows above and left of the blanks between its
    // letters.
    EXPECT_GT(pixelsOf(image.copy(10, 20, 101, 1), mark).count, 50);
    EXPECT_GT(pixelsOf(image.copy(10, 20, 1, 2 * line), mark).count, line);
    // Under the text nothing is drawn.
    const QRect below(0, 22 + 2 * line, 140, 78 - 2 * line);
    EXPECT_EQ(pixelsOf(image.copy(below), mark).count, below.width() * below.height());
}

TEST(EffectCopies, MeasuringAndOpaqueBlanksDrawNothingAtAPoint) {
    for (int effect : {10, -1}) {
        EffectTextCall call = colouredCall(effect);
        call.x = 3;
        const Drawing drawn = drawOnPaper(call);
        EXPECT_EQ(drawn.result, 0) << "effect " << effect;
        EXPECT_TRUE(drawn.image == blankPaper()) << "effect " << effect;
    }
}

TEST(EffectCopies, MeasuringDrawsNothingAndGivesTheHeightDrawingWould) {
    EffectTextCall call = colouredCall(-1);
    call.text = "one two three four five six seven eight nine ten";
    call.alignment = 2;
    const Drawing measured = drawOnPaper(call);
    EXPECT_TRUE(measured.image == blankPaper());
    EXPECT_GE(measured.result, 3 * lineHeight());
    EXPECT_EQ(measured.result % lineHeight(), 0);

    call.effect = 0;
    const Drawing drawn = drawOnPaper(call);
    EXPECT_EQ(drawn.result, measured.result);
    const QRect ink = darkPixels(drawn.image).bounds;
    EXPECT_LT(ink.bottom(), 20 + measured.result);
    EXPECT_GT(ink.bottom(), 20 + measured.result - lineHeight());
}

} // namespace
