/*
 * Drives the calculator key by key from its start-up state. After each key it checks the display,
 * and at the end it checks the requests made to the host, read back as RecordingHost tokens.
 * Parameterized cases cover entry, operators and equals, and one-operand functions, memory and
 * clipboard. The other tests check the 25-character entry limit, the capture on the sixtieth
 * chained operator, what clear resets, that two calculators share nothing, and the requests each
 * Command makes on its own. Each test builds its own RecordedCalculator, so no state carries from
 * one case to the next.
 */
#include "RecordingHost.h"
#include "engine/KeyNotation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SequenceCase {
    std::string keys;                  // from the start-up state; see KeyNotation.h
    std::vector<std::string> displays; // the display after each key
    std::string log;                   // every request to the host, in order
    // What the clipboard offers before the first key; nullopt means it offers no text, which is
    // how RecordingHost treats an empty optional.
    std::optional<std::string> clipboard = std::nullopt;
};

// Lets googletest name a failing case by its key string rather than dumping the struct's bytes.
void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << '"' << c.keys << '"';
}

// Inheriting RecordedCalculator gives the test body engine and recorder as members. They are fresh
// for each parameter, since googletest builds a new fixture for every case.
class KeySequenceTest : public testing::TestWithParam<SequenceCase>,
                        protected RecordedCalculator {};

TEST_P(KeySequenceTest, ShowsEachStepAndAsksForItsClips) {
    const SequenceCase& c = GetParam();
    // A case whose displays do not match its keys one for one stops here instead of indexing past
    // the end of displays.
    ASSERT_EQ(c.keys.size(), c.displays.size());
    recorder.clipboard = c.clipboard;
    // Discards any tokens recorded before the first key, so the final comparison covers only this
    // case's presses.
    recorder.takeLog();
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        press(engine, c.keys[i]);
        // On a mismatch, the message names the index and character of the key whose display
        // differs.
        EXPECT_EQ(engine.displayText(), c.displays[i])
            << "after key " << i << " '" << c.keys[i] << "'";
    }
    // Compared once at the end: the log holds every token of the whole sequence, joined by spaces.
    EXPECT_EQ(recorder.takeLog(), c.log);
}

// Entry: digits, point, backspace, clear and clear entry.
INSTANTIATE_TEST_SUITE_P(Entry, KeySequenceTest,
                         testing::Values(SequenceCase{"007", {"0", "0", "7"}, "c0 P c0 P c7 P"},
                                         SequenceCase{".5", {".", ".5"}, "c11 P c5 P"},
                                         SequenceCase{"7B5", {"7", "", "5"}, "c7 P c23 R c5 P"},
                                         SequenceCase{
                                             "1.B.", {"1", "1.", "1", "1"}, "c1 P c11 P c23 R c11"},
                                         SequenceCase{"BB", {"", ""}, "c23 R c23 R"},
                                         SequenceCase{"5C", {"5", "0"}, "c5 P R c21"},
                                         SequenceCase{"5E", {"5", "0"}, "c5 P c22 R"},
                                         SequenceCase{"5S1", {"5", "5", "1"}, "c5 P M+ c26 c1 P"},
                                         SequenceCase{"12SCR3",
                                                      {"1", "12", "12", "0", "12", "123"},
                                                      "c1 P c2 P M+ c26 R c21 P c27 c3 P"},
                                         SequenceCase{"1.5S1.",
                                                      {"1", "1.", "1.5", "1.5", "1", "1"},
                                                      "c1 P c11 P c5 P M+ c26 c1 P c11"}));

