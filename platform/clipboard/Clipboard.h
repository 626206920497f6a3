#pragma once

#include <string>

// The desktop clipboard, plain 8-bit text only (Latin-1).
bool clipboardHoldsText();
std::string clipboardLatin1Text();
void putOnClipboard(const std::string& text);
