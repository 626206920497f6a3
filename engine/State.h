#pragma once

#include <cstdint>
#include <string>

// The calculator's registers and flags. They live for the whole run and are shared
// by every command, so they are module-level variables rather than members of a window.

extern std::string DisplayText; // what the display shows; 8-bit characters, may be empty
extern std::string MemoryText;  // the memory register, kept as text

extern char PendingOp; // 'N' (none), '+', '-', '*', '/', '^'
extern double FirstOperand;
extern double SecondOperand; // kept for repeated equals
extern double Accumulator;   // the last computed result

extern bool AwaitingFirst; // the next operator press captures the first operand
extern bool PointEntered;  // the entry already holds a point
extern bool ResultShown;   // the next digit or point starts a new entry
extern bool ChainMode;     // a third number is being entered after two operator presses
extern std::int32_t OpCount;

// Operator presses that run on the accumulator at once once chain mode begins; OpCount
// starts at minus this and counts up to -1.
constexpr std::int32_t ChainModeStart = -60;

// A copy of every register above, to compare the state before and after a command.
struct Registers {
    std::string DisplayText, MemoryText;
    char PendingOp;
    double FirstOperand, SecondOperand, Accumulator;
    bool AwaitingFirst, PointEntered, ResultShown, ChainMode;
    std::int32_t OpCount;

    bool operator==(const Registers&) const = default;
};

Registers SnapshotRegisters();

// The registers on one line, for a failure report.
std::string DescribeRegisters(const Registers& registers);
