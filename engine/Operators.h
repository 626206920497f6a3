#pragma once

// The operator keys and equals: strictly left to right, no precedence.

// An operator key: its clip, then op becomes the pending operation and is applied.
void OperatorCommand(char op, int clip);
// Captures or computes with the display, by the regime OpCount is in.
void ApplyOperator();
void EqualsCommand();
