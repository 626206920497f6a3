#pragma once

#include <cstddef>

// Number entry: the full reset, clear entry, and typing digits, the point and backspace.

// The full reset of the Clear key.
void ResetCalculator();
// The start-up state: the memory cleared, then the full reset. The main window runs it when
// it is created; tests and the fuzzer start from it.
void ResetEngine();
// The Clear key: the full reset, then its clip.
void ClearCommand();
void ClearEntryCommand();

// Whether a typed digit or point may be appended; empties DisplayText when the entry starts
// anew (a lone "0", a shown result, or the first digit of a chained number).
bool AcceptEntryChar();

void DigitCommand(int digit);
void PointCommand();
void BackspaceCommand();

// A typed entry holds at most this many characters.
constexpr std::size_t MaximumEntryLength = 25;
