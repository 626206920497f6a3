#pragma once

#include <limits>
#include <string>

// All arithmetic runs in the x87 80-bit extended format; values are rounded to double
// only when stored into the three numeric registers.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

// Reads a display text as a number. Throws ConversionError for anything that is not a
// number by the display grammar, and for values beyond the extended range.
long double textToNumber(const std::string& text);

// The display text of a value: 15 significant digits, plain or exponent form.
std::string numberToText(long double value);
