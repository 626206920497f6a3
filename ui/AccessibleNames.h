#pragma once

#include <QStringList>

#include <array>

class TForm1;

// What a screen reader calls each keypad button: what it does, in words.
struct ButtonName {
    int Number; // SpeedButton<Number>
    const char* Name;
};

// In the order of the button layout.
extern const std::array<ButtonName, 30> ButtonNames;

// The keys that click a button: its caption letter, then the characters the key map gives its
// handler, then Enter and Escape.
QStringList ButtonKeys(int number);

// Names the keypad buttons with their keys, the display (whose text a screen reader can
// read and hears change) and the right-click menu.
void DescribeMainWindow(TForm1& form);
