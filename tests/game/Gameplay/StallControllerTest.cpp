// The stall controller's shared shape on a small stall: the set-up steps and their timing, what
// they hand the framework, the order generator, the lessons' fixed orders and the lesson start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "StallFixture.h"
#include "tests/game/TestGlobals.h"
#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "game/Gameplay/StallController.h"
#include "game/Main/GameData.h"
#include "game/Tutorial/LessonFramework.h"

namespace {

using namespace stall_fixture;

// Records the hand-over from the controller. The start is counted instead of flagged, so a lesson
// started twice shows up as 2.
class FixtureLesson : public LessonFramework {
public:
    int started = 0;
    eng::Transform* playGroup = nullptr;
    float startedAt = -1;

protected:
    void OnStartTutorial(eng::Transform* group) override {
        ++started;
        playGroup = group;
        startedAt = eng::Time::time();
    }
};

// Four menus; stage 0 plain, 1 with one featured menu, 2 with two, 3 featuring a menu it does
// not serve; later stages reuse stage 3.
class GameFixtureMain : public StallController {
public:
    static inline eng::Ref<GameFixtureMain> main;
    // Set by the scene builder in the lesson scene and null otherwise. LessonClass returns it to
    // the base class.
    FixtureLesson* tutorial = nullptr;

    int featuredCalls = 0;
    std::vector<StallStage> opened;
    std::vector<float> cookTimes;
    // Taken just before the base class's Start, so the step times are measured from the frame in
    // which the set-up begins.
    long long startFrame = -1;

    // Built on the first call and kept for the whole run, so a reference to it stays valid across
    // all the stalls the tests open. Being static, it can also be called in the constructor before
    // the base class exists.
    static const StallDef& Def() {
        static const StallDef def = [] {
            StallDef d;
            d.index = 0;
            d.folder = "Fixture";
            d.comboTime = 12;
            // Each menu starts with its code, score and coins. The other lists refer to menus by
            // their position here, so menu 2 is Dish|C|Done.
            d.menus = {{"Dish|A|Done", 100, 20, "", "", 0, {}}, {"Dish|B|Done", 50, 10, "", "", 0, {}},
                       {"Dish|C|Done", 40, 15, "", "", 0, {}}, {"Dish|D|Done", 150, 40, "", "", 0, {}}};
            // A line holds the served menus, the ingredients to open and the featured menus, in
            // that order. The last line serves {1, 0} in reverse, which shows that the line's
            // order is kept, and features menu 3, which it does not serve.
            d.stages = {
                {{0, 1}, {0, 1, 5}, {}, {}},
                {{0, 1, 2}, {0, 1, 2, 5}, {2}, {}},
                {{0, 1, 2, 3}, {0, 1, 2, 3, 5}, {2, 3}, {}},
                {{1, 0}, {0, 1}, {3}, {1}},
            };
            return d;
        }();
        return def;
    }
    GameFixtureMain() : StallController(Def()) {}
    void Awake() override {
        main = this;
        StallController::Awake();
    }
    void Start() override {
        startFrame = eng::Time::frameCount();
        StallController::Start();
    }
    // Counts the calls and leaves the choice to the base class, so the tests can measure how often
    // a featured dish is drawn.
    int GetFeaturingMenu() override {
        ++featuredCalls;
        return StallController::GetFeaturingMenu();
    }

protected:
    void OpenStage(const StallStage& line) override { opened.push_back(line); }
    void SetCookTime(float m) override { cookTimes.push_back(m); }
    LessonFramework* LessonClass() const override { return tutorial; }
};

struct StallSetup {
    int stall = 0;
    bool lesson = false;
};
// The scene builder receives just the scene, so its choices pass through this global. It has to be
// set before LoadScene.
StallSetup gSetup;

// The fixture stall with a header to read, the controller and, in the lesson scene, the lesson.
void BuildControllerStall(eng::Scene& scene) {
    BuildStall(scene);
    auto* ui = eng::World::Get().Find("UI")->GetComponent<GameUIControl>();
    auto* ut = &ui->gameObject()->transform();
    ui->stageTxt = eng::NewUiObject("StageTxt", ut)->AddComponent<eng::Text>();
    auto* upgrades = eng::NewUiObject("Upgrades", ut);
    // Child 0 of both groups is a heading, so the row for slot i is child i + 1. The header test
    // reads the rows by these positions.
    eng::NewUiObject("Heading", &upgrades->transform());
    for (int i = 0; i < 4; ++i) {
        auto* row = eng::NewUiObject("Row" + std::to_string(i), &upgrades->transform());
        eng::NewUiObject("Name", &row->transform())->AddComponent<eng::Text>();
        eng::NewUiObject("Level", &row->transform())->AddComponent<eng::Text>();
    }
    ui->upgradeGroup = &upgrades->transform();
    auto* boosters = eng::NewUiObject("Boosters", ut);
    eng::NewUiObject("Heading", &boosters->transform());
    for (int i = 0; i < 4; ++i) eng::NewUiObject("Booster" + std::to_string(i), &boosters->transform());
    ui->boosterGroup = &boosters->transform();

    auto* play = eng::GameObject::Create("Stall");
    auto* ctrl = play->AddComponent<GameFixtureMain>();
    ctrl->stallIndex = gSetup.stall;
    ctrl->isTutorial = gSetup.lesson;
    // Gives the play area a collider, so that the lesson test can see it switched off at the
    // hand-over.
    eng::GameObject::Create("Shelf", &play->transform())->AddComponent<eng::BoxCollider2D>();
    if (gSetup.lesson) ctrl->tutorial = eng::GameObject::Create("Lesson")->AddComponent<FixtureLesson>();
}

using testglobals::SavedSettings;

class StallControllerTest : public ::testing::Test {
protected:
    // Declared before the driver and therefore destroyed after it, once the world is gone.
    SavedSettings saved;
    eng::TestDriver d;

