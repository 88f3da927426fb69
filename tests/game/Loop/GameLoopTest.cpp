// A new player's whole first session through the real scenes, by presses, drags and typing only:
// splash, login, language, character, look, the map tutorial's purchase, the selection tutorial,
// the first lesson, a won stage, back to the selection and the map; then the save file read back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/CustomChara/PlayerCustomizer.h"
#include "game/LanguageSetup.h"
#include "game/Main/GameData.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/QuizControl.h"
#include "scenes/parts/SelectScreen.h"
#include "tests/game/Kanomjeen/KanomjeenLessonPlayer.h"
#include "tests/game/Player/ConversationPlayer.h"
#include "tests/game/Stage/MapFixture.h"
#include "tests/game/Stage/SelectFixture.h"

namespace {

using testglobals::ActiveScene;
using testglobals::ResetGlobals;

// Paths ending in a slash are prefixes that get a child name added. kLoginButtons has none because
// it is also looked up as an object itself, to see whether the login buttons are showing.
const std::string kLangWindow = "LanguageCanvas/LanguageSetup/Panel/Window/";
const std::string kLoginButtons = "LoginCanvas/BtnGroup";
const std::string kSetup = "SetupCanvas/";
const std::string kLook = "CustomizeCanvas/Screen/Panel/";
const std::string kResult = "StallHud/ResultPanel/Window/";


// Drives the game through d and holds the steps the two tests share. A failed ASSERT in a helper
// returns from that helper alone, so callers wrap the void helpers in ASSERT_NO_FATAL_FAILURE to
// stop the test too. Helpers that return a value report failure as null or false, and the caller
// asserts on it.
struct GameLoopTest : ::testing::Test {
    void SetUp() override {
        ResetGlobals();
        eng::Random::SetSource({});
        // A fixed seed makes the engine's random draws repeat from run to run, so a failing
        // session can be played again.
        eng::Random::InitState(12345u);
        RegisterAllScenes();
        d.strictVisibility = true;
    }
    void TearDown() override {
        // Globals, random source and scene registrations outlive the fixture, so they are put back
        // for whichever test runs next in the process.
        ResetGlobals();
        eng::Random::SetSource({});
        RegisterAllScenes();
    }

    // Fetched afresh at each call and not owned by the caller; null while there is no profile.
    static PlayerData* Profile() { return PlayerData::instance.get(); }
    // Null until the game system exists, which lets ConfirmBox poll it at any moment.
    static MessageBoxHandler* Box() { return GameSystem::instance ? GameSystem::instance->messageBox.get() : nullptr; }

    // The scene is on and its loading is over: nothing covers it, nothing is paused.
    static bool Settled(const std::string& scene) {
        // Evaluated left to right, so the load block is read only once it exists. A block style of
        // -1 counts as uncovered.
        return ActiveScene() == scene && LoadBlockControl::instance && LoadBlockControl::instance->blockStyle == -1 &&
               !GlobalSettings::isPause;
    }
    bool UntilSettled(const std::string& scene, float seconds = 10) {
        return d.RunUntil([&] { return Settled(scene); }, seconds);
    }
    // A person's pace: one action when there is something to do, else a frame, until done holds.
    bool PlayUntil(const std::function<bool()>& done, const std::function<bool()>& act, float seconds) {
        // The limit is in game time, not wall time. An act that returns true must have let frames
        // pass itself, or the deadline comes no nearer.
        const float until = eng::Time::time() + seconds;
        while (eng::Time::time() < until) {
            // Checked before acting, so nothing more is pressed once the goal is reached.
            if (done()) return true;
            if (!act()) d.Frame();
        }
        // The last action or frame may have met the goal while crossing the deadline, so it is
        // checked once more.
        return done();
    }

