// The six omelette lessons played through in Thai and in English, their first and later
// finishes, the three waits on the bowl and the first pan, and a lesson dish lost before it
// reaches the customer.
#include "OmletLessonPlayer.h"

#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Main/PlayerData.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/SceneKit.h"
#include "tests/game/StallKit/LessonBoxCheck.h"

namespace {

using namespace om;
using testglobals::ActiveScene;

struct OmletTutorialTest : OmletTest {
    void SetUp() override {
        OmletTest::SetUp();
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }
    void OpenLesson(int stage, const std::string& lang, int seen) {
        Open(stage, true, lang);
        PlayerData::instance->GetStageInfo(3).tutorialCount = seen;
        PlayerData::instance->baseTutorial = 2;
        lesson = OmletLessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
    }
    void Begin() { ASSERT_TRUE(d.RunUntil([&] { return !lesson->conver.empty(); }, 7)); }
    // The lesson waits in a step whose first line is `line`, the line read.
    bool Waiting(const std::string& line) const {
        return !lesson->conver.empty() && lesson->conver.front() == line && !lesson->blocker->activeSelf();
    }
    std::string Where() const {
        return "said \"" + (lesson->conver.empty() ? std::string() : lesson->conver.front()) + "\", bowl " + BowlCode() +
               ", pan " + PanCode(0) + ", plate 0 " + Plate(0)->selfText;
    }
    static bool On(const eng::Component* c) { return OmletLessonPlayer::On(c); }

