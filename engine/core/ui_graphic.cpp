/*
 * Turns UTF-8 text, optionally with inline style tags, into lines of styled runs, and works out
 * the preferred sizes of images and texts. Text::Lines builds a base style from the component and
 * either hands it to the tag parser or splits on newlines only; VisibleText and PreferredSize both
 * start from its result. The tag parser walks the string once, keeping the current style and a
 * stack of open tags, and starts a new run when the style really differs. One process-wide slot
 * holds the text measurer, and a rough estimate stands in while that slot is empty.
 */
#include "engine/core/ui_graphic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/backend_io.h"

namespace eng {

// ---------- UTF-8 ----------

char32_t DecodeUtf8(std::string_view s, size_t& i) {
    // The caller must pass i < s.size(). Each call moves i forward by at least one byte, so a loop
    // over the string ends even on malformed input.
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the string costs one byte and yields U+FFFD; its remaining
    // bytes are then read on their own.
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 give cp 0 with len 2, below the minimum 0x80, so they are refused. Only C0
    // is consumed, and the stray 80 becomes a second U+FFFD.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return cp;
}

// Writes one to four bytes; a surrogate or out-of-range value is written as U+FFFD. For example
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Counts what DecodeUtf8 returns, so each U+FFFD it yields for malformed input counts as one
// character.
size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) DecodeUtf8(s, i);
    return n;
}

void PopCodePoint(std::string& s) {
    if (s.empty()) return;
    // Walk from the start so a malformed tail still loses exactly what one read consumed.
    size_t i = 0, last = 0;
    while (i < s.size()) {
        last = i;
        DecodeUtf8(s, i);
    }
    s.resize(last);
}

