/*
 * Wraps extended-precision arithmetic so that, through checked, a NaN result throws
 * InvalidOperationError and an infinite result throws OverflowError. operate sends each operator
 * character to these checked forms. Powers with whole exponents use repeated squaring, and all
 * other powers use exp and log.
 */
#include "engine/FloatingPoint.h"

#include "engine/Exceptions.h"

#include <cmath>

namespace {

// Whole exponents up to this magnitude are multiplied out exactly.
constexpr long double LargestWholeExponent = 2147483647.0L;

long double checked(long double result) {
    if (std::isnan(result)) throw InvalidOperationError();
    if (std::isinf(result)) throw OverflowError();
    return result;
}

long double wholePower(long double base, long double exponent) {
    // Square-and-multiply: for exponent 5 (binary 101), result becomes base, then base times
    // base^4. Each product is checked, so overflow throws at once. A negative exponent takes the
    // checked reciprocal at the end.
    auto n = static_cast<unsigned long>(std::fabs(exponent));
    long double result = 1;
    long double x = base;
    while (n != 0) {
        if (n & 1) result = checked(result * x);
        n >>= 1;
        if (n != 0) x = checked(x * x);
    }
    return exponent < 0 ? checkedDivide(1, result) : result;
}

} // namespace

double roundToDouble(long double value) {
    // The cast turns a finite extended value too large for double into infinity, and that is
    // reported as overflow. An infinite input passes through unchanged.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) throw OverflowError();
    return stored;
}

long double checkedDivide(long double a, long double b) {
    if (b == 0) {
        // 0/0 and NaN/0 are invalid operations, and any other value divided by zero is a division
        // by zero.
        if (a == 0 || std::isnan(a)) throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return checked(a / b);
}

long double checkedSquareRoot(long double x) {
    if (x < 0) throw InvalidOperationError();
    return std::sqrt(x);
}

long double checkedPower(long double a, long double b) {
    // This returns 1 even for 0^0. Zero to a positive power returns 0 before the whole-power path
    // is tried.
    if (b == 0) return 1;
    if (a == 0 && b > 0) return 0;
    // Whole exponents within the int range go to wholePower, so a negative base works there. Past
    // this point, a negative base has no real result.
    if (std::trunc(b) == b && std::fabs(b) <= LargestWholeExponent) return wholePower(a, b);
    if (a < 0) throw InvalidOperationError();
    if (a == 0) throw DivisionByZeroError(); // the logarithm of zero
    return checked(std::exp(b * std::log(a)));
}

long double operate(char op, long double a, long double b) {
    switch (op) {
    case '+':
        return checked(a + b);
    case '-':
        return checked(a - b);
    case '*':
        return checked(a * b);
    case '/':
        return checkedDivide(a, b);
    case '^':
        return checkedPower(a, b);
    }
    // An operator character that is not listed is reported as an invalid operation.
    throw InvalidOperationError();
}
