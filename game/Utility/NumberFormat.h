#pragma once
#include <string>

// Number texts as the game shows them.
struct NumberFormat {
    // Thousands grouped with ",", at least one digit: 0 -> "0", -1234567 -> "-1,234,567".
    static std::string Grouped(long long value);

    // A float's shortest text that reads back as the same float: 3 -> "3", 2.5 -> "2.5",
    // 1e-05 -> "1E-05", "1.234568E+09" for big values; "NaN", "Infinity", "-Infinity".
    static std::string Default(float value);

    // A float rounded to a whole number (halves away from zero, after rounding to the seven
    // significant digits a float is shown with) and zero-padded to at least minDigits digits.
    static std::string Padded(float value, int minDigits);
};
