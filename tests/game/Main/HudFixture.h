#pragma once
// A stall scene reduced to the heads-up display: the long-lived objects, a stage controller and
// the display built by the scene part the stall scenes use (with its quiz and stage panel).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/game/TestGlobals.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Main/PlayerForm.h"
#include "game/Main/QuizControl.h"
#include "game/Stage/StageDetail.h"
#include "game/Utility/DataControl.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/parts/StallHud.h"

namespace hud_test {

using testglobals::ResetGlobals;
using testglobals::ActiveScene;

// The process's start values; a stall scene has stored its own name.

// A scene with a camera only, standing in for one the display leads to.
inline void RegisterStandIn(const std::string& name) {
    eng::World::RegisterScene(name, [](eng::Scene&) { scenekit::AddCamera(); });
}


inline void BuildHudFixture(eng::Scene&) {
    scenekit::AddCamera();
    if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();
    auto* controller = eng::GameObject::Create("Controller")->AddComponent<GameplayComponent>();
    BuildStallHud(nullptr, controller);
}

// Counts effects by key in the clip paths the driver reports ("Sound/SE/07_Pause").
inline int CountSound(const std::vector<std::string>& played, const std::string& key) {
    int n = 0;
    for (const auto& p : played)
        if (p.ends_with("_" + key)) ++n;
    return n;
}

struct HudTest : ::testing::Test {
    void SetUp() override {
        ResetGlobals("GameKanomjeen");
        eng::Prefs::Get().DeleteAll();
        RegisterPersistentResources();
        RegisterStallHudResources();
        eng::World::RegisterScene("HudFixture", BuildHudFixture);
        Reopen();
    }
    // Loads the fixture scene afresh (the long-lived objects stay) and takes its pieces.
    void Reopen() {
        ASSERT_TRUE(d.LoadScene("HudFixture"));
        d.Frames(2);
        ASSERT_TRUE(GameSystem::instance);
        ASSERT_TRUE(GameplayComponent::main);
        gc = GameplayComponent::main.get();
        ui = gc->ui;
        ASSERT_NE(ui, nullptr);
        pd = PlayerData::instance.get();
        ASSERT_NE(pd, nullptr);
        pd->baseTutorial = 2;
        box = GameSystem::instance->messageBox.get();
        ASSERT_NE(box, nullptr);
        d.TakeSounds();
        mark = d.LogMark();
    }
    void TearDown() override {
        ResetGlobals();
        // Put back the real builders of any scene name a test stood in for.
        RegisterAllScenes();
    }

    bool Logged(const std::string& line) const {
        for (const auto& l : d.LogSince(mark))
            if (l == line) return true;
        return false;
    }
    bool Shown(eng::CanvasGroup* g) const {
        return g && g->gameObject()->activeInHierarchy() && g->alpha == 1 && g->interactable;
    }
    bool Hidden(eng::CanvasGroup* g) const {
        return g && (!g->gameObject()->activeInHierarchy() || (g->alpha == 0 && !g->interactable));
    }
    std::string Label(const std::string& path) const {
        eng::GameObject* go = d.Find(path);
        auto* t = go ? go->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // The record in the save file, read back from disk.
    PlayerForm OnDisk() const {
        eng::DiskWriter::Get().Flush();
        std::ifstream in(DataControl<PlayerForm>::PathOf("Kaloma.klx"), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto r = DeserializePlayerForm(bytes);
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : PlayerForm();
    }
    // The stall controller's part of a play stage's set-up, then the opening.
    void StartPlay(std::vector<int> stars = {100, 200, 300}) {
        gc->SetPlayTime(60);
        gc->SetGoal(0, stars[0], {false, false, false});
        gc->SetStarPoint(stars);
        gc->allMenu = {"Dish|Egg"};
        gc->allScore = {100};
        gc->allCoin = {5};
        gc->SetUpgrades(1, 1);
        gc->StartGame(10);
        d.Seconds(5.0f);
    }

    eng::TestDriver d;
    GameplayComponent* gc = nullptr;
    GameUIControl* ui = nullptr;
    PlayerData* pd = nullptr;
    MessageBoxHandler* box = nullptr;
    size_t mark = 0;
};

}  // namespace hud_test