// Operators and equals: capture, compute, chain mode, ordinary and repeated equals.
INSTANTIATE_TEST_SUITE_P(
    Operators, KeySequenceTest,
    testing::Values(
        SequenceCase{"5+3==", {"5", "0", "3", "8", "11"}, "c5 P c12 P c3 P w20 P say:8 P c34"},
        SequenceCase{"5+3+4+2=",
                     {"5", "0", "3", "8", "4", "12", "2", "14"},
                     "c5 P c12 P c3 P c12 P c4 P c12 P c2 P P w20 say:14"},
        SequenceCase{
            "5*3+4=", {"5", "0", "3", "8", "4", "12"}, "c5 P c14 P c3 P c12 P c4 P P w20 say:12"},
        SequenceCase{"8+2+5*3=",
                     {"8", "0", "2", "10", "5", "50", "3", "150"},
                     "c8 P c12 P c2 P c12 P c5 P c14 P c3 P P w20 say:150"},
        SequenceCase{"5+3+=", {"5", "0", "3", "8", "11"}, "c5 P c12 P c3 P c12 P P c34"},
        SequenceCase{"5+3+4==",
                     {"5", "0", "3", "8", "4", "12", "16"},
                     "c5 P c12 P c3 P c12 P c4 P P w20 say:12 P c34"},
        SequenceCase{"10/4==",
                     {"1", "10", "0", "4", "2.5", "0.625"},
                     "c1 P c0 P c15 P c4 P w20 P say:2.5 P c34"},
        SequenceCase{"2^10=", {"2", "0", "1", "10", "1024"}, "c2 P c18 P c1 P c0 P w20 P say:1024"},
        SequenceCase{"5=3", {"5", "5", "53"}, "c5 P w20 P say:5 c3 P"},
        SequenceCase{"5+=", {"5", "0", "5"}, "c5 P c12 P w20 P say:5"},
        SequenceCase{"5+3=2=",
                     {"5", "0", "3", "8", "2", "0"},
                     "c5 P c12 P c3 P w20 P say:8 c2 P w20 P say:0"},
        SequenceCase{"5+3++4+2+=",
                     {"5", "0", "3", "8", "0", "4", "12", "2", "0", "2"},
                     "c5 P c12 P c3 P c12 P c12 P c4 P c12 P c2 P c12 P w20 P say:2"},
        SequenceCase{
            "5E3+4=", {"5", "0", "3", "3", "4", "0"}, "c5 P c22 R c3 P c12 P c4 P w20 P say:0"},
        SequenceCase{
            "5+3E4=", {"5", "0", "3", "0", "4", "9"}, "c5 P c12 P c3 P c22 R c4 P w20 P say:9"},
        SequenceCase{"5S=", {"5", "5", "0"}, "c5 P M+ c26 P c34"},
        SequenceCase{"=", {"0"}, "w20 P say:0"},
        SequenceCase{"7-9=", {"7", "0", "9", "-2"}, "c7 P c13 P c9 P w20 P say:-2"},
        SequenceCase{"2^0=", {"2", "0", "0", "1"}, "c2 P c18 P c0 P w20 P say:1"},
        SequenceCase{"0^0=", {"0", "0", "0", "1"}, "c0 P c18 P c0 P w20 P say:1"},
        SequenceCase{"0^2=", {"0", "0", "2", "0"}, "c0 P c18 P c2 P w20 P say:0"},
        SequenceCase{"2^.5=",
                     {"2", "0", ".", ".5", "1.4142135623731"},
                     "c2 P c18 P c11 P c5 P w20 P say:1.4142135623731"},
        SequenceCase{
            "2^3N=", {"2", "0", "3", "-3", "0.125"}, "c2 P c18 P c3 P c10 P w20 P say:0.125"}));

