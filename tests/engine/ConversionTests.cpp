/*
 * Tests textToNumber and numberToText by their expected results. Reading accepts spaces at either
 * end, a sign, a bare point and a dangling exponent. Reading rejects tabs, newlines, commas, inner
 * spaces, an embedded NUL and exponents out of range, each with a ConversionError. Writing gives
 * at most fifteen significant digits and switches to E notation for large and small magnitudes.
 * Both directions are checked under a German locale built on the spot, and a value's written text
 * must read back to itself.
 */
#include "engine/Conversions.h"
#include "engine/Exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// One text and the exact result expected for it; values are long double literals such as 1e499L
// and 2.5E-3L, since a double could not hold or match them.
struct TextCase {
    std::string text;
    std::optional<long double> value; // empty: a conversion error
};

class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsByTheGrammar) {
    const TextCase& c = GetParam();
    if (c.value) {
        // Exact equality, so the reader must round as the compiler rounds the L literal.
        EXPECT_EQ(textToNumber(c.text), *c.value) << '"' << c.text << '"';
        return;
    }
    try {
        textToNumber(c.text);
        // Reached only when no exception was thrown; any exception other than ConversionError
        // escapes and fails the test.
        ADD_FAILURE() << '"' << c.text << "\" was accepted";
    } catch (const ConversionError& error) {
        // Built from the same text, so this holds whatever the wording; ErrorMessages in the
        // failure tests fixes the wording itself.
        EXPECT_EQ(error.message, ConversionError(c.text).message);
    }
}

// Among these cases, "1e" and "1e-" read as 1 and "." as 0, "1e-4999" underflows to 0 while
// "1e4999" is refused, and a leading zero in the exponent is allowed.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    testing::Values(
        TextCase{"  5", 5}, TextCase{"5  ", 5}, TextCase{" 5 ", 5}, TextCase{"+5", 5},
        TextCase{"5.", 5}, TextCase{".5", 0.5}, TextCase{".", 0}, TextCase{"-.", 0},
        TextCase{"1e3", 1000}, TextCase{"1E+3", 1000}, TextCase{"1e", 1}, TextCase{"1e-", 1},
        TextCase{"-12.5", -12.5}, TextCase{"007", 7}, TextCase{"2.5E-3", 0.0025L},
        TextCase{"1e0499", 1e499L},
        // The digit that takes the exponent to 500 or more is the last one read.
        TextCase{"1e-4999", 0}, TextCase{"1e-4940", 1e-4940L}, TextCase{"", std::nullopt},
        TextCase{"   ", std::nullopt}, TextCase{"+", std::nullopt}, TextCase{"-", std::nullopt},
        TextCase{"e5", std::nullopt}, TextCase{"1.2.3", std::nullopt},
        TextCase{"1,5", std::nullopt}, TextCase{"5\n", std::nullopt}, TextCase{"\t5", std::nullopt},
        TextCase{"1e5000", std::nullopt}, TextCase{"1e4999", std::nullopt},
        TextCase{"- 5", std::nullopt}, TextCase{"5 5", std::nullopt}, TextCase{"abc", std::nullopt},
        TextCase{std::string("5\0", 2), std::nullopt}, TextCase{"1E5000000000", std::nullopt}));

// 1E-310 is subnormal as a double but normal as a long double, so it shows the reading is not done
// in double; "-0" must keep its sign bit.
TEST(TextToNumber, IsCorrectlyRoundedInExtendedPrecision) {
    EXPECT_EQ(textToNumber("0.1"), 0.1L);
    EXPECT_EQ(textToNumber("1.18973149535723176502e4932"), LDBL_MAX);
    EXPECT_EQ(textToNumber("1E-310"), 1e-310L);
    EXPECT_TRUE(std::signbit(textToNumber("-0")));
}

// Qt sets the process locale from the environment, and many locales write a decimal comma.
TEST(Conversions, UseAPointWhateverTheProcessLocale) {
    const auto folder = std::filesystem::temp_directory_path() / "ostavin-test-locales";
    std::filesystem::create_directories(folder);
    // localedef writes the compiled locale into the temporary folder, and LOCPATH makes setlocale
    // look there, so no system-wide locale is needed.
    const std::string build =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(build.c_str()), 0) << "localedef (package locales) is needed";
    setenv("LOCPATH", folder.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);

    EXPECT_EQ(textToNumber("2.5"), 2.5L);
    EXPECT_THROW(textToNumber("2,5"), ConversionError);
    EXPECT_EQ(numberToText(2.5L), "2.5");

    // Restored so that later tests in the same process do not run under a decimal-comma locale.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

struct NumberCase {
    long double value;
    std::string text;
};

class NumberToTextTest : public testing::TestWithParam<NumberCase> {};

// The cases show the switch: 1e14 prints in full but 1e15 as "1E15", and 0.0001 in full but
// 0.00001 as "1E-5". Trailing zeros are dropped, and -0 prints as "0".
TEST_P(NumberToTextTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(numberToText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberToTextTest,
    testing::Values(
        NumberCase{1e20L, "1E20"}, NumberCase{0.00001L, "1E-5"}, NumberCase{0.0001L, "0.0001"},
        NumberCase{0.000123L, "0.000123"}, NumberCase{1.0L / 3, "0.333333333333333"},
        NumberCase{2.0L / 3, "0.666666666666667"}, NumberCase{std::sqrt(2.0L), "1.4142135623731"},
        NumberCase{999999999999999.0L, "999999999999999"}, NumberCase{1e15L, "1E15"},
        NumberCase{1e14L, "100000000000000"},
        NumberCase{123456789012345678.0L, "1.23456789012346E17"},
        NumberCase{-0.00000015L, "-1.5E-7"}, NumberCase{static_cast<double>(0.1 + 0.2), "0.3"},
        NumberCase{12345678901234.25L, "12345678901234.3"},
        NumberCase{DBL_MAX, "1.79769313486232E308"}, NumberCase{0.0L, "0"}, NumberCase{-0.0L, "0"},
        NumberCase{-5, "-5"}, NumberCase{1e310L, "1E310"},
        // Rounding carries into a new leading digit.
        NumberCase{9999999999999995.0L, "1E16"}, NumberCase{999999999999999.5L, "1E15"},
        NumberCase{0.0009999999999999999L, "0.001"}, NumberCase{1.5e20L, "1.5E20"},
        NumberCase{2e-6L, "2E-6"}, NumberCase{100, "100"}, NumberCase{12.5, "12.5"},
        NumberCase{LDBL_MAX, "1.18973149535723E4932"}));

TEST(Conversions, ShownTextsReadBackToTheSameText) {
    // 1e-4940 and 7e4000 lie outside double range, so the round trip must keep long double
    // throughout.
    for (long double value : {1.0L / 3, 1e-300L, -2.5e300L, 123.456L, 1e-4940L, 7e4000L}) {
        const std::string text = numberToText(value);
        EXPECT_EQ(numberToText(textToNumber(text)), text);
    }
}

} // namespace
