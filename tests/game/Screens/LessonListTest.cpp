// Every stall's lesson list as opened from its stage screen, every lesson seen, in Thai and in
// English at three screen sizes: its rows inside the panel, readable, and a list too long for
// the panel scrolled by a drag until its last row lies whole in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/ui.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameData.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Tutorial/TutorialList.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "tests/game/Player/ScreenCheck.h"
#include "tests/game/TestGlobals.h"

namespace {

using testglobals::ActiveScene;

// Opens each stall's lesson list by the route a player takes and checks that its texts can be read
// and its last row can be reached. A boot scene gives the test its GameSystem and PlayerData; the
// test then fills in the progress, goes to SelectScene and taps the lesson button. Rows are
// counted against the stall's titles before the list is dragged and measured. One test body runs
// per pair of screen size and language, and loops over the stalls itself.
struct Size {
    int w, h;
};

class LessonList : public ::testing::TestWithParam<std::tuple<Size, const char*>> {
protected:
    void SetUp() override {
        testglobals::ResetGlobals();
        eng::Prefs::Get().DeleteAll();
        RegisterAllScenes();
        eng::World::RegisterScene("ListBoot", [](eng::Scene&) {
            scenekit::AddCamera();
            BuildPersistentRoot();
        });
    }
    void TearDown() override { testglobals::ResetGlobals(); }
};

// Allows one unit of slack on each side, so rounding at an edge is no failure: in a view from 0 to
// 100, a row ending at 101 passes and one ending at 102 fails.
bool Within(const eng::Rect& r, const eng::Rect& in) {
    return r.x >= in.x - 1 && r.y >= in.y - 1 && r.x + r.w <= in.x + in.w + 1 && r.y + r.h <= in.y + in.h + 1;
}

TEST_P(LessonList, EveryRowLiesInsideItsPanel) {
    const auto [size, lang] = GetParam();
    for (int stall = 0; stall < kStallCount; ++stall) {
        SCOPED_TRACE("stall " + std::to_string(stall));
        eng::TestDriver d(1.0f / 32.0f, size.w, size.h);
        // SetUp runs once for the whole loop, so the globals are reset here again for each stall,
        // before the language and the progress are set.
        testglobals::ResetGlobals();
        eng::Prefs::Get().SetString("Lang", lang);
        GlobalSettings::SetLang(lang);
        ASSERT_TRUE(d.LoadScene("ListBoot"));
        d.Frames(2);
        PlayerData* pd = PlayerData::instance.get();
        ASSERT_TRUE(GameSystem::instance && pd);
        pd->baseTutorial = 2;
        pd->playerName = "Somchai";
        pd->GetStageInfo(stall).placeID = 0;
        pd->GetStageInfo(stall).tutorialCount = 9;  // every title shown
        GlobalSettings::stageSel = stall;
        GameSystem::instance->GotoScene("SelectScene");
        // The scene name is tested first, so blockStyle is read only once SelectScene is active.
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene" && LoadBlockControl::instance->blockStyle == -1; }, 12));
        d.Seconds(1.5f);
        ASSERT_TRUE(d.TapOn("SelectCanvas/MainPanel/TutorialBtn"));
        d.Seconds(1.0f);
        player::ExpectReadable(std::string(lang) + " stall " + std::to_string(stall) + " lessons");

        auto* list = d.Find("SelectCanvas/TutorialList")->GetComponent<TutorialList>();
        ASSERT_TRUE(list && list->listGroup);
        const int rows = list->listGroup->childCount();
        // Titles may be empty and an empty one gets no row: "A", "", "B" would call for two rows.
        size_t titled = 0;
        for (const std::string& t : GameData::GetTutorialName(stall)) titled += t.empty() ? 0 : 1;
        ASSERT_EQ(static_cast<size_t>(rows), titled);
        // The view is the parent of the group that holds the rows, so it serves as the fixed frame
        // the last row is measured against.
        const eng::Rect view = eng::RectOf(list->listGroup->parent()->gameObject())->screenRect();
        // A person drags the list up until it stops.
        const eng::Vec2 from = view.Center();
        d.PressScreen(from);
        d.Frame();
        // Twelve moves of 40 with a frame after each make a drag of 480 in steps, not one jump.
        for (int k = 1; k <= 12; ++k) {
            d.MoveScreen({from.x, from.y + 40.f * static_cast<float>(k)});
            d.Frame();
        }
        d.Release();
        // The list gets time to come to rest after the release, before the row is measured.
        d.Seconds(1.5f);
        player::ExpectReadable(std::string(lang) + " stall " + std::to_string(stall) + " lessons scrolled");
        const eng::Rect last = eng::RectOf(list->listGroup->GetChild(rows - 1)->gameObject())->screenRect();
        EXPECT_TRUE(Within(last, view)) << "the last row (" << last.x << ", " << last.y << ", " << last.w << " x " << last.h
                                        << ") is not wholly in the view (" << view.x << ", " << view.y << ", " << view.w
                                        << " x " << view.h << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonList,
                         ::testing::Combine(::testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{1560, 720}),
                                            ::testing::Values("TH", "EN")),
                         [](const auto& info) {
                             // Gives names such as 1280x720_TH; GoogleTest accepts only letters,
                             // digits and underscores here.
                             const Size s = std::get<0>(info.param);
                             return std::to_string(s.w) + "x" + std::to_string(s.h) + "_" + std::get<1>(info.param);
                         });

}  // namespace
