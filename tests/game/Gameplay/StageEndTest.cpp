// The opening, pause, cookie jar, restrictions and the end of a stage with its stored result.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/log.h"
#include "tests/game/Gameplay/StallFixture.h"

using namespace stall_fixture;

namespace {

// Every test starts from a freshly opened stall, and OpenStall must run before pd is read, since
// pd is a plain pointer taken from PlayerData::instance. Tests that loop over cases open another
// stall per case and read the instance again, because pd still points to the player data of the
// first one.
struct StageEndTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(OpenStall(d));
        pd = PlayerData::instance.get();
        ASSERT_NE(pd, nullptr);
    }
    // These values are static and outlast the stall. CalculateResult leaves isPause true, and the
    // star test leaves stageID at 9, so without the reset the next test would start paused or at
    // another stage.
    void TearDown() override {
        GlobalSettings::isPause = false;
        GlobalSettings::stageSel = 0;
        GlobalSettings::stageID = 0;
    }
    // Returns the stored record itself, not a copy, so a check made after CalculateResult sees
    // what was written.
    RecordInts& Stars(int stall = 0) { return *pd->GetStageInfo(stall).clearStars; }
    TimehandlerUI* timer() { return GC()->ui->timer; }

    eng::TestDriver d;
    PlayerData* pd = nullptr;
};

// The opening lasts between 4.8 and 5.0 s: the blocker is still up at the first check and gone at
// the second, and only then do the timer and the canvas come alive. StartGame also puts the
// pointer camera back to 5.4 from whatever size it had, and its argument becomes the combo delay.
TEST_F(StageEndTest, OpeningBlocksForTheBannerThenStartsThePlay) {
    SetUpStage();
    eng::Camera* pcam = d.Find("PointerCamera")->GetComponent<eng::Camera>();
    pcam->orthographicSize = 3;
    GC()->StartGame(7);
    EXPECT_FLOAT_EQ(pcam->orthographicSize, 5.4f);
    EXPECT_FLOAT_EQ(GC()->ui->comboCounter->comboDelay, 7.0f);
    EXPECT_TRUE(d.Active("Blocker"));
    EXPECT_TRUE(timer()->stop);
    d.Seconds(4.8f);
    EXPECT_TRUE(d.Active("Blocker"));
    EXPECT_FALSE(GC()->ui->selfCanvas->interactable);
    d.Seconds(0.2f);
    EXPECT_FALSE(d.Active("Blocker"));
    EXPECT_FALSE(timer()->stop);
    EXPECT_TRUE(GC()->ui->selfCanvas->interactable);
}

TEST_F(StageEndTest, BoostersAddPlayTimeAndComboTime) {
    // Set before SetUpStage, because the extra play time is already in the timer there, before
    // StartGame. The combo part is added to StartGame's argument: 10 + 3 = 13.
    pd->tempBooster = {false, false, true, true};
    SetUpStage();
    EXPECT_FLOAT_EQ(timer()->curtime, 75.0f);  // 60 + 15
    GC()->StartGame(10);
    EXPECT_EQ(GC()->comboTime, 13);
}

TEST_F(StageEndTest, LessonOpeningStartsNoTimerAndResumeKeepsItStopped) {
    SetUpStage();
    // The test body is no coroutine and cannot await the opening itself, so this component awaits
    // it and raises a flag that the test can poll.
    struct Runner : eng::Component {
        bool done = false;
        eng::Routine Run() {
            co_await GC()->StartTutorialRoutine();
            done = true;
        }
    };
    auto* r = eng::GameObject::Create("Lesson")->AddComponent<Runner>();
    r->StartCoroutine(r->Run());
    // After 3 s the banner still blocks. The routine must then finish within another 2.5 s, so by
    // 5.5 s at the latest.
    d.Seconds(3.0f);
    EXPECT_TRUE(d.Active("Blocker"));
    EXPECT_TRUE(d.RunUntil([&] { return r->done; }, 2.5f));
    EXPECT_FALSE(d.Active("Blocker"));
    EXPECT_TRUE(GC()->ui->selfCanvas->interactable);
    EXPECT_TRUE(timer()->stop);
    GC()->SetPause(true);
    EXPECT_TRUE(GlobalSettings::isPause);
    GC()->SetPause(false);
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_TRUE(timer()->stop);  // a lesson has no play timer to resume
}

