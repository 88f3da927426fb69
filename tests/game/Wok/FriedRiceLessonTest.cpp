// The fried rice lessons: every lesson played through in both languages, first time and replayed;
// the order line that waits for a tap on its guide (all but lesson 3); each guide standing on what
// its line speaks of; and the conversation box clear of the guide and the stations.
#include "WokLessonPlayer.h"
#include "WokLessonTest.h"
#include "game/FriedRice/Tutorial/FriedRiceTutorial.h"
#include "game/Main/PlayerData.h"
#include "scenes/SceneKit.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace wok {

// The suite's body lives in the shared header; here it only gets the cases for the fried rice
// stall, each named by LessonCaseName.
INSTANTIATE_TEST_SUITE_P(FriedRice, WokLessonTest, ::testing::ValuesIn(LessonCases(StallOf(FriedRiceDef()))), LessonCaseName);

namespace {

// The using declaration makes Lessons public in this struct, so the test can read the book without
// opening a scene.
struct OpenFried : FriedRiceTutorial {
    using FriedRiceTutorial::Lessons;
};

// Per say step of one language: the number of lines said.
std::vector<size_t> LineCounts(const Lesson& lesson, LessonLang lang) {
    std::vector<size_t> out;
    for (const LessonStep& step : lesson) {
        size_t n = 0;
        // A line can belong to one language only, so each flag adds 0 or 1 and the two languages
        // may give different counts for the same step.
        for (const LessonLine& l : step.lines) n += lang == LessonLang::TH ? l.inTH : l.inEN;
        out.push_back(n);
    }
    return out;
}

TEST(FriedRiceLessonBookTest, ConversationsDifferOnlyWhereTheLanguagesDo) {
    OpenFried fried;
    ASSERT_EQ(fried.Lessons().size(), 5u);
    struct Case {
        int stage;
        size_t introTH, introEN, closingTH, closingEN;
    };
    // The numbers are the stage, the introduction's lines in Thai and English, then the closing's.
    // In stage 0 the introduction has 7 Thai and 9 English lines, and the closing 2 and 3.
    for (const Case& c : {Case{0, 7, 9, 2, 3}, Case{1, 5, 5, 2, 3}, Case{2, 5, 5, 1, 1}, Case{3, 5, 5, 1, 1}, Case{4, 4, 4, 1, 1}}) {
        SCOPED_TRACE(c.stage);
        const Lesson& lesson = fried.Lessons().at(c.stage);
        // Introduction and closing are two of the three extra steps, so the loop below covers one
        // step more than there are guide spots.
        ASSERT_EQ(lesson.size(), FriedRiceTutorial::GuideSpots(c.stage).size() + 3);
        const std::vector<size_t> th = LineCounts(lesson, LessonLang::TH), en = LineCounts(lesson, LessonLang::EN);
        EXPECT_EQ(th.front(), c.introTH);
        EXPECT_EQ(en.front(), c.introEN);
        EXPECT_EQ(th.back(), c.closingTH);
        EXPECT_EQ(en.back(), c.closingEN);
        // Every step between says one line, by one speaker in both languages, and holds the box.
        for (size_t s = 1; s + 1 < lesson.size(); ++s) {
            SCOPED_TRACE(s);
            ASSERT_EQ(lesson[s].lines.size(), 1u);
            const LessonLine& l = lesson[s].lines.front();
            EXPECT_TRUE(l.inTH && l.inEN && !l.th.empty() && !l.en.empty());
            EXPECT_EQ(l.thSpeaker, l.enSpeaker);
        }
        for (const LessonStep& step : lesson) EXPECT_TRUE(step.hold);
    }
}

struct FriedRiceLessonTest : stallkit::StallTest {
    FriedRiceTutorial* lesson = nullptr;

