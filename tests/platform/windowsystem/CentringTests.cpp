#include "platform/windowsystem/Centring.h"
#include "widgets/WindowSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

TEST(CentredFrameTopLeft, CentresInTheAvailableAreaAndKeepsTheTitleBarInside) {
    struct Case {
        QRectF available;
        QSizeF frame;
        QPointF topLeft;
    };
    const Case cases[] = {
        {{0, 0, 1280, 1024}, {297, 220}, {491.5, 402}},
        // A panel above: the area starts below it.
        {{0, 30, 1280, 770}, {300, 200}, {490, 315}},
        // Frame widths in halves of a pixel at scale factor 2.
        {{0, 0, 640, 400}, {292.5, 204.5}, {173.75, 97.75}},
        // Taller than the area (the Help window at scale 2 on 1280 x 800): the top stays in.
        {{0, 0, 640, 400}, {636, 469}, {2, 0}},
        {{0, 30, 640, 370}, {700, 469}, {0, 30}},
        // The second of two screens side by side.
        {{1920, 0, 1280, 1024}, {297, 220}, {2411.5, 402}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredFrameTopLeft(c.available, c.frame), c.topLeft)
            << c.available.x() << "," << c.available.y() << " " << c.available.width() << "x"
            << c.available.height() << ", frame " << c.frame.width() << "x" << c.frame.height();
}

struct CentringFixture : testing::Test {
    QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<std::unique_ptr<QWidget>> windows;

    // A centred window of this client size shown for the first time; its frame as the window
    // system has it.
    QRect shownFrame(QSize client) {
        auto& window = *windows.emplace_back(std::make_unique<QWidget>());
        applyWindowSettings(window, {"centred", "Centred", WindowFrame::Normal, client.width(),
                                     client.height(), QPalette::Button, LayoutFont{}, false, true});
        showActive(window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.frameGeometry();
    }
};

TEST_F(CentringFixture, AFormIsCentredByItsFrame) {
    const QRect frame = shownFrame({291, 194});
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 1);
}

TEST_F(CentringFixture, AFormLargerThanTheScreenKeepsItsTitleBarOnIt) {
    const QRect frame = shownFrame(available.size() + QSize(200, 100));
    EXPECT_EQ(frame.topLeft(), available.topLeft());
    const QRect tall = shownFrame({200, available.height() + 100});
    EXPECT_EQ(tall.top(), available.top());
    EXPECT_LE(std::abs(tall.center().x() - available.center().x()), 1);
}

} // namespace
