// Placeholder pictures drawn by the SDL painter into a software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "engine/sdl/sdl_draw.h"
#include "engine/sdl/sdl_text.h"

using namespace eng;

namespace {

// Owns a surface and a software renderer that draws into its memory, so a test can read pixels
// back directly. The renderer is declared second because its initialiser needs the surface, and it
// is destroyed first because it draws into it.
struct Surface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Surface() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Color At(int x, int y) const {
        // The pitch is the row length in bytes, and RGBA32 stores red, green, blue, alpha in that
        // byte order on any platform. x and y must lie within 0 to 199; nothing checks them.
        const auto* px = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }
};

// One sprite of the given look filling the middle of a 200 x 200 view.
void BuildScene(const PlaceholderLook& look) {
    // The same path is registered again on each call, so the earlier sprite and look go first.
    Resources::Clear();
    Resources::AddSprite("Test/Picture", 100, 100, "words");
    Resources::SetLook("Test/Picture", look);
    World::RegisterScene("PainterScene", [](Scene&) {
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        // The view is 2 units high over 200 pixels, so a sprite of 1.6 units covers pixels 20 to
        // 180.
        cam->orthographicSize = 1;
        cam->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
        auto* r = GameObject::Create("Picture")->AddComponent<SpriteRenderer>();
        r->sprite = Resources::LoadSprite("Test/Picture");
        r->size = {1.6f, 1.6f};
    });
}

}  // namespace

TEST(SdlPlaceholder, ColourEmojiAndShapesDrawTheLook) {
    sdl::TextSystem text;
    if (!text.Init() || text.emojiFile().empty()) GTEST_SKIP() << "no fonts";
    Surface canvas;
    ASSERT_TRUE(canvas.renderer);
    TestDriver d;
    PlaceholderLook cookie;
    cookie.shape = PlaceholderLook::Shape::None;
    cookie.glyphs = {{"\U0001F36A", 0.5f, 0.5f, 0.9f}};
    cookie.showLabel = false;
    BuildScene(cookie);
    ASSERT_TRUE(d.LoadScene("PainterScene"));
    // Declared after the renderer and fonts it is given, so it is destroyed before them.
    sdl::Painter painter(canvas.renderer, text);
    painter.DrawFrame();
    // The cookie is brown: warm, not the grey behind it nor a white shape.
    const SDL_Color mid = canvas.At(100, 100);
    EXPECT_GT(mid.r, mid.b + 40) << int(mid.r) << "," << int(mid.g) << "," << int(mid.b);
    const SDL_Color corner = canvas.At(30, 30);  // outside the glyph, nothing drawn: the background
    // The point (30, 30) is inside the sprite's rect, so this also shows that shape None paints no
    // backing; 0.5 * 255 rounds to 128.
    EXPECT_EQ(corner.r, 128);

    PlaceholderLook plate;
    plate.shape = PlaceholderLook::Shape::Plate;
    plate.fill = {0, 0, 1, 1};
    BuildScene(plate);
    ASSERT_TRUE(d.LoadScene("PainterScene"));
    // The same painter and sprite path with a new look: blue in the middle means the cookie was
    // not reused.
    painter.DrawFrame();
    const SDL_Color blue = canvas.At(100, 100);
    EXPECT_GT(blue.b, 150);
    EXPECT_LT(blue.r, 60);
    Resources::Clear();
}

TEST(SdlPlaceholder, ATranslucentFillLetsWhatLiesUnderShow) {
    sdl::TextSystem text;
    if (!text.Init()) GTEST_SKIP() << "no fonts";
    Surface canvas;
    ASSERT_TRUE(canvas.renderer);
    TestDriver d;
    PlaceholderLook glow;
    glow.shape = PlaceholderLook::Shape::Box;
    glow.fill = {1, 1, 0, 0.3f};
    glow.showLabel = false;
    BuildScene(glow);
    ASSERT_TRUE(d.LoadScene("PainterScene"));
    sdl::Painter painter(canvas.renderer, text);
    painter.DrawFrame();
    // Yellow over the grey background, and the grey still shows through: not the solid fill.
    const SDL_Color mid = canvas.At(100, 100);
    // Plain alpha blending gives red 0.3 * 255 + 0.7 * 128, about 166, and blue 0.7 * 128, about
    // 90. A solid fill would give 255 and 0, the bare background 128 for both, and the bounds
    // exclude either.
    EXPECT_GT(mid.r, 128) << int(mid.r) << "," << int(mid.g) << "," << int(mid.b);
    EXPECT_LT(mid.b, 128);
    EXPECT_GT(mid.b, 20);
    EXPECT_LT(mid.r, 240);
    Resources::Clear();
}
