// Frame cost of the real som tum stall: stage 7 (every ingredient open, three customers) played
// from the opening to the result by the scripted player, heads-up display, panels, grill and
// steamer clocks and customers' bubbles and all.
#include <benchmark/benchmark.h>

#include "bench/stall_stage.h"
#include "tests/game/Somtum/SomtumFixture.h"

static void BM_SomtumStageFrame(benchmark::State& state) {
    benchstall::RecordStageFrames(state,
                                  [](eng::TestDriver& d) { return benchstall::PlayStage<st::SomtumHands>(d, SomtumDef(), 7); });
}
BENCHMARK(BM_SomtumStageFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
