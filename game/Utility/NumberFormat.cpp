/*
 * Turns numbers into text without using the locale for separators or the decimal point in what it
 * returns. Each function first gets a plain run of digits, then places sign, commas, point or
 * leading zeros itself.
 */
#include "game/Utility/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

std::string NumberFormat::Grouped(long long value) {
    const bool negative = value < 0;
    // Negate as unsigned so the smallest value has a magnitude too.
    unsigned long long mag = negative ? 0ULL - static_cast<unsigned long long>(value)
                                      : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(mag);
    std::string out;
    // Room for the digits, the commas and a sign, so the string does not grow in the loop.
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one with
        // 6 left and one with 3 left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string NumberFormat::Default(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Shortest round-trip digits, read off the scientific form "d.ddde+XX".
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    std::string out;
    if (!sci.empty() && sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    // The exponent keeps its sign, which atoi accepts: "-04" gives -4.
    const int exp10 = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Zero leaves here with its sign, so negative zero gives "-0".
    if (digits == "0") return out + "0";

    // Position of the decimal point after the first digit run; scientific beyond 9 digits
    // before the point or more than 4 zeros after it.
    const int point = exp10 + 1;
    // 0.00012 has point -3 and is written out; 0.000012 has point -4 and becomes "1.2E-05". At the
    // other end, 1e9 has point 10 and becomes "1E+09".
    if (point > 9 || point < -3) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.push_back(exp10 < 0 ? '-' : '+');
        const int mag = std::abs(exp10);
        // The exponent has at least two digits.
        if (mag < 10) out.push_back('0');
        return out + std::to_string(mag);
    }
    const int n = static_cast<int>(digits.size());
    // Three layouts: 0.05 has point -1 and gets one zero after "0."; 1200 has digits "12" and
    // point 4, so two zeros follow; 1234.5 has point 4 and is split after "1234".
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= n) {
        out += digits;
        out.append(static_cast<std::size_t>(point - n), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(point));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(point), std::string::npos);
    }
    return out;
}

std::string NumberFormat::Padded(float value, int minDigits) {
    std::string out;
    long long whole = 0;
    if (std::isfinite(value)) {
        // Seven significant digits first, as a float is formatted, then halves away from zero.
        char buf[64];
        // This can change the result: 0.49999997 becomes 0.5 here and then rounds to 1, and
        // 16777216 becomes 16777220.
        std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
        const double seven = std::strtod(buf, nullptr);
        const double r = std::round(seven);
        // Keeps the cast inside the range of long long. Larger values, like NaN and infinity,
        // leave whole at 0.
        if (std::fabs(r) < 9.0e18) whole = static_cast<long long>(r);
    }
    if (whole < 0) out.push_back('-');
    unsigned long long mag = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                       : static_cast<unsigned long long>(whole);
    std::string digits = std::to_string(mag);
    // The sign is not counted in the width: -2.5 with minDigits 3 gives "-003". Longer numbers are
    // never cut.
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits - static_cast<int>(digits.size())), '0');
    return out + digits;
}
