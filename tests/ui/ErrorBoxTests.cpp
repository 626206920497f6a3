/*
 * Tests two parts of the error box's text handling. visibleMessage reads each byte as Latin-1 and
 * turns each control character into its Unicode control picture, keeping only line feeds and CR-LF
 * pairs as they are. showFailure records a message whole, including any embedded NUL, with a full
 * stop added.
 */
#include "CapturingErrorBox.h"

#include "ui/ErrorBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::string_literals;

namespace {

TEST(VisibleMessage, ShowsEachControlCharacterButALineBreakAsItsPicture) {
    const std::vector<std::pair<std::string, QString>> cases = {
        {"a\0b"s, QString::fromUtf8("a\u2400b")},
        {"\x01\x07\x08\x1b\x1f", QString::fromUtf8("\u2401\u2407\u2408\u241b\u241f")},
        {"tab\there", QString::fromUtf8("tab\u2409here")},
        {"DEL\x7f", QString::fromUtf8("DEL\u2421")},
        {"lone\rreturn", QString::fromUtf8("lone\u240dreturn")},
        {"form\ffeed\vtab", QString::fromUtf8("form\u240cfeed\u240btab")},
        {"line\nfeed", "line\nfeed"},
        {"both\r\nends", "both\r\nends"},
        {"caf\xe9 \xa0\xff ~", QString::fromLatin1("caf\xe9 \xa0\xff ~")},
    };
    // Comparing through toStdString makes any mismatch print as UTF-8, with the raw message
    // streamed after it.
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(visibleMessage(message).toStdString(), shown.toStdString()) << message;
}

// A message shows whole: a NUL in a refused text does not end it.
TEST(ShowFailure, ShowsTheWholeMessage) {
    CapturingErrorBox errors;
    // The literal is split in two so that "\0" cannot run into the '3' as the octal escape "\03".
    // The s suffix makes a std::string whose length keeps the NUL.
    showFailure(errors, nullptr,
                "'12\0"
                "3' is bad"s);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown.back().message, "'12\0"
                                           "3' is bad."s);
}

} // namespace
