// The pad krapao lesson in both languages, first time and replayed; its conversations, and what
// it lets the player touch when.
#include "WokLessonLines.h"
#include "game/Basil/Tutorial/BasilTutorial.h"
#include "game/Main/PlayerData.h"

namespace wok {

INSTANTIATE_TEST_SUITE_P(Basil, WokLessonTest, ::testing::ValuesIn(LessonCases(StallOf(BasilDef()))), LessonCaseName);

namespace {

struct BasilLessonTest : stallkit::StallTest {
    void SetUp() override {
        // The base setup runs first, and the stall's scenes are registered before any test opens
        // one.
        StallTest::SetUp();
        StallOf(BasilDef()).registerScenes();
    }
    void OpenLesson(const std::string& lang) {
        Open(BasilDef(), 0, true, lang);
        // The count is cleared after Open, so the lesson runs as a first visit and the test can
        // later expect exactly 1.
        PlayerData::instance->GetStageInfo(BasilDef().index).tutorialCount = 0;
        PlayerData::instance->baseTutorial = 2;
        // Opening is complete only once the lesson has lines to say. A failed ASSERT here leaves
        // this helper but not the test that called it.
        ASSERT_TRUE(d.RunUntil([&] { return CurrentWokLesson() && !CurrentWokLesson()->conver.empty(); }, 8));
    }
    // A missing listener or collider counts as off, so this can be asked at any moment of the
    // lesson.
    static bool On(InteractListener* l) {
        auto* col = l ? l->GetComponent<eng::Collider2D>() : nullptr;
        return col && col->enabled();
    }
    static InteractListener* Rice() {
        return GameBasilMain::main->pickable->pickableGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
    }
};

TEST_F(BasilLessonTest, OpeningDiffersByLanguageAndThePanAndRiceOpenOnlyAtTheirSteps) {
    const struct {
        std::string lang;
        int lines;
        std::vector<int> opening;
        std::string tapFive, riceLine;
    } cases[] = {
        {"TH", 22, {0, 1, 0, 0, 1, 2, 2}, "แตะที่ีกระทะ5 ที\nเพื่อผัดวัตถุดิบให้เขากันจนสุก", "ก่อนอื่นตักข้าวใส่จานรอไว้"},
        {"EN", 23, {0, 1, 0, 0, 0, 1, 2, 2}, "Tap the pan 5 times to stir\nthe ingredients until they are\ncooked.",
         "Scoop the rice on the plate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        OpenLesson(c.lang);
        WokLessonPlayer lp(d, BasilDef());
        LessonRecord rec;
        bool panOnEarly = false, riceOnEarly = false, riceClosedLate = false, pastRice = false, riced = false;
        // The callback only watches. It returns false every time, so it never stops the play
        // early, and what it sees is latched in flags checked afterwards.
        ASSERT_TRUE(lp.Play(300, [&] {
            rec.Note();
            WokTutorial* l = CurrentWokLesson();
            // Without this, taking the last entry of an empty record would be undefined behaviour.
            if (!l || rec.said.empty()) return false;
            const std::string& now = rec.said.back().lines.front();
            // Stays true once the stirring line has been recorded, so an enabled pan counts as
            // early only before that line.
            const bool stirring = rec.Starting(c.tapFive) != nullptr;
            if (!stirring && On(Vessel()->frypan)) panOnEarly = true;
            // Latched, because the current line moves on while the rice has to remain allowed.
            if (now == c.riceLine) pastRice = true;
            if (!pastRice && On(Rice())) riceOnEarly = true;
            // The plate reads this way only between the rice and the topping; the finished dish is
            // "Dish|Rice|MincePorkBasil". Remembering it lets the next check require the rice to
            // stay open for the rest of the lesson.
            if (l->dish->selfText == "Dish|Rice|-") riced = true;
            if (riced && !On(Rice())) riceClosedLate = true;
            return false;
        }));
        EXPECT_EQ(rec.Lines(), c.lines);
        EXPECT_EQ(rec.said.front().speakers, c.opening);
        EXPECT_FALSE(panOnEarly);
        EXPECT_FALSE(riceOnEarly);
        EXPECT_TRUE(riced);
        EXPECT_FALSE(riceClosedLate);
        // No tap on a guide anywhere in this lesson.
        for (const wok::Said& said : rec.said) EXPECT_FALSE(said.tappedGuide) << said.lines.front();
        const std::vector<int> closing = {1, 0, 1, 2, 2};
        EXPECT_EQ(rec.said.back().speakers, closing);
        // The order line must exist before the next check reads its speakers through the returned
        // pointer.
        ASSERT_NE(rec.Starting(c.lang == "TH" ? "ขัาวกะเพราหมูสับ 1 ที่" : "1 serving of Pad krapao Moo\n(with minced pork)"), nullptr);
        EXPECT_EQ(rec.Starting(c.lang == "TH" ? "ขัาวกะเพราหมูสับ 1 ที่" : "1 serving of Pad krapao Moo\n(with minced pork)")->speakers,
                  (std::vector<int>{0, 1}));
        EXPECT_EQ(lp.served, std::vector<std::string>{"Dish|Rice|MincePorkBasil"});
        ASSERT_TRUE(d.RunUntil([&] { return testglobals::ActiveScene() == "GameBasil"; }, 10));
        // The count went in as 0, so 1 shows that finishing the lesson was recorded once.
        EXPECT_EQ(PlayerData::instance->GetStageInfo(BasilDef().index).tutorialCount, 1);
    }
}

}  // namespace
}  // namespace wok
