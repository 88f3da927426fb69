// The stall controller: what each stage hands the framework and the orders it makes.
#include <algorithm>
#include <map>
#include <set>

#include "KanomjeenFixture.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Main/GameData.h"
#include "game/Main/GameUIControl.h"
#include "engine/core/ui.h"

namespace {

using namespace kj;

// Tests that look at the state right after creation call Open alone; the others use SetUpStage,
// which also lets time pass until the stage values have been handed over.
struct GameKanomjeenMainTest : KanomjeenTest {
    // The whole set-up with these upgrade levels and boosters.
    void SetUpStage(int stage, std::vector<int> levels = {0, 0, 0}, std::vector<bool> boost = {false, false, false, false}) {
        Open(stage);
        // Written after Open and before time passes: the stage is not chosen yet at this point, so
        // the levels and boosters are in place when the controller reads them.
        PlayerData::instance->GetUpgradeInfo(0) = levels;
        PlayerData::instance->tempBooster = boost;
        d.Seconds(0.4f);
    }
    // Turns positions in the controller's full menu list into codes, for comparison with the
    // shorter list a stage gives the framework. The positions must be within that list.
    std::vector<std::string> Codes(std::vector<int> menus) const {
        std::vector<std::string> out;
        for (int m : menus) out.push_back(ctrl->allMenu[static_cast<size_t>(m)]);
        return out;
    }
};

TEST_F(GameKanomjeenMainTest, RegistersAndNamesItsSceneAtCreation) {
    // Starts from a different name, so the check below shows that creating the scene changed it.
    GlobalSettings::curStage = "SelectScene";
    Open(0);
    EXPECT_EQ(GlobalSettings::curStage, "GameKanomjeen");
    EXPECT_EQ(ctrl->menuPath, "Kanomjeen/");
    EXPECT_FALSE(ctrl->isTutorial);
    // Still -1 directly after Open; SetUpStage's extra 0.4 seconds are what bring the real stage
    // number.
    EXPECT_EQ(ctrl->stageID, -1);
}

TEST_F(GameKanomjeenMainTest, HandsEachStageItsMenusValuesGoalAndStars) {
    struct Case {
        int stage;
        std::vector<int> menus;
        // Both lists run parallel to menus: the first score and coin value belong to the first
        // menu.
        std::vector<int> scores, coins;
    };
    // The stages cover two, four and seven menus, and stage 9 shows that the list no longer grows
    // after stage 4. Menus and values are literal here, while goals and limits below are read from
    // the game data, so retuning those does not break the test.
    const std::vector<Case> cases = {
        {0, {0, 1}, {20, 20}, {5, 5}},
        {2, {0, 1, 2, 3}, {20, 20, 40, 40}, {5, 5, 10, 10}},
        {4, {0, 1, 2, 3, 4, 5, 6}, {20, 20, 40, 40, 40, 50, 50}, {5, 5, 10, 10, 10, 15, 15}},
        {9, {0, 1, 2, 3, 4, 5, 6}, {20, 20, 40, 40, 40, 50, 50}, {5, 5, 10, 10, 10, 15, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SetUpStage(c.stage);
        const StageData row = GameData::GetStageData(0, c.stage);
        EXPECT_EQ(ctrl->stageID, c.stage);
        EXPECT_EQ(gc->allMenu, Codes(c.menus));
        EXPECT_EQ(gc->allScore, c.scores);
        EXPECT_EQ(gc->allCoin, c.coins);
        EXPECT_EQ(gc->stageStyle, row.modeNum);
        // The goal is the score of the first star.
        EXPECT_EQ(gc->goalPoint, row.starPoint[0]);
        EXPECT_EQ(gc->starScore, row.starPoint);
        EXPECT_EQ(gc->noBurn, static_cast<bool>(row.restrict[0]));
        EXPECT_EQ(gc->noFalseDish, static_cast<bool>(row.restrict[1]));
        EXPECT_EQ(gc->noCustomerRun, static_cast<bool>(row.restrict[2]));
        GameCustomer* sp = GameCustomer::instance.get();
        EXPECT_EQ(sp->orderCap, row.maxMenu);
        EXPECT_EQ(sp->customerCap, row.customerCap);
        EXPECT_EQ(sp->spawnDelay, row.cooldown);
        EXPECT_FLOAT_EQ(sp->waitRate, row.waitRate);
        EXPECT_EQ(gc->ui->stageTxt->text, row.stageName);
        // The scene's wild and special codes are set and no plate code holds them.
        EXPECT_FALSE(gc->wildMenu.empty());
        EXPECT_FALSE(gc->specialMenu.empty());
        for (const auto& m : gc->allMenu) {
            EXPECT_FALSE(gc->ContainsWild(m));
            EXPECT_FALSE(gc->ContainsSpecial(m));
        }
        // The combo window once play starts.
        d.Seconds(5.2f);
        // Ten is the value without a booster; the test below expects 13 with one.
        EXPECT_EQ(gc->comboTime, 10);
    }
}

TEST_F(GameKanomjeenMainTest, UpgradesAndBoostersScaleTheStage) {
    // The levels are for score, coins and patience in that order, and only the last booster flag
    // is on.
    SetUpStage(2, {3, 2, 2}, {false, false, false, true});
    const auto slots = GameData::GetStageData(0);
    // Stops the test before slots[2] is read from a shorter list.
    ASSERT_EQ(slots.size(), 3u);
    const float s = slots[0].muliplier[3], c = slots[1].muliplier[2], w = slots[2].muliplier[2];
    // The base values are stage 2's 20, 20, 40, 40. Using the framework's own MultiplyUp gives the
    // expectation the same rounding as the code under test.
    EXPECT_EQ(gc->allScore, (std::vector<int>{GameplayComponent::MultiplyUp(20, s), GameplayComponent::MultiplyUp(20, s),
                                              GameplayComponent::MultiplyUp(40, s), GameplayComponent::MultiplyUp(40, s)}));
    EXPECT_EQ(gc->allCoin, (std::vector<int>{GameplayComponent::MultiplyUp(5, c), GameplayComponent::MultiplyUp(5, c),
                                             GameplayComponent::MultiplyUp(10, c), GameplayComponent::MultiplyUp(10, c)}));
    EXPECT_FLOAT_EQ(GameCustomer::instance->waitRate, GameData::GetStageData(0, 2).waitRate * w);
    d.Seconds(5.2f);
    EXPECT_EQ(gc->comboTime, 13);  // booster 3
}

TEST_F(GameKanomjeenMainTest, FirstDishOfAPlayIsFeaturedThenOneInThreePlusCount) {
    struct Case {
        int stage;
        std::set<std::string> featured;
        // Three plus the number of featured dishes: 4 with one, 5 with two.
        int range;
    };
    for (const Case& c : {Case{1, {"Dish|5|2|saoNam|Done"}, 4}, Case{2, {"Dish|5|3|namyaKati|Done"}, 4},
                          Case{3, {"Dish|5|4|namNgau|Done"}, 4},
                          Case{4, {"Dish|5|5|namyaPah|Done", "Dish|5|6|namyaPaktai|Done"}, 5}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SetUpStage(c.stage);
        EXPECT_EQ(ctrl->featRange, c.range);
        EXPECT_FALSE(ctrl->spawnedFeaturing);
        MenuData first = ctrl->CreateRequestMenu(3);
        ASSERT_EQ(first.menuName.size(), 3u);
        // Only the first of the three dishes is forced; the other two may be anything the stage
        // offers.
        EXPECT_TRUE(c.featured.count(first.menuName[0]));
        EXPECT_TRUE(ctrl->spawnedFeaturing);
        ASSERT_EQ(first.menuSprite.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // A picture is named after the dish's position in the full list, so a dish at position
            // 5 expects "Kanomjeen/requestMenu/5". For an unknown dish this is the list's size.
            const auto at = std::find(ctrl->allMenu.begin(), ctrl->allMenu.end(), first.menuName[i]) - ctrl->allMenu.begin();
            ASSERT_TRUE(first.menuSprite[i]);
            EXPECT_EQ(first.menuSprite[i]->path, "Kanomjeen/requestMenu/" + std::to_string(at));
        }
        // With two featured menus the forced first dish is either, evenly.
        if (c.featured.size() > 1) {
            std::map<std::string, int> firsts;
            for (int i = 0; i < 1000; ++i) {
                // The flag is set by each call, so it is cleared again to make every draw a forced
                // first dish.
                ctrl->spawnedFeaturing = false;
                ++firsts[ctrl->CreateRequestMenu(1).menuName[0]];
            }
            ASSERT_EQ(firsts.size(), 2u);
            // The standard deviation for 1000 even draws is about 16, so 60 leaves almost four of
            // them.
            for (const auto& [m, n] : firsts) EXPECT_NEAR(n, 500, 60) << m;
        }

        // Afterwards a featured dish comes with the roll of 1 in featRange.
        eng::Random::InitState(7u);
        int featured = 0;
        const int dishes = 4000;
        for (int i = 0; i < dishes; ++i)
            featured += c.featured.count(ctrl->CreateRequestMenu(1).menuName[0]) ? 1 : 0;
        // Featured by the roll (1 in range), or by the uniform draw when it lands on one.
        const float uniform = static_cast<float>(c.featured.size()) / static_cast<float>(gc->allMenu.size());
        // On stage 4, with 2 featured of 7 menus, this is 0.2 + 0.8 * 2/7, about 0.43. The float
        // 1.0f keeps the division from being cut to 0.
        const float rate = 1.0f / c.range + (1 - 1.0f / c.range) * uniform;
        EXPECT_NEAR(static_cast<float>(featured) / dishes, rate, 0.03f);
    }
}

TEST_F(GameKanomjeenMainTest, PlainStagesDrawUniformlyFromTheirMenus) {
    for (int stage : {0, 5, 9}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        SetUpStage(stage);
        // With nothing to feature the flag starts true, so no first dish is forced, and the range
        // stays at 3 plus 0.
        EXPECT_TRUE(ctrl->spawnedFeaturing);
        EXPECT_EQ(ctrl->featRange, 3);
        std::map<std::string, int> seen;
        for (int i = 0; i < 1400; ++i)
            for (const auto& m : ctrl->CreateRequestMenu(2).menuName) ++seen[m];
        // A menu that was never drawn has no entry in the map, so the loop below would miss it;
        // the size check does not.
        ASSERT_EQ(seen.size(), gc->allMenu.size());
        // 1400 orders of 2 dishes make 2800: 1400 for each of stage 0's two menus, or 400 for each
        // of stage 9's seven. The tolerance is a fifth of that.
        const float each = 2800.0f / static_cast<float>(gc->allMenu.size());
        for (const auto& [m, n] : seen) EXPECT_NEAR(static_cast<float>(n), each, each * 0.2f) << m;
    }
}

TEST_F(GameKanomjeenMainTest, CustomersOrderUpToTheStageMostDishes) {
    Open(0);
    d.Seconds(6);
    GameCustomer* sp = GameCustomer::instance.get();
    // Waits for an order, with a limit. Without this assertion the loop below could skip each
    // customer and pass without checking anything.
    ASSERT_TRUE(d.RunUntil([&] {
        for (auto* c : sp->customer)
            if (c->hasMenu) return true;
        return false;
    }, 2));
    for (auto* c : sp->customer)
        if (c->hasMenu) {
            // Stage 0 allows one dish per order, and its two menus are the only codes accepted.
            EXPECT_EQ(c->reqMenu.size(), 1u);
            EXPECT_TRUE(c->reqMenu[0] == "Dish|5|0|greenCurry|Done" || c->reqMenu[0] == "Dish|5|1|namPrik|Done");
        }
}

}  // namespace
