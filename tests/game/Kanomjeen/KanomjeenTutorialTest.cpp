// The khanom chin lesson played through in both languages, its first and later finishes, and a
// lesson dish that is lost before it reaches the customer.
#include "KanomjeenLessonPlayer.h"

#include "game/Gameplay/Disposer.h"
#include "scenes/SceneKit.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace kj;

struct KanomjeenTutorialTest : KanomjeenTest {
    void SetUp() override {
        KanomjeenTest::SetUp();
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }
    void OpenLesson(const std::string& lang, int seen = 0) {
        Open(0, true, lang);
        PlayerData::instance->GetStageInfo(0).tutorialCount = seen;
        lesson = LessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
    }
    // Lets the opening play and waits for the lesson to be handed over.
    void Begin() { ASSERT_TRUE(d.RunUntil([&] { return !lesson->conver.empty(); }, 7)); }
    bool Logged(const std::string& line, size_t mark) const {
        for (const auto& l : d.LogSince(mark))
            if (l == line) return true;
        return false;
    }
    // Plays until plate 0 is finished and the lesson waits for it to be served.
    void PlayToTheServe(LessonPlayer& lp) {
        ASSERT_TRUE(lp.Play(120, [&] {
            return Code(0) == "Dish|5|0|greenCurry|Done" && !lesson->blocker->activeSelf() && !lesson->isWaiting &&
                   !ctrl->kanomjeenPicker->allItem[9]->GetComponent<eng::Collider2D>()->enabled();
        }));
        ASSERT_EQ(ActiveScene(), "GameKanomjeen_Tutorial");
    }
    bool WaitsForTheCustomer() const {
        CustomerContoller* place = GameCustomer::instance->customer[2];
        return place->hasMenu && place->reqMenu == std::vector<std::string>{"Dish|5|0|greenCurry|Done"};
    }

    KanomjeenTutorial* lesson = nullptr;
};

TEST_F(KanomjeenTutorialTest, FirstLessonInEitherLanguageRecordsItAndOpensTheStall) {
    struct Case {
        std::string lang;
        std::string first;
        int lines;  // lines said: the Thai lesson has one fewer in three of its steps
    };
    for (const Case& c : {Case{"TH", "ยินดีด้วยนะ ได้เปิดร้านแรกแล้ว", 24}, Case{"EN", "Congratulations for your first stall.", 27}}) {
        SCOPED_TRACE(c.lang);
        for (const stallkit::LessonScreen& screen : stallkit::LessonScreensIn(c.lang)) {
            SCOPED_TRACE(screen.Name());
            screen.Use();
            OpenLesson(c.lang);
            Begin();
            // Thai lines through the fix-up; no customer but the lesson's.
            stallkit::ExpectOpeningLine(d, *lesson, c.first, c.lang);

            LessonPlayer lp(d);
            ASSERT_TRUE(lp.Play(300));
            EXPECT_EQ(lp.lines, c.lines);
            ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameKanomjeen"; }, 10));
            EXPECT_EQ(PlayerData::instance->GetStageInfo(0).tutorialCount, 1);
            EXPECT_EQ(GlobalSettings::stageID, 0);
        }
    }
}

TEST_F(KanomjeenTutorialTest, ReplayedLessonGoesBackToTheSelection) {
    OpenLesson("EN", 1);
    PlayerData::instance->baseTutorial = 2;  // past the selection tutorial
    Begin();
    LessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene"; }, 10));
    EXPECT_EQ(PlayerData::instance->GetStageInfo(0).tutorialCount, 1);
}

TEST_F(KanomjeenTutorialTest, OnlyTheStepsShelfItemAndPlateZeroRespond) {
    OpenLesson("TH");
    Begin();
    LessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(60, [&] { return ctrl->kanomjeenPicker->allItem[0]->GetComponent<eng::Collider2D>()->enabled(); }));
    // Step 4: only the green curry is on; vegetables, other plates and the bin stay off.
    EXPECT_EQ(Code(0), "Dish|1|-1|noodle");
    for (int k : {1, 7, 8, 9, 10}) EXPECT_FALSE(ctrl->kanomjeenPicker->allItem[static_cast<size_t>(k)]->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_FALSE(Plate(1)->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_FALSE(d.Find("Kanomjeen/Bin")->GetComponent<eng::Collider2D>()->enabled());
    Press(8);
    Press(1);
    EXPECT_EQ(Code(0), "Dish|1|-1|noodle");
    Press(0);
    EXPECT_EQ(Code(0), "Dish|2|0|greenCurry");
}

TEST_F(KanomjeenTutorialTest, TheFinishedPlateCannotBeBinnedAndTheLessonWaitsForTheServe) {
    OpenLesson("EN");
    Begin();
    LessonPlayer lp(d);
    PlayToTheServe(lp);
    d.DragWorld(PlatePos(0), kBinPos, 8);
    d.Frames(3);
    EXPECT_EQ(Code(0), "Dish|5|0|greenCurry|Done");
    // Dragged back and forth without serving: still waiting.
    d.DragWorld(PlatePos(0), {0, 4}, 8);
    d.Seconds(1);
    EXPECT_EQ(Code(0), "Dish|5|0|greenCurry|Done");
    EXPECT_TRUE(WaitsForTheCustomer());
    EXPECT_EQ(lesson->conver.front(), "Then drag to sent to the customer");
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameKanomjeen"; }, 10));
}

TEST_F(KanomjeenTutorialTest, ALostLessonDishIsMadeAgainInsteadOfWaitingForever) {
    for (const std::string lang : {"EN", "TH"}) {
        SCOPED_TRACE(lang);
        OpenLesson(lang);
        Begin();
        LessonPlayer lp(d);
        PlayToTheServe(lp);
        // A scene that leaves the bin touchable during the lesson.
        d.Find("Kanomjeen/Bin")->GetComponent<eng::Collider2D>()->SetEnabled(true);
        const size_t mark = d.LogMark();
        d.DragWorld(PlatePos(0), kBinPos, 8);
        d.Frames(3);
        ASSERT_EQ(Code(0), kEmpty);
        EXPECT_TRUE(WaitsForTheCustomer());
        EXPECT_TRUE(Logged("Lesson dish lost: making it again", mark));
        EXPECT_EQ(lesson->remakes, 1);
        // The lesson says the first cooking step again and switches the rice noodles on.
        ASSERT_TRUE(d.RunUntil([&] { return lesson->blocker->activeSelf(); }, 2));
        EXPECT_EQ(lesson->conver.front(), lang == "EN" ? "Follow the steps,\nTap rice noodles on a plate."
                                                       : "ทำตามขั้นตอนนะ\nแตะที่เส้นขนมจีนเพื่อใส่จาน");
        ASSERT_TRUE(lp.Play(300));
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameKanomjeen"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(0).tutorialCount, 1);
    }
}

TEST_F(KanomjeenTutorialTest, ADishLostHalfwayIsStartedAgainFromTheNoodles) {
    OpenLesson("EN");
    Begin();
    LessonPlayer lp(d);
    // Up to the vegetables.
    ASSERT_TRUE(lp.Play(60, [&] { return ctrl->kanomjeenPicker->allItem[8]->GetComponent<eng::Collider2D>()->enabled(); }));
    d.Find("Kanomjeen/Bin")->GetComponent<eng::Collider2D>()->SetEnabled(true);
    d.DragWorld(PlatePos(0), kBinPos, 8);
    d.Frames(3);
    ASSERT_EQ(Code(0), kEmpty);
    EXPECT_EQ(lesson->remakes, 1);
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameKanomjeen"; }, 10));
}

}  // namespace
