/*
 * Turns each Command into a call on the calculator's own methods for entry, operators, functions,
 * memory and clipboard, and resets it to the start-up state. All state lives in the one Registers
 * value the object holds. Every sound, repaint and clipboard request goes out through the host
 * reference given at construction.
 */
#include "engine/Calculator.h"

#include "clips/Clips.h"

// Only a reference to the host is kept, so the host must outlive the calculator. The registers
// start from the Registers defaults.
Calculator::Calculator(EngineHost& host) : host(host) {}

void Calculator::reset() {
    // The memory is set before clearAll because clearAll carries the memory text over unchanged.
    // clearAll also requests the repaint.
    state.memoryText = "0";
    clearAll();
}

// Every command has its case and no default: a command without its handler fails the build
// (-Werror=switch).
void Calculator::runCommand(Command command) {
    switch (command) {
    case Command::Digit0:
        return typeDigit(0);
    case Command::Digit1:
        return typeDigit(1);
    case Command::Digit2:
        return typeDigit(2);
    case Command::Digit3:
        return typeDigit(3);
    case Command::Digit4:
        return typeDigit(4);
    case Command::Digit5:
        return typeDigit(5);
    case Command::Digit6:
        return typeDigit(6);
    case Command::Digit7:
        return typeDigit(7);
    case Command::Digit8:
        return typeDigit(8);
    case Command::Digit9:
        return typeDigit(9);
    case Command::Point:
        return typePoint();
    case Command::Backspace:
        return backspace();
    case Command::Clear:
        return clearKey();
    case Command::ClearEntry:
        return clearEntry();
    case Command::Plus:
        // The character becomes the pending operation that compute later hands to operate, and the
        // clip plays before that.
        return operatorKey('+', Clip::Plus);
    case Command::Minus:
        return operatorKey('-', Clip::Minus);
    case Command::Times:
        return operatorKey('*', Clip::Times);
    case Command::Divide:
        return operatorKey('/', Clip::Divide);
    case Command::Power:
        return operatorKey('^', Clip::Power);
    case Command::Equals:
        return equals();
    case Command::SignChange:
        return signChange();
    case Command::Percent:
        return percent();
    case Command::Reciprocal:
        return reciprocal();
    case Command::SquareRoot:
        return squareRoot();
    case Command::Store:
        return store();
    case Command::Recall:
        return recall();
    case Command::MemoryClear:
        return memoryClear();
    // The button forms play a clip after copying or pasting; the menu forms below do the same work
    // without sound.
    case Command::CopyButton:
        return copyKey();
    case Command::PasteButton:
        return pasteKey();
    case Command::CopyMenu:
        return copyDisplay();
    case Command::PasteMenu:
        return pasteIntoDisplay();
    }
}
