#pragma once

#include <string>

// The desktop clipboard, plain 8-bit text only (Latin-1).
class TClipboard {
public:
    bool HasText() const;
    std::string AsText() const;
    void SetAsText(const std::string& text);
};

TClipboard& Clipboard();
