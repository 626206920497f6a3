#include "RecordingHost.h"
#include "engine/KeyNotation.h"

#include "engine/Exceptions.h"
#include "engine/State.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Everything a failing command could leave changed.
struct Registers {
    std::string Display, Memory;
    char Pending;
    double First, Second, Accumulator;
    bool AwaitingFirst, PointEntered, ResultShown, ChainMode;
    int OpCount;

    static Registers Now() {
        return {DisplayText,   MemoryText,    PendingOp,       FirstOperand,
                SecondOperand, ::Accumulator, ::AwaitingFirst, ::PointEntered,
                ::ResultShown, ::ChainMode,   ::OpCount};
    }
    bool operator==(const Registers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Registers& r) {
    return out << "{display '" << r.Display << "' memory '" << r.Memory << "' op " << r.Pending
               << " first " << r.First << " second " << r.Second << " acc " << r.Accumulator
               << " awaiting " << r.AwaitingFirst << " point " << r.PointEntered << " result "
               << r.ResultShown << " chain " << r.ChainMode << " count " << r.OpCount << "}";
}

std::string Conversion(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}
const std::string DivisionByZero = "Floating point division by zero";
const std::string Invalid = "Invalid floating point operation";
const std::string Overflow = "Floating point overflow";

struct FailureCase {
    std::string Name;
    std::string Setup; // keys from the start-up state
    char Key;          // the key that fails
    std::string Message;
    std::string Log;                         // what the failing command asked for before failing
    std::function<void(Registers&)> Changes; // what it changed before failing
    std::optional<std::string> Clipboard = std::nullopt;
    bool ClipboardBusy = false;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.Name;
}

class FailureTest : public testing::TestWithParam<FailureCase> {
protected:
    RecordingHost Recorder;
};

TEST_P(FailureTest, StopsAtTheFailingStepAndKeepsWhatWasDone) {
    const FailureCase& c = GetParam();
    ResetEngine();
    Recorder.Clipboard = c.Clipboard;
    PressAll(c.Setup);
    Registers expected = Registers::Now();
    c.Changes(expected);
    Recorder.ClipboardBusy = c.ClipboardBusy;
    Recorder.TakeLog();
    try {
        Press(c.Key);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, c.Message);
    }
    EXPECT_EQ(Recorder.TakeLog(), c.Log);
    EXPECT_EQ(Registers::Now(), expected);
}

void Nothing(Registers&) {}

INSTANTIATE_TEST_SUITE_P(
    Operators, FailureTest,
    testing::Values(FailureCase{"CaptureOfEmptyDisplay", "7B", '+', Conversion(""), "c12",
                                [](Registers& r) {
                                    r.Pending = '+';
                                    r.AwaitingFirst = false;
                                }},
                    FailureCase{"CaptureBeyondDoubleRange", "vI", '+', Overflow, "c12",
                                [](Registers& r) {
                                    r.Pending = '+';
                                    r.AwaitingFirst = false;
                                },
                                "1E-310"},
                    FailureCase{"ComputeWithText", "5+v", '=', Conversion("abc"), "w20",
                                [](Registers& r) {
                                    r.OpCount = -1;
                                    r.AwaitingFirst = true;
                                },
                                "abc"},
                    FailureCase{"ComputeDividesByZero", "5+.0", '/', DivisionByZero, "c15",
                                [](Registers& r) {
                                    r.Pending = '/';
                                    r.AwaitingFirst = true;
                                    r.Second = 0;
                                    r.Display = "0";
                                }},
                    FailureCase{"EqualsDividesByZero", "5/", '=', DivisionByZero, "w20",
                                [](Registers& r) {
                                    r.OpCount = -1;
                                    r.AwaitingFirst = true;
                                }},
                    FailureCase{"ZeroOverZero", "0/0", '=', Invalid, "w20",
                                [](Registers& r) {
                                    r.OpCount = -1;
                                    r.AwaitingFirst = true;
                                    r.Display = "0";
                                }},
                    FailureCase{"ResultBeyondDoubleRange", "10^400", '=', Overflow, "w20",
                                [](Registers& r) {
                                    r.OpCount = -1;
                                    r.AwaitingFirst = true;
                                    r.Second = 400;
                                    r.Display = "0";
                                }},
                    FailureCase{"ChainWithText", "1+1+2v", '+', Conversion("abc"), "c12",
                                [](Registers& r) { r.Pending = '+'; }, "abc"},
                    FailureCase{"ChainDividesByZero", "1+1+0", '/', DivisionByZero, "c15",
                                [](Registers& r) {
                                    r.Pending = '/';
                                    r.Second = 0;
                                }},
                    FailureCase{"ChainEqualsDividesByZero", "1+1+5/0", '=', DivisionByZero, "",
                                [](Registers& r) {
                                    r.OpCount = -1;
                                    r.ChainMode = false;
                                    r.Second = 0;
                                }},
                    FailureCase{"RepeatedEqualsOverflows", "10^300=", '=', Overflow, "",
                                [](Registers& r) { r.OpCount = -1; }}));

