#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// Shared helpers every scene uses. Texts are UTF-8.
struct UtilityScript {
    // Splits at every occurrence of the whole separator; empty parts are kept.
    // An absent text gives the single part "null".
    static std::vector<std::string> UnpackString(const std::optional<std::string>& packstring,
                                                 const std::string& separator);

    // Lowers tone marks and THANTHAKHAT that sit directly on a consonant to the
    // font's private-use glyphs (U+F705..U+F709). Bytes that are not valid UTF-8
    // are carried through untouched.
    static std::string SetThai(const std::string& str);

    // Current local date and time, as FormatTime writes it.
    static std::string GetNowTime();

    // "Tue May 14 13:45:07 2024": the classic C locale's date-and-time form.
    static std::string FormatTime(const std::tm& time);
};
