#pragma once

#include <optional>
#include <string>

// The clip that reads a display character aloud: digits their own, '-' sign change, '.' point;
// other characters (an exponent's E) have none and are skipped without a pause.
std::optional<int> ReadOutClip(char character);

// Reads a display's text aloud, character by character, each clip waited; returns after the
// last. Only the first 32 characters are read, more than any typed or computed display holds.
void SpeakDisplay(const std::string& display);
