// The stall's heads-up display: goal ladder, header rows, banner, counters, pause, and the
// result panel with its ways out.
#include "tests/game/Main/HudFixture.h"

#include "game/Utility/UtilityScript.h"

using namespace hud_test;

namespace {

using GameUIControlTest = HudTest;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGreen{0, 1, 0, 1};
// Not pure yellow: green is 235/255 and blue 4/255, so a label set to {1, 1, 0} would not match.
const eng::Color kYellow{1, 235.f / 255.f, 4.f / 255.f, 1};

TEST_F(GameUIControlTest, GoalLadderPlacesMarksAndColoursTheProgress) {
    // The log line shows that setting the thresholds also redraws the goal, starting from a
    // progress of 0.
    gc->SetStarPoint({8, 12, 15});  // through the stage controller, as a stall sets up
    EXPECT_TRUE(Logged("UpdateGoal: 0"));
    ASSERT_EQ(ui->goalLine.size(), 2u);
    const float w = ui->goalFill->rectTransform()->width();
    EXPECT_FLOAT_EQ(w, 320.f);
    // Each mark sits at its threshold's share of the top one: 320 * 8 / 15 is about 170.7 and 320
    // * 12 / 15 is 256. The top threshold is the end of the bar itself, so three thresholds need
    // only two marks.
    EXPECT_EQ(ui->goalLine[0]->anchoredPosition(), (eng::Vec2{w * 8 / 15, -20}));
    EXPECT_EQ(ui->goalLine[1]->anchoredPosition(), (eng::Vec2{w * 12 / 15, -20}));

    // The text counts towards the next threshold not yet reached, and meeting one exactly moves
    // on: 7 reads 7/8, but 8 reads 8/12. The fill is instead measured against the top threshold
    // throughout, so 8 fills 8/15, and it stops at 1 when 16 passes the top. Colour changes at the
    // second and third thresholds only; the first leaves it white.
    const struct {
        int progress;
        const char* text;
        eng::Color color;
        float fill;
    } cases[] = {
        {0, "0/8", kWhite, 0},          {7, "7/8", kWhite, 7.f / 15},      {8, "8/12", kWhite, 8.f / 15},
        {12, "12/15", kGreen, 12.f / 15}, {15, "15/15", kYellow, 1},       {16, "16/15", kYellow, 1},
    };
    for (const auto& c : cases) {
        ui->UpdateGoal(c.progress);
        EXPECT_EQ(ui->goalTxt->text, c.text) << c.progress;
        EXPECT_EQ(ui->goalTxt->color, c.color) << c.progress;
        EXPECT_FLOAT_EQ(ui->goalFill->fillAmount(), c.fill) << c.progress;
    }

    // Both halves of the text take thousands separators, which the small numbers above can't show.
    ui->SetLadder({1000, 1250, 1500});
    ui->UpdateGoal(1250);
    EXPECT_EQ(ui->goalTxt->text, "1,250/1,500");
}

TEST_F(GameUIControlTest, LadderWithoutTopThresholdKeepsTheMarksInPlace) {
    // With a top threshold of 0 there is nothing to divide by when placing the marks, so they must
    // stay exactly where they were.
    const eng::Vec2 before = ui->goalLine[0]->anchoredPosition();
    ui->SetLadder({0, 0, 0});
    EXPECT_EQ(ui->goalLine[0]->anchoredPosition(), before);
    EXPECT_EQ(ui->goalTxt->text, "0/0");
    ui->SetLadder({5});  // a short list reads as missing thresholds
    EXPECT_EQ(ui->goalTxt->text, "0/5");
}

TEST_F(GameUIControlTest, HeaderShowsRowsForBoughtUpgradesAndActiveBoosters) {
    EXPECT_EQ(ui->upgradeCount, 4);
    EXPECT_EQ(ui->boosterCount, 4);
    // After the title come the upgrade names, their levels, the booster flags and the mode. The
    // lists count from 0 and the rows from 1, so levels {0, 2, 3, 0} show Upgrade2 and Upgrade3,
    // and the flags show Booster1 and Booster4. A level of 0 hides its row even though it has a
    // name.
    ui->SetStage("STAGE 3", {"Score x1.1", "Coin x1.2", "Wait x0.9", "Cook x0.8"}, {0, 2, 3, 0},
                 {true, false, false, true}, 2);
    EXPECT_EQ(ui->stageTxt->text, "STAGE 3");
    EXPECT_EQ(ui->modeIcon->sprite, eng::Resources::LoadSprite("UI/Hud/Mode2"));
    const std::string g = "StallHud/Display/UpgradeGroup/";
    EXPECT_TRUE(d.Active("StallHud/Display/UpgradeGroup"));
    EXPECT_FALSE(d.Active(g + "Upgrade1"));
    EXPECT_TRUE(d.Active(g + "Upgrade2"));
    EXPECT_TRUE(d.Active(g + "Upgrade3"));
    EXPECT_FALSE(d.Active(g + "Upgrade4"));
    EXPECT_EQ(Label(g + "Upgrade2/Name"), "Coin x1.2");
    EXPECT_EQ(Label(g + "Upgrade2/Level"), "Lv.2");
    EXPECT_EQ(Label(g + "Upgrade3/Name"), "Wait x0.9");
    // Level 3 is the top one and reads as MAX instead of a number.
    EXPECT_EQ(Label(g + "Upgrade3/Level"), "Lv.MAX");
    const std::string b = "StallHud/Display/BoosterGroup/";
    EXPECT_TRUE(d.Active("StallHud/Display/BoosterGroup"));
    EXPECT_TRUE(d.Active(b + "Booster1"));
    EXPECT_FALSE(d.Active(b + "Booster2"));
    EXPECT_FALSE(d.Active(b + "Booster3"));
    EXPECT_TRUE(d.Active(b + "Booster4"));
    EXPECT_TRUE(d.Active("StallHud/Display/UpgradeGroup/Heading"));

    // A lesson's header: nothing bought, nothing active.
    ui->SetStage("", {"", "", "", ""}, {0, 0, 0, 0}, {false, false, false, false}, 0);
    // With no row to show, the whole group goes, and its heading with it.
    EXPECT_FALSE(d.Active("StallHud/Display/UpgradeGroup"));
    EXPECT_FALSE(d.Active("StallHud/Display/BoosterGroup"));
    EXPECT_EQ(ui->modeIcon->sprite, eng::Resources::LoadSprite("UI/Hud/Mode0"));
}

TEST_F(GameUIControlTest, HeaderToleratesShortListsAndLevelsPastTheTop) {
    // A three-slot stall hands three names; a damaged save may hold a level above 3.
    ui->SetStage("STAGE 1", {"Score", "Coin", "Wait"}, {1, 0, 7}, {false, true}, 9);
    const std::string g = "StallHud/Display/UpgradeGroup/";
    EXPECT_EQ(Label(g + "Upgrade1/Level"), "Lv.1");
    EXPECT_EQ(Label(g + "Upgrade3/Level"), "Lv.MAX");
    // The fourth slot has neither a name nor a level here, which must read as not bought.
    EXPECT_FALSE(d.Active(g + "Upgrade4"));
    EXPECT_TRUE(d.Active("StallHud/Display/BoosterGroup/Booster2"));
    // There is no icon for mode 9: the sprite ends up null, and the rest of the header is filled
    // in all the same.
    EXPECT_EQ(ui->modeIcon->sprite, nullptr);
}

TEST_F(GameUIControlTest, BannerShowsForTwoSecondsAndLessonsNameTheirStage) {
    // Stage ids count from 0, so 2 is shown as 3. It has to be set before SetStageOpen, which
    // builds the title from it.
    GlobalSettings::stageID = 2;
    ui->SetStageOpen();
    EXPECT_EQ(ui->stageTxt->text, "TUTORIAL - 3");
    ui->StartCoroutine(ui->StageInitial());
    // No frame has run yet: the coroutine shows the banner as soon as it is started, not one frame
    // later.
    EXPECT_FLOAT_EQ(ui->stageInit->alpha, 1);
    EXPECT_TRUE(ui->stageInit->interactable);
    // The two waits bracket the two seconds: still shown at 1.95, gone by 2.05. The margin leaves
    // room for whole frames.
    d.Seconds(1.95f);
    EXPECT_FLOAT_EQ(ui->stageInit->alpha, 1);
    d.Seconds(0.1f);
    EXPECT_FLOAT_EQ(ui->stageInit->alpha, 0);
    // Alpha alone is not enough, as an invisible group could still catch the taps meant for the
    // stall beneath it.
    EXPECT_FALSE(ui->stageInit->interactable);
    EXPECT_FALSE(ui->stageInit->blocksRaycasts);
}

TEST_F(GameUIControlTest, CountersRulesAndCookieJar) {
    ui->SetScore(1234567);
    ui->SetHeart(0);
    ui->SetMoney(2500);
    EXPECT_EQ(ui->scoreTxt->text, "1,234,567");
    EXPECT_EQ(ui->heartTxt->text, "0");
    EXPECT_EQ(ui->moneyTxt->text, "2,500");

    gc->SetGoal(0, 100, {true, false, true});
    EXPECT_TRUE(d.Active("StallHud/Display/Rule0"));
    EXPECT_FALSE(d.Active("StallHud/Display/Rule1"));
    EXPECT_TRUE(d.Active("StallHud/Display/Rule2"));

    ui->UpdateCookies(1500);
    // The cookie count has no thousands separator, unlike the score and the money.
    EXPECT_EQ(ui->cookiesText->text, "1500");
    EXPECT_EQ(ui->cookiesImg->color, (eng::Color{1, 1, 1, 1}));
    ui->UpdateCookies(0);
    EXPECT_EQ(ui->cookiesText->text, "0");
    // An empty jar is dimmed to half alpha, not hidden.
    EXPECT_EQ(ui->cookiesImg->color, (eng::Color{1, 1, 1, 0.5f}));
}

TEST_F(GameUIControlTest, PauseAndResumeButtonsHoldThePlay) {
    StartPlay();
    ASSERT_TRUE(ui->selfCanvas->interactable);
    ASSERT_FALSE(ui->timer->stop);
    // Sounds made so far are taken and dropped, so that the count below covers the tap alone.
    d.TakeSounds();
    ASSERT_TRUE(d.TapOn("StallHud/Display/PauseBtn"));
    EXPECT_TRUE(GlobalSettings::isPause);
    EXPECT_TRUE(d.Active("StallHud/PausePanel"));
    EXPECT_TRUE(ui->timer->stop);
    EXPECT_EQ(CountSound(d.TakeSounds(), "Pause"), 1);
    // The time left is compared across two seconds of running frames, so a timer that only looked
    // paused would fail here.
    const float left = ui->timer->curtime;
    d.Seconds(2);
    EXPECT_FLOAT_EQ(ui->timer->curtime, left);

    ASSERT_TRUE(d.TapOn("StallHud/PausePanel/Window/ResumeBtn"));
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_FALSE(d.Active("StallHud/PausePanel"));
    EXPECT_FALSE(ui->timer->stop);
    EXPECT_EQ(CountSound(d.TakeSounds(), "Button1"), 1);
    d.Seconds(1.05f);
    EXPECT_LT(ui->timer->curtime, left);
}

TEST_F(GameUIControlTest, WinShowsStarsRewardsAndTheTrophyReached) {
    // Stall 4 had 9 stars; a first clear with 2 stars reaches the first trophy.
    GlobalSettings::stageSel = 4;
    GlobalSettings::stageID = 5;
    (*pd->GetStageInfo(4).clearStars)[0] = 3;
    (*pd->GetStageInfo(4).clearStars)[1] = 3;
    (*pd->GetStageInfo(4).clearStars)[2] = 3;
    pd->tempBooster = {true, false, false, false};
    StartPlay();
    // The result is worked out from these two values, so they must be in place before
    // CalculateResult.
    gc->score = 250;
    gc->money = 1200;
    d.TakeSounds();
    gc->CalculateResult(true);
    d.Frame();

    EXPECT_EQ(ui->scoreResultTxt->text, "250");
    EXPECT_TRUE(d.Active("StallHud/ResultPanel/Window/CoinResult"));
    EXPECT_EQ(ui->coinResultTxt->text, "x 1,500");  // money booster: 1200 x 1.25
    EXPECT_TRUE(d.Active("StallHud/ResultPanel/Window/CookiesResult"));
    EXPECT_EQ(ui->cookiesResultTxt->text, "x 3");
    EXPECT_TRUE(d.Active("StallHud/ResultPanel/Window/Star1"));
    EXPECT_TRUE(d.Active("StallHud/ResultPanel/Window/Star2"));
    EXPECT_FALSE(d.Active("StallHud/ResultPanel/Window/Star3"));
    EXPECT_EQ(ui->resultText->text, UtilityScript::SetThai("ผ่านด่าน"));  // the win heading, in the player's language
    EXPECT_EQ(CountSound(d.TakeSounds(), "Clear"), 1);
    EXPECT_TRUE(d.Active("StallHud/ResultPanel/Window/TrophyResult"));
    ASSERT_NE(ui->trophyResultImg->sprite, nullptr);
    // The path holds the stall, 4, and the trophy, 0 for the first: 9 stars and 2 new ones make
    // 11.
    EXPECT_EQ(ui->trophyResultImg->sprite->path, "TrophyIcon/4_0");
    // Boosters last for one play: the result clears all four flags.
    EXPECT_EQ(pd->tempBooster, std::vector<bool>(4, false));
    // An id of -1 means that no quiz is due after this result.
    EXPECT_TRUE(Logged("qID: -1"));
    EXPECT_EQ(ui->quizNum, -1);
    // The panel needs time to come up, so it is checked as shown only after half a second.
    d.Seconds(0.5f);
    EXPECT_TRUE(Shown(ui->resultCanvas));
}

TEST_F(GameUIControlTest, LossShowsFailInRedWithCoinsEarnedBeforeIt) {
    StartPlay();
    gc->money = 15;
    d.TakeSounds();
    gc->CalculateResult(false);
    d.Frame();
    EXPECT_EQ(ui->resultText->text, "FAIL");
    EXPECT_EQ(ui->resultText->color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(CountSound(d.TakeSounds(), "Lose"), 1);
    for (const char* s : {"Star1", "Star2", "Star3"}) EXPECT_FALSE(d.Active(std::string("StallHud/ResultPanel/Window/") + s));
    EXPECT_TRUE(d.Active("StallHud/ResultPanel/Window/CoinResult"));
    // No booster is active, so the 15 coins are shown as earned.
    EXPECT_EQ(ui->coinResultTxt->text, "x 15");
    EXPECT_FALSE(d.Active("StallHud/ResultPanel/Window/CookiesResult"));
    EXPECT_FALSE(d.Active("StallHud/ResultPanel/Window/TrophyResult"));
    ASSERT_EQ(ui->resultImg.size(), 2u);
    EXPECT_EQ(ui->resultImg[0]->sprite, ui->failIcon[0]);
    EXPECT_EQ(ui->resultImg[1]->sprite, ui->failIcon[1]);
    // Without this the two comparisons above would also pass with every sprite null.
    EXPECT_NE(ui->failIcon[0], nullptr);

    // The coin row depends on the amount, not on winning or losing: with 0 coins it is hidden.
    ui->SetResult(0, 0, 0, 0, -1, -1);
    EXPECT_FALSE(d.Active("StallHud/ResultPanel/Window/CoinResult"));
}

TEST_F(GameUIControlTest, ExitToMapNeverAsksTheDueQuiz) {
    RegisterStandIn("MapScene");
    // The last argument is the id of the quiz that is due, here the first one.
    ui->SetResult(100, 10, 0, 1, -1, 0);
    EXPECT_TRUE(Logged("qID: 0"));
    d.Frames(6);
    // Boosters and the block are raised by hand, so the checks below prove that leaving by this
    // button clears them.
    pd->tempBooster = {true, true, true, true};
    GlobalSettings::isBlock = true;
    d.TakeSounds();
    ASSERT_TRUE(d.TapOn("StallHud/ResultPanel/Window/MapBtn"));
    EXPECT_TRUE(Logged("Change scene: MapScene"));
    EXPECT_EQ(CountSound(d.TakeSounds(), "Button1"), 1);
    EXPECT_FALSE(Shown(ui->quiz->selfCanvas));
    EXPECT_EQ(pd->questions, "");
    EXPECT_EQ(pd->tempBooster, std::vector<bool>(4, false));
    // The display stops taking input at once, so no second button can be pressed while the scene
    // changes.
    EXPECT_FALSE(ui->selfCanvas->interactable);
    // The loading screen holds the block while it shows; once it is gone nothing is left raised.
    ASSERT_TRUE(d.RunUntil([] { return ActiveScene() == "MapScene"; }, 2));
    d.Seconds(0.6f);
    EXPECT_FALSE(GlobalSettings::isBlock);
    EXPECT_FALSE(GlobalSettings::isPause);
}

TEST_F(GameUIControlTest, ReplayAsksTheQuizFirstThenOpensTheStagePanelOnce) {
    GlobalSettings::stageID = 3;
    pd->GetStageInfo(0).tutorialCount = 1;
    ui->SetResult(100, 10, 0, 1, -1, 0);
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/ResultPanel/Window/ReplayBtn"));
    // The due quiz is handed to the quiz panel and forgotten here in the same step. That is why
    // the second replay further down opens the stage panel without a question.
    EXPECT_EQ(ui->quizNum, -1);
    EXPECT_EQ(ui->quiz->curQuiz, 0);
    // The stage panel waits for the answer and must not open behind the question.
    EXPECT_FALSE(Shown(ui->stageDetail->selfCanvas));
    d.Frames(6);
    EXPECT_TRUE(Shown(ui->quiz->selfCanvas));
    EXPECT_TRUE(Hidden(ui->resultCanvas));
    EXPECT_EQ(Label("StallHud/QuizPanel/Window/Question"), "อยากทำอาหารไทยไหม?");

    ASSERT_TRUE(d.TapOn("StallHud/QuizPanel/Window/YesBtn"));
    // The first answer is stored with a separator after it, ready for the second to be appended.
    EXPECT_EQ(pd->questions, "Yes|");
    // The answer is already in the save file, without waiting for another stage to end.
    EXPECT_EQ(OnDisk().question, "Yes|");
    d.Frames(6);
    EXPECT_TRUE(Hidden(ui->quiz->selfCanvas));
    EXPECT_TRUE(Shown(ui->stageDetail->selfCanvas));
    // The selection counts from 0 and the title from 1, so stage id 3 reads STAGE 4.
    EXPECT_EQ(ui->stageDetail->curSel, 3);
    EXPECT_EQ(ui->stageDetail->targetStage, "GameKanomjeen");
    EXPECT_EQ(ui->stageDetail->stageName->text, "STAGE 4");

    // Back to the result panel and replay again: no second question.
    d.TakeSounds();
    ASSERT_TRUE(d.TapOn("StallHud/StagePanel/Window/CloseBtn"));
    EXPECT_EQ(CountSound(d.TakeSounds(), "Button1"), 1);
    d.Frames(6);
    EXPECT_TRUE(Hidden(ui->stageDetail->selfCanvas));
    EXPECT_TRUE(Shown(ui->resultCanvas));
    ASSERT_TRUE(d.TapOn("StallHud/ResultPanel/Window/ReplayBtn"));
    d.Frames(6);
    EXPECT_TRUE(Hidden(ui->quiz->selfCanvas));
    EXPECT_TRUE(Shown(ui->stageDetail->selfCanvas));
    EXPECT_EQ(pd->questions, "Yes|");
}

TEST_F(GameUIControlTest, ExitAsksTheSecondQuestionThenGoesToTheSelection) {
    RegisterStandIn("SelectScene");
    GlobalSettings::SetLang("EN");
    // The first question counts as answered, so the new answer must be added after it and not
    // replace it.
    pd->questions = "Yes|";
    ui->SetResult(100, 10, 0, 1, -1, 1);
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/ResultPanel/Window/ExitBtn"));
    // Leaving is put off until the question is answered; the scene change is logged only after the
    // tap on NoBtn.
    EXPECT_FALSE(Logged("Change scene: SelectScene"));
    d.Frames(6);
    EXPECT_EQ(Label("StallHud/QuizPanel/Window/Question"), "Would you like to\nvisit Thailand?");
    EXPECT_EQ(Label("StallHud/QuizPanel/Window/YesBtn/Label"), "Yes");
    EXPECT_EQ(Label("StallHud/QuizPanel/Window/NoBtn/Label"), "No");
    GlobalSettings::isBlock = true;
    ASSERT_TRUE(d.TapOn("StallHud/QuizPanel/Window/NoBtn"));
    // The second answer gets no separator after it, unlike the first.
    EXPECT_EQ(pd->questions, "Yes|No");
    EXPECT_TRUE(Logged("Change scene: SelectScene"));
    ASSERT_TRUE(d.RunUntil([] { return ActiveScene() == "SelectScene"; }, 2));
    d.Seconds(0.6f);
    EXPECT_FALSE(GlobalSettings::isBlock);
}

TEST_F(GameUIControlTest, ExitWithoutQuizGoesStraightToTheSelection) {
    // The same result as in the test above but with -1 as the quiz id, so the exit has nothing to
    // wait for.
    ui->SetResult(100, 10, 0, 1, -1, -1);
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/ResultPanel/Window/ExitBtn"));
    EXPECT_TRUE(Logged("Change scene: SelectScene"));
    EXPECT_FALSE(Shown(ui->quiz->selfCanvas));
}

}  // namespace
