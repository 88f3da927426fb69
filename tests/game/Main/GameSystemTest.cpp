/*
 * Drives scene changes through gs frame by frame and checks which scene ends up active, which
 * loading screen shows, what music plays and when the pause lifts. A request pauses the game and
 * shows its screen at once, but curStage keeps the old name until the settling wait after the load
 * is over, so ActiveScene() and curStage can differ in between. blockStyle reads 2 for the stall
 * screen, 1 for the ordinary loading screen, 0 for saving and -1 when hidden. Tests that load
 * scenes call RegisterStandIns() before StartShell(), and set baseTutorial to 2 where MapScene or
 * SelectScene must load without a redirect.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/prefs.h"
#include "game/Debugger.h"
#include "game/Main/FillerScale/FillerScale.h"
#include "game/Main/GameData.h"
#include "tests/game/Main/ShellTestUtil.h"

using namespace shell_test;

namespace {

struct GameSystemTest : ShellTest {
    int Music() const { return SoundController::instance->curBgm; }
    // True only if every loading label shows the wanted text.
    bool LoadLabelsRead(const std::string& want) const {
        for (auto* t : LoadBlockControl::instance->loadText)
            if (t->text != want) return false;
        // An empty list counts as a failure; otherwise the loop would pass without having compared
        // anything.
        return !LoadBlockControl::instance->loadText.empty();
    }
};

// Step 0 sends both MapScene and SelectScene to their tutorial versions, step 1 only SelectScene,
// and from step 2 on neither. Asking for a tutorial scene by its own name loads it as it is.
TEST_F(GameSystemTest, RedirectsANewPlayerByBaseTutorialStep) {
    RegisterStandIns();
    StartShell();
    const struct {
        int step;
        const char* asked;
        const char* loaded;
    } cases[] = {
        {0, "MapScene", "MapScene_Tutorial"},       {0, "SelectScene", "SelectScene_Tutorial"},
        {1, "MapScene", "MapScene"},                {1, "SelectScene", "SelectScene_Tutorial"},
        {2, "MapScene", "MapScene"},                {2, "SelectScene", "SelectScene"},
        {3, "SelectScene", "SelectScene"},          {0, "MapScene_Tutorial", "MapScene_Tutorial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " at step " + std::to_string(c.step));
        PlayerData::instance->baseTutorial = c.step;
        const size_t mark = d.LogMark();
        gs->GotoScene(c.asked);
        // The pause check matters where two rows in a row load the same scene, as SelectScene at
        // steps 2 and 3: curStage already matches there, and only the end of the pause shows that
        // the new request has finished.
        ASSERT_TRUE(d.RunUntil([&] { return GlobalSettings::curStage == c.loaded && !GlobalSettings::isPause; }, 5));
        EXPECT_EQ(ActiveScene(), c.loaded);
        const auto lines = d.LogSince(mark);
        // Stops here if the log is too short, since lines[0] is read next.
        ASSERT_GE(lines.size(), 2u);
        // The log names the scene asked for, not the one the redirect chose.
        EXPECT_EQ(lines[0], std::string("Change scene: ") + c.asked);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "baseTutorial: " + std::to_string(c.step)), lines.end());
    }
}

// The rows depend on their order, because a scene without music of its own keeps the previous
// row's track: FixtureA expects 5 after SetupScene, while FixtureB expects 2 after GameFixture.
TEST_F(GameSystemTest, MusicFollowsTheLoadedScene) {
    RegisterStandIns();
    StartShell();
    PlayerData::instance->baseTutorial = 2;
    const struct {
        const char* scene;
        int music;
    } cases[] = {
        {"MapScene", 1},       {"SelectScene", 1}, {"TrophyScene", 4}, {"CustomizeScene", 5},
        {"SetupScene", 5},     {"FixtureA", 5},  // any other name keeps what plays    {"MapScene_Tutorial", 1}, {"SelectScene_Tutorial", 1},
        {"GameFixture", 2},    {"FixtureB", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        gs->GotoScene(c.scene);
        // The limit leaves room for GameFixture, which sets curStage only 3.5 seconds after its
        // load.
        ASSERT_TRUE(d.RunUntil([&] { return GlobalSettings::curStage == c.scene && !GlobalSettings::isPause; }, 6));
        EXPECT_EQ(Music(), c.music);
    }
}

TEST_F(GameSystemTest, SwitchingToTheMusicPlayingKeepsItGoing) {
    RegisterStandIns();
    StartShell();
    PlayerData::instance->baseTutorial = 2;
    gs->GotoScene("MapScene");
    ASSERT_TRUE(d.RunUntil([] { return GlobalSettings::curStage == "MapScene"; }, 5));
    eng::AudioSource* bgm = sound->bgm;
    // A restart would raise this count even if the new playback had since run past the old
    // position.
    const int plays = bgm->playCount();
    d.Seconds(1);
    const int pos = bgm->timeSamples();
    // A position above zero proves the track is really running before the switch, so the later
    // comparison means something.
    ASSERT_GT(pos, 0);
    gs->GotoScene("SelectScene");
    ASSERT_TRUE(d.RunUntil([] { return GlobalSettings::curStage == "SelectScene"; }, 5));
    EXPECT_EQ(bgm->playCount(), plays);
    EXPECT_GT(bgm->timeSamples(), pos);
}

TEST_F(GameSystemTest, StallSceneLoadingScreenTimings) {
    RegisterStandIns();
    StartShell();
    PlayerData::instance->baseTutorial = 2;
    // The selected stall decides the hint on the loading screen, here GetHint(3).
    GlobalSettings::stageSel = 3;
    gs->GotoScene("GameFixture");
    // At once: paused behind the stall loading screen with the stall's title.
    EXPECT_TRUE(GlobalSettings::isPause);
    EXPECT_EQ(load->blockStyle, 2);
    EXPECT_EQ(load->hintText->text, GameData::GetHint(3));
    EXPECT_TRUE(load->loadBar->activeSelf());
    EXPECT_TRUE(OverlayBlocks());
    EXPECT_TRUE(gs->CheckLoading());
    ASSERT_TRUE(UntilScene("GameFixture"));
    // Times are taken from the moment the scene became active, so the length of the load itself
    // does not count.
    const float loaded = eng::World::Get().time;
    auto since = [&] { return eng::World::Get().time - loaded; };
    // Loading counts as over once the scene is active, although the screen and the pause stay for
    // another 3.5 seconds.
    EXPECT_FALSE(gs->CheckLoading());

    ASSERT_TRUE(d.RunUntil([&] { return Music() == 2; }, 4));
    // The tolerance is two and a half frames at 64 frames a second, about 0.04 s.
    EXPECT_NEAR(since(), 3.0f, 2.5f / 64);
    EXPECT_EQ(load->blockStyle, 2);
    EXPECT_TRUE(GlobalSettings::isPause);
    // GameFixture is already active here, but curStage changes only when the screen goes, half a
    // second after the music starts.
    EXPECT_EQ(GlobalSettings::curStage, "LoginScene");

    ASSERT_TRUE(d.RunUntil([&] { return load->blockStyle == -1; }, 1));
    EXPECT_NEAR(since(), 3.5f, 2.5f / 64);
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_EQ(GlobalSettings::curStage, "GameFixture");
    EXPECT_FALSE(load->selfCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(OverlayBlocks());
}

TEST_F(GameSystemTest, LessonSceneGetsTheStallScreenAndLateMusic) {
    RegisterStandIns();
    StartShell();
    gs->GotoScene("GameKanomjeen_Tutorial");
    EXPECT_EQ(load->blockStyle, 2);
    ASSERT_TRUE(UntilScene("GameKanomjeen_Tutorial"));
    // The steps bracket both marks: 2.9 s is before the music at 3.0, 3.1 s is after it, and 3.6 s
    // is past the hiding of the screen at 3.5.
    d.Seconds(2.9f);
    EXPECT_EQ(Music(), 0);
    d.Seconds(0.2f);
    EXPECT_EQ(Music(), 2);
    EXPECT_EQ(load->blockStyle, 2);
    d.Seconds(0.5f);
    EXPECT_EQ(load->blockStyle, -1);
}

TEST_F(GameSystemTest, OtherScenesHideTheBarHalfASecondAfterTheLoad) {
    RegisterStandIns();
    StartShell();
    PlayerData::instance->baseTutorial = 2;
    gs->GotoScene("MapScene");
    EXPECT_EQ(load->blockStyle, 1);
    EXPECT_TRUE(load->loadBar->activeSelf());
    ASSERT_TRUE(UntilScene("MapScene"));
    d.Frame();
    EXPECT_EQ(Music(), 1);  // at once
    // With the frame above this makes about 0.47 s, just short of the half second; the next 0.1 s
    // passes it.
    d.Seconds(0.45f);
    EXPECT_EQ(load->blockStyle, 1);
    EXPECT_TRUE(GlobalSettings::isPause);
    d.Seconds(0.1f);
    EXPECT_EQ(load->blockStyle, -1);
    EXPECT_FALSE(GlobalSettings::isPause);
}

TEST_F(GameSystemTest, TrophyAndCustomizeLeaveTheScreenUp) {
    RegisterStandIns();
    StartShell();
    for (const char* scene : {"TrophyScene", "CustomizeScene"}) {
        SCOPED_TRACE(scene);
        gs->GotoScene(scene);
        // For these two scenes curStage is set and the pause lifted while the loading screen is
        // still up, so waiting for the screen to go would run into the limit.
        ASSERT_TRUE(d.RunUntil([&] { return GlobalSettings::curStage == scene; }, 5));
        EXPECT_FALSE(GlobalSettings::isPause);
        EXPECT_EQ(load->blockStyle, 1);
        EXPECT_TRUE(load->selfCanvas->gameObject()->activeSelf());
        load->SetStyle(-1);  // as those scenes do at the end of their set-up
    }
}

TEST_F(GameSystemTest, SavingScreenShownAtTheEndStaysUp) {
    RegisterStandIns();
    StartShell();
    PlayerData::instance->baseTutorial = 2;
    gs->GotoScene("MapScene");
    ASSERT_TRUE(UntilScene("MapScene"));
    // Called inside the half second after the load, while the load routine still has its closing
    // steps to do. Those must set curStage and lift the pause without hiding the saving screen
    // that has replaced the loading screen.
    gs->ShowSaving();
    ASSERT_TRUE(d.RunUntil([] { return GlobalSettings::curStage == "MapScene"; }, 2));
    EXPECT_EQ(load->blockStyle, 0);
    EXPECT_FALSE(load->loadBar->activeSelf());
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_TRUE(OverlayBlocks());
}

TEST_F(GameSystemTest, InterruptedLoadNeverActivatesTheFirstScene) {
    RegisterStandIns();
    StartShell();
    std::set<std::string> seen;
    // Records the active scene after every frame, at 64 frames a second, so even a scene that is
    // active for one frame is caught.
    auto watch = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 64); ++i) {
            d.Frame();
            seen.insert(ActiveScene());
        }
    };
    GlobalSettings::stageSel = 1;
    gs->GotoScene("GameFixture");
    // Two frames, short enough that the first load is still under way.
    watch(2.0f / 64);
    ASSERT_EQ(ActiveScene(), "ShellFixture");  // still loading
    gs->GotoScene("FixtureB");
    // The second request shows its own style at once.
    EXPECT_EQ(load->blockStyle, 1);
    // Six seconds outlast the 3.5 s stall sequence, so leftovers of the first request would have
    // time to show.
    watch(6);
    EXPECT_EQ(seen.count("GameFixture"), 0u);
    EXPECT_EQ(ActiveScene(), "FixtureB");
    EXPECT_EQ(GlobalSettings::curStage, "FixtureB");
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_EQ(load->blockStyle, -1);
    EXPECT_EQ(SoundController::instance->curBgm, 0);  // the stall load never finished: no stall music
}

TEST_F(GameSystemTest, InterruptedByAMissingSceneStaysPut) {
    RegisterStandIns();
    StartShell();
    std::set<std::string> seen;
    gs->GotoScene("FixtureA");
    d.Frames(2);
    // Marked after the first request, so the lines checked below come from the second one.
    const size_t mark = d.LogMark();
    gs->GotoScene("NoSuchScene");
    for (int i = 0; i < 5 * 64; ++i) {
        d.Frame();
        seen.insert(ActiveScene());
    }
    EXPECT_EQ(seen.count("FixtureA"), 0u);
    EXPECT_EQ(ActiveScene(), "ShellFixture");
    // curStage still holds its value from before both requests: neither the dropped load nor the
    // missing scene may change it.
    EXPECT_EQ(GlobalSettings::curStage, "LoginScene");
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_EQ(load->blockStyle, -1);
    EXPECT_FALSE(OverlayBlocks());
    EXPECT_FALSE(gs->CheckLoading());
    const auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Scene not found: NoSuchScene"), lines.end());
}

TEST_F(GameSystemTest, LoginSceneAtOnceDuringALoad) {
    RegisterStandIns();
    StartShell();
    gs->GotoScene("FixtureA");
    d.Frame();
    EXPECT_TRUE(GlobalSettings::isPause);
    gs->GotoScene("LoginScene");
    std::set<std::string> seen;
    for (int i = 0; i < 3 * 64; ++i) {
        d.Frame();
        seen.insert(ActiveScene());
    }
    EXPECT_EQ(seen.count("FixtureA"), 0u);
    // This is the check that proves the move, as curStage already read LoginScene before the test
    // asked for anything.
    EXPECT_EQ(ActiveScene(), "LoginScene");
    EXPECT_EQ(GlobalSettings::curStage, "LoginScene");
    EXPECT_FALSE(GlobalSettings::isPause);
    EXPECT_EQ(load->blockStyle, -1);
}

TEST_F(GameSystemTest, SecondRequestDuringTheSettlingWait) {
    RegisterStandIns();
    StartShell();
    gs->GotoScene("GameFixture");
    ASSERT_TRUE(UntilScene("GameFixture"));
    // One second into the three that a stall waits before its music, so the first routine is still
    // running when the next request comes.
    d.Seconds(1);
    gs->GotoScene("FixtureB");
    EXPECT_EQ(load->blockStyle, 1);
    ASSERT_TRUE(d.RunUntil([] { return GlobalSettings::curStage == "FixtureB"; }, 5));
    // Runs past the moment the first routine would have started its music and set curStage to
    // GameFixture.
    d.Seconds(4);
    // The stopped routine never reaches its music.
    EXPECT_NE(SoundController::instance->curBgm, 2);
    EXPECT_EQ(GlobalSettings::curStage, "FixtureB");
}

TEST_F(GameSystemTest, LoadingLabelHasThreeDotsInBothLanguages) {
    RegisterStandIns();
    StartShell();
    // ChangeLanguage loads the current stage again, so curStage must name a scene that can be
    // loaded; FixtureA is the active scene afterwards.
    GlobalSettings::curStage = "FixtureA";
    const struct {
        const char* lang;
        const char* label;
        const char* saving;
        const char* ok;
    } cases[] = {{"EN", "Loading...", "Saving...", "OK"},
                 {"TH", "กำลังโหลด...", "กำลังบันทึก...", "ตกลง"},
                 {"EN", "Loading...", "Saving...", "OK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        gs->ChangeLanguage(c.lang);
        EXPECT_EQ(eng::Prefs::Get().GetString("Lang"), c.lang);
        EXPECT_EQ(GlobalSettings::lang, c.lang);
        EXPECT_EQ(GameData::lang, c.lang);
        EXPECT_EQ(box->confirmText, c.ok);
        d.Frame();
        EXPECT_TRUE(LoadLabelsRead(c.label));
        ASSERT_TRUE(d.RunUntil([] { return !GlobalSettings::isPause; }, 5));
        EXPECT_EQ(ActiveScene(), "FixtureA");
        gs->ShowSaving();
        EXPECT_TRUE(LoadLabelsRead(c.saving));
        // The saving screen does not go away by itself, so it is cleared before the next language.
        load->SetStyle(-1);
    }
}

TEST_F(GameSystemTest, StoredLanguageAppliedWhenTheSceneSystemWakes) {
    // Must be stored before StartShell(), because the preference is read while the scene system
    // wakes.
    eng::Prefs::Get().SetString("Lang", "EN");
    StartShell();
    EXPECT_EQ(GlobalSettings::lang, "EN");
    EXPECT_EQ(GameData::lang, "EN");
    EXPECT_EQ(gs->loadString, "Loading");
    EXPECT_EQ(gs->savingString, "Saving...");
    EXPECT_EQ(box->closeText, "Close");
}

// With nothing stored the language is Thai and the saving text has no dots, unlike the one
// ChangeLanguage("TH") puts on the label.
TEST_F(GameSystemTest, WithoutStoredLanguageTheConstructorTextsStay) {
    StartShell();
    EXPECT_EQ(GlobalSettings::lang, "TH");
    EXPECT_EQ(gs->loadString, "กำลังโหลด");
    EXPECT_EQ(gs->savingString, "กำลังบันทึก");
}

TEST_F(GameSystemTest, ScreenFitReappliedAfterALoad) {
    RegisterStandIns();
    StartShell();
    ASSERT_TRUE(FillerScale::instance);
    // Sets a wrong width on purpose, so the final comparison holds only if the load has fitted the
    // panels again.
    for (auto* panel : load->loadStyle) panel->rectTransform()->SetSizeWithCurrentAnchors(eng::Axis::Horizontal, 10);
    gs->GotoScene("FixtureA");
    ASSERT_TRUE(UntilScene("FixtureA"));
    d.Frame();
    for (auto* panel : load->loadStyle) EXPECT_FLOAT_EQ(panel->rectTransform()->width(), FillerScale::instance->GetXSize());
}

}  // namespace
