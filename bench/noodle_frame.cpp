// Frame cost of a running noodle stage: stage 9 with customers waiting, the pot blanching and a
// topping carried over the bowl, so the station, the carrying, contacts, timers and the spawner
// all run.
#include <benchmark/benchmark.h>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/parts/NoodleStall.h"

void RegisterScene_GameNoodle();

static void BM_NoodleStageFrame(benchmark::State& state) {
    eng::Prefs::Get().DeleteAll();
    eng::TestDriver d;
    RegisterScene_GameNoodle();
    GlobalSettings::SetLang("EN");
    GlobalSettings::stageSel = 9;
    GlobalSettings::stageID = 9;
    if (!d.LoadScene("GameNoodle")) {
        state.SkipWithError("noodle stall did not open");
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
    using namespace noodlescene;
    for (int i : {0, 4, 6}) d.TapAt(IngredientPos(i));
    for (int i = 0; i < 5; ++i) d.TapAt(kPotPos);
    d.Seconds(1.6f);
    d.PressAt(IngredientPos(13));
    d.Frame();
    d.MoveTo(kBowlPos);
    d.Frames(4);
    for (auto _ : state) {
        d.Frame();
        benchmark::DoNotOptimize(gc->curPointing);
    }
    d.Release();
    d.Frames(2);
}
BENCHMARK(BM_NoodleStageFrame);
