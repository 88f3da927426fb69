// Cost of one frame of a scene with 200 objects of 3 components each and 20 running routines.
#include <benchmark/benchmark.h>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

namespace {
// Times World::Step on a scene of 200 objects, each with a sprite, a collider and a Spinner that
// adds up frame time. The scene builder makes the objects, then the benchmark finds the first 20
// by name and starts an endless routine on each.
class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};
class Ticker : public Component {
public:
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            ++ticks;
            // At the benchmark's step of 1/60 s this wait spans about three frames, so the
            // routines mostly sit waiting.
            co_await WaitSeconds(0.05f);
            co_await NextFrame();
        }
    }
};
}  // namespace

static void BM_EngineFrame(benchmark::State& state) {
    TestDriver d(1.0f / 60.0f);
    World::RegisterScene("Bench", [](Scene&) {
        GameObject::Create("cam")->AddComponent<Camera>();
        for (int i = 0; i < 200; ++i) {
            auto* g = GameObject::Create(std::string("o").append(std::to_string(i)));
            // Lays the objects out 20 to a row: i = 47 lands at (7, 2).
            g->transform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
            g->AddComponent<SpriteRenderer>();
            g->AddComponent<BoxCollider2D>();
            g->AddComponent<Spinner>();
        }
    });
    d.LoadScene("Bench");
    for (int i = 0; i < 20; ++i) {
        auto* t = d.Find(std::string("o").append(std::to_string(i)))->AddComponent<Ticker>();
        t->StartCoroutine(t->Tick());
    }
    // One frame passes untimed, so first-frame work stays out of the figures.
    d.Frame();
    for (auto _ : state) World::Get().Step(1.0f / 60.0f);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
