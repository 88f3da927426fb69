// The rad na bowl on the play scene: the seven recipes as exact sets closing on the broth or the
// sauce, surplus and missing ingredients, closing first, refused taps, the drag and where the
// bowl may go, and the cooking-speed floor.
#include <gtest/gtest.h>

#include "RadnaFixture.h"
#include "engine/core/log.h"
#include "game/Main/PlayerData.h"

namespace {

using namespace rn;

struct RadnaBowlTest : RadnaTest {
    bool Logged(const std::string& line, size_t mark) const {
        for (const auto& l : d.LogSince(mark))
            if (l == line) return true;
        return false;
    }
    int InBowlShown() const {
        int n = 0;
        for (eng::GameObject* g : Bowl()->ingrInBowl) n += g && g->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(RadnaBowlTest, RecipesAreExactSetsClosedByBrothOrSauce) {
    struct Case {
        const char* what;
        std::vector<int> taps;  // in tap order
        std::string code;       // right after the last tap
        int cookTime;           // thisCookTime afterwards (10 until a raw mix was made)
    };
    const std::vector<Case> cases = {
        {"pork rad na", {0, 6, 3, 9}, "BigPorkRadna", 10},
        {"seafood rad na", {0, 7, 4, 6, 9}, "BigSeaRadna", 10},
        {"crispy pork rad na", {3, 1, 6, 9}, "CrispyPorkRadna", 10},
        {"crispy seafood rad na", {1, 6, 7, 4, 9}, "CrispySeaRadna", 10},
        {"pork pad see ew", {0, 6, 8, 3, 10}, "BigPorkSeiw_Raw", 3},
        {"prawn pad see ew", {8, 7, 6, 0, 10}, "BigShrimpSeiw_Raw", 3},
        {"chicken pad see ew", {2, 6, 8, 5, 10}, "MiChickenSeiw_Raw", 3},
        {"surplus garlic", {0, 6, 3, 8, 9}, "Fail", 10},
        {"missing pork", {0, 6, 9}, "Fail", 10},
        {"two noodles", {0, 1, 6, 3, 9}, "Fail", 10},
        {"broth first", {9}, "Fail", 10},
        {"sauce first", {10}, "Fail", 10},
        {"sauce on a rad na set", {0, 6, 3, 10}, "Fail", 10},
        {"broth on a pad see ew set", {2, 6, 8, 5, 9}, "Fail", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPlaying(3);
        ASSERT_EQ(BowlCode(), "Bowl");
        for (size_t k = 0; k < c.taps.size(); ++k) {
            Add(c.taps[k]);
            // The bowl stays open until the closing ingredient.
            if (k + 1 < c.taps.size()) {
                EXPECT_EQ(BowlCode(), "Bowl");
            }
        }
        // The code changes at once; the pictures follow the animation.
        EXPECT_EQ(BowlCode(), c.code);
        EXPECT_TRUE(Bowl()->isDone);
        d.Seconds(0.3f);
        EXPECT_EQ(Bowl()->thisCookTime, c.cookTime);
        EXPECT_EQ(Bowl()->addCount, static_cast<int>(c.taps.size()));
        const bool raw = c.code.ends_with("_Raw");
        // A raw mix keeps its ingredients in sight; a finished or failed bowl shows its result.
        EXPECT_EQ(InBowlShown(), raw ? static_cast<int>(c.taps.size()) : 0);
        EXPECT_EQ(Bowl()->foodDone->gameObject()->activeSelf(), !raw);
        if (c.code == "Fail") {
            EXPECT_EQ(Bowl()->foodDone->sprite, Bowl()->foodFail);
        } else if (!raw) {
            EXPECT_EQ(Bowl()->foodDone->sprite->path, RadnaDef().OrderPicture(Bowl()->FindMenu()));
        }
        // The bin takes anything and the bowl is empty again.
        d.DragWorld(kBowlPos, kBinPos);
        d.Frame();
        EXPECT_EQ(BowlCode(), "Bowl");
        EXPECT_EQ(InBowlShown(), 0);
        EXPECT_FALSE(Bowl()->isDone);
        EXPECT_EQ(std::count(Bowl()->bowlAdd.begin(), Bowl()->bowlAdd.end(), true), 0);
    }
}

TEST_F(RadnaBowlTest, MatchLogsEachRecipeUpToItsFirstDifference) {
    OpenPlaying(3);
    AddAll({0, 6, 3});
    const size_t mark = d.LogMark();
    Add(9);
    const std::vector<std::string> log = d.LogSince(mark);
    EXPECT_TRUE(Logged("Add Broth into bowl", mark));
    // The first recipe matches: every flag compared.
    const auto first = std::find(log.begin(), log.end(), "Check: BigPorkRadna");
    ASSERT_NE(first, log.end());
    EXPECT_EQ(*(first + 1), "bowlAdd[j]: True : checkRecipe[j]:True");
    EXPECT_EQ(*(first + 2), "bowlAdd[j]: False : checkRecipe[j]:False");
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("Check: ", 0) == 0; }), 7);
    d.Seconds(0.3f);
    EXPECT_TRUE(Logged("doneMenu: 0", mark));
}

TEST_F(RadnaBowlTest, RefusedTapsChangeNothing) {
    OpenPlaying(3);
    Add(3);
    d.Seconds(0.3f);
    size_t mark = d.LogMark();
    Add(3);
    EXPECT_TRUE(Logged("Already add Pork to bowl", mark));
    EXPECT_EQ(Bowl()->addCount, 1);
    AddAll({0, 6, 9});
    ASSERT_EQ(BowlCode(), "BigPorkRadna");
    mark = d.LogMark();
    Add(7);
    EXPECT_TRUE(Logged("Bowl done, can't add", mark));
    EXPECT_FALSE(Bowl()->bowlAdd[7]);
    EXPECT_EQ(BowlCode(), "BigPorkRadna");
}

TEST_F(RadnaBowlTest, StageOpensExactlyItsIngredients) {
    const std::vector<std::vector<int>> open = {{0, 1, 3, 6, 9}, {0, 1, 2, 3, 5, 6, 8, 9, 10}, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        Open(stage);
        d.Seconds(0.4f);
        for (int i = 0; i < 11; ++i) {
            eng::GameObject* button = Bowl()->ingredientGroup->GetChild(i)->gameObject();
            const bool isOpen = std::find(open[static_cast<size_t>(stage)].begin(), open[static_cast<size_t>(stage)].end(), i) !=
                                open[static_cast<size_t>(stage)].end();
            EXPECT_EQ(button->GetComponent<eng::Collider2D>()->enabled(), isOpen) << i;
            EXPECT_EQ(button->GetComponent<eng::SpriteRenderer>()->sprite == Bowl()->ingrLock[static_cast<size_t>(i)], !isOpen) << i;
        }
    }
}

TEST_F(RadnaBowlTest, APlainTapOnTheBowlArmsNoDragForTheNextTouch) {
    OpenPlaying(3);
    Add(0);
    d.Seconds(0.3f);
    // Press and lift without moving, then touch far away: the bowl stays home at full size.
    d.TapAt(kBowlPos);
    EXPECT_FALSE(Bowl()->drag.armed);
    d.PressAt(IngredientPos(8) + Vec2{0, 0.9f});
    d.Frames(3);
    d.MoveTo(IngredientPos(8) + Vec2{0.5f, 1.5f});
    d.Frames(3);
    d.Release();
    d.Frame();
    EXPECT_EQ(gc->objPicking.get(), nullptr);
    const eng::Vec3 at = Bowl()->bowl->transform().position();
    EXPECT_FLOAT_EQ(at.x, kBowlPos.x);
    EXPECT_FLOAT_EQ(at.y, kBowlPos.y);
    EXPECT_FLOAT_EQ(Bowl()->bowl->transform().localScale().x, 1);
    EXPECT_EQ(BowlCode(), "Bowl");
}

TEST_F(RadnaBowlTest, WhereTheBowlMayGo) {
    OpenPlaying(3);
    size_t mark = d.LogMark();
    d.TapAt(kBowlPos);
    EXPECT_TRUE(Logged("Has nothing to pick", mark));
    // An open bowl can be dragged, but a plate and the pan send it back.
    AddAll({0, 6});
    mark = d.LogMark();
    d.DragWorld(kBowlPos, PlatePos(1));
    d.Frame();
    EXPECT_TRUE(Logged("Can't place Bowl to the dish!", mark));
    EXPECT_EQ(Plate(1)->selfText, "Dish");
    d.DragWorld(kBowlPos, kPanPos);
    d.Frame();
    EXPECT_TRUE(Logged("Can't put Bowl on pan!", mark));
    EXPECT_EQ(PanCode(), "Pan");
    EXPECT_FLOAT_EQ(Bowl()->bowl->transform().position().x, kBowlPos.x);
    EXPECT_FLOAT_EQ(Bowl()->bowl->transform().localScale().x, 1);
    EXPECT_EQ(Bowl()->addCount, 2);
    // A finished rad na dish goes onto a plate, which shows it as it was ordered.
    AddAll({3, 9});
    ASSERT_EQ(BowlCode(), "BigPorkRadna");
    d.DragWorld(kBowlPos, kPanPos);
    d.Frame();
    EXPECT_EQ(PanCode(), "Pan");
    d.DragWorld(kBowlPos, PlatePos(2));
    d.Frame();
    EXPECT_EQ(Plate(2)->selfText, "Dish|BigPorkRadna");
    EXPECT_EQ(Plate(2)->selfSprite->sprite->path, RadnaDef().OrderPicture(0));
    EXPECT_EQ(BowlCode(), "Bowl");
    // A failed bowl is no dish: the plates refuse it.
    AddAll({9});
    ASSERT_EQ(BowlCode(), "Fail");
    d.DragWorld(kBowlPos, PlatePos(0));
    d.Frame();
    EXPECT_EQ(Plate(0)->selfText, "Dish");
    EXPECT_EQ(BowlCode(), "Fail");
    // A plate on a plate goes back; an empty plate lifts nothing.
    d.DragWorld(PlatePos(2), PlatePos(1));
    d.Frame();
    EXPECT_EQ(Plate(1)->selfText, "Dish");
    EXPECT_EQ(Plate(2)->selfText, "Dish|BigPorkRadna");
    mark = d.LogMark();
    d.TapAt(PlatePos(1));
    EXPECT_TRUE(Logged("Nothing to pick on dish", mark));
}

TEST_F(RadnaBowlTest, CookingSpeedFloorsTheStirFryTime) {
    struct Case {
        int level, seconds;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 2}, Case{3, 2}}) {
        SCOPED_TRACE(c.level);
        Open(3);
        PlayerData::instance->GetUpgradeInfo(2)[3] = c.level;
        UntilPlaying();
        AddAll({2, 6, 8, 5, 10});
        EXPECT_EQ(BowlCode(), "MiChickenSeiw_Raw");
        EXPECT_EQ(Bowl()->GetCookTime(), c.seconds);
        EXPECT_EQ(Bowl()->GetSpriteSet().size(), 5u);
    }
}

}  // namespace
