// The congee controller: what each stage hands the framework, the rice rule and the orders its
// generator makes at every stage.
#include <map>
#include <set>

#include "PorridgeFixture.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Main/GameData.h"

namespace {

using namespace pc;

// Opens the congee stall at a chosen stage and checks two things: the tables its controller hands
// to the framework, and the orders it makes from them. The literal codes are listed in menu index
// order, rice 0 to blood soup 5, and those indexes are what the featured lists and CreateMenu use.
// The first generated order of a stage follows its own rule, so the sampling tests use it up
// before they count.
const std::string kRice = "Cup|Rice", kFish = "Cup|FishGruel", kPork = "Cup|PorkPorridge",
                  kChicken = "Cup|ChickenPorridge", kShrimp = "Cup|ShrimpPorridge", kBlood = "Cup|BloodSoup";

struct GamePorridgeMainTest : PorridgeTest {
    // Open returns before the set-up has run, so 0.4 seconds of play must pass before the
    // framework's lists are filled and can be compared.
    void SetUpStage(int stage) {
        Open(stage);
        d.Seconds(0.4f);
    }
    // Draws from a fixed list, in turn, for the order generator.
    void Draws(std::vector<uint32_t> values) {
        // The source is called after Draws has returned, so list and position live on the heap and
        // are shared with the lambda. The position wraps, so {1} answers 1 to every draw; the list
        // must not be empty, as its size is the divisor.
        auto list = std::make_shared<std::vector<uint32_t>>(std::move(values));
        auto at = std::make_shared<size_t>(0);
        eng::Random::SetSource([list, at] { return (*list)[(*at)++ % list->size()]; });
    }
};

TEST_F(GamePorridgeMainTest, RegistersAndNamesItsSceneAtCreation) {
    // A different name is set first, so the check below can pass only if opening the scene changes
    // it.
    GlobalSettings::curStage = "SelectScene";
    Open(0);
    EXPECT_EQ(GlobalSettings::curStage, "GamePorridge");
    EXPECT_EQ(ctrl->menuPath, "Porridge/");
    EXPECT_EQ(ctrl->baseCombo, 10);
    EXPECT_EQ(ctrl->allMenu, (std::vector<std::string>{kRice, kFish, kPork, kChicken, kShrimp, kBlood}));
    EXPECT_EQ(ctrl->porridgeCup.size(), static_cast<size_t>(kCups));
    EXPECT_FALSE(ctrl->isTutorial);
}

TEST_F(GamePorridgeMainTest, HandsEachStageItsMenusValuesGoalAndStars) {
    struct Case {
        int stage;
        std::vector<std::string> menus;
        std::vector<int> scores, coins;
        // Indexes into the controller's six menus, not into this stage's shorter list: {0, 5} at
        // stage 1 is rice and blood soup.
        std::vector<int> featured;
    };
    const std::vector<Case> cases = {
        {0, {kPork, kChicken, kShrimp}, {20, 20, 20}, {10, 10, 20}, {}},
        {1, {kRice, kPork, kChicken, kShrimp, kBlood}, {10, 20, 20, 20, 150}, {5, 10, 10, 20, 50}, {0, 5}},
        {2, {kRice, kFish, kPork, kChicken, kShrimp, kBlood}, {10, 50, 20, 20, 20, 150}, {5, 20, 10, 10, 20, 50}, {1}},
        {3, {kRice, kFish, kPork, kChicken, kShrimp, kBlood}, {10, 50, 20, 20, 20, 150}, {5, 20, 10, 10, 20, 50}, {0}},
        {9, {kRice, kFish, kPork, kChicken, kShrimp, kBlood}, {10, 50, 20, 20, 20, 150}, {5, 20, 10, 10, 20, 50}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SetUpStage(c.stage);
        const StageData row = GameData::GetStageData(1, c.stage);
        EXPECT_EQ(gc->allMenu, c.menus);
        EXPECT_EQ(gc->allScore, c.scores);
        EXPECT_EQ(gc->allCoin, c.coins);
        EXPECT_EQ(ctrl->featuringMenu, c.featured);
        // Three plain shares plus one for each featured menu: stage 0 gives 3, stage 1 gives 5 and
        // stage 2 gives 4.
        EXPECT_EQ(ctrl->featRange, 3 + static_cast<int>(c.featured.size()));
        EXPECT_EQ(gc->stageStyle, row.modeNum);
        EXPECT_EQ(gc->goalPoint, row.starPoint[0]);
        EXPECT_EQ(gc->starScore, row.starPoint);
        EXPECT_EQ(GameCustomer::instance->orderCap, row.maxMenu);
        EXPECT_EQ(GameCustomer::instance->customerCap, row.customerCap);
    }
}

// An index 0 anywhere in the request replaces the whole order, so {2, 0, 3} shrinks to two dishes
// and {0} grows to two. Without it the order keeps its sequence and its duplicates, as {5, 5}
// shows.
TEST_F(GamePorridgeMainTest, AnOrderWithRiceIsExactlyRiceAndTheBloodSoup) {
    struct Case {
        std::vector<int> asked;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {{0}, {kRice, kBlood}},
        {{0, 5}, {kRice, kBlood}},
        {{5, 0}, {kRice, kBlood}},
        {{2, 0, 3}, {kRice, kBlood}},
        {{0, 0, 0}, {kRice, kBlood}},
        {{1, 4, 0}, {kRice, kBlood}},
        {{2}, {kPork}},
        {{5}, {kBlood}},
        {{5, 5}, {kBlood, kBlood}},
        {{3, 1, 4}, {kChicken, kFish, kShrimp}},
    };
    SetUpStage(2);
    for (const Case& c : cases) {
        const MenuData order = ctrl->CreateMenu(c.asked);
        EXPECT_EQ(order.menuName, c.order);
        ASSERT_EQ(order.menuSprite.size(), c.order.size());
        for (size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(order.menuSprite[i], ctrl->allSprite[static_cast<size_t>(PorridgeHands::MenuOfCode(c.order[i]))]);
    }
    // The lesson's orders go through the same rule.
    GameCustomer::instance->SetStop(false);
    ctrl->CreateFixRequest(2, {0, 5});
    EXPECT_EQ(GameCustomer::instance->customer[2]->reqMenu, (std::vector<std::string>{kRice, kBlood}));
}

TEST_F(GamePorridgeMainTest, StageZeroOrdersOnlyItsThreeCongeesUniformly) {
    SetUpStage(0);
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i)
        for (const auto& m : ctrl->CreateRequestMenu(1 + i % 3).menuName) ++seen[m];
    // This count has to come before the lookups below, because operator[] on a map would add a
    // missing dish.
    EXPECT_EQ(seen.size(), 3u);
    const int total = seen[kPork] + seen[kChicken] + seen[kShrimp];
    // Sizes 1, 2 and 3 come up 1000 times each, which makes 6000 dishes. The total is exact
    // because no rice is drawn here to change an order's length.
    EXPECT_EQ(total, 6000);
    for (const auto& code : {kPork, kChicken, kShrimp}) EXPECT_NEAR(seen[code], 2000, 150) << code;
}

TEST_F(GamePorridgeMainTest, StageOneStartsWithTheSoupAloneOrRiceAndSoup) {
    // The first featured pick: 0 picks plain rice, 1 the blood soup.
    struct Case {
        uint32_t draw;
        std::vector<std::string> order;
    };
    for (const Case& c : {Case{0, {kRice, kBlood}}, Case{1, {kBlood}}}) {
        SetUpStage(1);
        // Set after the stage's set-up and taken out again before the next stage opens, so the
        // fixed draw reaches only the order under test.
        Draws({c.draw});
        EXPECT_EQ(ctrl->CreateRequestMenu(1).menuName, c.order);
        eng::Random::SetSource({});
    }
    // Later, any drawn rice makes the order rice and blood soup.
    SetUpStage(1);
    // Uses up the special first order, so that the loop counts only ordinary draws.
    ctrl->CreateRequestMenu(1);
    // The expected count is 2000 times 0.26, or 520; the margin of 80 is about four standard
    // deviations.
    int rice = 0;
    for (int i = 0; i < 2000; ++i) {
        const MenuData order = ctrl->CreateRequestMenu(1);
        if (order.menuName.front() == kRice) {
            ++rice;
            EXPECT_EQ(order.menuName, (std::vector<std::string>{kRice, kBlood}));
        } else {
            EXPECT_EQ(order.menuName.size(), 1u);
        }
    }
    // Featured draw 1 in 5, half of it rice, plus 4 in 5 times 1 in 5 from the menus.
    EXPECT_NEAR(rice, 2000 * (0.1 + 0.8 * 0.2), 80);
}

TEST_F(GamePorridgeMainTest, StageTwoFeaturesTheFishBoiledRice) {
    SetUpStage(2);
    // With a single featured menu the first order is certain, so no fixed draws are needed.
    EXPECT_EQ(ctrl->CreateRequestMenu(1).menuName, std::vector<std::string>{kFish});
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i)
        for (const auto& m : ctrl->CreateRequestMenu(1).menuName) seen.insert(m);
    EXPECT_EQ(seen, (std::set<std::string>{kRice, kFish, kPork, kChicken, kShrimp, kBlood}));
}

TEST_F(GamePorridgeMainTest, LaterStagesStartWithRiceAndDrawItThreeTimesInEight) {
    for (int stage : {3, 9}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        SetUpStage(stage);
        // Three dishes are asked for, but the rice rule cuts the order to two. The call also takes
        // the first order out of the count.
        EXPECT_EQ(ctrl->CreateRequestMenu(3).menuName, (std::vector<std::string>{kRice, kBlood}));
        int rice = 0;
        const int orders = 4000;
        for (int i = 0; i < orders; ++i) {
            const MenuData order = ctrl->CreateRequestMenu(1);
            if (order.menuName.front() == kRice) ++rice;
            EXPECT_LE(order.menuName.size(), 2u);
        }
        // One featured menu makes the range 4, so rice comes from 1/4 plus 3/4 times 1/6, which is
        // 3/8, or 1500 of 4000 orders.
        EXPECT_NEAR(rice, orders * 3 / 8, 100);
    }
}

TEST_F(GamePorridgeMainTest, CustomersOrderUpToTheStageMostDishesOrRiceAndSoup) {
    OpenPlaying(5);
    const StageData row = GameData::GetStageData(1, 5);
    // Without an order on screen the loop below would skip every customer and pass without
    // checking anything.
    ASSERT_TRUE(d.RunUntil([&] { return GameCustomer::instance->customer[0]->hasMenu ||
                                        GameCustomer::instance->customer[1]->hasMenu ||
                                        GameCustomer::instance->customer[2]->hasMenu; }, 2));
    for (CustomerContoller* c : GameCustomer::instance->customer) {
        if (!c->hasMenu) continue;
        // Searches the whole order, so rice in the wrong position is caught too. The pair is
        // judged apart from maxMenu because the rice rule sets its length.
        const bool rice = std::find(c->reqMenu.begin(), c->reqMenu.end(), kRice) != c->reqMenu.end();
        if (rice) EXPECT_EQ(c->reqMenu, (std::vector<std::string>{kRice, kBlood}));
        else EXPECT_LE(static_cast<int>(c->reqMenu.size()), row.maxMenu);
    }
}

}  // namespace
