// The pot, the basket and the bowl on the play scene: blanching taps, the exact recipe sets, the
// luck roll, the transfer, the pot's drag threshold and the refusals.
#include "NoodleFixture.h"

#include "engine/core/animator.h"
#include "game/Gameplay/Disposer.h"
#include "game/Main/GameUIControl.h"
#include "game/Noodle/PotTapCount.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

using namespace nd;

struct NoodleIngreTest : NoodleTest {
    void SetUp() override {
        NoodleTest::SetUp();
        OpenPlaying(5);  // every ingredient open
        // Long enough for every case; customers come and go meanwhile.
        gc->ui->timer->SetTimeTo(3600);
        gc->noCustomerRun = gc->noFalseDish = false;
    }
    // A source that always rolls r in [0, 100).
    static void RollAlways(uint32_t r) {
        eng::Random::SetSource([r] { return r; });
    }
    int PotCount() const { return static_cast<int>(std::count(st->potAdd.begin(), st->potAdd.end(), true)); }
};

TEST_F(NoodleIngreTest, ThePotBlanchesOnlyWithThreeIngredientsIncludingVegetables) {
    struct Case {
        std::vector<int> in;
        bool blanches;
    };
    for (const Case& c : {Case{{0, 4}, false}, Case{{4, 6, 8}, false}, Case{{0, 4, 6}, true}}) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        st->ClearPot();
        st->blanch.Restart();
        for (int i : c.in) Tap(i);
        EXPECT_EQ(PotCount(), static_cast<int>(c.in.size()));
        const size_t mark = d.LogMark();
        TapPot();
        EXPECT_EQ(st->blanch.tapCount, c.blanches ? 1 : 0);
        EXPECT_EQ(Logged("Has nothing to tap!", mark), !c.blanches);
    }
}

TEST_F(NoodleIngreTest, WhatIsInThePotShowsInsideItLargeAndApart) {
    // A world picture's drawn box.
    struct Box {
        float x0, y0, x1, y1;
    };
    auto drawn = [](const eng::SpriteRenderer& r) {
        const eng::Vec2 size = r.DrawSize();
        const eng::Vec3 p = r.transform().position(), k = r.transform().lossyScale();
        const float w = size.x * std::abs(k.x) / 2, h = size.y * std::abs(k.y) / 2;
        return Box{p.x - w, p.y - h, p.x + w, p.y + h};
    };
    struct Case {
        std::vector<int> in;
        float least;  // the height each picture keeps, in world units
    };
    // A dish's pot part, the largest one, and a pot filled by mistake.
    for (const Case& c : {Case{{0, 4, 6}, 1.0f}, Case{{0, 3, 8, 9}, 0.6f}, Case{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.4f}}) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        st->ClearPot();
        st->blanch.Restart();
        for (int i : c.in) Tap(i);
        d.Seconds(1.0f);
        const Box pot = drawn(*st->pot->selfSprite);
        std::vector<Box> shown;
        for (int i : c.in) {
            eng::GameObject* pic = st->ingrInPot[static_cast<size_t>(i)];
            ASSERT_TRUE(pic->activeInHierarchy()) << i;
            shown.push_back(drawn(*pic->GetComponent<eng::SpriteRenderer>()));
        }
        for (size_t a = 0; a < shown.size(); ++a) {
            const Box& b = shown[a];
            EXPECT_TRUE(b.x0 >= pot.x0 && b.x1 <= pot.x1 && b.y0 >= pot.y0 && b.y1 <= pot.y1) << "picture " << a << " out of the pot";
            EXPECT_GE(b.y1 - b.y0, c.least) << "picture " << a;
            for (size_t o = a + 1; o < shown.size(); ++o) {
                const Box& e = shown[o];
                EXPECT_TRUE(b.x1 <= e.x0 || e.x1 <= b.x0 || b.y1 <= e.y0 || e.y1 <= b.y0) << "pictures " << a << " and " << o << " overlap";
            }
        }
    }
}

