// The stage panel: the stage's goals and best results, the booster toggles against the purse,
// entering the stage or its lesson, and the replay from a stall's result panel.
#include "tests/game/Main/HudFixture.h"

#include "engine/core/world.h"
#include "game/Main/GameData.h"
#include "game/Utility/NumberFormat.h"

using namespace hud_test;

namespace {

// The stage panel is tested inside a stall's screen: Open binds it to a stall, fills it with one
// stage and fades it in, and the tests then tap its boosters and its start button. Choosing
// boosters changes just a running total and the toggles; coins are taken and flags written on
// entering, which then asks for the play scene or its lesson. Messages come up in the shared box
// and have to be closed before the next tap on the panel. The two replay tests reach the same
// panel from the result panel instead of through Open.
struct StageDetailTest : HudTest {
    void SetUp() override {
        HudTest::SetUp();
        TakePanel();
    }
    // Kept apart from SetUp because Reopen builds a new screen, after which the old pointer must
    // not be used and the panel has to be taken again.
    void TakePanel() {
        sd = ui->stageDetail;
        ASSERT_NE(sd, nullptr);
    }
    // Binds the panel to a stall and shows a stage, as the selection scene does.
    // The lesson rule only picks a lesson scene that exists.
    static void EnsureScene(const std::string& name) {
        // An empty scene is enough, since the tests look at the request for the change and not at
        // what loads. The check leaves a scene that is already registered as it is.
        if (!eng::World::HasScene(name)) eng::World::RegisterScene(name, [](eng::Scene&) {});
    }
    // The order matters: Initial sets the stall that ShowDetail takes its stage from, and the
    // panel is shown once it is filled. The frames at the end let the fade finish so that the
    // buttons take taps.
    void Open(const std::string& scene, int stall, int stage) {
        GlobalSettings::stageSel = stall;
        sd->Initial(scene, stall);
        sd->ShowDetail(stage);
        sd->SetShow(true);
        d.Frames(6);
    }
    bool TapBooster(int i) { return d.TapOn("StallHud/StagePanel/Window/Booster" + std::to_string(i)); }
    std::string Price(int i) { return Label("StallHud/StagePanel/Window/Booster" + std::to_string(i) + "/Price"); }
    bool BoxShown() const { return d.Active("StallHud/StagePanel/Window/BoosterBox"); }
    std::string Total() { return Label("StallHud/StagePanel/Window/BoosterBox/BoosterTotal"); }
    // Confirms through the box itself and lets it fade, so that it no longer lies over the panel
    // when the next booster is tapped.
    void CloseMessage() {
        box->Confirm();
        d.Frames(6);
    }

    StageDetail* sd = nullptr;
};

TEST_F(StageDetailTest, ShowsTheStageGoalsBestResultsAndRules) {
    const struct {
        const char* lang;
        int stall, stage;
    } cases[] = {{"TH", 0, 0}, {"EN", 2, 4}, {"TH", 3, 9}, {"EN", 8, 6}};
    for (const auto& c : cases) {
        GlobalSettings::SetLang(c.lang);
        StageInfo& info = pd->GetStageInfo(c.stall);
        (*info.clearStars)[c.stage] = 2;
        (*info.stagePoints)[c.stage] = 1234;
        (*info.stageScore)[c.stage] = 56789;
        Open("Game", c.stall, c.stage);
        // The expected values come from the same stage table the panel reads, so the test follows
        // a change of the table; the best results are the numbers written just above.
        const StageData data = GameData::GetStageData(c.stall, c.stage);
        const std::string at = std::string(c.lang) + " stall " + std::to_string(c.stall) + " stage " + std::to_string(c.stage);

        EXPECT_EQ(sd->stageName->text, "STAGE " + std::to_string(c.stage + 1)) << at;
        ASSERT_EQ(sd->goalText.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sd->goalText[i]->text, NumberFormat::Grouped(data.starPoint[i])) << at;
            // Two stars were stored, so the first two pictures use sprite 1 and the third uses
            // sprite 0.
            EXPECT_EQ(sd->stars[i]->sprite, sd->starSprite[i < 2 ? 1 : 0]) << at;
            EXPECT_EQ(sd->ruleActive[i]->activeSelf(), static_cast<bool>(data.restrict[i])) << at;
        }
        EXPECT_EQ(sd->playerHigh->text, "1,234") << at;
        EXPECT_EQ(sd->highScoreTxt->text, "56,789") << at;
        EXPECT_EQ(sd->timeTxt->text, std::to_string(data.playTime)) << at;
        const bool th = std::string(c.lang) == "TH";
        const char* type = data.modeNum == 2 ? (th ? "จำนวนเมนู" : "Menu")
                           : data.modeNum == 1 ? (th ? "จำนวนหัวใจ" : "Heart")
                                               : (th ? "คะแนน" : "Score");
        EXPECT_EQ(sd->stageTypeTxt->text, type) << at;
        EXPECT_EQ(sd->typeIcon->sprite, sd->typeSprite[data.modeNum]) << at;
        ASSERT_NE(sd->gameIcon->sprite, nullptr);
        EXPECT_EQ(sd->gameIcon->sprite->path, "StageIcon/" + std::to_string(c.stall)) << at;
    }
}

