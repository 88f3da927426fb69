#include "engine/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

uint64_t FontKey(int px, bool bold, bool italic) {
    return static_cast<uint64_t>(px) | (bold ? 1u << 16 : 0u) | (italic ? 1u << 17 : 0u);
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// "Garuda.ttf" -> "Garuda-Bold.ttf" and so on, when the family has it.
std::filesystem::path Variant(const std::filesystem::path& regular, const char* suffix) {
    auto p = regular.parent_path() / (regular.stem().string() + suffix + regular.extension().string());
    return Exists(p) ? p : std::filesystem::path{};
}

void AppendNum(std::string& k, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    k += buf;
}
}  // namespace

bool HasThai(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const char32_t c = DecodeUtf8(s, i);
        if ((c >= 0x0E00 && c <= 0x0E7F) || (c >= 0xF700 && c <= 0xF71A)) return true;
    }
    return false;
}

TextSystem::TextSystem()
    : fonts_(kMaxFonts, kMaxFonts, [](TTF_Font*& f) { TTF_CloseFont(f); }),
      textures_(kMaxTextTextures, kMaxTextPixels, [](TextTexture& t) { SDL_DestroyTexture(t.tex); }),
      glyphs_(kMaxGlyphTextures, kMaxGlyphPixels, [](TextTexture& t) { SDL_DestroyTexture(t.tex); }),
      layouts_(kMaxLayouts, kMaxLayouts) {}

TextSystem::~TextSystem() {
    if (measurer_) backend::SetTextMeasurer({});
    layouts_.Clear();
    textures_.Clear();
    glyphs_.Clear();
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
    if (const char* e = std::getenv("STALL_EMOJI_FONT"); e && *e) emoji_ = e;
    else
        for (const char* c : {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "/usr/share/fonts/noto/NotoColorEmoji.ttf"})
            if (Exists(c)) {
                emoji_ = c;
                break;
            }
    bold_ = Variant(regular_, "-Bold");
    italic_ = Variant(regular_, "-Oblique");
    if (italic_.empty()) italic_ = Variant(regular_, "-Italic");
    boldItalic_ = Variant(regular_, "-BoldOblique");
    int ma = 0, mi = 0, pa = 0;
    TTF_GetHarfBuzzVersion(&ma, &mi, &pa);
    harfBuzz_ = ma + mi + pa > 0;
    if (TTF_Font* f = Font(20, false, false)) {
        for (char32_t cp : {0xF705u, 0xF709u, 0x0E01u})
            if (!TTF_GlyphIsProvided32(f, cp)) Log("SDL: font " + regular_.string() + " lacks a Thai glyph");
    }
    return true;
}

