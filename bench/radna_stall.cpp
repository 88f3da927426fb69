// Frame cost of the real rad na stall: stage 9 (all seven menus, the pan cooking) played from the
// opening to the result by the scripted player, heads-up display, panels and customers' bubbles
// and all. Each frame's world step is timed in thread CPU time; the counters are the mean and the
// 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/radna_stage.h"

static void BM_RadnaStageFrame(benchmark::State& state) {
    std::vector<double> costs;
    for (auto _ : state) {
        eng::TestDriver d;
        costs.clear();
        costs.reserve(16384);
        d.backend().frameCost = [&](double s) { costs.push_back(s); };
        if (!benchstall::PlayRadnaStage(d, 9)) {
            state.SkipWithError("the stage did not end");
            return;
        }
        d.backend().frameCost = {};
    }
    if (costs.empty()) return;
    double sum = 0;
    for (double c : costs) sum += c;
    std::sort(costs.begin(), costs.end());
    state.counters["frames"] = static_cast<double>(costs.size());
    state.counters["mean_us"] = sum / static_cast<double>(costs.size()) * 1e6;
    state.counters["p99_us"] = costs[costs.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = costs.back() * 1e6;
}
BENCHMARK(BM_RadnaStageFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
