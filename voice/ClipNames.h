#pragma once

#include <string>

// The recorded clips the program carries: clip n is the sound resource "Rnn".
constexpr int ClipCount = 37;

// The resource name of a clip, "R00" to "R36"; empty for any other number, which names no
// clip.
std::string ClipName(int clip);
