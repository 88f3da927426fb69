// The congee lessons played through in both languages, their first and later finishes, and a
// lesson cup that is emptied into the bin before it reaches the customer.
#include "PorridgeLessonPlayer.h"

#include "game/Utility/UtilityScript.h"
#include "scenes/SceneKit.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace pc;

// Plays the lessons in the real lesson scene: OpenLesson loads a stage and sets the progress,
// Begin waits for the conversation, and a LessonPlayer then acts until a condition holds, so that
// a test can look at the cup, the customer and the saved count in between. The lesson and ctrl
// pointers belong to the scene opened last, so OpenLesson must come before every other helper.
struct PorridgeTutorialTest : PorridgeTest {
    void SetUp() override {
        PorridgeTest::SetUp();
        // A replayed lesson ends in this scene; one with just a camera is enough, since the tests
        // check no more than its name.
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }
    // Without seen, tutorialCount equals the stage, so the lesson counts as not yet finished; a
    // larger value, such as 3 for stage 1, makes it a replay.
    void OpenLesson(int stage, const std::string& lang, int seen = -1) {
        Open(stage, true, lang);
        PlayerData::instance->GetStageInfo(1).tutorialCount = seen < 0 ? stage : seen;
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
    // An enabled collider is also what LessonPlayer::Hands looks for when it picks the item to
    // drag.
    bool TrayOn(int n) const { return ctrl->picker->allItem[static_cast<size_t>(n)]->GetComponent<eng::Collider2D>()->enabled(); }
    // Plays until cup 0 is code and the lesson waits for it to be served.
    void PlayToTheServe(LessonPlayer& lp, const std::string& code) {
        // The right code alone is not enough: the blocker must be down, the lesson not waiting and
        // every tray item off, or the lesson would still be busy with an earlier step.
        ASSERT_TRUE(lp.Play(120, [&] {
            bool anyTray = false;
            for (int n = 0; n < C::TrayCount; ++n) anyTray = anyTray || TrayOn(n);
            return Code(0) == code && !lesson->blocker->activeSelf() && !lesson->isWaiting && !anyTray;
        }));
        // Still in the lesson scene, so the play stopped at the serve and did not run on to the
        // end.
        ASSERT_EQ(ActiveScene(), "GamePorridge_Tutorial");
    }
    // The lesson's customer stands at place 2, the same place LessonPlayer serves and collects
    // from.
    CustomerContoller* Place2() const { return GameCustomer::instance->customer[2]; }
    // The lesson keeps the bin's collider off, so a test that wants to empty a cup has to switch
    // it on first.
    void BinOn() { d.Find("Porridge/Bin")->GetComponent<eng::Collider2D>()->SetEnabled(true); }

    PorridgeTutorial* lesson = nullptr;
};

TEST_F(PorridgeTutorialTest, EachLessonInEitherLanguageRecordsItAndOpensTheStall) {
    struct Case {
        int stage;
        std::string lang;
        std::string first;
        int lines;  // lines said: the Thai lesson 0 has one fewer in its first and last steps
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {0, "TH", "ยินดีด้วยนะ\nได้เปิดร้านโจ๊กใหม่แล้ว", 17, {"Cup|PorkPorridge"}},
        {0, "EN", "Congratulations on a new\ncongee stall.", 19, {"Cup|PorkPorridge"}},
        {1, "TH", "วันนี้เพิ่มเมนูใหม่กัน\nต้มเลือดหมู", 15, {"Cup|Rice", "Cup|BloodSoup"}},
        {1, "EN", "Today, we will add a new menu.\nPork blood pudding soup.", 15, {"Cup|Rice", "Cup|BloodSoup"}},
        {2, "TH", "เมนูที่เพิ่มมาวันนี้คือ\nข้าวต้มปลา", 12, {"Cup|FishGruel"}},
        {2, "EN", "The added menu is\nfish boiled rice.", 12, {"Cup|FishGruel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.stage) + " " + c.lang);
        // Each finish leaves tutorialCount at stage + 1; OpenLesson sets it back for the next
        // screen, so lesson 1 goes from 1 to 2 every time.
        for (const stallkit::LessonScreen& screen : stallkit::LessonScreensIn(c.lang)) {
            SCOPED_TRACE(screen.Name());
            screen.Use();
            OpenLesson(c.stage, c.lang);
            Begin();
            stallkit::ExpectOpeningLine(d, *lesson, c.first, c.lang);

            LessonPlayer lp(d);
            // Stops as soon as the order exists, to read it before anything is served. The same
            // player goes on afterwards, so its line count covers the whole lesson.
            ASSERT_TRUE(lp.Play(120, [&] { return Place2()->hasMenu; }));
            EXPECT_EQ(Place2()->reqMenu, c.order);
            ASSERT_TRUE(lp.Play(300));
            EXPECT_EQ(lp.lines, c.lines);
            ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GamePorridge"; }, 10));
            EXPECT_EQ(PlayerData::instance->GetStageInfo(1).tutorialCount, c.stage + 1);
            EXPECT_EQ(GlobalSettings::stageID, c.stage);
        }
    }
}

TEST_F(PorridgeTutorialTest, ReplayedLessonGoesBackToTheSelection) {
    // Three lessons are already recorded, so finishing lesson 1 must leave the count at 3 and not
    // pull it down to 2.
    OpenLesson(1, "EN", 3);
    PlayerData::instance->baseTutorial = 2;
    Begin();
    LessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene"; }, 10));
    EXPECT_EQ(PlayerData::instance->GetStageInfo(1).tutorialCount, 3);
}

TEST_F(PorridgeTutorialTest, OnlyTheStepsTrayItemAndCupZeroRespond) {
    OpenLesson(0, "TH");
    Begin();
    LessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(60, [&] { return TrayOn(C::MincedPork); }));
    EXPECT_EQ(Cup(0)->curMenu, C::kCongeeBase);
    for (int n = 0; n < C::TrayCount; ++n) EXPECT_EQ(TrayOn(n), n == C::MincedPork) << n;
    EXPECT_TRUE(Cup(0)->cup->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_FALSE(Cup(1)->cup->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_FALSE(d.Find("Porridge/Bin")->GetComponent<eng::Collider2D>()->enabled());
    // The egg's collider is off, so this drag must add nothing; the same drag with the pork then
    // works, which shows the refusal comes from the item and not from the gesture.
    Put(C::Egg);
    EXPECT_FALSE(Cup(0)->CheckAddIngre(C::Egg));
    Put(C::MincedPork);
    EXPECT_EQ(Cup(0)->curMenu, C::kCongeeMeat);
}

TEST_F(PorridgeTutorialTest, TheSoupIsServedFirstThenRiceInTheCleanedCupAndOnlyThenTheMoney) {
    OpenLesson(1, "EN");
    Begin();
    LessonPlayer lp(d);
    PlayToTheServe(lp, "Cup|BloodSoup");
    // The soup is second in the order, after the rice, so index 1 turning 0 means it was served
    // while the rice is still open.
    ASSERT_TRUE(lp.Play(30, [&] { return Place2()->menuStatus[1] == 0; }));
    EXPECT_EQ(Code(0), "Cup|-");
    EXPECT_TRUE(Place2()->hasMenu);
    EXPECT_FALSE(Place2()->reqBox->moneyGroup->activeSelf());
    // Serving empties the cup too, and that must not be taken for a lost dish.
    EXPECT_EQ(lesson->remakes, 0);
    PlayToTheServe(lp, "Cup|Rice");
    EXPECT_EQ(Cup(0)->curMenu, C::kRiceBase);
    ASSERT_TRUE(lp.Play(30, [&] { return !Place2()->hasMenu; }));
    EXPECT_TRUE(Place2()->reqBox->moneyGroup->activeSelf());
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GamePorridge"; }, 10));
}

TEST_F(PorridgeTutorialTest, ACupBinnedBeforeItsServeIsMadeAgainInsteadOfWaitingForever) {
    struct Case {
        int stage;
        std::string lang, dish;
        std::string again;  // the step the lesson goes back to
    };
    // Lesson 1 appears twice because each of its dishes has its own restart: losing the rice goes
    // back to the rice step, not to the soup already served.
    const std::vector<Case> cases = {
        {0, "EN", "Cup|PorkPorridge", "Follow the instruction,\nscooping the congee into\na cup."},
        {0, "TH", "Cup|PorkPorridge", "ทำตามนี้เลย\nเริ่มจากตักโจ๊ก\nใส่ถ้วย"},
        {1, "EN", "Cup|BloodSoup", "Let's scoop the soup into a\ncup first."},
        {1, "EN", "Cup|Rice", "Press the rice pot and drag to the plate."},
        {2, "TH", "Cup|FishGruel", "ตักข้าวใส่ถ้วย\nก่อนเลย"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.stage) + " " + c.lang + " " + c.dish);
        OpenLesson(c.stage, c.lang);
        Begin();
        LessonPlayer lp(d);
        PlayToTheServe(lp, c.dish);
        // A scene that leaves the bin touchable during the lesson.
        BinOn();
        const size_t mark = d.LogMark();
        d.DragWorld(CupPos(0), kBinPos, 8);
        // Gives the drop time to land and the lesson time to notice the empty cup.
        d.Frames(3);
        ASSERT_EQ(Code(0), "Cup|-");
        EXPECT_TRUE(Place2()->hasMenu);
        EXPECT_TRUE(Logged("Lesson dish lost: making it again", mark));
        EXPECT_EQ(lesson->remakes, 1);
        ASSERT_TRUE(d.RunUntil([&] { return lesson->blocker->activeSelf(); }, 2));
        EXPECT_EQ(lesson->conver.front(), c.again);
        ASSERT_TRUE(lp.Play(300));
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GamePorridge"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(1).tutorialCount, c.stage + 1);
    }
}

TEST_F(PorridgeTutorialTest, ACupBinnedHalfwayIsStartedAgainFromItsBase) {
    OpenLesson(2, "EN");
    Begin();
    LessonPlayer lp(d);
    // At the radish step the cup already holds earlier ingredients, so going on from there would
    // never complete the dish; the lesson must return to the rice.
    ASSERT_TRUE(lp.Play(60, [&] { return TrayOn(C::Radish); }));
    BinOn();
    d.DragWorld(CupPos(0), kBinPos, 8);
    d.Frames(3);
    ASSERT_EQ(Cup(0)->curMenu, C::kEmpty);
    EXPECT_EQ(lesson->remakes, 1);
    ASSERT_TRUE(d.RunUntil([&] { return lesson->blocker->activeSelf(); }, 2));
    EXPECT_EQ(lesson->conver.front(), "Scoop the rice into the cup\nfirst.");
    ASSERT_TRUE(lp.Play(300));
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GamePorridge"; }, 10));
}

}  // namespace

namespace {

// The using-declaration makes Lessons callable from the test, so the lines can be read without
// opening a scene.
struct OpenPorridge : PorridgeTutorial {
    using PorridgeTutorial::Lessons;
};

// Per step, the speaker of each line said in one language.
std::vector<std::vector<int>> Speakers(const Lesson& lesson, bool thai) {
    std::vector<std::vector<int>> out;
    for (const LessonStep& step : lesson) {
        std::vector<int> said;
        for (const LessonLine& l : step.lines)
            if (thai ? l.inTH : l.inEN) {
                EXPECT_FALSE((thai ? l.th : l.en).empty());
                said.push_back(thai ? l.thSpeaker : l.enSpeaker);
            }
        // A step silent in this language still adds an empty list, which keeps the positions in
        // line with the steps.
        out.push_back(said);
    }
    return out;
}

TEST(PorridgeLessonLinesTest, EachStepSaysItsLinesWithItsSpeakersInBothLanguages) {
    using S = std::vector<std::vector<int>>;
    struct Case {
        int stage;
        S en, th;
    };
    // An empty th means the Thai speakers equal the English ones. The entries add up to the line
    // counts of the played lessons: lesson 0 has 8 + 8 + 3 = 19 in English and 7 + 8 + 2 = 17 in
    // Thai.
    const std::vector<Case> cases = {
        {0, {{0, 0, 0, 1, 1, 0, 0, 0}, {2}, {0}, {1}, {0}, {1}, {0}, {0}, {0}, {0, 2, 2}},
         {{0, 0, 0, 1, 1, 0, 0}, {2}, {0}, {1}, {0}, {1}, {0}, {0}, {0}, {0, 2}}},
        {1, {{0, 1, 0}, {2}, {0}, {1}, {1}, {0}, {1}, {1}, {0}, {1}, {0}, {1}, {2}}, {}},
        {2, {{0, 1, 1}, {2}, {0}, {0}, {1}, {0}, {0}, {1}, {0}, {2}}, {}},
    };
    OpenPorridge lessons;
    for (const Case& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.stage));
        const Lesson& lesson = lessons.Lessons().at(c.stage);
        EXPECT_EQ(Speakers(lesson, false), c.en);
        EXPECT_EQ(Speakers(lesson, true), c.th.empty() ? c.en : c.th);
        for (const LessonStep& step : lesson) EXPECT_TRUE(step.hold);
    }
    // Fails when a lesson is added without a case above.
    EXPECT_EQ(lessons.Lessons().size(), 3u);
}

}  // namespace
