/*
 * Plays a customer through a one-place stall, from the walk in to paying or leaving unpaid, and
 * reads back score, money, patience and bubble after simulated time. Typically a test sends a
 * customer, waits until it can be served, writes the patience timer directly to reach the case it
 * needs, then serves an item or taps to pay. In menuStatus, -1 stands for a dish still awaited, 0
 * for a right one, 1 for a wrong one and 3 for a special. Served in time, Dish|A, Dish|B and
 * Dish|C score 50, 100 and 150.
 */
#include <gtest/gtest.h>

#include "CustomerFixture.h"
#include "engine/core/log.h"
#include "game/Gameplay/CustomerAnim.h"

namespace {

using fixture::Config;

class CustomerServingTest : public fixture::CustomerFixture {
protected:
    // The base fixture is set up first, then the stall is loaded with a single place, so slot 0 is
    // the only one a customer can take.
    void SetUp() override {
        CustomerFixture::SetUp();
        Load(Config{1});
    }
};

// Spawns by hand instead of through SendAndWait, because the state during the walk has to be seen
// too.
TEST_F(CustomerServingTest, WalksInThenShowsOrderAndStartsPatience) {
    orders.push_back({"Dish|A", "Dish|B"});
    gc->SetStop(false);
    gc->SpawnCustomer();
    CustomerContoller* c = Place(0);
    ASSERT_TRUE(c->customerObj);
    EXPECT_TRUE(c->isBusy);
    EXPECT_FALSE(c->reqBox->gameObject()->activeSelf());
    // 0.1 s pause, then a 5 s walk: no drops meanwhile and the patience stands still.
    driver.Seconds(5.0f);
    EXPECT_FALSE(Ready(0));
    EXPECT_EQ(Timer(0)->curtime, 100.f);
    // Pause and walk take 5.1 s together and 5.0 s have passed, so the half second allowed here
    // covers the rest with some margin.
    ASSERT_TRUE(driver.RunUntil([&] { return Ready(0); }, 0.5f));
    EXPECT_EQ(c->customerObj->transform().parent(), c->selfModelGroup);
    EXPECT_TRUE(c->reqBox->gameObject()->activeSelf());
    EXPECT_FALSE(c->reqBox->moneyGroup->activeSelf());
    // Two dishes: slot 0 at 0.25 below p0 (-0.85, 0.25), slot 1 at 0.25 above p2 (1.23, -0.25);
    // slot 2 hidden. The slots step down, so the two land level.
    const auto& dishes = c->reqBox->requestDish;
    EXPECT_TRUE(dishes[0]->activeSelf());
    EXPECT_TRUE(dishes[1]->activeSelf());
    EXPECT_FALSE(dishes[2]->activeSelf());
    EXPECT_EQ(dishes[0]->transform().localPosition(), (eng::Vec3{-0.85f, 0.25f - 0.25f, 0}));
    EXPECT_FLOAT_EQ(dishes[1]->transform().localPosition().x, 1.23f);
    EXPECT_FLOAT_EQ(dishes[1]->transform().localPosition().y, -0.25f + 0.25f);
    driver.Frame();
    // Factor 2 at stage rate 1: one unit every half second.
    driver.Seconds(0.5f);
    EXPECT_EQ(Timer(0)->curtime, 99.f);
}

// Dishes are served in reverse to show that a dish is matched by its code, not by its position in
// the order.
TEST_F(CustomerServingTest, RightDishRefillsPatienceBeforeScoring) {
    const int slot = SendAndWait({"Dish|A", "Dish|B"});
    CustomerContoller* c = Place(slot);
    // At 20 % the 40 % come first, so the dish scores in full.
    Timer(slot)->curtime = 20;
    Serve("Dish|B", slot);
    // Dish|B is entry 1, so that entry turns to 0 while entry 0 is still awaited.
    EXPECT_EQ(c->menuStatus, (std::vector<int>{-1, 0}));
    EXPECT_EQ(Timer(slot)->curtime, 60.f);
    EXPECT_EQ(gp->score, 100);
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(gp->objPicking);
    EXPECT_TRUE(eng::LogSink::Contains("isCorrect: True"));
    EXPECT_EQ(c->reqBox->requestMenu[1]->sprite, c->reqBox->correctSprite);
    EXPECT_TRUE(c->hasMenu);
    // At 80 % a right dish fills to full, never beyond.
    Timer(slot)->curtime = 80;
    // 80 + 40 would be 120, which is cut to 100. The score grows by Dish|A's 50 to 150, and with
    // nothing left to await the bubble swaps the dishes for the money.
    Serve("Dish|A", slot);
    EXPECT_EQ(Timer(slot)->curtime, 100.f);
    EXPECT_EQ(gp->score, 150);
    EXPECT_FALSE(c->hasMenu);
    EXPECT_TRUE(c->reqBox->moneyGroup->activeSelf());
    EXPECT_FALSE(c->reqBox->requestGroup->gameObject()->activeSelf());
}

// The refill comes before the score is worked out but doesn't always save it: 5 + 40 = 45 is under
// half, so Dish|C gives 75 instead of 150.
TEST_F(CustomerServingTest, RightDishBelowHalfAfterRefillScoresHalf) {
    const int slot = SendAndWait({"Dish|C"});
    Timer(slot)->curtime = 5;  // 45 % after the refill
    Serve("Dish|C", slot);
    EXPECT_EQ(gp->score, 75);
}

// One served code that matches no ordered dish, with the status, verdict and score it must
// produce. The name becomes the test's suffix, so it may hold only letters, digits and
// underscores.
struct WrongCase {
    const char* name;
    const char* code;
    int status;
    bool correct;
    int score;
};

class CustomerWrongDishTest : public CustomerServingTest, public ::testing::WithParamInterface<WrongCase> {};

// An item that matches nothing in the order still uses up a dish, namely the first one awaited. A
// special counts as correct there and keeps the service perfect, while the other codes end it.
TEST_P(CustomerWrongDishTest, BookedOnTheFirstAwaitedDish) {
    const WrongCase& w = GetParam();
    const int slot = SendAndWait({"Dish|A", "Dish|B"});
    CustomerContoller* c = Place(slot);
    Serve(w.code, slot);
    EXPECT_EQ(c->menuStatus[0], w.status);
    EXPECT_EQ(c->menuStatus[1], -1);
    EXPECT_EQ(gp->score, w.score);
    EXPECT_EQ(c->isPerfect, w.correct);
    EXPECT_EQ(c->reqBox->requestMenu[0]->sprite, w.correct ? c->reqBox->correctSprite : c->reqBox->wrongSprite);
    EXPECT_TRUE(eng::LogSink::Contains(w.correct ? "isCorrect: True" : "isCorrect: False"));
    // The first dish no longer counts as awaited: the next one is booked on dish 1.
    EXPECT_EQ(c->firstIndex, 1);
    // Dish|C was not ordered either, so it takes the last awaited entry as wrong. The order is
    // then complete although no ordered dish was ever served.
    Serve("Dish|C", slot);
    EXPECT_EQ(c->menuStatus[1], 1);
    EXPECT_FALSE(c->hasMenu);
}

INSTANTIATE_TEST_SUITE_P(Codes, CustomerWrongDishTest,
                         ::testing::Values(WrongCase{"StageMenuNotOrdered", "Dish|C", 1, false, 10},
                                           WrongCase{"Wild", "Dish|Fail|X", 1, false, 10},
                                           WrongCase{"Special", "Dish|Special|1", 3, true, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cookie changes patience only: 30 + 50 = 80, one cookie fewer, and neither menuStatus nor
// acceptCount moves.
TEST_F(CustomerServingTest, CookieAddsHalfThePatienceAndLeavesTheOrder) {
    gp->cookiesItem = item;
    gp->curCookies = 5;
    const int slot = SendAndWait({"Dish|A"});
    CustomerContoller* c = Place(slot);
    Timer(slot)->curtime = 30;
    Serve("Cookies", slot);
    EXPECT_EQ(Timer(slot)->curtime, 80.f);
    EXPECT_EQ(c->menuStatus, (std::vector<int>{-1}));
    EXPECT_EQ(c->acceptCount, 0);
    EXPECT_EQ(gp->curCookies, 4);
    EXPECT_FALSE(gp->objPicking);
    EXPECT_EQ(item->transform().position().xy(), fixture::kItemHome);
    // Capped at full.
    Serve("Cookies", slot);
    EXPECT_EQ(Timer(slot)->curtime, 100.f);
}

TEST_F(CustomerServingTest, UnknownItemIsRefusedAndGoesHome) {
    const int slot = SendAndWait({"Dish|A"});
    Serve("Spoon", slot);
    EXPECT_TRUE(eng::LogSink::Contains("Can't send this Item!"));
    EXPECT_EQ(Place(slot)->acceptCount, 0);
    EXPECT_EQ(gp->score, 0);
    EXPECT_EQ(placed, 0);
    EXPECT_FALSE(gp->objPicking);
    EXPECT_EQ(item->transform().position().xy(), fixture::kItemHome);
}

TEST_F(CustomerServingTest, MoneyIsCollectedOnlyOnceTheOrderIsComplete) {
    const int slot = SendAndWait({"Dish|A", "Dish|B"});
    CustomerContoller* c = Place(slot);
    Pay(slot);
    EXPECT_TRUE(eng::LogSink::Contains("No money to collect yet"));
    EXPECT_EQ(gp->money, 0);
    Serve("Dish|A", slot);
    Serve("Dish|Special|X", slot);
    // Kept before paying, because Pay empties customerObj. This reference still follows the
    // leaving model and turns false once the model is destroyed.
    eng::ObjRef model = c->customerObj;
    Pay(slot);
    // 1 + 5 for the right dish + 10 for the special one.
    EXPECT_EQ(gp->money, 16);
    EXPECT_FALSE(c->customerObj);
    EXPECT_FALSE(Ready(slot));
    // A second tap on the same customer must not pay again.
    Pay(slot);
    EXPECT_EQ(gp->money, 16);
    // Freed 0.1 s after the tap: with play running the empty stall gets its next customer at
    // once, while the old model still walks off for 2 s.
    ASSERT_TRUE(driver.RunUntil([&] { return c->customerObj.get() != nullptr; }, 0.2f));
    EXPECT_TRUE(model);
    EXPECT_TRUE(driver.RunUntil([&] { return !model; }, 2.1f));
    EXPECT_TRUE(c->isBusy);  // the new customer's
}

TEST_F(CustomerServingTest, TimeOutWhileTheMoneyIsShownLeavesUnpaid) {
    const int slot = SendAndWait({"Dish|A"});
    CustomerContoller* c = Place(slot);
    Serve("Dish|A", slot);
    // Set to 60, less than the penalty of 100, so that the floor at 0 shows.
    gp->score = 60;
    ASSERT_TRUE(c->reqBox->moneyGroup->activeSelf());
    // Patience goes on running while the money is shown. Two units at half a second each run out
    // in exactly the next second.
    Timer(slot)->curtime = 2;
    driver.Seconds(1.0f);
    EXPECT_EQ(gp->score, 0);  // -100, never below 0
    EXPECT_FALSE(c->customerObj);
    Pay(slot);
    EXPECT_EQ(gp->money, 0);
}

TEST_F(CustomerServingTest, PatienceColoursWarningAndHeart) {
    gc->SetHeart(true);
    const int slot = SendAndWait({"Dish|A"});
    CustomerContoller* c = Place(slot);
    RequestBoxControl* box = c->reqBox;
    auto* anim = c->customerAnim.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(box->heartIcon->activeSelf());
    EXPECT_EQ(box->timerFill->color, box->barFillColor[0]);
    // Exactly 50 %: angry and no longer perfect, while the bubble is still in state 0.
    Timer(slot)->curtime = 51;
    // One unit goes in half a second, so 51 becomes exactly 50. The mood changes at 50 itself, the
    // bubble's colour and heart only below it, hence the two separate steps.
    driver.Seconds(0.5f);
    EXPECT_EQ(Timer(slot)->curtime, 50.f);
    EXPECT_FALSE(c->isPerfect);
    EXPECT_TRUE(anim->angryVal);
    EXPECT_EQ(box->timerFill->color, box->barFillColor[0]);
    EXPECT_TRUE(box->heartIcon->activeSelf());
    driver.Seconds(0.5f);
    EXPECT_EQ(box->timerFill->color, box->barFillColor[1]);
    EXPECT_FALSE(box->heartIcon->activeSelf());
    EXPECT_FLOAT_EQ(box->timerFill->size.y, 0.49f * box->fillHeight);
    Timer(slot)->curtime = 31;
    // 31 drops to 30, where the third colour already applies.
    driver.Seconds(0.5f);
    EXPECT_EQ(box->timerFill->color, box->barFillColor[2]);
    // A right dish brings the colours back, but the heart stays off and no heart is earned.
    Serve("Dish|A", slot);
    EXPECT_EQ(box->timerFill->color, box->barFillColor[0]);
    EXPECT_FALSE(box->heartIcon->activeSelf());
    EXPECT_FALSE(anim->angryVal);
    EXPECT_EQ(gp->heart, 0);
}

// The heart is given when the order is complete, not for each right dish, so the count is still 0
// after the first one.
TEST_F(CustomerServingTest, PerfectServiceEarnsAHeart) {
    gc->SetHeart(true);
    const int slot = SendAndWait({"Dish|A", "Dish|B"});
    Serve("Dish|B", slot);
    EXPECT_EQ(gp->heart, 0);
    Serve("Dish|A", slot);
    EXPECT_EQ(gp->heart, 1);
}

TEST_F(CustomerServingTest, NoHeartsModeHidesTheHeart) {
    // Set before the customer is sent, so that its bubble appears without the heart.
    gc->SetHeart(false);
    const int slot = SendAndWait({"Dish|A"});
    EXPECT_FALSE(Place(slot)->reqBox->heartIcon->activeSelf());
}

}  // namespace
