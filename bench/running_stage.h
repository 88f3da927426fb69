#pragma once
// A stall's play scene opened at a stage and kept running while measured: the customers come,
// the play timer never runs out and no restriction ends the stage.
#include <benchmark/benchmark.h>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/Scenes.h"

namespace benchstall {

// Past the set-up and the opening, or nullptr after reporting why to the benchmark.
inline GameplayComponent* OpenRunningStage(benchmark::State& state, eng::TestDriver& d, const StallDef& def, int stage) {
    eng::Prefs::Get().DeleteAll();
    RegisterAllScenes();
    GlobalSettings::SetLang("EN");
    GlobalSettings::stageSel = def.index;
    GlobalSettings::stageID = stage;
    if (!d.LoadScene(def.PlayScene())) {
        state.SkipWithError("the stall did not open");
        return nullptr;
    }
    d.Seconds(7);
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !gc->ui || !gc->ui->timer) {
        state.SkipWithError("no stage controller");
        return nullptr;
    }
    gc->ui->timer->SetTime(1000000);
    gc->noCustomerRun = false;
    gc->noBurn = false;
    return gc;
}

// Times frames with the item the caller lifted carried over its target, then lets it go.
inline void MeasureCarrying(benchmark::State& state, eng::TestDriver& d, GameplayComponent* gc) {
    for (auto _ : state) {
        d.Frame();
        benchmark::DoNotOptimize(gc->curPointing);
    }
    d.Release();
    d.Frames(2);
}

}  // namespace benchstall
