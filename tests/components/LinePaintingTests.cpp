/*
 * Paints onto real images through QPainter and reads them back as text rows, one character per
 * pixel, so a failure shows the picture itself. The first test draws with a bare TCanvas; the
 * second renders a whole TLine with its head.
 */
#include "components/line.h"
#include "platform/widgets/Form.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

using enum TLineDirection;

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;

// One text row per pixel row: '.' white, 'r' red, 'b' blue, '?' anything else.
std::vector<std::string> Rows(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row += pixel == White ? '.' : pixel == Red ? 'r' : pixel == Blue ? 'b' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

QImage Blank(int width, int height) {
    // Format_RGB32 reads back with an alpha of FF, which is why the colour constants carry FF.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Each LineTo covers its start but not its end. From 1 to 6 on row 0 fills x 1 to 5; from 6 to 1
// on row 2 fills x 6 down to 2; the diagonal from (7,5) fills (7,5), (6,4) and (5,3).
TEST(CanvasOnScreen, OnePixelLinesLeaveOutTheirEndPointInEveryDirection) {
    QImage image = Blank(8, 6);
    {
        // The painter ends with the block, before the image is read.
        QPainter painter(&image);
        PainterCanvasSurface surface(painter);
        TCanvas canvas;
        canvas.Pen.Color = RGBColor(255, 0, 0);
        canvas.SetSurface(&surface);
        canvas.MoveTo(1, 0);
        canvas.LineTo(6, 0);
        canvas.MoveTo(6, 2);
        canvas.LineTo(1, 2);
        canvas.MoveTo(7, 5);
        canvas.LineTo(4, 2);
    }
    EXPECT_EQ(Rows(image), (std::vector<std::string>{
                               ".rrrrr..",
                               "........",
                               "..rrrrr.",
                               ".....r..",
                               "......r.",
                               ".......r",
                           }));
}

// The stroke runs along row (9 - 1) / 2 = 4. The far head of factor 4 has its tip at x 11 and its
// base on column 7, four rows above and below. The outline is red and only its inside is blue.
TEST(LineOnScreen, HeadsAreFilledWithTheArrowColourAndOutlinedWithThePen) {
    TForm form(nullptr);
    TLine line(&form);
    line.SetBounds(0, 0, 12, 9);
    line.SetLineColor(RGBColor(255, 0, 0));
    line.SetArrowColor(RGBColor(0, 0, 255));
    line.SetArrowFactor(4);
    line.SetArrow2(true);
    QImage image = Blank(12, 9);
    line.render(&image);
    EXPECT_EQ(Rows(image), (std::vector<std::string>{
                               ".......r....",
                               ".......rr...",
                               ".......rbr..",
                               ".......rbbr.",
                               "rrrrrrrrbbbr",
                               ".......rbbr.",
                               ".......rbr..",
                               ".......rr...",
                               ".......r....",
                           }));
}

} // namespace
