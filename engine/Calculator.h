#pragma once

#include "engine/Commands.h"
#include "engine/Registers.h"

#include <cstddef>
#include <string>

class EngineHost;

// The calculator: its registers and the commands that work on them. It talks to the window
// around it only through the host it is made with; two calculators share nothing.
class Calculator {
public:
    // Starts in the start-up state, the memory cleared.
    explicit Calculator(EngineHost& host);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // Runs one command; a failure throws the Exception the user is shown, leaving the
    // registers as far as the command had got.
    void runCommand(Command command);
    // Back to the start-up state, the memory cleared, and a repaint requested.
    void reset();

    const Registers& registers() const { return state; }
    const std::string& displayText() const { return state.displayText; }
    const std::string& memoryText() const { return state.memoryText; }

    // A typed entry holds at most this many characters.
    static constexpr std::size_t MaximumEntryLength = 25;

private:
    // Number entry (Entry.cpp).
    void clearAll(); // the full reset of the Clear key, memory kept
    void clearKey();
    void clearEntry();
    bool startsOrExtendsEntry();
    void typeDigit(int digit);
    void typePoint();
    void backspace();

    // Operators and equals (Operators.cpp).
    void operatorKey(char op, int clip);
    void applyOperator();
    void equals();
    double displayValue() const;
    void compute(double left);
    void showAccumulator();

    // One-operand functions, memory and clipboard (Functions.cpp).
    void replaceDisplay(int clip, long double (*function)(long double));
    void signChange();
    void percent();
    void reciprocal();
    void squareRoot();
    void store();
    void recall();
    void memoryClear();
    void copyDisplay();
    void pasteIntoDisplay();
    void copyKey();
    void pasteKey();

    EngineHost& host;
    Registers state;
};
