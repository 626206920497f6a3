#include "ui/KeypadRoll.h"

#include "clips/Clips.h"
#include "platform/widgets/HeldInput.h"
#include "platform/widgets/WindowSettings.h"
#include "voice/Voice.h"

#include <QWidget>

bool RollInProgress = false;

namespace {

constexpr int RollDownBelow = 100; // the roll button rolls down at or under this height
constexpr int LowestHeight = 44;   // a roll up stops above this
constexpr int HighestHeight = 196; // a roll down stops at or under this
constexpr int Step = 4;
constexpr std::chrono::milliseconds StepPause{20}; // before each step

void Roll(QWidget& window, bool down) {
    RollInProgress = true;
    for (int height : RollHeights(window.height(), down)) {
        WaitServing(StepPause);
        SetClientHeight(window, height);
        // Each step is seen, not only the end.
        window.repaint();
    }
    RollInProgress = false;
}

} // namespace

std::vector<int> RollHeights(int start, bool down) {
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

bool KeypadShows(const QWidget& window) {
    return window.height() > RollDownBelow;
}

void RollKeypad(QWidget& window) {
    const bool down = !KeypadShows(window) || RollInProgress;
    Beeper(Clip::KeypadRoll, 0);
    Roll(window, down);
}

bool WheelRoll(QWidget& window, bool down) {
    if (RollInProgress) return false;
    RollInProgress = true;
    Beeper(Clip::KeypadRoll, 0);
    Roll(window, down);
    return true;
}
