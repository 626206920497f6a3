// Random command sequences on the engine, from the start-up state.
//
// The input is read as keys in the engine tests' notation (engine/KeyNotation.h), and
//   [text]  the clipboard offers text (up to the next ']' or the input's end)
//   _       the clipboard offers no text
//   #       another program takes or gives back the clipboard
// other bytes are skipped.
//
// Checked after every command: it raised none but the errors its command may raise, with the
// message of that error; the registers hold what they may hold (a pending operation, a chain
// count, finite numbers, and as long as nothing was pasted, short numeric texts); a typed
// entry stays within its 25 characters; results read back as numbers; copy and paste move the
// display's text exactly.

#include "FuzzCheck.h"

#include "clips/ClipCount.h"
#include "clips/Clips.h"
#include "engine/Calculator.h"
#include "engine/Commands.h"
#include "engine/Conversions.h"
#include "engine/EngineHost.h"
#include "engine/Exceptions.h"
#include "engine/KeyNotation.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view Keys = "0123456789.+-*/^=CEBNPIQSRLXVxv";

enum Error : unsigned {
    Conversion = 1,
    DivisionByZero = 2,
    Invalid = 4,
    Overflow = 8,
    Clipboard = 16,
};
constexpr unsigned Arithmetic = Conversion | DivisionByZero | Invalid | Overflow;

unsigned errorsOf(Command command) {
    switch (command) {
    case Command::SignChange:
    case Command::Percent:
        return Conversion;
    case Command::Reciprocal:
        return Conversion | DivisionByZero | Overflow;
    case Command::SquareRoot:
        return Conversion | Invalid;
    case Command::Plus:
    case Command::Minus:
    case Command::Times:
    case Command::Divide:
    case Command::Power:
    case Command::Equals:
        return Arithmetic;
    case Command::CopyButton:
    case Command::PasteButton:
    case Command::CopyMenu:
    case Command::PasteMenu:
        return Clipboard;
    default:
        return 0;
    }
}

bool isOneOf(Command command, std::initializer_list<Command> commands) {
    for (const Command c : commands)
        if (c == command) return true;
    return false;
}

bool converts(const std::string& text) {
    try {
        textToNumber(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

// Only what the calculator itself writes: digits, point, minus and the exponent's E.
bool isOwnText(const std::string& text) {
    return text.size() <= Calculator::MaximumEntryLength &&
           text.find_first_not_of("0123456789.-E") == std::string::npos;
}

class FuzzHost final : public EngineHost {
public:
    explicit FuzzHost(const std::string& input) : input(input) {}

    void play(int clip, Wait wait) override {
        FUZZ_CHECK(clip >= 0 && clip < ClipCount, input);
        FUZZ_CHECK(wait == Wait::None || clip == Clip::Equals,
                   input); // only equals waits, before its result
    }
    void readOutDisplay() override {}
    void repaintNow() override {}
    void requestRepaint() override {}
    void showMemoryInUse(bool) override {}
    bool clipboardHasText() override {
        if (busy) throw ClipboardError();
        return offered.has_value();
    }
    std::string clipboardText() override {
        if (busy) throw ClipboardError();
        return offered.value_or("");
    }
    void setClipboardText(const std::string& text) override {
        if (busy) throw ClipboardError();
        copied = text;
    }

    const std::string& input;
    std::optional<std::string> offered;
    std::optional<std::string> copied;
    bool busy = false;
};

// Runs one command and returns the error it raised, 0 for none; checks each error's message.
unsigned run(Calculator& calculator, Command command, const std::string& displayBefore,
             const std::string& input) {
    try {
        calculator.runCommand(command);
        return 0;
    } catch (const ConversionError& error) {
        FUZZ_CHECK(error.message == ConversionError(displayBefore).message, input);
        FUZZ_CHECK(!converts(displayBefore), input);
        return Conversion;
    } catch (const DivisionByZeroError& error) {
        FUZZ_CHECK(error.message == DivisionByZeroError().message, input);
        return DivisionByZero;
    } catch (const InvalidOperationError& error) {
        FUZZ_CHECK(error.message == InvalidOperationError().message, input);
        return Invalid;
    } catch (const OverflowError& error) {
        FUZZ_CHECK(error.message == OverflowError().message, input);
        return Overflow;
    } catch (const ClipboardError& error) {
        FUZZ_CHECK(error.message == ClipboardError().message, input);
        return Clipboard;
    }
}

void checkRegisters(const Registers& r, bool pasted, const std::string& input) {
    FUZZ_CHECK(std::string_view("N+-*/^").find(r.pendingOp) != std::string_view::npos, input);
    FUZZ_CHECK(r.opCount >= ChainModeStart, input);
    FUZZ_CHECK(std::isfinite(r.firstOperand) && std::isfinite(r.secondOperand) &&
                   std::isfinite(r.accumulator),
               input);
    if (!pasted) FUZZ_CHECK(isOwnText(r.displayText) && isOwnText(r.memoryText), input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    FuzzHost host(input);
    Calculator calculator(host);
    bool pasted = false;

    for (std::size_t i = 0; i < input.size(); ++i) {
        const char key = input[i];
        if (key == '[') {
            const std::size_t end = std::min(input.find(']', i + 1), input.size());
            host.offered = input.substr(i + 1, end - i - 1);
            i = end;
            continue;
        }
        if (key == '_') host.offered.reset();
        if (key == '#') host.busy = !host.busy;
        if (Keys.find(key) == std::string_view::npos) continue;

        const Command command = commandFor(key);
        const std::string before = calculator.displayText();
        host.copied.reset();
        const unsigned error = run(calculator, command, before, input);
        FUZZ_CHECK((error & ~errorsOf(command)) == 0, input);

        const bool copy = isOneOf(command, {Command::CopyButton, Command::CopyMenu});
        const bool paste = isOneOf(command, {Command::PasteButton, Command::PasteMenu});
        if (copy || paste) FUZZ_CHECK((error == Clipboard) == host.busy, input);
        if (copy && !error) FUZZ_CHECK(host.copied == before, input);
        if (paste && !error) {
            FUZZ_CHECK(calculator.displayText() == host.offered.value_or(before), input);
            pasted = pasted || host.offered.has_value();
        }
        if (command <= Command::Point && calculator.displayText() != before)
            FUZZ_CHECK(calculator.displayText().size() <= Calculator::MaximumEntryLength, input);
        const bool computes =
            isOneOf(command, {Command::SignChange, Command::Percent, Command::Reciprocal,
                              Command::SquareRoot, Command::Plus, Command::Minus, Command::Times,
                              Command::Divide, Command::Power});
        if (computes && !error) FUZZ_CHECK(converts(calculator.displayText()), input);
        checkRegisters(calculator.registers(), pasted, input);
    }
    return 0;
}
