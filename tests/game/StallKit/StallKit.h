#pragma once
// The per-stall test kit: a stall's scenes opened at a stage with the long-lived objects, the
// checks that the stage was handed over from the stall's definition and the game tables, the
// save read back from the file, and the scripted run that every stall instantiates with its own
// hands (see StallPlayTest.cpp):
//
//   INSTANTIATE_TEST_SUITE_P(Kanomjeen, stallkit::StallPlayTest,
//                            ::testing::ValuesIn(stallkit::EveryStage(KanomjeenDef(), ...)), stallkit::CaseName);
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/StallController.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameData.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Main/PlayerForm.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonFramework.h"
#include "game/Utility/DataControl.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/Scenes.h"
#include "tests/game/Player/ScriptedPlayer.h"
#include "tests/game/TestGlobals.h"

namespace stallkit {

// A lesson just opened says its first line, typed out whole (Thai through the fix-up), with the
// customer spawner in lesson mode.
inline void ExpectOpeningLine(eng::TestDriver& d, LessonFramework& lesson, const std::string& first, const std::string& lang) {
    ASSERT_FALSE(lesson.conver.empty());
    EXPECT_EQ(lesson.conver.front(), first);
    ASSERT_TRUE(d.RunUntil([&] { return !lesson.converBox->isPlaying; }, 5));
    EXPECT_EQ(lesson.converBox->converText->text, lang == "TH" ? UtilityScript::SetThai(first) : first);
    EXPECT_TRUE(GameCustomer::instance->isTutorial);
}

// One stall at one stage, with the stall's hands for the scripted player.
struct StallCase {
    const StallDef* def = nullptr;
    int stage = 0;
    std::function<void()> registerScenes;
    std::function<std::unique_ptr<player::StallHands>()> hands;
};

inline std::vector<StallCase> EveryStage(const StallDef& def, std::function<void()> registerScenes,
                                         std::function<std::unique_ptr<player::StallHands>()> hands) {
    std::vector<StallCase> out;
    for (int s = 0; s < 10; ++s) out.push_back({&def, s, registerScenes, hands});
    return out;
}

inline std::string CaseName(const ::testing::TestParamInfo<StallCase>& info) {
    return info.param.def->folder + "Stage" + std::to_string(info.param.stage);
}

class StallTest : public ::testing::Test {
public:
    void SetUp() override {
        testglobals::ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        eng::Random::SetSource({});
        eng::Random::InitState(20240611u);
    }
    void TearDown() override {
        testglobals::ResetGlobals();
        eng::Random::SetSource({});
        RegisterAllScenes();
    }

    // Loads the stall's play or lesson scene at a stage; the set-up has not run yet.
    void Open(const StallDef& def, int stage, bool lesson = false, const std::string& lang = "TH") {
        GlobalSettings::SetLang(lang);
        GlobalSettings::stageSel = def.index;
        GlobalSettings::stageID = stage;
        ASSERT_TRUE(d.LoadScene(lesson ? def.LessonScene() : def.PlayScene()));
        ASSERT_TRUE(PlayerData::instance);
        gc = GameplayComponent::main.get();
        ASSERT_TRUE(gc);
    }
    // The set-up and the opening: play has begun.
    void OpenPlaying(const StallDef& def, int stage) {
        Open(def, stage);
        ASSERT_TRUE(d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf() && eng::Time::time() > 1; }, 8));
        d.TakeSounds();
    }

    // What the stall controller handed the framework for this stage: the definition's menus with
    // their values, and the stage's row of the game tables.
    void ExpectHandedOver(const StallDef& def, int stage) const {
        SCOPED_TRACE(def.folder + " stage " + std::to_string(stage));
        const StageData row = GameData::GetStageData(def.index, stage);
        std::vector<std::string> codes;
        std::vector<int> scores, coins;
        for (int m : def.StageMenus(stage)) {
            const MenuDef& menu = def.menus[static_cast<size_t>(m)];
            codes.push_back(menu.code);
            scores.push_back(menu.score);
            coins.push_back(menu.coin);
        }
        EXPECT_EQ(gc->allMenu, codes);
        EXPECT_EQ(gc->allScore, scores);
        EXPECT_EQ(gc->allCoin, coins);
        EXPECT_EQ(gc->stageStyle, row.modeNum);
        EXPECT_EQ(gc->goalPoint, row.starPoint[0]);
        EXPECT_EQ(gc->starScore, row.starPoint);
        EXPECT_EQ(gc->wildMenu, def.wildCode);
        EXPECT_EQ(gc->specialMenu, def.specialCode);
        GameCustomer* sp = GameCustomer::instance.get();
        ASSERT_TRUE(sp);
        EXPECT_EQ(sp->orderCap, row.maxMenu);
        EXPECT_EQ(sp->customerCap, row.customerCap);
        EXPECT_EQ(sp->spawnDelay, row.cooldown);
        EXPECT_FLOAT_EQ(sp->waitRate, row.waitRate);
    }

    // The stall's progress as the save file holds it.
    StageInfo SavedStall(int stall) const {
        DataControl<PlayerForm>::LoadReport report;
        const PlayerForm saved = DataControl<PlayerForm>::Load(PlayerData::instance->saveFile, PlayerForm{}, &report);
        EXPECT_EQ(report.status, DataControl<PlayerForm>::LoadStatus::Loaded) << report.reason;
        if (!saved.stageInfo || stall < 0 || static_cast<size_t>(stall) >= saved.stageInfo->size()) return {};
        const auto& info = (*saved.stageInfo)[static_cast<size_t>(stall)];
        return info ? *info : StageInfo{};
    }

    eng::TestDriver d;
    GameplayComponent* gc = nullptr;
};

class StallPlayTest : public StallTest, public ::testing::WithParamInterface<StallCase> {
public:
    void SetUp() override {
        StallTest::SetUp();
        if (GetParam().registerScenes) GetParam().registerScenes();
    }
};

}  // namespace stallkit
