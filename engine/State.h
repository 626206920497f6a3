#pragma once

#include "engine/Registers.h"

#include <cstdint>
#include <string>

// The registers of the calculator the window made, read only, until the window owns it.

extern const std::string& DisplayText;
extern const std::string& MemoryText;

extern const char& PendingOp;
extern const double& FirstOperand;
extern const double& SecondOperand;
extern const double& Accumulator;

extern const bool& AwaitingFirst;
extern const bool& PointEntered;
extern const bool& ResultShown;
extern const bool& ChainMode;
extern const std::int32_t& OpCount;

Registers SnapshotRegisters();
