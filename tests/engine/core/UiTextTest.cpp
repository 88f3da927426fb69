#include <gtest/gtest.h>

#include "engine/core/ui.h"

using namespace eng;

namespace {
TextRun Base() {
    TextRun b;
    b.color = {1, 1, 1, 1};
    b.size = 14;
    return b;
}
constexpr Color kRed{1, 0, 0, 1};
}  // namespace

TEST(UiTextTest, VisibleTextOfMarkUp) {
    const std::pair<const char*, const char*> table[] = {
        {"<color=#FF0000>ab</color> cdef", "ab cdef"},
        {"<b>x<i>y</i></b>z", "xyz"},
        {"<size=30>big</size> small", "big small"},
        {"<color=red>ก</color><color=#00FF0080>ข</color>", "กข"},
        {"a < b > c", "a < b > c"},             // not tags
        {"<color=nonsense>x</color>", "<color=nonsense>x"},  // a bad value is text
        {"<size=-3>x", "<size=-3>x"},
        {"<u>x</u>", "<u>x</u>"},                // unsupported tags are text
        {"</b>x", "x"},                          // nothing to close
        {"<b>open to the end", "open to the end"},
        {"one\ntwo", "one\ntwo"},
        {"ab<col", "ab"},                        // cut off while typing
        {"ab<color=#ff", "ab"},
        {"ab</", "ab"},
        {"<B>caps</B>", "caps"},
        {"", ""},
    };
    for (auto [in, want] : table) EXPECT_EQ(StripRichText(in), want) << in;
}

TEST(UiTextTest, RunsCarryNestedStyles) {
    auto lines = ParseRichText("<b>x<i>y<color=red>z</color></i></b><size=20>w</size>", Base());
    ASSERT_EQ(lines.size(), 1u);
    const auto& r = lines[0].runs;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].text, "x");
    EXPECT_TRUE(r[0].bold);
    EXPECT_FALSE(r[0].italic);
    EXPECT_EQ(r[1].text, "y");
    EXPECT_TRUE(r[1].bold && r[1].italic);
    EXPECT_EQ(r[2].text, "z");
    EXPECT_EQ(r[2].color, kRed);
    EXPECT_TRUE(r[2].bold && r[2].italic);
    EXPECT_EQ(r[3].text, "w");
    EXPECT_FALSE(r[3].bold || r[3].italic);
    EXPECT_EQ(r[3].size, 20);
    EXPECT_EQ(r[3].color, Base().color);

    // Closing an outer tag closes the inner ones opened after it.
    lines = ParseRichText("<b><i>a</b>b</i>", Base());
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_TRUE(lines[0].runs[0].italic);
    EXPECT_FALSE(lines[0].runs[1].italic || lines[0].runs[1].bold);

    // Colours with alpha, and a style that spans a line break.
    lines = ParseRichText("<color=#00FF0080>a\nb</color>c", Base());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].runs[0].color.a, 128 / 255.f, 1e-6f);
    EXPECT_EQ(lines[1].runs[0].text, "b");
    EXPECT_EQ(lines[1].runs[0].color.g, 1);
    EXPECT_EQ(lines[1].runs[1].text, "c");
}

TEST(UiTextTest, TypedElementsStayWellFormed) {
    // A line typed element by element, each carrying its open tags and, once met, their closings.
    const char* elements[] = {"<color=#FFD700>ก</color>", "<color=#FFD700>ข</color>", " ", "ค"};
    std::string shown;
    for (const char* e : elements) shown += e;
    auto lines = ParseRichText(shown, Base());
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "กข");
    EXPECT_EQ(lines[0].runs[1].text, " ค");

    // Every byte prefix of a marked-up line parses, and shows a prefix of the whole line.
    const std::string full = "<b>ส<color=#FF0000AA>วั</color></b> <size=20>สดี</size> a < b";
    const std::string whole = StripRichText(full);
    for (size_t n = 0; n <= full.size(); ++n) {
        const std::string part = StripRichText(full.substr(0, n));
        EXPECT_EQ(whole.compare(0, part.size(), part), 0) << n;
    }
}

TEST(UiTextTest, LabelWithoutRichTextShowsTags) {
    Text t;
    t.text = "<b>a</b>\nb";
    t.color = kRed;
    t.fontStyle = FontStyle::Italic;
    EXPECT_EQ(t.VisibleText(), "a\nb");
    EXPECT_TRUE(t.Lines()[0].runs[0].italic);
    EXPECT_EQ(t.Lines()[0].runs[0].color, kRed);
    t.richText = false;
    EXPECT_EQ(t.VisibleText(), "<b>a</b>\nb");
}

TEST(UiTextTest, Utf8Helpers) {
    std::string s = "กa";
    EXPECT_EQ(CountCodePoints(s), 2u);
    PopCodePoint(s);
    EXPECT_EQ(s, "ก");
    PopCodePoint(s);
    EXPECT_EQ(s, "");
    PopCodePoint(s);  // empty stays empty
    EXPECT_EQ(s, "");
    // Overlong forms and surrogates are not characters.
    const std::string bad[] = {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (const auto& b : bad) {
        size_t i = 0;
        EXPECT_EQ(DecodeUtf8(b, i), 0xFFFDu);
        EXPECT_EQ(i, 1u);
    }
    std::string out;
    AppendUtf8(out, 0x0E01);
    EXPECT_EQ(out, "ก");
}
