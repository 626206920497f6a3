/*
 * Checks how failure text becomes something the error box can show. VisibleMessage swaps each
 * control character except a line break for its Unicode control picture.
 * TApplication::HandleException decodes a failure's what() as modified UTF-8 when it is valid such
 * text, otherwise keeps the bytes, and ends the message with a full stop. A CapturingErrorBox
 * collects the shown messages, so the test reads the last one.
 */
#include "CapturingErrorBox.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/ErrorBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::string_literals;

namespace {

TEST(VisibleMessage, ShowsEachControlCharacterButALineBreakAsItsPicture) {
    // Each pair is input bytes and the expected text. A C0 byte maps to U+2400 plus its value, so
    // 0x1b becomes U+241B, and DEL maps to U+2421. Bytes 0x80 and above are expected unchanged,
    // read as Latin-1 characters.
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
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(VisibleMessage(message).toStdString(), shown.toStdString()) << message;
}

struct Failure : std::exception {
    explicit Failure(std::string text) : Text(std::move(text)) {}
    const char* what() const noexcept override { return Text.c_str(); }
    std::string Text;
};

// A failure's what() is read as UTF-8 with NUL as C0 80 when it is such text; any other
// what() is shown byte for byte, as before.
TEST(HandleException, ReadsWhatAsModifiedUtf8ElseByteForByte) {
    TApplication application;
    CapturingErrorBox errors;
    // Expected messages are Latin-1 bytes: C3 A9 decodes to é, shown as the single byte E9. A
    // three-byte character beyond Latin-1, a cut sequence or an overlong C1 BF leaves the whole
    // what() as it came.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"'12\xc0\x80"
         "3' is bad",
         "'12\0"
         "3' is bad."s},
        {"caf\xc3\xa9 \xc2\xa0\xc3\xbf", "caf\xe9 \xa0\xff."},
        {"Latin-1 caf\xe9", "Latin-1 caf\xe9."},
        {"beyond \xe2\x9c\x93", "beyond \xe2\x9c\x93."},
        {"cut \xc3", "cut \xc3."},
        {"overlong \xc1\xbf", "overlong \xc1\xbf."},
    };
    for (const auto& [what, shown] : cases) {
        application.HandleException(Failure(what));
        ASSERT_FALSE(errors.Shown.empty());
        EXPECT_EQ(errors.Shown.back().Message, shown) << what;
    }
}

} // namespace
