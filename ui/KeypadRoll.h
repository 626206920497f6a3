#pragma once

#include <vector>

class QWidget;

// Client heights a roll sets, in order, from the current height: steps of 4 pixels,
// down to just above 44 or up to at most 196.
std::vector<int> rollHeights(int start, bool down);

// The keypad shows (mostly): the roll button would roll it up.
bool keypadShows(const QWidget& window);

// The keypad's roll: the window's height changes in steps, each one painted. Input waits
// while it runs (runtime/HeldInput), so no roll starts inside another.
class KeypadRoll {
public:
    explicit KeypadRoll(QWidget& window) : window(window) {}

    // The roll button and Escape: rolls down when the keypad is mostly hidden, else up.
    void toggle();
    // A notch of the wheel: rolls down (toward the user) or up.
    void roll(bool down);
    // True while a roll runs.
    bool running() const { return inProgress; }

private:
    QWidget& window;
    bool inProgress = false;
};
