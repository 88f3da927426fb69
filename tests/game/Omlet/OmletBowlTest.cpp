// The omelette bowl on the play scene: the eight recipes as exact sets decided at the fifth beat,
// the luck roll at its boundary, the fried egg, beats counted back by a late ingredient, refused
// taps and beats, the drag that swallows its tap and disarms on release, the cooking times.
#include <gtest/gtest.h>

#include "OmletFixture.h"
#include "engine/core/log.h"

namespace {

using namespace om;

struct OmletBowlTest : OmletTest {
    int InBowlShown() const {
        int n = 0;
        for (eng::GameObject* g : Bowl()->ingrInBowl) n += g && g->activeSelf() ? 1 : 0;
        return n;
    }
    // Beats up to the fourth, then the fifth with the luck roll's source fixed.
    void BeatFiveWithRoll(uint32_t roll) {
        Beat(4);
        eng::Random::SetSource([roll] { return roll; });
        Beat(1);
        eng::Random::SetSource({});
    }
};

TEST_F(OmletBowlTest, TheFifthBeatDecidesTheMix) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        uint32_t roll;  // the luck roll, where there is one
        std::string code;
    };
    const std::vector<Case> cases = {
        {"climbing wattle", {0, 3, 16}, 99, "PennataEgg"},
        {"minced pork", {0, 1, 4, 7, 16}, 99, "MincePorkEgg"},
        {"stir fried", {16, 7, 5, 1, 0}, 99, "DecorEgg"},
        {"prawns", {0, 2, 4, 6, 16}, 99, "MinceShrimpEgg"},
        {"scrambled", {0, 4, 7, 8, 9, 16}, 99, "StirEgg"},
        {"egg soup", {0, 1, 10, 11, 12, 16}, 99, "WaterEgg"},
        {"stuffed", {0, 1, 7, 12, 13, 14, 15, 16}, 99, "MixEgg"},
        {"plain omelette, sauce first", {16, 0}, 99, "NormalEgg"},
        {"surplus garlic, roll 6", {0, 1, 4, 7, 16, 11}, 6, "EggFail"},
        {"surplus garlic, roll 5", {0, 1, 4, 7, 16, 11}, 5, "Special"},
        {"egg alone, roll 0", {0}, 0, "Special"},
        {"egg alone, roll 6", {0}, 6, "EggFail"},
        {"missing sauce, roll 99", {0, 3}, 99, "EggFail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPlaying(5);
        AddAll(c.taps);
        BeatFiveWithRoll(c.roll);
        EXPECT_EQ(BowlCode(), c.code);
        EXPECT_EQ(Bowl()->tapCount(), 5);
        EXPECT_EQ(InBowlShown(), 0);
        EXPECT_TRUE(Bowl()->eggDone->gameObject()->activeSelf());
        EXPECT_EQ(Bowl()->GetCookTime(), 5);
        // Further beats only animate; an ingredient is refused.
        const size_t mark = d.LogMark();
        Beat(1);
        d.TapAt(IngredientPos(15));
        EXPECT_TRUE(Logged("Tap finished, can't add", mark));
        EXPECT_EQ(BowlCode(), c.code);
    }
}

TEST_F(OmletBowlTest, TheEggAloneIsAFriedEggUntilTheThirdBeat) {
    OpenPlaying(5);
    AddAll({0});
    EXPECT_EQ(BowlCode(), "FriedEgg");
    EXPECT_TRUE(Bowl()->isEggOnly);
    Beat(2);
    EXPECT_EQ(BowlCode(), "FriedEgg");
    Beat(1);
    EXPECT_EQ(BowlCode(), "Bowl");
    EXPECT_FALSE(Bowl()->isEggOnly);
    // Anything after the egg makes it a mix; the egg after something else never was a fried egg.
    OpenPlaying(5);
    AddAll({0, 16});
    EXPECT_EQ(BowlCode(), "Bowl");
    OpenPlaying(5);
    AddAll({16, 0});
    EXPECT_EQ(BowlCode(), "Bowl");
}

