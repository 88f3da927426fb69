// Every Thai text in the game's sources is typed cleanly: no mark doubled, no two upper vowels or
// two tone marks stacked on one letter, no mai taikhu under a tone mark, and no space before mai
// yamok. The texts the game gives with such a slip keep it, and are listed here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Entries are compared with the whole literal after unescaping, so line breaks and trailing spaces
// have to match exactly. Correcting such a text in the game makes its entry here idle.
const std::set<std::string> kGivenSoSpelt = {
    "สอน เมนูก๋วยจั็บน้ำข้น",
    "เส้นใหญ่ราดหน้้าทะเล",
    "หมี่ี่กรอบราดหน้าทะเล",
    "กะเพราหมููกรอบ",
    "ก๋วยจั็บน้ำข้น",
    "ใส่่น้ำแป้งทอด",
    "แตะที่ีกระทะ 5 ที\nเพื่อผัดวัตถุดิบให้สุก",
    "เมนููข้าวผัดไก่ และข้าวผัดกุนเชียง\nมีวิธีทำเหมือนกันแค่เปลื่ยนวัตถุดิบ\nเป็นเนื้อสัตว์อื่นแทน",
    "เมนููจะมีวัตถุดิบเยอะ",
    "แตะที่ีกระทะ5 ที\nเพื่อผัดวัตถุดิบให้เขากันจนสุก",
    "เมนููกะเพราต่างๆ\nจะใช้วิธีแบบเดียวกัน",
    "ซึ่งแค่เปลื่ยนเนื้่อในแต่ละเมนู\nก็เพียงพอ",
    "วัตถุุดิบอยู่ด้านขวา",
    "ใส่่ครบแล้ว ก็ตำได้เลย ",
    "เพิ่ิ่มเมนูทำเงินอีก 1 เมนู\nสำหรับร้าน",
    "เพิ่ิ่มเมนูอร่อยๆ 1 เมนู\nสำหรับร้าน",
    "เพิ่ิ่มเมนูแซ่บหลาย\nสำหรับร้าน",
};

// Turns UTF-8 into code points, so that marks can be compared one by one. Thai characters take
// three bytes: E0 B9 88 gives 0, then 0x39, then (0x39 << 6) | 8 = 0x0E48, a tone mark.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three
        // and 0x07 for four. A sequence cut off by the end of the text stops early without reading
        // past it.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

// The three groups follow the place a mark takes on its letter. Mai taikhu, 0x0E47, counts as an
// upper mark, and the silencing mark 0x0E4C counts with the tone marks.
bool Upper(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47 || c == 0x0E4D; }
bool Tone(char32_t c) { return (c >= 0x0E48 && c <= 0x0E4C) || c == 0x0E4E; }
bool Lower(char32_t c) { return c >= 0x0E38 && c <= 0x0E3A; }
bool Mark(char32_t c) { return Upper(c) || Tone(c) || Lower(c); }
bool Thai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// What is wrong with a text's marks; empty when nothing is.
std::string Slip(const std::string& text) {
    const std::u32string s = Decode(text);
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == U' ' && s[i + 1] == 0x0E46) return "space before mai yamok";
    for (size_t i = 0; i < s.size();) {
        if (!Mark(s[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        int up = 0, tone = 0, low = 0;
        bool taikhu = false, twice = false;
        // Takes the whole run of marks on one letter. One mark of each group may stand together,
        // so an upper vowel with a tone mark passes, while vowel, tone, vowel, tone gives up = 2
        // and tone = 2 and is reported as stacked.
        for (; j < s.size() && Mark(s[j]); ++j) {
            up += Upper(s[j]);
            tone += Tone(s[j]);
            low += Lower(s[j]);
            taikhu |= s[j] == 0x0E47;
            // Only neighbouring equal marks count as doubled. The j > i test keeps the first mark
            // from being compared with the letter before it.
            twice |= j > i && s[j] == s[j - 1];
        }
        if (twice) return "a mark doubled";
        // Mai taikhu with a tone mark gives one upper and one tone, which the counts alone would
        // allow, so it needs its own condition.
        if (up > 1 || tone > 1 || low > 1 || (taikhu && tone > 0)) return "marks stacked";
        i = j;
    }
    return "";
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        // Only n and t become control characters; after any other backslash the next character is
        // kept as it is, which is right for quotes and backslashes.
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    return out;
}

// The string literals of a C++ source, comments and character literals skipped.
std::vector<std::string> Literals(const std::string& src) {
    std::vector<std::string> out;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            // Steps onto the closing slash, and the loop's own increment then moves past it.
            ++i;
        } else if (src[i] == '\'' || src[i] == '"') {
            const char q = src[i];
            size_t j = i + 1;
            // Stopping at a line's end limits an unpaired quote, such as a digit separator, to the
            // rest of its line.
            for (; j < src.size() && src[j] != q && src[j] != '\n'; ++j)
                if (src[j] == '\\') ++j;
            if (q == '"') out.push_back(Unescape(src.substr(i + 1, j - i - 1)));
            // Jumping to the closing quote keeps slashes inside a string from being read as a
            // comment.
            i = j;
        }
    }
    return out;
}

TEST(ThaiMarksTest, TheCheckFindsEachSlip) {
    const struct {
        const char* text;
        bool clean;
    } cases[] = {
        {"ที่นี่ น้ำ เล็กๆ ก๋วยจั๊บ", true},  {"ใส่่", false},         {"เพิ่ิ่ม", false},
        {"จั็บ", false},                     {"หน้้า", false},        {"หมูู", false},
        {"เล็ก ๆ", false},                   {"ไม่มีข้อมูลใดๆ", true}, {"Dish|Rice", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Slip(c.text).empty(), c.clean) << c.text;
}

TEST(ThaiMarksTest, OurThaiTextsHaveNoDoubledOrStackedMarks) {
    // The variable has to name the source root. The tests folder is not among those scanned, so
    // the misspelt samples in this file are not reported.
    const char* root = std::getenv("STALL_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    int texts = 0;  // the scan found something to check
    for (const char* dir : {"game", "scenes", "app"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(root) / dir)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            for (const std::string& text : Literals(ss.str())) {
                const std::u32string s = Decode(text);
                bool thai = false;
                for (char32_t c : s) thai |= Thai(c);
                if (!thai) continue;
                ++texts;
                if (kGivenSoSpelt.count(text)) continue;
                const std::string slip = Slip(text);
                EXPECT_TRUE(slip.empty()) << e.path().string() << ": " << slip << " in \"" << text << "\"";
            }
        }
    }
    EXPECT_GT(texts, 0);
}

}  // namespace
