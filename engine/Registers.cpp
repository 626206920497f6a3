/*
 * Writes every register and flag on one line for failure reports. The flags print as 0 or 1, and
 * pendingOp prints as its character.
 */
#include "engine/Registers.h"

#include <sstream>

std::string describeRegisters(const Registers& r) {
    std::ostringstream out;
    out << "{display '" << r.displayText << "' memory '" << r.memoryText << "' op " << r.pendingOp
        << " first " << r.firstOperand << " second " << r.secondOperand << " acc " << r.accumulator
        << " awaiting " << r.awaitingFirst << " point " << r.pointEntered << " result "
        << r.resultShown << " chain " << r.chainMode << " count " << r.opCount << "}";
    return out.str();
}
