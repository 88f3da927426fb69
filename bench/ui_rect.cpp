// Rect queries from game code on a rect deep in a canvas: size, parent rect, screen rect.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

namespace {
// Measures three rect queries on the innermost rect of a chain nested under a canvas. BuildDeep
// leaves that rect in gLeaf while the scene loads, and RunQuery then calls the given query on it.
// The pointer belongs to the loaded scene, so it is used only while that run's driver is alive.
RectTransform* gLeaf = nullptr;

void BuildDeep(int depth) {
    auto* root = NewUiObject("canvas");
    root->AddComponent<Canvas>();
    Transform* parent = &root->transform();
    for (int i = 0; i < depth; ++i) {
        std::string name = "n";
        name += std::to_string(i);
        auto* g = NewUiObject(name, parent);
        auto* rt = g->GetComponent<RectTransform>();
        rt->SetAnchorMin({0.1f, 0.1f});
        rt->SetAnchorMax({0.9f, 0.9f});
        rt->SetSizeDelta({-4, -4});
        // Overwritten at each level, so the last one stays: depth 4 ends at "n3". A depth of 0
        // would not set it at all.
        gLeaf = rt;
        // The next rect goes inside this one, making a chain rather than siblings.
        parent = &g->transform();
    }
}

template <class Query>
void RunQuery(benchmark::State& state, Query q) {
    const int depth = static_cast<int>(state.range(0));
    TestDriver d(1.0f / 60.0f);
    World::RegisterScene("Deep", [depth](Scene&) { BuildDeep(depth); });
    d.LoadScene("Deep");
    d.Frames(2);
    // No frame runs between queries, so the tree stays unchanged throughout the timed loop.
    for (auto _ : state) benchmark::DoNotOptimize(q(*gLeaf));
}
}  // namespace

static void BM_RectSize(benchmark::State& state) {
    RunQuery(state, [](const RectTransform& rt) { return rt.size(); });
}
static void BM_ParentRect(benchmark::State& state) {
    RunQuery(state, [](const RectTransform& rt) { return rt.parentRect(); });
}
static void BM_ScreenRect(benchmark::State& state) {
    RunQuery(state, [](const RectTransform& rt) { return rt.screenRect(); });
}
// Two depths show whether a query's cost grows with nesting.
BENCHMARK(BM_RectSize)->Arg(4)->Arg(12)->ArgName("depth");
BENCHMARK(BM_ParentRect)->Arg(4)->Arg(12)->ArgName("depth");
BENCHMARK(BM_ScreenRect)->Arg(4)->Arg(12)->ArgName("depth");
