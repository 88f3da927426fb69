#pragma once
// The rad na stall played through a stage by the tests' scripted player and its hands for this
// stall; the one place the rad na benchmark touches the player, so it can change under it.
#include <string>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GameData.h"
#include "game/Main/GlobalSettings.h"
#include "scenes/Scenes.h"
#include "tests/game/Player/ScriptedPlayer.h"
#include "tests/game/Radna/RadnaFixture.h"
#include "tests/game/TestGlobals.h"

namespace benchstall {

// Opens "GameRadna" at the stage and plays it to the result; false when it did not end.
inline bool PlayRadnaStage(eng::TestDriver& d, int stage) {
    testglobals::ResetGlobals();
    eng::Prefs::Get().DeleteAll();
    eng::Random::SetSource({});
    eng::Random::InitState(20240611u);
    RegisterAllScenes();
    GlobalSettings::SetLang("TH");
    GlobalSettings::stageSel = 2;
    GlobalSettings::stageID = stage;
    if (!d.LoadScene("GameRadna")) return false;
    player::ScriptedPlayer p(d);
    rn::RadnaHands hands;
    const StageData row = GameData::GetStageData(2, stage);
    const bool ended = p.Play(hands, static_cast<float>(row.playTime) + 90);
    testglobals::ResetGlobals();
    return ended;
}

}  // namespace benchstall
