// The rad na controller: what each stage hands the framework and the orders its generator makes,
// drawn from a seeded source.
#include <map>
#include <set>

#include "RadnaFixture.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Main/GameData.h"

namespace {

using namespace rn;

TEST_F(RadnaTest, RegistersAndNamesItsSceneAtCreation) {
    // Starts from another name, so the check below proves that opening the scene sets curStage.
    GlobalSettings::curStage = "SelectScene";
    Open(0);
    EXPECT_EQ(GlobalSettings::curStage, "GameRadna");
    EXPECT_EQ(ctrl->menuPath, "Radna/");
    EXPECT_FALSE(ctrl->isTutorial);
    EXPECT_EQ(ctrl->radnaPan, GameRadnaMain::main->radnaPan);
    d.Seconds(0.4f);
    ASSERT_EQ(ctrl->allSprite.size(), 7u);
    for (int m = 0; m < 7; ++m) EXPECT_EQ(ctrl->allSprite[static_cast<size_t>(m)]->path, RadnaDef().OrderPicture(m));
    d.Seconds(5.2f);
    EXPECT_EQ(gc->comboTime, 10);
}

TEST_F(RadnaTest, EachStageDrawsItsMenusWithItsFeaturedDishes) {
    struct Case {
        int stage;
        std::vector<std::string> menus;
        std::vector<int> scores, coins;
        std::set<std::string> featured;
    };
    // These are in menu number order, 0 to 6, and the index into all is later used to find the
    // order picture.
    const std::string bp = "Dish|BigPorkRadna", bs = "Dish|BigSeaRadna", cp = "Dish|CrispyPorkRadna",
                      cs = "Dish|CrispySeaRadna", ps = "Dish|BigPorkSeiw|Done", ss = "Dish|BigShrimpSeiw|Done",
                      ms = "Dish|MiChickenSeiw|Done";
    const std::vector<std::string> all = {bp, bs, cp, cs, ps, ss, ms};
    const std::vector<int> allScores = {20, 40, 20, 40, 40, 40, 40}, allCoins = {10, 20, 10, 20, 20, 20, 20};
    const std::vector<Case> cases = {
        {0, {bp, cp}, {20, 20}, {10, 10}, {}},
        {1, {bp, cp, ms}, {20, 20, 40}, {10, 10, 20}, {ms}},
        {2, {bp, cp, ps, ss, ms}, {20, 20, 40, 40, 40}, {10, 10, 20, 20, 20}, {ps, ss}},
        {3, all, allScores, allCoins, {bs, cs}},
        {9, all, allScores, allCoins, {bs, cs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        Open(c.stage);
        d.Seconds(0.4f);
        ExpectHandedOver(RadnaDef(), c.stage);
        EXPECT_EQ(gc->allMenu, c.menus);
        EXPECT_EQ(gc->allScore, c.scores);
        EXPECT_EQ(gc->allCoin, c.coins);
        const int featuring = static_cast<int>(c.featured.size());
        // One featured dish gives a range of 4, two give 5. With none, spawnedFeaturing starts out
        // true, so no order waits for a featured dish to come first.
        EXPECT_EQ(ctrl->featRange, 3 + featuring);
        EXPECT_EQ(ctrl->spawnedFeaturing, featuring == 0);

        // The first dish of the first order is a featured one, evenly between two.
        eng::Random::InitState(11u + static_cast<uint32_t>(c.stage));
        if (featuring > 0) {
            std::map<std::string, int> firsts;
            for (int i = 0; i < 1000; ++i) {
                // Cleared before every order so that each one counts as the first. With two
                // featured dishes each should lead about 500 of the 1000 orders, give or take 60.
                ctrl->spawnedFeaturing = false;
                const MenuData order = ctrl->CreateRequestMenu(3);
                ASSERT_EQ(order.menuName.size(), 3u);
                ++firsts[order.menuName[0]];
            }
            ASSERT_EQ(static_cast<int>(firsts.size()), featuring);
            for (const auto& [m, n] : firsts) {
                EXPECT_TRUE(c.featured.count(m)) << m;
                EXPECT_NEAR(n, 1000 / featuring, 60) << m;
            }
        }
        // Then a featured dish by the roll of 1 in featRange, or by the uniform draw landing on one.
        std::map<std::string, int> seen;
        const int dishes = 6000;
        for (int i = 0; i < dishes; ++i) {
            const MenuData order = ctrl->CreateRequestMenu(1);
            ASSERT_EQ(order.menuSprite.size(), 1u);
            // Looks the dish up among all seven, not among the stage's own menus: in stage 1 the
            // chicken dish is third in the list but its picture is number 6.
            const auto at = std::find(all.begin(), all.end(), order.menuName[0]) - all.begin();
            EXPECT_EQ(order.menuSprite[0]->path, RadnaDef().OrderPicture(static_cast<int>(at)));
            ++seen[order.menuName[0]];
        }
        const float n = static_cast<float>(c.menus.size());
        // Stage 1 has 3 menus and a range of 4: the roll takes 0.25 and the other 0.75 is shared
        // evenly, 0.25 each, so the featured dish reaches 0.5. In stage 2 a plain dish gets 0.8 /
        // 5 = 0.16 and a featured one 0.16 + 0.2 / 2 = 0.26.
        const float roll = featuring > 0 ? 1.0f / static_cast<float>(ctrl->featRange) : 0.0f;
        for (const std::string& m : c.menus) {
            float rate = (1 - roll) / n;
            if (c.featured.count(m)) rate += roll / static_cast<float>(featuring);
            EXPECT_NEAR(static_cast<float>(seen[m]) / dishes, rate, 0.025f) << m;
        }
        // The loop above has made an entry for each menu of the stage, so a larger size means a
        // dish from outside the stage was ordered.
        EXPECT_EQ(seen.size(), c.menus.size());
    }
}

TEST_F(RadnaTest, LessonCustomerGetsExactlyItsDishes) {
    OpenPlaying(3);
    // The numbers are menu indices: 6 is the chicken pad see ew and 1 the seafood rad na. The
    // order must keep this sequence, with nothing added by the random draw.
    ctrl->CreateFixRequest(2, {6, 1});
    CustomerContoller* place = GameCustomer::instance->customer[2];
    ASSERT_TRUE(d.RunUntil([&] { return place->hasMenu; }, 5));
    EXPECT_EQ(place->reqMenu, (std::vector<std::string>{"Dish|MiChickenSeiw|Done", "Dish|BigSeaRadna"}));
}

}  // namespace
