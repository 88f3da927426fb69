// Frame cost of a running fried rice stage (the wok stall with the most buttons): stage 9 with
// customers waiting, the wok cooking and the carried vessel over a plate, so the vessel, its
// timer, the carrying, contacts and the spawner all run.
#include "bench/running_stage.h"
#include "game/FriedRice/FriedRicePan.h"
#include "scenes/parts/WokStall.h"

static void BM_FriedRiceStageFrame(benchmark::State& state) {
    eng::TestDriver d;
    GameplayComponent* gc = benchstall::OpenRunningStage(state, d, FriedRiceDef(), 9);
    if (!gc) return;
    using namespace wokscene;
    for (int i : FriedRicePan::Table().recipes[3]) d.TapAt(ButtonPos(FriedRiceDef(), i));
    for (int i = 0; i < 5; ++i) d.TapAt(kVesselPos);
    d.Seconds(0.3f);
    d.PressAt(kVesselPos);
    d.Frame();
    d.MoveTo(PlatePos(1));
    d.Frames(4);
    benchstall::MeasureCarrying(state, d, gc);
}
BENCHMARK(BM_FriedRiceStageFrame);
