// One-operand functions, the memory register and the clipboard.

#include "engine/Calculator.h"

#include "clips/Clips.h"
#include "engine/Conversions.h"
#include "engine/EngineHost.h"
#include "engine/FloatingPoint.h"

// The result stays in extended precision, so it may lie beyond the double range; only an
// operator storing it later overflows.
void Calculator::replaceDisplay(int clip, long double (*function)(long double)) {
    host.Beeper(clip, 0);
    const long double x = TextToNumber(state.displayText);
    state.displayText = NumberToText(function(x));
    host.RepaintNow();
}

void Calculator::signChange() {
    replaceDisplay(Clip::SignChange, [](long double x) { return -x; });
}

void Calculator::percent() {
    replaceDisplay(Clip::Percent, [](long double x) { return x / 100; });
}

void Calculator::reciprocal() {
    replaceDisplay(Clip::Reciprocal, [](long double x) { return Divide(1, x); });
}

void Calculator::squareRoot() {
    replaceDisplay(Clip::SquareRoot, SquareRoot);
}

void Calculator::store() {
    state.memoryText = state.displayText;
    host.SetStoreIndicator(true);
    host.Beeper(Clip::Store, 0);
    state.resultShown = true;
}

void Calculator::recall() {
    state.displayText = state.memoryText;
    host.RepaintNow();
    host.Beeper(Clip::Recall, 0);
}

void Calculator::memoryClear() {
    host.SetStoreIndicator(false);
    state.memoryText = "0";
    host.Beeper(Clip::MemoryClear, 0);
}

// The menu forms, silent.
void Calculator::copyDisplay() {
    host.SetClipboardText(state.displayText);
}

void Calculator::pasteIntoDisplay() {
    if (host.ClipboardHasText()) state.displayText = host.ClipboardText();
    host.RepaintNow();
}

// The button and key forms: as the menu forms, then their clips.
void Calculator::copyKey() {
    copyDisplay();
    host.Beeper(Clip::Copy, 0);
}

void Calculator::pasteKey() {
    pasteIntoDisplay();
    host.Beeper(Clip::Paste, 0);
}
