// Frame cost of a running stall stage: the fixture stall with a customer waiting and an item
// carried over a drop target, so carrying, contacts, timers and the spawner all run.
#include <benchmark/benchmark.h>

#include "tests/game/Gameplay/StallFixture.h"

using namespace stall_fixture;

static void BM_StallFrameCarrying(benchmark::State& state) {
    eng::TestDriver d;
    Options o;
    o.customers = true;
    if (!OpenStall(d, o)) {
        state.SkipWithError("fixture stall did not open");
        return;
    }
    SetUpStage();
    GC()->ui->timer->SetTime(1000000);  // the stage must not end while measured
    GameCustomer::instance->SetValue(3, 1, 1000, 0.01f);
    GC()->StartGame(10);
    d.Seconds(12);
    d.TapAt(kSourcePos);
    d.TapAt(kVesselPos);
    d.PressAt(kVesselPos);
    d.Frame();
    d.MoveTo(kPlatePos);
    d.Frames(4);
    for (auto _ : state) {
        d.Frame();
        benchmark::DoNotOptimize(GC()->curPointing);
    }
    d.Release();
    d.Frames(2);
}
BENCHMARK(BM_StallFrameCarrying);