// One-operand functions, memory and clipboard.
INSTANTIATE_TEST_SUITE_P(
    Functions, KeySequenceTest,
    testing::Values(SequenceCase{"9Q1", {"9", "3", "31"}, "c9 P c19 P c1 P"},
                    SequenceCase{"5+3=Q1",
                                 {"5", "0", "3", "8", "2.82842712474619", "1"},
                                 "c5 P c12 P c3 P w20 P say:8 c19 P c1 P"},
                    SequenceCase{"2Q", {"2", "1.4142135623731"}, "c2 P c19 P"},
                    SequenceCase{"3I", {"3", "0.333333333333333"}, "c3 P c16 P"},
                    SequenceCase{"50+10P=",
                                 {"5", "50", "0", "1", "10", "0.1", "50.1"},
                                 "c5 P c0 P c12 P c1 P c0 P c17 P w20 P say:50.1"},
                    SequenceCase{"0N", {"0", "0"}, "c0 P c10 P"},
                    SequenceCase{"5.N", {"5", "5.", "-5"}, "c5 P c11 P c10 P"},
                    SequenceCase{".N", {".", "0"}, "c11 P c10 P"},
                    SequenceCase{"7SLR", {"7", "7", "7", "0"}, "c7 P M+ c26 M- c28 P c27"},
                    SequenceCase{"0S", {"0", "0"}, "c0 P M+ c26"},
                    SequenceCase{"V3", {"12", "123"}, "P c25 c3 P", "12"},
                    SequenceCase{"v3", {"12", "123"}, "P c3 P", "12"},
                    SequenceCase{"5V", {"5", "5"}, "c5 P P c25"},
                    SequenceCase{
                        "VSCR", {"abc", "abc", "0", "abc"}, "P c25 M+ c26 R c21 P c27", "abc"},
                    SequenceCase{"V", {"1\n2"}, "P c25", "1\n2"},
                    SequenceCase{"VI", {"1E-310", "1E310"}, "P c25 c16 P", "1E-310"},
                    SequenceCase{"7X", {"7", "7"}, "c7 P copy:7 c24"},
                    SequenceCase{"7x", {"7", "7"}, "c7 P copy:7"},
                    SequenceCase{"7BX", {"7", "", ""}, "c7 P c23 R copy: c24"}));

// 25 digits fill the entry. A 26th digit adds nothing but still repaints ("P" with no clip). A
// point then plays its clip 11 and repaints, yet it neither shows on the display nor sets
// pointEntered.
TEST(Entry, RefusesTheTwentySixthCharacterButStillRepaints) {
    RecordedCalculator c;
    pressAll(c.engine, "1234567890123456789012345");
    ASSERT_EQ(c.engine.displayText().size(), 25u);
    c.recorder.takeLog();
    press(c.engine, '6');
    EXPECT_EQ(c.recorder.takeLog(), "P");
    press(c.engine, '.');
    EXPECT_EQ(c.recorder.takeLog(), "c11 P");
    EXPECT_EQ(c.engine.displayText(), "1234567890123456789012345");
    EXPECT_FALSE(c.engine.registers().pointEntered);
}

// Forty pasted sevens exceed the 25-character typed limit, so the digit 1 pressed next is refused
// and the display keeps all 40.
TEST(Entry, PastedTextLongerThanAnEntryTakesNoMoreDigits) {
    RecordedCalculator c;
    c.recorder.clipboard = std::string(40, '7');
    press(c.engine, 'V');
    press(c.engine, '1');
    EXPECT_EQ(c.engine.displayText(), std::string(40, '7'));
}

// After "1+1+", each "1+" pair chains, so pair n shows n + 2: pair 1 shows 3 and pair 59 shows 61.
// On the sixtieth pair, '+' shows 0 instead of 62, chainMode stays set and opCount is back to 0.
// "5=" then shows 66 and leaves chain mode.
TEST(ChainMode, SixtiethOperatorPressCapturesInsteadOfChaining) {
    RecordedCalculator c;
    pressAll(c.engine, "1+1+");
    for (int pair = 1; pair <= 60; ++pair) {
        pressAll(c.engine, "1+");
        const std::string expected = pair < 60 ? std::to_string(pair + 2) : "0";
        ASSERT_EQ(c.engine.displayText(), expected) << "after pair " << pair;
    }
    EXPECT_TRUE(c.engine.registers().chainMode);
    EXPECT_EQ(c.engine.registers().opCount, 0);
    pressAll(c.engine, "5=");
    EXPECT_EQ(c.engine.displayText(), "66");
    EXPECT_FALSE(c.engine.registers().chainMode);
}

// 'S' stores 1.5 and the second '+' enters chain mode. After 'C', every register holds its reset
// value except memoryText, which is still 1.5.
TEST(Reset, RestoresEveryRegisterButMemory) {
    RecordedCalculator c;
    pressAll(c.engine, "1.5S+2+3");
    ASSERT_TRUE(c.engine.registers().chainMode);
    press(c.engine, 'C');
    const Registers& r = c.engine.registers();
    EXPECT_EQ(r.displayText, "0");
    EXPECT_EQ(r.memoryText, "1.5");
    EXPECT_EQ(r.pendingOp, 'N');
    EXPECT_EQ(r.firstOperand, 0);
    EXPECT_EQ(r.secondOperand, 0);
    EXPECT_EQ(r.accumulator, 0);
    EXPECT_TRUE(r.awaitingFirst);
    EXPECT_FALSE(r.pointEntered || r.resultShown || r.chainMode);
    EXPECT_EQ(r.opCount, 0);
}

