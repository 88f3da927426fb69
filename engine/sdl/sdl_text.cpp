/*
 * Turns UTF-8 strings into cached white textures and places them for UI text, fitted labels and
 * emoji glyphs. Init picks the font files, Font opens them at a pixel size on demand, and Texture
 * renders a string that Draw and DrawLabel then tint through colour and alpha mods. Rows come from
 * Layout, which Draw and the installed measurer both use, so measured and drawn text wrap alike.
 * FitLabel caches the plan of a label separately from its textures. The object owns its fonts and
 * textures, so callers get borrowed pointers that a cache may release.
 */
#include "engine/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/core/backend_io.h"
#include "engine/core/log.h"
#include "engine/core/ui_rect.h"

namespace eng::sdl {

namespace {
constexpr size_t kMaxTextTextures = 2048;
constexpr size_t kMaxTextPixels = 8u << 20;  // about 32 MB of white text
constexpr size_t kMaxLayouts = 512;
constexpr size_t kMaxFonts = 48;
constexpr size_t kMaxGlyphTextures = 256;
constexpr size_t kMaxGlyphPixels = 8u << 20;
constexpr int kEmojiPx = 109;  // the colour emoji font's only bitmap size

// The size fills the low 16 bits, which the 400 pixel limit in Font respects, and the style flags
// sit above it: 20 px bold gives 20 + 65536 = 65556.
uint64_t FontKey(int px, bool bold, bool italic) {
    return static_cast<uint64_t>(px) | (bold ? 1u << 16 : 0u) | (italic ? 1u << 17 : 0u);
}

bool Exists(const std::filesystem::path& p) {
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// "Garuda.ttf" -> "Garuda-Bold.ttf" and so on, when the family has it.
std::filesystem::path Variant(const std::filesystem::path& regular, const char* suffix) {
    auto p = regular.parent_path() / (regular.stem().string() + suffix + regular.extension().string());
    return Exists(p) ? p : std::filesystem::path{};
}

// The first and last rows of a rendered text that carry ink (faint antialiasing left out).
void InkRows(SDL_Surface* s, int& top, int& bottom) {
    // bottom < top is the mark for "no ink", and it stays that way for a null surface, a pixel
    // format that is not 32 bit or a failed lock. Callers test it before they use the rows.
    top = 0;
    bottom = -1;
    if (!s || !s->format || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return;
    const Uint32 mask = s->format->Amask;
    const int shift = s->format->Ashift;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        bool ink = false;
        // With an alpha mask a pixel counts as ink above 24 of 255; without one, a pixel that is
        // not zero counts. The scan of a row stops at its first ink pixel.
        for (int x = 0; x < s->w && !ink; ++x) ink = mask ? ((row[x] & mask) >> shift) > 24 : row[x] != 0;
        if (!ink) continue;
        // True just at the first inked row, while bottom is still -1; after that only bottom
        // moves, so blank rows inside the text do not split the range.
        if (bottom < top) top = y;
        bottom = y;
    }
    SDL_UnlockSurface(s);
}

// Three decimals make cache keys stable against float noise: 1.0001 and 1.0002 both become "1.000"
// and share an entry.
void AppendNum(std::string& k, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    k += buf;
}
}  // namespace

bool HasThai(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        // DecodeUtf8 moves i past the character it reads, which is why the loop has no step of its
        // own.
        const char32_t c = DecodeUtf8(s, i);
        // The second range lies in the private use area and covers the shifted marks, so a string
        // holding just those still counts as Thai.
        if ((c >= 0x0E00 && c <= 0x0E7F) || (c >= 0xF700 && c <= 0xF71A)) return true;
    }
    return false;
}

// The caches of fonts and textures get a callback that frees the SDL handle of a dropped entry.
// Layouts and label plans hold plain data and need none.
TextSystem::TextSystem()
    : fonts_(kMaxFonts, kMaxFonts, [](TTF_Font*& f) { TTF_CloseFont(f); }),
      textures_(kMaxTextTextures, kMaxTextPixels, [](TextTexture& t) { SDL_DestroyTexture(t.tex); }),
      glyphs_(kMaxGlyphTextures, kMaxGlyphPixels, [](TextTexture& t) { SDL_DestroyTexture(t.tex); }),
      layouts_(kMaxLayouts, kMaxLayouts),
      labelPlans_(kMaxLayouts, kMaxLayouts) {}

TextSystem::~TextSystem() {
    // The measurer captures this object, so it is taken out before anything it would use is
    // cleared.
    if (measurer_) backend::SetTextMeasurer({});
    layouts_.Clear();
    labelPlans_.Clear();
    textures_.Clear();
    glyphs_.Clear();
    // Fonts must be closed before TTF_Quit, so the caches are emptied here and not left to the
    // member destructors, which run after this body. The textures likewise need their renderer
    // still alive at this point.
    fonts_.Clear();
    if (emojiFont_) TTF_CloseFont(emojiFont_);
    if (TTF_WasInit()) TTF_Quit();
}

bool TextSystem::Init() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log(std::string("SDL: no text: ") + TTF_GetError());
        return false;
    }
    // A clear Thai sans that also carries the shifted tone marks (U+F705..U+F709) the game's Thai
    // fix-up writes, with Latin letters in the same family.
    std::vector<std::filesystem::path> candidates;
    // The folder counts before the name: any listed font in the first folder wins over Garuda in
    // the second. DejaVu Sans is tried last.
    for (const char* dir : {"/usr/share/fonts/truetype/tlwg", "/usr/share/fonts/opentype/tlwg", "/usr/local/share/fonts"})
        for (const char* name : {"Garuda.ttf", "Loma.ttf", "Waree.ttf", "Garuda.otf", "Loma.otf", "Waree.otf"})
            candidates.push_back(std::filesystem::path(dir) / name);
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (auto& c : candidates)
        if (Exists(c)) {
            regular_ = c;
            break;
        }
    if (regular_.empty()) {
        Log("SDL: no font found; text is not drawn");
        return false;
    }
    // A path from the environment is taken without a check that it exists; a wrong one shows up as
    // a log line when Glyphs first opens the font.
    if (const char* e = std::getenv("STALL_EMOJI_FONT"); e && *e) emoji_ = e;
    else
        for (const char* c : {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "/usr/share/fonts/noto/NotoColorEmoji.ttf"})
            if (Exists(c)) {
                emoji_ = c;
                break;
            }
    // A variant that is not on disk leaves its path empty, and Font then has SDL_ttf synthesise
    // the style from the regular file.
    bold_ = Variant(regular_, "-Bold");
    italic_ = Variant(regular_, "-Oblique");
    if (italic_.empty()) italic_ = Variant(regular_, "-Italic");
    boldItalic_ = Variant(regular_, "-BoldOblique");
    int ma = 0, mi = 0, pa = 0;
    // SDL_ttf reports 0.0.0 when built without HarfBuzz. This must be settled before the first
    // Font call, which sets the text direction according to it.
    TTF_GetHarfBuzzVersion(&ma, &mi, &pa);
    harfBuzz_ = ma + mi + pa > 0;
    // A missing glyph is only logged; Init still succeeds with that font.
    if (TTF_Font* f = Font(20, false, false)) {
        for (char32_t cp : {0xF705u, 0xF709u, 0x0E01u})
            if (!TTF_GlyphIsProvided32(f, cp)) Log("SDL: font " + regular_.string() + " lacks a Thai glyph");
    }
    return true;
}

