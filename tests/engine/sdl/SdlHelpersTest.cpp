/*
 * Checks the SDL layer's helpers on plain values, without opening a window, a font or an audio
 * device. Layout cases build their input with Line, measure it with Measure and read the result
 * back with RowText, so the expected breaks can be worked out by hand. The layout, fill and
 * pointer tests walk tables of inputs and results, while the tone and cache tests make their calls
 * one after another. In the cache and pointer tests the order of calls is the thing tested, since
 * each step depends on the state left by the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/sdl/lru_cache.h"
#include "engine/sdl/pointer_pump.h"
#include "engine/sdl/sdl_draw.h"
#include "engine/sdl/text_layout.h"
#include "engine/sdl/tone.h"

using namespace eng;
using namespace eng::sdl;

namespace {

// Every code point 10 wide, marks 0: enough to see where rows break.
float Measure(const std::string& s, const TextRun&) {
    // DecodeUtf8 moves i past the character it reads, so the loop has no step of its own. The
    // run's style is ignored: bold text measures the same as plain.
    float w = 0;
    for (size_t i = 0; i < s.size();) w += JoinsPrevious(DecodeUtf8(s, i)) ? 0.f : 10.f;
    return w;
}

// Each pair becomes one run, in order, and that order gives the indices that a laid-out piece
// refers to in its run field.
TextLine Line(std::initializer_list<std::pair<const char*, bool>> runs) {
    TextLine l;
    for (auto& [t, bold] : runs) {
        TextRun r;
        r.text = t;
        r.bold = bold;
        l.runs.push_back(r);
    }
    return l;
}

std::string RowText(const LaidRow& r) {
    std::string s;
    for (auto& p : r.pieces) s += p.text;
    return s;
}

}  // namespace

TEST(SdlTextLayout, WrapsAtSpacesAndDropsTrailingOnes) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> rows;
    } cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 70, {"one two", "three"}},  // exactly fits: no break
        {"one two three", 69, {"one", "two", "three"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // a word longer than the row
        {"", 50, {""}},
    };
    // At 10 a letter "one two" is 70 wide, so widths 75 and 70 hold it and 69 does not. The space
    // at a break shows up in neither row. Width 0 means no wrapping, and an empty text still gives
    // one empty row.
    for (auto& c : cases) {
        auto rows = LayoutRows({Line({{c.text, false}})}, c.width, Measure);
        // The sizes must match before the loop below, which indexes the expected rows by the count
        // laid out.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.text << " @" << c.width;
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(RowText(rows[i]), c.rows[i]) << c.text << " @" << c.width;
    }
}

TEST(SdlTextLayout, KeepsThaiMarksWithTheirLetterAndStylesApart) {
    // "น้ำ" is one letter with two marks: a row one letter wide may not split it.
    auto rows = LayoutRows({Line({{"น้ำน้ำ", false}})}, 15, Measure);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowText(rows[0]), "น้ำ");
    EXPECT_EQ(RowText(rows[1]), "น้ำ");
    // A word spanning two styles stays one word and keeps its two pieces.
    rows = LayoutRows({Line({{"ab ", false}, {"cd", true}, {"ef", false}})}, 45, Measure);
    // The text is 70 wide against 45, and its one space comes after "ab", so "cd" and "ef" go down
    // together as a row of 40. run is the index in the source line, hence 2 for the second piece,
    // and x counts from the start of the row, past the 20 of "cd".
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].pieces.size(), 2u);
    EXPECT_EQ(rows[1].pieces[0].text, "cd");
    EXPECT_EQ(rows[1].pieces[1].run, 2);
    EXPECT_FLOAT_EQ(rows[1].pieces[1].x, 20);
    EXPECT_FLOAT_EQ(rows[1].width, 40);
}

TEST(SdlFill, PolygonsCoverTheAskedShare) {
    // Shoelace formula; the modulo joins the last point to the first. The absolute value accepts
    // either winding, and as the polygon lies in a unit square its area is the filled share
    // itself.
    auto area = [](const std::vector<Vec2>& p) {
        float a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vec2 u = p[i], v = p[(i + 1) % p.size()];
            a += u.x * v.y - v.x * u.y;
        }
        return std::abs(a) * 0.5f;
    };
    struct Case {
        FillMethod m;
        int origin;
        bool cw;
        float amount, area;
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f},   {FillMethod::Vertical, 1, true, 0.6f, 0.6f},
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f},  {FillMethod::Radial360, 2, false, 0.5f, 0.5f},
        {FillMethod::Radial360, 3, true, 1.0f, 1.0f},    {FillMethod::Radial360, 1, true, 0.125f, 0.125f},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f},    {FillMethod::Radial90, 0, false, 0.5f, 0.5f},
        {FillMethod::Radial90, 2, true, 1.0f, 1.0f},     {FillMethod::Radial360, 0, true, 0.0f, 0.0f},
    };
    for (auto& c : cases) {
        auto p = FillPolygon(c.m, c.origin, c.cw, c.amount);
        // An empty polygon counts as area 0, so a fill of nothing may return no points at all.
        EXPECT_NEAR(p.empty() ? 0.f : area(p), c.area, 1e-4f) << static_cast<int>(c.m) << " " << c.origin << " " << c.amount;
        for (Vec2 v : p) EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1);
    }
    // Clockwise from the bottom, a quarter lies in the bottom-left quadrant.
    for (Vec2 v : FillPolygon(FillMethod::Radial360, 0, true, 0.25f)) EXPECT_LE(v.x, 0.5f + 1e-5f);
    // Area cannot tell a fill from its mirror image, so the side is checked too: turning the other
    // way, the same quarter lies right of the middle. The slack allows for rounding.
    for (Vec2 v : FillPolygon(FillMethod::Radial360, 0, false, 0.25f)) EXPECT_GE(v.x, 0.5f - 1e-5f);
}

TEST(SdlTone, EffectsDifferAndStartAndEndSilent) {
    auto a = EffectTone("Sound/SE/00_a", 44100), b = EffectTone("Sound/SE/01_b", 44100);
    ASSERT_EQ(a.size(), b.size());
    // Worked left to right in whole numbers: 44100 * 15 / 100 = 6615, times 2 = 13230 samples.
    EXPECT_EQ(a.size(), 44100u * 15 / 100 * 2);
    EXPECT_NE(a, b);
    int peak = 0;
    for (auto s : a) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The lower bound matters because a buffer of zeros would pass all the checks below.
    EXPECT_GT(peak, 1000);
    EXPECT_LT(peak, 8000);  // quiet
    EXPECT_LE(std::abs(a.front()), 1);
    EXPECT_LE(std::abs(a.back()), 300);
}

TEST(SdlTone, MusicLoopsSeamlessly) {
    MusicTune t("Sound/BGM/0", 44100, 44100 * 3);
    EXPECT_EQ(t.Sample(0), t.Sample(44100 * 3));
    EXPECT_EQ(t.Sample(5), t.Sample(44100 * 3 + 5));
    // An index before the start counts back from the end, so -1 is sample 132299. A bare % would
    // not do, since in C++ -1 % 132300 is still -1.
    EXPECT_EQ(t.Sample(-1), t.Sample(44100 * 3 - 1));
    EXPECT_LE(std::abs(t.Sample(44100 * 3 - 1)), 200);  // faded at the loop point
    MusicTune tiny("x", 44100, 0);  // a degenerate length must not divide by zero
    EXPECT_EQ(tiny.Sample(10), tiny.Sample(0));
}

TEST(SdlLruCache, DropsTheLeastRecentWithinItsLimits) {
    int evicted = 0;
    // At most 3 entries and a total cost of 10; the third argument of Put is the entry's cost.
    LruCache<int, int> c(3, 10, [&](int&) { ++evicted; });
    c.Put(1, 1, 2);
    c.Put(2, 2, 2);
    c.Put(3, 3, 2);
    ASSERT_NE(c.Find(1), nullptr);  // 1 is now the most recent
    c.Put(4, 4, 2);                  // over the entry limit: 2 goes
    EXPECT_EQ(c.Find(2), nullptr);
    EXPECT_EQ(evicted, 1);
    // The three entries left cost 6, and 9 more makes 15. Dropping them one at a time gives 13,
    // 11, then 9, so all three have to go.
    c.Put(5, 5, 9);  // over the cost limit: everything but the new entry goes
    EXPECT_EQ(c.size(), 1u);
    EXPECT_NE(c.Find(5), nullptr);
    c.Put(5, 6, 1);  // replacing releases the old value
    EXPECT_EQ(*c.Find(5), 6);
    // The old cost of 9 is taken off before the new 1 is added.
    EXPECT_EQ(c.cost(), 1u);
}

namespace {

// One pump of pointer events: 'd' down, 'm' motion, 'u' up, each at x (y is 0).
struct PumpCase {
    const char* name;
    std::vector<std::vector<std::pair<char, float>>> pumps;
    // Needs one entry for each pump, empty pumps included.
    std::vector<std::pair<float, bool>> seen;  // what the game sees after each pump
};

}  // namespace

TEST(PointerPump, APressIsSeenWhereItWentDownHoweverQuickTheFlick) {
    const PumpCase cases[] = {
        {"slow drag", {{{'d', 10}}, {{'m', 20}}, {{'m', 30}}, {{'u', 30}}}, {{10, true}, {20, true}, {30, true}, {30, false}}},
        {"press and motion in one pump", {{{'d', 10}, {'m', 60}}, {}, {{'u', 60}}}, {{10, true}, {60, true}, {60, false}}},
        {"a whole flick in one pump", {{{'d', 10}, {'m', 40}, {'m', 70}, {'u', 70}}, {}, {}}, {{10, true}, {70, false}, {70, false}}},
        {"a tap in one pump", {{{'d', 10}, {'u', 10}}, {}}, {{10, true}, {10, false}}},
        {"hovering moves freely", {{{'m', 5}}, {{'m', 8}}}, {{5, false}, {8, false}}},
        {"a release, then a press in the next pump", {{{'d', 10}}, {{'u', 12}}, {{'d', 50}, {'m', 55}}, {}},
         {{10, true}, {12, false}, {50, true}, {55, true}}},
    };
    for (const PumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointerPump p;
        ASSERT_EQ(c.pumps.size(), c.seen.size());
        for (size_t i = 0; i < c.pumps.size(); ++i) {
            // Called even for a pump without events, because that is when a held-back state comes
            // out. In the whole flick, pump 0 shows the press at 10 although the pointer is
            // already up at 70; the empty pump 1 then shows 70 released, and 40 is never seen.
            p.BeginPump();
            for (const auto& [kind, x] : c.pumps[i]) {
                if (kind == 'd') p.Down({x, 0});
                else if (kind == 'm') p.Motion({x, 0});
                else p.Up({x, 0});
            }
            EXPECT_EQ(p.pos.x, c.seen[i].first) << "pump " << i;
            EXPECT_EQ(p.held, c.seen[i].second) << "pump " << i;
        }
    }
}