TEST_F(StageEndTest, PauseSwitchesMusicAndResumeRestartsARunningTimer) {
    SetUpStage();
    GC()->StartGame(10);
    // Half a second past the opening, so the timer is running and the pause has something to stop.
    d.Seconds(5.5f);
    ASSERT_FALSE(timer()->stop);
    // Drops the sounds of the opening, so the counts at the end cover just the pause and the
    // resume.
    d.TakeSounds();
    GC()->SetPause(true);
    EXPECT_TRUE(GC()->isBlocked);
    EXPECT_TRUE(timer()->stop);
    EXPECT_TRUE(d.Active("Blocker"));
    EXPECT_EQ(SoundController::instance->curBgm, 3);
    // The time left must be the same after 3 s of pause, which shows that the timer is held and
    // not merely hidden.
    const float left = timer()->curtime;
    d.Seconds(3);
    EXPECT_FLOAT_EQ(timer()->curtime, left);
    GC()->SetPause(false);
    EXPECT_FALSE(timer()->stop);
    EXPECT_EQ(SoundController::instance->curBgm, 2);
    d.Frame();
    const auto played = d.TakeSounds();
    EXPECT_EQ(CountSound(played, "Pause"), 1);
    EXPECT_EQ(CountSound(played, "Button1"), 1);
}

TEST_F(StageEndTest, CookieJarHoldsAtMostThirtyAndIsHiddenWhenEmpty) {
    // More than the jar takes: 45 owned gives 30 in play. It is set before SetUpStage so that the
    // stage starts with it.
    pd->cookies = 45;
    SetUpStage();
    GC()->StartGame(10);
    EXPECT_EQ(GC()->curCookies, 30);
    EXPECT_TRUE(d.Active("Cookie"));
    EXPECT_TRUE(eng::LogSink::Contains("Enter SetCookies"));

    // The second half opens a new stall whose player owns no cookies, and looks objects up through
    // its own driver. With 0 cookies the jar is inactive and has no press handler, so it cannot be
    // picked up.
    eng::TestDriver d2;
    ASSERT_TRUE(OpenStall(d2));
    SetUpStage();
    GC()->StartGame(10);
    EXPECT_EQ(GC()->curCookies, 0);
    EXPECT_FALSE(d2.Active("Cookie"));
    EXPECT_FALSE(d2.Find("Cookie")->GetComponent<InteractListener>()->onMouseDown);
}