TEST_F(OmletBowlTest, ALateIngredientCountsTheBeatsBackToTwo) {
    OpenPlaying(5);
    AddAll({0, 3});
    Beat(3);
    EXPECT_EQ(InBowlShown(), 1);  // the third beat left only the egg
    Beat(1);
    AddAll({16});
    EXPECT_EQ(Bowl()->tapCount(), 2);
    EXPECT_EQ(InBowlShown(), 2);
    Beat(1);
    EXPECT_EQ(InBowlShown(), 1);
    Beat(1);
    EXPECT_EQ(BowlCode(), "Bowl");
    Beat(1);
    EXPECT_EQ(BowlCode(), "PennataEgg");
}

TEST_F(OmletBowlTest, RefusedTapsAndBeatsChangeNothing) {
    OpenPlaying(5);
    size_t mark = d.LogMark();
    Beat(1);
    EXPECT_TRUE(Logged("Already done", mark));
    AddAll({3, 16});
    mark = d.LogMark();
    Beat(2);
    EXPECT_TRUE(Logged("Already done", mark));  // no egg: no beat
    EXPECT_EQ(Bowl()->tapCount(), 0);
    mark = d.LogMark();
    AddAll({3});
    EXPECT_TRUE(Logged("Already add Pennata to bowl", mark));
    // While beating is switched off, a tap on the bowl is nothing at all.
    AddAll({0});
    Bowl()->SetBlockTap(true);
    Beat(2);
    EXPECT_EQ(Bowl()->tapCount(), 0);
    Bowl()->SetBlockTap(false);
    Beat(1);
    EXPECT_EQ(Bowl()->tapCount(), 1);
}

TEST_F(OmletBowlTest, ADragSwallowsItsTapAndAPlainPressDisarms) {
    OpenPlaying(5);
    // An empty bowl cannot be lifted.
    size_t mark = d.LogMark();
    d.DragWorld(kBowlPos, kBowlPos + Vec2{0, 2.5f}, 8);
    d.Frame();
    EXPECT_TRUE(Logged("Has nothing to pick", mark));
    AddAll({0, 16});
    // Let go over nothing: home, unbeaten, and the next tap is a beat again.
    d.DragWorld(kBowlPos, kBowlPos + Vec2{0, 2.5f}, 8);
    d.Frame();
    EXPECT_FALSE(gc->objPicking);
    EXPECT_EQ(Bowl()->tapCount(), 0);
    EXPECT_FALSE(Bowl()->isBlockTap);
    EXPECT_NEAR(Bowl()->bowl->transform().position().x, kBowlPos.x, 1e-4f);
    // A plain press and release with beating switched off leaves nothing armed behind it.
    Bowl()->SetBlockTap(true);
    d.TapAt(kBowlPos);
    d.Frame();
    EXPECT_FALSE(Bowl()->drag.armed);
    d.PressAt(kBowlPos + Vec2{0, 3});
    d.Frame();
    d.MoveTo(kBowlPos + Vec2{1, 3});
    d.Frames(2);
    EXPECT_FALSE(gc->objPicking);
    d.Release();
    d.Frame();
    Bowl()->SetBlockTap(false);
    Beat(1);
    EXPECT_EQ(Bowl()->tapCount(), 1);
}

TEST_F(OmletBowlTest, TheCookingSpeedShortensOnlyRecipeTimes) {
    OpenPlaying(5);
    OmletBowl& b = *Bowl();
    b.SetCookTime(0.95f);
    EXPECT_EQ(b.baseCooktime, std::vector<int>(8, 4));
    AddAll({0, 16});
    BeatFiveWithRoll(99);
    EXPECT_EQ(b.GetCookTime(), 4);
    d.DragWorld(kBowlPos, kBinPos, 8);
    d.Frame();
    EXPECT_EQ(BowlCode(), "Bowl");
    AddAll({0, 11});
    BeatFiveWithRoll(99);
    EXPECT_EQ(BowlCode(), "EggFail");
    EXPECT_EQ(b.GetCookTime(), 5);
}

}  // namespace
