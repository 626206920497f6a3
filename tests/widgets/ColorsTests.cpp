#include "widgets/Colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::string name(const QColor& color) {
    return color.name().toStdString();
}

double leastContrast(const QColor& color, const std::vector<QColor>& faces) {
    double least = 21;
    for (const QColor& face : faces)
        least = std::min(least, contrastRatio(color, face));
    return least;
}

TEST(ColourRule, ContrastIsWcag2sRatio) {
    struct Case {
        QColor first, second;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.478}, // the grey that just fails the floor
        {QColor(0, 0, 164), QColor(239, 239, 239), 11.890},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.001) << name(c.first);
        EXPECT_DOUBLE_EQ(contrastRatio(c.first, c.second), contrastRatio(c.second, c.first));
    }
}

// The design's colours stay exactly as they are wherever they read: on a light desktop
// nothing changes.
TEST(ColourRule, AColourThatReadsStaysAsItIs) {
    const QColor lightFace(239, 239, 239);
    for (const QColor color : {QColor(0, 0, 164), QColor(125, 0, 0), QColor(Qt::black)})
        EXPECT_EQ(readableOn(color, {lightFace}), color) << name(color);
    EXPECT_EQ(readableOn(Qt::black, {QColor(245, 254, 197)}), QColor(Qt::black));
    EXPECT_EQ(readableOn(Qt::white, {QColor(0, 0, 128)}), QColor(Qt::white));
}

// Where a colour does not read, it keeps its hue and saturation and moves just as far as it
// needs, lighter on a dark face and darker on a light one; it reads on every face given.
TEST(ColourRule, AColourThatDoesNotReadTakesTheLightnessItNeeds) {
    struct Case {
        QColor color;
        std::vector<QColor> faces;
        bool lighter;
    };
    const std::vector<Case> cases = {
        {QColor(0, 0, 164), {QColor(53, 53, 53)}, true},
        {QColor(125, 0, 0), {QColor(Qt::black)}, true},
        {QColor(0, 80, 0), {QColor(0, 0, 128)}, true},
        {QColor(120, 160, 255), {QColor(Qt::white)}, false},
        {QColor(200, 0, 0), {QColor(70, 70, 70), QColor(59, 59, 59)}, true}, // a shaded face
    };
    for (const Case& c : cases) {
        const QColor drawn = readableOn(c.color, std::span<const QColor>(c.faces));
        const std::string what = name(c.color) + " drawn " + name(drawn);
        EXPECT_GE(leastContrast(drawn, c.faces), TextContrast) << what;
        EXPECT_EQ(drawn.lightnessF() > c.color.lightnessF(), c.lighter) << what;
        const int apart = std::abs(drawn.hslHue() - c.color.hslHue());
        EXPECT_LE(std::min(apart, 360 - apart), 3) << what;
        EXPECT_NEAR(drawn.hslSaturationF(), c.color.hslSaturationF(), 0.03) << what;
        // The least change: a little less of it does not read.
        const float back = c.lighter ? -2.0f / 255 : 2.0f / 255;
        const QColor less =
            QColor::fromHslF(drawn.hslHueF(), drawn.hslSaturationF(), drawn.lightnessF() + back);
        EXPECT_LT(leastContrast(QColor(less.rgb()), c.faces), TextContrast) << what;
    }
}

// A grey has no hue to keep, so it reads best at white or black; and on a mid grey, where
// neither white (4.54:1) nor black (4.62:1) reaches the margin, any colour takes the better.
TEST(ColourRule, AGreyOrAColourThatCannotReachTheMarginTakesTheBetterEnd) {
    EXPECT_EQ(readableOn(Qt::black, {QColor(70, 70, 70), QColor(59, 59, 59)}), QColor(Qt::white));
    EXPECT_EQ(readableOn(QColor(90, 90, 90), {QColor(Qt::black)}), QColor(Qt::white));
    EXPECT_EQ(readableOn(Qt::white, {QColor(245, 254, 197)}), QColor(Qt::black));
    EXPECT_EQ(readableOn(QColor(0, 0, 164), {QColor(118, 118, 118)}), QColor(Qt::black));
    EXPECT_EQ(farthestExtreme(QColor(118, 118, 118)), QColor(Qt::black));
    EXPECT_EQ(farthestExtreme(QColor(0, 0, 164)), QColor(Qt::white));
}

} // namespace
