#pragma once
// The khanom chin stall played through a stage by the tests' scripted player and its hands for
// this stall; the one place the benchmarks touch the player, so it can change under them.
#include <string>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GameData.h"
#include "game/Main/GlobalSettings.h"
#include "scenes/Scenes.h"
#include "tests/game/Kanomjeen/KanomjeenFixture.h"
#include "tests/game/Player/ScriptedPlayer.h"
#include "tests/game/TestGlobals.h"

namespace benchstall {

// Opens "GameKanomjeen" at the stage and plays it to the result; false when it did not end.
inline bool PlayKanomjeenStage(eng::TestDriver& d, int stage) {
    testglobals::ResetGlobals();
    eng::Prefs::Get().DeleteAll();
    eng::Random::SetSource({});
    eng::Random::InitState(20240611u);
    RegisterAllScenes();
    GlobalSettings::SetLang("TH");
    GlobalSettings::stageSel = 0;
    GlobalSettings::stageID = stage;
    if (!d.LoadScene("GameKanomjeen")) return false;
    player::ScriptedPlayer p(d);
    kj::KanomjeenHands hands;
    const StageData row = GameData::GetStageData(0, stage);
    const bool ended = p.Play(hands, static_cast<float>(row.playTime) + 90);
    testglobals::ResetGlobals();
    return ended;
}

}  // namespace benchstall