    // Fails at once when the object is hidden or its button is off; it never waits. Callers must
    // first let the screen reach the state they need.
    void Tap(const std::string& path) {
        ASSERT_TRUE(d.Active(path)) << "not on the screen: " << path;
        auto* b = d.Find(path)->GetComponent<eng::Button>();
        // The object need not carry a Button. Without one, visibility and the tap itself are still
        // checked.
        if (b) {
            ASSERT_TRUE(b->IsInteractable()) << "not pressable: " << path;
        }
        ASSERT_TRUE(d.TapOn(path)) << path;
    }
    // For objects held by pointer or child index instead of a path. It presses the middle of the
    // object's screen rectangle and makes none of Tap's checks. Press and release get a frame
    // each, so they are not both handled in the same one.
    void TapScreen(eng::GameObject* go) {
        d.PressScreen(eng::RectOf(go)->screenRect().Center());
        d.Frame();
        d.Release();
        d.Frame();
    }
    // The message box's confirm button, once the box has come up.
    void ConfirmBox() {
        ASSERT_TRUE(d.RunUntil([] { return Box() && Box()->isOpen; }, 2)) << "no message box";
        // The box can report itself open a little before its button is ready, and Tap does not
        // wait, hence the extra frames.
        d.Frames(8);
        Tap(map_test::kConfirm);
    }