// ---------- rich text ----------

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string LowerStr(std::string_view s) {
    std::string o(s);
    for (char& c : o) c = Lower(c);
    return o;
}
int Hex(char c) {
    c = Lower(c);
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
// Strips one pair of matching quotes. A lone quote or a mismatched pair is left in place, which
// makes the value fail to parse later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

struct Named {
    const char* name;
    Color c;
};
// Names must be lower case here, because ParseColor lowers its input before comparing.
constexpr Named kNames[] = {
    {"aqua", {0, 1, 1, 1}},          {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"brown", {165 / 255.f, 42 / 255.f, 42 / 255.f, 1}},
    {"cyan", {0, 1, 1, 1}},          {"darkblue", {0, 0, 160 / 255.f, 1}},
    {"fuchsia", {1, 0, 1, 1}},       {"green", {0, 128 / 255.f, 0, 1}},
    {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
    {"gray", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
    {"lightblue", {173 / 255.f, 216 / 255.f, 230 / 255.f, 1}},
    {"lime", {0, 1, 0, 1}},          {"magenta", {1, 0, 1, 1}},
    {"maroon", {128 / 255.f, 0, 0, 1}},
    {"navy", {0, 0, 128 / 255.f, 1}},
    {"olive", {128 / 255.f, 128 / 255.f, 0, 1}},
    {"orange", {1, 165 / 255.f, 0, 1}},
    {"purple", {128 / 255.f, 0, 128 / 255.f, 1}},
    {"red", {1, 0, 0, 1}},           {"silver", {192 / 255.f, 192 / 255.f, 192 / 255.f, 1}},
    {"teal", {0, 128 / 255.f, 128 / 255.f, 1}},
    {"white", {1, 1, 1, 1}},         {"yellow", {1, 1, 0, 1}},
};

enum class Tag { B, I, Color, Size };
// Holds a snapshot of the whole style, not just the property the tag changes, so closing a tag
// also undoes what was opened inside it.
struct Open {
    Tag tag;
    TextRun before;  // the style in force before it opened
};

// A known tag's body (between < and >): applies it to style and the stack, or false for text.
bool ApplyTag(std::string_view body, TextRun& style, std::vector<Open>& open) {
    // Tag names are matched in lower case, while values are cut from body at the same offsets,
    // since lowering keeps the length.
    const std::string low = LowerStr(body);
    // Must run before style is changed, or the closing tag would restore the new style instead of
    // the old one.
    auto push = [&](Tag t) { open.push_back({t, style}); };
    if (low == "b") {
        push(Tag::B);
        style.bold = true;
        return true;
    }
    if (low == "i") {
        push(Tag::I);
        style.italic = true;
        return true;
    }
    if (low.rfind("color=", 0) == 0) {
        Color c;
        if (!ParseColor(Unquote(body.substr(6)), c)) return false;
        push(Tag::Color);
        style.color = c;
        return true;
    }
    if (low.rfind("size=", 0) == 0) {
        std::string_view v = Unquote(body.substr(5));
        float n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number has to fill the whole value: "12px" is refused and the tag stays visible as
        // text, as do zero, negative and non-finite sizes.
        if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(n) || n <= 0) return false;
        push(Tag::Size);
        style.size = std::min(n, 1000.0f);
        return true;
    }
    Tag closing;
    if (low == "/b") closing = Tag::B;
    else if (low == "/i") closing = Tag::I;
    else if (low == "/color") closing = Tag::Color;
    else if (low == "/size") closing = Tag::Size;
    else return false;
    // Searches from the innermost tag outwards and drops everything above the match. In
    // "<b><i>x</b>y" the closing b also ends the italics, so y is plain, and a later "</i>" finds
    // nothing to close.
    for (size_t k = open.size(); k-- > 0;) {
        if (open[k].tag != closing) continue;
        style = open[k].before;
        open.resize(k);
        return true;
    }
    return true;  // nothing to close: dropped
}

// Could this unfinished "<..." still become a tag once more characters arrive?
bool IsTagStart(std::string_view rest) {
    // rest begins with '<' and has no '>' after it. A lone "<" leaves an empty string, which is a
    // prefix of every form, so it counts as a start; "< 5" matches none and stays text.
    const std::string low = LowerStr(rest.substr(1));
    static const char* kForms[] = {"b", "i", "/b", "/i", "/color", "/size", "color=", "size="};
    for (const char* f : kForms) {
        std::string_view form(f);
        if (form.rfind(low, 0) == 0) return true;  // a prefix of the form
        if (form.back() == '=' && low.rfind(form, 0) == 0) return true;  // value still coming
    }
    return false;
}
}  // namespace

// Accepts '#' with 3, 4, 6 or 8 hex digits, or a name from the table in any case. On failure out
// is left untouched.
bool ParseColor(std::string_view v, Color& out) {
    if (v.empty()) return false;
    if (v[0] == '#') {
        std::string_view h = v.substr(1);
        for (char c : h)
            if (Hex(c) < 0) return false;
        auto byte = [&](size_t k) { return static_cast<float>(Hex(h[k]) * 16 + Hex(h[k + 1])) / 255.f; };
        // Multiplying by 17 doubles the digit: f gives 255 and 8 gives 136, so "#f80" equals
        // "#ff8800".
        auto nib = [&](size_t k) { return static_cast<float>(Hex(h[k]) * 17) / 255.f; };
        if (h.size() == 6 || h.size() == 8) {
            out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.f};
            return true;
        }
        if (h.size() == 3 || h.size() == 4) {
            out = {nib(0), nib(1), nib(2), h.size() == 4 ? nib(3) : 1.f};
            return true;
        }
        return false;
    }
    const std::string low = LowerStr(v);
    for (const auto& n : kNames)
        if (low == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

std::vector<TextLine> ParseRichText(std::string_view text, const TextRun& base) {
    // There is at least one line, even for empty text, so lines.back() is valid throughout. Style
    // and open tags carry over line breaks.
    std::vector<TextLine> lines(1);
    TextRun style = base;
    style.text.clear();
    std::vector<Open> open;
    std::string buf;
    // Moves the buffered text into the current line under the current style, so it has to run
    // before either of them changes. Text whose style equals the last run's is joined to it:
    // "a<b></b>c" ends as one run "ac".
    auto flush = [&] {
        if (buf.empty()) return;
        auto& runs = lines.back().runs;
        if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold &&
            runs.back().italic == style.italic && runs.back().size == style.size) {
            runs.back().text += buf;
        } else {
            TextRun r = style;
            r.text = std::move(buf);
            runs.push_back(std::move(r));
        }
        buf.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            ++i;
            continue;
        }
        if (c == '<') {
            const size_t close = text.find('>', i);
            if (close == std::string_view::npos) {
                // Text revealed character by character would otherwise flash half a tag. The
                // unfinished tail is left out, and what came before it is still flushed below.
                if (IsTagStart(text.substr(i))) break;
            } else {
                // ApplyTag edits style in place, yet the buffered text belongs to the old style,
                // hence the copy and the swap around flush.
                TextRun before = style;
                std::vector<Open> openBefore = open;
                if (ApplyTag(text.substr(i + 1, close - i - 1), style, open)) {
                    // The text so far keeps the old style.
                    TextRun now = style;
                    style = before;
                    flush();
                    style = now;
                    i = close + 1;
                    continue;
                }
                open = std::move(openBefore);
                style = before;
            }
        }
        // A '<' that opens no known tag lands here as plain text and scanning resumes at the next
        // character, so in "<x<b>" the inner b tag is still found.
        buf += c;
        ++i;
    }
    flush();
    return lines;
}

