#pragma once

#include "engine/Commands.h"

#include <stdexcept>
#include <string>

// One character per command in the tests' key sequences:
//   0-9 . + - * / ^ =    digits, point, operators, equals
//   C E B                clear, clear entry, backspace
//   N P I Q              sign change, percent, reciprocal, square root
//   S R L                store, recall, memory clear
//   X V / x v            copy and paste, button / menu form
inline Command CommandFor(char key) {
    if (key >= '0' && key <= '9')
        return static_cast<Command>(static_cast<int>(Command::Digit0) + (key - '0'));
    switch (key) {
    case '.': return Command::Point;
    case '+': return Command::Plus;
    case '-': return Command::Minus;
    case '*': return Command::Times;
    case '/': return Command::Divide;
    case '^': return Command::Power;
    case '=': return Command::Equals;
    case 'C': return Command::Clear;
    case 'E': return Command::ClearEntry;
    case 'B': return Command::Backspace;
    case 'N': return Command::SignChange;
    case 'P': return Command::Percent;
    case 'I': return Command::Reciprocal;
    case 'Q': return Command::SquareRoot;
    case 'S': return Command::Store;
    case 'R': return Command::Recall;
    case 'L': return Command::MemoryClear;
    case 'X': return Command::CopyButton;
    case 'V': return Command::PasteButton;
    case 'x': return Command::CopyMenu;
    case 'v': return Command::PasteMenu;
    }
    throw std::invalid_argument(std::string("no command for key ") + key);
}

inline void Press(char key) { RunCommand(CommandFor(key)); }

inline void PressAll(const std::string& keys) {
    for (char key : keys)
        Press(key);
}
