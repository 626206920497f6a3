#include "MainWindowFixture.h"

#include "engine/Commands.h"

#include <QScreen>

namespace {

// What the window shows now: its backing store as the last paints left it.
QImage onScreen() {
    return mainWindow()->screen()->grabWindow(mainWindow()->winId()).toImage();
}

// The pixels where two pictures of the window differ, as "x,y" for the first few.
std::vector<std::string> differences(const QImage& one, const QImage& other) {
    std::vector<std::string> found;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y) && found.size() < 8)
                found.push_back(std::to_string(x) + "," + std::to_string(y));
    return found;
}

// A key's immediate paint leaves the window as a full repaint would, the white edge of the
// last character included, whatever stood there before.
TEST_F(MainWindowFixture, ImmediatePaintLeavesThePixelsOfAFullRepaint) {
    const std::vector<std::vector<Command>> sequences = {
        {Command::Digit8, Command::Digit1},
        {Command::Digit1, Command::Digit0},
        {Command::Digit7, Command::Point, Command::Digit2},
    };
    for (const std::vector<Command>& keys : sequences) {
        runCommand(Command::Clear);
        mainWindow()->repaint();
        for (const Command key : keys)
            runCommand(key);
        const QImage immediate = onScreen();
        mainWindow()->repaint();
        EXPECT_EQ(differences(immediate, onScreen()), std::vector<std::string>{})
            << "display " << displayText();
    }
}

} // namespace
