#include "engine/State.h"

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
