#include "Eventually.h"
#include "MainWindowFixture.h"

#include "engine/Commands.h"

#include <QScreen>

namespace {

// What the window shows now: its backing store as the last paints left it.
QImage onScreen() {
    return mainWindow()->screen()->grabWindow(mainWindow()->winId()).toImage();
}

bool isDark(QRgb pixel) {
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}
// The window's surface may round a white edge to 254.
bool isWhite(QRgb pixel) {
    return qRed(pixel) > 249 && qGreen(pixel) > 249 && qBlue(pixel) > 249;
}

// The bounds of the matching pixels inside the bevel around the display.
template <class Test> QRect inkBounds(const QImage& image, Test test) {
    QRect bounds;
    for (int y = 5; y < 40; ++y)
        for (int x = 25; x < 288; ++x)
            if (test(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(MainWindowFixture, DisplayShowsBlackTextWithAWhiteEdgeEndingAt281) {
    const QImage image = onScreen();
    const QRect black = inkBounds(image, isDark);
    const QRect white = inkBounds(image, isWhite);
    ASSERT_TRUE(black.isValid());
    EXPECT_LE(black.right(), 280);
    EXPECT_GE(black.right(), 270);
    EXPECT_GE(black.top(), 15);
    EXPECT_EQ(white.bottom(), black.bottom() + 1);
    EXPECT_EQ(white.right(), black.right() + 1);
}

TEST_F(MainWindowFixture, ImmediatePaintLeavesNothingOfALongerText) {
    for (int i = 0; i < 25; ++i)
        runCommand(Command::Digit8);
    const QRect longText = inkBounds(onScreen(), isDark);
    ASSERT_LT(longText.left(), 100);
    runCommand(Command::Plus);
    ASSERT_EQ(displayText(), "0");
    EXPECT_GT(inkBounds(onScreen(), isDark).left(), 260);
    EXPECT_GT(inkBounds(onScreen(), isWhite).left(), 260);
}

TEST_F(MainWindowFixture, ChainedResultIsOnScreenWhileTheEqualsClipPlays) {
    // The screen when the equals clip is asked for.
    QRect inkAtClip;
    sound.onPlay = [&](const std::string& name) {
        if (name == "R20") inkAtClip = inkBounds(onScreen(), isDark);
    };
    for (char key : std::string("5+3+4"))
        runCommand(key == '+' ? Command::Plus
                              : static_cast<Command>(int(Command::Digit0) + key - '0'));
    const QRect four = inkBounds(onScreen(), isDark);
    runCommand(Command::Equals);
    ASSERT_EQ(displayText(), "12");
    // "12" is two digits wide where "4" was one.
    EXPECT_LT(inkAtClip.left(), four.left() - 5);
    sound.onPlay = nullptr;
}

TEST_F(MainWindowFixture, FullRepaintAfterBackspaceRemovesTheLastCharacter) {
    runCommand(Command::Digit1);
    runCommand(Command::Digit2);
    const QRect twelve = inkBounds(onScreen(), isDark);
    runCommand(Command::Backspace);
    ASSERT_TRUE(
        eventually([&] { return inkBounds(onScreen(), isDark).width() < twelve.width() - 5; }));
}

} // namespace
