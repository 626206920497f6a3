/*
 * Checks drawEffectText as the calculator's display calls it, by painting into one 291 by 194
 * image that SetUp fills with the palette's button colour. The fixture's paint fixes every
 * parameter but the text, the bottom edge and the weight, so each test varies only those. Results
 * are read back through darkPixels and whitePixels, whose counts and bounding boxes locate the
 * black ink and its white edge. The tests cover where the ink sits, the width and weight of the
 * glyphs, a rolled-up window of height 46, and repainting over earlier text without refilling the
 * image.
 */
#include "Pixels.h"

#include "render/DrawEffectText.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// The calculator's display: heavy black monospaced text with a white edge, right-aligned
// in (5, 15, width - 10, height - 10) over the window's button colour.
class DisplayStrip : public testing::Test {
protected:
    // Read from the running application's palette, so the expected background follows whatever
    // colour the platform supplies rather than a fixed value.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QImage image{291, 194, QImage::Format_RGB32};

    // Every test starts from a face-coloured image; tests that paint twice refill by hand when
    // they need a clean start.
    void SetUp() override { image.fill(face); }

    // The window height only moves the bottom edge, to height minus 10: 184 for the full window
    // and 36 for height 46. The return value is drawEffectText's result, which the rolled-up test
    // reads as the drawn height.
    int paint(const std::string& text, int height = 194, int weight = 1000) {
        QPainter painter(&image);
        painter.setBackground(face);
        return drawEffectText(painter, {.text = text,
                                        .effect = 10,
                                        .x = -1,
                                        .y = -1,
                                        .left = 5,
                                        .top = 15,
                                        .right = 291 - 10,
                                        .bottom = height - 10,
                                        .shadowRed = 255,
                                        .shadowGreen = 255,
                                        .shadowBlue = 255,
                                        .alignment = 2,
                                        .fontStyle = 0,
                                        .weight = weight,
                                        .faceName = "Courier New"});
    }
};

// The ink ends 1 to 5 pixels inside the right edge of 281, and 36 is the bottom of the rolled-up
// rectangle (46 - 10).
TEST_F(DisplayStrip, BlackTextWithAWhiteEdgeAtTheRightOfTheBevel) {
    paint("12345.678");
    const PixelCount black = darkPixels(image);
    const PixelCount white = whitePixels(image);
    EXPECT_GE(black.bounds.right(), 276);
    EXPECT_LE(black.bounds.right(), 280);
    EXPECT_GE(black.bounds.top(), 15);
    EXPECT_LT(black.bounds.bottom(), 36); // inside the rolled-up strip too
    EXPECT_GT(white.count, 20);
    // The white edge sits one pixel lower than the black and, within a pixel, one to the right.
    EXPECT_EQ(white.bounds.bottom(), black.bounds.bottom() + 1);
    EXPECT_NEAR(white.bounds.right(), black.bounds.right() + 1, 1);
    EXPECT_NEAR(white.bounds.left(), black.bounds.left() + 1, 1);
}

// Equal character counts in a monospaced face give equal widths, so right-aligned runs end
// together; the 3-pixel slack on the left allows for the glyphs' different side bearings.
TEST_F(DisplayStrip, TextIsHeavyAndMonospaced) {
    paint("11111");
    const PixelCount ones = darkPixels(image);
    image.fill(face);
    paint("00000");
    const PixelCount zeros = darkPixels(image);
    EXPECT_EQ(ones.bounds.right(), zeros.bounds.right());
    EXPECT_NEAR(ones.bounds.left(), zeros.bounds.left(), 3); // same advance per digit

    image.fill(face);
    paint("00000", 194, 400);
    // Weight 1000 must leave over a quarter more dark pixels than weight 400 for the same digits.
    EXPECT_GT(zeros.count, darkPixels(image).count * 5 / 4);
}

TEST_F(DisplayStrip, RolledUpStripShowsTheWholeLine) {
    paint("12345.678");
    const PixelCount full = darkPixels(image);
    image.fill(face);
    // With bottom 36 the same dark-pixel count as the full window proves nothing was clipped, and
    // a result of at most 21 means one line.
    const int height = paint("12345.678", 46);
    EXPECT_EQ(darkPixels(image).count, full.count);
    EXPECT_LE(height, 21);
    // Rows 36 to 193 hold no white pixels: neither the text nor its edge reaches below the strip.
    EXPECT_EQ(whitePixels(image.copy(0, 36, 291, 158)).count, 0);
}

// The image is not refilled between calls. The lone right-aligned "1" leaves no ink or white edge
// left of x 265, so the cells drawn with the face background erased the earlier 21 eights.
TEST_F(DisplayStrip, OpaqueBlanksWipeTheLongerTextBefore) {
    paint("888888888888888888888");
    paint("1");
    const QRect ink = darkPixels(image).bounds;
    EXPECT_GT(ink.left(), 265);
    EXPECT_GT(whitePixels(image).bounds.left(), 265);

    // An empty text, too, leaves neither dark nor white pixels behind.
    paint("");
    EXPECT_EQ(darkPixels(image).count, 0);
    EXPECT_EQ(whitePixels(image).count, 0);
}

} // namespace
