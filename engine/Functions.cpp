// One-operand functions, the memory register and the clipboard.

#include "engine/Calculator.h"

#include "clips/Clips.h"
#include "engine/Conversions.h"
#include "engine/EngineHost.h"
#include "engine/FloatingPoint.h"

// The result stays in extended precision, so it may lie beyond the double range; only an
// operator storing it later overflows.
void Calculator::replaceDisplay(int clip, long double (*function)(long double)) {
    host.play(clip, Wait::None);
    const long double x = textToNumber(state.displayText);
    state.displayText = numberToText(function(x));
    host.repaintNow();
}

void Calculator::signChange() {
    replaceDisplay(Clip::SignChange, [](long double x) { return -x; });
}

void Calculator::percent() {
    replaceDisplay(Clip::Percent, [](long double x) { return x / 100; });
}

void Calculator::reciprocal() {
    replaceDisplay(Clip::Reciprocal, [](long double x) { return checkedDivide(1, x); });
}

void Calculator::squareRoot() {
    replaceDisplay(Clip::SquareRoot, checkedSquareRoot);
}

void Calculator::store() {
    state.memoryText = state.displayText;
    host.showMemoryInUse(true);
    host.play(Clip::Store, Wait::None);
    state.resultShown = true;
}

void Calculator::recall() {
    state.displayText = state.memoryText;
    host.repaintNow();
    host.play(Clip::Recall, Wait::None);
}

void Calculator::memoryClear() {
    host.showMemoryInUse(false);
    state.memoryText = "0";
    host.play(Clip::MemoryClear, Wait::None);
}

// The menu forms, silent.
void Calculator::copyDisplay() {
    host.setClipboardText(state.displayText);
}

void Calculator::pasteIntoDisplay() {
    if (host.clipboardHasText()) state.displayText = host.clipboardText();
    host.repaintNow();
}

// The button and key forms: as the menu forms, then their clips.
void Calculator::copyKey() {
    copyDisplay();
    host.play(Clip::Copy, Wait::None);
}

void Calculator::pasteKey() {
    pasteIntoDisplay();
    host.play(Clip::Paste, Wait::None);
}