int TextSystem::PixelSize(float size, float scale) {
    const float px = size * scale;
    if (!(px > 1)) return 1;
    return std::min(400, static_cast<int>(std::lround(px)));
}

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
void SetScript(TTF_Font* f, const std::string& text, bool hb) {
    if (hb) TTF_SetFontScriptName(f, HasThai(text) ? "Thai" : "Latn");
}
}  // namespace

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
    key += '\x1f';
    key += std::to_string(px);
    key += bold ? 'b' : '-';
    key += italic ? 'i' : '-';
    if (TextTexture* t = textures_.Find(key)) return t->tex ? t : nullptr;
    TextTexture t;
    if (TTF_Font* f = Font(px, bold, italic)) {
        SetScript(f, text, harfBuzz_);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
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
            if (rp > px) px = rp, bold = st.bold;
        }
        if (px == 0) px = basePx;
        const float h = static_cast<float>(LineSkip(px, bold, false)) * lineSpacing;
        block->rowHeight.push_back(h);
        block->rowAscent.push_back(static_cast<float>(Ascent(px, bold, false)));
        block->height += h;
        block->width = std::max(block->width, row.width);
    }
    return layouts_.Put(key, block);
}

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
    const float top = static_cast<float>(screenH) - (rc.y + rc.h);
    float y = top;
    const int a = static_cast<int>(item.alignment);
    const int col = a % 3, rowAlign = a / 3;
    if (rowAlign == 1) y += (rc.h - block->height) * 0.5f;
    else if (rowAlign == 2) y += rc.h - block->height;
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
            const float py = y + block->rowAscent[i] - static_cast<float>(Ascent(px, st.bold, st.italic));
            auto to8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
            quads.push_back({t, {std::round(x + p.x), std::round(py), static_cast<float>(t->w), static_cast<float>(t->h)},
                             {to8(st.color.r), to8(st.color.g), to8(st.color.b), to8(st.color.a)}});
        }
        y += block->rowHeight[i];
    }
    auto blit = [&](const Quad& q, float dx, float dy, SDL_Color c) {
        if (c.a == 0) return;
        SDL_FRect d = q.dst;
        d.x += dx;
        d.y += dy;
        SDL_SetTextureColorMod(q.t->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(q.t->tex, c.a);
        if (item.rotation == 0) {
            SDL_RenderCopyF(r, q.t->tex, nullptr, &d);
            return;
        }
        const float cx = d.x + d.w * 0.5f - pvx, cy = d.y + d.h * 0.5f - pvy;
        d.x = pvx + cx * cs - cy * sn - d.w * 0.5f;
        d.y = pvy + cx * sn + cy * cs - d.h * 0.5f;
        SDL_RenderCopyExF(r, q.t->tex, nullptr, &d, -item.rotation, nullptr, SDL_FLIP_NONE);
    };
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

void TextSystem::DrawLabel(SDL_Renderer* r, const std::string& text, int px, float cx, float cy, float maxW, SDL_Color c,
                           double angle, float minH, SDL_Color back) {
    const TextTexture* t = Texture(r, text, px, false, false);
    if (!t || t->w <= 0) return;
    float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    if (maxW > 0 && w > maxW) {
        // A long label stays inside its shape: smaller down to minH pixels of font size, then
        // narrower only, so that it still reads.
        h *= std::min(1.f, std::max(maxW / w, minH / static_cast<float>(px)));
        w = maxW;
    }
    SDL_FRect d{cx - w * 0.5f, cy - h * 0.5f, w, h};
    if (back.a > 0 && angle == 0) {
        const float pad = std::max(2.f, h * 0.12f);
        const SDL_FRect b{d.x - pad, d.y + h * 0.1f, d.w + 2 * pad, h * 0.85f};
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, back.r, back.g, back.b, back.a);
        SDL_RenderFillRectF(r, &b);
    }
    SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->tex, c.a);
    if (angle == 0) SDL_RenderCopyF(r, t->tex, nullptr, &d);
    else SDL_RenderCopyExF(r, t->tex, nullptr, &d, angle, nullptr, SDL_FLIP_NONE);
}

const TextTexture* TextSystem::Glyphs(SDL_Renderer* r, const std::string& text) {
    if (text.empty()) return nullptr;
    if (TextTexture* t = glyphs_.Find(text)) return t->tex ? t : nullptr;
    if (!emojiTried_) {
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
                SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
            }
        }
    }
    TextTexture& kept = glyphs_.Put(text, t, static_cast<size_t>(std::max(1, t.w * t.h)));
    return kept.tex ? &kept : nullptr;
}

void TextSystem::InstallMeasurer() {
    if (!ready()) return;
    measurer_ = true;
    backend::SetTextMeasurer([this](const Text& t, const std::vector<TextLine>& lines) -> Vec2 {
        float s = 1;
        float maxW = 0;
        if (GameObject* go = t.gameObject()) {
            s = std::abs(go->transform().lossyScale().y);
            if (!(s > 1e-4f) || !std::isfinite(s)) s = 1;
            if (t.wrap)
                if (auto* rt = go->GetComponent<RectTransform>()) {
                    const float w = rt->width();
                    if (w > 0 && std::isfinite(w)) maxW = w * s + 0.5f;
                }
        }
        const float base = static_cast<float>(std::max(1, t.fontSize));
        auto flat = Layout(lines, s, 0, t.lineSpacing, base);
        auto wrapped = maxW > 0 ? Layout(lines, s, maxW, t.lineSpacing, base) : flat;
        return {flat->width / s, wrapped->height / s};
    });
}

void TextSystem::DropTextures() {
    textures_.Clear();
    glyphs_.Clear();
}

}  // namespace eng::sdl
