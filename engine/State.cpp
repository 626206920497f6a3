#include "engine/State.h"

#include <sstream>

std::string DisplayText = "0";
std::string MemoryText = "0";

char PendingOp = 'N';
double FirstOperand = 0;
double SecondOperand = 0;
double Accumulator = 0;

bool AwaitingFirst = true;
bool PointEntered = false;
bool ResultShown = false;
bool ChainMode = false;
std::int32_t OpCount = 0;

Registers SnapshotRegisters() {
    return {DisplayText,   MemoryText,   PendingOp,   FirstOperand, SecondOperand, Accumulator,
            AwaitingFirst, PointEntered, ResultShown, ChainMode,    OpCount};
}

std::string DescribeRegisters(const Registers& r) {
    std::ostringstream out;
    out << "{display '" << r.DisplayText << "' memory '" << r.MemoryText << "' op " << r.PendingOp
        << " first " << r.FirstOperand << " second " << r.SecondOperand << " acc " << r.Accumulator
        << " awaiting " << r.AwaitingFirst << " point " << r.PointEntered << " result "
        << r.ResultShown << " chain " << r.ChainMode << " count " << r.OpCount << "}";
    return out.str();
}
