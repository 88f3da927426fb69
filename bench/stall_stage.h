#pragma once
// A real stall played through a stage by the tests' scripted player with the stall's hands, and
// the frame costs of such a play; the one place the benchmarks touch the player, so it can change
// under them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameData.h"
#include "game/Main/GlobalSettings.h"
#include "scenes/Scenes.h"
#include "tests/game/Player/ScriptedPlayer.h"
#include "tests/game/TestGlobals.h"

namespace benchstall {

// Opens the stall's play scene at the stage and plays it to the result; false when it did not end.
template <class Hands>
bool PlayStage(eng::TestDriver& d, const StallDef& def, int stage) {
    testglobals::ResetGlobals();
    eng::Prefs::Get().DeleteAll();
    eng::Random::SetSource({});
    eng::Random::InitState(20240611u);
    RegisterAllScenes();
    GlobalSettings::SetLang("TH");
    GlobalSettings::stageSel = def.index;
    GlobalSettings::stageID = stage;
    if (!d.LoadScene(def.PlayScene())) return false;
    player::ScriptedPlayer p(d);
    Hands hands;
    const StageData row = GameData::GetStageData(def.index, stage);
    const bool ended = p.Play(hands, static_cast<float>(row.playTime) + 90);
    testglobals::ResetGlobals();
    return ended;
}

// Times each frame's world step of play in thread CPU time: the mean, 99th percentile and longest.
inline void RecordStageFrames(benchmark::State& state, const std::function<bool(eng::TestDriver&)>& play) {
    std::vector<double> costs;
    for (auto _ : state) {
        eng::TestDriver d;
        costs.clear();
        costs.reserve(16384);
        d.backend().frameCost = [&](double s) { costs.push_back(s); };
        if (!play(d)) {
            state.SkipWithError("the stage did not end");
            return;
        }
        d.backend().frameCost = {};
    }
    if (costs.empty()) return;
    double sum = 0;
    for (double c : costs) sum += c;
    std::sort(costs.begin(), costs.end());
    state.counters["frames"] = static_cast<double>(costs.size());
    state.counters["mean_us"] = sum / static_cast<double>(costs.size()) * 1e6;
    state.counters["p99_us"] = costs[costs.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = costs.back() * 1e6;
}

}  // namespace benchstall
