// The six noodle lessons played through in both languages, their first and later finishes, and
// a lesson dish lost before it reaches the customer.
#include "NoodleLessonPlayer.h"

#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Utility/UtilityScript.h"
#include "game/Main/GameUIControl.h"
#include "game/Stage/StageDetail.h"
#include "scenes/SceneKit.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace nd;

struct NoodleTutorialTest : NoodleTest {
    void SetUp() override {
        NoodleTest::SetUp();
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }
    void OpenLesson(int stage, const std::string& lang, int seen) {
        Open(stage, true, lang);
        PlayerData::instance->GetStageInfo(9).tutorialCount = seen;
        PlayerData::instance->baseTutorial = 2;
        lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
    }
    void Begin() { ASSERT_TRUE(d.RunUntil([&] { return !lesson->conver.empty(); }, 7)); }

    NoodleTutorial* lesson = nullptr;
};

struct NoodleLessonCase {
    int stage;
    const char* lang;
    int lines;  // lines said, the same in both languages
    const char* dish;
};

struct NoodleLessonTest : NoodleTutorialTest, ::testing::WithParamInterface<NoodleLessonCase> {};

TEST_P(NoodleLessonTest, FirstLessonIsRecordedAndOpensTheStallAtItsStage) {
    const NoodleLessonCase c = GetParam();
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreensIn(c.lang)) {
        SCOPED_TRACE(screen.Name());
        screen.Use();
        OpenLesson(c.stage, c.lang, c.stage);
        Begin();
        EXPECT_TRUE(GameCustomer::instance->isTutorial);
        LessonPlayer lp(d);
        std::vector<std::string> served;
        int remakes = 0;
        ASSERT_TRUE(lp.Play(400, [&] {
            remakes = lesson->remakes;
            if (lesson->dish && lesson->dish->selfText != "Dish" &&
                (served.empty() || served.back() != lesson->dish->selfText))
                served.push_back(lesson->dish->selfText);
            return false;
        }));
        EXPECT_EQ(lp.lines, c.lines);
        EXPECT_EQ(remakes, 0);
        ASSERT_FALSE(served.empty());
        EXPECT_EQ(served.back(), c.dish);
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameNoodle"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(9).tutorialCount, c.stage + 1);
        EXPECT_EQ(GlobalSettings::stageID, c.stage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllLessons, NoodleLessonTest,
    ::testing::Values(NoodleLessonCase{0, "TH", 30, "Dish|MiiClearSoup"}, NoodleLessonCase{0, "EN", 30, "Dish|MiiClearSoup"},
                      NoodleLessonCase{1, "TH", 13, "Dish|LekDuckNoodle"}, NoodleLessonCase{1, "EN", 13, "Dish|LekDuckNoodle"},
                      NoodleLessonCase{2, "TH", 13, "Dish|GuayjubThickSoup"},
                      NoodleLessonCase{2, "EN", 13, "Dish|GuayjubThickSoup"},
                      NoodleLessonCase{3, "TH", 15, "Dish|Yentafo"}, NoodleLessonCase{3, "EN", 15, "Dish|Yentafo"},
                      NoodleLessonCase{4, "TH", 15, "Dish|LekTomYum"}, NoodleLessonCase{4, "EN", 15, "Dish|LekTomYum"},
                      NoodleLessonCase{5, "TH", 16, "Dish|YaiNamtok"}, NoodleLessonCase{5, "EN", 16, "Dish|YaiNamtok"}),
    [](const testing::TestParamInfo<NoodleLessonCase>& info) {
        return "Lesson" + std::to_string(info.param.stage) + info.param.lang;
    });

TEST_F(NoodleTutorialTest, TheRoutineNameFollowsTheLanguageAndTheLinesAreShownThroughTheThaiFixUp) {
    for (const std::string lang : {"TH", "EN"}) {
        SCOPED_TRACE(lang);
        OpenLesson(2, lang, 2);
        Begin();
        const std::string first = lang == "TH" ? "วันนี้มาลองอีกเมนู\nที่คนชอบกินกันเยอะ" : "Today, let's try another\npopular dish.";
        EXPECT_EQ(lesson->conver.front(), first);
        ASSERT_TRUE(d.RunUntil([&] { return !lesson->converBox->isPlaying; }, 5));
        const std::string said = lesson->conver.front();
        EXPECT_EQ(lesson->converBox->converText->text, lang == "TH" ? UtilityScript::SetThai(said) : said);
    }
}

TEST_F(NoodleTutorialTest, AReplayedLessonGoesBackToTheSelection) {
    OpenLesson(1, "EN", 6);
    Begin();
    LessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene"; }, 10));
    EXPECT_EQ(PlayerData::instance->GetStageInfo(9).tutorialCount, 6);
}

TEST_F(NoodleTutorialTest, OnlyTheStepsIngredientAndThePotRespond) {
    OpenLesson(0, "EN", 0);
    Begin();
    LessonPlayer lp(d);
    NoodleIngre* st = ctrl->noodleIngre;
    ASSERT_TRUE(lp.Play(60, [&] { return LessonPlayer::On(st->Ingredient(0)); }));
    // Vegetables are on; the other ingredients, the pot, the bowl, plates 1 and 2 and the bin off.
    EXPECT_TRUE(st->potAdd[4]);
    for (int i : {3, 6, 8, 13, 19}) EXPECT_FALSE(LessonPlayer::On(st->Ingredient(i))) << i;
    EXPECT_FALSE(LessonPlayer::On(st->pot));
    EXPECT_FALSE(LessonPlayer::On(st->bowl));
    EXPECT_FALSE(LessonPlayer::On(Plate(1)));
    EXPECT_FALSE(d.Find("Noodle/Bin")->GetComponent<eng::Collider2D>()->enabled());
    Tap(6);
    EXPECT_FALSE(st->potAdd[6]);
    Tap(0);
    EXPECT_TRUE(st->potAdd[0]);
}

// The soup's carry as a person sees it: the hand rests on the clear soup long enough to be read
// as the item to take, then goes on to the bowl.
TEST_F(NoodleTutorialTest, TheCarryHandRestsOnTheSoupTakenBeforeItGoesToTheBowl) {
    OpenLesson(0, "EN", 0);
    Begin();
    LessonPlayer lp(d);
    NoodleIngre* st = ctrl->noodleIngre;
    ASSERT_TRUE(lp.Play(120, [&] { return LessonPlayer::On(st->Ingredient(19)) && lesson->cue->Showing(); }));
    const LessonCue* cue = lesson->cue;
    const eng::Rect soup = LessonCue::ScreenRectOf(st->Ingredient(19)->gameObject());
    const eng::Rect bowl = LessonCue::ScreenRectOf(st->bowl->gameObject());
    float onSoup = 0, longest = 0;
    bool reachedBowl = false;
    for (const float until = eng::Time::time() + 3; eng::Time::time() < until;) {
        d.Frame();
        const eng::Vec2 tip = cue->Fingertip();
        onSoup = LessonPlayer::Inside(soup, tip) ? onSoup + eng::Time::deltaTime() : 0;
        longest = std::max(longest, onSoup);
        reachedBowl = reachedBowl || LessonPlayer::Inside(bowl, tip);
    }
    EXPECT_GE(longest, 0.4f);
    EXPECT_TRUE(reachedBowl);
}

// After the fifth tap the basket pours by itself: the cue leaves the pot, nothing is left to tap.
TEST_F(NoodleTutorialTest, ThePotsCueGoesOnceTheBasketPours) {
    OpenLesson(0, "EN", 0);
    Begin();
    LessonPlayer lp(d);
    NoodleIngre* st = ctrl->noodleIngre;
    ASSERT_TRUE(lp.Play(120, [&] { return st->isTransfer; }));
    d.Frame();
    EXPECT_FALSE(lesson->cue->Showing());
    ASSERT_TRUE(d.RunUntil([&] { return st->bowl->selfText == NoodleIngre::PrepareCode(); }, 3));
}

// The money wait cues the money bag itself, not the whole customer round it.
TEST_F(NoodleTutorialTest, TheMoneyWaitCuesTheMoneyTheCustomerShows) {
    OpenLesson(1, "EN", 1);
    Begin();
    LessonPlayer lp(d);
    RequestBoxControl* bubble = GameCustomer::instance->customer[2]->reqBox;
    ASSERT_TRUE(lp.Play(200, [&] {
        return bubble->moneyGroup->activeInHierarchy() && !lesson->blocker->activeSelf() && lesson->cue->Showing();
    }));
    EXPECT_EQ(lesson->cue->target.get(), bubble->moneyGroup);
    EXPECT_TRUE(LessonPlayer::Inside(lesson->cue->TargetRect(), lesson->cue->Fingertip()));
}

// The serve wait ends when the customer has the dish; a dish lost on the way (here taken off
// the plate by hand, as a scene that leaves the bin on would) is made again.
TEST_F(NoodleTutorialTest, ALostLessonDishIsMadeAgainInsteadOfWaitingForever) {
    for (const std::string lang : {"EN", "TH"}) {
        SCOPED_TRACE(lang);
        OpenLesson(1, lang, 1);
        Begin();
        LessonPlayer lp(d);
        // Up to the serve: the dish is plated and the serving guide (8) has been shown.
        ASSERT_TRUE(lp.Play(200, [&] {
            return lesson->dish->selfText == "Dish|LekDuckNoodle" && !lesson->blocker->activeSelf() &&
                   lesson->targetGuide == lesson->Guide(8);
        }));
        ASSERT_EQ(ActiveScene(), "GameNoodle_Tutorial");
        // A scene that leaves the bin touchable during the lesson.
        d.Find("Noodle/Bin")->GetComponent<eng::Collider2D>()->SetEnabled(true);
        const size_t mark = d.LogMark();
        d.DragWorld(PlatePos(0), kBinPos);
        d.Frames(3);
        ASSERT_EQ(lesson->dish->selfText, "Dish");
        EXPECT_TRUE(Logged("Lesson dish lost: making it again", mark));
        EXPECT_EQ(lesson->remakes, 1);
        CustomerContoller* place = GameCustomer::instance->customer[2];
        EXPECT_TRUE(place->hasMenu);
        ASSERT_TRUE(lp.Play(300));
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameNoodle"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(9).tutorialCount, 2);
        d.Seconds(4);  // the play scene's load has settled
    }
}

}  // namespace

