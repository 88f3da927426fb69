// Frame cost of a congee stage at play: stage 9 with its customers waiting, two cups half made
// and a tray item carried over the first cup, so carrying, contacts, timers, customers and the
// spawner all run. The goal is the engine's: 60 fps on a quarter of one core, <= ~4 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Porridge/PorridgeCup.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/Scenes.h"
#include "scenes/parts/PorridgeStall.h"

using namespace porridgescene;
using C = PorridgeCup;

static void BM_PorridgeFrameCarrying(benchmark::State& state) {
    eng::Prefs::Get().DeleteAll();
    RegisterAllScenes();
    eng::TestDriver d;
    GlobalSettings::SetLang("EN");
    GlobalSettings::stageSel = 1;
    GlobalSettings::stageID = 9;
    if (!d.LoadScene("GamePorridge")) {
        state.SkipWithError("congee stall did not open");
        return;
    }
    d.Seconds(7);  // the set-up and the opening; customers come
    GameplayComponent* gc = GameplayComponent::main.get();
    gc->ui->timer->SetTime(1000000);  // the stage must not end while measured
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
    for (auto _ : state) {
        d.Frame();
        benchmark::DoNotOptimize(gc->curPointing);
    }
    d.Release();
    d.Frames(2);
}
BENCHMARK(BM_PorridgeFrameCarrying);