    OmletTutorial* lesson = nullptr;
};

struct LessonCase {
    int stage;
    const char* lang;
    const char* first;  // the first line said
    int lines;          // lines said
    std::vector<std::string> dishes;  // served, in order
};

struct OmletLessonTest : OmletTutorialTest, ::testing::WithParamInterface<LessonCase> {};

TEST_P(OmletLessonTest, FirstRunIsRecordedAndOpensTheStallAtItsStage) {
    const LessonCase& c = GetParam();
    for (const stallkit::LessonScreen& screen : stallkit::LessonScreensIn(c.lang)) {
        SCOPED_TRACE(screen.Name());
        screen.Use();
        OpenLesson(c.stage, c.lang, c.stage);
        Begin();
        stallkit::ExpectOpeningLine(d, *lesson, c.first, c.lang);
        // The first pan never burns during a lesson; the second can't be touched.
        EXPECT_TRUE(Pan(0)->isFreeze);
        EXPECT_FALSE(On(Pan(1)->selfListener));
        OmletLessonPlayer lp(d);
        std::vector<std::string> served;
        int remakes = 0;  // read while the lesson is there: it goes with its scene
        ASSERT_TRUE(lp.Play(400, [&] {
            remakes = lesson->remakes;
            const std::string code = Plate(0)->selfText;
            // The plate whole and free to be lifted: the serving step.
            if (!ctrl->omletDish->isBlockDrag && code != OmletDish::kEmpty && (served.empty() || served.back() != code))
                served.push_back(code);
            return false;
        })) << Where();
        EXPECT_EQ(lp.lines, c.lines);
        EXPECT_EQ(served, c.dishes);
        EXPECT_EQ(remakes, 0);
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameOmlet"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(3).tutorialCount, c.stage + 1);
        EXPECT_EQ(GlobalSettings::stageID, c.stage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllLessons, OmletLessonTest,
    ::testing::Values(
        // The Thai opening of lesson 0 says the English fourth and fifth lines in one.
        LessonCase{0, "TH", "ไข่เจียวเป็นเมนูไข่ทอดง่ายๆ\nเป็นอาหารริมทาง\nยอดนิยมของไทยเลย", 34,
                   {"Dish|Rice|FriedEgg|Sauce", "Dish|Rice|PennataEgg|ShrimpPaste"}},
        LessonCase{0, "EN", "Omelette is a fried dish\nmade from egg. It is one of\nthe main Thai street food.", 35,
                   {"Dish|Rice|FriedEgg|Sauce", "Dish|Rice|PennataEgg|ShrimpPaste"}},
        LessonCase{1, "TH", "วันนี้เพิ่มเมนู\nไข่ทรงเครื่องกัน", 17, {"Dish|Rice|DecorEgg|-"}},
        LessonCase{1, "EN", "Today, we will add a menu\nof Stir fried omelette.", 17, {"Dish|Rice|DecorEgg|-"}},
        LessonCase{2, "TH", "เพิ่มเมนูไข่เจียว\nที่กำลังฮิตช่วงนี้", 33,
                   {"Dish|Rice|MincePorkEgg|-", "Dish|Rice|MinceShrimpEgg|-"}},
        LessonCase{2, "EN", "Adding a recently popular\nomelette menu ", 33,
                   {"Dish|Rice|MincePorkEgg|-", "Dish|Rice|MinceShrimpEgg|-"}},
        LessonCase{3, "TH", "คราวนี้เพิ่มเมนูไข่\nที่วัยรุ่นชอบกันมาก", 19, {"Dish|Rice|StirEgg|-"}},
        LessonCase{3, "EN", "Now is to add an egg menu\nthat is popular with young\npeople.", 19, {"Dish|Rice|StirEgg|-"}},
        LessonCase{4, "TH", "มาเพิ่มเมนูไข่น้ำกัน", 18, {"Dish|-|WaterEgg|-"}},
        LessonCase{4, "EN", "Let's add an egg soup menu.", 18, {"Dish|-|WaterEgg|-"}},
        LessonCase{5, "TH", "วันนี้มาเพิ่มเมนูที่\nรสชาติหลากหลายกัน", 21, {"Dish|Rice|MixEgg|-"}},
        LessonCase{5, "EN", "Today we will add a menu\nthat has a variety of tastes.", 21, {"Dish|Rice|MixEgg|-"}}),
    [](const testing::TestParamInfo<LessonCase>& info) {
        return "Lesson" + std::to_string(info.param.stage) + info.param.lang;
    });

TEST_F(OmletTutorialTest, AReplayedLessonGoesBackToTheSelection) {
    for (const std::string lang : {"TH", "EN"}) {
        SCOPED_TRACE(lang);
        OpenLesson(4, lang, 6);
        Begin();
        OmletLessonPlayer lp(d);
        ASSERT_TRUE(lp.Play(300)) << Where();
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(3).tutorialCount, 6);
    }
}

// WaitForBowlUpdate: the step's button alone takes a tap, the bowl none; once the ingredient is
// in, its button is off again.
TEST_F(OmletTutorialTest, AnIngredientStepOpensOnlyItsButton) {
    OpenLesson(1, "EN", 1);
    Begin();
    OmletLessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(200, [&] { return Waiting("Add minced pork"); })) << Where();
    OmletBowl* bowl = Bowl();
    for (int k = 0; k < 17; ++k) EXPECT_EQ(On(bowl->shelf.listeners[static_cast<size_t>(k)]), k == 1) << k;
    EXPECT_FALSE(On(bowl->bowl));
    Add(5);  // the chilies come next, not now
    d.Frames(3);
    EXPECT_FALSE(bowl->bowlAdd[5]);
    Add(1);
    ASSERT_TRUE(d.RunUntil([&] { return lesson->conver.front() == "Add fresh chilies"; }, 2));
    EXPECT_TRUE(bowl->bowlAdd[1]);
    EXPECT_FALSE(On(bowl->shelf.listeners[1]));
}

// WaitForBowlTap: the bowl is beaten only in the mixing step, which ends at the fifth beat with
// the recipe's mix; the bowl then can't be beaten but can be dragged.
TEST_F(OmletTutorialTest, TheMixingStepEndsWithTheRecipeAtTheFifthBeat) {
    OpenLesson(3, "TH", 3);
    Begin();
    OmletLessonPlayer lp(d);
    const std::string mix = "แตะที่ชาม 5 ครั้ง\nตีให้เข้ากัน";
    // Before the mixing step the bowl takes no beat.
    ASSERT_TRUE(lp.Play(200, [&] { return Waiting("ไส้กรอก"); })) << Where();
    EXPECT_TRUE(Bowl()->isNoTap);
    ASSERT_TRUE(lp.Play(30, [&] { return Waiting(mix); })) << Where();
    EXPECT_FALSE(Bowl()->isNoTap);
    EXPECT_TRUE(On(Bowl()->bowl));
    Beat(4);
    d.Frames(2);
    EXPECT_EQ(BowlCode(), "Bowl");
    EXPECT_TRUE(Waiting(mix));
    Beat(1);
    ASSERT_TRUE(d.RunUntil([&] { return lesson->conver.front() != mix; }, 2));
    EXPECT_EQ(BowlCode(), "StirEgg");
    EXPECT_TRUE(Bowl()->isNoTap);
    EXPECT_TRUE(On(Bowl()->bowl));
    EXPECT_EQ(lesson->conver.front(), "เทไข่ที่ตีแล้ว\nลงกระทะได้เลย");
}

// WaitForPancook: the frying base counts once it is laid (half a second after the drop); the
// fried egg goes into the pan unbeaten; the done egg waits on the frozen pan.
TEST_F(OmletTutorialTest, PanStepsWaitForThePansCodeAndTheDoneEggNeverBurns) {
    OpenLesson(0, "EN", 0);
    Begin();
    OmletLessonPlayer lp(d);
    ASSERT_TRUE(lp.Play(200, [&] { return Waiting("Put oil into the pan"); })) << Where();
    EXPECT_TRUE(On(Pan(0)->selfListener));
    d.DragWorld(SidePos(1), PanPos(0));
    d.Frames(2);
    EXPECT_EQ(PanCode(0), "Pan");
    EXPECT_TRUE(Waiting("Put oil into the pan"));
    ASSERT_TRUE(d.RunUntil([&] { return lesson->conver.front() == "Crack the egg to the bowl"; }, 1));
    EXPECT_EQ(PanCode(0), "Oil|Set");
    // The oil is locked again.
    EXPECT_FALSE(On(ctrl->omletPickable->pickableGroup->GetChild(1)->gameObject()->GetComponent<InteractListener>()));
    ASSERT_TRUE(lp.Play(60, [&] { return Waiting("Don't forget cooking time"); })) << Where();
    EXPECT_EQ(PanCode(0), "FriedEgg|Raw");
    EXPECT_EQ(Bowl()->tapCount(), 0);
    EXPECT_TRUE(Bowl()->isNoTap);
    ASSERT_TRUE(lp.Play(10, [&] { return lesson->conver.front() != "Don't forget cooking time"; })) << Where();
    EXPECT_EQ(PanCode(0), "FriedEgg|Done");
    d.Seconds(15);
    EXPECT_EQ(PanCode(0), "FriedEgg|Done");
}

// The serving step ends when the customer has the dish, not when plate 0 changes: a plate binned
// in a scene that leaves the bin on is made again from its rice, and the lesson goes on.
TEST_F(OmletTutorialTest, ABinnedLessonDishIsMadeAgainInsteadOfWaitingForever) {
    for (const std::string lang : {"EN", "TH"}) {
        SCOPED_TRACE(lang);
        OpenLesson(1, lang, 1);
        Begin();
        OmletLessonPlayer lp(d);
        ASSERT_TRUE(lp.Play(200, [&] { return !ctrl->omletDish->isBlockDrag && lesson->targetGuide == lesson->Guide(11) && !lesson->blocker->activeSelf(); }))
            << Where();
        ASSERT_EQ(Plate(0)->selfText, "Dish|Rice|DecorEgg|-");
        eng::Collider2D* bin = d.Find("Omlet/Bin")->GetComponent<eng::Collider2D>();
        EXPECT_FALSE(bin->enabled());
        bin->SetEnabled(true);
        const size_t mark = d.LogMark();
        d.DragWorld(PlatePos(0), kBinPos);
        d.Frames(3);
        ASSERT_EQ(Plate(0)->selfText, OmletDish::kEmpty);
        EXPECT_TRUE(Logged("Lesson dish lost: making it again", mark));
        EXPECT_EQ(lesson->remakes, 1);
        EXPECT_TRUE(GameCustomer::instance->customer[2]->hasMenu);
        // Said again from the rice on; the plate can't be lifted until it is whole.
        EXPECT_EQ(lesson->conver.front(), lang == "EN" ? "Prepare steamed rice" : "เตรียมข้าวสวยใส่จาน");
        EXPECT_TRUE(ctrl->omletDish->isBlockDrag);
        ASSERT_TRUE(lp.Play(300)) << Where();
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameOmlet"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(3).tutorialCount, 2);
        d.Seconds(4);  // the play scene's load has settled
    }
}

}  // namespace
