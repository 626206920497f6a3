/*
 * Holds one calculator, created on first use, and exposes its registers as process-wide read-only
 * references. Free functions run commands on it and reset it. Its host forwards each request to
 * whatever Host() returns at that moment, so the window can change hosts after the calculator
 * exists.
 */
#include "engine/State.h"

#include "engine/Calculator.h"
#include "engine/Commands.h"
#include "engine/EngineHost.h"
#include "engine/Entry.h"

namespace {

// Hands every request on to the host the window set.
class LocatedHost final : public EngineHost {
public:
    void Beeper(int clip, int wait) override { Host().Beeper(clip, wait); }
    void SpeakDisplay() override { Host().SpeakDisplay(); }
    void RepaintNow() override { Host().RepaintNow(); }
    void RequestRepaint() override { Host().RequestRepaint(); }
    void SetStoreIndicator(bool on) override { Host().SetStoreIndicator(on); }
    bool ClipboardHasText() override { return Host().ClipboardHasText(); }
    std::string ClipboardText() override { return Host().ClipboardText(); }
    void SetClipboardText(const std::string& text) override { Host().SetClipboardText(text); }
};

// The function-local statics build the host before the calculator that refers to it, on the first
// call.
Calculator& Shared() {
    static LocatedHost host;
    static Calculator calculator(host);
    return calculator;
}

// Initialising this reference at namespace scope creates the shared calculator during static
// initialisation. The references below bind to its fields, so they read live values and not
// copies.
const Registers& SharedRegisters = Shared().registers();

} // namespace

const std::string& DisplayText = SharedRegisters.displayText;
const std::string& MemoryText = SharedRegisters.memoryText;

const char& PendingOp = SharedRegisters.pendingOp;
const double& FirstOperand = SharedRegisters.firstOperand;
const double& SecondOperand = SharedRegisters.secondOperand;
const double& Accumulator = SharedRegisters.accumulator;

const bool& AwaitingFirst = SharedRegisters.awaitingFirst;
const bool& PointEntered = SharedRegisters.pointEntered;
const bool& ResultShown = SharedRegisters.resultShown;
const bool& ChainMode = SharedRegisters.chainMode;
const std::int32_t& OpCount = SharedRegisters.opCount;

Registers SnapshotRegisters() {
    // Returns a copy, unlike the references, so a caller can compare the state before and after a
    // command with the == of Registers.
    return Shared().registers();
}

void RunCommand(Command command) {
    Shared().runCommand(command);
}

void ResetEngine() {
    Shared().reset();
}
