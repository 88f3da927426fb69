#pragma once
// Shared set-up for the scene-system tests: the real scenes, plus tiny fixture scenes standing in
// for the ones the shell only loads by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/game/TestGlobals.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/SoundController.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace shell_test {

using testglobals::ResetGlobals;
using testglobals::ActiveScene;


// A scene with a camera and nothing else; with the long-lived objects when none exist yet.
inline void RegisterFixture(const std::string& name, bool withRoot = false) {
    eng::World::RegisterScene(name, [withRoot](eng::Scene&) {
        scenekit::AddCamera();
        if (withRoot && !GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();
    });
}


struct ShellTest : ::testing::Test {
    // Names the scene system loads or redirects to, standing in for later scenes.
    static inline const std::vector<std::string> kStandIns = {
        "MapScene", "MapScene_Tutorial", "SelectScene", "SelectScene_Tutorial", "TrophyScene", "CustomizeScene",
        "SetupScene", "GameFixture", "GameKanomjeen_Tutorial", "FixtureA", "FixtureB"};

    void SetUp() override {
        ResetGlobals();
        RegisterAllScenes();
    }
    void TearDown() override {
        ResetGlobals();
        // Put back the real builders of any name a test stood in for.
        RegisterAllScenes();
    }

    void RegisterStandIns() {
        for (const auto& n : kStandIns) RegisterFixture(n);
    }

    // The long-lived objects in a bare scene, past their first frame.
    void StartShell() {
        RegisterFixture("ShellFixture", true);
        ASSERT_TRUE(d.LoadScene("ShellFixture"));
        d.Frames(2);
        ASSERT_TRUE(GameSystem::instance);
        gs = GameSystem::instance.get();
        load = LoadBlockControl::instance.get();
        box = gs->messageBox.get();
        sound = SoundController::instance.get();
        ASSERT_NE(load, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(PlayerData::instance);
    }

    // Frames until the named scene is the active one; false after maxSeconds.
    bool UntilScene(const std::string& name, float maxSeconds = 5) {
        return d.RunUntil([&] { return ActiveScene() == name; }, maxSeconds);
    }

    bool OverlayBlocks() const {
        auto* group = GameSystem::instance->gameObject()->GetComponent<eng::CanvasGroup>();
        return group->blocksRaycasts && group->interactable;
    }

    eng::TestDriver d;
    GameSystem* gs = nullptr;
    LoadBlockControl* load = nullptr;
    MessageBoxHandler* box = nullptr;
    SoundController* sound = nullptr;
};

}  // namespace shell_test
