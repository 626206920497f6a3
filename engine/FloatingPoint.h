#pragma once

// Extended-precision arithmetic that reports invalid operations, division by zero and
// overflow as exceptions; underflow and inexact results pass silently.

// Rounds to double for a register; a value beyond the double range throws OverflowError.
double StoreToDouble(long double value);

long double Divide(long double a, long double b);
long double SquareRoot(long double x);
// a to the power b: exact repeated squaring for whole exponents, else e^(b ln a).
long double Power(long double a, long double b);

// a op b for op in '+', '-', '*', '/', '^'.
long double Operate(char op, long double a, long double b);