// Styles are discarded, so the default base does not matter. An unfinished tag at the end is
// dropped too, as in ParseRichText.
std::string StripRichText(std::string_view text) {
    std::string out;
    const auto lines = ParseRichText(text, TextRun{});
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k) out += '\n';
        for (auto& r : lines[k].runs) out += r.text;
    }
    return out;
}

// ---------- Image ----------

void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.f : std::clamp(v, 0.0f, 1.0f); }

// At 100 pixels per unit a pixel is one layout unit; a sprite 256 wide at 200 gives 128. A density
// of zero or less is treated as 100, which avoids dividing by zero.
Vec2 Image::PreferredSize() const {
    if (!sprite) return {0, 0};
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    return {sprite->width * 100 / ppu, sprite->height * 100 / ppu};
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    // Bringing both anchors to one point makes the size delta the full size rather than an
    // addition to a stretched rect.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(PreferredSize());
}

// ---------- Text ----------

namespace {
// A function-local static is built on first use, so a measurer can be installed even during
// another unit's static initialisation.
Text::Measurer& MeasurerSlot() {
    static Text::Measurer m;
    return m;
}
}  // namespace

void backend::SetTextMeasurer(Text::Measurer m) { MeasurerSlot() = std::move(m); }

std::vector<TextLine> Text::Lines() const {
    TextRun base;
    base.color = color;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    base.size = static_cast<float>(fontSize);
    if (richText) return ParseRichText(text, base);
    std::vector<TextLine> lines(1);
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // An empty part adds no run but its line remains: "a\n\nb" gives three lines, the middle
        // one without runs.
        if (!part.empty()) {
            TextRun r = base;
            r.text = std::move(part);
            lines.back().runs.push_back(std::move(r));
        }
        if (nl == std::string::npos) break;
        lines.emplace_back();
        start = nl + 1;
    }
    return lines;
}

// Follows the richText flag: with it off, tags are part of the visible text, unlike in
// StripRichText.
std::string Text::VisibleText() const {
    std::string out;
    const auto lines = Lines();
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k) out += '\n';
        for (auto& r : lines[k].runs) out += r.text;
    }
    return out;
}

Vec2 Text::PreferredSize() const {
    const auto lines = Lines();
    // An installed measurer decides alone; the estimate below is not mixed in.
    if (auto& m = MeasurerSlot()) return m(*this, lines);
    float w = 0, h = 0;
    for (auto& l : lines) {
        // Starting from fontSize gives empty lines a height and keeps smaller runs from shrinking
        // a line. With fontSize 20 and lineSpacing 1, "Hello" is estimated at 5 * 20 * 0.5 = 50
        // wide and 20 * 1.2 = 24 high.
        float lw = 0, size = static_cast<float>(fontSize);
        for (auto& r : l.runs) {
            lw += static_cast<float>(CountCodePoints(r.text)) * r.size * 0.5f;
            size = std::max(size, r.size);
        }
        w = std::max(w, lw);
        h += size * 1.2f * lineSpacing;
    }
    return {w, h};
}

}  // namespace eng
