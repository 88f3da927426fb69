// The selection screen: which stage points take taps for a stall's stars, their looks, the star
// total, the place photo, and what the screen hands its panels.
#include "tests/game/Stage/SelectFixture.h"

#include "game/Main/TapEffect.h"
#include "game/Tutorial/TutorialList.h"
#include "game/Utility/ParallaxBG.h"
#include "tests/game/CopyCheck.h"

using namespace select_test;

namespace {

// The originals are gathered from the open scene: the ripple object of the TapEffects and the
// child layers of the ParallaxBGs. A copy is compared with its original by its list of component
// classes, so a component that gets lost in copying fails the test with the original's name.
TEST_F(SelectTest, WhatTheScreenCopiesWhileRunningKeepsEveryComponent) {
    Open();
    std::vector<const eng::GameObject*> copied;
    for (const auto& root : eng::World::Get().activeScene()->roots()) {
        for (TapEffect* fx : root->GetComponentsInChildren<TapEffect>(true)) copied.push_back(fx->tapEff);
        for (ParallaxBG* bg : root->GetComponentsInChildren<ParallaxBG>(true))
            for (const auto& layer : bg->transform().children()) copied.push_back(layer.get());
    }
    // Without a floor on the count, an empty list would skip the loop and the test would pass
    // having checked nothing.
    ASSERT_GE(copied.size(), 2u);
    for (const eng::GameObject* original : copied) {
        ASSERT_TRUE(original);
        const eng::GameObject* copy = eng::Instantiate(original);
        ASSERT_TRUE(copy) << original->name;
        EXPECT_EQ(copycheck::ClassesOf(*copy), copycheck::ClassesOf(*original)) << original->name;
    }
}

TEST_F(SelectTest, ATapRipplesAndTheRippleFadesAndGoes) {
    Open();
    eng::GameObject* holder = d.Find("TapEffect");
    ASSERT_TRUE(holder);
    const int before = holder->transform().childCount();  // the hidden template
    d.PressScreen({420, 160});  // the sky between the stage points
    d.Frame();
    d.Release();
    ASSERT_EQ(holder->transform().childCount(), before + 1);
    // The children before the tap hold indexes 0 to before - 1, so the new ripple is found at
    // index before.
    eng::GameObject* ripple = holder->transform().GetChild(before)->gameObject();
    auto* look = ripple->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(look && ripple->GetComponent<TapRipple>());
    // The starting alpha is kept as a plain number because the look is read again after 8 frames,
    // while the ripple must still exist. Half a second later it must be gone, leaving the child
    // count as it was.
    const float first = look->color.a;
    d.Frames(8);
    EXPECT_LT(look->color.a, first);
    d.Seconds(0.5f);
    EXPECT_EQ(holder->transform().childCount(), before);
}

struct PointCase {
    const char* what;
    // Stored stars by stage index, counted from 0.
    std::vector<int> stars;
    std::vector<int> playable;
    int next;  // the stage with the next-stage marker, -1 none
    // Text and not a number, because a full 30 stars reads as a word.
    const char* total;
};

// The rule the table pins down: stage 0 is playable, a stage with stars is playable, and so is the
// one right after the last stage with stars, which carries the marker. A starless stage in a gap
// stays locked. With no star on stage 0, stars further on count for nothing.
TEST_F(SelectTest, PlayableStagesFollowTheStoredStars) {
    // Worked through for the damaged counts {7, -4, 1}: 7 counts as 3 and -4 as 0, so the total is
    // 3 + 0 + 1 = 4. Stages 0 and 2 are won, stage 1 is locked, and stage 3 is next. The 29-star
    // case shows that a win on all ten stages is not enough for "Mastered!".
    const PointCase cases[] = {
        {"no star", {}, {0}, 0, "0"},
        {"stages 0 to 4 won", {3, 2, 1, 3, 1}, {0, 1, 2, 3, 4, 5}, 5, "10"},
        {"all ten with 3 stars", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1, "Mastered!"},
        {"29 stars", {3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1, "29"},
        {"a gap after stage 0", {2, 0, 3}, {0, 2, 3}, 3, "5"},
        {"stars without stage 0", {0, 0, 0, 2}, {0}, 0, "0"},
        {"damaged counts", {7, -4, 1}, {0, 2, 3}, 3, "4"},
    };
    for (const auto& c : cases) {
        SetStars(0, c.stars);
        Open();
        for (int i = 0; i < 10; ++i) {
            const bool playable = std::find(c.playable.begin(), c.playable.end(), i) != c.playable.end();
            EXPECT_EQ(Playable(i), playable) << c.what << ", stage " << i;
            // A locked stage is greyed: it does not look like one to play.
            EXPECT_EQ(sm->stageInteract[i]->selfSprite->color == eng::Color(1, 1, 1, 1), playable) << c.what << ", stage " << i;
            // A next of -1 equals no index, so those cases demand that the marker is off on all
            // ten points.
            EXPECT_EQ(d.Active(PointPath(i) + "/Focus"), i == c.next) << c.what << ", stage " << i;
            if (playable) {
                EXPECT_EQ(sm->stageInteract[i]->selfText, std::to_string(i)) << c.what;
            }
        }
        EXPECT_EQ(sm->starText->text, c.total) << c.what;
    }
}

TEST_F(SelectTest, WonStagesShowFlagStarsAndTheirPath) {
    SetStars(0, {3, 1, 2});
    Open();
    // The fourth entry is the stage after the last win: playable, but still showing its number and
    // the unlit path.
    const int want[] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const std::string p = PointPath(i);
        const bool won = want[i] > 0;
        EXPECT_EQ(d.Active(p + "/Stars"), won) << i;
        EXPECT_EQ(d.Active(p + "/Flag"), won) << i;
        EXPECT_EQ(d.Active(p + "/Number"), !won) << i;
        // Stars light from the left: 2 stars turn on Star1 and Star2 and leave Star3 off.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.Active(p + "/Stars/Star" + std::to_string(k)), won && want[i] >= k) << i;
        const StageSelector* sel = sm->stageSelect[i];
        EXPECT_EQ(sel->selfPath->sprite, sel->pathSprite[won ? 0 : 1]) << i;
    }

    // With no star on stage 0 nothing is redrawn: the scene's looks stay.
    SetStars(0, {});
    Open();
    EXPECT_FALSE(d.Active(PointPath(0) + "/Flag"));
    EXPECT_TRUE(d.Active(PointPath(0) + "/Number"));
    EXPECT_EQ(sm->stageSelect[0]->selfPath->sprite->path, "StageSelect/PathOff");
}

// Stars {2, 1} make stages 0, 1 and 2 playable. Stage 2 is tapped twice, first under the open
// panel and then after closing it, so the difference comes from the panel and not from the stage
// being locked.
TEST_F(SelectTest, ATapOpensThePanelForThatStageOnlyOnPlayablePoints) {
    SetStars(0, {2, 1});
    Open();
    TapPoint(4);  // not playable
    EXPECT_TRUE(PanelHidden());
    TapPoint(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(sm->stageDetail->curSel, 1);
    // The panel counts stages from 1 while curSel counts from 0.
    EXPECT_EQ(Label(kPanel + "/Window/StageName"), "STAGE 2");
    EXPECT_FALSE(d.Active("SelectCanvas/MainPanel/BackBtn"));

    // The panel lies over stage 2's point: a tap there goes to the panel, not to the point.
    TapPoint(2);
    EXPECT_EQ(sm->stageDetail->curSel, 1);

    ASSERT_TRUE(d.TapOn(kPanel + "/Window/CloseBtn"));
    // Closing takes some frames, and the panel must be hidden before the next tap can reach the
    // point beneath it.
    d.Frames(6);
    EXPECT_TRUE(PanelHidden());
    EXPECT_TRUE(d.Active("SelectCanvas/MainPanel/BackBtn"));
    TapPoint(2);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(sm->stageDetail->curSel, 2);
}

// Places 0 to 9 have a photo of their own. The values just outside, -1 and 10, check both ends of
// that range.
TEST_F(SelectTest, ThePhotoIsThePlaceOfTheStallAndAStallWithoutPlaceKeepsTheSceneOne) {
    const struct {
        int place;
        const char* photo;
    } cases[] = {{4, "SelectBG/4"}, {0, "SelectBG/0"}, {9, "SelectBG/9"}, {-1, "SelectBG/Default"}, {10, "SelectBG/Default"}};
    for (const auto& c : cases) {
        GlobalSettings::stageSel = 3;
        pd->GetStageInfo(3).placeID = c.place;
        Open();
        ASSERT_NE(sm->photo->sprite, nullptr);
        EXPECT_EQ(sm->photo->sprite->path, c.photo) << c.place;
    }
}

TEST_F(SelectTest, TheScreenShowsTheMapsStallAndBindsItsPanelsToIt) {
    GlobalSettings::stageSel = 2;
    pd->GetStageInfo(2).placeID = 5;
    pd->GetStageInfo(2).tutorialCount = 1;
    pd->coin = 12345;
    Open();
    EXPECT_EQ(sm->stageName, "GameRadna");
    EXPECT_EQ(sm->stageDetail->targetStage, "GameRadna");
    EXPECT_EQ(sm->stageDetail->selStage, 2);
    EXPECT_EQ(sm->stageUpgrade->selStage, 2);
    EXPECT_EQ(sm->stageUpgrade->slot.size(), 4u);
    EXPECT_EQ(Label("SelectCanvas/MainPanel/Currency/MoneyText"), "12,345");
    EXPECT_EQ(sm->tutorial->targetScene, "GameRadna_Tutorial");
    // Lesson 0 seen, 1 the next, the rest unknown.
    EXPECT_TRUE(d.Exists("SelectCanvas/TutorialList/Scroll/Viewport/List/Lesson0"));
    EXPECT_EQ(Label("SelectCanvas/TutorialList/Scroll/Viewport/List/Lesson2/Label"), "???");
    EXPECT_EQ(sm->rankingImg->sprite->path, "UI/Select/Ranking");
    // Opening the ordinary scene leaves the selected stall alone, unlike the tutorial scene, which
    // sets it to 0.
    EXPECT_EQ(GlobalSettings::stageSel, 2);

    GlobalSettings::SetLang("EN");
    Open();
    EXPECT_EQ(sm->rankingImg->sprite, sm->rankingEN);
    EXPECT_EQ(sm->tutorialImg->sprite, sm->tutorialEN);
}

TEST_F(SelectTest, StartEntersTheStageAndBackGoesToTheMap) {
    GlobalSettings::stageSel = 1;
    pd->GetStageInfo(1).placeID = 2;
    pd->GetStageInfo(1).tutorialCount = 3;
    // Wins on stages 0 and 1 are what make stage 2 playable for the tap below.
    SetStars(1, {3, 3});
    pd->coin = 1000;
    Open();
    TapPoint(2);
    ASSERT_TRUE(d.TapOn(kPanel + "/Window/Booster0"));
    ASSERT_TRUE(d.TapOn(kPanel + "/Window/Booster2"));
    ASSERT_TRUE(d.TapOn(kPanel + "/Window/StartBtn"));
    EXPECT_TRUE(Logged("Change scene: GamePorridge"));
    EXPECT_EQ(GlobalSettings::stageID, 2);
    // Boosters 0 and 2 cost 400 together, taken from the 1000 coins at the start and not when they
    // are ticked off later.
    EXPECT_EQ(pd->coin, 600);
    EXPECT_EQ(pd->tempBooster, (std::vector<bool>{true, false, true, false}));
    // A second press while the scene loads pays nothing more.
    sm->stageDetail->EnterStage();
    // The tap's result is not asserted: whether or not the button still takes it, the coins in
    // memory and on disk must stay at 600.
    d.TapOn(kPanel + "/Window/StartBtn");
    EXPECT_EQ(pd->coin, 600);
    EXPECT_EQ(OnDisk().coin, 600);

    Open();
    // A new mark, so that the scene change looked for next is one logged from here on.
    mark = d.LogMark();
    ASSERT_TRUE(d.TapOn("SelectCanvas/MainPanel/BackBtn"));
    EXPECT_TRUE(Logged("Change scene: MapScene"));
}

// Stall 6 is selected and given three won stages as a decoy, while the place is set on stall 0.
// Photo 7 and a locked stage 1 show that the screen took both the place and the stars from stall
// 0.
TEST_F(SelectTest, TheTutorialSceneAlwaysShowsKhanomChin) {
    GlobalSettings::stageSel = 6;
    pd->baseTutorial = 1;
    pd->GetStageInfo(0).placeID = 7;
    SetStars(6, {3, 3, 3});
    Open("SelectScene_Tutorial");
    EXPECT_EQ(sm->stageName, "GameKanomjeen");
    EXPECT_EQ(sm->stageDetail->selStage, 0);
    EXPECT_EQ(sm->stageUpgrade->selStage, 0);
    EXPECT_EQ(sm->photo->sprite->path, "SelectBG/7");
    // The profile's per-stall operations and the lesson rule read the selected stall.
    EXPECT_EQ(GlobalSettings::stageSel, 0);
    EXPECT_TRUE(Playable(0));
    EXPECT_FALSE(Playable(1));
    EXPECT_FALSE(d.Exists("SelectCanvas/TutorialList"));
}

// The step stored in baseTutorial decides where a request for SelectScene ends up: step 1 leads to
// the tutorial scene, step 2 to the ordinary one.
TEST_F(SelectTest, TheSceneSystemSendsANewPlayerToTheTutorialScene) {
    const struct {
        int step;
        const char* scene;
    } cases[] = {{1, "SelectScene_Tutorial"}, {2, "SelectScene"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(d.LoadScene("SelectBoot"));
        d.Frames(2);
        pd->baseTutorial = c.step;
        GameSystem::instance->GotoScene("SelectScene");
        ASSERT_TRUE(d.RunUntil([&] { return eng::World::Get().activeScene()->name == c.scene; }, 3)) << c.scene;
        // Still loading: the stage points take no tap until the screen is handed over.
        d.Frame();
        EXPECT_TRUE(GlobalSettings::isPause);
        d.TapAt(selectscreen::StagePointPos(0));
        // The manager is looked up in the scene just loaded, because this test goes through
        // GotoScene and not through Open.
        StageManager* manager = d.Find("StageManager")->GetComponent<StageManager>();
        // An alpha of 0 means the tap made during the pause did not open the stage panel.
        EXPECT_EQ(manager->stageDetail->selfCanvas->alpha, 0.f) << c.scene;
        ASSERT_TRUE(d.RunUntil([] { return !GlobalSettings::isPause; }, 2));
        EXPECT_EQ(GlobalSettings::curStage, c.scene);
        if (manager->isTutorial) {
            EXPECT_TRUE(manager->tutorialGuide->converBox->converGroup->interactable);  // the tutorial talks first
        } else {
            d.Frame();
            // The same tap as during loading now opens the panel, so it was the pause that held it
            // back.
            d.TapAt(selectscreen::StagePointPos(0));
            EXPECT_TRUE(manager->stageDetail->selfCanvas->interactable);
        }
    }
}

}  // namespace
