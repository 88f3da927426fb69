// Cost of one drawn frame of a busy scene (~300 sprites, ~100 UI images, ~30 labels) through
// the SDL back end, in a hidden window. The goal is 60 fps on a quarter of one core: <= ~4 ms.
// Without a display, run with SDL_VIDEODRIVER=offscreen (or dummy, software renderer).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/world.h"
#include "engine/sdl/fixture_scene.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_draw.h"

namespace {

eng::sdl::SdlBackend* Backend(bool software) {
    static eng::sdl::SdlBackend* made[2] = {nullptr, nullptr};
    auto*& b = made[software ? 1 : 0];
    if (!b) {
        if (!made[0] && !made[1]) eng::sdl::RegisterFixtureScenes();
        eng::sdl::SdlOptions o;
        o.hidden = true;
        o.vsync = false;
        o.frameCap = false;
        o.audio = false;
        o.software = software;
        b = new eng::sdl::SdlBackend(o);  // kept for the process: SDL is set up once
    }
    return b;
}

// Draws and waits until the renderer has really done it: reading a pixel back flushes the
// queued commands and waits for them.
void DrawNow(eng::sdl::SdlBackend& b) {
    b.Render();
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(b.renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    benchmark::DoNotOptimize(px);
}

enum class Mode { Drawn, Presented, Submitted };

void Frame(benchmark::State& state, bool software, Mode mode) {
    auto* b = Backend(software);
    if (!b->ok()) {
        state.SkipWithError("no SDL window (set SDL_VIDEODRIVER=offscreen or dummy)");
        return;
    }
    auto& w = eng::World::Get();
    w.Reset();
    w.LoadScene("SdlBench");
    for (int i = 0; i < 5; ++i) {  // warm the caches: text, layouts
        b->PumpEvents();
        w.Step(1.f / 60.f);
        DrawNow(*b);
    }
    for (auto _ : state) {
        b->PumpEvents();
        w.Step(1.f / 60.f);
        if (mode == Mode::Presented) {
            b->Present();
        } else if (mode == Mode::Drawn) {
            DrawNow(*b);
        } else {
            // The game's and the back end's own share: up to handing the commands over. What the
            // rasterizer then does is left out (on a device it is the GPU's).
            b->Render();
            state.PauseTiming();
            Uint32 px = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(b->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
            state.ResumeTiming();
        }
    }
    state.counters["sprites"] = b->painter().spritesDrawn;
    state.counters["ui_items"] = b->painter().uiItemsDrawn;
    w.Reset();
}

void BM_BusyFrameSubmitted(benchmark::State& s) { Frame(s, false, Mode::Submitted); }
void BM_BusyFrame(benchmark::State& s) { Frame(s, false, Mode::Drawn); }
void BM_BusyFramePresented(benchmark::State& s) { Frame(s, false, Mode::Presented); }
void BM_BusyFrameSoftware(benchmark::State& s) { Frame(s, true, Mode::Drawn); }
BENCHMARK(BM_BusyFrameSubmitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFramePresented)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
