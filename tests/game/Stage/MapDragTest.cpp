// Dragging and tapping the map: the strip settles on one place after every drag, the centred
// free place shows its buy plate, and only a tap on the centred place acts.
#include "tests/game/Stage/MapFixture.h"

#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameData.h"

using namespace map_test;

namespace {

struct MapDragTest : MapTest {};

TEST_F(MapDragTest, FirstVisitStartsOnPlaceZeroAndBuildsTenPlaces) {
    Build({{2, 0}, {5, 6}});
    pd->coin = 12345;
    Open();
    EXPECT_EQ(ActiveScene(), "MapScene");
    ASSERT_EQ(sel->allMapPlace.size(), 10u);
    EXPECT_EQ(sel->createCount, 10);
    EXPECT_EQ(sel->centerPos, 0);
    EXPECT_EQ(StripX(), 0);
    EXPECT_EQ(W(), 400);
    for (int i = 0; i < 10; ++i) {
        MapPlace* p = Place(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->selfIndex, i);
        EXPECT_EQ(p->refID, i);
        const bool built = i == 0 || i == 6;
        EXPECT_EQ(p->isLocked, !built) << i;
        EXPECT_EQ(p->storePlate->activeSelf(), built) << i;
        const std::string set = built ? "Map/building/" : "Map/building_lock/";
        ASSERT_NE(p->placeImg->sprite, nullptr);
        EXPECT_EQ(p->placeImg->sprite->path, set + std::to_string(i));
    }
    EXPECT_EQ(Place(0)->storeName->text, GameData::GetGameName()[2]);
    EXPECT_EQ(Place(6)->storeName->text, GameData::GetGameName()[5]);
    // A built place has no buy plate, even centred.
    EXPECT_FALSE(Place(0)->hasShown);
    EXPECT_EQ(sel->currency->moneyText->text, "12,345");
}

TEST_F(MapDragTest, ReturningVisitStartsOnTheStoredPlace) {
    GlobalSettings::selPlace = 4;
    Open();
    EXPECT_EQ(sel->centerPos, 4);
    EXPECT_EQ(StripX(), -4 * W());
    EXPECT_TRUE(PlateShown(4));
}

TEST_F(MapDragTest, DragsWalkAcrossAllTenPlaces) {
    Open();
    for (int k = 1; k <= 9; ++k) {
        Drag(-0.6f * W());
        Settle();
        EXPECT_EQ(sel->centerPos, k);
        EXPECT_TRUE(RestsOnCentre()) << k;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(PlateShown(i), i == k) << "at " << k << " place " << i;
    }
    // Past the last place: sent to index 10, pulled back to the last place.
    Drag(-0.6f * W());
    d.Seconds(2.5f);
    EXPECT_EQ(sel->centerPos, 9);
    EXPECT_NEAR(StripX(), -9 * W(), 1.0f);
    EXPECT_TRUE(PlateShown(9));
}

TEST_F(MapDragTest, DragsToTheRightGoOnePlaceFurther) {
    GlobalSettings::selPlace = 5;
    Open();
    const struct {
        float shift;  // canvas units, positive: to the right
        int centre;
    } cases[] = {
        {0.1f, 4},   // leaves the strip at 4.9: one place on
        {0.6f, 2},   // 3.4 from 4: two places on
        {-0.3f, 2},  // to the left, less than half a place: back to where it was
        {-0.5f, 3},  // exactly half a place to the left: on to the next one
        {1.2f, 1},
    };
    for (const auto& c : cases) {
        Drag(c.shift * W());
        Settle();
        EXPECT_EQ(sel->centerPos, c.centre) << c.shift;
        EXPECT_TRUE(RestsOnCentre()) << c.shift;
    }
}

TEST_F(MapDragTest, DragRightAtTheFirstPlaceComesBack) {
    Open();
    Drag(0.3f * W());
    d.Seconds(2.5f);
    EXPECT_EQ(sel->centerPos, 0);
    EXPECT_NEAR(StripX(), 0, 1.0f);
    EXPECT_TRUE(PlateShown(0));
}

TEST_F(MapDragTest, DragEndingDuringTheSettlingScrollStillSettles) {
    Open();
    TapPlace(1);  // not centred: starts a scroll to place 1
    d.Frames(3);
    ASSERT_TRUE(sel->snapRoutine.Running());
    const float midway = -StripX() / W();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 1);
    // A drag meanwhile cuts the scroll short where it stands; the strip still settles.
    Drag(-0.2f * W());
    Settle();
    EXPECT_TRUE(RestsOnCentre());
    EXPECT_TRUE(PlateShown(sel->centerPos));

    // And a snap that arrives while a scroll runs takes over from where the strip stands.
    TapPlace(sel->centerPos + 1);
    d.Frames(4);
    ASSERT_TRUE(sel->snapRoutine.Running());
    d.MoveScreen({640, 200});
    d.Frame();
    sel->beginPos = {640, 200, 0};  // no movement
    sel->SnapList(nullptr);
    Settle();
    EXPECT_TRUE(RestsOnCentre());
    int shown = 0;
    for (int i = 0; i < 10; ++i) shown += PlateShown(i) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(PlateShown(sel->centerPos));
}

TEST_F(MapDragTest, TapEntersOnlyTheCentredBuiltPlace) {
    Build({{2, 1}, {6, 0}});
    Open();
    TapPlace(1);  // built but not centred: only scrolls
    Settle();
    EXPECT_EQ(sel->centerPos, 1);
    EXPECT_FALSE(Logged("Change scene: SelectScene"));
    EXPECT_TRUE(RestsOnCentre());

    TapPlace(1);
    EXPECT_TRUE(Logged("Change scene: SelectScene"));
    EXPECT_EQ(GlobalSettings::selPlace, 1);
    EXPECT_EQ(GlobalSettings::stageSel, 2);
}

TEST_F(MapDragTest, TapOnAFreePlaceNotCentredOnlyScrolls) {
    Open();
    TapPlace(1);
    EXPECT_EQ(shop->focusPlaceID, -1);
    Settle();
    EXPECT_EQ(sel->centerPos, 1);
    EXPECT_FALSE(GlobalSettings::isBlock);
    TapBuyPlate(1);
    EXPECT_EQ(shop->focusPlaceID, 1);
    EXPECT_EQ(sel->placeSelect, 1);
    EXPECT_TRUE(GlobalSettings::isBlock);
}

TEST_F(MapDragTest, ShowShopDuringAScrollStopsIt) {
    Open();
    TapPlace(1);
    d.Frames(4);
    ASSERT_TRUE(sel->snapRoutine.Running());
    sel->ShowShop(0, 0);  // the centred place's buy plate, pressed while the strip moves away
    EXPECT_FALSE(sel->snapRoutine.Running());
    EXPECT_EQ(shop->focusPlaceID, 0);
    d.Seconds(1);
    // The shop's place stays the centred one, and the strip stays on it.
    EXPECT_EQ(sel->centerPos, 0);
    EXPECT_EQ(StripX(), 0);
    EXPECT_TRUE(PlateShown(0));
    EXPECT_FALSE(PlateShown(1));
}

}  // namespace
