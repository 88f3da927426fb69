// Frame cost of the real khanom chin stall: stage 0 played from the opening to the result by the
// scripted player, heads-up display, panels and customers' bubbles and all. Each frame's world
// step is timed in thread CPU time; the counters are the mean and the 99th percentile.
#include <benchmark/benchmark.h>

#include "bench/stall_stage.h"
#include "tests/game/Kanomjeen/KanomjeenFixture.h"

static void BM_KanomjeenStageFrame(benchmark::State& state) {
    benchstall::RecordStageFrames(state, [](eng::TestDriver& d) { return benchstall::PlayStage<kj::KanomjeenHands>(d, KanomjeenDef(), 0); });
}
BENCHMARK(BM_KanomjeenStageFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
