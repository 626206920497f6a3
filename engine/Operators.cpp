#include "engine/Operators.h"

#include "clips/Clips.h"
#include "engine/Conversions.h"
#include "engine/EngineHost.h"
#include "engine/FloatingPoint.h"
#include "engine/State.h"

namespace {

double DisplayValue() {
    return StoreToDouble(TextToNumber(DisplayText));
}

// Accumulator := left PendingOp SecondOperand; with no pending operation nothing changes.
void Compute(double left) {
    if (PendingOp == 'N') return;
    Accumulator = StoreToDouble(Operate(PendingOp, left, SecondOperand));
    ResultShown = true;
}

void ShowAccumulator() {
    DisplayText = NumberToText(Accumulator);
    PointEntered = false;
    Host().RepaintNow();
}

} // namespace

void OperatorCommand(char op, int clip) {
    Host().Beeper(clip, 0);
    PendingOp = op;
    ApplyOperator();
}

void ApplyOperator() {
    if (OpCount < -1) {
        SecondOperand = DisplayValue();
        Compute(Accumulator);
        ShowAccumulator();
        ++OpCount;
        return;
    }
    if (PendingOp != 'N') {
        if (AwaitingFirst) {
            AwaitingFirst = false;
            FirstOperand = DisplayValue();
            DisplayText = "0";
        } else {
            AwaitingFirst = true;
            SecondOperand = DisplayValue();
            DisplayText = "0";
            Compute(FirstOperand);
            DisplayText = NumberToText(Accumulator);
        }
    }
    PointEntered = false;
    Host().RepaintNow();
    ++OpCount;
}

void EqualsCommand() {
    OpCount = -1;
    if (ChainMode) {
        ChainMode = false;
        SecondOperand = DisplayValue();
        Compute(Accumulator);
        ShowAccumulator();
        Host().Beeper(Clip::Equals, 1);
        Host().SpeakDisplay();
    } else if (ResultShown && AwaitingFirst) {
        // A repeated equals repeats the last operation with the last number.
        Compute(Accumulator);
        ShowAccumulator();
        Host().Beeper(Clip::RepeatedEquals, 0);
    } else {
        Host().Beeper(Clip::Equals, 1);
        ApplyOperator();
        Host().SpeakDisplay();
    }
}