    // Splash to the login, the language asked on this first start, then the guest button.
    void LogIn(const std::string& lang) {
        ASSERT_TRUE(d.LoadScene("SplashScreen"));
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "LoginScene" && d.Active(kLoginButtons); }, 10));
        auto* setup = d.Find("LanguageCanvas/LanguageSetup")->GetComponent<LanguageSetup>();
        ASSERT_NE(setup, nullptr);
        ASSERT_TRUE(setup->selfCanvas->gameObject()->activeSelf() && setup->selfCanvas->alpha == 1)
            << "a first start asks for the language";
        // Thai has no press of its own: the run relies on it being preselected, and the check of
        // GlobalSettings::lang below would catch a different default.
        if (lang == "EN") {
            ASSERT_NO_FATAL_FAILURE(Tap(kLangWindow + "EnglishBtn"));
        }
        ASSERT_NO_FATAL_FAILURE(Tap(kLangWindow + "SelectBtn"));
        // English reloads the login scene; its buttons come back after the profile check.
        ASSERT_TRUE(d.RunUntil([&] { return d.Active(kLoginButtons); }, 2));
        d.Frame();
        ASSERT_EQ(GlobalSettings::lang, lang);
        // The stored preference is checked apart from the running setting, as it is what a later
        // start can read.
        EXPECT_EQ(eng::Prefs::Get().GetString("Lang"), lang);
        // Looked up again because the English choice reloads the scene, and the earlier pointer
        // would then refer to a destroyed object.
        setup = d.Find("LanguageCanvas/LanguageSetup")->GetComponent<LanguageSetup>();
        EXPECT_FALSE(setup->selfCanvas->gameObject()->activeSelf() && setup->selfCanvas->alpha == 1);
        if (lang == "EN") {
            EXPECT_EQ(d.Find(kLoginButtons + "/GuestBtn/Label")->GetComponent<eng::Text>()->text, "Play as Guest");
        }
        ASSERT_NO_FATAL_FAILURE(Tap(kLoginButtons + "/GuestBtn"));
    }

    // Gender, a name typed into the field, start.
    void CreateCharacter(int gender, const std::string& name) {
        // Gender 1 presses the female button and any other value the male one; the same number is
        // then expected in the profile.
        ASSERT_TRUE(UntilSettled("SetupScene")) << "the guest button leads to character creation";
        ASSERT_NO_FATAL_FAILURE(Tap(kSetup + (gender == 1 ? "GenderStep/FemaleBtn" : "GenderStep/MaleBtn")));
        ASSERT_NO_FATAL_FAILURE(Tap(kSetup + "GenderStep/ConfirmBtn"));
        ASSERT_NO_FATAL_FAILURE(Tap(kSetup + "NameStep/NameField"));
        d.Type(name);
        d.Frame();
        // The newline plays the Enter key and goes in after a frame of its own for the name.
        d.Type("\n");
        d.Frame();
        ASSERT_NO_FATAL_FAILURE(Tap(kSetup + "NameStep/StartBtn"));
        EXPECT_EQ(Profile()->playerName, name);
        EXPECT_EQ(Profile()->gender, gender);
    }

    // Waits up to 10 s for the customiser to accept input with no load block over it. The pointer
    // is refreshed at each poll, and null is returned on a timeout even if the object was found
    // but never became ready.
    PlayerCustomizer* EnterCustomize() {
        PlayerCustomizer* pc = nullptr;
        const bool ready = d.RunUntil(
            [&] {
                if (ActiveScene() != "CustomizeScene") return false;
                eng::GameObject* go = d.Find("PlayerCustomizer");
                pc = go ? go->GetComponent<PlayerCustomizer>() : nullptr;
                return pc && pc->selfCanvas->interactable && LoadBlockControl::instance->blockStyle == -1;
            },
            10);
        return ready ? pc : nullptr;
    }
    // The slot is the row's child index, counted from 0. The tests expect the same number as the
    // saved id: slot 4 of the hair row gives hairID 4.
    void TapSlot(const char* row, int i) {
        eng::GameObject* rowGo = d.Find(kLook + "Rows/" + row);
        ASSERT_NE(rowGo, nullptr) << row;
        TapScreen(rowGo->transform().GetChild(i)->gameObject());
    }

    // The map scene with its places laid out and nothing covering it.
    PlaceSelector* OpenedMap(const std::string& scene) {
        // A settled scene is not enough: while isCreateList is set the places are still being laid
        // out, and allMapPlace is not ready to be indexed. The result belongs to the map scene and
        // must not be used after leaving it.
        PlaceSelector* sel = nullptr;
        const bool ready = d.RunUntil(
            [&] {
                if (!Settled(scene)) return false;
                eng::GameObject* canvas = d.Find("MapCanvas");
                sel = canvas ? canvas->GetComponent<PlaceSelector>() : nullptr;
                return sel && !sel->isCreateList;
            },
            10);
        return ready ? sel : nullptr;
    }

    // The map tutorial's talk, then khanom chin bought at the first place through the shop.
    void BuyFirstStall(PlaceSelector* sel, player::ConversationPlayer& talk) {
        // The talk comes from the caller, so the lines read here stay in talk.read for later
        // checks and messages.
        MapTutorial* tut = sel->turorial;
        ASSERT_NE(tut, nullptr);
        MapPlace* first = sel->allMapPlace[0];
        const bool free = PlayUntil(
            [&] {
                // The map is free when the first talk is over, neither the tutorial's canvas nor
                // the global block swallows presses, and the first place shows its buy plate.
                // Until then PlayUntil keeps tapping the conversation onward.
                return !tut->isFirstTutorial && !tut->selfCanvas->blocksRaycasts && !GlobalSettings::isBlock &&
                       first->hasShown && first->buyPlateAnim->GetBool("isShow");
            },
            [&] { return talk.TapPast(tut->converBox); }, 60);
        ASSERT_TRUE(free) << "the map tutorial never lets go of the map; last line: "
                          << (talk.read.empty() ? "" : talk.read.back());
        d.Frames(16);  // the buy plate grows in
        TapScreen(first->buyPlateAnim->gameObject());
        ASSERT_TRUE(d.RunUntil([&] { return d.Active(map_test::kPurchase); }, 2)) << "the shop does not open";
        d.Frames(8);
        // Makes sure the shop is open for place 0 with stall 0 first in its list before any coins
        // are spent; otherwise the purchase would be of something else.
        ASSERT_EQ(sel->shopManager->focusPlaceID, 0);
        ASSERT_EQ(sel->shopManager->storeList.front(), 0);
        ASSERT_NO_FATAL_FAILURE(Tap(map_test::kPurchase));
        ASSERT_NO_FATAL_FAILURE(ConfirmBox());
        EXPECT_EQ(Profile()->baseTutorial, 1);
        // A bought stall holds the index of its place, here 0; -1 marks one that has not been
        // placed.
        EXPECT_EQ(Profile()->GetStageInfo(0).placeID, 0);
    }

    // It returns a value, so it cannot use ASSERT. An unreadable file is recorded as a failure and
    // a default form is returned, which lets the caller's comparisons still run.
    PlayerForm OnDisk() const {
        // Pending writes are forced out first, or the file could lag behind the profile.
        eng::DiskWriter::Get().Flush();
        std::ifstream in(d.dataFolder() / "Kaloma.klx", std::ios::binary);
        // The extra parentheses round the first iterator matter: without them the line would
        // declare a function instead of a vector.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto r = DeserializePlayerForm(bytes);
        EXPECT_TRUE(r.ok()) << "the save file does not read back";
        return r.ok() ? *r : PlayerForm();
    }

    // Built before SetUp and destroyed after TearDown, so both can rely on it. Each test gets its
    // own.
    eng::TestDriver d;
};

