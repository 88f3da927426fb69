// Score, combo, money and hearts: the single-precision rules.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/Gameplay/StallFixture.h"

using namespace stall_fixture;

namespace {

// Checks how served dishes, payments and timeouts turn into score, money, hearts, dishes and
// combo. Each test gets a freshly opened stall, then either fills the gameplay component's lists
// by hand or calls SetUpStage, and only after that serves or pays. Serve takes a customer, a dish
// code, whether the dish is right and whether it is the customer's last one. If opening the stall
// fails in SetUp, the test body is skipped. The pause flag is static and one test sets it, so
// TearDown clears it for the tests that follow.
struct ScoringTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(OpenStall(d)); }
    void TearDown() override { GlobalSettings::isPause = false; }
    ComboCounter* combo() { return GC()->ui->comboCounter; }
    eng::TestDriver d;
};

// The results depend on float arithmetic. 1.2f lies slightly above 1.2, so 100 x 1.2f lands just
// over 120 and rounds up to 121, while 10 x 1.2f rounds to exactly 12 and stays there. Computing
// in double would turn that 12 into 13.
TEST_F(ScoringTest, FactorsAreAppliedInSinglePrecisionAndRoundedUp) {
    struct Case {
        int value;
        float factor;
        int expected;
    } cases[] = {
        {100, 1.2f, 121}, {100, 1.07f, 108}, {50, 1.2f, 61}, {60, 1.02f, 62},
        {10, 1.1f, 11},   {10, 1.2f, 12},    {60, 1.1f, 66}, {100, 1.0f, 100},
        {0, 1.2f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameplayComponent::MultiplyUp(c.value, c.factor), c.expected) << c.value << " x " << c.factor;
        // The same rule through the stage's upgrades, on scores and coins alike.
        GameplayComponent* gc = GC();
        // The three lists run in parallel, one entry per menu code. They are refilled for each
        // case because SetUpgrades replaces the values in place, and a second call would multiply
        // the results of the first.
        gc->allMenu = {kMenu};
        gc->allScore = {c.value};
        gc->allCoin = {c.value};
        gc->failScore = c.value;
        gc->specialCoin = c.value;
        gc->SetUpgrades(c.factor, c.factor);
        EXPECT_EQ(gc->allScore[0], c.expected);
        EXPECT_EQ(gc->allCoin[0], c.expected);
        EXPECT_EQ(gc->failScore, c.expected);
        EXPECT_EQ(gc->specialCoin, c.expected);
        EXPECT_EQ(gc->allMenuNum, 1);
    }
}

TEST_F(ScoringTest, OrderMoneyIsRoundedHalfToEven) {
    // Mind the column order: the expected result stands before the total it is computed from. The
    // row 1.25, 12, 10 reads as 10 x 1.25 = 12.5, a tie that goes to the even 12; 6 x 1.25 = 7.5
    // goes to 8.
    struct Case {
        float factor;
        int expected;
        int total;
    } cases[] = {
        {1.25f, 8, 6},  {1.25f, 12, 10}, {1.5f, 4, 3}, {1.0f, 1, 1}, {1.25f, 1, 1},
        {1.5f, 2, 1},   {1.75f, 2, 1},   {1.1f, 16, 15},  // 15 x 1.1 is 16.5 in single precision
        {1.3f, 13, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameplayComponent::MultiplyHalfEven(c.total, c.factor), c.expected) << c.total << " x " << c.factor;
    }
}

TEST_F(ScoringTest, MoneyOfAnOrderCountsEachDishByItsStatus) {
    SetUpStage();
    GameplayComponent* gc = GC();
    // An order pays a base coin of 1 plus an amount per dish, and the multiplier applies to the
    // whole sum. Status 0 pays the dish's own coins, 1 pays nothing and 3 pays the special amount.
    // A lone wrong dish at 1.5 thus gives 1.5, rounded to 2.
    struct Case {
        std::vector<std::string> menu;
        std::vector<int> status;
        float mult;
        int expected;
    } cases[] = {
        {{kMenu}, {0}, 1.25f, 8},                       // 1 + 5 = 6 -> 7.5 -> 8
        {{kMenu}, {1}, 1.0f, 1},                        // wrong dish: only the base coin
        {{kMenu}, {1}, 1.25f, 1},
        {{kMenu}, {1}, 1.5f, 2},
        {{kMenu}, {1}, 1.75f, 2},
        {{kMenu, "Dish|Ham|Done"}, {0, 0}, 1.0f, 9},    // 1 + 5 + 3
        {{kMenu, "Dish|Ham|Done"}, {3, 1}, 1.0f, 11},   // special 10, wrong 0
        {{"Dish|Unknown"}, {0}, 1.0f, 1},               // not a stage code: no coins, no fault
    };
    for (const Case& c : cases) {
        // Reset so that each case sees only its own payment.
        gc->money = 0;
        gc->moneyMulityply = c.mult;
        gc->GetMoney(c.menu, c.status);
        EXPECT_EQ(gc->money, c.expected) << c.mult;
    }
    d.Frame();
    EXPECT_GE(CountSound(d.TakeSounds(), "Collect"), 1);
    EXPECT_TRUE(eng::LogSink::Contains("moneyMulityply: 1.25"));
    EXPECT_TRUE(eng::LogSink::Contains("Nowtotal: 8"));
}

