// The mortar on the stall's scene: every recipe and its near misses, the pound rules, the luck
// roll at its boundary (booster 3 raises it), pressing versus carrying, and its pictures.
#include "SomtumFixture.h"

namespace st {
namespace {

// Checks the mortar from its first ingredient to the finished salad on a plate. Recipe, luck and
// log tests call its handlers directly through Make, which empties, fills and pounds it; the
// others press and drag with the pointer, where timing and distance matter. The mortar's selfText
// tells the state: "Mortar" until the fifth pound, then the code of what was made. Tests that fix
// the random draw replace a source shared by the whole program, so they put it back at their end.
struct MortarTest : SomtumTest {
    // Stage 7 opens all thirteen ingredients.
    void SetUp() override {
        SomtumTest::SetUp();
        Open(7);
        d.Seconds(0.4f);
    }
    InteractListener* Button(int i) const {
        return Mortar()->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    // Straight to the mortar's handlers: one case after another, without waiting for pictures.
    std::string Make(const std::vector<int>& content, int pounds = 5) {
        // Emptying first lets Make be called again and again in one test. Five pounds finish the
        // content; with fewer, the text returned is still "Mortar".
        Mortar()->CleanMortar(Mortar()->mortar);
        for (int i : content) Mortar()->AddIngredient(Button(i));
        for (int p = 0; p < pounds; ++p) Mortar()->TapMortar(Mortar()->mortar);
        return Mortar()->mortar->selfText;
    }
    // A source that makes the next roll in [0, 100) come out as draw.
    static void NextRoll(uint32_t draw) { eng::Random::SetSource([draw] { return draw; }); }
};

TEST_F(MortarTest, EveryRecipeMakesItsSaladAndShowsIt) {
    for (int s = 0; s < 10; ++s) {
        // One index serves the recipe, its code, its picture and the result of FindMenu, so these
        // lists must keep the same order. Recipe 0, for example, is "TumThai" and 2 is
        // "TumPorkNeck".
        EXPECT_EQ(Make(Recipe(s)), SomtumMortar::SaladCodes()[static_cast<size_t>(s)]) << "salad " << s;
        EXPECT_EQ(Mortar()->FindMenu(), s);
        ASSERT_TRUE(Mortar()->mortarDone->gameObject()->activeSelf());
        EXPECT_EQ(Mortar()->mortarDone->sprite, Mortar()->mortarMenu[static_cast<size_t>(s)]);
        // Once the salad's picture is up, the pictures of the single ingredients must be gone.
        for (eng::GameObject* pic : Mortar()->ingrInMortar) EXPECT_FALSE(pic->activeSelf());
    }
}

TEST_F(MortarTest, OneIngredientMoreOrLessIsNoRecipe) {
    struct Case {
        std::vector<int> content;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{6, 7, 10}, "the three needed ones only: too few for any recipe"},
        {{6, 7, 8, 10, 9}, "TumThai and cucumber"},
        {{5, 6, 7, 10, 2, 12}, "TumFreshShrimp and rice noodles"},
        {{6, 7, 8, 10, 3, 0}, "two extras on base A"},
        {{5, 6, 7, 8, 10}, "both bases at once"},
        {{6, 7, 10, 3}, "base A without the dried shrimp, with egg"},
        {{6, 7, 10, 1}, "base B without the fermented fish, with seafood"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "everything"},
    };
    for (const Case& c : cases) {
        // A draw of 50 is far above the luck rate of 1, so a failed mix cannot turn into the
        // special dish and hide the result under test.
        NextRoll(50);
        EXPECT_EQ(Make(c.content), SomtumMortar::kFailCode) << c.why;
        EXPECT_EQ(Mortar()->FindMenu(), -1) << c.why;
        EXPECT_EQ(Mortar()->mortarDone->sprite, Mortar()->mortarFail) << c.why;
    }
    // The fixed draw would otherwise outlive this test, as the source does not belong to the
    // fixture.
    eng::Random::SetSource({});
}

TEST_F(MortarTest, LuckRollAtItsBoundaryAndWithBooster3) {
    struct Case {
        uint32_t draw;
        std::string code;
    };
    // A rate of 1: rolls 0 and 1 of 100 are lucky.
    for (const Case& c : std::vector<Case>{{0, "Special"}, {1, "Special"}, {2, "TumMuor"}, {99, "TumMuor"}}) {
        // These four ingredients match no recipe, so the roll decides. The rate itself still
        // counts as lucky: with a rate of 1, a draw of 1 gives "Special" and 2 gives "TumMuor".
        NextRoll(c.draw);
        EXPECT_EQ(Make({6, 7, 10, 9}), c.code) << "roll " << c.draw;
    }
    // The loop ended on a draw of 99, so a lucky mix is made afresh before its picture is checked.
    NextRoll(0);
    Make({6, 7, 10, 9});
    EXPECT_EQ(Mortar()->mortarDone->sprite, Mortar()->mortarSpecial);
    // An exact recipe never rolls.
    NextRoll(0);
    // The draw of 0 would be lucky, so "TumThai" shows that the recipe is settled before luck
    // comes in.
    EXPECT_EQ(Make(Recipe(0)), "TumThai");
    eng::Random::SetSource({});
}

TEST_F(MortarTest, PoundRulesAndTheirLogLines) {
    size_t mark = d.LogMark();
    // Without ingredient 10 the pound is refused: it writes a log line and leaves the count at 0.
    Make({6, 7, 8, 9, 11}, 1);  // no vegetables
    EXPECT_TRUE(Logged(mark, "Has nothing to tap!"));
    EXPECT_EQ(Mortar()->tapCount, 0);

    mark = d.LogMark();
    // No pounds here, so the mortar is still open for the repeated ingredient 7 and for 10, which
    // makes it poundable.
    Make({6, 7, 8}, 0);
    Mortar()->AddIngredient(Button(7));
    EXPECT_TRUE(Logged(mark, "Already add FishSauceLemon to mortar"));
    Mortar()->AddIngredient(Button(10));
    for (int p = 0; p < 3; ++p) Mortar()->TapMortar(Mortar()->mortar);
    EXPECT_EQ(Mortar()->tapCount, 3);
    Mortar()->AddIngredient(Button(3));  // one more: five new pounds
    EXPECT_EQ(Mortar()->tapCount, 0);
    // Had the three earlier pounds been kept, the second of these would finish the salad. After
    // four the text is still "Mortar", and the fifth completes it.
    for (int p = 0; p < 4; ++p) Mortar()->TapMortar(Mortar()->mortar);
    EXPECT_EQ(Mortar()->mortar->selfText, "Mortar");
    Mortar()->TapMortar(Mortar()->mortar);
    EXPECT_EQ(Mortar()->mortar->selfText, "TumThaiEgg");

    mark = d.LogMark();
    // A finished mortar refuses both a pound and an ingredient with a log line, and its salad code
    // stays as it was.
    Mortar()->TapMortar(Mortar()->mortar);
    EXPECT_TRUE(Logged(mark, "Already done"));
    Mortar()->AddIngredient(Button(0));
    EXPECT_TRUE(Logged(mark, "Tap finished, can't add"));
    EXPECT_EQ(Mortar()->mortar->selfText, "TumThaiEgg");
}

TEST_F(MortarTest, PressesPoundAndShowThePestle) {
    d.Seconds(5);  // play has begun
    for (int i : Recipe(0)) Add(i);
    d.Seconds(0.3f);
    for (int i : Recipe(0)) EXPECT_TRUE(Mortar()->ingrInMortar[static_cast<size_t>(i)]->activeSelf()) << i;
    d.PressAt(kMortarPos);
    d.Frame();
    d.Release();
    d.Frame();
    // A press and release on the spot is one pound: the second pestle picture replaces the first
    // and the sound plays once. After 0.35 s the first picture is back.
    EXPECT_EQ(Mortar()->tapCount, 1);
    EXPECT_TRUE(Mortar()->pestle[1]->activeSelf());
    EXPECT_FALSE(Mortar()->pestle[0]->activeSelf());
    EXPECT_EQ(CountSound(d.TakeSounds(), "Mix"), 1);
    d.Seconds(0.35f);
    EXPECT_TRUE(Mortar()->pestle[0]->activeSelf());
    EXPECT_FALSE(Mortar()->pestle[1]->activeSelf());
    // One pound was already made by the press above, so four more bring it to five.
    Pound(4);
    EXPECT_EQ(Mortar()->mortar->selfText, "TumThai");
}

TEST_F(MortarTest, CarriedSaladGoesToAPlateAndTheMortarIsEmptyAgain) {
    d.Seconds(5);
    for (int i : Recipe(2)) Add(i);
    Pound(5);
    DragMortar(PlatePos(1));
    // The plate keeps its own "Dish" and appends the salad's code after a bar.
    EXPECT_EQ(Plate(1)->selfText, "Dish|TumPorkNeck");
    EXPECT_EQ(Mortar()->mortar->selfText, "Mortar");
    EXPECT_EQ(Mortar()->addCount, 0);
    EXPECT_FALSE(Mortar()->mortarDone->gameObject()->activeSelf());
    EXPECT_TRUE(Mortar()->mortarFront->activeSelf());
    const eng::Vec3 at = Mortar()->mortar->transform().position();
    EXPECT_NEAR(at.x, kMortarPos.x, 1e-4f);
    EXPECT_NEAR(at.y, kMortarPos.y, 1e-4f);
    // Carrying shrinks the mortar to 0.7, so its full size has to return along with its place.
    EXPECT_FLOAT_EQ(Mortar()->mortar->transform().localScale().x, 1);
    // The plate shows the dish as the order bubble does.
    ASSERT_TRUE(Plate(1)->selfSprite->sprite);
    EXPECT_EQ(Plate(1)->selfSprite->sprite->path, SomtumDef().OrderPicture(2));
}

TEST_F(MortarTest, CarriedAndReleasedOverNothingComesBackWithItsSalad) {
    d.Seconds(5);
    for (int i : Recipe(0)) Add(i);
    Pound(5);
    // The mortar cannot be picked up while something on it is still animating, so the last pound
    // must run out first.
    d.RunUntil([&] { return !Mortar()->isAnim; }, 1);
    d.PressAt(kMortarPos);
    d.Frame();
    // The move of 0.4 stays under the drag threshold of 0.5; the next one goes far beyond it and
    // lifts the mortar.
    d.MoveTo(kMortarPos + Vec2{0.4f, 0});
    d.Frame();
    EXPECT_FALSE(gc->objPicking) << "within half a unit a press is no drag";
    d.MoveTo({-6, 3.0f});
    d.Frame();
    ASSERT_EQ(gc->objPicking.get(), Mortar()->mortar);
    EXPECT_FLOAT_EQ(Mortar()->mortar->transform().localScale().x, 0.7f);
    EXPECT_FALSE(Mortar()->mortarFront->activeSelf());
    d.Release();
    d.Frames(2);
    EXPECT_FALSE(gc->objPicking);
    EXPECT_EQ(Mortar()->mortar->selfText, "TumThai");
    EXPECT_TRUE(Mortar()->mortarFront->activeSelf());
    EXPECT_FALSE(Mortar()->isBlockTap);
    EXPECT_NEAR(Mortar()->mortar->transform().position().x, kMortarPos.x, 1e-4f);
}

TEST_F(MortarTest, PressLetGoOffTheMortarWithinTheThresholdLeavesNothingArmed) {
    d.Seconds(5);
    for (int i : Recipe(0)) Add(i);
    d.Seconds(0.3f);
    // Pressed near the right edge, let go just off it: neither a pound nor a drag.
    const Vec2 edge = kMortarPos + Vec2{0.85f, 0};
    d.PressAt(edge);
    d.Frame();
    EXPECT_TRUE(Mortar()->drag.armed);
    d.MoveTo(edge + Vec2{0.3f, 0});
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_EQ(Mortar()->tapCount, 0);
    EXPECT_FALSE(Mortar()->drag.armed);
    // The pointer moves on with no finger down: nothing is lifted.
    d.MoveTo({0, 3});
    // If the press had stayed armed, this long move would pass the threshold and pick up the
    // mortar with no finger down.
    d.Frames(3);
    EXPECT_FALSE(gc->objPicking);
    EXPECT_NEAR(Mortar()->mortar->transform().position().x, kMortarPos.x, 1e-4f);
}

TEST_F(MortarTest, NoPickUpWhileAnyAnimationStillRuns) {
    Mortar()->AddIngredient(Button(6));
    Mortar()->AddIngredient(Button(7));
    // Lets the first two drops end, so that only the third ingredient's animation can overlap the
    // shake.
    d.Seconds(1);
    Mortar()->AddIngredient(Button(10));  // its bounce and drop take 0.2 s
    d.Frame();
    Mortar()->TapMortar(Mortar()->mortar);  // the shake takes 0.1 s
    // At this moment the shake of 0.1 s is over and the drop of 0.2 s is not. The end of the
    // shorter animation must not clear isAnim for the longer one.
    d.Seconds(0.125f);
    EXPECT_TRUE(Mortar()->isAnim) << "the ingredient's drop still runs";
    const size_t mark = d.LogMark();
    Mortar()->PickMortar(Mortar()->mortar);
    EXPECT_TRUE(Logged(mark, "Has animating item!"));
    d.Seconds(0.2f);
    EXPECT_FALSE(Mortar()->isAnim);
}

TEST_F(MortarTest, IngredientAddedAgainRightAfterACleanUpShows) {
    Mortar()->AddIngredient(Button(6));
    d.Seconds(0.15f);  // shown, still bouncing
    ASSERT_TRUE(Mortar()->ingrInMortar[6]->activeSelf());
    // Emptied in mid-bounce: what is left of the first drop must not hide the same ingredient when
    // it is added again.
    Mortar()->CleanMortar(Mortar()->mortar);
    EXPECT_FALSE(Mortar()->ingrInMortar[6]->activeSelf());
    Mortar()->AddIngredient(Button(6));
    d.Seconds(0.6f);
    EXPECT_TRUE(Mortar()->ingrInMortar[6]->activeSelf());
    // Emptied before its drop showed, an ingredient stays hidden.
    Mortar()->CleanMortar(Mortar()->mortar);
    Mortar()->AddIngredient(Button(7));
    d.Frame();
    // Only one frame has passed since the ingredient was added, so its picture has yet to appear.
    // The wait that follows would show it if the drop were not called off.
    Mortar()->CleanMortar(Mortar()->mortar);
    d.Seconds(0.6f);
    EXPECT_FALSE(Mortar()->ingrInMortar[7]->activeSelf());
}

// Opens no stage in SetUp, so each test picks its stage and can change the player's data before
// the mortar's first frame.
struct MortarStageTest : SomtumTest {};

TEST_F(MortarStageTest, ClosedIngredientsAreLockedAndTakeNoTap) {
    OpenPlaying(0);  // 6, 7, 8 and 10 only
    const std::vector<int> open = {6, 7, 8, 10};
    for (int i = 0; i < 13; ++i) {
        const bool isOpen = std::find(open.begin(), open.end(), i) != open.end();
        auto* item = Mortar()->ingredientGroup->GetChild(i)->gameObject();
        EXPECT_EQ(item->GetComponent<eng::Collider2D>()->enabled(), isOpen) << i;
        EXPECT_EQ(item->GetComponent<eng::SpriteRenderer>()->sprite,
                  isOpen ? Mortar()->ingrUnlock[static_cast<size_t>(i)] : Mortar()->ingrLock[static_cast<size_t>(i)])
            << i;
    }
    // Tapping a closed ingredient must leave the count at 0, while the open one tapped next raises
    // it to 1.
    Add(0);
    EXPECT_EQ(Mortar()->addCount, 0);
    Add(6);
    EXPECT_EQ(Mortar()->addCount, 1);
}

TEST_F(MortarStageTest, Booster3RaisesTheLuckRateTo15) {
    Open(7);
    // The rate is settled when the mortar starts, so the booster has to be on before any frame
    // runs; set after the wait below, it would come too late.
    PlayerData::instance->tempBooster[3] = true;  // before the mortar's first frame
    d.Seconds(0.4f);
    EXPECT_EQ(Mortar()->luckRate, 15);
    auto button = [&](int i) {
        return Mortar()->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    };
    // The same inclusive boundary as without the booster, now at 15: a draw of 15 is lucky and 16
    // is not.
    for (const auto& [draw, code] : std::vector<std::pair<uint32_t, std::string>>{{15, "Special"}, {16, "TumMuor"}}) {
        Mortar()->CleanMortar(Mortar()->mortar);
        for (int i : {6, 7, 10, 9}) Mortar()->AddIngredient(button(i));
        eng::Random::SetSource([d = draw] { return d; });
        for (int p = 0; p < 5; ++p) Mortar()->TapMortar(Mortar()->mortar);
        EXPECT_EQ(Mortar()->mortar->selfText, code) << "roll " << draw;
    }
    eng::Random::SetSource({});
}

}  // namespace
}  // namespace st
