#include <gtest/gtest.h>

#include <algorithm>

#include "CustomerFixture.h"

namespace {

using fixture::Config;

MenuData Order(std::vector<std::string> codes) {
    MenuData m;
    m.menuName = std::move(codes);
    m.menuSprite.assign(m.menuName.size(), nullptr);
    return m;
}

class SpawnerLessonTest : public fixture::CustomerFixture {
protected:
    // Lesson mode as the stall controller and the lesson class set it up.
    void StartLesson(int places = 3) {
        Load(Config{places});
        gc->isTutorial = true;
        gc->SetValue(3, 3, 10, 1.0f);
        gc->SetRate(1.2f);
        gc->SetHeart(false);
        gc->SetFreeze();
        gc->SetStop(false);
    }
    void WaitReady(int slot) {
        ASSERT_TRUE(driver.RunUntil([&] { return Ready(slot); }, 6.0f));
        driver.Frame();
    }
    void ServeAndPay(int slot, const std::string& code) {
        Serve(code, slot);
        Pay(slot);
    }
};

TEST_F(SpawnerLessonTest, OnlyScriptedCustomersComeWithTheirExactOrder) {
    StartLesson();
    EXPECT_EQ(gc->waitRate, -1.f);
    gc->SpawnCustomer();
    driver.Seconds(30.0f);
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_TRUE(requested.empty());
    gc->SpawnTutorialCustomer(1, Order({"Dish|B", "Dish|C"}));
    EXPECT_EQ(Place(1)->reqMenu, (std::vector<std::string>{"Dish|B", "Dish|C"}));
    WaitReady(1);
    EXPECT_FALSE(Place(1)->reqBox->heartIcon->activeSelf());
    // The lesson's patience does not run down.
    driver.Seconds(20.0f);
    EXPECT_EQ(Timer(1)->curtime, 100.f);
    EXPECT_EQ(BusyCount(), 1);
    // Its leaving brings no random customer and no end of the stage.
    ServeAndPay(1, "Dish|B");
    ServeAndPay(1, "Dish|C");
    ASSERT_TRUE(driver.RunUntil([&] { return BusyCount() == 0; }, 3.0f));
    driver.Seconds(1.0f);
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_TRUE(requested.empty());
    EXPECT_FALSE(gp->hasEnded);
}

TEST_F(SpawnerLessonTest, FrozenPatienceNeverFallsBelowSixtyPercent) {
    Load(Config{1});
    gc->SetValue(1, 1, 100, 1.0f);
    gc->SetFreeze();
    gc->SetStop(false);
    gc->SpawnTutorialCustomer(0, Order({"Dish|A"}));
    WaitReady(0);
    float lowest = 100;
    float lowestFill = 1;
    RequestBoxControl* box = Place(0)->reqBox;
    for (int i = 0; i < 64 * 40; ++i) {
        driver.Frame();
        lowest = std::min(lowest, Timer(0)->curtime);
        lowestFill = std::min(lowestFill, box->timerFill->size.y / box->fillHeight);
    }
    // The step that reaches 60 adds its unit back at once: the bar stops at 60 %.
    EXPECT_EQ(lowest, 61.f);
    EXPECT_FLOAT_EQ(lowestFill, 0.6f);
    EXPECT_GE(Timer(0)->curtime, 60.f);
    EXPECT_LE(Timer(0)->curtime, 61.f);
    EXPECT_TRUE(Place(0)->hasMenu);
    // 60 % is above half: the dish scores in full.
    Serve("Dish|A", 0);
    EXPECT_EQ(gp->score, 50);
}

TEST_F(SpawnerLessonTest, CustomerAskedForWhileThePlaceIsBeingVacatedComesOnceItIsFree) {
    StartLesson();
    gc->SpawnTutorialCustomer(0, Order({"Dish|A"}));
    WaitReady(0);
    ServeAndPay(0, "Dish|A");
    // The lesson sees the collider go off and asks for the next customer at once, before the
    // place has been handed back.
    ASSERT_FALSE(Ready(0));
    ASSERT_EQ(std::count(gc->freeIndex.begin(), gc->freeIndex.end(), 0), 0);
    gc->SpawnTutorialCustomer(0, Order({"Dish|C"}));
    EXPECT_TRUE(gc->HasPendingTutorialCustomer());
    ASSERT_TRUE(driver.RunUntil([&] { return Place(0)->customerObj.get() != nullptr; }, 0.2f));
    EXPECT_FALSE(gc->HasPendingTutorialCustomer());
    EXPECT_EQ(Place(0)->reqMenu, (std::vector<std::string>{"Dish|C"}));
    WaitReady(0);
    Serve("Dish|C", 0);
    EXPECT_EQ(gp->score, 50 + 150);
}

TEST_F(SpawnerLessonTest, CustomerAskedForJustAfterTheLastOneLeftArrives) {
    StartLesson(1);
    gc->SpawnTutorialCustomer(0, Order({"Dish|A"}));
    WaitReady(0);
    ServeAndPay(0, "Dish|A");
    driver.Seconds(0.125f);  // the place is free again, the old model still walking off
    ASSERT_TRUE(Place(0)->isBusy);
    gc->SpawnTutorialCustomer(0, Order({"Dish|B"}));
    ASSERT_TRUE(Place(0)->customerObj);
    // The leaving model's end does not clear the new customer's place.
    driver.Seconds(2.5f);
    EXPECT_TRUE(Place(0)->isBusy);
    WaitReady(0);
    EXPECT_EQ(Place(0)->reqMenu, (std::vector<std::string>{"Dish|B"}));
}

TEST_F(SpawnerLessonTest, HeldBackWhileArrivalsAreStoppedAndRefusedForAnUnknownPlace) {
    StartLesson(2);
    gc->SetStop(true);
    gc->SpawnTutorialCustomer(0, Order({"Dish|A"}));
    EXPECT_EQ(BusyCount(), 0);
    gc->SetStop(false);
    gc->SpawnTutorialCustomer(2, Order({"Dish|A"}));
    gc->SpawnTutorialCustomer(-1, Order({"Dish|A"}));
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_TRUE(eng::LogSink::Contains("No customer place 2"));
}

TEST_F(SpawnerLessonTest, ALessonNeverEndsTheStageThroughItsCustomers) {
    StartLesson(1);
    gc->SpawnTutorialCustomer(0, Order({"Dish|A"}));
    WaitReady(0);
    gc->SetStop(true);
    ServeAndPay(0, "Dish|A");
    driver.Seconds(3.0f);
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_FALSE(gp->hasEnded);
}

}  // namespace
