// Every wok lesson from its first line to its finish: what it opens lies in its stage, what it
// has cooked is the exact recipe of the dish it waited for, and it ends in the right scene with
// the right lesson count stored.
#include "WokLessonTest.h"

#include "WokLessonPlayer.h"
#include "engine/core/backend_io.h"
#include "game/Main/PlayerData.h"
#include "scenes/SceneKit.h"

namespace wok {
namespace {

TEST_P(WokLessonTest, RunsToItsFinishCookingExactRecipesOfItsStage) {
    const LessonCase& c = GetParam();
    const StallDef& def = *c.stall.def;
    c.stall.registerScenes();
    eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    ASSERT_TRUE(eng::World::HasScene(def.LessonScene())) << def.LessonScene();
    // A replay: the lesson list has raised the count past this lesson before it starts.
    const int seen = c.replay ? def.NextLessonCount(c.stage) + 1 : c.stage;
    eng::backend::SetScreenSize(c.w, c.h);
    Open(def, c.stage, true, c.lang);
    PlayerData::instance->GetStageInfo(def.index).tutorialCount = seen;
    PlayerData::instance->baseTutorial = 2;
    ASSERT_TRUE(d.RunUntil([&] { return CurrentWokLesson() && !CurrentWokLesson()->conver.empty(); }, 8));
    WokTutorial* lesson = CurrentWokLesson();
    EXPECT_TRUE(lesson->LessonVessel() && lesson->LessonVessel()->isFreeze);
    EXPECT_TRUE(GameCustomer::instance->isTutorial);

    WokLessonPlayer lp(d, def);
    ASSERT_TRUE(lp.Play(600)) << "stuck at \"" << (lesson->conver.empty() ? "" : lesson->conver.front()) << "\"";
    EXPECT_GT(lp.lines, 0);
    EXPECT_FALSE(lp.cooked.empty());
    EXPECT_FALSE(lp.served.empty());

    const StallStage& line = def.StageLine(c.stage);
    const WokRules& r = *c.stall.rules;
    const auto open = [&](int b) { return std::find(line.ingreList.begin(), line.ingreList.end(), b) != line.ingreList.end(); };
    for (int b : lp.opened) {
        // The second egg is the egg button tapped again.
        const bool secondEgg = r.ingredients[static_cast<size_t>(b)] == "Egg2";
        EXPECT_TRUE(open(b) || (secondEgg && open(3))) << "button " << b << " is not open in stage " << c.stage;
    }
    for (const CookedDish& dish : lp.cooked) {
        int menu = -1;
        for (size_t m = 0; m < r.menus.size(); ++m)
            if (dish.code == ItemCode::Vessel(r.menus[m], VesselState::Done)) menu = static_cast<int>(m);
        ASSERT_GE(menu, 0) << dish.code << " is none of the stall's dishes";
        std::vector<int> recipe = r.recipes[static_cast<size_t>(menu)];
        std::sort(recipe.begin(), recipe.end());
        EXPECT_EQ(dish.ingredients, recipe) << dish.code;
    }

    if (c.replay) {
        ASSERT_TRUE(d.RunUntil([&] { return testglobals::ActiveScene() == "SelectScene"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(def.index).tutorialCount, seen);
    } else {
        ASSERT_TRUE(d.RunUntil([&] { return testglobals::ActiveScene() == def.PlayScene(); }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(def.index).tutorialCount, def.NextLessonCount(c.stage));
        EXPECT_EQ(GlobalSettings::stageID, c.stage);
    }
}

}  // namespace

// Each stall's cases live with its other lesson tests.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WokLessonTest);

}  // namespace wok
