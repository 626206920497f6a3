#pragma once

#include <cstdint>
#include <string>

// Operator presses that run on the accumulator at once once chain mode begins; the operator
// count starts at minus this and counts up to -1.
constexpr std::int32_t ChainModeStart = -60;

// The calculator's registers and flags, as the commands leave them.
struct Registers {
    std::string displayText = "0"; // what the display shows; 8-bit characters, may be empty
    std::string memoryText = "0";  // the memory register, kept as text

    char pendingOp = 'N'; // 'N' (none), '+', '-', '*', '/', '^'
    double firstOperand = 0;
    double secondOperand = 0; // kept for repeated equals
    double accumulator = 0;   // the last computed result

    bool awaitingFirst = true; // the next operator press captures the first operand
    bool pointEntered = false; // the entry already holds a point
    bool resultShown = false;  // the next digit or point starts a new entry
    bool chainMode = false;    // a third number is being entered after two operator presses
    std::int32_t opCount = 0;

    bool operator==(const Registers&) const = default;
};

// The registers on one line, for a failure report.
std::string describeRegisters(const Registers& registers);
