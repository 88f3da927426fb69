#pragma once
// Draws one frame: the main camera's background, then the world and the UI draw lists of
// engine/core/draw_list.h. Pictures come from "<assets>/<path>.png" when such a file exists, else
// a placeholder drawn from the sprite's look (shape, colour emoji glyphs), with its label where
// the draw list says so.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/particles.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/sdl/lru_cache.h"
#include "engine/sdl/sdl_text.h"

namespace eng::sdl {

// A point of a fan: screen position (SDL pixels, y down) and texture coordinates.
struct FanPoint {
    float x, y, u, v;
};

// The filled part of a unit rect (x right, y up, 0..1) as a convex fan, first point the centre
// for radial fills; empty when nothing shows. Pure, for tests.
std::vector<Vec2> FillPolygon(FillMethod method, int origin, bool clockwise, float amount);

class Painter {
public:
    Painter(SDL_Renderer* r, TextSystem& text);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void SetAssets(std::filesystem::path folder) { assets_ = std::move(folder); }
    void DrawFrame();
    void DropTextures();  // the renderer lost its textures

    // Counters of the last frame, for the benchmark.
    int spritesDrawn = 0, uiItemsDrawn = 0;

private:
    struct Image {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    const Image* ImageFor(const std::string& path);
    // The placeholder of a sprite drawn once into a texture near the asked size; room > 0: its
    // glyphs fitted into that many pixels at its top, over a label.
    const Image* PlaceholderFor(const Sprite& sprite, float w, float h, bool label, float room = 0);
    SDL_Texture* Dot();
    // A sprite in dst (SDL pixels) rotated by angle degrees clockwise about center (relative to dst).
    void DrawSprite(const SpritePtr& sprite, Color color, const SDL_FRect& dst, SDL_FPoint center, double angle,
                    bool flipX, bool flipY, bool label);
    void DrawPlaceholder(const Sprite* sprite, Color fill, const SDL_FRect& dst, SDL_FPoint center, double angle,
                         bool label);
    // A placeholder's label over its picture (dst as for DrawSprite): fitted, with the centre of
    // its box y pixels below the picture's top, in colour text on back.
    struct PlacedLabel {
        LabelFit fit;
        float y = 0;
        SDL_Color text{}, back{};
    };
    bool PlaceLabel(const Sprite& sprite, Color fill, float w, float h, PlacedLabel& out);
    void DrawLabelAt(const PlacedLabel& label, const SDL_FRect& dst, SDL_FPoint center, double angle);
    void DrawPlaceholderLabel(const Sprite& sprite, Color fill, const SDL_FRect& dst, SDL_FPoint center, double angle);
    void DrawWorld();
    void DrawParticles(const ParticleSystem& ps);
    void DrawUi();
    void DrawUiImage(const UiDrawItem& item, bool label);
    void Fan(SDL_Texture* tex, const std::vector<FanPoint>& pts, SDL_Color c);

    SDL_Renderer* r_;
    TextSystem& text_;
    std::filesystem::path assets_;
    LruCache<std::string, Image> images_;
    LruCache<std::string, Image> placeholders_;
    bool targets_ = false;  // the renderer can draw into textures
    std::unordered_set<std::string> missing_;
    SDL_Texture* dot_ = nullptr;
    int w_ = 1, h_ = 1;
    Camera* cam_ = nullptr;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
};

}  // namespace eng::sdl
