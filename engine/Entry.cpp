// Number entry: the full reset, clear entry, and typing digits, the point and backspace.

#include "engine/Calculator.h"

#include "clips/Clips.h"
#include "engine/EngineHost.h"

void Calculator::clearAll() {
    std::string memory = std::move(state.memoryText);
    state = Registers{};
    state.memoryText = std::move(memory);
    host.requestRepaint();
}

void Calculator::clearKey() {
    clearAll();
    host.play(Clip::Clear, Wait::None);
}

void Calculator::clearEntry() {
    host.play(Clip::ClearEntry, Wait::None);
    state.displayText = "0";
    state.awaitingFirst = false;
    state.pointEntered = false;
    host.requestRepaint();
}

// Whether a typed digit or point may be appended; empties the display when the entry starts
// anew (a lone "0", a shown result, or the first digit of a chained number).
bool Calculator::startsOrExtendsEntry() {
    if (state.opCount == 2) {
        state.chainMode = true;
        state.opCount = ChainModeStart;
        state.displayText.clear();
        state.resultShown = false;
        return true;
    }
    if (state.displayText == "0" || state.resultShown) {
        state.displayText.clear();
        state.resultShown = false;
        return true;
    }
    return state.displayText.size() < MaximumEntryLength;
}

void Calculator::typeDigit(int digit) {
    if (startsOrExtendsEntry()) {
        host.play(Clip::digit(digit), Wait::None);
        state.displayText += static_cast<char>('0' + digit);
    }
    host.repaintNow();
}

void Calculator::typePoint() {
    host.play(Clip::Point, Wait::None);
    if (state.pointEntered) return;
    if (startsOrExtendsEntry()) {
        state.displayText += '.';
        state.pointEntered = true;
    }
    host.repaintNow();
}

void Calculator::backspace() {
    host.play(Clip::Backspace, Wait::None);
    if (!state.displayText.empty()) state.displayText.pop_back();
    host.requestRepaint();
}
