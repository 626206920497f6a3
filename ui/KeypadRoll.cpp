#include "ui/KeypadRoll.h"

#include "runtime/Waits.h"
#include "widgets/WindowSettings.h"

#include <QWidget>

namespace {

constexpr int RollDownBelow = 100; // the roll button rolls down at or under this height
constexpr int LowestHeight = 44;   // a roll up stops above this
constexpr int HighestHeight = 196; // a roll down stops at or under this
constexpr int Step = 4;
constexpr std::chrono::milliseconds StepPause{20}; // before each step

} // namespace

std::vector<int> rollHeights(int start, bool down) {
    std::vector<int> heights;
    if (down) {
        for (int h = start; h <= HighestHeight; h += Step)
            heights.push_back(h);
    } else {
        for (int h = start; h > LowestHeight; h -= Step)
            heights.push_back(h);
    }
    return heights;
}

bool keypadShows(const QWidget& window) {
    return window.height() > RollDownBelow;
}

void KeypadRoll::toggle() {
    roll(!keypadShows(window));
}

void KeypadRoll::roll(bool down) {
    inProgress = true;
    for (int height : rollHeights(window.height(), down)) {
        waitServing(StepPause);
        setClientHeight(window, height);
        // Each step is seen, not only the end.
        window.repaint();
    }
    inProgress = false;
}
