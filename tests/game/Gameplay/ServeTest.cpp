// A whole stage on the fixture stall with a real customer: cook, plate, serve, collect, time out,
// and the stage ends when the last customer has left.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/Gameplay/StallFixture.h"

using namespace stall_fixture;

namespace {

// Plays a stage through taps and drags alone, with a customer who really arrives. Both tests wait
// until the customer's item getter accepts input, then cook at the source and vessel; the first
// plates the dish, serves it and collects the money, while the second offers it unplated and
// expects a refusal. The stage's end depends on both the timer and the customer, so the first test
// lets the time run out before the payment.
const char* kGetter = "Customers/CustomerArea/Customers/Place0/ItemGetter";
const eng::Vec2 kCustomerPos{0, 1.5f};

TEST(ServeTest, CookedDishServedPaidAndTheStageEndsAfterTheLastCustomer) {
    eng::TestDriver d;
    Options o;
    o.customers = true;
    ASSERT_TRUE(OpenStall(d, o));
    PlayerData* pd = PlayerData::instance.get();
    // The player data is a shared instance, so the payout is checked as a difference from this
    // amount.
    const int coins = pd->coin;
    SetUpStage(0, 100, {false, false, false}, {100, 200, 300});
    GameCustomer::instance->SetValue(1, 1, 10, 1.0f);
    GC()->StartGame(10);

    auto* getter = d.Find(kGetter)->GetComponent<InteractListener>();
    // The collider may not be assigned yet, hence the null check. Serving earlier would find
    // nobody to take the dish.
    ASSERT_TRUE(d.RunUntil([&] { return getter->selfCollider && getter->selfCollider->enabled(); }, 12));

    d.TapAt(kSourcePos);
    d.TapAt(kVesselPos);
    d.DragWorld(kVesselPos, kPlatePos);
    d.Frame();
    ASSERT_EQ(d.Find("Plate")->GetComponent<InteractListener>()->selfText, kMenu);
    d.DragWorld(kPlatePos, kCustomerPos);
    d.Frames(2);
    EXPECT_EQ(GC()->score, 100);
    EXPECT_EQ(GC()->ui->comboCounter->GetComboCount(), 1);
    EXPECT_EQ(d.Find("Plate")->GetComponent<InteractListener>()->selfText, "Dish");
    EXPECT_FALSE(GC()->objPicking);

    // Time runs out while the customer still waits to pay.
    GC()->ui->timer->curtime = 1;
    d.Seconds(1.1f);
    EXPECT_TRUE(GameCustomer::instance->stopSpawn);
    EXPECT_FALSE(GC()->hasEnded);

    d.TapAt(kCustomerPos);
    EXPECT_EQ(GC()->money, 6);  // 1 + 5 at a multiplier of 1
    ASSERT_TRUE(d.RunUntil([&] { return GC()->hasEnded; }, 5));
    EXPECT_TRUE(GC()->lastResult.isWin);
    // The score of 100 reaches the first limit of 100 but not the second of 200.
    EXPECT_EQ(GC()->lastResult.star, 1);
    EXPECT_EQ(pd->coin, coins + 6);
    EXPECT_EQ(pd->cookies, 3);
    EXPECT_EQ((*pd->GetStageInfo(0).clearStars)[0], 1);
}

TEST(ServeTest, AnItemThatIsNoDishOfTheStageIsRefusedAndGoesHome) {
    eng::TestDriver d;
    Options o;
    o.customers = true;
    ASSERT_TRUE(OpenStall(d, o));
    SetUpStage();
    GameCustomer::instance->SetValue(1, 1, 10, 1.0f);
    GC()->StartGame(10);
    auto* getter = d.Find(kGetter)->GetComponent<InteractListener>();
    ASSERT_TRUE(d.RunUntil([&] { return getter->selfCollider && getter->selfCollider->enabled(); }, 12));
    d.TapAt(kSourcePos);
    d.TapAt(kVesselPos);
    d.DragWorld(kVesselPos, kCustomerPos);  // a cooked egg, not plated
    d.Frames(3);
    EXPECT_EQ(GC()->score, 0);
    EXPECT_FALSE(GC()->objPicking);
    auto* vessel = d.Find("Vessel")->GetComponent<InteractListener>();
    EXPECT_EQ(vessel->selfText, "Egg|Done");
    // The refused item returns to where it was picked up and keeps its content, so it can still be
    // plated.
    EXPECT_EQ(vessel->transform().position().xy(), kVesselPos);
    EXPECT_TRUE(eng::LogSink::Contains("Can't send this Item!"));
}

}  // namespace
