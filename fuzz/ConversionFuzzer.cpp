// Any bytes as a display text through textToNumber, and every number it reads through
// numberToText and back.
//
// Checked: a text is read exactly when it follows the display's grammar and its value lies
// within the extended range, and then to the correctly rounded value (the C library's strtold
// under the C locale); a refused text's message carries the whole text; a number is written
// with the C library's 18 correctly rounded digits cut to 15 (half up), in the plain or the
// exponent form by its size; the written text reads back, and for normal values the value
// read writes the same text again.

#include "FuzzCheck.h"

#include "engine/Conversions.h"
#include "engine/Exceptions.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <optional>

namespace {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Spaces, a sign, digits with at most one point (a digit or the point at least), an
// exponent whose digits are taken until they reach 500, spaces.
bool followsGrammar(const std::string& text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < size && text[i] == ' ')
            ++i;
    };
    auto skipSign = [&] {
        if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    };
    skipSpaces();
    skipSign();
    const std::size_t mantissa = i;
    while (i < size && isDigit(text[i]))
        ++i;
    if (i < size && text[i] == '.')
        for (++i; i < size && isDigit(text[i]);)
            ++i;
    if (i == mantissa) return false;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skipSign();
        for (int exponent = 0; i < size && isDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
    }
    skipSpaces();
    return i == size;
}

std::optional<long double> expectedValue(const std::string& text) {
    if (!followsGrammar(text)) return std::nullopt;
    const long double value = strtold_l(text.c_str(), nullptr, cLocale());
    if (std::isinf(value)) return std::nullopt;
    return value;
}

// The display text of a finite value, from the C library's digits.
std::string expectedText(long double value) {
    if (value == 0) return "0";
    char buffer[64]; // d.ddddddddddddddddde+X
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    std::string digits = buffer[0] + std::string(buffer + 2, 17);
    int exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1; // value = 0.d1d2... x 10^exponent

    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int at = 14;
        for (; at >= 0 && digits[at] == '9'; --at)
            digits[at] = '0';
        if (at >= 0) {
            ++digits[at];
        } else {
            digits = "1" + digits.substr(0, 14);
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const int count = int(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (exponent > 15 || exponent < -3) {
        text += digits.substr(0, 1);
        if (count > 1) text += "." + digits.substr(1);
        return text + "E" + std::to_string(exponent - 1);
    }
    if (exponent >= 1) {
        if (count <= exponent) return text + digits + std::string(exponent - count, '0');
        return text + digits.substr(0, exponent) + "." + digits.substr(exponent);
    }
    return text + "0." + std::string(-exponent, '0') + digits;
}

void checkWritten(long double value, const std::string& input) {
    const std::string text = numberToText(value);
    FUZZ_CHECK(text == expectedText(value), input);
    long double back = 0;
    try {
        back = textToNumber(text);
    } catch (const ConversionError&) {
        FUZZ_CHECK(!"a written number reads back", input);
    }
    if (std::fabs(value) >= LDBL_MIN) FUZZ_CHECK(numberToText(back) == text, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<long double> expected = expectedValue(text);
    try {
        const long double value = textToNumber(text);
        FUZZ_CHECK(expected.has_value(), text);
        FUZZ_CHECK(value == *expected, text); // a zero's sign is never shown
        checkWritten(value, text);
    } catch (const ConversionError& error) {
        FUZZ_CHECK(!expected.has_value(), text);
        FUZZ_CHECK(error.message == ConversionError(text).message, text);
    }
    return 0;
}
