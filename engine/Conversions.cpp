#include "engine/Conversions.h"

#include "engine/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The program's process locale may use a decimal comma; conversions must not.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// Exponent digits are read only until the exponent reaches this; any digit after that is
// left over and makes the text invalid.
constexpr int ExponentReadLimit = 500;

constexpr int SignificantDigits = 15;
// Digits taken, rounded to nearest, before the cut to SignificantDigits.
constexpr int ExactDigits = 18;
// Outside 0.1E-3 <= value < 0.1E16 the exponent form is written.
constexpr int LargestPlainExponent = 15;
constexpr int SmallestPlainExponent = -3;

} // namespace

long double textToNumber(const std::string& text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::string digits;
    long long fractionDigits = 0;
    bool readAny = false;
    for (; i < size && isDigit(text[i]); ++i) {
        digits += text[i];
        readAny = true;
    }
    if (i < size && text[i] == '.') {
        readAny = true;
        for (++i; i < size && isDigit(text[i]); ++i) {
            digits += text[i];
            ++fractionDigits;
        }
    }
    if (!readAny) throw ConversionError(text);

    long long exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        for (; i < size && isDigit(text[i]) && exponent < ExponentReadLimit; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < size && text[i] == ' ')
        ++i;
    if (i != size) throw ConversionError(text);

    // Correctly rounded conversion of digits x 10^(exponent - fraction digits).
    const std::string canonical = (digits.empty() ? std::string("0") : digits) + "e" +
                                  std::to_string(exponent - fractionDigits);
    long double value = strtold_l(canonical.c_str(), nullptr, cLocale());
    // Too large fails; too small quietly becomes a denormal or zero.
    if (std::isinf(value)) throw ConversionError(text);
    return negative ? -value : value;
}

std::string numberToText(long double value) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    // d.ddddddddddddddddde+X: the first ExactDigits significant digits, correctly rounded.
    char buffer[64];
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, ExactDigits - 1);
    const std::string exact(buffer, converted.ptr);
    const std::size_t exponentAt = exact.find('e');
    std::string digits = exact.substr(0, 1) + exact.substr(2, exponentAt - 2);
    // E such that value = 0.d1d2d3... x 10^E.
    int exponent = std::atoi(exact.c_str() + exponentAt + 1) + 1;

    const bool roundUp = digits[SignificantDigits] >= '5';
    digits.resize(SignificantDigits);
    if (roundUp) {
        int at = SignificantDigits - 1;
        while (at >= 0 && digits[at] == '9')
            digits[at--] = '0';
        if (at >= 0) {
            ++digits[at];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (exponent > LargestPlainExponent || exponent < SmallestPlainExponent) {
        text += digits[0];
        if (count > 1) text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    } else if (exponent >= 1) {
        if (count <= exponent) {
            text += digits + std::string(exponent - count, '0');
        } else {
            text += digits.substr(0, exponent) + "." + digits.substr(exponent);
        }
    } else {
        text += "0." + std::string(-exponent, '0') + digits;
    }
    return text;
}
