// The side-item sources as both stalls rely on them: only the listed ones open, a source lifted
// and let go over nothing or over itself goes back, anything else dropped on it is sent back by
// its own handler, and a source taken by a plate is still there.
#include "OmletFixture.h"

namespace {

using namespace om;

TEST_F(OmletTest, SideItemsAreEndlessAndOnlyTheListedOnesOpen) {
    OpenPlaying(5);
    OmletPickable* sides = ctrl->omletPickable;
    auto at = [&](int k) { return sides->pickableGroup->GetChild(k)->position(); };
    // Over nothing: back in its place.
    d.DragWorld(SidePos(1), {-1.2f, -0.3f}, 8);
    d.Frame();
    EXPECT_FALSE(gc->objPicking);
    EXPECT_NEAR(at(1).x, SidePos(1).x, 1e-4f);
    // A plate dropped on a source goes back to its own place.
    d.DragWorld(SidePos(3), PlatePos(0), 8);
    d.Frame();
    ASSERT_EQ(Plate(0)->selfText, "Dish|-|-|Sauce");
    d.DragWorld(PlatePos(0), SidePos(0), 8);
    d.Frame();
    EXPECT_FALSE(gc->objPicking);
    EXPECT_EQ(Plate(0)->selfText, "Dish|-|-|Sauce");
    EXPECT_NEAR(Plate(0)->transform().position().x, PlatePos(0).x, 1e-4f);
    EXPECT_NEAR(at(3).x, SidePos(3).x, 1e-4f);
    // Taken twice: the supply does not run out.
    d.DragWorld(SidePos(0), PlatePos(1), 8);
    d.Frame();
    d.DragWorld(SidePos(0), PlatePos(2), 8);
    d.Frame();
    EXPECT_EQ(Plate(1)->selfText, "Dish|Rice|-|-");
    EXPECT_EQ(Plate(2)->selfText, "Dish|Rice|-|-");
    // The rice alone, as the pad krapao stall opens it.
    sides->SetItemEnable({0});
    EXPECT_EQ(sides->allItem.size(), 5u);
    EXPECT_TRUE(sides->pickableGroup->GetChild(0)->gameObject()->activeSelf());
    for (int k = 1; k < 5; ++k) EXPECT_FALSE(sides->pickableGroup->GetChild(k)->gameObject()->activeSelf()) << k;
}

}  // namespace
