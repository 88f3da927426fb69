// The omelette controller: egg kinds expanded into three menus each, what each stage opens, and
// the orders its generator makes, drawn from a seeded source.
#include <map>
#include <set>

#include "OmletFixture.h"
#include "game/Gameplay/GameCustomer.h"

namespace {

using namespace om;

TEST_F(OmletTest, RegistersItsSceneAndLoadsTheOrderPictures) {
    // A different scene name is put in first, so the check after Open proves that opening the
    // stall replaces it.
    GlobalSettings::curStage = "SelectScene";
    Open(0);
    EXPECT_EQ(GlobalSettings::curStage, "GameOmlet");
    EXPECT_EQ(ctrl->menuPath, "Omlet/");
    d.Seconds(0.4f);
    // An assert, not an expect: the loop below indexes 27 entries and must not run on a shorter
    // list.
    ASSERT_EQ(ctrl->allSprite.size(), 27u);
    for (int m = 0; m < 27; ++m) EXPECT_EQ(ctrl->allSprite[static_cast<size_t>(m)]->path, OmletDef().OrderPicture(m));
    EXPECT_EQ(ctrl->allMenu[18], "Dish|-|WaterEgg|-");
    EXPECT_EQ(ctrl->allMenu[26], "Dish|Rice|NormalEgg|ShrimpPaste");
    // Menus 18 to 20 share one egg kind, so 120 here against 100 for menu 19 shows that the score
    // is set per menu, not per kind.
    EXPECT_EQ(ctrl->defaultScore[20], 120);
    EXPECT_EQ(ctrl->defaultScore[19], 100);
    d.Seconds(5.2f);
    EXPECT_EQ(gc->comboTime, 12);
}

TEST_F(OmletTest, EachStageExpandsItsEggKindsAndOpensItsStations) {
    struct Case {
        int stage;
        std::vector<int> menus;
        std::vector<int> openIngredients;
        std::vector<bool> sides;
        // Empty means that the stage features no dish, and the flag is then expected to be already
        // spent.
        std::set<int> firsts;  // what the first dish of the first order may be
    };
    // Both ends are included: range(0, 5) gives six menus, which is two egg kinds of three menus
    // each.
    auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    // The first list is taken by value and extended. Order matters, because menuList is compared
    // element by element.
    auto cat = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<bool> noSoup = {true, true, false, true, true}, all(5, true);
    const std::vector<Case> cases = {
        {0, cat(range(0, 5), range(24, 26)), {0, 3, 16}, noSoup, {}},
        {1, cat(cat(range(0, 5), range(9, 11)), range(24, 26)), {0, 1, 3, 5, 7, 16}, noSoup, {9}},
        {2, cat(range(0, 14), range(24, 26)), cat(range(0, 7), {16}), noSoup, {6, 12}},
        {3, cat(range(0, 17), range(24, 26)), cat(range(0, 9), {16}), noSoup, {15}},
        {4, cat(range(0, 20), range(24, 26)), cat(range(0, 12), {16}), all, {18}},
        {5, range(0, 26), range(0, 16), all, {21}},
        {9, range(0, 26), range(0, 16), all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        Open(c.stage);
        d.Seconds(0.4f);
        ExpectHandedOver(OmletDef(), c.stage);
        EXPECT_EQ(ctrl->menuList, c.menus);
        EXPECT_EQ(ctrl->menuCount, static_cast<int>(c.menus.size()));
        for (int k = 0; k < 17; ++k) {
            const bool open = std::find(c.openIngredients.begin(), c.openIngredients.end(), k) != c.openIngredients.end();
            EXPECT_EQ(Bowl()->shelf.listeners[static_cast<size_t>(k)]->gameObject()->GetComponent<eng::Collider2D>()->enabled(), open) << k;
        }
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(ctrl->omletPickable->pickableGroup->GetChild(k)->gameObject()->activeSelf(), c.sides[static_cast<size_t>(k)]) << k;
        // Three plus the number of featured dishes: 5 for stage 2 with its two, 3 for stage 9 with
        // none.
        EXPECT_EQ(ctrl->featRange, 3 + static_cast<int>(c.firsts.size()));
        EXPECT_EQ(ctrl->spawnedFeaturing, c.firsts.empty());
        // A fixed seed per stage makes the draws repeat from run to run, so the tolerance on the
        // counts below cannot fail at random.
        eng::Random::InitState(7u + static_cast<uint32_t>(c.stage));
        if (!c.firsts.empty()) {
            std::map<int, int> firsts;
            for (int i = 0; i < 600; ++i) {
                // Cleared before each draw, so that all 600 orders are made as if no featured dish
                // had come yet.
                ctrl->spawnedFeaturing = false;
                const MenuData order = ctrl->CreateRequestMenu(2);
                ASSERT_EQ(order.menuName.size(), 2u);
                const auto at = std::find(ctrl->allMenu.begin(), ctrl->allMenu.end(), order.menuName[0]);
                // A name not found in allMenu gives an index equal to the list's size, which the
                // membership check below rejects.
                ++firsts[static_cast<int>(at - ctrl->allMenu.begin())];
            }
            ASSERT_EQ(firsts.size(), c.firsts.size());
            for (const auto& [m, n] : firsts) {
                EXPECT_TRUE(c.firsts.count(m)) << m;
                // With two featured dishes each must come 240 to 360 times (300 give or take 60).
                // With one, the size check above already means it came all 600 times.
                EXPECT_NEAR(n, 600 / static_cast<int>(c.firsts.size()), 60) << m;
            }
        }
        // Every later dish comes from the stage's menus.
        for (int i = 0; i < 300; ++i) {
            // The flag is no longer cleared here. The featured dishes are also in the stage's
            // menus, so the check holds even if one is drawn.
            const MenuData order = ctrl->CreateRequestMenu(1);
            ASSERT_EQ(order.menuName.size(), 1u);
            const auto at = std::find(ctrl->allMenu.begin(), ctrl->allMenu.end(), order.menuName[0]);
            const int m = static_cast<int>(at - ctrl->allMenu.begin());
            EXPECT_NE(std::find(c.menus.begin(), c.menus.end(), m), c.menus.end()) << m;
        }
    }
}

}  // namespace