TEST_F(ScoringTest, ServedDishesScoreByPatienceComboAndKind) {
    SetUpStage();  // menu scores 100 and 50, fail 10, special 200
    struct Step {
        std::string code;
        bool correct;
        float patience;
        int expectedGain;
    };
    // The second right dish in a row earns 1 % more and the third 2 %. Patience below 50 halves
    // the dish: 100 becomes 50, and as third in a row 51. Penalised amounts are cut down, not
    // rounded: a wrong dish gives 10 less 1 % = 9.9, so 9, and below half 5 less 1 % = 4.95, so 4.
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"first right dish", {{kMenu, true, 100, 100}}},
        {"exactly half patience scores in full", {{kMenu, true, 50, 100}}},
        {"below half: halved", {{kMenu, true, 49, 50}}},
        {"third in a row: +2 %", {{kMenu, true, 100, 100}, {kMenu, true, 100, 101}, {kMenu, true, 100, 102}}},
        {"halved first, bonus after", {{kMenu, true, 100, 100}, {kMenu, true, 100, 101}, {kMenu, true, 20, 51}}},
        {"wrong dish loses 1 %", {{kMenu, false, 80, 9}}},
        {"wrong dish below half", {{kMenu, false, 30, 4}}},
        {"wrong dish breaks the combo", {{kMenu, true, 100, 100}, {kMenu, true, 100, 101}, {"Dish|Fail", false, 100, 9},
                                         {kMenu, true, 100, 100}}},
        {"special dish", {{"Dish|Special", true, 100, 200}}},
        {"second menu", {{"Dish|Ham|Done", true, 100, 50}}},
    };
    GameplayComponent* gc = GC();
    for (const Case& c : cases) {
        // Score and combo carry over between the steps of a case but must not leak into the next
        // one.
        gc->score = 0;
        combo()->ResetCombo();
        for (const Step& s : c.steps) {
            // The gain is measured per step, so the expected numbers don't depend on the running
            // total.
            const int before = gc->score;
            Serve(MakeServedCustomer(s.patience), s.code, s.correct, false);
            EXPECT_EQ(gc->score - before, s.expectedGain) << c.name;
            EXPECT_FALSE(gc->objPicking) << c.name;
        }
    }
}

TEST_F(ScoringTest, ScoreNeverGoesBelowZeroAndPenaltiesGetNoBonus) {
    SetUpStage();
    GameplayComponent* gc = GC();
    // Three dishes in a row would earn a bonus. A timeout must still take exactly 100: 150 falls
    // to 50, and the next one stops at 0 instead of -50.
    combo()->AddCombo();
    combo()->AddCombo();
    combo()->AddCombo();
    gc->score = 150;
    gc->CustomerTimeout(nullptr);
    EXPECT_EQ(gc->score, 50);
    gc->CustomerTimeout(nullptr);
    EXPECT_EQ(gc->score, 0);
    EXPECT_FALSE(gc->hasEnded);
}

TEST_F(ScoringTest, HeartsForALastDishToAPerfectCustomer) {
    // With 1 as the first argument the objective follows the hearts; the dish test below passes 2
    // and gets the dishes.
    SetUpStage(1, 2, {false, false, false}, {2, 4, 6});
    GameplayComponent* gc = GC();
    Serve(MakeServedCustomer(80, true), kMenu, true, false);
    EXPECT_EQ(gc->heart, 0);  // not the last dish
    // A heart needs all three together: the last dish, a customer still perfect, and patience not
    // below half. The other calls each break one of them.
    Serve(MakeServedCustomer(80, true), kMenu, true, true);
    EXPECT_EQ(gc->heart, 1);
    Serve(MakeServedCustomer(80, false), kMenu, true, true);
    EXPECT_EQ(gc->heart, 1);  // not perfect any more
    Serve(MakeServedCustomer(40, true), kMenu, true, true);
    EXPECT_EQ(gc->heart, 1);  // below half
    EXPECT_EQ(gc->GetObjectiveScore(), 1);
}