TEST_F(StageEndTest, CookieIsCarriedVisibleAndUsedByACustomer) {
    pd->cookies = 2;
    SetUpStage();
    GC()->StartGame(10);
    d.Seconds(5.5f);
    InteractListener* cookie = d.Find("Cookie")->GetComponent<InteractListener>();
    // The press is held without a release, and the frame after it lets the pick-up happen before
    // objPicking is read.
    d.PressAt(kCookiePos);
    d.Frame();
    ASSERT_EQ(GC()->objPicking.get(), cookie);
    // The cookie's own sprite is see-through at rest and turns white just while it is carried.
    EXPECT_EQ(cookie->selfSprite->color, eng::Color::White());
    d.TakeSounds();
    // Using a carried cookie ends the carrying, hides the sprite, sends it back to the jar and
    // takes one from both the stage's count and the stored one: 2 becomes 1.
    GC()->UseCookies();  // what a customer does with it
    EXPECT_FALSE(GC()->objPicking);
    EXPECT_EQ(cookie->selfSprite->color, eng::Color::Clear());
    EXPECT_EQ(cookie->transform().position().xy(), kCookiePos);
    EXPECT_EQ(GC()->curCookies, 1);
    EXPECT_EQ(pd->cookies, 1);
    // The button comes up after the cookie has already left the hand. The heal sound must still
    // have played exactly once.
    d.Release();
    d.Frames(2);
    EXPECT_EQ(CountSound(d.TakeSounds(), "Heal"), 1);
    // Released over nothing it goes back to the jar, unseen.
    d.DragWorld(kCookiePos, kEmptyPos);
    d.Frame();
    EXPECT_FALSE(GC()->objPicking);
    EXPECT_EQ(cookie->selfSprite->color, eng::Color::Clear());
    EXPECT_EQ(cookie->transform().position().xy(), kCookiePos);
    EXPECT_EQ(GC()->curCookies, 1);
    // This takes the last cookie, so the count goes from 1 to 0 and the jar disappears during
    // play.
    GC()->UseCookies();
    EXPECT_FALSE(d.Active("Cookie"));
}

// Cookies come with a first clear only, that is when the stage had no stars before. A trophy comes
// when the stall's total crosses 10, 20 or 30 with this result, numbered 0, 1 and 2. With 17
// elsewhere, going from 1 to 3 stars lifts the total from 18 to 20 and gives trophy 1. Going from
// 13 to 15 crosses no mark and gives -1.
TEST_F(StageEndTest, StarsCookiesAndTrophiesOfAWin) {
    struct Case {
        const char* name;
        int storedStars;  // of the played stage
        int otherStars;   // of the stall's other stages
        int objective;
        int stars, cookies, trophy;
    } cases[] = {
        {"first clear, 1 star", 0, 0, 100, 1, 3, -1},
        {"2 stars from threshold 2", 0, 0, 200, 2, 3, -1},
        {"3 stars from threshold 3", 0, 0, 300, 3, 3, -1},
        {"first clear reaching 10", 0, 9, 250, 2, 3, 0},
        {"replay not beating the stars", 2, 9, 250, 2, 0, -1},
        {"replay beating the stars to 20", 1, 17, 300, 3, 0, 1},
        {"the thirtieth star", 2, 27, 300, 3, 0, 2},
        {"already past 10", 1, 12, 300, 3, 0, -1},
    };
    for (const Case& c : cases) {
        eng::TestDriver dd;
        ASSERT_TRUE(OpenStall(dd));
        PlayerData* p = PlayerData::instance.get();
        GlobalSettings::stageID = 9;
        auto& stars = *p->GetStageInfo(0).clearStars;
        std::fill(stars.begin(), stars.end(), 0);
        // Spreads the other stars at three per stage from index 0 upwards, so 17 becomes five
        // threes and a two. The largest case, 27, fills indices 0 to 8 exactly and leaves index 9
        // to the played stage.
        for (int i = 0, left = c.otherStars; left > 0; ++i) {
            stars[i] = std::min(3, left);
            left -= stars[i];
        }
        stars[9] = c.storedStars;
        const int coinsBefore = p->coin;
        SetUpStage(0, 100, {false, false, false}, {100, 200, 300});
        GC()->score = c.objective;
        GC()->money = 40;
        GC()->CalculateResult(true);
        const auto& r = GC()->lastResult;
        EXPECT_EQ(r.star, c.stars) << c.name;
        EXPECT_EQ(r.cookies, c.cookies) << c.name;
        EXPECT_EQ(r.trophy, c.trophy) << c.name;
        // A worse replay must not lower the record: 2 stored and 2 earned stays 2.
        EXPECT_EQ(stars[9], std::max(c.storedStars, c.stars)) << c.name;
        EXPECT_EQ(p->coin, coinsBefore + 40) << c.name;
        EXPECT_EQ(p->cookies, c.cookies) << c.name;
        EXPECT_TRUE(GlobalSettings::isPause) << c.name;
        EXPECT_TRUE(dd.Active("Blocker")) << c.name;
    }
}

