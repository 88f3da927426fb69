#pragma once
// Text through SDL2_ttf: fonts by pixel size and style, rendered pieces cached as white textures
// (tinted when drawn, so one texture serves a label's colour and its outline), and the engine's
// text measurer.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ui.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/text_layout.h"

namespace eng::sdl {

struct TextTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    // The rows that carry ink (marks above and below included); inkBottom < inkTop: none.
    int inkTop = 0, inkBottom = -1;
};

// A placeholder's label laid out for its picture: one line, or two where a long name has the
// room, each row a white texture. The box is the rows' whole ink, padded: what its backing covers.
struct LabelFit {
    struct Row {
        const TextTexture* t = nullptr;
        float top = 0;  // the row's box top, in texture rows (its first row of ink)
        float y = 0;    // where that row lies, in screen pixels below the box's top
    };
    std::vector<Row> rows;
    float scaleX = 1, scaleY = 1;  // texture pixels to screen pixels
    float width = 0, height = 0;   // the box, screen pixels
    bool empty() const { return rows.empty(); }
};

class TextSystem {
public:
    TextSystem();
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    // Finds the font files; false (logged) when there is none, and then no text is drawn.
    bool Init();
    bool ready() const { return !regular_.empty(); }
    const std::filesystem::path& fontFile() const { return regular_; }
    bool shaping() const { return harfBuzz_; }

    // Pixel sizes are clamped to 1..400.
    TTF_Font* Font(int px, bool bold, bool italic);
    float Width(const std::string& text, int px, bool bold, bool italic);
    int LineSkip(int px, bool bold, bool italic);
    int Ascent(int px, bool bold, bool italic);
    // A cached white texture of the text; null for empty text or a failure.
    const TextTexture* Texture(SDL_Renderer* r, const std::string& text, int px, bool bold, bool italic);

    // Rows of a label at a pixel scale (font units to pixels), wrapped at maxWidth pixels (<= 0: none).
    struct Block {
        std::vector<LaidRow> rows;
        std::vector<float> rowHeight, rowAscent;
        float width = 0, height = 0;
    };
    std::shared_ptr<const Block> Layout(const std::vector<TextLine>& lines, float pixelScale, float maxWidth, float lineSpacing,
                        float baseSize);

    // Draws a label of the UI draw list; screenH flips y.
    void Draw(SDL_Renderer* r, const UiDrawItem& item, int screenH);
    // A label of px pixels fitted into a box of maxW by maxH (SDL pixels): one line when it fits,
    // else two lines split at a space when that keeps it larger, scaled no lower than minH pixels
    // of font size (one line narrowed then). Its box holds every mark above and below the letters.
    LabelFit FitLabel(SDL_Renderer* r, const std::string& text, int px, float maxW, float maxH, float minH = 0);
    // The fitted label with its box centred at (cx, cy) (SDL pixels, y down), rotated about the
    // centre, on a rectangle of colour back (its box) when that is not transparent.
    void DrawLabel(SDL_Renderer* r, const LabelFit& fit, float cx, float cy, SDL_Color c, double angle,
                   SDL_Color back = {0, 0, 0, 0});

    // A cached colour texture of a glyph sequence (emoji) from the colour emoji font, rendered at
    // the font's one bitmap size; callers scale it. Null when the font or the glyphs are missing.
    const TextTexture* Glyphs(SDL_Renderer* r, const std::string& text);
    const std::filesystem::path& emojiFile() const { return emoji_; }

    // Installs the measurer for eng::Text.
    void InstallMeasurer();
    // Drops every texture (the renderer lost its targets, or is going away).
    void DropTextures();

    static int PixelSize(float size, float scale);

private:
    std::filesystem::path regular_, bold_, italic_, boldItalic_, emoji_;
    TTF_Font* emojiFont_ = nullptr;
    bool emojiTried_ = false;
    bool harfBuzz_ = false;
    bool measurer_ = false;
    LruCache<uint64_t, TTF_Font*> fonts_;
    LruCache<std::string, TextTexture> textures_;
    LruCache<std::string, TextTexture> glyphs_;
    LruCache<std::string, std::shared_ptr<const Block>> layouts_;
    // A fitted label's rows and sizes, so that a steady frame measures nothing.
    struct LabelPlan {
        std::vector<std::string> rows;
        std::vector<float> tops, ys;
        float sx = 1, sy = 1, w = 0, h = 0;
    };
    LruCache<std::string, LabelPlan> labelPlans_;
    LabelFit FitLabelNow(SDL_Renderer* r, const std::string& text, int px, float maxW, float maxH, float minH,
                         std::vector<std::string>& rows);
};

// Thai script needs its own shaping; anything else is shaped as Latin.
bool HasThai(const std::string& utf8);

}  // namespace eng::sdl
