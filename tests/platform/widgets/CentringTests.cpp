#include "platform/widgets/Centring.h"
#include "platform/widgets/WindowSettings.h"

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
        QRectF Available;
        QSizeF Frame;
        QPointF TopLeft;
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
        EXPECT_EQ(centredFrameTopLeft(c.Available, c.Frame), c.TopLeft)
            << c.Available.x() << "," << c.Available.y() << " " << c.Available.width() << "x"
            << c.Available.height() << ", frame " << c.Frame.width() << "x" << c.Frame.height();
}

struct CentringFixture : testing::Test {
    QRect Available = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<std::unique_ptr<QWidget>> Windows;

    // A centred window of this client size shown for the first time; its frame as the window
    // system has it.
    QRect ShownFrame(QSize client) {
        auto& window = *Windows.emplace_back(std::make_unique<QWidget>());
        applyWindowSettings(window, {"centred", "Centred", WindowFrame::Normal, client.width(),
                                     client.height(), QPalette::Button, LayoutFont{}, false, true});
        showActive(window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.frameGeometry();
    }
};

TEST_F(CentringFixture, AFormIsCentredByItsFrame) {
    const QRect frame = ShownFrame({291, 194});
    EXPECT_LE(std::abs(frame.center().x() - Available.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - Available.center().y()), 1);
}

TEST_F(CentringFixture, AFormLargerThanTheScreenKeepsItsTitleBarOnIt) {
    const QRect frame = ShownFrame(Available.size() + QSize(200, 100));
    EXPECT_EQ(frame.topLeft(), Available.topLeft());
    const QRect tall = ShownFrame({200, Available.height() + 100});
    EXPECT_EQ(tall.top(), Available.top());
    EXPECT_LE(std::abs(tall.center().x() - Available.center().x()), 1);
}

} // namespace
