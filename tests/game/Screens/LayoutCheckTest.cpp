// Every scene of the game as a person sees it once it has settled, in Thai and in English, at
// 16:9 and 19.5:9 screen sizes: texts and buttons inside the screen, no text over another, no
// text too small to read, every word in the player's language, no button under another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "engine/headless/visibility.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Stage/MapPlace.h"
#include "game/Stage/PlaceSelector.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "tests/game/Player/ScreenCheck.h"
#include "tests/game/TestGlobals.h"

namespace {

using testglobals::ActiveScene;

// Faults of the stall scenes whose layout is being rebuilt elsewhere; each entry is a scene and
// a piece of the fault's text. To be emptied once the stall scenes are redone.
const std::vector<std::pair<std::string, std::string>> kKnownStallSceneFaults = {
};

bool KnownStallFault(const std::string& scene, const std::string& fault) {
    for (const auto& [s, piece] : kKnownStallSceneFaults)
        if (scene.rfind(s, 0) == 0 && fault.find(piece) != std::string::npos) return true;
    return false;
}

struct Size {
    int w, h;
};

// Scenes a player reaches, with the base-tutorial step that leads there, and the panels opened
// there one after the other (each by the taps of a person; empty: the scene as it settles).
struct SceneCase {
    const char* name;
    int baseTutorial;
    std::vector<std::vector<std::string>> panels;
    int stall = 0, stage = 0;  // of a stall scene
    float playFor = 4.0f;  // seconds of a stall scene's play before the look
};
const std::string kSettingsBtn = "SettingsCanvas/SettingsBtn";
const std::string kMapSettingsBtn = "MapCanvas/MapPanel/TopButtons/SettingsBtn";
const std::string kHelpBtn = "MapCanvas/MapPanel/TopButtons/MenuBtn";
const std::string kRulesBtn = "MapCanvas/MapPanel/MetaButtons/RulesBtn";
const std::string kRules = "MapCanvas/MapPanel/RuleViewer/Panel/Window";
const SceneCase kScenes[] = {
    {"LoginScene", 2, {{}, {"LoginCanvas/LangBtn"}, {kSettingsBtn}}},
    {"SetupScene", 0, {{}}},
    {"CustomizeScene", 0, {{}}},
    // The last two press a top button under an open panel: it stays the one in front.
    {"MapScene", 2, {{}, {"@place1"}, {"@place1", "@place1"} /* the second tap opens the shop */, {kMapSettingsBtn}, {kHelpBtn},
                     {kHelpBtn, "HelpCanvas/Menu/Help/PageBtn3"}, {kRulesBtn}, {kRulesBtn, kRules + "/Topics/Topic3"},
                     {kRulesBtn, kHelpBtn}, {"@place1", "@place1", kMapSettingsBtn}}},
    {"MapScene_Tutorial", 0, {{}}},
    {"SelectScene", 2, {{}, {"StagePoints/Stage0"}, {"SelectCanvas/MainPanel/UpgradeBtn"}, {"SelectCanvas/MainPanel/TutorialBtn"}}},
    {"SelectScene_Tutorial", 1, {{}}},
    {"TrophyScene", 2, {{}, {"TrophyCanvas/Shelf/Place0"}}},
    {"GameKanomjeen", 2, {{}, {"StallHud/Display/PauseBtn"}, {"StallHud/Display/PauseBtn", "StallHud/PausePanel/Window/SettingsBtn"}}},
    // Nobody served until the time is up: the result of a lost stage.
    {"GameKanomjeen", 2, {{}}, 0, 0, 200.0f},
    {"GameKanomjeen_Tutorial", 2, {{}}},
    {"GameRadna", 2, {{}, {"StallHud/Display/PauseBtn"}}},
    {"GameRadna_Tutorial", 2, {{}}},
    {"GameSomtum", 2, {{}, {"StallHud/Display/PauseBtn"}}},
    // Orders of up to three dishes, three customers at once.
    {"GamePadThai", 2, {{}}, 5, 4, 30.0f},
};

// A tap as a person would do it; "@placeN" is the map's place N.
void TapFor(eng::TestDriver& d, const std::string& what) {
    if (what.rfind("@place", 0) == 0) {
        auto* sel = d.Find("MapCanvas")->GetComponent<PlaceSelector>();
        MapPlace* place = sel->allMapPlace[static_cast<size_t>(std::stoi(what.substr(6)))];
        d.PressScreen(eng::RectOf(place->placeImg->gameObject())->screenRect().Center());
        d.Frame();
        d.Release();
        d.Frame();
        return;
    }
    EXPECT_TRUE(d.TapOn(what)) << what;
}

class LayoutCheck : public ::testing::TestWithParam<std::tuple<Size, const char*>> {
protected:
    void SetUp() override {
        testglobals::ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        RegisterAllScenes();
        eng::World::RegisterScene("LayoutBoot", [](eng::Scene&) {
            scenekit::AddCamera();
            BuildPersistentRoot();
        });
    }
    void TearDown() override { testglobals::ResetGlobals(); }
};

TEST_P(LayoutCheck, EverySceneReadsOnTheScreen) {
    const auto [size, lang] = GetParam();
    std::vector<std::string> faults;
    for (const SceneCase& sc : kScenes)
    for (const auto& taps : sc.panels) {
        eng::TestDriver d(1.0f / 32.0f, size.w, size.h);
        testglobals::ResetGlobals();
        eng::Prefs::Get().SetString("Lang", lang);
        GlobalSettings::SetLang(lang);
        ASSERT_TRUE(d.LoadScene("LayoutBoot"));
        d.Frames(2);
        ASSERT_TRUE(GameSystem::instance && PlayerData::instance);
        PlayerData* pd = PlayerData::instance.get();
        pd->baseTutorial = sc.baseTutorial;
        if (sc.baseTutorial > 0) {
            pd->GetStageInfo(0).placeID = 0;
            pd->playerName = "Somchai";
        }
        if (std::string(sc.name).find("_Tutorial") != std::string::npos && std::string(sc.name).rfind("Game", 0) == 0)
            GlobalSettings::stageSel = 0, GlobalSettings::stageID = 0;
        if (sc.stall > 0) GlobalSettings::stageSel = sc.stall, GlobalSettings::stageID = sc.stage;
        GameSystem::instance->GotoScene(sc.name);
        const bool settled = d.RunUntil(
            [&] {
                return ActiveScene() == sc.name && LoadBlockControl::instance->blockStyle == -1 && !GlobalSettings::isPause;
            },
            12);
        EXPECT_TRUE(settled) << sc.name << " did not settle";
        // A stall scene plays its opening first; a lesson then starts talking.
        const bool stall = std::string(sc.name).rfind("Game", 0) == 0;
        d.Seconds(stall ? (std::string(sc.name).find("_Tutorial") != std::string::npos ? 8.0f : sc.playFor) : 1.5f);
        for (const auto& t : taps) {
            TapFor(d, t);
            d.Seconds(1.0f);
        }
        std::string where = sc.name;
        for (const auto& t : taps) where += " > " + t;
        EXPECT_GT(eng::BuildUiDrawList().size(), 3u) << sc.name << " draws nothing";
        std::vector<std::string> found = eng::LayoutFaults();
        for (auto& f : player::ReadingFaults()) found.push_back(std::move(f));
        for (const std::string& f : found)
            if (!KnownStallFault(sc.name, f)) faults.push_back(where + ": " + f);
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << size.w << "x" << size.h << " " << lang << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck,
                         ::testing::Combine(::testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{1560, 720}),
                                            ::testing::Values("TH", "EN")),
                         [](const auto& info) {
                             const Size s = std::get<0>(info.param);
                             return std::to_string(s.w) + "x" + std::to_string(s.h) + "_" + std::get<1>(info.param);
                         });

}  // namespace
