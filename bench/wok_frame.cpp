// Frame cost of a running fried rice stage (the wok stall with the most buttons): stage 9 with
// customers waiting, the wok cooking and the carried vessel over a plate, so the vessel, its
// timer, the carrying, contacts and the spawner all run.
#include <benchmark/benchmark.h>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/FriedRice/FriedRicePan.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/parts/WokStall.h"

void RegisterScene_GameFriedRice();

static void BM_FriedRiceStageFrame(benchmark::State& state) {
    eng::Prefs::Get().DeleteAll();
    eng::TestDriver d;
    RegisterScene_GameFriedRice();
    GlobalSettings::SetLang("EN");
    GlobalSettings::stageSel = 6;
    GlobalSettings::stageID = 9;
    if (!d.LoadScene("GameFriedRice")) {
        state.SkipWithError("fried rice stall did not open");
        return;
    }
    d.Seconds(7);
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !gc->ui || !gc->ui->timer) {
        state.SkipWithError("no stage controller");
        return;
    }
    gc->ui->timer->SetTime(1000000);  // the stage must not end while measured
    gc->noCustomerRun = false;
    gc->noBurn = false;
    using namespace wokscene;
    for (int i : FriedRicePan::Table().recipes[3]) d.TapAt(ButtonPos(FriedRiceDef(), i));
    for (int i = 0; i < 5; ++i) d.TapAt(kVesselPos);
    d.Seconds(0.3f);
    d.PressAt(kVesselPos);
    d.Frame();
    d.MoveTo(PlatePos(1));
    d.Frames(4);
    for (auto _ : state) {
        d.Frame();
        benchmark::DoNotOptimize(gc->curPointing);
    }
    d.Release();
    d.Frames(2);
}
BENCHMARK(BM_FriedRiceStageFrame);