TEST_F(StageDetailTest, ModesHaveTheirNames) {
    // One stage of each objective mode somewhere in the tables.
    bool seen[3] = {false, false, false};
    for (int stall = 0; stall < 10; ++stall)
        for (int stage = 0; stage < 10; ++stage) {
            const int mode = GameData::GetStageData(stall, stage).modeNum;
            // The first stage found for a mode is opened and the later ones are skipped, so at
            // most three of the hundred are shown. Only mode 0 has to exist in the tables; the
            // other two are checked if they turn up.
            if (mode < 0 || mode > 2 || seen[mode]) continue;
            seen[mode] = true;
            GlobalSettings::SetLang("EN");
            Open("Game", stall, stage);
            const char* const names[] = {"Score", "Heart", "Menu"};
            EXPECT_EQ(sd->stageTypeTxt->text, names[mode]);
        }
    EXPECT_TRUE(seen[0]);
}

TEST_F(StageDetailTest, MissingStallIconLeavesTheIconEmpty) {
    sd->iconPath = "NoIcons/";
    Open("GameKanomjeen", 0, 0);
    EXPECT_EQ(sd->gameIcon->sprite, nullptr);
    EXPECT_EQ(sd->GetGameIcon(), nullptr);
}

// The purse holds 250 and the boosters cost 100, 100, 300 and 300. Two cheap ones fit with a total
// of 200. A refused booster must leave its toggle, its price label and the total as they were, and
// switching one off takes its price out of the total again.
TEST_F(StageDetailTest, BoostersAreCheckedAgainstThePurseWithThoseAlreadyChosen) {
    pd->coin = 250;
    Open("GameKanomjeen", 0, 0);
    EXPECT_FALSE(BoxShown());
    d.TakeSounds();

    ASSERT_TRUE(TapBooster(0));
    EXPECT_EQ(sd->totalCost, 100);
    EXPECT_EQ(Price(0), "เปิดใช้");
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Total(), "100");
    EXPECT_EQ(CountSound(d.TakeSounds(), "Purchase"), 1);

    ASSERT_TRUE(TapBooster(1));
    EXPECT_EQ(sd->totalCost, 200);
    EXPECT_EQ(Total(), "200");

    ASSERT_TRUE(TapBooster(2));  // 200 + 300 > 250
    EXPECT_FALSE(sd->toggleBoost[2]);
    EXPECT_EQ(sd->totalCost, 200);
    EXPECT_EQ(Price(2), "300");
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->header->text, UtilityScript::SetThai("เงินไม่พอ"));
    EXPECT_EQ(box->detailText->text, UtilityScript::SetThai("คุณมีเงินไม่พอซื้อบูสเตอร์นี้"));
    // The message is a plain notice, so no action may hang on its confirm button.
    EXPECT_FALSE(box->confirmAction);
    CloseMessage();

    d.TakeSounds();
    ASSERT_TRUE(TapBooster(1));
    EXPECT_FALSE(sd->toggleBoost[1]);
    EXPECT_EQ(sd->totalCost, 100);
    EXPECT_EQ(Price(1), "100");
    EXPECT_EQ(Total(), "100");
    EXPECT_EQ(CountSound(d.TakeSounds(), "Cancel"), 1);

    // The last chosen booster off: the total box goes.
    ASSERT_TRUE(TapBooster(0));
    EXPECT_EQ(sd->totalCost, 0);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(pd->coin, 250);  // nothing is paid while choosing
}

TEST_F(StageDetailTest, EnglishBoosterLabelsAndMessage) {
    GlobalSettings::SetLang("EN");
    // One coin less than booster 3 costs.
    pd->coin = 299;
    Open("GameKanomjeen", 0, 0);
    ASSERT_TRUE(TapBooster(3));
    EXPECT_FALSE(sd->toggleBoost[3]);
    EXPECT_EQ(box->header->text, "Not enough coin");
    EXPECT_EQ(box->detailText->text, "You don't have enough coin to buy this booster.");
    CloseMessage();
    ASSERT_TRUE(TapBooster(1));
    EXPECT_EQ(Price(1), "Boost on");
    // The panel has four boosters, so 7 is out of range: it must be logged and change nothing.
    sd->TogglerBooster(7);  // no such booster
    EXPECT_TRUE(Logged("TogglerBooster: no booster 7"));
}

