#pragma once

#include "platform/windowmenu/SystemMenu.h"

#include <vector>

class QWidget;

// The entries every window menu starts with: Restore, Move, Size, Minimize, Maximize, a
// separator and Close.
std::vector<TWindowMenuEntry> StandardEntries();
bool IsStandardCommand(unsigned command);
// Whether the command makes sense for the window as it is now; entries that do not are
// shown grey, and the command does nothing.
bool StandardCommandApplies(const QWidget& window, unsigned command);
// What a standard command does when nobody handled it first. The command's low four bits
// belong to the caller and are not looked at.
void RunStandardCommand(QWidget& window, unsigned command);
// Shows the window, restores it if minimised and gives it the focus.
void BringToFront(QWidget& window);