TEST_F(NoodleIngreTest, AnIngredientAddedMidwayStartsTheTapsAgainAndTheFifthTapLocksThePot) {
    Tap(0), Tap(4);
    Tap(4);  // already in: refused
    EXPECT_EQ(st->addCount, 2);
    Tap(6);
    // The pot's badge shows the taps so far, and nothing before the first.
    const eng::SpriteRenderer* badge = st->pot->gameObject()->GetComponent<PotTapCount>()->badge;
    d.Frame();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    TapPot(3);
    EXPECT_EQ(st->blanch.tapCount, 3);
    d.Frame();
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->sprite->path, PotTapCount::Picture(3));
    Tap(8);  // a fourth ingredient
    EXPECT_EQ(st->blanch.tapCount, 0);
    d.Frame();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    TapPot(4);
    EXPECT_EQ(Bowl(), "Bowl");
    EXPECT_FALSE(st->isTransfer);
    TapPot();
    EXPECT_TRUE(st->isTransfer);
    size_t mark = d.LogMark();
    TapPot();
    Tap(9);
    EXPECT_TRUE(Logged("Already done", mark));
    EXPECT_TRUE(Logged("Tap finished, can't add", mark));
    EXPECT_FALSE(st->potAdd[9]);
}

TEST_F(NoodleIngreTest, TheTransferTakesOneAndAHalfSecondsAndKeepsThePotLockedUntilTheBowlIsTaken) {
    Blanch({});  // nothing: only settles
    Tap(0), Tap(4), Tap(6);
    TapPot(5);
    const float start = eng::Time::time();
    ASSERT_TRUE(st->isTransfer);
    EXPECT_FALSE(st->tableScalder->activeSelf());
    EXPECT_TRUE(st->scalderAnim->gameObject()->activeSelf());
    ASSERT_TRUE(d.RunUntil([&] { return Bowl() != "Bowl"; }, 3));
    EXPECT_NEAR(eng::Time::time() - start, 1.5f, 0.05f);
    EXPECT_EQ(Bowl(), "Prepare");
    EXPECT_TRUE(st->bowlAdd[0] && st->bowlAdd[4] && st->bowlAdd[6]);
    EXPECT_EQ(PotCount(), 0);
    EXPECT_EQ(st->blanch.tapCount, 5);
    d.Frame();
    EXPECT_FALSE(st->pot->gameObject()->GetComponent<PotTapCount>()->badge->gameObject()->activeSelf());  // the pot is empty
    EXPECT_TRUE(st->tableScalder->activeSelf());
    EXPECT_FALSE(st->scalderAnim->gameObject()->activeSelf());
    // Bowl taken (here by the bin): the pot takes ingredients again.
    d.DragWorld(kBowlPos, kBinPos);
    d.Frame();
    EXPECT_EQ(Bowl(), "Bowl");
    EXPECT_EQ(st->blanch.tapCount, 0);
    Tap(0);
    EXPECT_TRUE(st->potAdd[0]);
}

