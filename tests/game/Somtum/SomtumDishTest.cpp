// The plates: what a plate takes, what it refuses and where the refused item goes.
#include "SomtumFixture.h"

namespace st {
namespace {

// Each test starts in a running stage 3, whose menu offers the salads 0 and 7 plated here.
struct DishTest : SomtumTest {
    void SetUp() override {
        SomtumTest::SetUp();
        OpenPlaying(3);
    }
    // All ingredients go in before the pounding; five pounds then finish the salad, and DragMortar
    // can carry it to a plate.
    void MakeSalad(int salad) {
        for (int i : Recipe(salad)) Add(i);
        Pound(5);
    }
};

// A plate takes food from the mortar but not from another plate. Both codes are checked, since a
// refused drop must neither fill the target nor empty the source, and objPicking must be cleared
// for the next pick-up.
TEST_F(DishTest, FilledPlateOverAnEmptyOneGoesBack) {
    MakeSalad(0);
    DragMortar(PlatePos(0));
    ASSERT_EQ(Plate(0)->selfText, "Dish|TumThai");
    EXPECT_TRUE(Plate(0)->selfSprite->enabled());
    const size_t mark = d.LogMark();
    Drag(PlatePos(0), PlatePos(1));
    EXPECT_TRUE(Logged(mark, "Can't place Dish|TumThai to the dish!"));
    EXPECT_EQ(Plate(1)->selfText, "Dish");
    EXPECT_EQ(Plate(0)->selfText, "Dish|TumThai");
    EXPECT_NEAR(Plate(0)->transform().position().x, PlatePos(0).x, 1e-4f);
    EXPECT_FALSE(gc->objPicking);
}

// The refused salad stays in the mortar under its own code, TumYardBean, without the Dish| prefix
// that a plated one carries.
TEST_F(DishTest, SaladOverAFilledPlateGoesBackToTheMortar) {
    MakeSalad(0);
    DragMortar(PlatePos(0));
    MakeSalad(7);
    const size_t mark = d.LogMark();
    DragMortar(PlatePos(0));
    EXPECT_TRUE(Logged(mark, "This dish isn't empty!"));
    EXPECT_EQ(Mortar()->mortar->selfText, "TumYardBean");
    EXPECT_NEAR(Mortar()->mortar->transform().position().x, kMortarPos.x, 1e-4f);
    EXPECT_EQ(Plate(0)->selfText, "Dish|TumThai");
}

// Recipe(0) has four ingredients and no extra. They are added but not pounded, so after the
// refusal addCount must still be 4: nothing may be lost on the way back.
TEST_F(DishTest, EmptyPlateCannotBeLiftedAndAnUnfinishedMortarIsRefused) {
    size_t mark = d.LogMark();
    d.PressAt(PlatePos(2));
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_TRUE(Logged(mark, "Nothing to pick on dish"));
    EXPECT_FALSE(gc->objPicking);
    for (int i : Recipe(0)) Add(i);
    mark = d.LogMark();
    DragMortar(PlatePos(2));
    EXPECT_TRUE(Logged(mark, "Can't place Mortar to the dish!"));
    EXPECT_EQ(Plate(2)->selfText, "Dish");
    EXPECT_EQ(Mortar()->addCount, 4);
}

TEST_F(DishTest, BinnedPlateIsEmptyAndAtHomeAgain) {
    MakeSalad(0);
    DragMortar(PlatePos(1));
    Drag(PlatePos(1), kBinPos);
    EXPECT_EQ(Plate(1)->selfText, "Dish");
    EXPECT_FALSE(Plate(1)->selfSprite->enabled());
    EXPECT_NEAR(Plate(1)->transform().position().x, PlatePos(1).x, 1e-4f);
    // A failed salad is plated too, and served as a wrong dish.
    eng::Random::SetSource([] { return 99u; });
    // These four match no recipe: 6, 7, 10 and 9 are salad 6 without its ingredient 5. With the
    // random source held at 99 the outcome is the same on each run.
    for (int i : {6, 7, 10, 9}) Add(i);
    Pound(5);
    // The fixed source is taken away as soon as the salad is decided, so later draws do not all
    // get 99.
    eng::Random::SetSource({});
    DragMortar(PlatePos(1));
    EXPECT_EQ(Plate(1)->selfText, "Dish|TumMuor");
    // The wrong dish is recognised by its plated code only; the bare mortar code does not match.
    EXPECT_TRUE(gc->ContainsWild(Plate(1)->selfText));
    EXPECT_FALSE(gc->ContainsWild("TumMuor"));
}

}  // namespace
}  // namespace st
