/*
 * Runs the text helpers against tables of input and expected output. Thai mark fixing and string
 * splitting are parametrised tests, where each table row becomes a test named after its first
 * field, and further single tests cover repeated fixing, absent text and time formatting. Expected
 * Thai results are mostly spelled as code points and turned into UTF-8 by a small encoder, because
 * the replacement marks are private-use characters that cannot be read in source. The tests share
 * no state and can run in any order.
 */
#include "game/Utility/UtilityScript.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Builds UTF-8 from BMP code points, so cases read as the units they test.
std::string U(std::initializer_list<char16_t> units) {
    // Code points below 0x80 take one byte, below 0x800 two, and the rest three. For example
    // 0x0E48 becomes E0 B9 88, and 0xF705 becomes EF 9C 85. Units are encoded one by one, so a
    // surrogate pair would not be joined, and the emoji case is written as raw bytes instead.
    std::string out;
    for (char16_t c : units) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The name also becomes part of the test's name, so it must be unique within the table and use
// only letters and digits.
struct ThaiCase {
    const char* name;
    std::string in;
    std::string out;
};
// Keeps CTest's names readable instead of a byte dump.
void PrintTo(const ThaiCase& c, std::ostream* os) { *os << c.name; }

class UtilityScriptSetThaiTest : public ::testing::TestWithParam<ThaiCase> {};

TEST_P(UtilityScriptSetThaiTest, FixesMarks) {
    EXPECT_EQ(UtilityScript::SetThai(GetParam().in), GetParam().out);
}

// The rows pin down these rules. Marks 0x0E48 to 0x0E4C become 0xF705 to 0xF709 when they follow a
// character, unless that is an upper vowel or SARA AM comes next. A mark at the very start is left
// alone. SARA AM followed by a tone is swapped, so the tone comes first. The embedded NUL row
// passes a length of 4, because a plain C string would end at its first byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityScriptSetThaiTest,
    ::testing::Values(
        ThaiCase{"ToneOnConsonant", "ต้มยำ", U({0x0E15, 0xF706, 0x0E21, 0x0E22, 0x0E33})},
        ThaiCase{"ToneBeforeSaraAm", "น้ำ", "น้ำ"},
        ThaiCase{"ToneOnSaraII", "ที่", "ที่"},
        ThaiCase{"ToneOverLowerVowel", U({0x0E1C, 0x0E39, 0x0E49}), U({0x0E1C, 0x0E39, 0xF706})},
        ThaiCase{"ToneOnMaiHanAkat", "ตั้ง", "ตั้ง"},
        ThaiCase{"Thanthakhat", U({0x0E23, 0x0E4C}), U({0x0E23, 0xF709})},
        ThaiCase{"ThanthakhatOnUpperStaysHigh", U({0x0E23, 0x0E34, 0x0E4C}), U({0x0E23, 0x0E34, 0x0E4C})},
        ThaiCase{"MaiTriAndChattawa", U({0x0E01, 0x0E4A, 0x0E01, 0x0E4B}), U({0x0E01, 0xF707, 0x0E01, 0xF708})},
        ThaiCase{"MaiEk", "ไข่", U({0x0E44, 0x0E02, 0xF705})},
        ThaiCase{"SaraAmTypedBeforeTone", U({0x0E19, 0x0E33, 0x0E48}), U({0x0E19, 0x0E48, 0x0E33})},
        ThaiCase{"MaitaikhuAndNikhahitAreNotUpper", U({0x0E47, 0x0E48, 0x0E4D, 0x0E49}),
                 U({0x0E47, 0xF705, 0x0E4D, 0xF706})},
        ThaiCase{"TwoMarksOnOneWord", "ก๋วยเตี๋ยว",
                 U({0x0E01, 0xF708, 0x0E27, 0x0E22, 0x0E40, 0x0E15, 0x0E35, 0x0E4B, 0x0E22, 0x0E27})},
        ThaiCase{"LessonTitle", "สอน เมนูไข่ทรงเครื่อง",
                 "สอน เมนูไข" + U({0xF705}) + "ทรงเครื่อง"},
        ThaiCase{"ToneAtVeryEnd", "ก่", U({0x0E01, 0xF705})},
        ThaiCase{"ToneFirst", U({0x0E48, 0x0E01}), U({0x0E48, 0x0E01})},
        // SARA AM, tone, SARA AM: the swap must not lose the first SARA AM.
        ThaiCase{"SaraAmToneSaraAm", U({0x0E01, 0x0E33, 0x0E48, 0x0E33}), U({0x0E01, 0x0E48, 0x0E33, 0x0E33})},
        ThaiCase{"LeadingSaraAmToneSaraAm", U({0x0E33, 0x0E48, 0x0E33}), U({0x0E48, 0x0E33, 0x0E33})},
        ThaiCase{"EmptyText", "", ""},
        ThaiCase{"OneCharacter", "ก", "ก"},
        ThaiCase{"LoneTone", U({0x0E49}), U({0x0E49})},
        ThaiCase{"Latin", "Khanom Chin", "Khanom Chin"},
        ThaiCase{"Emoji", "\xF0\x9F\x8D\x9C\xE0\xB9\x88", "\xF0\x9F\x8D\x9C\xEF\x9C\x85"},
        // Undecodable bytes are carried through; marks around them are still fixed.
        ThaiCase{"InvalidBytesKept", "\xFF\xE0\xB9\x88\xC3", "\xFF\xEF\x9C\x85\xC3"},
        ThaiCase{"TruncatedSequence", "\xE0\xB8", "\xE0\xB8"},
        ThaiCase{"EncodedSurrogateKept", "\xED\xB2\x80\xE0\xB9\x88", "\xED\xB2\x80\xEF\x9C\x85"},
        ThaiCase{"OverlongKept", "\xC0\xAF\xE0\xB9\x88", "\xC0\xAF\xEF\x9C\x85"},
        ThaiCase{"EmbeddedNul", std::string("\0\xE0\xB9\x88", 4), std::string("\0\xEF\x9C\x85", 4)}),
    [](const ::testing::TestParamInfo<ThaiCase>& info) { return std::string(info.param.name); });

