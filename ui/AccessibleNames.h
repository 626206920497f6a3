#pragma once

#include <QStringList>

class TForm1;

// The keys that click a button: its caption letter, then the characters the key map gives its
// handler, then Enter and Escape.
QStringList ButtonKeys(int number);

// Names the keypad buttons with their keys, the display (whose text a screen reader can
// read and hears change) and the right-click menu.
void DescribeMainWindow(TForm1& form);
