// The operator keys and equals: strictly left to right, no precedence.

#include "engine/Calculator.h"

#include "clips/Clips.h"
#include "engine/Conversions.h"
#include "engine/EngineHost.h"
#include "engine/FloatingPoint.h"

double Calculator::displayValue() const {
    return roundToDouble(textToNumber(state.displayText));
}

// accumulator := left pendingOp secondOperand; with no pending operation nothing changes.
void Calculator::compute(double left) {
    if (state.pendingOp == 'N') return;
    state.accumulator = roundToDouble(operate(state.pendingOp, left, state.secondOperand));
    state.resultShown = true;
}

void Calculator::showAccumulator() {
    state.displayText = numberToText(state.accumulator);
    state.pointEntered = false;
    host.repaintNow();
}

// An operator key: its clip, then op becomes the pending operation and is applied.
void Calculator::operatorKey(char op, int clip) {
    host.play(clip, Wait::None);
    state.pendingOp = op;
    applyOperator();
}

// Captures or computes with the display, by the regime the operator count is in.
void Calculator::applyOperator() {
    if (state.opCount < -1) {
        state.secondOperand = displayValue();
        compute(state.accumulator);
        showAccumulator();
        ++state.opCount;
        return;
    }
    if (state.pendingOp != 'N') {
        if (state.awaitingFirst) {
            state.awaitingFirst = false;
            state.firstOperand = displayValue();
            state.displayText = "0";
        } else {
            state.awaitingFirst = true;
            state.secondOperand = displayValue();
            state.displayText = "0";
            compute(state.firstOperand);
            state.displayText = numberToText(state.accumulator);
        }
    }
    state.pointEntered = false;
    host.repaintNow();
    ++state.opCount;
}

void Calculator::equals() {
    state.opCount = -1;
    if (state.chainMode) {
        state.chainMode = false;
        state.secondOperand = displayValue();
        compute(state.accumulator);
        showAccumulator();
        host.play(Clip::Equals, Wait::UntilEnd);
        host.readOutDisplay();
    } else if (state.resultShown && state.awaitingFirst) {
        // A repeated equals repeats the last operation with the last number.
        compute(state.accumulator);
        showAccumulator();
        host.play(Clip::RepeatedEquals, Wait::None);
    } else {
        host.play(Clip::Equals, Wait::UntilEnd);
        applyOperator();
        host.readOutDisplay();
    }
}
