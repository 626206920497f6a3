#pragma once

#include "ui/MainLayout.h"

#include <QStringList>

#include <array>

class TBevel;
class TForm;
class TSpeedButton;

// The keys that click SpeedButton<number>: its caption letter, then the characters the key map
// gives it, then Enter and Escape.
QStringList ButtonKeys(int number);

// Names the keypad buttons with their keys, the display (whose text a screen reader can
// read and hears change) and the right-click menu of the window.
void DescribeMainWindow(TForm& window, TBevel& display,
                        const std::array<TSpeedButton*, ButtonCount>& buttons);

// The Store key's caption colour shows that the memory holds a value; its description tells
// a screen reader the same, and the change is reported as the colour changes.
void DescribeStoreIndicator(TSpeedButton& store, bool on);
