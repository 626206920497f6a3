/*
 * Pastes 1 MiB clipboard texts into a fresh calculator and checks four things. The display must
 * keep every byte of the text, and a typed digit, copy, and store then recall must all leave it
 * whole. Every computing key must throw a ConversionError built from the whole text and leave the
 * display as it was. Equals with nothing pending must read the text out. The HostilePaste fixture
 * owns a RecordedCalculator, and restart swaps in a new one so each text and key sequence starts
 * from the start-up state.
 */
#include "RecordingHost.h"
#include "engine/KeyNotation.h"

#include "engine/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// 1 << 20 gives 1,048,576 characters for each pasted text.
constexpr std::size_t MiB = 1 << 20;

struct PastedText {
    std::string name;
    std::string text;
};

// Repeats pieces until the text is exactly size characters long: pieces "12\n" with size 7 give
// "12\n12\n1". pieces must not be empty.
std::string cycled(const std::string& pieces, std::size_t size) {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = pieces[i % pieces.size()];
    return text;
}

// Texts of 1 MiB as another program may put them on the clipboard (the clipboard hands the
// engine 8-bit text: characters outside Latin-1 arrive as '?').
const std::vector<PastedText>& pastedTexts() {
    // Built once on first use and shared by every test. The NUL text passes its length so the '\0'
    // is not cut off.
    static const std::vector<PastedText> texts = {
        {"digits", cycled("1234567890", MiB)},
        {"letters", cycled("abcdefghijklmnopqrstuvwxyz", MiB)},
        {"line breaks", cycled("12\n", MiB)},
        {"NUL characters", cycled(std::string("7\0", 2), MiB)},
        {"Latin-1", cycled("\xE9\xFF\xA0\xB5", MiB)},
        {"beyond Latin-1", cycled("5?", MiB)},
    };
    return texts;
}

class HostilePaste : public testing::Test {
protected:
    // A fresh calculator for each case.
    std::unique_ptr<RecordedCalculator> c = std::make_unique<RecordedCalculator>();

    void restart() { c = std::make_unique<RecordedCalculator>(); }
    void paste(const std::string& text) {
        c->recorder.clipboard = text;
        press(c->engine, 'V');
    }
};

TEST_F(HostilePaste, TheDisplayTakesTheTextAndCopyGivesItBackExactly) {
    for (const PastedText& pasted : pastedTexts()) {
        SCOPED_TRACE(pasted.name);
        restart();
        paste(pasted.text);
        // EXPECT_TRUE on == keeps a failure from printing two megabyte strings.
        EXPECT_TRUE(c->engine.displayText() == pasted.text);
        press(c->engine, '3'); // a typed entry holds 25 characters at most: the digit is refused
        EXPECT_EQ(c->engine.displayText().size(), MiB);
        // Emptied first so the check below sees what copy wrote, not the text left over from the
        // paste.
        c->recorder.clipboard.reset();
        press(c->engine, 'X');
        EXPECT_TRUE(c->recorder.clipboard == pasted.text);
        pressAll(c->engine, "SCR"); // store, clear, recall
        EXPECT_TRUE(c->engine.displayText() == pasted.text);
    }
}

TEST_F(HostilePaste, EveryComputingKeyRaisesTheConversionErrorWithTheWholeText) {
    // Equals converts the display only with an operator pending.
    const std::vector<std::pair<std::string, char>> keys = {
        {"", 'N'}, {"", 'P'}, {"", 'I'}, {"", 'Q'},   {"", '+'},      {"", '-'},
        {"", '*'}, {"", '/'}, {"", '^'}, {"5+", '='}, {"1+1+2", '+'}, {"1+1+2", '='},
    };
    for (const PastedText& pasted : pastedTexts()) {
        for (const auto& [before, key] : keys) {
            SCOPED_TRACE(pasted.name + ": " + before + " paste " + key);
            restart();
            pressAll(c->engine, before);
            paste(pasted.text);
            try {
                press(c->engine, key);
                ADD_FAILURE() << "no error";
            } catch (const ConversionError& error) {
                EXPECT_TRUE(error.message == ConversionError(pasted.text).message);
            }
            EXPECT_TRUE(c->engine.displayText() == pasted.text);
        }
    }
}

// The log must show clip 20 waited, a repaint, and then the digits text read out unchanged.
TEST_F(HostilePaste, EqualsWithNoOperatorReadsThePastedTextOutWithoutConverting) {
    paste(pastedTexts().front().text);
    c->recorder.takeLog();
    press(c->engine, '=');
    EXPECT_TRUE(c->recorder.takeLog() == "w20 P say:" + pastedTexts().front().text);
}

} // namespace
