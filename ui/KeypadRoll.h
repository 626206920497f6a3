#pragma once

#include <vector>

class TForm1;

// SpeedButton<RollButton> rolls the keypad.
constexpr int RollButton = 21;

// Client heights a roll sets, in order, from the current height: steps of 4 pixels,
// down to just above 44 or up to at most 196.
std::vector<int> RollHeights(int start, bool down);

// The roll button (and Escape): rolls down when the keypad is mostly hidden or a roll
// is running, else up.
void RollKeypad(TForm1& form);
// The keypad shows (mostly): the roll button would roll it up.
bool KeypadShows(const TForm1& form);
// The wheel: ignored while a roll runs.
void WheelRoll(TForm1& form, bool down);