    void SetUp() override {
        eng::Random::SetSource({});
        // A fixed seed makes the random draws repeatable, so the tests that count dishes do not
        // pass or fail by chance.
        eng::Random::InitState(20240611u);
        GlobalSettings::SetLang("TH");
    }
    // Loads the stall at a stage; nothing of the set-up has run yet.
    void Open(int stage, StallSetup s = {}, std::vector<int> levels = {0, 0, 0, 0}, std::vector<bool> boost = {}) {
        gSetup = s;
        gOptions = Options{.customers = true};
        // A test may open several stalls in a row, so the resources are cleared and registered
        // anew each time.
        eng::Resources::Clear();
        RegisterSoundResources();
        RegisterCustomerResources();
        for (int i = 0; i < 4; ++i) eng::Resources::AddSprite("Fixture/requestMenu/" + std::to_string(i));
        GlobalSettings::isPause = false;
        GlobalSettings::stageSel = s.stall;
        GlobalSettings::stageID = stage;
        eng::World::RegisterScene("CtrlStall", BuildControllerStall);
        ASSERT_TRUE(d.LoadScene("CtrlStall"));
        ASSERT_TRUE(PlayerData::instance);
        // Levels and boosters can be written only once the scene has created PlayerData, and must
        // be in place before the first frames run the set-up that reads them.
        PlayerData::instance->GetUpgradeInfo(s.stall) = levels;
        PlayerData::instance->tempBooster = boost.empty() ? std::vector<bool>(4, false) : boost;
        // Log counts in a test then cover the latest set-up alone, even after several calls.
        eng::LogSink::Clear();
    }
    // Runs the whole set-up (0.3 s and a little).
    void OpenSetUp(int stage, StallSetup s = {}, std::vector<int> levels = {0, 0, 0, 0}, std::vector<bool> boost = {}) {
        Open(stage, s, levels, boost);
        d.Seconds(0.4f);
    }
    GameFixtureMain* Ctrl() const { return GameFixtureMain::main.get(); }
    GameCustomer* Spawner() const { return GameCustomer::instance.get(); }
    // Expected values are read from the game's own stage table, so a change of balance there does
    // not break these tests.
    static StageData Row(int stall, int stage) { return GameData::GetStageData(stall, stage); }
};

TEST_F(StallControllerTest, RegistersAndNamesThePlaySceneAtCreation) {
    // Another value first, to show that it is replaced. Open runs no frames after loading, so the
    // name and the menu path must be set as the controller is created.
    GlobalSettings::curStage = "SelectScene";
    Open(0, {.lesson = true});
    ASSERT_NE(Ctrl(), nullptr);
    EXPECT_EQ(GlobalSettings::curStage, "GameFixture");
    EXPECT_EQ(Ctrl()->menuPath, "Fixture/");
}

TEST_F(StallControllerTest, SetUpStepsRunAFifthOfASecondApartThenPlayStarts) {
    Open(1);
    auto* gc = GC();
    float step1 = -1, step2 = -1, play = -1;
    // Each step is recognised by the first value it changes: the menu list, then the upgrade
    // count, then the combo time of 12. The limit of 40 frames ends the loop if a step does not
    // come, and its time of -1 then fails the checks.
    for (int i = 0; i < 40 && play < 0; ++i) {
        d.Frame();
        const float t = static_cast<float>(eng::Time::frameCount() - Ctrl()->startFrame) * d.frameTime;
        if (step1 < 0 && !gc->allMenu.empty()) step1 = t;
        if (step2 < 0 && gc->allMenuNum > 0) step2 = t;  // set by SetUpgrades
        if (play < 0 && gc->comboTime == 12) play = t;
    }
    // Each wait is 0.1 s: the step comes in the first frame at or past it.
    EXPECT_GE(step1, 0.09f);
    EXPECT_LE(step1, 0.12f);
    EXPECT_GE(step2, 0.19f);
    EXPECT_LE(step2, 0.23f);
    EXPECT_GE(play, 0.29f);
    EXPECT_LE(play, 0.34f);
}

TEST_F(StallControllerTest, HandsTheStageRowAndMenusToTheFramework) {
    struct Case {
        int stage;
        std::vector<std::string> menus;
        std::vector<int> scores, coins, opened;
    };
    const std::vector<Case> cases = {
        {0, {"Dish|A|Done", "Dish|B|Done"}, {100, 50}, {20, 10}, {0, 1, 5}},
        {2, {"Dish|A|Done", "Dish|B|Done", "Dish|C|Done", "Dish|D|Done"}, {100, 50, 40, 150}, {20, 10, 15, 40},
         {0, 1, 2, 3, 5}},
        // Later stages reuse the last line, in its own order.
        {9, {"Dish|B|Done", "Dish|A|Done"}, {50, 100}, {10, 20}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        OpenSetUp(c.stage);
        const StageData row = Row(0, c.stage);
        auto* gc = GC();
        EXPECT_EQ(gc->allMenu, c.menus);
        EXPECT_EQ(gc->allScore, c.scores);
        EXPECT_EQ(gc->allCoin, c.coins);
        // OpenStage has to run exactly once per set-up. Each case loads a new controller, so the
        // list starts empty.
        ASSERT_EQ(Ctrl()->opened.size(), 1u);
        EXPECT_EQ(Ctrl()->opened[0].ingreList, c.opened);
        EXPECT_EQ(Ctrl()->ingreList, c.opened);
        EXPECT_EQ(Ctrl()->menuCount, static_cast<int>(c.menus.size()));
        EXPECT_EQ(Ctrl()->stageID, c.stage);

        EXPECT_EQ(gc->stageStyle, row.modeNum);
        EXPECT_EQ(gc->goalPoint, row.starPoint[0]);
        EXPECT_EQ(gc->starScore, row.starPoint);
        EXPECT_EQ(gc->noBurn, static_cast<bool>(row.restrict[0]));
        EXPECT_EQ(gc->noFalseDish, static_cast<bool>(row.restrict[1]));
        EXPECT_EQ(gc->noCustomerRun, static_cast<bool>(row.restrict[2]));
        EXPECT_FLOAT_EQ(gc->ui->timer->curtime, static_cast<float>(row.playTime));

        auto* sp = Spawner();
        EXPECT_EQ(sp->orderCap, row.maxMenu);
        EXPECT_EQ(sp->customerCap, row.customerCap);
        EXPECT_EQ(sp->spawnDelay, row.cooldown);
        EXPECT_FLOAT_EQ(sp->waitRate, row.waitRate);  // level 0 waits the same
        ASSERT_TRUE(sp->menuGenerate);
        EXPECT_EQ(gc->comboTime, 12);
        EXPECT_EQ(gc->ui->stageTxt->text, row.stageName);
    }
}

TEST_F(StallControllerTest, AStageOutsideTheTableTakesTheDefaultGoalAndTheLastLine) {
    OpenSetUp(12);
    auto* gc = GC();
    EXPECT_EQ(gc->stageStyle, 0);
    EXPECT_EQ(gc->goalPoint, 0);
    EXPECT_EQ(gc->starScore, (std::vector<int>{0, 1, 2}));
    // Without a row the restrictions default to forbidden, all three of them, and not to allowed.
    EXPECT_TRUE(gc->noBurn && gc->noFalseDish && gc->noCustomerRun);
    EXPECT_EQ(gc->allMenu, (std::vector<std::string>{"Dish|B|Done", "Dish|A|Done"}));
    // Orders still come, from the served menus.
    MenuData m = Spawner()->menuGenerate(3);
    EXPECT_EQ(m.menuName.size(), 3u);
}

TEST_F(StallControllerTest, UpgradeLevelsScaleValuesPatienceAndTheFourthSlot) {
    // Omelette's table: four slots, the fourth for cooking speed.
    OpenSetUp(0, {.stall = 3}, {3, 1, 2, 2});
    auto* gc = GC();
    // 50 x 1.07 = 53.5 gives 54. 100 x 1.07 would be an even 107, but the float product lands just
    // above it and rounding up makes 108. Changing the type or the order of this arithmetic can
    // shift such results by one.
    EXPECT_EQ(gc->allScore, (std::vector<int>{108, 54}));  // x1.07 and x1.07, rounded up
    EXPECT_EQ(gc->allCoin, (std::vector<int>{21, 11}));    // x1.05
    EXPECT_FLOAT_EQ(Spawner()->waitRate, Row(3, 0).waitRate * 0.92f);
    ASSERT_EQ(Ctrl()->cookTimes.size(), 1u);
    EXPECT_FLOAT_EQ(Ctrl()->cookTimes[0], 0.9f);

    // Three-slot stalls never hear of a cooking speed.
    OpenSetUp(0, {.stall = 0}, {0, 0, 0, 3});
    // The fourth level is 3 here and would change the speed if the slot were read, so an empty
    // list means SetCookTime was not called at all.
    EXPECT_TRUE(Ctrl()->cookTimes.empty());
}

TEST_F(StallControllerTest, DamagedUpgradeLevelsTakeTheNearestEndOfTheTable) {
    // Level 7 lies past the end and takes the last entry, -2 lies before the start and takes the
    // first. Each is logged once, and the stage still opens with usable values.
    OpenSetUp(0, {.stall = 0}, {7, -2, 0, 0});
    auto* gc = GC();
    EXPECT_EQ(gc->allScore, (std::vector<int>{110, 55}));  // the last entry, x1.1
    EXPECT_EQ(gc->allCoin, (std::vector<int>{20, 10}));    // the first, x1.0
    EXPECT_EQ(eng::LogSink::Count("Upgrade level out of range: 7"), 1u);
    EXPECT_EQ(eng::LogSink::Count("Upgrade level out of range: -2"), 1u);
}

TEST_F(StallControllerTest, PlayHeaderShowsStageUpgradesAndBoosters) {
    OpenSetUp(2, {}, {3, 0, 1, 0}, {false, true, false, true});
    auto* ui = GC()->ui;
    EXPECT_EQ(ui->stageTxt->text, "STAGE 3");
    const auto slots = GameData::GetStageData(0);
    auto* rows = ui->upgradeGroup;
    EXPECT_TRUE(rows->gameObject()->activeSelf());
    // Levels {3, 0, 1, 0}: slots 0 and 2 are upgraded, so children 1 and 3 show and child 2 is
    // hidden.
    EXPECT_TRUE(rows->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(rows->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(rows->GetChild(3)->gameObject()->activeSelf());
    EXPECT_EQ(rows->GetChild(1)->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text, slots[0].effectDesc);
    EXPECT_EQ(rows->GetChild(3)->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text, slots[2].effectDesc);
    // Level 3 is the top of the table and is shown as MAX instead of a number.
    EXPECT_EQ(rows->GetChild(1)->GetChild(1)->gameObject()->GetComponent<eng::Text>()->text, "Lv.MAX");
    auto* boosts = ui->boosterGroup;
    EXPECT_FALSE(boosts->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(boosts->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(boosts->GetChild(4)->gameObject()->activeSelf());
    EXPECT_EQ(GC()->comboTime, 15);  // 12 and the combo booster's 3
}

TEST_F(StallControllerTest, StageWithoutFeaturedMenusDrawsEveryDishUniformly) {
    OpenSetUp(0);
    auto* c = Ctrl();
    // With nothing to feature the flag starts out true, so the first dish is not forced, and the
    // range stays at 3 + 0.
    EXPECT_TRUE(c->spawnedFeaturing);
    EXPECT_EQ(c->featRange, 3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 1000; ++i) {
        MenuData m = Spawner()->menuGenerate(2);
        ASSERT_EQ(m.menuName.size(), 2u);
        ASSERT_EQ(m.menuSprite.size(), 2u);
        for (auto& n : m.menuName) ++seen[n];
    }
    EXPECT_EQ(c->featuredCalls, 0);
    ASSERT_EQ(seen.size(), 2u);
    // 2000 dishes over two menus give about 1000 each. The bound of 850 leaves wide room for
    // chance but fails on a skewed draw.
    EXPECT_GT(seen["Dish|A|Done"], 850);
    EXPECT_GT(seen["Dish|B|Done"], 850);
}

TEST_F(StallControllerTest, FirstDishIsFeaturedThenOneInThreePlusCount) {
    struct Case {
        int stage;
        std::set<std::string> featured;
        float chance;
    };
    for (const Case& c : {Case{1, {"Dish|C|Done"}, 1.0f / 4}, Case{2, {"Dish|C|Done", "Dish|D|Done"}, 1.0f / 5}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        OpenSetUp(c.stage);
        auto* ctrl = Ctrl();
        EXPECT_FALSE(ctrl->spawnedFeaturing);
        EXPECT_EQ(ctrl->featuringCount, static_cast<int>(c.featured.size()));
        EXPECT_EQ(ctrl->featRange, 3 + ctrl->featuringCount);

        MenuData first = ctrl->CreateRequestMenu(3);
        ASSERT_EQ(first.menuName.size(), 3u);
        // Only the first dish is certain to be featured; the other two are drawn by chance.
        EXPECT_TRUE(c.featured.count(first.menuName[0]));
        EXPECT_TRUE(ctrl->spawnedFeaturing);

        // Pictures follow the menu index.
        const auto& codes = ctrl->allMenu;
        for (size_t i = 0; i < first.menuName.size(); ++i) {
            const auto k = std::find(codes.begin(), codes.end(), first.menuName[i]) - codes.begin();
            ASSERT_TRUE(first.menuSprite[i]);
            EXPECT_EQ(first.menuSprite[i]->path, "Fixture/requestMenu/" + std::to_string(k));
        }

        // Leaves out the forced dish and any draws of the first order, so that the rate covers
        // random draws alone.
        const int before = ctrl->featuredCalls;
        const int dishes = 6000;
        std::set<std::string> firstDishes;
        bool repeated = false;
        for (int i = 0; i < dishes / 3; ++i) {
            MenuData m = ctrl->CreateRequestMenu(3);
            firstDishes.insert(m.menuName[0]);
            repeated = repeated || m.menuName[0] == m.menuName[1] || m.menuName[1] == m.menuName[2] ||
                       m.menuName[0] == m.menuName[2];
        }
        // Calls per dish, which does not depend on the menu each call returned. The expected rates
        // are 1/4 with one featured menu and 1/5 with two; a tolerance of 0.02 keeps them apart
        // and is more than three standard deviations at 6000 dishes.
        const float rate = static_cast<float>(ctrl->featuredCalls - before) / dishes;
        EXPECT_NEAR(rate, c.chance, 0.02f);
        // Only the very first dish was forced.
        EXPECT_GT(firstDishes.size(), c.featured.size());
        EXPECT_TRUE(repeated);
    }
}

TEST_F(StallControllerTest, TwoFeaturedMenusArePickedEvenly) {
    OpenSetUp(2);
    std::map<int, int> picks;
    // The result is a menu number, 2 or 3, and not a position in the featured list.
    for (int i = 0; i < 2000; ++i) ++picks[Ctrl()->GetFeaturingMenu()];
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_GT(picks[2], 900);
    EXPECT_GT(picks[3], 900);
}

TEST_F(StallControllerTest, FeaturedMenuTheStageDoesNotServeIsLogged) {
    OpenSetUp(3);
    EXPECT_EQ(eng::LogSink::Count("Featured menu not served at this stage: Dish|D|Done"), 1u);
    // Opening again clears the log, so this check sees the messages of stage 2 alone.
    OpenSetUp(2);
    EXPECT_FALSE(eng::LogSink::Contains("Featured menu not served"));
}

TEST_F(StallControllerTest, LessonSceneOpensThenHandsOverToTheLesson) {
    OpenSetUp(0, {.lesson = true}, {0, 0, 2, 0}, {true, true, true, true});
    auto* gc = GC();
    auto* sp = Spawner();
    auto* lesson = Ctrl()->tutorial;
    // The whole set-up ran, with an empty header.
    EXPECT_FALSE(gc->allMenu.empty());
    EXPECT_TRUE(sp->menuGenerate);
    EXPECT_EQ(gc->ui->stageTxt->text, "");
    EXPECT_FALSE(gc->ui->upgradeGroup->gameObject()->activeSelf());
    EXPECT_FALSE(gc->ui->boosterGroup->gameObject()->activeSelf());
    // The upgrade came before lesson mode, so patience still runs at the upgraded rate.
    EXPECT_FLOAT_EQ(sp->waitRate, Row(0, 0).waitRate * 0.92f);
    EXPECT_FALSE(sp->isTutorial);
    EXPECT_EQ(lesson->started, 0);

    // The opening: 2.9 s and the 2 s banner.
    d.Seconds(4.7f);
    EXPECT_EQ(lesson->started, 0);
    ASSERT_TRUE(d.RunUntil([&] { return lesson->started > 0; }, 0.5f));
    EXPECT_EQ(lesson->playGroup, &Ctrl()->transform());
    EXPECT_TRUE(sp->isTutorial);
    EXPECT_TRUE(sp->isFreeze);
    EXPECT_FALSE(sp->stopSpawn);
    // Still the value from before play, although the combo booster is set.
    EXPECT_EQ(gc->comboTime, 10);  // play never started
    // The play area's colliders went off with the hand-over.
    EXPECT_FALSE(eng::World::Get().Find("Stall/Shelf")->GetComponent<eng::BoxCollider2D>()->enabled());
    // A further second, to show that the hand-over is not repeated.
    d.Seconds(1);
    EXPECT_EQ(lesson->started, 1);
}

TEST_F(StallControllerTest, FixedLessonOrderComesAsGiven) {
    OpenSetUp(0, {.lesson = true});
    ASSERT_TRUE(d.RunUntil([&] { return Ctrl()->tutorial->started > 0; }, 6));
    const bool featuredBefore = Ctrl()->spawnedFeaturing;
    eng::LogSink::Clear();
    // Menu 3 is not served at stage 0, and there is no menu 9.
    Ctrl()->CreateFixRequest(0, {3, 0, 9, 0});
    EXPECT_EQ(eng::LogSink::Count("Lesson menu not served at this stage: Dish|D|Done"), 1u);
    EXPECT_EQ(eng::LogSink::Count("No menu 9 in GameFixture"), 1u);
    EXPECT_EQ(Ctrl()->spawnedFeaturing, featuredBefore);
    CustomerContoller* place = Spawner()->customer[0];
    // The order does not reach the place at once, so the test waits until the customer there has
    // it.
    ASSERT_TRUE(d.RunUntil([&] { return place->hasMenu; }, 8));
    EXPECT_EQ(place->reqMenu, (std::vector<std::string>{"Dish|D|Done", "Dish|A|Done", "Dish|A|Done"}));
}

}  // namespace
