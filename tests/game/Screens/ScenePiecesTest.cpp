// Every component the game's screens are built from stands in some scene a player reaches, and
// the music the long-lived source carries plays from the start.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Main/BGSetter.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameSystem.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/Localizer.h"
#include "game/Main/PlayerData.h"
#include "game/Main/TapEffect.h"
#include "game/Utility/GameSettings.h"
#include "game/Utility/MenuToggle.h"
#include "game/Utility/ParallaxBG.h"
#include "game/Utility/ScaleRatio.h"
#include "game/Utility/SceneChanger.h"
#include "game/Utility/SoundController.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "tests/game/TestGlobals.h"

namespace {

using testglobals::ActiveScene;

// Pieces of the stall scenes that are being rebuilt elsewhere. To be emptied once they are in.
const std::set<std::string> kKnownMissingInStallScenes = {};

// The name is only for the failure message; the match itself is done on type. A type_info object
// lives as long as the program, so the reference held here stays valid.
struct Piece {
    const char* name;
    const std::type_info& type;
};
const Piece kPieces[] = {
    {"GameSettings", typeid(GameSettings)}, {"TapEffect", typeid(TapEffect)},   {"ParallaxBG", typeid(ParallaxBG)},
    {"MenuToggle", typeid(MenuToggle)},     {"ScaleRatio", typeid(ScaleRatio)}, {"BGSetter", typeid(BGSetter)},
    {"CurrencyDisplay", typeid(CurrencyDisplay)}, {"Localizer", typeid(Localizer)}, {"SceneChanger", typeid(SceneChanger)},
};

// Adds the type name of each component under the scene's roots to out, keeping what earlier calls
// put there. For polymorphic components typeid(*c) yields the concrete class, so an object of a
// derived class is not counted as its base.
void Collect(const eng::Scene& s, std::set<std::string>& out) {
    for (auto& root : s.roots())
        root->Walk(true, [&](const eng::GameObject& g) {
            for (auto& c : g.components()) out.insert(typeid(*c).name());
            return true;
        });
}

// Each test starts with reset globals, no saved preferences and a small boot scene holding a
// camera and the long-lived objects. The tests load PiecesBoot first because PlayerData,
// GameSystem and SoundController are reached through their instances right after it.
struct ScenePieces : ::testing::Test {
    void SetUp() override {
        testglobals::ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        RegisterAllScenes();
        eng::World::RegisterScene("PiecesBoot", [](eng::Scene&) {
            scenekit::AddCamera();
            BuildPersistentRoot();
        });
    }
    void TearDown() override { testglobals::ResetGlobals(); }
};

TEST_F(ScenePieces, EveryPieceStandsInAScene) {
    std::set<std::string> seen;
    const struct {
        const char* scene;
        int baseTutorial;
    } scenes[] = {{"LoginScene", 2},  {"SetupScene", 0},  {"CustomizeScene", 0}, {"MapScene", 2},
                  {"SelectScene", 2}, {"TrophyScene", 2}, {"GameKanomjeen", 2}};
    // Each scene gets a new driver, reset globals and a fresh boot, so no state is carried from
    // one scene to the next; only seen grows over the passes.
    for (const auto& sc : scenes) {
        eng::TestDriver d(1.0f / 32.0f);
        testglobals::ResetGlobals();
        eng::Prefs::Get().SetString("Lang", "TH");
        ASSERT_TRUE(d.LoadScene("PiecesBoot"));
        d.Frames(2);
        // The progress is written before GotoScene so that the scene opens with it: SetupScene and
        // CustomizeScene are entered with 0, the others with 2.
        PlayerData::instance->baseTutorial = sc.baseTutorial;
        PlayerData::instance->GetStageInfo(0).placeID = 0;
        GameSystem::instance->GotoScene(sc.scene);
        // EXPECT and not ASSERT, so one scene that fails to open is reported by name and the
        // remaining ones are still visited.
        EXPECT_TRUE(d.RunUntil([&] { return ActiveScene() == sc.scene && !GlobalSettings::isPause; }, 12)) << sc.scene;
        Collect(*eng::World::Get().activeScene(), seen);
        // The long-lived objects stand in a scene of their own, so walking the active scene alone
        // would miss any piece that is carried there.
        Collect(eng::World::Get().persistentScene(), seen);
    }
    // Checked only after all the scenes have been walked, since a piece needs to stand in just one
    // of them.
    for (const Piece& p : kPieces) {
        if (kKnownMissingInStallScenes.count(p.name)) continue;
        EXPECT_TRUE(seen.count(p.type.name())) << p.name << " stands in no scene";
    }
}

TEST_F(ScenePieces, MusicZeroPlaysFromTheSplashOn) {
    eng::TestDriver d;
    ASSERT_TRUE(d.LoadScene("PiecesBoot"));
    d.Frames(2);
    SoundController* sound = SoundController::instance.get();
    ASSERT_NE(sound, nullptr);
    // Stops the test before bgmClip[0] would be read from an empty list.
    ASSERT_FALSE(sound->bgmClip.empty());
    EXPECT_EQ(sound->bgm->clip, sound->bgmClip[0]);
    EXPECT_TRUE(sound->bgm->isPlaying());
    EXPECT_EQ(sound->curBgm, 0);
}

}  // namespace