    void OpenLesson(int stage, const std::string& lang) {
        RegisterScene_GameFriedRice();
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
        Open(FriedRiceDef(), stage, true, lang);
        PlayerData::instance->baseTutorial = 2;
        // The lesson appears some time after the scene opens, and it is ready for a player only
        // once its conversation has lines.
        ASSERT_TRUE(d.RunUntil([&] { return CurrentWokLesson() && !CurrentWokLesson()->conver.empty(); }, 8));
        // The cast gives null if another stall's lesson is running, which the next line reports.
        // The pointer belongs to the current scene, so each OpenLesson has to fetch it again.
        lesson = dynamic_cast<FriedRiceTutorial*>(CurrentWokLesson());
        ASSERT_NE(lesson, nullptr);
    }
    bool ButtonOn(int i) const {
        InteractListener* b = lesson->friedRicePan->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
        // A button counts as open when its collider is enabled.
        return b->GetComponent<eng::Collider2D>()->enabled();
    }
    // The open ingredient button, or -1.
    int OpenButton() const {
        // Returns the lowest open index, so with several open at once the others go unseen.
        for (int i = 0; i < lesson->friedRicePan->ingredientGroup->childCount(); ++i)
            if (ButtonOn(i)) return i;
        return -1;
    }
    Vec2 GuideAt() const {
        const eng::Vec3 g = lesson->targetGuide->transform().position();
        return {g.x, g.y};
    }
};

TEST_F(FriedRiceLessonTest, OilWaitsForATapOnTheOrderExceptInLessonThree) {
    // Stage 0 stands for the lessons that wait for the tap, and stage 3 is the one that does not.
    for (int stage : {0, 3}) {
        for (const char* lang : {"TH", "EN"}) {
            SCOPED_TRACE(std::to_string(stage) + lang);
            OpenLesson(stage, lang);
            WokLessonPlayer lp(d, FriedRiceDef());
            // Up to the order line read: the lesson waits on guide 0, or has opened the oil.
            ASSERT_TRUE(lp.Play(120, [&] { return lesson->isWaiting || OpenButton() >= 0; }));
            if (stage == 3) {
                EXPECT_FALSE(lesson->isWaiting);
                EXPECT_EQ(OpenButton(), 0);
                continue;
            }
            ASSERT_TRUE(lesson->isWaiting);
            EXPECT_EQ(lesson->targetGuide, lesson->Guide(0));
            // Sixty frames without any player action show that the wait does not run out by
            // itself.
            d.Frames(60);
            EXPECT_TRUE(lesson->isWaiting);
            EXPECT_EQ(OpenButton(), -1) << "the oil opened before the order was tapped";
            // The tap on the order, then the oil line read.
            ASSERT_TRUE(lp.Play(60, [&] { return OpenButton() >= 0; }));
            EXPECT_EQ(OpenButton(), 0);
        }
    }
}

TEST_F(FriedRiceLessonTest, EachGuideStandsOnWhatItsLineSpeaksOf) {
    using namespace wokscene;
    const Vec2 order = PlacePos(2) + Vec2{0, 2.0f};
    // Keyed by the exact English line, line breaks included, so this test opens its lessons in
    // English only. Rewording one of these lines in the lesson needs the same change here.
    const std::map<std::string, Vec2> spoken = {
            {"Tap the pan 5 times to stir\nthe ingredients until they are\ncooked.", kVesselPos},
            {"Put fried rice onto a plate.", PlatePos(0)},
            {"Then, grab the plate, and\ndrag to the customer at the\nfood icon.", PlacePos(2)},
            {"A very satisfied customer.\nTap on the money icon to receive money.", order}};
    for (int stage : FriedRiceDef().lessonStages) {
        SCOPED_TRACE(stage);
        OpenLesson(stage, "EN");
        WokLessonPlayer lp(d, FriedRiceDef());
        std::vector<int> asked;  // the buttons opened, in order
        int checked = 0;
        // The time limit lets a lesson that gets stuck leave the loop, and the scene check after
        // it then fails instead of the test hanging.
        while (testglobals::ActiveScene() == FriedRiceDef().LessonScene() && eng::Time::time() < 600) {
            const int b = OpenButton();
            // A button is noted only when it differs from the last one noted, so one that stays
            // open over many turns enters the list once.
            if (b >= 0 && (asked.empty() || asked.back() != b)) {
                asked.push_back(b);
                const Vec2 g = GuideAt(), at = ButtonPos(FriedRiceDef(), b);
                EXPECT_NEAR(g.x, at.x, 0.01f) << "button " << b;
                EXPECT_NEAR(g.y, at.y, 0.01f) << "button " << b;
            }
            // The line in front is looked at only while the box is up and has lines, as front() on
            // an empty conversation would be undefined.
            if (lesson->blocker->activeSelf() && !lesson->conver.empty()) {
                const std::string& line = lesson->conver.front();
                // Order lines are matched by their beginning, so the rest of the wording may vary.
                if (line.starts_with("1 serving")) {
                    EXPECT_NEAR(GuideAt().x, order.x, 0.01f);
                    EXPECT_NEAR(GuideAt().y, order.y, 0.01f);
                }
                if (auto it = spoken.find(line); it != spoken.end()) {
                    // This counts turns of the loop and not different lines: a line that stays up
                    // for three turns adds three.
                    ++checked;
                    EXPECT_NEAR(GuideAt().x, it->second.x, 0.01f) << line;
                    EXPECT_NEAR(GuideAt().y, it->second.y, 0.01f) << line;
                }
            }
            // The player acts last, so the guide is compared with its line before a tap can move
            // either of them on.
            lp.Act();
        }
        EXPECT_EQ(testglobals::ActiveScene(), FriedRiceDef().PlayScene());
        EXPECT_GE(checked, 4);
        // The expected order comes from the lesson's own guide spots, taking the ingredient ones
        // alone, so a skipped, extra or misplaced button fails the comparison.
        std::vector<int> steps;
        for (const GuideSpot& s : FriedRiceTutorial::GuideSpots(stage))
            if (s.kind == GuideSpot::Kind::Ingredient) steps.push_back(s.First());
        EXPECT_EQ(asked, steps);
    }
}

TEST_F(FriedRiceLessonTest, BoxCoversNoGuideNorWhatTheLessonUses) {
    using namespace wokscene;
    using stallkit::ScreenBox;
    for (int stage : FriedRiceDef().lessonStages)
        for (const stallkit::LessonScreen& screen : stallkit::LessonScreens()) {
            SCOPED_TRACE(std::to_string(stage) + " " + screen.Name());
            // The screen is set before the lesson opens, so the scene is laid out for it from the
            // start.
            screen.Use();
            OpenLesson(stage, screen.lang);
            const std::vector<GuideSpot> spots = FriedRiceTutorial::GuideSpots(stage);
            ASSERT_EQ(lesson->guideCount, static_cast<int>(spots.size()));
            // Each box carries a name beside its screen area. The order box uses the same point, 2
            // above the customer's place, as the guide test.
            stallkit::NamedBoxes used = {
                    {"wok", stallkit::OfCollider(lesson->friedRicePan->frypan->gameObject())},
                    {"plate 0", stallkit::OfCollider(lesson->dish->gameObject())},
                    {"order", stallkit::OnScreen(PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f})},
                    {"customer", stallkit::OnScreen(PlacePos(2), {1.8f, 2.4f})}};
            // Only the buttons this lesson asks for are added; the conversation box may cover the
            // others.
            for (const GuideSpot& s : spots)
                if (s.kind == GuideSpot::Kind::Ingredient)
                    used.push_back({"button " + std::to_string(s.First()),
                                    stallkit::OfCollider(lesson->friedRicePan->ingredientGroup->GetChild(s.First())->gameObject())});
            stallkit::ExpectBoxClearAtEveryGuide(d, *lesson, used);
        }
}

}  // namespace

}  // namespace wok
