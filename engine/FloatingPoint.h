#pragma once

// Extended-precision arithmetic that reports invalid operations, division by zero and
// overflow as exceptions; underflow and inexact results pass silently.

// Rounds to double for a register; a value beyond the double range throws OverflowError.
double roundToDouble(long double value);

long double checkedDivide(long double a, long double b);
long double checkedSquareRoot(long double x);
// a to the power b: exact repeated squaring for whole exponents, else e^(b ln a).
long double checkedPower(long double a, long double b);

// a op b for op in '+', '-', '*', '/', '^'.
long double operate(char op, long double a, long double b);