// Keeps the order and drops lines not marked for English: of three lines with the middle one
// unmarked, the first and third remain.
std::vector<std::string> EnglishOf(const std::vector<LessonLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.inEN) out.push_back(l.en);
    return out;
}

// Expected coins are carried from step to step: 500 at the start, 0 after the purchase, still 0
// after the lesson, then exactly the stage's reward. A step that pays or charges twice therefore
// shows up where it happens.
TEST_F(GameLoopTest, NewThaiPlayerWinsTheFirstStageAndItIsSaved) {
    ASSERT_NO_FATAL_FAILURE(LogIn("TH"));
    ASSERT_NO_FATAL_FAILURE(CreateCharacter(1, "Malee"));

    // The look: hair, its colour, skin and apron from their tabs; saved, then on to the map.
    PlayerCustomizer* pc = EnterCustomize();
    ASSERT_NE(pc, nullptr) << "the start button leads to the customisation";
    ASSERT_NO_FATAL_FAILURE(TapSlot("Hair", 4));
    ASSERT_NO_FATAL_FAILURE(Tap(kLook + "HairColor/Color1"));
    ASSERT_NO_FATAL_FAILURE(Tap(kLook + "Category/Tab1"));
    ASSERT_NO_FATAL_FAILURE(TapSlot("Skin", 3));
    ASSERT_NO_FATAL_FAILURE(Tap(kLook + "Category/Tab3"));
    ASSERT_NO_FATAL_FAILURE(TapSlot("Apron", 2));
    ASSERT_NO_FATAL_FAILURE(Tap(kLook + "SavePanel/SaveBtn"));
    ASSERT_NO_FATAL_FAILURE(ConfirmBox());

    // The map tutorial. A fresh profile has its 500 coins, just the price: nothing is added.
    PlaceSelector* sel = OpenedMap("MapScene_Tutorial");
    ASSERT_NE(sel, nullptr) << "the saved look leads to the tutorial map";
    const int startCoins = Profile()->coin;
    EXPECT_EQ(startCoins, 500);
    player::ConversationPlayer talk(d);
    ASSERT_NO_FATAL_FAILURE(BuyFirstStall(sel, talk));
    const int afterPurchase = Profile()->coin;
    EXPECT_EQ(afterPurchase, startCoins - 500);

    // The closing lines lead to the selection tutorial.
    // The map goes away with its scene: looked up afresh while it is still there.
    auto mapTalk = [&] {
        // The scene name is tested before the lookup. Once the map is gone this yields false, and
        // PlayUntil simply runs frames until the next scene settles.
        eng::GameObject* canvas = ActiveScene() == "MapScene_Tutorial" ? d.Find("MapCanvas") : nullptr;
        auto* map = canvas ? canvas->GetComponent<PlaceSelector>() : nullptr;
        return map && map->turorial && talk.TapPast(map->turorial->converBox);
    };
    ASSERT_TRUE(PlayUntil([] { return Settled("SelectScene_Tutorial"); }, mapTalk, 60))
        << "the map tutorial does not lead on; last line: " << talk.read.back();

    // The selection tutorial: stage 0, the upgrade panel opened and closed, then start.
    auto* sm = d.Find("StageManager")->GetComponent<StageManager>();
    ASSERT_NE(sm, nullptr);
    SelectTutorial* selTut = sm->tutorialGuide;
    ASSERT_NE(selTut, nullptr);
    player::ConversationPlayer guide(d);
    // The talk holds Thai lines after the fix-up, so the literal has to go through the same call
    // to compare equal.
    const std::string lastLine = UtilityScript::SetThai("กดเพื่อเริ่มเล่น");
    // Progress kept between calls of the action below: upgradeSeen unlocks the start button, and
    // started ends further pressing.
    bool upgradeSeen = false, started = false;
    // A panel counts as shown when fully opaque and taking input, so one still fading in does not;
    // a null group is simply not shown.
    auto shown = [](eng::CanvasGroup* g) { return g && g->alpha == 1 && g->interactable; };
    const bool intoLesson = PlayUntil(
        [] { return ActiveScene() == "GameKanomjeen_Tutorial"; },
        [&] {
            // Conversation comes first; the guided presses below are tried when there is no line
            // to tap past.
            if (guide.TapPast(selTut->converBox)) return true;
            // Start has been pressed, so just let frames run until the lesson scene comes up.
            if (started) return false;
            if (d.Active("TutorialCanvas/Overlay/Guide0") && !shown(sm->stageDetail->selfCanvas)) {
                d.TapAt(selectscreen::StagePointPos(0));
                return true;
            }
            // Open at exactly 0 and close at exactly 1: at an alpha of 0.5 neither branch matches,
            // a frame passes instead, and the panel is not pressed in mid-fade.
            if (d.Active("TutorialCanvas/Overlay/Guide7") && sm->stageUpgrade->selfCanvas->alpha == 0) {
                d.TapOn("SelectCanvas/MainPanel/UpgradeBtn");
                return true;
            }
            if (d.Active("TutorialCanvas/Overlay/Guide8") && sm->stageUpgrade->selfCanvas->alpha == 1) {
                upgradeSeen = true;
                d.TapOn(select_test::kUpgrade + "/Window/CloseBtn");
                return true;
            }
            // The last guide line must have been read and the tutorial's canvas must let presses
            // through, or the tap would not reach the start button.
            if (upgradeSeen && !guide.read.empty() && guide.read.back() == lastLine && shown(sm->stageDetail->selfCanvas) &&
                !selTut->selfCanvas->blocksRaycasts) {
                d.Seconds(0.25f);
                // Keeps whether the tap landed, so a missed press is tried again on a later turn.
                started = d.TapOn(select_test::kPanel + "/Window/StartBtn");
                return true;
            }
            return false;
        },
        90);
    ASSERT_TRUE(intoLesson) << "the selection tutorial does not lead into the lesson; last line: "
                            << (guide.read.empty() ? "" : guide.read.back()) << (started ? " (start pressed)" : "");
    EXPECT_TRUE(upgradeSeen);
    EXPECT_EQ(Profile()->baseTutorial, 2);
    EXPECT_EQ(GlobalSettings::stageSel, 0);
    EXPECT_EQ(GlobalSettings::stageID, 0);

    // The lesson, finished for the first time, leads straight on to the stage.
    // The lesson's opening plays until it hands over to the first line.
    ASSERT_TRUE(d.RunUntil([] { return kj::LessonPlayer::Lesson() && !kj::LessonPlayer::Lesson()->conver.empty(); }, 10))
        << "the lesson never begins";
    kj::LessonPlayer lesson(d);
    ASSERT_TRUE(lesson.Play(300)) << "the lesson is not finished in 300 s";
    ASSERT_TRUE(d.RunUntil([] { return ActiveScene() == "GameKanomjeen"; }, 10)) << "the lesson does not lead to the stage";
    EXPECT_EQ(Profile()->GetStageInfo(0).tutorialCount, 1);
    EXPECT_EQ(Profile()->coin, afterPurchase);  // the lesson pays nothing

    // Stage 0, played to a win.
    ASSERT_TRUE(d.RunUntil([] { return GameKanomjeenMain::main && GameplayComponent::main; }, 2));
    GameplayComponent* gc = GameplayComponent::main.get();
    player::ScriptedPlayer hands(d);
    kj::KanomjeenHands stall;
    const StageData row = GameData::GetStageData(0, 0);
    // The limit is the stage's own play time plus 90 s, so it follows the stage data if the length
    // changes.
    ASSERT_TRUE(hands.Play(stall, static_cast<float>(row.playTime) + 90)) << "the stage does not end";
    // Taken as a copy: gc goes away with the stall scene, while these numbers are compared with
    // the profile and the file at the very end.
    const GameplayComponent::StageResult r = gc->lastResult;
    ASSERT_TRUE(r.isWin) << "objective " << r.objective << " of " << row.starPoint[0];
    EXPECT_GE(r.star, 1);
    EXPECT_GT(r.coin, 0);
    EXPECT_EQ(Profile()->coin, afterPurchase + r.coin);

    // From the result panel back to the selection (answering a quiz if one is asked), then the map.
    GameUIControl* ui = gc->ui;
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(d.RunUntil([&] { return shown(ui->resultCanvas); }, 5)) << "no result panel";
    d.Frames(8);
    ASSERT_NO_FATAL_FAILURE(Tap(kResult + "ExitBtn"));
    const bool backToSelect = PlayUntil(
        [] { return Settled("SelectScene"); },
        [&] {
            // ui belongs to the stall scene, so the scene name is checked before the pointer is
            // touched.
            if (ActiveScene() == "GameKanomjeen" && ui && ui->quiz && shown(ui->quiz->selfCanvas) && d.Active("StallHud/QuizPanel/Window/YesBtn")) {
                d.TapOn("StallHud/QuizPanel/Window/YesBtn");
                // Clearing the pointer makes this a single answer; later turns fall through and
                // wait for the selection.
                ui = nullptr;
                return true;
            }
            return false;
        },
        10);
    ASSERT_TRUE(backToSelect) << "the result panel does not lead back to the selection";
    d.Frames(8);
    ASSERT_NO_FATAL_FAILURE(Tap("SelectCanvas/MainPanel/BackBtn"));
    ASSERT_NE(OpenedMap("MapScene"), nullptr) << "the selection's back button does not lead to the map";

    // The profile and the save file agree on all of it.
    PlayerData* pd = Profile();
    // Leaving the stage and returning to the map must not change the coins, so the sum from the
    // result panel still holds.
    const int coins = afterPurchase + r.coin;
    const StageInfo& info = pd->GetStageInfo(0);
    EXPECT_EQ(pd->baseTutorial, 2);
    EXPECT_EQ(info.placeID, 0);
    EXPECT_EQ(info.tutorialCount, 1);
    // Index 0 is the stage just played; its stars and score must match the copied result.
    EXPECT_EQ((*info.clearStars)[0], r.star);
    EXPECT_EQ((*info.stageScore)[0], r.score);
    EXPECT_EQ(pd->coin, coins);
    EXPECT_EQ(pd->playerName, "Malee");
    // Slots 4, 3 and 2 and Color1 were picked above and gender 1 at creation. The cloth tab was
    // never opened, so clothID stays 0.
    EXPECT_EQ((std::vector<int>{pd->gender, pd->hairID, pd->hairColor, pd->skinID, pd->clothID, pd->apronID}),
              (std::vector<int>{1, 4, 1, 3, 0, 2}));

    // Read after the profile checks, so a failure from here on points to saving or loading and not
    // to play.
    const PlayerForm disk = OnDisk();
    EXPECT_EQ(disk.baseTutorial, 2);
    EXPECT_EQ(disk.coin, coins);
    EXPECT_EQ(disk.name, std::optional<std::string>("Malee"));
    EXPECT_EQ((std::vector<int>{disk.gender, disk.hairID, disk.hairColor, disk.skinID, disk.clothID, disk.apronID}),
              (std::vector<int>{1, 4, 1, 3, 0, 2}));
    // Stops the test before the dereferences below if the list is absent, empty or has no first
    // entry.
    ASSERT_TRUE(disk.stageInfo && !disk.stageInfo->empty() && (*disk.stageInfo)[0]);
    // A reference into disk, valid as long as that local form lives.
    const StageInfo& saved = *(*disk.stageInfo)[0];
    EXPECT_EQ(saved.placeID, 0);
    EXPECT_EQ(saved.tutorialCount, 1);
    ASSERT_TRUE(saved.clearStars && saved.stageScore);
    EXPECT_GE((*saved.clearStars)[0], 1);
    EXPECT_EQ((*saved.clearStars)[0], r.star);
    EXPECT_EQ((*saved.stageScore)[0], r.score);
    // The other stalls may have no entry; where one exists it must still be unplaced, so the
    // purchase touched stall 0 alone.
    for (size_t s = 1; s < disk.stageInfo->size(); ++s)
        if ((*disk.stageInfo)[s]) {
            EXPECT_EQ((*disk.stageInfo)[s]->placeID, -1) << "stall " << s;
        }

    // Whatever the play copied at run time came whole.
    for (const std::string& line : d.LogSince(0)) EXPECT_EQ(line.find("can't be copied"), std::string::npos) << line;
}