// Every menu made exactly, and with one ingredient more or one less.
TEST_F(NoodleIngreTest, EveryRecipeIsAnExactSet) {
    RollAlways(50);  // no luck: an unmatched bowl is "Mour"
    const auto& codes = NoodleIngre::BowlCodes();
    struct Case {
        int menu;
        int extra = -1;    // a topping added on top
        int missing = -1;  // a topping left out
    };
    std::vector<Case> cases;
    for (int m = 0; m < 7; ++m) {
        cases.push_back({m});
        const Making mk = MakingOf(m);
        int extra = 16;  // pork blood, unless the dish has it
        if (std::find(mk.toppings.begin(), mk.toppings.end(), extra) != mk.toppings.end()) extra = 13;
        cases.push_back({m, extra});
        if (!mk.toppings.empty()) cases.push_back({m, -1, mk.toppings.back()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("menu " + std::to_string(c.menu) + " extra " + std::to_string(c.extra) + " missing " +
                     std::to_string(c.missing));
        const Making mk = MakingOf(c.menu);
        Blanch(mk.pot);
        ASSERT_EQ(Bowl(), "Prepare");
        for (int t : mk.toppings)
            if (t != c.missing) DragOnBowl(t);
        if (c.extra >= 0) DragOnBowl(c.extra);
        DragOnBowl(mk.soup);
        EXPECT_EQ(Bowl(), c.extra < 0 && c.missing < 0 ? codes[static_cast<size_t>(c.menu)] : "Mour");
        d.DragWorld(kBowlPos, kBinPos);
        d.Frame();
        ASSERT_EQ(Bowl(), "Bowl");
    }
}

TEST_F(NoodleIngreTest, APotThatMatchesNoRecipeRollsForLuckAtOnce) {
    // Roll r is lucky when r <= 1: the boundary and just past it.
    struct Case {
        uint32_t roll;
        const char* bowl;
    };
    for (const Case& c : {Case{0, "Special"}, Case{1, "Special"}, Case{2, "Mour"}, Case{99, "Mour"}}) {
        SCOPED_TRACE(c.roll);
        RollAlways(c.roll);
        Blanch({0, 4, 3});  // vegetables, egg noodles, vermicelli: no pot part
        EXPECT_EQ(Bowl(), c.bowl);
        EXPECT_TRUE(st->bowlDone->enabled());
        EXPECT_EQ(st->bowlDone->sprite, std::string(c.bowl) == "Special" ? st->noodleSpecial : st->noodleFail);
        d.DragWorld(kBowlPos, kBinPos);
        d.Frame();
    }
}

TEST_F(NoodleIngreTest, TheSoupDecidesBetweenTheClearAndTheThickSoupMenus) {
    RollAlways(50);
    Blanch({0, 5, 7});  // vegetables, thin noodles, offal
    DragOnBowl(14);     // duck
    DragOnBowl(19);     // clear soup: no clear-soup recipe has these
    EXPECT_EQ(Bowl(), "Mour");
    d.DragWorld(kBowlPos, kBinPos);
    d.Frame();
    Blanch({0, 5, 7});
    DragOnBowl(14);
    DragOnBowl(18);
    EXPECT_EQ(Bowl(), "LekDuckNoodle");
}

TEST_F(NoodleIngreTest, BowlRefusals) {
    const size_t mark = d.LogMark();
    DragOnBowl(19);  // soup on an empty bowl
    d.Frames(3);
    EXPECT_TRUE(Logged("Bowl Empty", mark));
    EXPECT_EQ(Bowl(), "Bowl");
    EXPECT_TRUE(gc->CheckPickable());
    d.TapAt(kBowlPos);
    EXPECT_TRUE(Logged("Bowl empty!", mark));
    Blanch({0, 4, 6});
    DragOnBowl(13);
    DragOnBowl(13);
    EXPECT_TRUE(Logged("Already add redPork", mark));
    DragOnBowl(19);
    EXPECT_EQ(Bowl(), "DumplingNoodle");
    DragOnBowl(14);
    EXPECT_TRUE(Logged("Bowl already done", mark));
    EXPECT_FALSE(st->bowlAdd[14]);
    // Every refused item is back home.
    d.Frames(2);
    for (int i : {13, 14, 19}) {
        const eng::Vec3 at = st->Ingredient(i)->transform().position();
        EXPECT_NEAR(at.x, IngredientPos(i).x, 1e-4f);
        EXPECT_NEAR(at.y, IngredientPos(i).y, 1e-4f);
    }
}

// A press on the pot that moves no further than 0.5 units is a tap; further lifts the basket.
TEST_F(NoodleIngreTest, ThePotsDragThreshold) {
    Tap(0), Tap(4), Tap(6);
    d.Frames(40);  // the add animations are over
    struct Case {
        float dx;
        bool lifts;
    };
    for (const Case& c : {Case{0.5f, false}, Case{0.52f, true}}) {
        SCOPED_TRACE(c.dx);
        d.Frames(10);  // the last tap's shake is over
        const int taps = st->blanch.tapCount;
        d.PressAt(kPotPos);
        d.Frame();
        d.MoveTo(kPotPos + Vec2{c.dx, 0});
        d.Frame();
        EXPECT_EQ(gc->objPicking.get() == st->scalder, c.lifts);
        EXPECT_EQ(st->isBlockTap, c.lifts);
        d.Release();
        d.Frame();
        d.Frames(2);
        // Released over the pot: a tap, or the basket going back with the pot unchanged.
        EXPECT_EQ(st->blanch.tapCount, c.lifts ? taps : taps + 1);
        EXPECT_FALSE(st->isBlockTap);
        EXPECT_TRUE(gc->CheckPickable());
        EXPECT_EQ(PotCount(), 3);
        EXPECT_TRUE(st->ingrInPot[4]->activeSelf());
    }
}

TEST_F(NoodleIngreTest, ThePotDraggedIntoTheBinIsEmptiedAndCostsOneHundred) {
    gc->score = 150;
    Tap(0), Tap(4), Tap(6);
    d.Frames(40);
    TapPot(2);
    d.Frames(10);  // the shake is over
    d.DragWorld(kPotPos, kBinPos);
    d.Frame();
    EXPECT_EQ(PotCount(), 0);
    EXPECT_EQ(st->addCount, 0);
    EXPECT_EQ(st->blanch.tapCount, 2);  // as it was
    EXPECT_EQ(gc->score, 50);
    EXPECT_FALSE(st->isBlockTap);
    const eng::Vec3 home = st->scalder->transform().position();
    EXPECT_NEAR(home.x, st->scalder->originPos.x, 1e-4f);
}

// The basket is not lifted while it pours: binning it then would throw away food already on
// its way into the bowl.
TEST_F(NoodleIngreTest, TheBasketCannotBeBinnedWhileItPours) {
    gc->score = 150;
    Tap(0), Tap(4), Tap(6);
    d.Frames(40);
    TapPot(5);
    ASSERT_TRUE(st->isTransfer);
    const size_t mark = d.LogMark();
    d.DragWorld(kPotPos, kBinPos);
    d.Frame();
    EXPECT_TRUE(Logged("Has animating item!", mark));
    EXPECT_EQ(gc->score, 150);
    ASSERT_TRUE(d.RunUntil([&] { return !st->isTransfer; }, 3));
    EXPECT_EQ(Bowl(), "Prepare");
    EXPECT_TRUE(st->bowlAdd[4]);
}

// A press that slid off the pot without becoming a drag leaves no pending drag behind.
TEST_F(NoodleIngreTest, APressThatEndsOffThePotLiftsNothingLater) {
    Tap(0), Tap(4), Tap(6);
    d.Frames(40);
    const Vec2 edge = kPotPos + Vec2{1.1f, 0};
    d.PressAt(edge);
    d.Frame();
    d.MoveTo(edge + Vec2{0.4f, 0});  // off the pot, within the threshold
    d.Frame();
    d.Release();
    d.Frame();
    d.TapAt(PlatePos(2));
    EXPECT_TRUE(gc->CheckPickable());
    EXPECT_FALSE(st->isBlockTap);
}

TEST_F(NoodleIngreTest, TheBowlHasTheSlotsTheRecipesNeed) {
    EXPECT_EQ(st->bowlIngreNum, NoodleIngre::kBowlSlots);
    EXPECT_EQ(st->potIngreNum, NoodleIngre::kPotSlots);
    // With the yentafo sauce left out, the yentafo bowl is not recognised.
    RollAlways(50);
    Blanch({0, 2, 7, 8});
    DragOnBowl(15);
    DragOnBowl(19);
    EXPECT_EQ(Bowl(), "Mour");
}

TEST_F(NoodleIngreTest, LockedIngredientsCannotBeTouched) {
    st->InitIngredient({0, 3, 4, 6, 8, 9, 13, 18, 19});
    for (int i : {1, 2, 5, 7, 10, 11, 12, 14, 15, 16, 17}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(st->Ingredient(i)->GetComponent<eng::Collider2D>()->enabled());
        auto* lock = st->baseIngreGroup->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>();
        EXPECT_EQ(lock->sprite, st->lockSprite[static_cast<size_t>(i)]);
    }
    Tap(5);
    EXPECT_FALSE(st->potAdd[5]);
    d.DragWorld(IngredientPos(14), kBowlPos);
    EXPECT_TRUE(gc->CheckPickable());
}

}  // namespace
