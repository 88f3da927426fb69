// Frame cost of the real rad na stall: stage 9 (all seven menus, the pan cooking) played from the
// opening to the result by the scripted player, heads-up display, panels and customers' bubbles
// and all. Each frame's world step is timed in thread CPU time; the counters are the mean and the
// 99th percentile.
#include <benchmark/benchmark.h>

#include "bench/stall_stage.h"
#include "tests/game/Radna/RadnaFixture.h"

static void BM_RadnaStageFrame(benchmark::State& state) {
    benchstall::RecordStageFrames(state, [](eng::TestDriver& d) { return benchstall::PlayStage<rn::RadnaHands>(d, RadnaDef(), 9); });
}
BENCHMARK(BM_RadnaStageFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