// The first two boosters raise the score and the money. The boosted score is what counts against
// the goal and the star thresholds: a raw 50 misses the goal of 60 but becomes 61, and a raw 100
// becomes 121, which passes 120 and earns the second star.
TEST_F(StageEndTest, BoostersScaleTheFinalScoreMoneyAndObjective) {
    pd->tempBooster = {true, true, false, false};
    SetUpStage(0, 60, {false, false, false}, {60, 120, 240});
    GC()->score = 50;
    EXPECT_EQ(GC()->GetObjectiveScore(), 61);
    GC()->score = 100;
    GC()->money = 10;
    GC()->CalculateResult(GC()->GetObjectiveScore() >= GC()->goalPoint);
    EXPECT_EQ(GC()->lastResult.score, 121);
    EXPECT_EQ(GC()->lastResult.coin, 13);
    EXPECT_EQ(GC()->lastResult.objective, 121);
    EXPECT_EQ(GC()->lastResult.star, 2);
    EXPECT_EQ(pd->GetStageInfo(0).stageScore->at(0), 121);
    // The boosters last for one stage: storing the result switches all four off.
    EXPECT_EQ(pd->tempBooster, std::vector<bool>(4, false));
}

// A loss still pays the money earned and records the score of 80, but it unlocks no further stage.
TEST_F(StageEndTest, ALossStoresNoStarsNoCookiesAndNoTrophy) {
    SetUpStage();
    GC()->score = 80;
    GC()->money = 7;
    const int coins = pd->coin;
    GC()->CalculateResult(false);
    EXPECT_EQ(GC()->lastResult.star, 0);
    EXPECT_EQ(GC()->lastResult.cookies, 0);
    EXPECT_EQ(GC()->lastResult.trophy, -1);
    EXPECT_EQ(Stars()[0], 0);
    EXPECT_EQ(pd->GetStageInfo(0).stageScore->at(0), 80);
    EXPECT_EQ(pd->coin, coins + 7);
    EXPECT_EQ(pd->stageUnlock, 0);
}

TEST_F(StageEndTest, TheStageEndsOnceEvenAfterAResume) {
    SetUpStage();
    GC()->money = 30;
    const int coins = pd->coin;
    GC()->CalculateResult(true);
    EXPECT_EQ(pd->coin, coins + 30);
    EXPECT_EQ(pd->cookies, 3);
    GC()->SetPause(true);
    GC()->SetPause(false);
    EXPECT_TRUE(GlobalSettings::isPause);  // the result panel keeps the stage still
    // A different amount makes a second payout visible: had either later call gone through, the
    // coins would have grown by more than 30 and a second log line would exist.
    GC()->money = 60;
    GC()->CalculateResult(true);
    GC()->CalculateResult(false);
    EXPECT_EQ(pd->coin, coins + 30);
    EXPECT_EQ(pd->cookies, 3);
    EXPECT_EQ(pd->stageUnlock, 1);
    EXPECT_EQ(eng::LogSink::Count("moneyGet: 30"), 1u);
    EXPECT_EQ(eng::LogSink::Count("moneyGet: 60"), 0u);
}

