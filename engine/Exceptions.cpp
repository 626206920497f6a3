/*
 * Builds the message of each engine exception from fixed English texts. The floating-point errors
 * pass theirs through FloatingPointError, while the conversion and clipboard errors go straight to
 * Exception.
 */
#include "engine/Exceptions.h"

namespace {

// The texts the user reads in the error box.
constexpr const char* ConversionMessagePrefix = "'";
constexpr const char* ConversionMessageSuffix = "' is not a valid floating point value";
constexpr const char* DivisionByZeroMessage = "Floating point division by zero";
constexpr const char* InvalidOperationMessage = "Invalid floating point operation";
constexpr const char* OverflowMessage = "Floating point overflow";
constexpr const char* ClipboardMessage = "Cannot open clipboard";

} // namespace

// The offending text is quoted inside the message: the text abc gives 'abc' is not a valid
// floating point value.
ConversionError::ConversionError(const std::string& text)
    : Exception(ConversionMessagePrefix + text + ConversionMessageSuffix) {}

DivisionByZeroError::DivisionByZeroError() : FloatingPointError(DivisionByZeroMessage) {}

InvalidOperationError::InvalidOperationError() : FloatingPointError(InvalidOperationMessage) {}

OverflowError::OverflowError() : FloatingPointError(OverflowMessage) {}

ClipboardError::ClipboardError() : Exception(ClipboardMessage) {}
