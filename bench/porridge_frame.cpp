// Frame cost of a congee stage at play: stage 9 with its customers waiting, two cups half made
// and a tray item carried over the first cup, so carrying, contacts, timers, customers and the
// spawner all run. The goal is the engine's: 60 fps on a quarter of one core, <= ~4 ms a frame.
#include "bench/running_stage.h"
#include "game/Porridge/PorridgeCup.h"
#include "scenes/parts/PorridgeStall.h"

using namespace porridgescene;
using C = PorridgeCup;

static void BM_PorridgeFrameCarrying(benchmark::State& state) {
    eng::TestDriver d;
    GameplayComponent* gc = benchstall::OpenRunningStage(state, d, PorridgeDef(), 9);
    if (!gc) return;
    for (int n : {C::Congee, C::Chicken}) {
        d.DragWorld(TrayPos(n), CupPos(0), 8);
        d.Frame();
    }
    d.DragWorld(TrayPos(C::Soup), CupPos(1), 8);
    d.Frame();
    d.PressAt(TrayPos(C::Egg));
    d.Frame();
    d.MoveTo(CupPos(0));
    d.Frames(4);
    benchstall::MeasureCarrying(state, d, gc);
}
BENCHMARK(BM_PorridgeFrameCarrying);