namespace {

using namespace nd;

// From the stage panel (here the replay panel of the play scene): a stage whose lesson is not
// seen yet opens the lesson scene at that stage, and its finish the play scene; a stage past the
// stall's lessons opens the play scene at once.
TEST_F(NoodleTutorialTest, TheStagePanelOpensTheLessonFirstAndThenTheStall) {
    Open(0, false, "EN");
    d.Seconds(1);
    PlayerData::instance->GetStageInfo(9).tutorialCount = 1;
    StageDetail* panel = gc->ui->stageDetail;
    ASSERT_NE(panel, nullptr);
    panel->Initial("GameNoodle", 9);
    panel->ShowDetail(1);
    panel->EnterStage();
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameNoodle_Tutorial"; }, 10));
    EXPECT_EQ(GlobalSettings::stageID, 1);
    ASSERT_TRUE(d.RunUntil([&] { return GameNoodleMain::main && GameNoodleMain::main->tutorial &&
                                        !GameNoodleMain::main->tutorial->conver.empty(); }, 10));
    lesson = LessonPlayer::Lesson();
    LessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameNoodle"; }, 10));
    EXPECT_EQ(PlayerData::instance->GetStageInfo(9).tutorialCount, 2);
    d.Seconds(4);

    gc = GameplayComponent::main.get();
    panel = gc->ui->stageDetail;
    panel->Initial("GameNoodle", 9);
    panel->ShowDetail(7);
    const size_t mark = d.LogMark();
    panel->EnterStage();
    EXPECT_EQ(GlobalSettings::stageID, 7);
    EXPECT_TRUE(Logged("Change scene: GameNoodle", mark));
    EXPECT_FALSE(Logged("Change scene: GameNoodle_Tutorial", mark));
}

}  // namespace
