// The four rad na lessons played through in Thai and in English to their finish, their first and
// later runs, and the waits on the bowl, the pan and plate 0.
#include "RadnaLessonPlayer.h"

#include "game/Main/PlayerData.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/SceneKit.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace rn;

struct RadnaTutorialTest : RadnaTest {
    void SetUp() override {
        // A scene with nothing but a camera stands in for the selection, so a replayed lesson's
        // end shows in the active scene's name alone.
        RadnaTest::SetUp();
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }
    // Opens the lesson of a stage with seen lessons already on record. The count is written after
    // Open and before the first line is said; seen equal to stage makes it a first run, a higher
    // one a replay. It returns void because ASSERT macros return without a value.
    void OpenLesson(int stage, const std::string& lang, int seen) {
        Open(stage, true, lang);
        PlayerData::instance->GetStageInfo(2).tutorialCount = seen;
        PlayerData::instance->baseTutorial = 2;
        lesson = RadnaLessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
    }
    // Failure text for a player that got stuck. The empty check matters, as front() on an empty
    // conversation is undefined.
    std::string Where() const {
        return "said \"" + (lesson->conver.empty() ? std::string() : lesson->conver.front()) + "\", bowl " + BowlCode() +
               ", pan " + PanCode() + ", plate 0 " + Plate(0)->selfText;
    }
    void Begin() { ASSERT_TRUE(d.RunUntil([&] { return !lesson->conver.empty(); }, 7)); }

    // Not owned. OpenLesson sets it again for each run, and the tests leave it alone once the
    // active scene has changed.
    RadnaTutorial* lesson = nullptr;
};

TEST_F(RadnaTutorialTest, EveryLessonInEitherLanguageRecordsItAndOpensTheStall) {
    struct Case {
        int stage;
        std::string lang, first;
        int lines;  // the Thai lessons 0 to 2 have one line fewer
    };
    const std::vector<Case> cases = {
        {0, "TH", "เมนูข้างทางยอดฮิตที่สุด\nอย่างหนึ่งก็คือ\nราดหน้า", 15},
        {0, "EN", "One of the most popular\nstreet food menus is Rad Na\n(rice noodles with gravy).", 16},
        {1, "TH", "ลองเพิ่มเมนูใหม่กัน", 22},
        {1, "EN", "Try adding a new menu.", 23},
        {2, "TH", "วันนี้เพิ่ม\nเมนูใหม่กันอีก", 16},
        {2, "EN", "Today, we will add more\nnew menus.", 17},
        {3, "TH", "มาเพิ่มเมนูทะเลกัน", 13},
        {3, "EN", "Let's add a seafood menu.", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.stage) + " " + c.lang);
        for (const stallkit::LessonScreen& screen : stallkit::LessonScreensIn(c.lang)) {
            SCOPED_TRACE(screen.Name());
            screen.Use();
            // Passing the stage as the count again for each screen keeps every run a first run:
            // lesson 2 starts at 2 and ends at 3, and without the reset the next screen would
            // start at 3.
            OpenLesson(c.stage, c.lang, c.stage);
            Begin();
            // Checked before the player starts, since the player steps past the opening line.
            stallkit::ExpectOpeningLine(d, *lesson, c.first, c.lang);
            // The pan never burns during a lesson.
            EXPECT_TRUE(ctrl->radnaPan->isFreeze);
            RadnaLessonPlayer lp(d);
            ASSERT_TRUE(lp.Play(300)) << Where();
            EXPECT_EQ(lp.lines, c.lines);
            ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameRadna"; }, 10));
            EXPECT_EQ(PlayerData::instance->GetStageInfo(2).tutorialCount, c.stage + 1);
            EXPECT_EQ(GlobalSettings::stageID, c.stage);
        }
    }
}

