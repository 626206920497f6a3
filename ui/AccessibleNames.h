#pragma once

#include <QStringList>

class TForm1;
class TSpeedButton;

// The keys that click a button: its caption letter, then the characters the key map gives its
// handler, then Enter and Escape.
QStringList ButtonKeys(int number);

// Names the keypad buttons with their keys, the display (whose text a screen reader can
// read and hears change) and the right-click menu.
void DescribeMainWindow(TForm1& form);

// The Store key's caption colour shows that the memory holds a value; its description tells
// a screen reader the same, and the change is reported as the colour changes.
void DescribeStoreIndicator(TSpeedButton& store, bool on);