TEST_F(StageEndTest, BrokenRestrictionsEndTheStageAsALoss) {
    // The flags stand for burnt food, wrong dish and lost customer, in that order. The allowed
    // rows for burnt food and timeout set both other flags, which shows that each event looks at
    // its own flag alone.
    struct Case {
        const char* name;
        std::vector<bool> restrict;
        int action;  // 0 wrong dish, 1 burnt food, 2 customer out of patience
        bool ends;
    } cases[] = {
        {"wrong dish, allowed", {false, false, false}, 0, false},
        {"wrong dish, forbidden", {false, true, false}, 0, true},
        {"burnt, allowed", {false, true, true}, 1, false},
        {"burnt, forbidden", {true, false, false}, 1, true},
        {"timeout, allowed", {true, true, false}, 2, false},
        {"timeout, forbidden", {false, false, true}, 2, true},
    };
    for (const Case& c : cases) {
        eng::TestDriver dd;
        ASSERT_TRUE(OpenStall(dd));
        SetUpStage(0, 100, c.restrict, {100, 200, 300});
        // With this score the stage would otherwise count as won, so the loss can come from the
        // broken restriction alone.
        GC()->score = 500;  // the goal is already reached
        if (c.action == 0) Serve(MakeServedCustomer(100), kMenu, false);
        if (c.action == 1) GC()->BurnCallback();
        if (c.action == 2) GC()->CustomerTimeout(nullptr);
        EXPECT_EQ(GC()->hasEnded, c.ends) << c.name;
        if (c.ends) {
            EXPECT_FALSE(GC()->lastResult.isWin) << c.name;
            EXPECT_EQ(GC()->lastResult.star, 0) << c.name;
            EXPECT_TRUE(GlobalSettings::isPause) << c.name;
        }
        if (c.action == 0) {
            EXPECT_FALSE(GC()->objPicking) << c.name;  // the rest of the serve still ran
        }
    }
}

// The gate reads stageUnlock after the result has raised it. Quiz 0 is due at 3 and quiz 1 at 10,
// if not yet answered: 2 before a first clear becomes 3 and asks quiz 0, while a replay leaves it
// at 2 and asks nothing. The last row starts at 12 and is a replay, so quiz 1 can also come later
// than the tenth.
TEST_F(StageEndTest, QuizGateAfterTheResultIsStored) {
    struct Case {
        const char* name;
        int unlockBefore;
        std::string questions;
        int storedStars;
        int quiz;
    } cases[] = {
        {"third first clear", 2, "", 0, 0},
        {"only the second", 1, "", 0, -1},
        {"third, but a replay", 3 - 1, "", 2, -1},
        {"quiz 0 answered, tenth first clear", 9, "Yes|", 0, 1},
        {"both answered", 9, "Yes|No", 0, -1},
        {"quiz 0 answered, ninth", 8, "No|", 0, -1},
        {"an answer without its separator", 12, "Yes", 1, 1},
    };
    for (const Case& c : cases) {
        eng::TestDriver dd;
        ASSERT_TRUE(OpenStall(dd));
        PlayerData* p = PlayerData::instance.get();
        p->stageUnlock = c.unlockBefore;
        p->questions = c.questions;
        (*p->GetStageInfo(0).clearStars)[0] = c.storedStars;
        SetUpStage();
        GC()->score = 150;
        GC()->CalculateResult(true);
        EXPECT_EQ(GC()->lastResult.quiz, c.quiz) << c.name;
        EXPECT_EQ(GC()->ui->quizNum, c.quiz) << c.name;
    }
}

TEST_F(StageEndTest, TimeOutStopsTheArrivalsOnly) {
    eng::TestDriver dd;
    Options o;
    // The flag under test belongs to GameCustomer, so this stall is opened with customers.
    o.customers = true;
    ASSERT_TRUE(OpenStall(dd, o));
    SetUpStage();
    GC()->StartGame(10);
    dd.Seconds(5.5f);
    ASSERT_NE(GameCustomer::instance.get(), nullptr);
    EXPECT_FALSE(GameCustomer::instance->stopSpawn);
    // Cuts the play time down to 1 s, so the 1.1 s that follow run it out without playing a whole
    // stage.
    GC()->ui->timer->curtime = 1;
    dd.Seconds(1.1f);
    EXPECT_TRUE(GameCustomer::instance->stopSpawn);
    EXPECT_FALSE(GC()->hasEnded);
}

}  // namespace