TEST_F(StageDetailTest, EachOpeningStartsWithoutBoostersAndSilently) {
    pd->coin = 1000;
    Open("GameKanomjeen", 0, 0);
    ASSERT_TRUE(TapBooster(0));
    ASSERT_TRUE(TapBooster(3));
    EXPECT_EQ(sd->totalCost, 400);
    d.TakeSounds();
    // The panel is filled again without being closed first. Toggles, labels and the total box all
    // return to their start, and this must not sound as if the player had switched the boosters
    // off.
    sd->ShowDetail(1);
    EXPECT_EQ(sd->totalCost, 0);
    EXPECT_EQ(sd->toggleBoost, std::vector<bool>(4, false));
    EXPECT_EQ(Price(0), "100");
    EXPECT_EQ(Price(3), "300");
    EXPECT_FALSE(BoxShown());
    const auto sounds = d.TakeSounds();
    EXPECT_EQ(CountSound(sounds, "Cancel"), 0);
}

TEST_F(StageDetailTest, EnteringPaysTheBoostersAndSavesBeforeTheSceneChanges) {
    pd->coin = 500;
    // One lesson counted as seen keeps stage 0 of this stall from leading to the lesson scene.
    pd->GetStageInfo(0).tutorialCount = 1;
    Open("GameKanomjeen", 0, 0);
    ASSERT_TRUE(TapBooster(0));
    ASSERT_TRUE(TapBooster(2));
    d.TakeSounds();
    ASSERT_TRUE(d.TapOn("StallHud/StagePanel/Window/StartBtn"));
    EXPECT_EQ(pd->coin, 100);
    EXPECT_EQ(pd->tempBooster, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(OnDisk().coin, 100);
    // The old scene is still active here, so the payment and the save are both done before the
    // change lands: 500 - 100 - 300 leaves 100 in the profile and on disk.
    EXPECT_EQ(eng::World::Get().activeScene()->name, "HudFixture");
    EXPECT_TRUE(Logged("Change scene: GameKanomjeen"));
    EXPECT_EQ(CountSound(d.TakeSounds(), "Start"), 1);
    EXPECT_TRUE(d.Active("StallHud/StageBlocker"));
    EXPECT_FALSE(d.Active("StallHud/Display"));  // the screen's main panel goes

    // A second tap while the scene loads pays nothing more.
    sd->EnterStage();
    EXPECT_EQ(pd->coin, 100);
}

TEST_F(StageDetailTest, EnteringWithoutBoostersKeepsTheProfilesFlags) {
    pd->tempBooster = {false, true, false, false};
    pd->GetStageInfo(0).tutorialCount = 1;
    Open("GameKanomjeen", 0, 0);
    sd->EnterStage();
    // With no booster chosen the flags are not overwritten, so what the profile already held goes
    // on into the stage.
    EXPECT_EQ(pd->tempBooster, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(pd->coin, 500);
}

TEST_F(StageDetailTest, EnteringRefusesBoostersThePurseNoLongerCovers) {
    pd->coin = 600;
    pd->GetStageInfo(0).tutorialCount = 1;
    Open("GameKanomjeen", 0, 0);
    ASSERT_TRUE(TapBooster(2));
    ASSERT_TRUE(TapBooster(3));
    ASSERT_EQ(sd->totalCost, 600);
    // Both boosters were affordable when tapped, so entering has to compare the total with the
    // purse once more. At 600 against 500 it takes nothing, sets no flag and stays on the screen.
    pd->coin = 500;  // spent elsewhere meanwhile
    sd->EnterStage();
    EXPECT_EQ(pd->coin, 500);
    EXPECT_EQ(pd->tempBooster, std::vector<bool>(4, false));
    EXPECT_TRUE(box->isOpen);
    EXPECT_FALSE(Logged("Change scene: GameKanomjeen"));
}

// A stage opens a lesson if it has one and the count of lessons seen has not passed it. Stall 2
// has lessons on stages up to 3: with 2 seen, stages 2 and 3 give a lesson, while 1 and 4 give the
// play scene. Stall 5 has its second lesson on stage 2 and none on stage 1, so with 1 seen stage 1
// plays and stage 2 teaches.
TEST_F(StageDetailTest, LessonOrPlaySceneByLessonsSeen) {
    const struct {
        int stall;
        const char* scene;
        int seen, stage;
        bool lesson;
    } cases[] = {
        {0, "GameKanomjeen", 0, 0, true},  {0, "GameKanomjeen", 1, 0, false}, {0, "GameKanomjeen", 0, 1, false},
        {2, "GameRadna", 2, 1, false},     {2, "GameRadna", 2, 2, true},      {2, "GameRadna", 2, 3, true},
        {2, "GameRadna", 2, 4, false},     {2, "GameRadna", 4, 3, false},     {5, "GamePadThai", 0, 1, false},
        {5, "GamePadThai", 1, 1, false},   {5, "GamePadThai", 0, 0, true},    {5, "GamePadThai", 1, 2, true},
    };
    // The lesson scenes are registered before the first case, because a missing one would make the
    // panel fall back to the play scene.
    for (const auto& c : cases) EnsureScene(std::string(c.scene) + "_Tutorial");
    for (const auto& c : cases) {
        // A fresh stall scene each time: a scene change that lands would take the panel away.
        Reopen();
        TakePanel();
        pd->GetStageInfo(c.stall).tutorialCount = c.seen;
        Open(c.scene, c.stall, c.stage);
        // The mark is taken right before entering, so a scene change logged by an earlier case
        // cannot satisfy this one.
        mark = d.LogMark();
        sd->EnterStage();
        const std::string want = std::string(c.scene) + (c.lesson ? "_Tutorial" : "");
        EXPECT_TRUE(Logged("Change scene: " + want)) << c.scene << " seen " << c.seen << " stage " << c.stage;
        EXPECT_EQ(GlobalSettings::stageID, c.stage);
    }
}

TEST_F(StageDetailTest, ShowingHidesTheBackButtonAndHidingClicks) {
    // This screen's panel gets a stand-alone object as its back button, so that the hiding and the
    // return can be seen on it.
    auto* back = eng::GameObject::Create("BackBtn");
    sd->backBtn = back;
    sd->SetShow(true);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(d.Active("StallHud/StageBlocker"));
    d.TakeSounds();
    sd->SetShow(false);
    d.Frame();
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(d.Active("StallHud/StageBlocker"));
    EXPECT_EQ(CountSound(d.TakeSounds(), "Button1"), 1);
    EXPECT_TRUE(d.Active("StallHud/StagePanel"));  // faded, not deactivated
}

TEST_F(StageDetailTest, ReplayFromTheResultPanelEntersTheSameStageWithNewBoosters) {
    GlobalSettings::stageSel = 0;
    GlobalSettings::stageID = 3;
    GlobalSettings::curStage = "GameKanomjeen";
    pd->GetStageInfo(0).tutorialCount = 1;
    pd->tempBooster = {true, true, false, false};
    pd->coin = 350;
    ui->SetResult(100, 10, 0, 1, -1, -1);
    // The result clears the flags of the boosters used in the finished round, so they are not
    // carried into the replay for free.
    EXPECT_EQ(pd->tempBooster, std::vector<bool>(4, false));
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/ResultPanel/Window/ReplayBtn"));
    d.Frames(6);
    ASSERT_TRUE(Shown(sd->selfCanvas));
    EXPECT_EQ(Label("StallHud/StagePanel/Currency/MoneyText"), "350");
    EXPECT_EQ(sd->stageName->text, "STAGE 4");
    EXPECT_EQ(sd->totalCost, 0);

    ASSERT_TRUE(TapBooster(1));
    ASSERT_TRUE(d.TapOn("StallHud/StagePanel/Window/StartBtn"));
    // Booster 1 costs 100 of the 350 coins, and the stage index stays 3, shown as STAGE 4.
    EXPECT_EQ(pd->coin, 250);
    EXPECT_EQ(pd->tempBooster, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(GlobalSettings::stageID, 3);
    EXPECT_TRUE(Logged("Change scene: GameKanomjeen"));
}

TEST_F(StageDetailTest, AStallWithoutItsLessonSceneOpensThePlayScene) {
    TakePanel();
    // By the count of lessons seen, stage 0 should open a lesson here; the play scene is expected
    // because no scene with the lesson's name is registered.
    pd->GetStageInfo(0).tutorialCount = 0;
    Open("GameNoLessonYet", 0, 0);
    mark = d.LogMark();
    sd->EnterStage();
    EXPECT_TRUE(Logged("Change scene: GameNoLessonYet"));
    EXPECT_FALSE(Logged("Change scene: GameNoLessonYet_Tutorial"));
}

TEST_F(StageDetailTest, ReplayIntoAnUnseenLessonOpensTheLessonScene) {
    EnsureScene("GameRadna_Tutorial");
    GlobalSettings::stageSel = 2;
    // With one lesson seen, stage 1 of stall 2 is the next lesson. The stall, stage and scene name
    // come from the globals, as the panel is reached through the replay button and not bound by
    // the test.
    GlobalSettings::stageID = 1;
    GlobalSettings::curStage = "GameRadna";
    pd->GetStageInfo(2).tutorialCount = 1;
    ui->SetResult(100, 10, 0, 1, -1, -1);
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/ResultPanel/Window/ReplayBtn"));
    d.Frames(6);
    ASSERT_TRUE(d.TapOn("StallHud/StagePanel/Window/StartBtn"));
    EXPECT_TRUE(Logged("Change scene: GameRadna_Tutorial"));
}

}  // namespace
