// Frame cost of a running noodle stage: stage 9 with customers waiting, the pot blanching and a
// topping carried over the bowl, so the station, the carrying, contacts, timers and the spawner
// all run.
#include "bench/running_stage.h"
#include "scenes/parts/NoodleStall.h"

static void BM_NoodleStageFrame(benchmark::State& state) {
    eng::TestDriver d;
    GameplayComponent* gc = benchstall::OpenRunningStage(state, d, NoodleDef(), 9);
    if (!gc) return;
    using namespace noodlescene;
    for (int i : {0, 4, 6}) d.TapAt(IngredientPos(i));
    for (int i = 0; i < 5; ++i) d.TapAt(kPotPos);
    d.Seconds(1.6f);
    d.PressAt(IngredientPos(13));
    d.Frame();
    d.MoveTo(kBowlPos);
    d.Frames(4);
    benchstall::MeasureCarrying(state, d, gc);
}
BENCHMARK(BM_NoodleStageFrame);
