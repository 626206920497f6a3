/*
 * Checks what the calculator engine leaves behind when a key's command throws. Each case sets the
 * recorder's clipboard, presses its setup keys, and takes a copy of the registers. The case's
 * change function then edits that copy into the expected state. The failing key is pressed, and
 * three things are compared: the error message, the log of calls the command made before failing,
 * and the full register set. Messages are built from the error types, and one test fixes their
 * wording. A last test shows the engine still calculates after a failure.
 */
#include "RecordingHost.h"
#include "engine/KeyNotation.h"

#include "engine/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

// Everything a failing command could leave changed, shown when a test fails.
void PrintTo(const Registers& registers, std::ostream* out) {
    *out << describeRegisters(registers);
}

namespace {

std::string conversion(const std::string& text) {
    return ConversionError(text).message;
}
// Taken from default-built errors so that the cases below hold no wording of their own.
const std::string DivisionByZero = DivisionByZeroError().message;
const std::string Invalid = InvalidOperationError().message;
const std::string Overflow = OverflowError().message;
const std::string Clipboard = ClipboardError().message;

// The texts the user reads in the error box; every other expectation builds them from the
// error types.
TEST(ErrorMessages, AreTheTextsTheUserReads) {
    EXPECT_EQ(conversion("1x"), "'1x' is not a valid floating point value");
    // An empty display is still quoted, as ''.
    EXPECT_EQ(conversion(""), "'' is not a valid floating point value");
    EXPECT_EQ(DivisionByZero, "Floating point division by zero");
    EXPECT_EQ(Invalid, "Invalid floating point operation");
    EXPECT_EQ(Overflow, "Floating point overflow");
    EXPECT_EQ(Clipboard, "Cannot open clipboard");
}

struct FailureCase {
    std::string name;
    std::string setup; // keys from the start-up state
    char key;          // the key that fails
    std::string message;
    std::string log;                         // what the failing command asked for before failing
    std::function<void(Registers&)> changes; // what it changed before failing
    // Set before the setup keys run, so a setup that pastes gets this text, such as "abc" or
    // "1E-310".
    std::optional<std::string> clipboard = std::nullopt;
    // Applied only after the setup, so the setup's own clipboard use succeeds and only the failing
    // key meets the busy clipboard.
    bool clipboardBusy = false;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// gtest builds a new fixture for each case, so every case starts from a fresh engine and recorder.
class FailureTest : public testing::TestWithParam<FailureCase>, protected RecordedCalculator {};

TEST_P(FailureTest, StopsAtTheFailingStepAndKeepsWhatWasDone) {
    const FailureCase& c = GetParam();
    recorder.clipboard = c.clipboard;
    pressAll(engine, c.setup);
    // Copied after the setup and before the failing key, so changes only has to state what the
    // failing command altered.
    Registers expected = engine.registers();
    c.changes(expected);
    recorder.clipboardBusy = c.clipboardBusy;
    // The setup's log is taken and discarded so that the log compared below holds only the failing
    // key's calls.
    recorder.takeLog();
    try {
        press(engine, c.key);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.message, c.message);
    }
    EXPECT_EQ(recorder.takeLog(), c.log);
    // Whole-register equality: fields set before the throw must stay set, and nothing else may
    // move.
    EXPECT_EQ(engine.registers(), expected);
}

// For failures that leave every register as it was.
void nothing(Registers&) {}

// An equals that failed after taking the number shown as its second operand: the chain
// count is spent, the next operator captures anew, and the display was cleared.
std::function<void(Registers&)> equalsFailedTaking(double second) {
    // For example, "10^400" then '=' takes 400 as the second operand before overflowing;
    // "2N^3000000000" takes 3e9.
    return [second](Registers& r) {
        r.opCount = -1;
        r.awaitingFirst = true;
        r.secondOperand = second;
        r.displayText = "0";
    };
}

// For example, in CaptureOfEmptyDisplay '+' records itself as pending and clears awaitingFirst,
// then fails reading the empty display. An empty log, as in ChainEqualsDividesByZero, means the
// command failed before calling out.
INSTANTIATE_TEST_SUITE_P(
    Operators, FailureTest,
    testing::Values(FailureCase{"CaptureOfEmptyDisplay", "7B", '+', conversion(""), "c12",
                                [](Registers& r) {
                                    r.pendingOp = '+';
                                    r.awaitingFirst = false;
                                }},
                    FailureCase{"CaptureBeyondDoubleRange", "vI", '+', Overflow, "c12",
                                [](Registers& r) {
                                    r.pendingOp = '+';
                                    r.awaitingFirst = false;
                                },
                                "1E-310"},
                    FailureCase{"ComputeWithText", "5+v", '=', conversion("abc"), "w20",
                                [](Registers& r) {
                                    r.opCount = -1;
                                    r.awaitingFirst = true;
                                },
                                "abc"},
                    FailureCase{"ComputeDividesByZero", "5+.0", '/', DivisionByZero, "c15",
                                [](Registers& r) {
                                    r.pendingOp = '/';
                                    r.awaitingFirst = true;
                                    r.secondOperand = 0;
                                    r.displayText = "0";
                                }},
                    FailureCase{"EqualsDividesByZero", "5/", '=', DivisionByZero, "w20",
                                [](Registers& r) {
                                    r.opCount = -1;
                                    r.awaitingFirst = true;
                                }},
                    FailureCase{"ZeroOverZero", "0/0", '=', Invalid, "w20",
                                [](Registers& r) {
                                    r.opCount = -1;
                                    r.awaitingFirst = true;
                                    r.displayText = "0";
                                }},
                    FailureCase{"ResultBeyondDoubleRange", "10^400", '=', Overflow, "w20",
                                equalsFailedTaking(400)},
                    FailureCase{"ChainWithText", "1+1+2v", '+', conversion("abc"), "c12",
                                [](Registers& r) { r.pendingOp = '+'; }, "abc"},
                    FailureCase{"ChainDividesByZero", "1+1+0", '/', DivisionByZero, "c15",
                                [](Registers& r) {
                                    r.pendingOp = '/';
                                    r.secondOperand = 0;
                                }},
                    FailureCase{"ChainEqualsDividesByZero", "1+1+5/0", '=', DivisionByZero, "",
                                [](Registers& r) {
                                    r.opCount = -1;
                                    r.chainMode = false;
                                    r.secondOperand = 0;
                                }},
                    FailureCase{"RepeatedEqualsOverflows", "10^300=", '=', Overflow, "",
                                [](Registers& r) { r.opCount = -1; }}));

// Every power case fails on '=', taking as its second operand the exponent typed after '^'; ".5N"
// gives -0.5.
INSTANTIATE_TEST_SUITE_P(
    Power, FailureTest,
    testing::Values(FailureCase{"NegativeBaseFractionalExponent", "2N^.5", '=', Invalid, "w20",
                                equalsFailedTaking(0.5)},
                    FailureCase{"NegativeBaseHugeWholeExponent", "2N^3000000000", '=', Invalid,
                                "w20", equalsFailedTaking(3e9)},
                    FailureCase{"ZeroToNegativeWholePower", "0^1N", '=', DivisionByZero, "w20",
                                equalsFailedTaking(-1)},
                    FailureCase{"ZeroToNegativeFractionalPower", "0^.5N", '=', DivisionByZero,
                                "w20", equalsFailedTaking(-0.5)},
                    FailureCase{"BeyondExtendedRange", "10^5000", '=', Overflow, "w20",
                                equalsFailedTaking(5000)}));

// The busy-clipboard cases expect an empty log, so the copy or paste must fail before any call to
// the recorder.
INSTANTIATE_TEST_SUITE_P(
    Functions, FailureTest,
    testing::Values(
        FailureCase{"SignChangeOfEmptyDisplay", "7B", 'N', conversion(""), "c10", nothing},
        FailureCase{"PercentOfText", "v", 'P', conversion("abc"), "c17", nothing, "abc"},
        FailureCase{"ReciprocalOfZero", "0", 'I', DivisionByZero, "c16", nothing},
        FailureCase{"ReciprocalOfNegativeZero", "v", 'I', DivisionByZero, "c16", nothing, "-0"},
        FailureCase{"ReciprocalBeyondExtendedRange", "v", 'I', Overflow, "c16", nothing, "1E-4940"},
        FailureCase{"SquareRootOfNegative", "4N", 'Q', Invalid, "c19", nothing},
        FailureCase{"CopyButtonWhileBusy", "5", 'X', Clipboard, "", nothing, std::nullopt, true},
        FailureCase{"CopyMenuWhileBusy", "5", 'x', Clipboard, "", nothing, std::nullopt, true},
        FailureCase{"PasteButtonWhileBusy", "5", 'V', Clipboard, "", nothing, "12", true},
        FailureCase{"PasteMenuWhileBusy", "5", 'v', Clipboard, "", nothing, "12", true}));

// The 5 and the failed division do not leak into the next calculation: "6+2=" shows 8.
TEST(Failures, CalculatorGoesOnWithTheStateLeftBehind) {
    RecordedCalculator c;
    pressAll(c.engine, "5/");
    EXPECT_THROW(press(c.engine, '='), DivisionByZeroError);
    pressAll(c.engine, "6+2=");
    EXPECT_EQ(c.engine.displayText(), "8");
}

} // namespace
