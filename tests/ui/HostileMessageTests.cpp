/*
 * Checks how errorBoxText handles a conversion error too long for a screen. Such a message is cut
 * to at most 1000 bytes and 20 lines. What remains is its unchanged start, then "...", then its
 * unchanged end, with the suffix and the full stop. A message exactly at those limits is shown
 * whole with only the full stop added.
 */
#include "ui/ErrorBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::string Suffix = "' is not a valid floating point value";

// Counts line feed, carriage return, vertical tab, form feed and byte 0x85 as breaks. An empty
// text counts as one line.
std::size_t lines(const std::string& text) {
    return 1 + std::count_if(text.begin(), text.end(), [](char c) {
               return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x85';
           });
}

// A conversion error quotes the whole display, which a paste may have filled with a megabyte.
// The box shows the message's start and end with "..." between, short enough for a screen.
TEST(HostileMessage, MessageLongerThanAScreenKeepsItsStartAndItsEnd) {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"digits", std::string(1 << 20, '7')},
        {"line breaks",
         [] {
             std::string text;
             for (int i = 0; i < 1000; ++i)
                 text += "12\n";
             return text;
         }()},
        {"carriage returns", std::string(300, '\r')},
        {"one character over", std::string(1001 - 1 - Suffix.size(), 'x')},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const std::string message = "'" + text + Suffix;
        const std::string shown = errorBoxText(message);
        EXPECT_LE(shown.size(), 1000u);
        EXPECT_LE(lines(shown), 20u);
        EXPECT_TRUE(shown.ends_with(Suffix + "."));
        const std::size_t head = shown.find("...");
        ASSERT_NE(head, std::string::npos);
        EXPECT_EQ(shown.substr(0, head), message.substr(0, head)) << "the start, unchanged";
        // The tail runs from after "..." to just before the final full stop. The 4 is the three
        // dots plus that stop.
        const std::string tail = shown.substr(head + 3, shown.size() - head - 4);
        EXPECT_TRUE(message.ends_with(tail)) << "the end, unchanged";
        EXPECT_GE(tail.size(), Suffix.size());
    }
}

TEST(HostileMessage, MessageThatFitsAScreenIsShownWhole) {
    const std::string fits = "'" + std::string(1000 - 1 - Suffix.size(), 'x') + Suffix;
    EXPECT_EQ(errorBoxText(fits), fits + ".");
    std::string lines = "'";
    for (int i = 0; i < 19; ++i)
        lines += "1\n";
    lines += Suffix;
    EXPECT_EQ(errorBoxText(lines), lines + ".");
}

} // namespace
