#pragma once

#include <span>

class QWidget;

// A standard entry of every window menu: Restore, Move, Size, Minimize, Maximize, a separator
// and Close.
struct StandardCommand {
    const char* text; // with its mnemonic
    // Whether the command makes sense for the window as it is now; an entry that does not is
    // shown grey, and the command does nothing.
    bool (*applies)(const QWidget& window);
    void (*run)(QWidget& window);
    bool separatorAbove = false;
};

// In the order the window menu shows them.
std::span<const StandardCommand> standardCommands();

// Runs the command on the window when it applies to the window as it is now.
void runStandardCommand(QWidget& window, const StandardCommand& command);
// Shows the window, restores it if minimised and gives it the focus.
void bringToFront(QWidget& window);