TEST_F(ScoringTest, DishesCountOnlyInDishMode) {
    SetUpStage(2, 2, {false, false, false}, {2, 4, 6});
    GameplayComponent* gc = GC();
    Serve(MakeServedCustomer(80), kMenu, true);
    // A wrong dish doesn't count, so the total stays at 1.
    Serve(MakeServedCustomer(80), kMenu, false);
    EXPECT_EQ(gc->dish, 1);
    EXPECT_EQ(gc->GetObjectiveScore(), 1);
    EXPECT_TRUE(eng::LogSink::Contains("UpdateGoal: 1"));
}

TEST_F(ScoringTest, NothingCarriedMeansNothingServed) {
    SetUpStage();
    // Calls SentItem directly with nothing picked up. Even with both flags true, score and combo
    // stay untouched.
    GC()->SentItem(MakeServedCustomer(100), true, true);
    EXPECT_EQ(GC()->score, 0);
    EXPECT_EQ(combo()->GetComboCount(), 0);
}

TEST_F(ScoringTest, ComboWindowRunsOutUnlessPaused) {
    ComboCounter* c = combo();
    // The window is 2 seconds. After one second 1.0 is left, and the paused 5 seconds take nothing
    // off. Another half second leaves 0.5, then a new dish sets it back to the full 2.0.
    c->SetComboTime(2);
    c->AddCombo();
    c->AddCombo();
    EXPECT_EQ(c->GetComboCount(), 2);
    d.Seconds(1);
    EXPECT_EQ(c->GetComboCount(), 2);
    EXPECT_FLOAT_EQ(c->comboTime, 1.0f);
    GlobalSettings::isPause = true;
    d.Seconds(5);
    EXPECT_EQ(c->GetComboCount(), 2);
    GlobalSettings::isPause = false;
    d.Seconds(0.5f);
    c->AddCombo();  // the window restarts
    EXPECT_FLOAT_EQ(c->comboTime, 2.0f);
    d.Seconds(2);
    EXPECT_EQ(c->GetComboCount(), 0);
    // Compared exactly: the remaining time ends at zero and doesn't go below it.
    EXPECT_EQ(c->comboTime, 0.0f);
    c->AddCombo();
    c->ResetCombo();
    EXPECT_EQ(c->GetComboCount(), 0);
    EXPECT_TRUE(eng::LogSink::Contains("Do RESET"));
}

TEST_F(ScoringTest, MenuCodeHoldingTheSpecialCodeScoresAsItselfAndIsReported) {
    GameplayComponent* gc = GC();
    gc->SetGoal(0, 100, {false, false, false});
    // This code contains "Dish|Special" as its beginning. An exact match in the menu has to win,
    // so it earns its own 80 and not the special score.
    gc->allMenu = {"Dish|SpecialRice"};
    gc->allScore = {80};
    gc->allCoin = {4};
    // Factors of 1 leave the 80 and the 4 as they are.
    gc->SetUpgrades(1, 1);
    EXPECT_TRUE(eng::LogSink::Contains("Menu code holds the wild or special code: Dish|SpecialRice"));
    Serve(MakeServedCustomer(100), "Dish|SpecialRice", true);
    EXPECT_EQ(gc->score, 80);
}

TEST_F(ScoringTest, EmptySpecialAndWildCodesMatchNothing) {
    GameplayComponent* gc = GC();
    // An unset code must match nothing. If it matched, the ordinary dish served below would earn
    // the special 200 instead of its own 100.
    gc->wildMenu = "";
    gc->specialMenu = "";
    SetUpStage();
    EXPECT_TRUE(eng::LogSink::Contains("wildMenu not set: no item counts as a wrong dish"));
    EXPECT_FALSE(gc->ContainsWild("Dish|Egg|Done"));
    EXPECT_FALSE(gc->ContainsSpecial("Dish|Egg|Done"));
    Serve(MakeServedCustomer(100), kMenu, true);
    EXPECT_EQ(gc->score, 100);  // not the special 200
}

}  // namespace
