// The som tum controller: what each stage hands the framework, its orders with featured menus,
// the cooking-speed upgrade on the grill and the steamer, the lessons' fixed orders, and the
// lesson scene's header.
#include <map>
#include <set>

#include "SomtumFixture.h"
#include "engine/core/ui.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Main/GameData.h"
#include "game/Main/GameUIControl.h"
#include "game/Tutorial/LessonFramework.h"

namespace st {
namespace {

// Opens a stage with chosen upgrade levels and turns menu indices into codes. Both helpers work
// through what Open sets up, so Codes must not be called before a stage is open.
struct GameSomtumMainTest : SomtumTest {
    void SetUpStage(int stage, std::vector<int> levels = {0, 0, 0, 0}) {
        Open(stage);
        // The levels are written after Open and before the 0.4 seconds run, so that they are in
        // place while the stall sets itself up; the grill and steamer times below depend on this
        // order.
        PlayerData::instance->GetUpgradeInfo(8) = levels;
        d.Seconds(0.4f);
    }
    std::vector<std::string> Codes(const std::vector<int>& menus) const {
        std::vector<std::string> out;
        for (int m : menus) out.push_back(ctrl->allMenu[static_cast<size_t>(m)]);
        return out;
    }
};

// curStage starts out with another scene's name, so finding GameSomtum right after Open shows that
// opening the stall wrote it. The pictures are checked only after 0.4 seconds have run.
TEST_F(GameSomtumMainTest, NamesItsSceneAtCreationAndKnowsItsMenus) {
    GlobalSettings::curStage = "SelectScene";
    Open(0);
    EXPECT_EQ(GlobalSettings::curStage, "GameSomtum");
    EXPECT_EQ(ctrl->menuPath, "Somtum/");
    ASSERT_EQ(ctrl->allMenu.size(), 14u);
    EXPECT_EQ(ctrl->allMenu[0], "Dish|TumThai");
    EXPECT_EQ(ctrl->allMenu[10], "Dish|WingDone");
    EXPECT_EQ(ctrl->allMenu[13], "StickyRice");
    EXPECT_EQ(ctrl->defaultScore[8], 100);
    EXPECT_EQ(ctrl->defaultCoin[4], 50);
    d.Seconds(0.4f);
    // The request pictures in menu order.
    ASSERT_EQ(ctrl->allSprite.size(), 14u);
    for (size_t m = 0; m < 14; ++m) EXPECT_EQ(ctrl->allSprite[m]->path, SomtumDef().OrderPicture(static_cast<int>(m)));
}

// The three lists run in parallel, one entry per menu offered. Menu 5 is the fifth offered, so its
// score of 80 and its 40 coins stand at index 4 of the other two.
TEST_F(GameSomtumMainTest, StageMenusInOfferOrder) {
    SetUpStage(3);
    EXPECT_EQ(gc->allMenu, Codes({0, 1, 2, 3, 5, 7, 10, 11, 12, 13}));
    EXPECT_EQ(gc->allScore, (std::vector<int>{70, 70, 70, 70, 80, 70, 40, 40, 40, 40}));
    EXPECT_EQ(gc->allCoin, (std::vector<int>{20, 25, 25, 30, 40, 20, 10, 10, 10, 5}));
}

TEST_F(GameSomtumMainTest, EachStageServesWhatItsOpenIngredientsMake) {
    for (int stage = 0; stage < 10; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const StallStage& line = SomtumDef().StageLine(stage);
        for (int m : line.menuList) {
            // Recipe covers salads 0 to 9 only; a grill item or the sticky rice would read past
            // the end of its table of extras.
            if (m >= 10) continue;
            for (int i : Recipe(m))
                EXPECT_NE(std::find(line.ingreList.begin(), line.ingreList.end(), i), line.ingreList.end())
                    << "salad " << m << " needs ingredient " << i;
        }
        // A featured menu also has to be on the stage's own list, or the stall would push a dish
        // it does not offer.
        for (int f : line.featuringMenu)
            EXPECT_NE(std::find(line.menuList.begin(), line.menuList.end(), f), line.menuList.end()) << "featured " << f;
    }
}

TEST_F(GameSomtumMainTest, FirstDishFeaturedThenOneInThreePlusCount) {
    SetUpStage(1);
    EXPECT_EQ(ctrl->featRange, 5);
    std::map<std::string, int> firsts;
    for (int i = 0; i < 1000; ++i) {
        // Clearing the flag makes each draw count as the stall's first order, which must be one of
        // the two featured dishes. 1000 draws split evenly give about 500 each, with 60 allowed
        // either way.
        ctrl->spawnedFeaturing = false;
        ++firsts[ctrl->CreateRequestMenu(1).menuName[0]];
    }
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_NEAR(firsts["Dish|TumThaiEgg"], 500, 60);
    EXPECT_NEAR(firsts["Dish|TumPorkNeck"], 500, 60);
    // A fixed seed makes the measured rate the same on each run.
    eng::Random::InitState(7u);
    int featured = 0;
    const int dishes = 4000;
    for (int i = 0; i < dishes; ++i) {
        const std::string m = ctrl->CreateRequestMenu(1).menuName[0];
        featured += m == "Dish|TumThaiEgg" || m == "Dish|TumPorkNeck" ? 1 : 0;
    }
    // featRange is 3 plus the 2 featured menus, so one order in five is featured outright. The
    // other four fifths are drawn from the stage's seven menus, two of them featured: 0.2 + 0.8 *
    // 2/7 is about 0.43.
    const float rate = 1.0f / 5 + (1 - 1.0f / 5) * 2.0f / 7;
    EXPECT_NEAR(static_cast<float>(featured) / dishes, rate, 0.03f);

    // Stage 0 has none: its first order is drawn like any other.
    SetUpStage(0);
    // With nothing to feature the flag already stands at true, so no first order is forced, and
    // featRange stays at its base of 3.
    EXPECT_TRUE(ctrl->spawnedFeaturing);
    EXPECT_EQ(ctrl->featRange, 3);
    std::set<std::string> seen;
    // 300 draws leave practically no chance of missing one of the five menus, so the set can be
    // compared for equality: nothing absent and nothing extra.
    for (int i = 0; i < 300; ++i) seen.insert(ctrl->CreateRequestMenu(1).menuName[0]);
    EXPECT_EQ(seen, (std::set<std::string>{"Dish|TumThai", "Dish|WingDone", "Dish|WingUpDone", "Dish|CatfishDone", "StickyRice"}));
}

TEST_F(GameSomtumMainTest, CookingSpeedUpgradeShortensGrillAndSteamer) {
    struct Case {
        int level;
        std::vector<int> grill;
        int steam;
    };
    // Only the last of the four upgrade levels is varied. The times are whole numbers, so a higher
    // level need not shorten each one: the steamer takes 4 at level 1 and still 4 at level 3.
    for (const Case& c : std::vector<Case>{{0, {7, 5, 10}, 5}, {1, {6, 4, 9}, 4}, {3, {5, 4, 8}, 4}}) {
        SetUpStage(2, {0, 0, 0, c.level});
        EXPECT_EQ(Stove()->grillTime, c.grill) << c.level;
        EXPECT_EQ(Rice()->defaultTime, c.steam) << c.level;
    }
}

TEST_F(GameSomtumMainTest, FixedOrderForALesson) {
    SetUpStage(0);
    // Taken before the call, so that only lines logged from here on can satisfy the check.
    const size_t mark = d.LogMark();
    GameCustomer::instance->stopSpawn = false;
    ctrl->CreateFixRequest(1, {0, 13});
    EXPECT_TRUE(Logged(mark, "Enter CreateFixRequest"));
    CustomerContoller* c = GameCustomer::instance->customer[1];
    // The order is complete only once hasMenu is set, so reqMenu is not read before that.
    ASSERT_TRUE(d.RunUntil([&] { return c->hasMenu; }, 8));
    EXPECT_EQ(c->reqMenu, (std::vector<std::string>{"Dish|TumThai", "StickyRice"}));
}

// Upgrades and boosters are all given first, so that the hidden groups can only be due to the
// lesson and not to there being nothing to show.
TEST_F(GameSomtumMainTest, LessonModeHeaderShowsNoStageUpgradesOrBoosters) {
    Open(0, true);
    PlayerData::instance->GetUpgradeInfo(8) = {2, 2, 2, 2};
    PlayerData::instance->tempBooster = {true, true, true, true};
    d.Seconds(0.4f);
    GameUIControl* ui = gc->ui;
    EXPECT_EQ(ui->stageTxt->text, "");
    EXPECT_FALSE(ui->upgradeGroup->gameObject()->activeSelf());
    EXPECT_FALSE(ui->boosterGroup->gameObject()->activeSelf());
    // After the lesson opening the spawner is in lesson mode and the lesson class takes over.
    EXPECT_TRUE(d.RunUntil([] { return GameCustomer::instance->isTutorial; }, 8));
    // A lesson object alone is not enough; its dialogue must be filled as well.
    EXPECT_TRUE(d.RunUntil([&] { return ctrl->tutorial && !ctrl->tutorial->conver.empty(); }, 2));
    EXPECT_FALSE(gc->hasEnded);
}

}  // namespace
}  // namespace st