TEST(UtilityScriptTest, SetThaiIsIdempotentOnGameTexts) {
    for (const char* text : {"ต้มยำ", "ก๋วยเตี๋ยว", "ร้านขนมจีนน้ำยา", "สอน เมนูตำซั่วและตำถั่วฝักยาว"}) {
        // Text that has been fixed once may be passed in again. The replaced marks and swapped
        // pairs from the first pass must come through the second unchanged.
        const std::string once = UtilityScript::SetThai(text);
        EXPECT_EQ(UtilityScript::SetThai(once), once) << text;
    }
}

struct SplitCase {
    const char* name;
    std::string text;
    std::string separator;
    std::vector<std::string> parts;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SplitCase.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class UtilityScriptUnpackStringTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(UtilityScriptUnpackStringTest, Splits) {
    EXPECT_EQ(UtilityScript::UnpackString(GetParam().text, GetParam().separator), GetParam().parts);
}

// Empty parts are kept, so n separators give n + 1 parts: "||" gives three empty ones, and empty
// text gives one. The separator is matched as a whole, so ",," cuts "1,,2,3" once and leaves "2,3"
// together. An empty separator returns the text undivided.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityScriptUnpackStringTest,
    ::testing::Values(SplitCase{"ItemCode", "Dish|Rice|Egg", "|", {"Dish", "Rice", "Egg"}},
                      SplitCase{"Underscore", "Pan_Raw", "_", {"Pan", "Raw"}},
                      SplitCase{"NoSeparator", "Cookies", "|", {"Cookies"}},
                      SplitCase{"EmptyMiddle", "a||b", "|", {"a", "", "b"}},
                      SplitCase{"TrailingSeparator", "Cup|", "|", {"Cup", ""}},
                      SplitCase{"LeadingSeparator", "|x", "|", {"", "x"}},
                      SplitCase{"EmptyText", "", "|", {""}},
                      SplitCase{"OnlySeparators", "||", "|", {"", "", ""}},
                      SplitCase{"WholeSeparatorText", "1,,2,3", ",,", {"1", "2,3"}},
                      SplitCase{"EmptySeparator", "a|b", "", {"a|b"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(UtilityScriptTest, UnpackStringOfAbsentTextIsNull) {
    // Absent text is not the same as empty text: it gives one part holding the word null, where ""
    // gives one empty part.
    EXPECT_EQ(UtilityScript::UnpackString(std::nullopt, "|"), std::vector<std::string>{"null"});
}

TEST(UtilityScriptTest, FormatTimeUsesClassicForm) {
    // The fields follow std::tm: years count from 1900, months from 0, so 4 is May, and weekdays
    // from Sunday, so 2 is Tuesday. The expected text pads the day with a space, the hour with a
    // zero, and has no line break at the end.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    t.tm_wday = 2;
    EXPECT_EQ(UtilityScript::FormatTime(t), "Tue May  7 09:05:03 2024");
}

TEST(UtilityScriptTest, GetNowTimeIsLocalDateAndTime) {
    const std::string now = UtilityScript::GetNowTime();
    // The current time cannot be predicted, so only the shape is matched. The class before the
    // day's last digit admits a space, for days 1 to 9.
    EXPECT_TRUE(std::regex_match(now, std::regex(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\d \d{2}:\d{2}:\d{2} \d{4})")))
        << now;
}

}  // namespace
