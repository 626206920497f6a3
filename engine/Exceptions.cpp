#include "engine/Exceptions.h"

namespace {

// The texts the user reads in the error box.
constexpr const char* ConversionMessagePrefix = "'";
constexpr const char* ConversionMessageSuffix = "' is not a valid floating point value";
constexpr const char* DivisionByZeroMessage = "Floating point division by zero";
constexpr const char* InvalidOperationMessage = "Invalid floating point operation";
constexpr const char* OverflowMessage = "Floating point overflow";
constexpr const char* ClipboardMessage = "Cannot open clipboard";

// Each character from 128 up, and NUL, as two bytes; the others as they are.
std::string ModifiedUtf8(const std::string& text) {
    constexpr unsigned LeadBits = 0xC0;
    constexpr unsigned FollowBits = 0x80;
    constexpr unsigned FollowMask = 0x3F;
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code != 0 && code < FollowBits) {
            encoded += c;
            continue;
        }
        encoded += static_cast<char>(LeadBits | (code >> 6));
        encoded += static_cast<char>(FollowBits | (code & FollowMask));
    }
    return encoded;
}

} // namespace

Exception::Exception(std::string message)
    : Message(std::move(message)), Text(ModifiedUtf8(Message)) {}

ConversionError::ConversionError(const std::string& text)
    : Exception(ConversionMessagePrefix + text + ConversionMessageSuffix) {}

DivisionByZeroError::DivisionByZeroError() : FloatingPointError(DivisionByZeroMessage) {}

InvalidOperationError::InvalidOperationError() : FloatingPointError(InvalidOperationMessage) {}

OverflowError::OverflowError() : FloatingPointError(OverflowMessage) {}

ClipboardError::ClipboardError() : Exception(ClipboardMessage) {}
