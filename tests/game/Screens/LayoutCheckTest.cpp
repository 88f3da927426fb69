// Every scene of the game as a person sees it once it has settled, in Thai and in English, at
// 16:9 and 19.5:9 screen sizes: texts and buttons inside the screen, no text over another, no
// text too small to read, every word in the player's language, no button under another; and
// every stall's lesson list scrolled to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/ui.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "engine/headless/visibility.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameData.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Stage/MapPlace.h"
#include "game/Stage/PlaceSelector.h"
#include "game/Tutorial/TutorialList.h"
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
    // The game started afresh in lang, with its data loaded.
    static PlayerData* Boot(eng::TestDriver& d, const char* lang) {
        testglobals::ResetGlobals();
        eng::Prefs::Get().SetString("Lang", lang);
        GlobalSettings::SetLang(lang);
        EXPECT_TRUE(d.LoadScene("LayoutBoot"));
        d.Frames(2);
        EXPECT_TRUE(GameSystem::instance && PlayerData::instance);
        return PlayerData::instance.get();
    }
};

TEST_P(LayoutCheck, EverySceneReadsOnTheScreen) {
    const auto [size, lang] = GetParam();
    std::vector<std::string> faults;
    for (const SceneCase& sc : kScenes)
    for (const auto& taps : sc.panels) {
        eng::TestDriver d(1.0f / 32.0f, size.w, size.h);
        PlayerData* pd = Boot(d, lang);
        ASSERT_TRUE(pd);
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

bool Within(const eng::Rect& r, const eng::Rect& in) {
    return r.x >= in.x - 1 && r.y >= in.y - 1 && r.x + r.w <= in.x + in.w + 1 && r.y + r.h <= in.y + in.h + 1;
}

// Every stall's lesson list, every lesson seen: its rows inside the panel, and a list too long for
// the panel dragged up by a person until its last row lies whole in view.
TEST_P(LayoutCheck, EveryLessonListRowLiesInsideItsPanel) {
    const auto [size, lang] = GetParam();
    for (int stall = 0; stall < kStallCount; ++stall) {
        SCOPED_TRACE("stall " + std::to_string(stall));
        eng::TestDriver d(1.0f / 32.0f, size.w, size.h);
        PlayerData* pd = Boot(d, lang);
        ASSERT_TRUE(pd);
        pd->baseTutorial = 2;
        pd->playerName = "Somchai";
        pd->GetStageInfo(stall).placeID = 0;
        pd->GetStageInfo(stall).tutorialCount = 9;  // every title shown
        GlobalSettings::stageSel = stall;
        GameSystem::instance->GotoScene("SelectScene");
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene" && LoadBlockControl::instance->blockStyle == -1; }, 12));
        d.Seconds(1.5f);
        ASSERT_TRUE(d.TapOn("SelectCanvas/MainPanel/TutorialBtn"));
        d.Seconds(1.0f);
        player::ExpectReadable(std::string(lang) + " stall " + std::to_string(stall) + " lessons");

        auto* list = d.Find("SelectCanvas/TutorialList")->GetComponent<TutorialList>();
        ASSERT_TRUE(list && list->listGroup);
        const int rows = list->listGroup->childCount();
        size_t titled = 0;
        for (const std::string& t : GameData::GetTutorialName(stall)) titled += t.empty() ? 0 : 1;
        ASSERT_EQ(static_cast<size_t>(rows), titled);
        const eng::Rect view = eng::RectOf(list->listGroup->parent()->gameObject())->screenRect();
        // A person drags the list up until it stops.
        const eng::Vec2 from = view.Center();
        d.DragScreen(from, {from.x, from.y + 480.f}, 12);
        d.Seconds(1.5f);
        player::ExpectReadable(std::string(lang) + " stall " + std::to_string(stall) + " lessons scrolled");
        const eng::Rect last = eng::RectOf(list->listGroup->GetChild(rows - 1)->gameObject())->screenRect();
        EXPECT_TRUE(Within(last, view)) << "the last row (" << last.x << ", " << last.y << ", " << last.w << " x " << last.h
                                        << ") is not wholly in the view (" << view.x << ", " << view.y << ", " << view.w
                                        << " x " << view.h << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck,
                         ::testing::Combine(::testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{1560, 720}),
                                            ::testing::Values("TH", "EN")),
                         [](const auto& info) {
                             const Size s = std::get<0>(info.param);
                             return std::to_string(s.w) + "x" + std::to_string(s.h) + "_" + std::get<1>(info.param);
                         });

}  // namespace
