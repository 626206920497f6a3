#include "Pixels.h"

#include "render/DisplayPainting.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int Width = 291;
constexpr int Height = 194;

// The display painted as the window paints it, white where nothing is drawn.
QImage painted(const std::string& text) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBackground(Qt::white);
    paintDisplay(painter, text, Width, Height);
    return image;
}

// Each box of a shown character holds its black ink, and no two boxes overlap; a character
// that does not show has an empty box.
TEST(DisplayCharacterBoxes, EachShownCharacterHasTheBoxItIsPaintedIn) {
    struct Case {
        std::string text;
        std::string shown; // per character: '+' shows, '-' does not
    };
    const Case cases[] = {
        {"0", "+"},
        {"-1234567.89", "+++++++++++"},
        {"12\r\n34", "++--++"},      // a line break takes no box
        {"1 E", "+++"},              // a space takes its cell, without ink
        {std::string(300, '7'), ""}, // a word too long for a line: only its end shows
    };
    for (const Case& c : cases) {
        const std::vector<QRect> boxes = displayCharacterBoxes(c.text, Width, Height);
        ASSERT_EQ(boxes.size(), c.text.size()) << c.text;
        const QImage image = painted(c.text);
        int shown = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const QRect& box = boxes[i];
            if (!c.shown.empty()) {
                EXPECT_EQ(!box.isEmpty(), c.shown[i] == '+') << c.text << " " << i;
            }
            if (box.isEmpty()) continue;
            ++shown;
            if (c.text[i] != ' ') {
                EXPECT_GT(darkPixels(image.copy(box)).count, 0) << c.text << i;
            }
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(box.intersects(boxes[j])) << c.text << " " << i << " " << j;
        }
        EXPECT_GT(shown, 0) << c.text;
    }
}

TEST(DisplayCharacterBoxes, LinesStackAndEndAtTheRightMargin) {
    const std::vector<QRect> boxes = displayCharacterBoxes("12\n345", Width, Height);
    EXPECT_EQ(boxes[1].top(), boxes[0].top());
    EXPECT_GT(boxes[3].top(), boxes[0].bottom());
    // Right-aligned: both lines end at the same right edge, inside the display rectangle.
    EXPECT_EQ(boxes[1].right(), boxes[5].right());
    EXPECT_LE(boxes[5].right(), displayRectangle(Width, Height).right());
}

} // namespace
