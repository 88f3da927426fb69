// The steamer on the stall's scene: one basket at a time, places filled in order, the carrier
// taking the first full basket, refusals, and a basket served straight to a customer.
#include "SomtumFixture.h"

#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"

namespace st {
namespace {

// Drives the steamer by tapping the pot and dragging from the baskets on stage 3. A tap cooks one
// basket, which fills the first free of two places; one shared carrier then lifts the first full
// basket, and a release either serves it or puts it back. The tests follow doneCount, pickingIndex
// and the tint of the place pictures, which must agree after each of these steps.
struct RiceTest : SomtumTest {
    void SetUp() override {
        SomtumTest::SetUp();
        OpenPlaying(3);
    }
    // Waits a little past the cooking time, so the basket is done and in its place on return.
    void Steam() {
        d.TapAt(kPotPos);
        d.Seconds(static_cast<float>(Rice()->defaultTime) + 0.2f);
    }
    // A full place is drawn in plain white; the picture can be enabled and yet not full, so the
    // tint is what counts.
    bool Full(int place) const { return Rice()->contPic[static_cast<size_t>(place)]->color == eng::Color::White(); }
};

TEST_F(RiceTest, OneBasketAtATimeOntoTheFirstFreePlace) {
    size_t mark = d.LogMark();
    d.TapAt(kPotPos);
    EXPECT_TRUE(Rice()->isCooking);
    d.TapAt(kPotPos);
    EXPECT_TRUE(Logged(mark, "Rice is cooking!"));
    // Cooking takes five seconds, and the refused second tap must not have restarted it.
    d.Seconds(5.1f);
    EXPECT_FALSE(Rice()->isCooking);
    EXPECT_TRUE(Full(0));
    EXPECT_FALSE(Full(1));
    Steam();
    EXPECT_TRUE(Full(1));
    EXPECT_EQ(Rice()->doneCount, 2);
    mark = d.LogMark();
    d.TapAt(kPotPos);
    EXPECT_TRUE(Logged(mark, "Rice full"));
    EXPECT_FALSE(Rice()->isCooking);
}

TEST_F(RiceTest, CarrierTakesTheFirstFullBasketAndBringsItBack) {
    Steam();
    Steam();
    d.PressAt(kBasketsPos + Vec2{0.8f, 0});  // over place 1: still the first full one
    d.Frame();
    ASSERT_EQ(gc->objPicking.get(), Rice()->contListener);
    EXPECT_EQ(Rice()->pickingIndex, 0);
    EXPECT_FALSE(Rice()->contPic[0]->enabled());
    EXPECT_TRUE(Rice()->contListener->selfSprite->enabled());
    // Both baskets still count while one is carried.
    const size_t mark = d.LogMark();
    // With doneCount still 2 the pot refuses. If the carried basket's place counted as free, a new
    // one could fill it and the returning basket would have nowhere to go.
    Rice()->StartCooking(Rice()->potListener);
    EXPECT_TRUE(Logged(mark, "Rice full"));
    d.MoveTo({-6, 3});
    d.Frame();
    d.Release();
    d.Frames(2);
    EXPECT_FALSE(gc->objPicking);
    EXPECT_EQ(Rice()->doneCount, 2);
    EXPECT_TRUE(Rice()->contPic[0]->enabled());
    EXPECT_TRUE(Full(0));
    EXPECT_FALSE(Rice()->contListener->selfSprite->enabled());
    // -1 means that no place is being carried from.
    EXPECT_EQ(Rice()->pickingIndex, -1);
}

TEST_F(RiceTest, ServedWithoutAPlateAndThePlaceFillsAgainFirst) {
    GameCustomer* sp = GameCustomer::instance.get();
    // Makes each new order ask for menu 13, the rice, so whichever customer is ready first can
    // take a basket.
    sp->menuGenerate = [this](int) { return ctrl->CreateMenu({13}); };
    Steam();
    Steam();
    CustomerContoller* c = nullptr;
    ASSERT_TRUE(d.RunUntil([&] {
        // Having an order is not enough: the customer's collider must be on too, or the drop would
        // be ignored.
        for (auto* k : sp->customer)
            if (k->hasMenu && k->itemGetter->GetComponent<eng::Collider2D>()->enabled()) c = k;
        return c != nullptr;
    }, 12));
    const int dishes = gc->dish;
    const eng::Vec3 at = c->itemGetter->transform().position();
    Drag(kBasketsPos, {at.x, at.y});
    EXPECT_FALSE(gc->objPicking);
    EXPECT_EQ(Rice()->doneCount, 1);
    EXPECT_FALSE(Full(0));
    // The emptied place shows its picture again, but not as full.
    EXPECT_TRUE(Rice()->contPic[0]->enabled());
    EXPECT_TRUE(Full(1));
    EXPECT_GT(gc->dish + gc->score, dishes);
    EXPECT_NEAR(Rice()->contListener->transform().position().x, kBasketsPos.x, 1e-4f);
    // Place 1 is still full, so the new basket must go to place 0 and not after it.
    Steam();
    EXPECT_TRUE(Full(0));
}

TEST_F(RiceTest, NothingToTakeBeforeABasketIsDone) {
    d.PressAt(kBasketsPos);
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_FALSE(gc->objPicking);
    d.TapAt(kPotPos);
    // Just short of the five seconds nothing is done; 0.2 s later the basket is.
    d.Seconds(4.9f);
    EXPECT_EQ(Rice()->doneCount, 0);
    d.Seconds(0.2f);
    EXPECT_EQ(Rice()->doneCount, 1);
}

}  // namespace
}  // namespace st
