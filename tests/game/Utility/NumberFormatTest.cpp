/*
 * Compares number formatting functions with tables of inputs and the exact text expected for each.
 * Every table runs in a loop of EXPECT_EQ, which doesn't stop at a mismatch, so one run reports
 * all the rows that differ, each with its value or text. The rows are chosen at the edges where
 * the output changes form.
 */
#include "game/Utility/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

// LLONG_MIN is here because its magnitude doesn't fit in a long long: code that negates the value
// before grouping would overflow on it. The sign stays outside the groups, so -100000 gives
// -100,000.
TEST(NumberFormatTest, GroupedThousands) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {999999, "999,999"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-1234, "-1,234"},
        {-100000, "-100,000"},
        {INT_MAX, "2,147,483,647"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Grouped(c.value), c.text) << c.value;
}

// Plain digits change to exponent form between 0.0001 and 0.00001, and between 123456790 and 1e9.
// The float nearest 123456789 is 123456792, and the text 123456790 is already enough to read that
// same float back.
TEST(NumberFormatTest, DefaultFloatTextIsShortestRoundTrip) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {3.f, "3"},
        {95.f, "95"},
        {2.5f, "2.5"},
        {0.f, "0"},
        {-0.f, "-0"},
        {-5.f, "-5"},
        {-12.75f, "-12.75"},
        {0.1f, "0.1"},
        {1.f / 3.f, "0.33333334"},
        {59.999996f, "59.999996"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {16777216.f, "16777216"},
        {100000000.f, "100000000"},
        {123456789.f, "123456790"},
        {1e9f, "1E+09"},
        {1234567890.f, "1.234568E+09"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Default(c.value), c.text) << c.text;
}

// The digit count is a minimum width, so 100 with 2 digits keeps all three. Rounding comes before
// padding: 999.6 becomes 1000, and NaN shows as zeros.
TEST(NumberFormatTest, PaddedRoundsHalfAwayAndPads) {
    const struct {
        float value;
        int digits;
        const char* text;
    } cases[] = {
        {5.f, 2, "05"},
        {95.f, 2, "95"},
        {100.f, 2, "100"},
        {0.f, 3, "000"},
        {250.f, 3, "250"},
        {12.5f, 2, "13"},
        {0.4f, 1, "0"},
        {999.6f, 3, "1000"},
        // 499.49997 shows as 499.5000 with a float's seven digits, so it rounds up.
        {499.49997f, 3, "500"},
        {std::nanf(""), 2, "00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Padded(c.value, c.digits), c.text) << c.value;
}

}  // namespace
