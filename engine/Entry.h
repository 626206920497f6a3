#pragma once

#include <cstddef>

// Number entry: the full reset, clear entry, and typing digits, the point and backspace.

// The full reset; also run once at start-up.
void Clear1Click();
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