INSTANTIATE_TEST_SUITE_P(
    Power, FailureTest,
    testing::Values(
        FailureCase{"NegativeBaseFractionalExponent", "2N^.5", '=', Invalid, "w20",
                    [](Registers& r) {
                        r.OpCount = -1;
                        r.AwaitingFirst = true;
                        r.Second = 0.5;
                        r.Display = "0";
                    }},
        FailureCase{"NegativeBaseHugeWholeExponent", "2N^3000000000", '=', Invalid, "w20",
                    [](Registers& r) {
                        r.OpCount = -1;
                        r.AwaitingFirst = true;
                        r.Second = 3e9;
                        r.Display = "0";
                    }},
        FailureCase{"ZeroToNegativeWholePower", "0^1N", '=', DivisionByZero, "w20",
                    [](Registers& r) {
                        r.OpCount = -1;
                        r.AwaitingFirst = true;
                        r.Second = -1;
                        r.Display = "0";
                    }},
        FailureCase{"ZeroToNegativeFractionalPower", "0^.5N", '=', DivisionByZero, "w20",
                    [](Registers& r) {
                        r.OpCount = -1;
                        r.AwaitingFirst = true;
                        r.Second = -0.5;
                        r.Display = "0";
                    }},
        FailureCase{"BeyondExtendedRange", "10^5000", '=', Overflow, "w20", [](Registers& r) {
                        r.OpCount = -1;
                        r.AwaitingFirst = true;
                        r.Second = 5000;
                        r.Display = "0";
                    }}));

INSTANTIATE_TEST_SUITE_P(
    Functions, FailureTest,
    testing::Values(
        FailureCase{"SignChangeOfEmptyDisplay", "7B", 'N', Conversion(""), "c10", Nothing},
        FailureCase{"PercentOfText", "v", 'P', Conversion("abc"), "c17", Nothing, "abc"},
        FailureCase{"ReciprocalOfZero", "0", 'I', DivisionByZero, "c16", Nothing},
        FailureCase{"ReciprocalOfNegativeZero", "v", 'I', DivisionByZero, "c16", Nothing, "-0"},
        FailureCase{"ReciprocalBeyondExtendedRange", "v", 'I', Overflow, "c16", Nothing, "1E-4940"},
        FailureCase{"SquareRootOfNegative", "4N", 'Q', Invalid, "c19", Nothing},
        FailureCase{"CopyButtonWhileBusy", "5", 'X', "Cannot open clipboard", "", Nothing,
                    std::nullopt, true},
        FailureCase{"CopyMenuWhileBusy", "5", 'x', "Cannot open clipboard", "", Nothing,
                    std::nullopt, true},
        FailureCase{"PasteButtonWhileBusy", "5", 'V', "Cannot open clipboard", "", Nothing, "12",
                    true},
        FailureCase{"PasteMenuWhileBusy", "5", 'v', "Cannot open clipboard", "", Nothing, "12",
                    true}));

TEST(Failures, CalculatorGoesOnWithTheStateLeftBehind) {
    RecordingHost recorder;
    ResetEngine();
    PressAll("5/");
    EXPECT_THROW(Press('='), DivisionByZeroError);
    PressAll("6+2=");
    EXPECT_EQ(DisplayText, "8");
}

} // namespace
