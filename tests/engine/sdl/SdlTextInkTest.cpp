// Where the ink of drawn words falls, measured on a software renderer with the real font: Thai
// marks above and below the letters stay inside the box a label or a text is given.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "engine/sdl/sdl_draw.h"
#include "engine/sdl/sdl_text.h"

using namespace eng;

namespace {

constexpr int kW = 1280, kH = 720;
// Mid grey has luminance 128, between the limits of Dark and Light, so bare background counts as
// neither ink nor backing.
constexpr SDL_Color kBackground{128, 128, 128, 255};

struct Box {
    // The corners start inverted, beyond the opposite edges of the screen, so the first Add sets
    // all four.
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;  // inclusive; empty while x1 < x0
    bool empty() const { return x1 < x0; }
    void Add(int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // Touching edges count as inside. An empty box passes against any box on the screen, so
    // callers check that there is ink first.
    bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

std::string Str(const Box& b) {
    return "(" + std::to_string(b.x0) + "," + std::to_string(b.y0) + ")-(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + ")";
}

// Owns a surface in memory and the software renderer that draws into it. The surface is declared
// first because the renderer's initialiser uses it, and the renderer is destroyed first because it
// still refers to the surface. If either creation fails renderer is null, which the tests assert
// before drawing.
struct Shot {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Shot() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Clear() {
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderClear(renderer);
    }
    float Lum(int x, int y) const {
        // RGBA32 puts the bytes in the order R, G, B, A on every platform. pitch is the length of
        // a row in bytes and may exceed kW * 4, so rows are stepped by it.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
    }
    // The bounds of the pixels whose luminance pick takes.
    Box Where(bool (*pick)(float)) const {
        Box b;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (pick(Lum(x, y))) b.Add(x, y);
        return b;
    }
};

// Smoothed edges are blends of text and background, so faint ones are left out: black over the
// grey of 128 falls below 70 once it covers about 46 percent of a pixel.
bool Dark(float l) { return l < 70; }
bool Light(float l) { return l > 200; }

// One labelled picture of w by h screen pixels in the middle of the screen.
void BuildPicture(const std::string& label, const PlaceholderLook& look, float w, float h) {
    // Clearing first lets each case reuse the name "Test/Label" for a new word and look. Nothing
    // is on screen until the caller loads "LabelScene"; the builder runs then, after this function
    // has returned, which is why it captures w and h by value.
    Resources::Clear();
    Resources::AddSprite("Test/Label", 100, 100, label);
    Resources::SetLook("Test/Label", look);
    World::RegisterScene("LabelScene", [w, h](Scene&) {
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        // This is half the height of the view: 3.6 units, so 7.2 units span 720 pixels. A width of
        // 72 pixels is therefore 0.72 units below.
        cam->orthographicSize = kH / 200.f;  // 100 pixels a unit
        cam->backgroundColor = {kBackground.r / 255.f, kBackground.g / 255.f, kBackground.b / 255.f, 1};
        auto* r = GameObject::Create("Picture")->AddComponent<SpriteRenderer>();
        r->sprite = Resources::LoadSprite("Test/Label");
        r->size = {w / 100.f, h / 100.f};
    });
}

// The pixels BuildPicture's sprite should cover. 72 by 70 gives (604,325)-(676,395); as both ends
// are inclusive, that is one pixel more each way than the size asked for.
Box PictureBox(float w, float h) {
    Box b;
    b.Add(static_cast<int>(kW / 2 - w / 2), static_cast<int>(kH / 2 - h / 2));
    b.Add(static_cast<int>(kW / 2 + w / 2), static_cast<int>(kH / 2 + h / 2));
    return b;
}

}  // namespace

TEST(SdlTextInk, PlaceholderLabelsHoldTheirMarks) {
    sdl::TextSystem text;
    if (!text.Init() || !sdl::HasThai("\u0E01")) GTEST_SKIP() << "no fonts";
    Shot canvas;
    ASSERT_TRUE(canvas.renderer);
    TestDriver d(1.0f / 64.0f, kW, kH);
    // Declared after the canvas and the text system it draws with, so it is destroyed before them.
    sdl::Painter painter(canvas.renderer, text);
    PlaceholderLook drawn;  // a picture with its word on a light backing
    drawn.shape = PlaceholderLook::Shape::None;
    drawn.showLabel = true;
    PlaceholderLook boxed;  // a box that is its word's own box
    boxed.shape = PlaceholderLook::Shape::Box;
    boxed.fill = {1, 0.9f, 0.5f, 1};
    boxed.showLabel = true;
    struct Case {
        const char* label;
        const PlaceholderLook* look;
        float w, h;
    };
    const Case cases[] = {
        {"\u0E19\u0E49\u0E33", &drawn, 72, 70},                                            // น้ำ
        {"\u0E0B\u0E35\u0E48\u0E42\u0E04\u0E23\u0E07", &drawn, 90, 70},                    // ซี่โครง
        {"\u0E01\u0E38\u0E49\u0E07", &drawn, 60, 50},                                      // กุ้ง
        {"\u0E1B\u0E39\u0E48 \u0E0E\u0E38", &drawn, 120, 64},                              // ปู่ ฎุ: high and low
        {"\u0E01\u0E4B\u0E27\u0E22\u0E40\u0E15\u0E35\u0E4B\u0E22\u0E27", &boxed, 190, 56},  // ก๋วยเตี๋ยว
        {"\u0E19\u0E49\u0E33\u0E1E\u0E23\u0E34\u0E01", &boxed, 150, 48},                   // น้ำพริก
        {"\u0E1B\uF70A\u0E32", &boxed, 120, 50},                                           // a shifted tone mark
        {"fresh prawns", &drawn, 72, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BuildPicture(c.label, *c.look, c.w, c.h);
        ASSERT_TRUE(d.LoadScene("LabelScene"));
        canvas.Clear();
        painter.DrawFrame();
        const Box ink = canvas.Where(Dark);
        const Box picture = PictureBox(c.w, c.h);
        // Stops the case here, because a missing word would pass the Inside checks below.
        ASSERT_FALSE(ink.empty()) << "no word drawn";
        EXPECT_TRUE(ink.Inside(picture)) << "ink " << Str(ink) << " outside the picture " << Str(picture);
        // Only this look has a backing separate from the picture; for the boxed one the box is the
        // picture, already checked above. A backing that was not drawn leaves an empty box, which
        // no ink fits inside, so that fails too.
        if (c.look == &drawn) {
            const Box backing = canvas.Where(Light);
            EXPECT_TRUE(ink.Inside(backing)) << "ink " << Str(ink) << " outside its backing " << Str(backing);
        }
    }
    // Resources is shared by the whole process, so the test picture is removed for whatever runs
    // next.
    Resources::Clear();
}

TEST(SdlTextInk, ALongNameTakesTwoLinesWhereItsBoxHasTheRoom) {
    sdl::TextSystem text;
    if (!text.Init()) GTEST_SKIP() << "no fonts";
    Shot canvas;
    ASSERT_TRUE(canvas.renderer);
    TestDriver d(1.0f / 64.0f, kW, kH);
    sdl::Painter painter(canvas.renderer, text);
    PlaceholderLook drawn;
    drawn.shape = PlaceholderLook::Shape::None;
    drawn.showLabel = true;
    // Loads and draws one picture and returns the bounds of its ink. It uses EXPECT_TRUE because
    // gtest's ASSERT macros return without a value, which a lambda returning a Box cannot do.
    auto inkOf = [&](const char* label, float w, float h) {
        BuildPicture(label, drawn, w, h);
        EXPECT_TRUE(d.LoadScene("LabelScene"));
        canvas.Clear();
        painter.DrawFrame();
        return canvas.Where(Dark);
    };
    struct Case {
        const char* label;
        float w, h;
        int lines;
    };
    const Case cases[] = {
        {"fresh prawns", 72, 70, 2},
        {"tamarind juice", 72, 70, 2},
        {"egg", 72, 70, 1},
        {"fresh prawns", 200, 70, 1},  // wide enough for one line
        {"fresh prawns", 72, 52, 1},   // too low for two: one line, narrowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " in " + std::to_string(static_cast<int>(c.w)) + "x" +
                     std::to_string(static_cast<int>(c.h)));
        // The same word on one line at its full size, on a picture wide enough for it.
        const Box line = inkOf(c.label, 400, c.h);
        const Box ink = inkOf(c.label, c.w, c.h);
        ASSERT_FALSE(ink.empty() || line.empty());
        // Compares ink heights instead of counting lines, with + 1 because the bounds are
        // inclusive. If the word is 20 pixels high on one line, two lines must exceed 34 and a
        // single line must stay below 24, which leaves a clear gap between the outcomes.
        const float rows = static_cast<float>(ink.y1 - ink.y0 + 1) / static_cast<float>(line.y1 - line.y0 + 1);
        if (c.lines == 2) EXPECT_GT(rows, 1.7f) << "ink " << Str(ink) << ", on one line " << Str(line);
        else EXPECT_LT(rows, 1.2f) << "ink " << Str(ink) << ", on one line " << Str(line);
        EXPECT_TRUE(ink.Inside(PictureBox(c.w, c.h))) << "ink " << Str(ink);
    }
    Resources::Clear();
}

TEST(SdlTextInk, AUiTextWhoseInkFitsItsRectIsDrawnInsideIt) {
    sdl::TextSystem text;
    if (!text.Init()) GTEST_SKIP() << "no fonts";
    Shot canvas;
    ASSERT_TRUE(canvas.renderer);
    struct Case {
        const char* text;
        float size, w, h;
        TextAnchor align;
    };
    const Case cases[] = {
        {"\u0E2B\u0E22\u0E38\u0E14\u0E0A\u0E31\u0E48\u0E27\u0E04\u0E23\u0E32\u0E27", 48, 400, 80, TextAnchor::MiddleCenter},  // หยุดชั่วคราว
        {"\u0E19\u0E49\u0E33\u0E0B\u0E38\u0E1B\u0E02\u0E49\u0E19", 24, 300, 40, TextAnchor::MiddleLeft},                      // น้ำซุปข้น
        {"\u0E01\u0E38\u0E49\u0E07\u0E1B\u0E39\u0E48", 28, 300, 48, TextAnchor::UpperLeft},                                   // กุ้งปู่
        {"\u0E01\u0E38\u0E49\u0E07\u0E1B\u0E39\u0E48", 28, 300, 48, TextAnchor::LowerRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The draw item is filled in by hand and handed straight to the text system, so no scene,
        // canvas or painter takes part. The run is black so that Dark finds it.
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Text;
        TextRun run;
        run.text = c.text;
        run.size = c.size;
        run.color = {0, 0, 0, 1};
        item.lines = {TextLine{{run}}};
        item.alignment = c.align;
        item.wrap = false;
        // UI rects are y up from the bottom of the screen.
        item.drawRect = item.screenRect = {300, 300, c.w, c.h};
        // The pivot is the centre of the rect, in the same y-up coordinates: (500, 340) for the
        // 400 by 80 case.
        item.pivot = {300 + c.w / 2, 300 + c.h / 2};
        canvas.Clear();
        // The screen height lets the y-up rect be turned into the surface's y-down rows.
        text.Draw(canvas.renderer, item, kH);
        const Box ink = canvas.Where(Dark);
        ASSERT_FALSE(ink.empty());
        Box rect;
        // The same rect with y flipped: a bottom edge 300 up and a height of 80 give rows 340 to
        // 420 on a screen of 720.
        rect.Add(300, kH - 300 - static_cast<int>(c.h));
        rect.Add(300 + static_cast<int>(c.w), kH - 300);
        EXPECT_TRUE(ink.Inside(rect)) << "ink " << Str(ink) << " outside " << Str(rect);
    }
}