// Size 14 at scale 1.5 gives 21 px, 0.3 gives 1 and 500 gives 400. The negated comparison also
// sends NaN to 1.
int TextSystem::PixelSize(float size, float scale) {
    const float px = size * scale;
    if (!(px > 1)) return 1;
    return std::min(400, static_cast<int>(std::lround(px)));
}

// Returns a font owned by the cache, to be used at once and not kept or closed by the caller. A
// failed open gives null and is not remembered, so the next call tries again.
TTF_Font* TextSystem::Font(int px, bool bold, bool italic) {
    if (!ready()) return nullptr;
    px = std::clamp(px, 1, 400);
    const uint64_t key = FontKey(px, bold, italic);
    if (TTF_Font** f = fonts_.Find(key)) return *f;
    std::filesystem::path file = regular_;
    int synth = TTF_STYLE_NORMAL;
    if (bold && italic) {
        if (!boldItalic_.empty()) file = boldItalic_;
        else synth = TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    } else if (bold) {
        if (!bold_.empty()) file = bold_;
        else synth = TTF_STYLE_BOLD;
    } else if (italic) {
        if (!italic_.empty()) file = italic_;
        else synth = TTF_STYLE_ITALIC;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    // A variant file that exists but does not open falls back to the regular one, and the whole
    // requested style is then synthesised.
    if (!f && file != regular_) {
        f = TTF_OpenFont(regular_.c_str(), px);
        synth = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    }
    if (!f) return nullptr;
    TTF_SetFontStyle(f, synth);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (harfBuzz_) TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    return fonts_.Put(key, f);
}

namespace {
// One cached font serves many strings, so the script is set before each measuring or rendering;
// otherwise the script of the previous string would still apply. A string mixing Thai and Latin is
// shaped as Thai.
void SetScript(TTF_Font* f, const std::string& text, bool hb) {
    if (hb) TTF_SetFontScriptName(f, HasThai(text) ? "Thai" : "Latn");
}
}  // namespace

// Uses the same font and script setup as Texture, so that layout and drawing agree on widths.
// Empty text, a missing font and a failed measurement all give 0.
float TextSystem::Width(const std::string& text, int px, bool bold, bool italic) {
    TTF_Font* f = Font(px, bold, italic);
    if (!f || text.empty()) return 0;
    SetScript(f, text, harfBuzz_);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

int TextSystem::LineSkip(int px, bool bold, bool italic) {
    TTF_Font* f = Font(px, bold, italic);
    return f ? TTF_FontLineSkip(f) : px;
}

int TextSystem::Ascent(int px, bool bold, bool italic) {
    TTF_Font* f = Font(px, bold, italic);
    return f ? TTF_FontAscent(f) : px;
}

const TextTexture* TextSystem::Texture(SDL_Renderer* r, const std::string& text, int px, bool bold, bool italic) {
    if (text.empty() || !r) return nullptr;
    std::string key = text;
    // The separator keeps text and size apart: without it "a1" at 2 px and "a" at 12 px would
    // share a key.
    key += '\x1f';
    key += std::to_string(px);
    key += bold ? 'b' : '-';
    key += italic ? 'i' : '-';
    if (TextTexture* t = textures_.Find(key)) return t->tex ? t : nullptr;
    TextTexture t;
    if (TTF_Font* f = Font(px, bold, italic)) {
        SetScript(f, text, harfBuzz_);
        // Rendered in white because the colour mod multiplies: one texture then serves every text
        // colour and the outline.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            // The ink rows have to be read here, while the pixels are still in the surface.
            InkRows(s, t.inkTop, t.inkBottom);
            t.tex = SDL_CreateTextureFromSurface(r, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        }
    }
    // A failure is remembered too, so it is not retried every frame.
    TextTexture& kept = textures_.Put(key, t, static_cast<size_t>(std::max(1, t.w * t.h)));
    return kept.tex ? &kept : nullptr;
}

std::shared_ptr<const TextSystem::Block> TextSystem::Layout(const std::vector<TextLine>& lines, float scale,
                                                            float maxWidth, float lineSpacing, float baseSize) {
    // The key holds what affects wrapping and size. Run colours are left out: rows refer to their
    // source line and run by index, and Draw reads the colours from the current lines, so a colour
    // change reuses the layout.
    std::string key;
    AppendNum(key, scale);
    key += '|';
    AppendNum(key, maxWidth);
    key += '|';
    AppendNum(key, lineSpacing);
    key += '|';
    AppendNum(key, baseSize);
    for (auto& l : lines) {
        key += '\n';
        for (auto& run : l.runs) {
            key += '\x1e';
            AppendNum(key, run.size);
            key += run.bold ? 'b' : '-';
            key += run.italic ? 'i' : '-';
            key += run.text;
        }
    }
    if (auto* b = layouts_.Find(key)) return *b;
    auto block = std::make_shared<Block>();
    // Text is measured in scaled pixels, so maxWidth must be in scaled pixels as well.
    block->rows = LayoutRows(lines, maxWidth, [&](const std::string& text, const TextRun& st) {
        return Width(text, PixelSize(st.size, scale), st.bold, st.italic);
    });
    const int basePx = PixelSize(baseSize, scale);
    for (auto& row : block->rows) {
        int px = 0;
        bool bold = false;
        const TextLine& src = lines[static_cast<size_t>(row.sourceLine)];
        for (auto& p : row.pieces) {
            const TextRun& st = src.runs[static_cast<size_t>(p.run)];
            const int rp = PixelSize(st.size, scale);
            // The largest run sets the height and baseline of the row: runs of 14 and 20 px give a
            // 20 px row. On a tie the first run decides about bold.
            if (rp > px) px = rp, bold = st.bold;
        }
        // A row without pieces, such as an empty line, takes the height of the base size.
        if (px == 0) px = basePx;
        const float h = static_cast<float>(LineSkip(px, bold, false)) * lineSpacing;
        block->rowHeight.push_back(h);
        block->rowAscent.push_back(static_cast<float>(Ascent(px, bold, false)));
        block->height += h;
        block->width = std::max(block->width, row.width);
    }
    // Shared ownership lets a caller go on using the block even if the cache drops it meanwhile.
    return layouts_.Put(key, block);
}

// Works in three passes: collect a quad for each piece, shift them together so the ink stays in
// the rect, then draw outlines and text.
void TextSystem::Draw(SDL_Renderer* r, const UiDrawItem& item, int screenH) {
    if (!ready() || item.lines.empty()) return;
    float baseSize = 0;
    for (auto& l : item.lines)
        for (auto& run : l.runs) baseSize = std::max(baseSize, run.size);
    if (baseSize <= 0) baseSize = 14;
    const Rect& rc = item.drawRect;
    // Half a pixel of slack: a rect sized by the measurer must not wrap its own text.
    const float maxW = item.wrap ? rc.w + 0.5f : 0;
    auto block = Layout(item.lines, item.pixelScale, maxW, item.lineSpacing, baseSize);
    // Item rects have y up and SDL has y down: on a 600 pixel high screen a rect with y 100 and
    // height 40 starts at 600 - 140 = 460.
    const float top = static_cast<float>(screenH) - (rc.y + rc.h);
    float y = top;
    const int a = static_cast<int>(item.alignment);
    // Alignment counts row by row through a 3 by 3 grid: 5 gives column 2 (right) and row 1
    // (middle).
    const int col = a % 3, rowAlign = a / 3;
    if (rowAlign == 1) y += (rc.h - block->height) * 0.5f;
    else if (rowAlign == 2) y += rc.h - block->height;
    // The sign turns because the y axis does; the pivot is flipped the same way below.
    const float rad = -item.rotation * 3.14159265f / 180.f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float pvx = item.pivot.x, pvy = static_cast<float>(screenH) - item.pivot.y;

    struct Quad {
        const TextTexture* t;
        SDL_FRect dst;
        SDL_Color c;
    };
    std::vector<Quad> quads;
    for (size_t i = 0; i < block->rows.size(); ++i) {
        const LaidRow& row = block->rows[i];
        float x = rc.x;
        if (col == 1) x += (rc.w - row.width) * 0.5f;
        else if (col == 2) x += rc.w - row.width;
        const TextLine& src = item.lines[static_cast<size_t>(row.sourceLine)];
        for (auto& p : row.pieces) {
            const TextRun& st = src.runs[static_cast<size_t>(p.run)];
            const int px = PixelSize(st.size, item.pixelScale);
            const TextTexture* t = Texture(r, p.text, px, st.bold, st.italic);
            if (!t) continue;
            // Lines up the baselines: in a row with ascent 20, a piece with ascent 14 starts 6
            // pixels lower.
            const float py = y + block->rowAscent[i] - static_cast<float>(Ascent(px, st.bold, st.italic));
            auto to8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
            quads.push_back({t, {std::round(x + p.x), std::round(py), static_cast<float>(t->w), static_cast<float>(t->h)},
                             {to8(st.color.r), to8(st.color.g), to8(st.color.b), to8(st.color.a)}});
        }
        y += block->rowHeight[i];
    }
    // The font's line box may be taller than the rect it is aligned in, and Thai marks reach to
    // its edges: a block whose ink fits the rect is moved into it whole.
    float inkTop = 0, inkBottom = 0;
    bool inked = false;
    for (const Quad& q : quads) {
        if (q.t->inkBottom < q.t->inkTop) continue;
        // The +1 makes the bottom exclusive, so the difference below is a height in pixels.
        const float a = q.dst.y + static_cast<float>(q.t->inkTop), b = q.dst.y + static_cast<float>(q.t->inkBottom + 1);
        inkTop = inked ? std::min(inkTop, a) : a;
        inkBottom = inked ? std::max(inkBottom, b) : b;
        inked = true;
    }
    // With a rect from 100 to 130 and ink from 96 to 120, the whole block moves down by 4. One
    // shift for all quads keeps the row spacing; ink taller than the rect stays where alignment
    // put it.
    if (inked && inkBottom - inkTop <= rc.h) {
        const float bottom = top + rc.h;
        const float shift = inkTop < top ? top - inkTop : inkBottom > bottom ? bottom - inkBottom : 0;
        for (Quad& q : quads) q.dst.y += std::round(shift);
    }
    auto blit = [&](const Quad& q, float dx, float dy, SDL_Color c) {
        if (c.a == 0) return;
        SDL_FRect d = q.dst;
        d.x += dx;
        d.y += dy;
        // Mods stay on a texture, and cached textures are shared between items, so they are set
        // before every copy.
        SDL_SetTextureColorMod(q.t->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(q.t->tex, c.a);
        if (item.rotation == 0) {
            SDL_RenderCopyF(r, q.t->tex, nullptr, &d);
            return;
        }
        // Moves the centre of the quad around the item's pivot, then has SDL turn the quad about
        // its own centre. Together this rotates the block as one rigid piece.
        const float cx = d.x + d.w * 0.5f - pvx, cy = d.y + d.h * 0.5f - pvy;
        d.x = pvx + cx * cs - cy * sn - d.w * 0.5f;
        d.y = pvy + cx * sn + cy * cs - d.h * 0.5f;
        SDL_RenderCopyExF(r, q.t->tex, nullptr, &d, -item.rotation, nullptr, SDL_FLIP_NONE);
    };
    // The outline is four diagonal copies under the text. All of them are drawn before any text,
    // so the outline of one piece cannot cover its neighbour. Its alpha is scaled by the text's:
    // 0.5 with text alpha 128 gives 64.
    if (item.outline) {
        const float dx = item.outlineDistance.x, dy = -item.outlineDistance.y;
        for (auto& q : quads) {
            SDL_Color oc{static_cast<Uint8>(std::lround(std::clamp(item.outlineColor.r, 0.f, 1.f) * 255)),
                         static_cast<Uint8>(std::lround(std::clamp(item.outlineColor.g, 0.f, 1.f) * 255)),
                         static_cast<Uint8>(std::lround(std::clamp(item.outlineColor.b, 0.f, 1.f) * 255)),
                         static_cast<Uint8>(std::lround(std::clamp(item.outlineColor.a * q.c.a / 255.f, 0.f, 1.f) * 255))};
            for (auto [sx, sy] : {std::pair{1.f, 1.f}, {1.f, -1.f}, {-1.f, 1.f}, {-1.f, -1.f}}) blit(q, dx * sx, dy * sy, oc);
        }
    }
    for (auto& q : quads) blit(q, 0, 0, q.c);
}

namespace {
// Where a split of a label at a space keeps its two lines closest in width; npos without a space.
size_t BalancedSplit(const std::string& text, const std::function<float(const std::string&)>& width) {
    size_t best = std::string::npos;
    float bestW = 0;
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
        const std::string a = text.substr(0, i), b = text.substr(i + 1);
        // Skips splits at leading or trailing spaces, which would leave one line blank.
        if (a.find_first_not_of(' ') == std::string::npos || b.find_first_not_of(' ') == std::string::npos) continue;
        const float w = std::max(width(a), width(b));
        // The best split has the smallest wider half: widths 30|70 score 70 and 55|45 score 55, so
        // the second wins. A tie keeps the earlier space.
        if (best == std::string::npos || w < bestW) best = i, bestW = w;
    }
    return best;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
}  // namespace

// Finds how a label fits and remembers the plan by text, size and limits. The plan holds strings
// and offsets instead of texture pointers, since textures can be dropped while the plan lives on;
// a hit therefore asks Texture for each row again.
LabelFit TextSystem::FitLabel(SDL_Renderer* r, const std::string& text, int px, float maxW, float maxH, float minH) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px);
    for (float v : {maxW, maxH, minH}) {
        key += '|';
        AppendNum(key, v);
    }
    if (const LabelPlan* plan = labelPlans_.Find(key)) {
        LabelFit fit;
        fit.scaleX = plan->sx;
        fit.scaleY = plan->sy;
        fit.width = plan->w;
        fit.height = plan->h;
        for (size_t i = 0; i < plan->rows.size(); ++i) {
            const TextTexture* t = Texture(r, plan->rows[i], px, false, false);
            if (!t) return {};
            fit.rows.push_back({t, plan->tops[i], plan->ys[i]});
        }
        return fit;
    }
    std::vector<std::string> rows;
    LabelFit fit = FitLabelNow(r, text, px, maxW, maxH, minH, rows);
    // An empty fit is not stored, so the work is repeated at the next call.
    if (!fit.empty()) {
        LabelPlan plan{rows, {}, {}, fit.scaleX, fit.scaleY, fit.width, fit.height};
        for (const LabelFit::Row& row : fit.rows) plan.tops.push_back(row.top), plan.ys.push_back(row.y);
        labelPlans_.Put(key, std::move(plan));
    }
    return fit;
}

LabelFit TextSystem::FitLabelNow(SDL_Renderer* r, const std::string& text, int px, float maxW, float maxH, float minH,
                                 std::vector<std::string>& rows) {
    LabelFit fit;
    const TextTexture* whole = Texture(r, text, px, false, false);
    // Text that could not be rendered or has no ink gives an empty fit, which DrawLabel ignores.
    if (!whole || whole->w <= 0 || whole->inkBottom < whole->inkTop) return fit;
    // Every row's box reaches at least over the letters' body of its script (from the tallest
    // Latin capital, or the Thai consonant, down to the line), so that plain words of a row of
    // labels stand alike; marks above and below widen it to the row's own ink.
    const TextTexture* body = Texture(r, HasThai(text) ? "\u0E01" : "H", px, false, false);
    const float pad = std::max(2.f, static_cast<float>(px) * 0.12f);
    const float gap = std::max(2.f, static_cast<float>(px) * 0.15f);
    struct Laid {
        std::vector<LabelFit::Row> rows;
        float w = 0, h = 0;  // texture pixels, padded
    };
    // Stacks the rows by ink and not by line box. At 20 px the padding is 2.4 and the gap 3, so
    // one row with ink from 5 to 19 is 2.4 + 15 + 2.4 = 19.8 high.
    auto lay = [&](const std::vector<const TextTexture*>& ts) {
        Laid l;
        float y = pad;
        for (const TextTexture* t : ts) {
            int top = t->inkTop, bottom = t->inkBottom;
            if (body && body->inkBottom >= body->inkTop) top = std::min(top, body->inkTop), bottom = std::max(bottom, body->inkBottom);
            if (!l.rows.empty()) y += gap;
            l.rows.push_back({t, static_cast<float>(top), y});
            y += static_cast<float>(bottom - top + 1);
            l.w = std::max(l.w, static_cast<float>(t->w));
        }
        l.w += 2 * pad;
        l.h = y + pad;
        return l;
    };
    // The lowest vertical scale allowed: minH 10 at 20 px gives 0.5. It is capped at 1, so a label
    // is not enlarged.
    const float least = px > 0 ? std::min(1.f, minH / static_cast<float>(px)) : 1.f;
    // Scaled down whole to fit, no lower than the least size, then narrowed to the width.
    struct Option {
        const Laid* l = nullptr;
        float sx = 0, sy = 0;
        bool fits = false;  // in the height too
    };
    // A limit of 0 or less means unlimited. For a 200 by 40 box with maxW 80, maxH 40 and least
    // 0.5, k is 0.4, so sy is held at 0.5 and sx narrows to 0.4. The height 20 then fits.
    auto option = [&](const Laid& l) {
        Option o{&l};
        float k = 1;
        if (maxW > 0) k = std::min(k, maxW / l.w);
        if (maxH > 0) k = std::min(k, maxH / l.h);
        o.sy = std::max(k, least);
        o.sx = maxW > 0 ? std::min(o.sy, maxW / l.w) : o.sy;
        o.fits = maxH <= 0 || l.h * o.sy <= maxH + 0.5f;
        return o;
    };
    const Laid one = lay({whole});
    const Option o1 = option(one);
    Laid two;
    Option o2;
    const size_t at = BalancedSplit(text, [&](const std::string& part) { return Width(Trim(part), px, false, false); });
    if (at != std::string::npos) {
        const TextTexture* a = Texture(r, Trim(text.substr(0, at)), px, false, false);
        const TextTexture* b = Texture(r, Trim(text.substr(at + 1)), px, false, false);
        if (a && b && a->inkBottom >= a->inkTop && b->inkBottom >= b->inkTop) {
            two = lay({a, b});
            o2 = option(two);
        }
    }
    // Two lines where they fit and read clearly larger than one, or less squeezed than one.
    const bool useTwo = o2.fits && (o2.sx > o1.sx * 1.25f || (o1.sx < o1.sy && o2.sx > o1.sx));
    const Option& pick = useTwo ? o2 : o1;
    // The strings must match fit.rows in order and spelling, since FitLabel pairs them by index
    // and looks the textures up by them.
    if (useTwo) rows = {Trim(text.substr(0, at)), Trim(text.substr(at + 1))};
    else rows = {text};
    const float sx = pick.sx, sy = pick.sy;
    fit.scaleX = sx;
    fit.scaleY = sy;
    fit.width = pick.l->w * sx;
    fit.height = pick.l->h * sy;
    // Here y becomes scaled pixels while top stays in texture pixels; DrawLabel multiplies top by
    // scaleY itself.
    for (const LabelFit::Row& row : pick.l->rows) fit.rows.push_back({row.t, row.top, row.y * sy});
    return fit;
}

void TextSystem::DrawLabel(SDL_Renderer* r, const LabelFit& fit, float cx, float cy, SDL_Color c, double angle,
                           SDL_Color back) {
    if (fit.empty()) return;
    const float top = cy - fit.height * 0.5f;
    // The backing is a plain rect fill, which cannot be rotated, so it is drawn only for upright
    // labels.
    if (back.a > 0 && angle == 0) {
        const SDL_FRect b{cx - fit.width * 0.5f, top, fit.width, fit.height};
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, back.r, back.g, back.b, back.a);
        SDL_RenderFillRectF(r, &b);
    }
    const float rad = static_cast<float>(angle) * 3.14159265f / 180.f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    for (const LabelFit::Row& row : fit.rows) {
        const float w = static_cast<float>(row.t->w) * fit.scaleX, h = static_cast<float>(row.t->h) * fit.scaleY;
        // The row's centre, turned with the label about the box's centre.
        const float ox = 0, oy = top + row.y - row.top * fit.scaleY + h * 0.5f - cy;
        // Rows are centred across, so just the vertical offset matters. With cy 100, height 20,
        // row.y 2, row.top 5, scale 1 and a 30 pixel texture, the offset is 90 + 2 - 5 + 15 - 100
        // = 2.
        const float rx = cx + ox * cs - oy * sn, ry = cy + ox * sn + oy * cs;
        const SDL_FRect d{rx - w * 0.5f, ry - h * 0.5f, w, h};
        SDL_SetTextureColorMod(row.t->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(row.t->tex, c.a);
        if (angle == 0) SDL_RenderCopyF(r, row.t->tex, nullptr, &d);
        else SDL_RenderCopyExF(r, row.t->tex, nullptr, &d, angle, nullptr, SDL_FLIP_NONE);
    }
}

const TextTexture* TextSystem::Glyphs(SDL_Renderer* r, const std::string& text) {
    if (text.empty()) return nullptr;
    // The text alone is the key because emoji are rendered at one size. An entry without a texture
    // records an earlier failure.
    if (TextTexture* t = glyphs_.Find(text)) return t->tex ? t : nullptr;
    if (!emojiTried_) {
        // Set before the attempt, so a missing font is tried and logged once and not for each
        // glyph.
        emojiTried_ = true;
        if (!emoji_.empty() && TTF_WasInit()) {
            emojiFont_ = TTF_OpenFont(emoji_.c_str(), kEmojiPx);
            if (!emojiFont_) Log("SDL: no colour emoji font (" + emoji_.string() + "): " + TTF_GetError());
            else if (harfBuzz_) TTF_SetFontDirection(emojiFont_, TTF_DIRECTION_LTR);
        }
    }
    TextTexture t;
    if (emojiFont_) {
        // Flags and joined sequences come from the font's ligatures: shape as common script.
        if (harfBuzz_) TTF_SetFontScriptName(emojiFont_, "Zyyy");
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(emojiFont_, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            t.tex = SDL_CreateTextureFromSurface(r, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.tex) {
                SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
                // Since the bitmap has one fixed size, other sizes come from scaling the texture,
                // which linear filtering smooths.
                SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
            }
        }
    }
    TextTexture& kept = glyphs_.Put(text, t, static_cast<size_t>(std::max(1, t.w * t.h)));
    return kept.tex ? &kept : nullptr;
}

void TextSystem::InstallMeasurer() {
    if (!ready()) return;
    // Tells the destructor that the callback holding this object has to be removed.
    measurer_ = true;
    backend::SetTextMeasurer([this](const Text& t, const std::vector<TextLine>& lines) -> Vec2 {
        float s = 1;
        float maxW = 0;
        if (GameObject* go = t.gameObject()) {
            s = std::abs(go->transform().lossyScale().y);
            // The result is divided by s, so a scale that is near zero or not finite is replaced
            // by 1.
            if (!(s > 1e-4f) || !std::isfinite(s)) s = 1;
            if (t.wrap)
                if (auto* rt = go->GetComponent<RectTransform>()) {
                    const float w = rt->width();
                    // The same half pixel of slack as in Draw, so both ask for the same wrapping:
                    // width 100 at scale 2 gives 200.5.
                    if (w > 0 && std::isfinite(w)) maxW = w * s + 0.5f;
                }
        }
        const float base = static_cast<float>(std::max(1, t.fontSize));
        auto flat = Layout(lines, s, 0, t.lineSpacing, base);
        auto wrapped = maxW > 0 ? Layout(lines, s, maxW, t.lineSpacing, base) : flat;
        // Width is that of the unwrapped text and height that of the wrapped text, both turned
        // back into local units: 96 pixels at scale 2 report 48.
        return {flat->width / s, wrapped->height / s};
    });
}

// Layouts, label plans and fonts hold no textures and stay, so text is only rendered again on its
// next use. Remembered failures go too and get another try. TextTexture pointers and LabelFit
// values obtained earlier must not be used after this call.
void TextSystem::DropTextures() {
    textures_.Clear();
    glyphs_.Clear();
}

}  // namespace eng::sdl
