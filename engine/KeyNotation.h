#pragma once

#include "engine/Calculator.h"
#include "engine/Commands.h"

#include <stdexcept>
#include <string>
#include <utility>

// One character per command, the notation of the key sequences that the engine's tests and
// fuzz targets (and their corpora) are written in:
//   0-9 . + - * / ^ =    digits, point, operators, equals
//   C E B                clear, clear entry, backspace
//   N P I Q              sign change, percent, reciprocal, square root
//   S R L                store, recall, memory clear
//   X V / x v            copy and paste, button / menu form
inline constexpr std::pair<char, Command> KeyNotation[] = {
    {'.', Command::Point},       {'+', Command::Plus},        {'-', Command::Minus},
    {'*', Command::Times},       {'/', Command::Divide},      {'^', Command::Power},
    {'=', Command::Equals},      {'C', Command::Clear},       {'E', Command::ClearEntry},
    {'B', Command::Backspace},   {'N', Command::SignChange},  {'P', Command::Percent},
    {'I', Command::Reciprocal},  {'Q', Command::SquareRoot},  {'S', Command::Store},
    {'R', Command::Recall},      {'L', Command::MemoryClear}, {'X', Command::CopyButton},
    {'V', Command::PasteButton}, {'x', Command::CopyMenu},    {'v', Command::PasteMenu},
};

inline Command commandFor(char key) {
    if (key >= '0' && key <= '9')
        return static_cast<Command>(static_cast<int>(Command::Digit0) + (key - '0'));
    for (const auto& [notation, command] : KeyNotation)
        if (notation == key) return command;
    throw std::invalid_argument(std::string("no command for key ") + key);
}

inline void press(Calculator& calculator, char key) {
    calculator.runCommand(commandFor(key));
}

inline void pressAll(Calculator& calculator, const std::string& keys) {
    for (char key : keys)
        press(calculator, key);
}
