/*
 * FUZZ_CHECK turns a false condition into a call to FuzzFailure with the condition's source text;
 * FuzzFailure prints that text and the input to standard error and then aborts.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A failed check ends the run with the input shown, so that libFuzzer keeps it as a crash.
[[noreturn]] inline void FuzzFailure(const std::string& what, const std::string& input) {
    std::string shown;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes outside printable ASCII, and the backslash itself, are written as \xNN so the
        // shown input can be read back exactly: a newline shows as \x0a, a backslash as \x5c.
        if (byte >= 32 && byte < 127 && byte != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    std::fprintf(stderr, "check failed: %s\ninput: \"%s\"\n", what.c_str(), shown.c_str());
    std::abort();
}

// The do/while(false) wrapper makes the macro act as one statement that takes a trailing
// semicolon, even as the body of an if without braces.
#define FUZZ_CHECK(condition, input)                                                               \
    do {                                                                                           \
        if (!(condition)) FuzzFailure(#condition, input);                                          \
    } while (false)