TEST_F(RadnaTutorialTest, ReplayedLessonGoesBackToTheSelection) {
    // Four lessons seen is past lesson 2, so finishing it must leave the 4 as it is and lead to
    // the selection instead of the stall.
    OpenLesson(2, "EN", 4);
    Begin();
    RadnaLessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(300)) << Where();
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene"; }, 10));
    EXPECT_EQ(PlayerData::instance->GetStageInfo(2).tutorialCount, 4);
}

TEST_F(RadnaTutorialTest, ClockLinesWaitForTheCookingAndTheDoneDishWaitsForThePlayer) {
    OpenLesson(1, "EN", 1);
    Begin();
    RadnaLessonPlayer lp(d);
    // Compared whole, line breaks included, so a change to the lesson's English wording must be
    // made here too.
    const std::string clock = "Wait for a while.\nThe green clock shows the\ntime it is stirring.";
    ASSERT_TRUE(lp.Play(200, [&] { return !lesson->conver.empty() && lesson->conver.front() == clock; }));
    // Said as soon as the pan has taken the mix.
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Raw");
    // The mix has moved over to the pan, leaving the bowl with its bare code.
    EXPECT_EQ(BowlCode(), "Bowl");
    const float t0 = eng::Time::time();
    // While it cooks there is nothing to do: the clock is ringed and no hand asks for a tap.
    ASSERT_TRUE(lp.Play(3, [&] { return lesson->cue && lesson->cue->mark; })) << Where();
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Raw");
    EXPECT_FALSE(lesson->cue->Showing());
    EXPECT_FALSE(lesson->cue->hand->gameObject()->activeInHierarchy());
    EXPECT_EQ(lesson->cue->target.get(), lesson->targetGuide);
    ASSERT_TRUE(lp.Play(20, [&] { return lesson->conver.front() != clock; }));
    EXPECT_EQ(lesson->conver.front(), "If red, it shows the time\nbefore it burnt. ");
    // The bound is 2.96875 seconds: t0 is read only after Play has noticed the clock line, when a
    // little of the three seconds may already be gone.
    EXPECT_GE(eng::Time::time() - t0, 3 - 2.0f / 64);
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Done");
    // The stopped timer is what keeps the dish at Done through the 15 seconds below.
    EXPECT_TRUE(ctrl->radnaPan->selfTimer->stop);
    // The player reads at leisure: nothing burns.
    d.Seconds(15);
    EXPECT_EQ(PanCode(), "MiChickenSeiw|Done");
    // The player's own drag of the done pan to plate 0 comes before this line, so the plate now
    // holds "Dish|" followed by the code the pan had, and the pan is empty.
    ASSERT_TRUE(lp.Play(60, [&] { return lesson->conver.front() == "Then grab the plate drag to\nthe customer at the\nfood icon."; }))
        << Where();
    EXPECT_EQ(Plate(0)->selfText, "Dish|MiChickenSeiw|Done");
    EXPECT_EQ(PanCode(), "Empty");
}

TEST_F(RadnaTutorialTest, ServingLineComesASecondAfterTheBrothAndOnlyTheSwitchedOnButtonTakesTaps) {
    OpenLesson(0, "TH", 0);
    Begin();
    RadnaLessonPlayer lp(d);
    // Stops the player as soon as the bowl's code is complete, so that t0 marks the start of the
    // wait.
    ASSERT_TRUE(lp.Play(200, [&] { return BowlCode() == "BigPorkRadna"; }));
    const float t0 = eng::Time::time();
    // While the lesson waits for the noodles, no other button takes a tap.
    ASSERT_TRUE(lp.Play(20, [&] { return lesson->conver.size() > 1 && lesson->conver.front() == "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย"; }));
    EXPECT_GE(eng::Time::time() - t0, 1);
    EXPECT_EQ(lesson->charanum, (std::vector<int>{1, 1}));
    // The scripted player taps an ingredient only when its collider is enabled, so with all 11 off
    // it can only go on to serving.
    for (int k = 0; k < 11; ++k) EXPECT_FALSE(ctrl->radnaBowl->shelf.listeners[static_cast<size_t>(k)]->GetComponent<eng::Collider2D>()->enabled()) << k;
}

}  // namespace
