// The pad thai lessons (stages 0, 2 and 3) in both languages, first time and replayed; the egg
// wrap lesson's two egg buttons; and the stage without a lesson.
#include "WokLessonLines.h"
#include "game/Main/PlayerData.h"
#include "game/PadThai/Tutorial/PadThaiTutorial.h"
#include "scenes/SceneKit.h"

namespace wok {

INSTANTIATE_TEST_SUITE_P(PadThai, WokLessonTest, ::testing::ValuesIn(LessonCases(StallOf(PadThaiDef()))), LessonCaseName);

namespace {

// Both are child indexes in the pan's ingredient group, and the same numbers index panAdd and
// ButtonPos. In the full group of 15 children, 14 is the last.
constexpr int kEgg = 3;
constexpr int kEgg2 = 14;

// Tests call OpenLesson, then Begin, and only then use Lesson() or Pan(), which are dereferenced
// without a check. A WokLessonPlayer made afterwards does the tapping and cooking.
struct PadThaiLessonTest : stallkit::StallTest {
    void SetUp() override {
        StallTest::SetUp();
        StallOf(PadThaiDef()).registerScenes();
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }
    // The seen count is written after Open, so it replaces whatever count opening left. Ending the
    // lesson is later checked against it: seen 3 becomes 4 after the egg wrap lesson.
    void OpenLesson(int stage, const std::string& lang, int seen) {
        Open(PadThaiDef(), stage, true, lang);
        PlayerData::instance->GetStageInfo(PadThaiDef().index).tutorialCount = seen;
        PlayerData::instance->baseTutorial = 2;
    }
    // Until the lesson's first line: the stall is set up.
    void Begin() { ASSERT_TRUE(d.RunUntil([&] { return Lesson() && !Said().empty(); }, 8)); }
    // Null while no wok lesson is running, and also when the running lesson belongs to another
    // stall, because the cast fails.
    PadThaiTutorial* Lesson() const { return dynamic_cast<PadThaiTutorial*>(CurrentWokLesson()); }
    WokVessel* Pan() const { return Vessel(); }
    // An index past the last child counts as off, so asking for button 14 stays valid when the
    // group holds only 14 children. A button without a collider is off too.
    bool ButtonOn(int i) const {
        eng::Transform* group = Pan()->ingredientGroup;
        if (i >= group->childCount()) return false;
        auto* col = group->GetChild(i)->gameObject()->GetComponent<eng::Collider2D>();
        return col && col->enabled();
    }
    // The whole line must match, and only lines logged from the mark onwards count.
    bool Logged(size_t mark, const std::string& line) const {
        const auto lines = d.LogSince(mark);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Gives the first line of the current conversation, or an empty string when there is no lesson
    // or nothing to say. Inside this fixture the name hides the struct of the same name.
    std::string Said() const { return Lesson() && !Lesson()->conver.empty() ? Lesson()->conver.front() : ""; }
    // Plays up to the egg step of the egg wrap lesson, its buttons open.
    void UpToTheEggs(WokLessonPlayer& lp) {
        // Ingredient 1 must already be in the pan, so the stop comes at the egg step with neither
        // egg added by the scripted hand.
        ASSERT_TRUE(lp.Play(200, [&] { return Pan()->panAdd[1] && ButtonOn(kEgg); }));
        ASSERT_EQ(Said(), GlobalSettings::lang == "TH" ? "ใส่ไข่ 2 ครั้ง" : "Add eggs twice");
        d.Frame();
    }
    void ExpectEggWrapServedAndRecorded(const WokLessonPlayer& lp) {
        ASSERT_EQ(lp.cooked.size(), 1u);
        EXPECT_EQ(lp.cooked[0].code, "PadThaiEggWrap|Done");
        // The player lists the filled panAdd entries in index order as the dish turns done, so 3
        // and 14 together prove that both eggs went in.
        EXPECT_EQ(lp.cooked[0].ingredients, (std::vector<int>{0, 1, 3, 4, 9, 12, 14}));
        EXPECT_EQ(lp.served, std::vector<std::string>{"Dish|PadThaiEggWrap|Done"});
        ASSERT_TRUE(d.RunUntil([&] { return testglobals::ActiveScene() == "GamePadThai"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(PadThaiDef().index).tutorialCount, 4);
    }
};

TEST_F(PadThaiLessonTest, EachLanguageSaysItsOwnConversationsAndWaitsForTheOrderTapOnce) {
    struct Case {
        int stage;
        std::string lang;
        // Counts spoken lines only: "[WAIT]" entries are left out, though the speaker lists below
        // do have numbers for them.
        int lines;
        std::string opening;
        std::vector<int> openingSpeakers;  // "[WAIT]"'s after the lines' (the Thai first lesson has one more)
        std::string closing;
        std::vector<int> closingSpeakers;
        std::string tapped;  // the one line after which the guide is to be tapped
    };
    const std::vector<Case> cases = {
        {0, "TH", 35, "ผัดไทย\nหนึ่งในเมนูอาหารกาโลมาของไทย\nที่มีชื่อเสียงที่สุด", {0, 1, 0, 0, 1, 0, 1, 0, 0},
         "วิธีทำหอยทอดเมนูอื่น\nก็เหมือนกันต่างแค่หอยที่ใส่", {0, 1, 2, 0}, "ผัดไทยวุ้นเส้น 1 ที่"},
        {0, "EN", 39, "Pad Thai is one of the most\nfamous Thai street food\ndishes.", {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0},
         "Other Hoy Tod menu items\nare similar in the cooking methods.", {0, 1, 1, 2, 0}, "1 serving of Pad Thai\n(vermicelli)"},
        {2, "TH", 22, "วันนี้ร้านจะเพิ่มเมนูผัดไทย\nที่เด็ดที่สุด", {0, 1, 0, 0, 2, 0}, "สำหรับผัดไทยเกี๊ยวกรอบนั้น",
         {0, 1, 0, 1, 2, 0}, "ผัดไทยกุ้งสด 1 ที่"},
        {2, "EN", 23, "Today, we will add a new\nPad Thai menu.", {0, 1, 0, 0, 2, 0}, "Next is Fried wonton", {0, 1, 0, 0, 1, 2, 0},
         "1 serving of Pad Thai\nwith prawns"},
        {3, "TH", 17, "เพิ่มเมนูผัดไทยห่อไข่\nซึ่งนิยมมากในช่วงนี้", {0, 1, 0, 0, 0, 0}, "เอาล่ะ ลองเปิดร้านผัดไทยได้เลย", {1, 0},
         "ผัดไทยห่อไข่ 1 ที่"},
        {3, "EN", 17, "Adding a recently popular\nmenu, Pad Thai with egg\nwrap", {0, 1, 0, 0, 0, 0},
         "Okey, let's open a Pad Thai\nstall.", {1, 0}, "1 serving of Pad Thai with\negg wrap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.stage) + " " + c.lang);
        // The stage number doubles as the seen count, so stage 2 is opened with a count of 2.
        OpenLesson(c.stage, c.lang, c.stage);
        Begin();
        WokLessonPlayer lp(d, PadThaiDef());
        LessonRecord rec;
        // Note always returns false, so it never stops Play; it is there to look at the lesson
        // while Play runs. A conversation that stays up over many frames is recorded once, because
        // only a change of lines or speakers adds an entry.
        ASSERT_TRUE(lp.Play(300, [&] { return rec.Note(); })) << Said();
        EXPECT_EQ(rec.Lines(), c.lines);
        // The wok:: is needed, since plain Said here would be the fixture's method.
        for (const wok::Said& said : rec.said) {
            EXPECT_EQ(said.lines.back(), "[WAIT]") << said.lines.front();
            EXPECT_GE(said.speakers.size(), said.lines.size()) << said.lines.front();
        }
        ASSERT_FALSE(rec.said.empty());
        EXPECT_EQ(rec.said.front().lines.front(), c.opening);
        EXPECT_EQ(rec.said.front().speakers, c.openingSpeakers);
        EXPECT_EQ(rec.said.back().lines.front(), c.closing);
        EXPECT_EQ(rec.said.back().speakers, c.closingSpeakers);
        std::vector<std::string> tapped;
        for (const wok::Said& said : rec.said)
            if (said.tappedGuide) tapped.push_back(said.lines.front());
        // Comparing with a list of one checks both which line asked for the tap and that no other
        // conversation did.
        EXPECT_EQ(tapped, std::vector<std::string>{c.tapped});
    }
}

TEST_F(PadThaiLessonTest, SecondEggButtonTappedFirstStillLeadsToTheEggWrap) {
    OpenLesson(3, "EN", 3);
    Begin();
    WokLessonPlayer lp(d, PadThaiDef());
    UpToTheEggs(lp);
    EXPECT_TRUE(ButtonOn(kEgg2));
    // Not the button the lesson shows, as a person may try.
    d.TapAt(wokscene::ButtonPos(PadThaiDef(), kEgg2));
    d.Frames(3);
    ASSERT_TRUE(Pan()->panAdd[kEgg2]);
    ASSERT_FALSE(Pan()->panAdd[kEgg]);
    // One egg is not both: the lesson holds the egg button open for the first egg.
    d.Seconds(2);
    // The two buttons now differ: the tapped second egg is closed, while the first stays open for
    // the egg still owed.
    EXPECT_TRUE(ButtonOn(kEgg));
    EXPECT_FALSE(ButtonOn(kEgg2));
    EXPECT_FALSE(Lesson()->fieldBlocker->activeSelf());
    lp.p.Tap(wokscene::ButtonPos(PadThaiDef(), kEgg));
    // The next line is said only after both entries, 3 and 14, are filled, here in reverse order.
    ASSERT_TRUE(d.RunUntil([&] { return Said() == "Add sprouts"; }, 5));
    EXPECT_TRUE(Pan()->panAdd[kEgg]);
    EXPECT_FALSE(ButtonOn(kEgg));
    EXPECT_FALSE(ButtonOn(kEgg2));
    ASSERT_TRUE(lp.Play(300)) << Said();
    ExpectEggWrapServedAndRecorded(lp);
}

TEST_F(PadThaiLessonTest, EggButtonTappedTwiceAddsBothEggsAndOneEggHoldsTheLesson) {
    OpenLesson(3, "TH", 3);
    Begin();
    WokLessonPlayer lp(d, PadThaiDef());
    UpToTheEggs(lp);
    lp.p.Tap(wokscene::ButtonPos(PadThaiDef(), kEgg));
    // Long enough to show that the lesson is held at one egg, not merely slow to move on.
    d.Seconds(2);
    EXPECT_TRUE(Pan()->panAdd[kEgg]);
    EXPECT_FALSE(Pan()->panAdd[kEgg2]);
    EXPECT_EQ(Said(), "ใส่ไข่ 2 ครั้ง");
    EXPECT_TRUE(ButtonOn(kEgg));
    // The pan's second-egg rule: the same button again.
    lp.p.Tap(wokscene::ButtonPos(PadThaiDef(), kEgg));
    ASSERT_TRUE(d.RunUntil([&] { return Said() == "ใส่ถั่วงอก"; }, 5));
    // Both taps landed on button 3: the first filled entry 3, the second entry 14.
    EXPECT_TRUE(Pan()->panAdd[kEgg2]);
    EXPECT_FALSE(ButtonOn(kEgg));
    ASSERT_TRUE(lp.Play(300)) << Said();
    ExpectEggWrapServedAndRecorded(lp);
}

TEST_F(PadThaiLessonTest, EggWrapLessonWithoutASecondEggButtonStillFinishes) {
    OpenLesson(3, "EN", 3);
    Begin();
    eng::Transform* group = Pan()->ingredientGroup;
    ASSERT_EQ(group->childCount(), 15);
    // Removing the last child leaves the indexes of all the others unchanged, so button 3 is still
    // the egg. The count is checked again only after a frame has run.
    eng::Destroy(group->GetChild(kEgg2)->gameObject());
    d.Frame();
    ASSERT_EQ(group->childCount(), 14);
    WokLessonPlayer lp(d, PadThaiDef());
    UpToTheEggs(lp);
    // The egg button twice: the player's hand taps a button only once.
    for (int k = 0; k < 2; ++k) {
        lp.p.Tap(wokscene::ButtonPos(PadThaiDef(), kEgg));
        d.Seconds(1);
    }
    ASSERT_TRUE(d.RunUntil([&] { return Said() == "Add sprouts"; }, 5));
    ASSERT_TRUE(lp.Play(300)) << Said();
    // The same ingredient list is expected, 14 included: the pan's entry for the second egg does
    // not depend on its button.
    ExpectEggWrapServedAndRecorded(lp);
}

TEST_F(PadThaiLessonTest, LessonSceneOnTheStageWithoutALessonPlaysTheStage) {
    for (const char* lang : {"TH", "EN"}) {
        SCOPED_TRACE(lang);
        OpenLesson(1, lang, 2);
        // Taken anew for each language, so each pass must log its own line.
        const size_t mark = d.LogMark();
        ASSERT_TRUE(d.RunUntil([&] { return testglobals::ActiveScene() == "GamePadThai"; }, 10));
        // Thai uses the bare routine name and English adds a suffix, giving SetTutorial1 and
        // SetTutorial1EN.
        const std::string name = std::string("SetTutorial1") + (std::string(lang) == "TH" ? "" : "EN");
        EXPECT_TRUE(Logged(mark, "No lesson " + name + ": playing the stage"));
        EXPECT_EQ(GlobalSettings::stageID, 1);
        // Still the 2 it was opened with: playing the stage directly does not count as a finished
        // lesson.
        EXPECT_EQ(PlayerData::instance->GetStageInfo(PadThaiDef().index).tutorialCount, 2);
    }
}

TEST_F(PadThaiLessonTest, AskingForTheMissingLessonByNameStartsNothing) {
    OpenLesson(0, "TH", 0);
    Begin();
    const size_t mark = d.LogMark();
    EXPECT_FALSE(Lesson()->StartCoroutine("SetTutorial1"));
    EXPECT_FALSE(Lesson()->StartCoroutine("SetTutorial1EN"));
    EXPECT_TRUE(Logged(mark, "Coroutine 'SetTutorial1' couldn't be started: no such routine on " + Lesson()->TypeName()));
    // A name that does exist starts, which shows that the two refusals above come from the missing
    // routines and not from the lookup by name.
    EXPECT_TRUE(Lesson()->StartCoroutine("SetTutorial3EN"));
}

}  // namespace
}  // namespace wok
