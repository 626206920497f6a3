#include "engine/Functions.h"

#include "clips/Clips.h"
#include "engine/Conversions.h"
#include "engine/EngineHost.h"
#include "engine/FloatingPoint.h"
#include "engine/State.h"

namespace {

// The result stays in extended precision, so it may lie beyond the double range; only an
// operator storing it later overflows.
void ReplaceDisplay(int clip, long double (*function)(long double)) {
    Host().Beeper(clip, 0);
    const long double x = TextToNumber(DisplayText);
    DisplayText = NumberToText(function(x));
    Host().RepaintNow();
}

} // namespace

void SignChangeCommand() {
    ReplaceDisplay(Clip::SignChange, [](long double x) { return -x; });
}

void PercentCommand() {
    ReplaceDisplay(Clip::Percent, [](long double x) { return x / 100; });
}

void ReciprocalCommand() {
    ReplaceDisplay(Clip::Reciprocal, [](long double x) { return Divide(1, x); });
}

void SquareRootCommand() {
    ReplaceDisplay(Clip::SquareRoot, SquareRoot);
}

void StoreCommand() {
    MemoryText = DisplayText;
    Host().SetStoreIndicator(true);
    Host().Beeper(Clip::Store, 0);
    ResultShown = true;
}

void RecallCommand() {
    DisplayText = MemoryText;
    Host().RepaintNow();
    Host().Beeper(Clip::Recall, 0);
}

void MemoryClearCommand() {
    Host().SetStoreIndicator(false);
    MemoryText = "0";
    Host().Beeper(Clip::MemoryClear, 0);
}

void CopyDisplay() {
    Host().SetClipboardText(DisplayText);
}

void PasteIntoDisplay() {
    if (Host().ClipboardHasText()) DisplayText = Host().ClipboardText();
    Host().RepaintNow();
}

void CopyCommand() {
    CopyDisplay();
    Host().Beeper(Clip::Copy, 0);
}

void PasteCommand() {
    PasteIntoDisplay();
    Host().Beeper(Clip::Paste, 0);
}