// Covers the other language, the other gender and the way out of the look screen without saving,
// and ends at the purchase.
TEST_F(GameLoopTest, NewEnglishPlayerIsGuidedInEnglishToTheFirstPurchase) {
    ASSERT_NO_FATAL_FAILURE(LogIn("EN"));
    ASSERT_NO_FATAL_FAILURE(CreateCharacter(0, "Somchai"));

    // Leaves the look as it is: back goes to the map without a question.
    ASSERT_NE(EnterCustomize(), nullptr) << "the start button leads to the customisation";
    ASSERT_NO_FATAL_FAILURE(Tap("CustomizeCanvas/Screen/BackBtn"));
    // Nothing was changed, so going back must not raise the message box.
    EXPECT_FALSE(Box()->isOpen);

    PlaceSelector* sel = OpenedMap("MapScene_Tutorial");
    ASSERT_NE(sel, nullptr) << "the customisation's back button leads to the tutorial map";
    player::ConversationPlayer talk(d);
    ASSERT_NO_FATAL_FAILURE(BuyFirstStall(sel, talk));

    // The whole list is compared, so a skipped, repeated, reordered or Thai line fails. The
    // tutorial's closing lines are not expected, as the talk is not continued after the purchase.
    std::vector<std::string> want = EnglishOf(MapTutorial::WelcomeLines());
    for (const auto& l : EnglishOf(MapTutorial::SelectLines())) want.push_back(l);
    EXPECT_EQ(talk.read, want);
    EXPECT_EQ(Profile()->coin, 0);

    // The test is still on the map here, so the purchase itself must have caused the save, with no
    // change of scene to prompt it.
    const PlayerForm disk = OnDisk();
    EXPECT_EQ(disk.baseTutorial, 1);
    EXPECT_EQ(disk.coin, 0);
    EXPECT_EQ(disk.name, std::optional<std::string>("Somchai"));
    EXPECT_EQ(disk.gender, 0);
    ASSERT_TRUE(disk.stageInfo && !disk.stageInfo->empty() && (*disk.stageInfo)[0]);
    EXPECT_EQ((*disk.stageInfo)[0]->placeID, 0);
}

}  // namespace
