#include "ui/KeypadRoll.h"

#include "engine/Clips.h"
#include "platform/widgets/Sleep.h"
#include "ui/AccessibleNames.h"
#include "ui/Unit1.h"

namespace {

constexpr int RollDownBelow = 100; // the roll button rolls down at or under this height
constexpr int LowestHeight = 44;   // a roll up stops above this
constexpr int HighestHeight = 196; // a roll down stops at or under this
constexpr int Step = 4;
constexpr unsigned StepPause = 20; // milliseconds before each step

void Roll(TForm1& form, bool down) {
    RollInProgress = true;
    for (int height : RollHeights(form.ClientHeight(), down)) {
        Sleep(StepPause);
        form.SetClientHeight(height);
        // Each step is seen, not only the end.
        form.repaint();
    }
    RollInProgress = false;
    DescribeKeypadRoll(form);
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

bool KeypadShows(const TForm1& form) {
    return form.ClientHeight() > RollDownBelow;
}

void RollKeypad(TForm1& form) {
    const bool down = !KeypadShows(form) || RollInProgress;
    form.Beeper(Clip::KeypadRoll, 0);
    Roll(form, down);
}

void WheelRoll(TForm1& form, bool down) {
    if (RollInProgress) return;
    RollInProgress = true;
    form.Beeper(Clip::KeypadRoll, 0);
    Roll(form, down);
}
