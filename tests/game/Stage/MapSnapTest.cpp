// Where the strip settles after a drag: the strip's position counted in places, the direction
// the finger moved, and the place that ends up centred.
#include "tests/game/Stage/MapFixture.h"

using namespace map_test;

namespace {

struct MapSnapTest : MapTest {};

TEST_F(MapSnapTest, SettlesByPositionAndDirection) {
    Build({{3, 4}});
    Open();
    const struct {
        float p;      // strip position in places when the finger lifts
        int move;     // finger: -1 ended right of where it began, +1 left, 0 where it began
        float target; // index the strip is sent to
        int centre;   // centred place afterwards
    } cases[] = {
        {2.8f, -1, 2, 2},   {2.3f, -1, 1, 1},   {3.3f, +1, 3, 3},  {3.7f, +1, 4, 4},
        {2.5f, -1, 1, 1},   {3.5f, +1, 4, 4},   {6.51f, -1, 6, 6}, {6.49f, +1, 6, 6},
        {0.0f, -1, -1, 0},  {-0.3f, -1, -1, 0}, {-0.3f, +1, 0, 0}, {9.0f, +1, 9, 9},
        {9.6f, +1, 10, 9},  {4.0f, 0, 4, 4},    {7.0f, 0, 7, 7},
        // Left between two places with no movement (a scroll cut short): the nearest place.
        {4.3f, 0, 4, 4},    {4.6f, 0, 5, 5},
    };
    for (const auto& c : cases) {
        const std::string at = "p " + std::to_string(c.p) + " move " + std::to_string(c.move);
        d.MoveScreen({640, 200});
        d.Frame();
        eng::Vec3 group = sel->placeGroup->transform().localPosition();
        group.x = -c.p * W();
        sel->placeGroup->transform().SetLocalPosition(group);
        sel->beginPos = {640.f + 100.f * static_cast<float>(c.move), 200, 0};
        sel->SnapList(nullptr);
        ASSERT_TRUE(sel->snapRoutine.Running()) << at;
        d.Seconds(0.4f);
        EXPECT_FALSE(sel->snapRoutine.Running()) << at;
        EXPECT_EQ(sel->centerPos, c.centre) << at;
        if (c.target >= 0 && c.target <= 9) {
            EXPECT_EQ(StripX(), -c.target * W()) << at;
        } else {
            // Sent past an end: the scroll view's own limit brings the end place back.
            d.Seconds(2);
            EXPECT_NEAR(StripX(), -static_cast<float>(c.centre) * W(), 1.0f) << at;
        }
        EXPECT_TRUE(PlateShown(c.centre) || !Place(c.centre)->isLocked) << at;
    }
}

TEST_F(MapSnapTest, SnapWithoutListenerOnlyLogs) {
    Open();
    const float before = StripX();
    sel->SnapList();
    d.Frames(20);
    EXPECT_TRUE(Logged("Do Snap"));
    EXPECT_EQ(StripX(), before);
    EXPECT_FALSE(sel->snapRoutine.Running());
}

TEST_F(MapSnapTest, ScrollHoldsWhilePausedAndTakesAFifthOfASecond) {
    Open();
    sel->EnterPlace(2, 2);  // not centred: scrolls there
    d.Frames(3);
    GlobalSettings::isPause = true;
    const float held = StripX();
    d.Seconds(1);
    EXPECT_EQ(StripX(), held);
    EXPECT_TRUE(sel->snapRoutine.Running());
    GlobalSettings::isPause = false;
    d.Seconds(0.25f);
    EXPECT_EQ(StripX(), -2 * W());
    EXPECT_EQ(sel->centerPos, 2);
    EXPECT_FALSE(Logged("Change scene: SelectScene"));
}

}  // namespace
