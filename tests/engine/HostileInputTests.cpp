#include "RecordingHost.h"
#include "engine/KeyNotation.h"

#include "engine/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::size_t MiB = 1 << 20;

struct PastedText {
    std::string Name;
    std::string Text;
};

std::string Cycled(const std::string& pieces, std::size_t size) {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = pieces[i % pieces.size()];
    return text;
}

// Texts of 1 MiB as another program may put them on the clipboard (the clipboard hands the
// engine 8-bit text: characters outside Latin-1 arrive as '?').
const std::vector<PastedText>& PastedTexts() {
    static const std::vector<PastedText> texts = {
        {"digits", Cycled("1234567890", MiB)},
        {"letters", Cycled("abcdefghijklmnopqrstuvwxyz", MiB)},
        {"line breaks", Cycled("12\n", MiB)},
        {"NUL characters", Cycled(std::string("7\0", 2), MiB)},
        {"Latin-1", Cycled("\xE9\xFF\xA0\xB5", MiB)},
        {"beyond Latin-1", Cycled("5?", MiB)},
    };
    return texts;
}

class HostilePaste : public testing::Test {
protected:
    // A fresh calculator for each case.
    std::unique_ptr<RecordedCalculator> C = std::make_unique<RecordedCalculator>();

    void Restart() { C = std::make_unique<RecordedCalculator>(); }
    void Paste(const std::string& text) {
        C->Recorder.Clipboard = text;
        press(C->Engine, 'V');
    }
};

TEST_F(HostilePaste, TheDisplayTakesTheTextAndCopyGivesItBackExactly) {
    for (const PastedText& pasted : PastedTexts()) {
        SCOPED_TRACE(pasted.Name);
        Restart();
        Paste(pasted.Text);
        EXPECT_TRUE(C->Engine.displayText() == pasted.Text);
        press(C->Engine, '3'); // a typed entry holds 25 characters at most: the digit is refused
        EXPECT_EQ(C->Engine.displayText().size(), MiB);
        C->Recorder.Clipboard.reset();
        press(C->Engine, 'X');
        EXPECT_TRUE(C->Recorder.Clipboard == pasted.Text);
        pressAll(C->Engine, "SCR"); // store, clear, recall
        EXPECT_TRUE(C->Engine.displayText() == pasted.Text);
    }
}

TEST_F(HostilePaste, EveryComputingKeyRaisesTheConversionErrorWithTheWholeText) {
    // Equals converts the display only with an operator pending.
    const std::vector<std::pair<std::string, char>> keys = {
        {"", 'N'}, {"", 'P'}, {"", 'I'}, {"", 'Q'},   {"", '+'},      {"", '-'},
        {"", '*'}, {"", '/'}, {"", '^'}, {"5+", '='}, {"1+1+2", '+'}, {"1+1+2", '='},
    };
    for (const PastedText& pasted : PastedTexts()) {
        for (const auto& [before, key] : keys) {
            SCOPED_TRACE(pasted.Name + ": " + before + " paste " + key);
            Restart();
            pressAll(C->Engine, before);
            Paste(pasted.Text);
            try {
                press(C->Engine, key);
                ADD_FAILURE() << "no error";
            } catch (const ConversionError& error) {
                EXPECT_TRUE(error.message == ConversionError(pasted.Text).message);
            }
            EXPECT_TRUE(C->Engine.displayText() == pasted.Text);
        }
    }
}

TEST_F(HostilePaste, EqualsWithNoOperatorReadsThePastedTextOutWithoutConverting) {
    Paste(PastedTexts().front().Text);
    C->Recorder.TakeLog();
    press(C->Engine, '=');
    EXPECT_TRUE(C->Recorder.TakeLog() == "w20 P say:" + PastedTexts().front().Text);
}

} // namespace
