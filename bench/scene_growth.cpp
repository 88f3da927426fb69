// How a frame and a scene's teardown grow with the number of objects. Each object has a sprite,
// a trigger collider and a component updated every frame; the body case adds one rigidbody, so
// the contact pass runs. The counter per_object_ns is the frame's CPU time over the objects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/animator.h"
#include "engine/core/audio.h"
#include "engine/core/input.h"
#include "engine/core/particles.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

namespace {
class Drift : public Component {
public:
    float t = 0;
    void Update() override { t += Time::deltaTime(); }
};

void BuildObjects(int n, bool body) {
    GameObject::Create("cam")->AddComponent<Camera>();
    for (int i = 0; i < n; ++i) {
        auto* g = GameObject::Create(std::string("o").append(std::to_string(i)));
        g->transform().SetLocalPosition({static_cast<float>(i % 200) * 2.0f, static_cast<float>(i / 200) * 2.0f, 0});
        g->AddComponent<SpriteRenderer>();
        g->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        g->AddComponent<Drift>();
    }
    if (body) {
        auto* mover = GameObject::Create("mover");
        mover->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        mover->AddComponent<Rigidbody2D>();
    }
}
}  // namespace

static void BM_FrameGrowth(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool body = state.range(1) != 0;
    TestDriver d(1.0f / 60.0f);
    World::RegisterScene("Growth", [n, body](Scene&) { BuildObjects(n, body); });
    d.LoadScene("Growth");
    d.Frames(2);
    for (auto _ : state) World::Get().Step(1.0f / 60.0f);
    state.counters["per_object_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameGrowth)
    ->ArgsProduct({{100, 1000, 10000, 50000}, {0, 1}})
    ->ArgNames({"objects", "body"})
    ->Unit(benchmark::kMicrosecond);

// Loading an empty scene over one of n objects built by build: every object and component goes.
template <class Build>
void TeardownOf(benchmark::State& state, const Build& build) {
    const int n = static_cast<int>(state.range(0));
    TestDriver d(1.0f / 60.0f);
    World::RegisterScene("Full", [n, build](Scene&) { build(n); });
    World::RegisterScene("Empty", [](Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        d.LoadScene("Full");
        d.Frame();
        state.ResumeTiming();
        d.LoadScene("Empty");
    }
    state.counters["per_object_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Objects with colliders.
static void BM_Teardown(benchmark::State& state) {
    TeardownOf(state, [](int n) { BuildObjects(n, false); });
}
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(10000)->ArgName("objects")->Unit(benchmark::kMillisecond);

// Objects that each hold an animator, a particle system and a sound source: each leaves the list
// of its kind as the scene goes.
static void BM_TeardownListed(benchmark::State& state) {
    TeardownOf(state, [](int n) {
        for (int i = 0; i < n; ++i) {
            auto* g = GameObject::Create(std::string("o").append(std::to_string(i)));
            g->AddComponent<Animator>();
            g->AddComponent<ParticleSystem>()->playOnAwake = false;
            g->AddComponent<AudioSource>();
        }
    });
}
BENCHMARK(BM_TeardownListed)->Arg(1000)->Arg(10000)->ArgName("objects")->Unit(benchmark::kMillisecond);
