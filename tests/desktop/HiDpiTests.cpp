#include "MainWindowFixture.h"
#include "Pixels.h"

#include "widgets/Colors.h"

#include <QGuiApplication>

namespace {

// The three windows on a screen of two device pixels per pixel (QT_SCALE_FACTOR=2), read
// back through grabs of what they paint.
struct HiDpi : MainWindowFixture {
    HiDpi() {
        for (QWidget* window : std::initializer_list<QWidget*>{aboutWindow(), helpWindow()}) {
            showActive(*window);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
    }

    static QImage grab(QWidget* window) {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The device pixel at the client point (x, y), plus (dx, dy) device pixels.
    static QRgb at(const QImage& grab, int x, int y, int dx = 0, int dy = 0) {
        return grab.pixel(2 * x + dx, 2 * y + dy);
    }
    // Whether every aligned 2 x 2 block of device pixels in the client rectangle is one
    // colour, as in a picture enlarged from one pixel per pixel.
    static bool enlargedLook(const QImage& grab, QRect client) {
        for (int y = client.top(); y <= client.bottom(); ++y)
            for (int x = client.left(); x <= client.right(); ++x) {
                const QRgb first = grab.pixel(2 * x, 2 * y);
                if (grab.pixel(2 * x + 1, 2 * y) != first ||
                    grab.pixel(2 * x, 2 * y + 1) != first ||
                    grab.pixel(2 * x + 1, 2 * y + 1) != first)
                    return false;
            }
        return true;
    }
    // Whether the grab shows the picture pixel for pixel in the client rectangle, the
    // picture's top-left corner standing at origin.
    static void expectPictureShown(const QImage& grab, const QPixmap& picture, QPoint origin,
                                   QRect client) {
        const QImage pixels = picture.toImage().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 2 * client.top(); y <= 2 * client.bottom() + 1; ++y)
            for (int x = 2 * client.left(); x <= 2 * client.right() + 1; ++x)
                differing +=
                    grab.pixel(x, y) != pixels.pixel(x - 2 * origin.x(), y - 2 * origin.y());
        EXPECT_EQ(differing, 0);
    }
};

TEST_F(HiDpi, WindowsKeepTheirSizeInPixelsAndHaveTwiceTheDevicePixels) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    const std::pair<QWidget*, QSize> windows[] = {{mainWindow(), QSize(291, 194)},
                                                  {aboutWindow(), QSize(470, 442)},
                                                  {helpWindow(), QSize(632, 446)}};
    for (const auto& [window, size] : windows) {
        EXPECT_EQ(window->size(), size) << window->windowTitle().toStdString();
        const QPixmap grab = window->grab();
        EXPECT_EQ(grab.devicePixelRatio(), 2.0);
        EXPECT_EQ(grab.size(), size * 2) << window->windowTitle().toStdString();
    }
}

TEST_F(HiDpi, OnePixelLinesCoverExactlyTheirTwoDevicePixels) {
    const QImage main = grab(mainWindow());
    const QRgb shadow = toQColor(QPalette::Dark).rgb();
    const QRgb face = toQColor(QPalette::Button).rgb();
    // The display strip's frame: its top edge at y 4 and its left edge at x 24.
    EXPECT_EQ(at(main, 100, 4), shadow);
    EXPECT_EQ(at(main, 100, 4, 0, 1), shadow);
    EXPECT_NE(at(main, 100, 4, 0, 2), shadow);
    EXPECT_EQ(at(main, 100, 4, 0, -1), face);
    EXPECT_EQ(at(main, 24, 10), shadow);
    EXPECT_EQ(at(main, 24, 10, 1, 0), shadow);
    EXPECT_NE(at(main, 24, 10, 2, 0), shadow);
    EXPECT_EQ(at(main, 24, 10, -1, 0), face);

    // The Help window's connectors: "Exit" down at x 448, "Keypad" across at y 324.
    const QImage help = grab(helpWindow());
    const QRgb paper = qRgb(245, 254, 197);
    const QRgb black = qRgb(0, 0, 0);
    for (int dx : {0, 1})
        EXPECT_EQ(at(help, 448, 160, dx, 0), black) << dx;
    for (int dy : {0, 1})
        EXPECT_EQ(at(help, 448, 161, 0, dy), black) << "a dotted line " << dy;
    EXPECT_EQ(at(help, 448, 160, -1, 0), paper);
    EXPECT_EQ(at(help, 448, 160, 2, 0), paper);
    for (int dy : {0, 1})
        EXPECT_EQ(at(help, 480, 324, 0, dy), black) << dy;
    EXPECT_EQ(at(help, 480, 324, 0, -1), paper);
    EXPECT_EQ(at(help, 480, 324, 0, 2), paper);
}

TEST_F(HiDpi, TextIsPaintedAtDeviceResolutionNotEnlarged) {
    const QImage main = grab(mainWindow());
    EXPECT_FALSE(enlargedLook(main, QRect(255, 12, 30, 26))) << "the display's 0";
    EXPECT_FALSE(enlargedLook(main, key(Command::Digit7)->geometry())) << "a key's caption";
    const QImage help = grab(helpWindow());
    EXPECT_FALSE(enlargedLook(help, helpWindow()->exitLabel->geometry())) << "a label";
    const QImage about = grab(aboutWindow());
    EXPECT_FALSE(enlargedLook(about, aboutWindow()->productLine->geometry())) << "a product line";
}

TEST_F(HiDpi, PicturesAreShownFromTheirDoubleResolutionVersions) {
    const QPixmap helpPicture = helpWindow()->calculatorPicture->pixmap();
    EXPECT_EQ(helpPicture.devicePixelRatio(), 2.0);
    EXPECT_EQ(helpPicture.deviceIndependentSize().toSize(), QSize(297, 224));
    const QPoint helpOrigin =
        helpWindow()->calculatorPicture->pos() + pictureOrigin(*helpWindow()->calculatorPicture);
    EXPECT_EQ(helpOrigin, QPoint(168, 176));
    // The title bar and display of the picture, where no connector crosses it.
    const QRect clear(190, 180, 150, 60);
    const QImage help = grab(helpWindow());
    expectPictureShown(help, helpPicture, helpOrigin, clear);
    EXPECT_FALSE(enlargedLook(help, clear));

    const QImage about = grab(aboutWindow());
    const QPixmap banner = aboutWindow()->banner->pixmap();
    EXPECT_EQ(banner.devicePixelRatio(), 2.0);
    expectPictureShown(about, banner, aboutWindow()->banner->pos(), QRect(0, 0, 470, 128));
    const QPixmap icon = aboutWindow()->icon->pixmap();
    EXPECT_EQ(icon.devicePixelRatio(), 2.0);
    // The icon's opaque middle; its rounded corners show the window through.
    expectPictureShown(about, icon, aboutWindow()->icon->pos(), QRect(46, 162, 44, 44));
}

} // namespace
