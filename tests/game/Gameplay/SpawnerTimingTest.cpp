#include <gtest/gtest.h>

#include "CustomerFixture.h"

namespace {

using fixture::Config;

class SpawnerTimingTest : public fixture::CustomerFixture {
protected:
    int Present() const {
        int n = 0;
        for (auto* c : gc->customer) n += c->customerObj ? 1 : 0;
        return n;
    }
    int ReadyPlace() const {
        for (int i = 0; i < config.places; ++i)
            if (Ready(i)) return i;
        return -1;
    }
    // Serves the default one-dish order at a waiting place and collects the money.
    void ServeAndPayOne() {
        ASSERT_TRUE(driver.RunUntil([&] { return ReadyPlace() >= 0; }, 6.0f));
        const int i = ReadyPlace();
        Serve("Dish|A", i);
        Pay(i);
    }
    // Starts play as the stage controller does: 2.9 s of opening, then the first customer.
    void StartPlay() {
        gp->StartGame(10);
        driver.Seconds(2.9f);
    }
};

TEST_F(SpawnerTimingTest, FirstAtOnceThenOneEverySpawnDelay) {
    Load(Config{3});
    gc->SetValue(2, 3, 10, 1.0f);
    gp->StartGame(10);
    driver.Seconds(2.875f);
    EXPECT_EQ(Present(), 0);
    driver.Frames(2);
    ASSERT_EQ(Present(), 1);
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_GE(requested[0], 1);
    EXPECT_LE(requested[0], 2);
    driver.Seconds(9.9f);
    EXPECT_EQ(Present(), 1);
    driver.Seconds(0.125f);
    EXPECT_EQ(Present(), 2);
    driver.Seconds(10.0f);
    EXPECT_EQ(Present(), 3);
    for (int n : requested) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 2);
    }
}

TEST_F(SpawnerTimingTest, FullStallWaitsForAFreePlaceThenSendsAtOnce) {
    Load(Config{3});
    gc->SetValue(1, 2, 10, 1.0f);
    StartPlay();
    driver.Seconds(10.0f);
    ASSERT_EQ(Present(), 2);
    driver.Seconds(10.0f);
    EXPECT_EQ(Present(), 2);
    EXPECT_TRUE(gc->hasWaitSpawn);
    const float held = gc->spawnCounter;
    driver.Seconds(3.0f);
    EXPECT_EQ(gc->spawnCounter, held);  // the countdown halts meanwhile
    ServeAndPayOne();
    EXPECT_EQ(Present(), 1);
    driver.Seconds(0.125f);  // the place is freed 0.1 s after the payment
    EXPECT_EQ(Present(), 2);
    EXPECT_FALSE(gc->hasWaitSpawn);
    EXPECT_LT(gc->spawnCounter, 0.2f);
}

TEST_F(SpawnerTimingTest, PauseHoldsTheCountdown) {
    Load(Config{3});
    gc->SetValue(1, 3, 10, 1.0f);
    StartPlay();
    driver.Seconds(4.0f);
    const float counted = gc->spawnCounter;
    GlobalSettings::isPause = true;
    driver.Seconds(20.0f);
    EXPECT_EQ(gc->spawnCounter, counted);
    EXPECT_EQ(Present(), 1);
    GlobalSettings::isPause = false;
    driver.Seconds(6.0f);
    EXPECT_EQ(Present(), 2);
}

TEST_F(SpawnerTimingTest, AfterPlayTimeTheWaitingArrivalIsDroppedAndTheLastExitEndsTheStage) {
    Load(Config{3});
    gc->SetValue(1, 2, 10, 1.0f);
    StartPlay();
    driver.Seconds(20.0f);
    ASSERT_TRUE(gc->hasWaitSpawn);
    gp->OnTimeOut();  // the play timer ran out
    ServeAndPayOne();
    driver.Seconds(0.5f);
    EXPECT_EQ(Present(), 1);
    EXPECT_FALSE(gc->hasWaitSpawn);
    EXPECT_FALSE(gp->hasEnded);
    // Those still waiting can be served; the stage ends once the last model is gone.
    ServeAndPayOne();
    ASSERT_EQ(Present(), 0);
    // Not before the last model has walked off (2 s) and gone.
    driver.Seconds(1.5f);
    EXPECT_FALSE(gp->hasEnded);
    bool endedEarly = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            if (!gp->hasEnded) return false;
            endedEarly = gc->exitPoint->childCount() > 0;
            return true;
        },
        3.0f));
    EXPECT_FALSE(endedEarly);
    EXPECT_EQ(gc->exitPoint->childCount(), 0);
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_TRUE(GlobalSettings::isPause);
    EXPECT_TRUE(gp->lastResult.isWin);  // 100 points against a goal of 1
}

TEST_F(SpawnerTimingTest, AWaitingArrivalDoesNotKeepASinglePlaceStallFromEnding) {
    Load(Config{1});
    gc->SetValue(1, 1, 10, 1.0f);
    StartPlay();
    driver.Seconds(10.0f);
    ASSERT_TRUE(gc->hasWaitSpawn);
    gp->OnTimeOut();
    ServeAndPayOne();
    EXPECT_TRUE(driver.RunUntil([&] { return gp->hasEnded; }, 3.0f));
    EXPECT_EQ(Present(), 0);
}

TEST_F(SpawnerTimingTest, FewerPlacesThanCustomersAtOnceNeverOverrunTheFreeList) {
    Load(Config{1});
    gc->SetValue(1, 3, 10, 1.0f);
    StartPlay();
    ASSERT_EQ(Present(), 1);
    driver.Seconds(15.0f);
    EXPECT_EQ(Present(), 1);
    EXPECT_TRUE(gc->hasWaitSpawn);
    ServeAndPayOne();
    driver.Seconds(0.125f);
    EXPECT_EQ(Present(), 1);
    EXPECT_FALSE(gc->hasWaitSpawn);
}

TEST_F(SpawnerTimingTest, AStallWithoutPlacesSendsNobody) {
    Load(Config{0});
    StartPlay();
    driver.Seconds(25.0f);
    EXPECT_TRUE(gc->customer.empty());
    EXPECT_TRUE(requested.empty());
}

TEST_F(SpawnerTimingTest, AnOrderWithoutDishesSendsNobody) {
    Load(Config{1});
    gc->SetValue(1, 1, 10, 1.0f);
    orders.push_back({});
    StartPlay();
    EXPECT_EQ(Present(), 0);
    // The countdown goes on and the next order comes as usual.
    driver.Seconds(10.0f);
    EXPECT_EQ(Present(), 1);
}

TEST_F(SpawnerTimingTest, ModelsComeBackOnceTheirObjectIsGone) {
    Load(Config{1});
    gc->SetValue(1, 1, 100, 1.0f);
    StartPlay();
    ASSERT_EQ(gc->availType.size(), 13u);
    ServeAndPayOne();
    // The next customer takes the place at once, so one model is in use again.
    driver.Seconds(2.5f);
    EXPECT_EQ(gc->availType.size(), 13u);
    // Numbers outside the table or already free are not taken back twice.
    gc->SetModelAvailable(-1);
    gc->SetModelAvailable(14);
    gc->SetModelAvailable(gc->availType.front());
    EXPECT_EQ(gc->availType.size(), 13u);
}

}  // namespace
