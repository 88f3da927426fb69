// The grill on the stall's scene: grill times per tray position and cooking-speed level in
// single precision, slots filling in order, cooking and burning on 1/64 s frames, carrying,
// freezing, and what the slots refuse.
#include "SomtumFixture.h"

#include "game/Utility/ClockHandler.h"
#include "game/Utility/TimehandlerUI.h"

namespace st {
namespace {

struct StoveTest : SomtumTest {
    // Plays stage `stage` at cooking-speed level `level`.
    void Play(int stage, int level = 0) {
        Open(stage);
        PlayerData::instance->GetUpgradeInfo(8)[3] = level;
        d.Seconds(0.4f);
        d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf() && eng::Time::time() > 1; }, 8);
        d.TakeSounds();
    }
    std::string Code(int slot) const { return Slot(slot)->selfListener->selfText; }
    // Seconds until slot's code changes, at most maxSeconds.
    float SecondsUntilChange(int slot, float maxSeconds) {
        const std::string from = Code(slot);
        const float t0 = eng::Time::time();
        d.RunUntil([&] { return Code(slot) != from; }, maxSeconds);
        return eng::Time::time() - t0;
    }
};

TEST(GrillTimeTest, PerTrayPositionAndLevelInSinglePrecision) {
    // Levels 0 to 3 multiply by 1, 0.95, 0.9 and 0.85 and keep the whole seconds.
    const float mult[] = {1.0f, 0.95f, 0.9f, 0.85f};
    const int expected[3][4] = {{7, 6, 6, 5}, {5, 4, 4, 4}, {10, 9, 9, 8}};
    for (int level = 0; level < 4; ++level) {
        SomtumStove stove;
        stove.SetCookTime(mult[level]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(stove.grillTime[static_cast<size_t>(k)], expected[k][level]) << k << " at " << level;
    }
}

TEST_F(StoveTest, RawDoneBurntAtEachLevelOnTheClock) {
    struct Case {
        int level, tray;
        float grill;
    };
    // The last case burns, which ends the stage.
    for (const Case& c : std::vector<Case>{{3, 0, 5}, {1, 1, 4}, {0, 2, 10}, {2, 2, 9}, {0, 0, 7}}) {
        SCOPED_TRACE("tray " + std::to_string(c.tray) + " at level " + std::to_string(c.level));
        Play(4, c.level);
        EXPECT_EQ(Code(0), "Stove|0");
        d.TapAt(TrayPos(c.tray));
        EXPECT_EQ(CountSound(d.TakeSounds(), "Choose"), 1);
        const std::string name = kTrayNames[c.tray];
        EXPECT_NEAR(SecondsUntilChange(0, 1), 0.5f, 1.5f / 64);  // the item is laid on the slot
        EXPECT_EQ(Code(0), name + "Raw");
        EXPECT_EQ(Slot(0)->GetCookingItem(), name + "Raw");
        EXPECT_NEAR(SecondsUntilChange(0, 12), c.grill, 1.5f / 64);
        EXPECT_EQ(Code(0), name + "Done");
        EXPECT_EQ(Slot(0)->selfSprite->sprite, Stove()->itemDoneSprite[static_cast<size_t>(c.tray)]);
        EXPECT_EQ(CountSound(d.TakeSounds(), "Done"), 1);
        if (c.level == 0 && c.tray == 0) {
            // Stage 4 forbids burnt food: the burn ends it lost.
            EXPECT_NEAR(SecondsUntilChange(0, 12), 10.0f, 1.5f / 64);
            EXPECT_EQ(Code(0), name + "Burnt");
            EXPECT_EQ(Slot(0)->selfSprite->sprite, Stove()->itemBurntSprite[0]);
            EXPECT_EQ(CountSound(d.TakeSounds(), "Fry3"), 1);
            d.Seconds(1);
            EXPECT_TRUE(gc->hasEnded);
            EXPECT_FALSE(gc->lastResult.isWin);
        }
    }
}

TEST_F(StoveTest, BurntFoodWhereAllowedOnlyBurns) {
    Play(3);  // no restriction
    d.TapAt(TrayPos(1));
    d.Seconds(0.5f + 5 + 10 + 0.1f);
    EXPECT_EQ(Code(0), "WingUpBurnt");
    d.Seconds(1);
    EXPECT_FALSE(gc->hasEnded);
}

TEST_F(StoveTest, SlotsFillInOrderAndAFullGrillTakesNothing) {
    Play(3);
    size_t mark = d.LogMark();
    d.TapAt(TrayPos(0));
    // A press on a slot still taking its item finds it empty.
    d.TapAt(SlotPos(0));
    EXPECT_TRUE(Logged(mark, "Stove is empty"));
    EXPECT_FALSE(gc->objPicking);
    d.TapAt(TrayPos(2));
    d.TapAt(TrayPos(1));
    d.Seconds(0.6f);
    EXPECT_EQ(Code(0), "WingRaw");
    EXPECT_EQ(Code(1), "CatfishRaw");
    EXPECT_EQ(Code(2), "WingUpRaw");
    mark = d.LogMark();
    d.TakeSounds();
    d.TapAt(TrayPos(0));
    EXPECT_TRUE(Logged(mark, "Stove full!"));
    EXPECT_EQ(CountSound(d.TakeSounds(), "Choose"), 0);
}

TEST_F(StoveTest, CarryingPausesAndPuttingBackResumes) {
    Play(3);
    d.TapAt(TrayPos(0));
    d.Seconds(0.5f + 2);
    const float left = Slot(0)->selfTimer->curtime;
    d.PressAt(SlotPos(0));
    d.Frame();
    ASSERT_EQ(gc->objPicking.get(), Slot(0)->selfListener);
    d.MoveTo({-6, 3});
    d.Seconds(3);
    EXPECT_FLOAT_EQ(Slot(0)->selfTimer->curtime, left);
    EXPECT_EQ(Code(0), "WingRaw");
    EXPECT_FALSE(Slot(0)->selfTimer->selfClock->gameObject()->activeSelf());
    d.Release();
    d.Frames(2);
    EXPECT_FALSE(gc->objPicking);
    EXPECT_NEAR(Slot(0)->selfListener->transform().position().x, SlotPos(0).x, 1e-4f);
    EXPECT_TRUE(Slot(0)->selfTimer->selfClock->gameObject()->activeSelf());
    EXPECT_NEAR(SecondsUntilChange(0, 8), left, 1.1f);
    EXPECT_EQ(Code(0), "WingDone");
}

TEST_F(StoveTest, FrozenSlotNeverBurnsAndWaitsWhenPutBack) {
    Play(3);
    Slot(0)->SetFreeze();
    d.TapAt(TrayPos(1));
    d.Seconds(0.5f + 5 + 0.1f);
    EXPECT_EQ(Code(0), "WingUpDone");
    d.Seconds(20);
    EXPECT_EQ(Code(0), "WingUpDone");
    // Raw, carried and put back: it stays where it was.
    Slot(1)->SetFreeze();
    d.TapAt(TrayPos(0));
    d.Seconds(1.6f);
    Drag(SlotPos(1), {-6, 3});
    const float left = Slot(1)->selfTimer->curtime;
    d.Seconds(10);
    EXPECT_EQ(Code(1), "WingRaw");
    EXPECT_FLOAT_EQ(Slot(1)->selfTimer->curtime, left);
}

TEST_F(StoveTest, DoneItemGoesOnAPlateAndTheSlotIsEmpty) {
    Play(3);
    d.TapAt(TrayPos(1));
    d.Seconds(0.5f + 5 + 0.1f);
    Drag(SlotPos(0), PlatePos(2));
    EXPECT_EQ(Plate(2)->selfText, "Dish|WingUpDone");
    EXPECT_EQ(Code(0), "Empty");
    EXPECT_EQ(Slot(0)->state, "Empty");
    EXPECT_EQ(Slot(0)->GetCookingItem(), "");
    EXPECT_EQ(Slot(0)->selfSprite->color, eng::Color::Clear());
    EXPECT_FALSE(Slot(0)->selfTimer->selfClock->gameObject()->activeSelf());
    EXPECT_TRUE(Slot(0)->CheckEmpty());
    // A raw item is refused by a plate and goes back to grilling.
    d.TapAt(TrayPos(0));
    d.Seconds(1);
    const size_t mark = d.LogMark();
    Drag(SlotPos(0), PlatePos(0));
    EXPECT_TRUE(Logged(mark, "Can't place WingRaw to the dish!"));
    EXPECT_EQ(Plate(0)->selfText, "Dish");
    EXPECT_EQ(Code(0), "WingRaw");
    EXPECT_FALSE(Slot(0)->selfTimer->stop);
}

TEST_F(StoveTest, SlotsRefuseEverythingButTheirOwnSlot) {
    Play(3);
    for (int i : Recipe(0)) Add(i);
    Pound(5);
    size_t mark = d.LogMark();
    DragMortar(SlotPos(1));
    EXPECT_TRUE(Logged(mark, "Can't grill this here!"));
    EXPECT_EQ(Mortar()->mortar->selfText, "TumThai");
    EXPECT_NEAR(Mortar()->mortar->transform().position().x, kMortarPos.x, 1e-4f);
    // A slot dropped on another goes back to its own place and grills on.
    d.TapAt(TrayPos(0));
    d.TapAt(TrayPos(1));
    d.Seconds(1);
    Drag(SlotPos(0), SlotPos(1));
    EXPECT_FALSE(gc->objPicking);
    EXPECT_NEAR(Slot(0)->selfListener->transform().position().x, SlotPos(0).x, 1e-4f);
    EXPECT_EQ(Code(0), "WingRaw");
    EXPECT_FALSE(Slot(0)->selfTimer->stop);
    EXPECT_EQ(Code(1), "WingUpRaw");
}

}  // namespace
}  // namespace st
