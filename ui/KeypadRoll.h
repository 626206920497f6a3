#pragma once

#include <vector>

class TForm1;

// Client heights a roll sets, in order, from the current height: steps of 4 pixels,
// down to just above 44 or up to at most 196.
std::vector<int> RollHeights(int start, bool down);

// The roll button (and Escape): rolls down when the keypad is mostly hidden or a roll
// is running, else up.
void RollKeypad(TForm1& form);
// The wheel: ignored while a roll runs.
void WheelRoll(TForm1& form, bool down);
