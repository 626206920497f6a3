#include "engine/Entry.h"

#include "clips/Clips.h"
#include "engine/EngineHost.h"
#include "engine/State.h"

void ResetCalculator() {
    ChainMode = false;
    OpCount = 0;
    ResultShown = false;
    PendingOp = 'N';
    AwaitingFirst = true;
    FirstOperand = 0;
    SecondOperand = 0;
    Accumulator = 0;
    DisplayText = "0";
    PointEntered = false;
    Host().RequestRepaint();
}

void ResetEngine() {
    MemoryText = "0";
    ResetCalculator();
}

void ClearCommand() {
    ResetCalculator();
    Host().Beeper(Clip::Clear, 0);
}

void ClearEntryCommand() {
    Host().Beeper(Clip::ClearEntry, 0);
    DisplayText = "0";
    AwaitingFirst = false;
    PointEntered = false;
    Host().RequestRepaint();
}

bool AcceptEntryChar() {
    if (OpCount == 2) {
        ChainMode = true;
        OpCount = ChainModeStart;
        DisplayText.clear();
        ResultShown = false;
        return true;
    }
    if (DisplayText == "0" || ResultShown) {
        DisplayText.clear();
        ResultShown = false;
        return true;
    }
    return DisplayText.size() < MaximumEntryLength;
}

void DigitCommand(int digit) {
    if (AcceptEntryChar()) {
        Host().Beeper(Clip::Digit(digit), 0);
        DisplayText += static_cast<char>('0' + digit);
    }
    Host().RepaintNow();
}

void PointCommand() {
    Host().Beeper(Clip::Point, 0);
    if (PointEntered) return;
    if (AcceptEntryChar()) {
        DisplayText += '.';
        PointEntered = true;
    }
    Host().RepaintNow();
}

void BackspaceCommand() {
    Host().Beeper(Clip::Backspace, 0);
    if (!DisplayText.empty()) DisplayText.pop_back();
    Host().RequestRepaint();
}