// Two calculators side by side: keys, results, memory and requests of one never reach the
// other.
TEST(Calculators, SideBySideShareNothing) {
    RecordedCalculator first;
    RecordedCalculator second;
    pressAll(first.engine, "12S+3=");
    // The second calculator is left showing 0 with '*' pending, while the first finishes its sum.
    pressAll(second.engine, "7*");
    EXPECT_EQ(first.engine.displayText(), "15");
    EXPECT_EQ(first.engine.memoryText(), "12");
    // Only the first recorder saw the store (M+ c26) and the read-out of 15.
    EXPECT_EQ(first.recorder.takeLog(), "c1 P c2 P M+ c26 c12 P c3 P w20 P say:15");
    EXPECT_EQ(second.engine.displayText(), "0");
    EXPECT_EQ(second.engine.memoryText(), "0");
    EXPECT_EQ(second.engine.registers().pendingOp, '*');
    EXPECT_EQ(second.recorder.takeLog(), "c7 P c14 P");
    pressAll(second.engine, "2=C");
    EXPECT_EQ(second.engine.displayText(), "0");
    // 7 * 2 = 14 is read out from the second calculator's own display; clear then requests a
    // repaint and plays clip 21.
    EXPECT_EQ(second.recorder.takeLog(), "c2 P w20 P say:14 R c21");
    EXPECT_EQ(first.engine.displayText(), "15");
    // The first recorder logged nothing while the second calculator was used, and its memory still
    // recalls 12.
    EXPECT_EQ(first.recorder.takeLog(), "");
    press(first.engine, 'R');
    EXPECT_EQ(first.engine.displayText(), "12");
}

// Each command runs its own handler: each makes its own requests.
TEST(Commands, EachCommandMakesItsOwnRequests) {
    // Expected tokens for each Command run on a display of "2", so equals reads out 2 and copy
    // puts 2 on the clipboard.
    const std::vector<std::pair<Command, std::string>> requests = {
        {Command::Digit0, "c0 P"},        {Command::Digit1, "c1 P"},
        {Command::Digit2, "c2 P"},        {Command::Digit3, "c3 P"},
        {Command::Digit4, "c4 P"},        {Command::Digit5, "c5 P"},
        {Command::Digit6, "c6 P"},        {Command::Digit7, "c7 P"},
        {Command::Digit8, "c8 P"},        {Command::Digit9, "c9 P"},
        {Command::Point, "c11 P"},        {Command::Backspace, "c23 R"},
        {Command::Clear, "R c21"},        {Command::ClearEntry, "c22 R"},
        {Command::Plus, "c12 P"},         {Command::Minus, "c13 P"},
        {Command::Times, "c14 P"},        {Command::Divide, "c15 P"},
        {Command::Power, "c18 P"},        {Command::Equals, "w20 P say:2"},
        {Command::SignChange, "c10 P"},   {Command::Percent, "c17 P"},
        {Command::Reciprocal, "c16 P"},   {Command::SquareRoot, "c19 P"},
        {Command::Store, "M+ c26"},       {Command::Recall, "P c27"},
        {Command::MemoryClear, "M- c28"}, {Command::CopyButton, "copy:2 c24"},
        {Command::PasteButton, "P c25"},  {Command::CopyMenu, "copy:2"},
        {Command::PasteMenu, "P"},
    };
    // The table must have as many rows as CommandCount, so a command counted there without a row
    // fails here.
    ASSERT_EQ(requests.size(), static_cast<std::size_t>(CommandCount));
    for (const auto& [command, expected] : requests) {
        // A new calculator for each row keeps one command's state, such as a pending operator or
        // memory, out of the next row.
        RecordedCalculator c;
        press(c.engine, '2');
        c.recorder.takeLog();
        // runCommand takes the Command directly, so the rows need no key character.
        c.engine.runCommand(command);
        EXPECT_EQ(c.recorder.takeLog(), expected) << "command " << static_cast<int>(command);
    }
}

} // namespace
