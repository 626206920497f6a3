#pragma once

#include <exception>
#include <string>

// Every failure the program reports to the user is an Exception carrying the text
// that the error box shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string text) : message(std::move(text)) {}
    const char* what() const noexcept override { return message.c_str(); }

    std::string message;
};

// The display (or a pasted text) is not a number.
class ConversionError : public Exception {
public:
    explicit ConversionError(const std::string& text);
};

class FloatingPointError : public Exception {
public:
    using Exception::Exception;
};

class DivisionByZeroError : public FloatingPointError {
public:
    DivisionByZeroError();
};

class InvalidOperationError : public FloatingPointError {
public:
    InvalidOperationError();
};

class OverflowError : public FloatingPointError {
public:
    OverflowError();
};

// Another program holds the clipboard.
class ClipboardError : public Exception {
public:
    ClipboardError();
};
