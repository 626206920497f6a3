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
    const QColor Face = QApplication::palette().color(QPalette::Button);
    QImage Image{291, 194, QImage::Format_RGB32};

    void SetUp() override { Image.fill(Face); }

    int Paint(const std::string& text, int height = 194, int weight = 1000) {
        QPainter painter(&Image);
        painter.setBackground(Face);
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

TEST_F(DisplayStrip, BlackTextWithAWhiteEdgeAtTheRightOfTheBevel) {
    Paint("12345.678");
    const PixelCount black = DarkPixels(Image);
    const PixelCount white = WhitePixels(Image);
    EXPECT_GE(black.Bounds.right(), 276);
    EXPECT_LE(black.Bounds.right(), 280);
    EXPECT_GE(black.Bounds.top(), 15);
    EXPECT_LT(black.Bounds.bottom(), 36); // inside the rolled-up strip too
    EXPECT_GT(white.Count, 20);
    EXPECT_EQ(white.Bounds.bottom(), black.Bounds.bottom() + 1);
    EXPECT_NEAR(white.Bounds.right(), black.Bounds.right() + 1, 1);
    EXPECT_NEAR(white.Bounds.left(), black.Bounds.left() + 1, 1);
}

TEST_F(DisplayStrip, TextIsHeavyAndMonospaced) {
    Paint("11111");
    const PixelCount ones = DarkPixels(Image);
    Image.fill(Face);
    Paint("00000");
    const PixelCount zeros = DarkPixels(Image);
    EXPECT_EQ(ones.Bounds.right(), zeros.Bounds.right());
    EXPECT_NEAR(ones.Bounds.left(), zeros.Bounds.left(), 3); // same advance per digit

    Image.fill(Face);
    Paint("00000", 194, 400);
    EXPECT_GT(zeros.Count, DarkPixels(Image).Count * 5 / 4);
}

TEST_F(DisplayStrip, RolledUpStripShowsTheWholeLine) {
    Paint("12345.678");
    const PixelCount full = DarkPixels(Image);
    Image.fill(Face);
    const int height = Paint("12345.678", 46);
    EXPECT_EQ(DarkPixels(Image).Count, full.Count);
    EXPECT_LE(height, 21);
    EXPECT_EQ(WhitePixels(Image.copy(0, 36, 291, 158)).Count, 0);
}

TEST_F(DisplayStrip, OpaqueBlanksWipeTheLongerTextBefore) {
    Paint("888888888888888888888");
    Paint("1");
    const QRect ink = DarkPixels(Image).Bounds;
    EXPECT_GT(ink.left(), 265);
    EXPECT_GT(WhitePixels(Image).Bounds.left(), 265);

    Paint("");
    EXPECT_EQ(DarkPixels(Image).Count, 0);
    EXPECT_EQ(WhitePixels(Image).Count, 0);
}

} // namespace
