#pragma once

#include <vector>

class QWidget;

// True while a keypad roll runs.
extern bool RollInProgress;

// Client heights a roll sets, in order, from the current height: steps of 4 pixels,
// down to just above 44 or up to at most 196.
std::vector<int> RollHeights(int start, bool down);

// The keypad shows (mostly): the roll button would roll it up.
bool KeypadShows(const QWidget& window);

// The roll button (and Escape): rolls down when the keypad is mostly hidden or a roll
// is running, else up.
void RollKeypad(QWidget& window);
// The wheel: ignored while a roll runs. True when it rolled.
bool WheelRoll(QWidget& window, bool down);
