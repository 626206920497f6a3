#pragma once

#include <string>

// The desktop clipboard, plain 8-bit text only (Latin-1).
bool ClipboardHoldsText();
std::string ClipboardLatin1Text();
void PutOnClipboard(const std::string& text);
