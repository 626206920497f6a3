/*
 * Feeds the display texts far too long to show, in shapes it lays out differently, and compares
 * paintDisplay on the full text with paintDisplayText on the same full text, at the full and
 * rolled-up heights. visibleDisplayText must shorten each long text and, for 1 MiB inputs, keep no
 * more than 4096 + 64 characters, while short typed or computed texts pass through unchanged.
 * HostileDisplay paints into a window-sized image filled and backed with the button colour, as the
 * strip tests do.
 */
#include "render/DisplayPainting.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A text of about size characters, made of a repeated piece.
std::string repeated(const std::string& piece, std::size_t size) {
    // Whole pieces are appended until the size is reached, so the result can overshoot by less
    // than one piece: the 9-character lines piece gives 10008 characters for size 10000.
    std::string text;
    while (text.size() < size)
        text += piece;
    return text;
}

struct LongText {
    std::string name;
    std::string text;
};

// Pasted texts longer than anything the display can show, in every shape it lays out
// differently: one long word, words, many lines, long runs of spaces.
std::vector<LongText> longTexts(std::size_t size) {
    // Only "spaces between" is built to an exact length, size + 4; the NUL case puts one NUL after
    // three digits.
    return {
        {"digits", repeated("1234567890", size)},
        {"letters", repeated("abcdefghijklmnopqrstuvwxyz", size)},
        {"Latin-1", repeated("\xC0\xE9\xFF\xB5\xA9", size)},
        {"words", repeated("ab cde fghi jk lmnop ", size)},
        {"long and short words", repeated(std::string(100, 'x') + " 12 345 ", size)},
        {"lines", repeated("1\n22\n333\n", size)},
        {"CR LF lines", repeated("7.5\r\n", size)},
        {"leading spaces", repeated(std::string(300, ' ') + "7\n", size)},
        {"spaces between", "12" + std::string(size, ' ') + "34"},
        {"NUL", "123" + std::string(1, '\0') + repeated("x", size)},
    };
}

class HostileDisplay : public testing::Test {
protected:
    const QColor face = QApplication::palette().color(QPalette::Button);

    QImage painted(const std::function<void(QPainter&)>& paint) {
        QImage image(291, 194, QImage::Format_RGB32);
        image.fill(face);
        QPainter painter(&image);
        painter.setBackground(face);
        paint(painter);
        return image;
    }
};

TEST_F(HostileDisplay, LongTextsShowWhatTheWholeTextShows) {
    for (const LongText& c : longTexts(10000)) {
        SCOPED_TRACE(c.name);
        // Checks the text really is trimmed, so that equal images below show the trimming changes
        // nothing visible.
        EXPECT_LT(visibleDisplayText(c.text).size(), c.text.size()) << "not a long text";
        for (const int height : {194, 46}) { // keypad shown and rolled up
            SCOPED_TRACE(height);
            const QImage whole =
                painted([&](QPainter& painter) { paintDisplayText(painter, c.text, 291, height); });
            const QImage shown =
                painted([&](QPainter& painter) { paintDisplay(painter, c.text, 291, height); });
            // QImage equality compares every pixel.
            EXPECT_TRUE(shown == whole);
        }
    }
}

TEST_F(HostileDisplay, AMegabyteTextIsLaidOutOnlyAsFarAsItCanShow) {
    for (const LongText& c : longTexts(1 << 20)) {
        SCOPED_TRACE(c.name);
        // The bound holds for inputs of 1,048,576 characters, far past what a display shows.
        EXPECT_LE(visibleDisplayText(c.text).size(), 4096u + 64u);
    }
}

TEST_F(HostileDisplay, TypedAndComputedTextsAreShownWhole) {
    // Includes the empty text, which must also come back as it is.
    for (const std::string text :
         {"0", "", ".", "1234567890123456789012345", "-1.23456789012345E-4951", "12 34", "a\nb"})
        EXPECT_EQ(visibleDisplayText(text), text);
}

} // namespace
