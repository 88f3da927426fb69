// The eight som tum lessons played through in Thai and in English, first time and replayed, and
// the places where a lesson could hang or a station could act twice.
#include <set>

#include "SomtumLessonPlayer.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/SceneKit.h"

namespace {

using namespace st;
using testglobals::ActiveScene;

// Runs the stall's lessons from their first line to the scene change, and stops some of them
// midway to interfere. The fixture opens a stage in lesson mode, sets how many lessons count as
// seen and waits for the first spoken line. SomtumLessonPlayer then plays until a stop condition
// holds or the lesson finishes, and the tests read the mortar, plates, stove slots and customers
// directly. After interfering, a test lets the player carry on to the end, so a lesson that hangs
// fails too. The numbers here are ingredient button indexes, the same ones recipes use.
enum : int { PorkNeck = 0, ChilliGarlic = 6, FishSauceLemon = 7, DryShrimp = 8, Vegetable = 10 };

struct SomtumLessonTest : SomtumTest {
    void SetUp() override {
        SomtumTest::SetUp();
        // A replayed lesson ends in SelectScene, so that name needs a scene to load; a camera is
        // enough for it.
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
    }
    // The value of seen decides the kind of run: equal to the stage it is a first play, and 8
    // makes it a replay. It is written after Open, before the wait for the first line.
    void OpenLesson(int stage, const std::string& lang, int seen) {
        Open(stage, true, lang);
        PlayerData::instance->GetStageInfo(8).tutorialCount = seen;
        PlayerData::instance->baseTutorial = 2;
        lesson = SomtumLessonPlayer::Lesson();
        ASSERT_NE(lesson, nullptr);
        ASSERT_TRUE(d.RunUntil([&] { return !lesson->conver.empty(); }, 7));
    }
    // Text for failure messages: the current line and what the mortar and plate hold when a run
    // stops. The empty check matters because front() on an empty container is undefined.
    std::string Where() const {
        return "said \"" + (lesson->conver.empty() ? std::string() : lesson->conver.front()) + "\", mortar " +
               Mortar()->mortar->selfText + ", plate 0 " + Plate(0)->selfText;
    }
    // A listener whose collider is off takes no touch, so this is how the tests ask whether the
    // lesson has opened a button, the mortar or a customer.
    bool Enabled(InteractListener* l) const { return l->GetComponent<eng::Collider2D>()->enabled(); }
    InteractListener* Button(int i) const {
        return Mortar()->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    CustomerContoller* Place(int i) const { return GameCustomer::instance->customer[static_cast<size_t>(i)]; }
    // Compares cookingItem, which keeps the raw name: a finished wing still counts as "Wing" here,
    // while GetCookingItem() reports "WingDone".
    int SlotsWith(const std::string& item) const {
        int n = 0;
        for (StoveSlot* s : Stove()->stoveSlot) n += s->cookingItem == item ? 1 : 0;
        return n;
    }

    SomtumTutorial* lesson = nullptr;
};

struct LessonCase {
    int stage;
    std::string lang;
    bool replay;
};

// GoogleTest finds this by argument lookup and prints it for a failing case instead of raw bytes.
void PrintTo(const LessonCase& c, std::ostream* os) {
    *os << "lesson " << c.stage << " " << c.lang << (c.replay ? " replayed" : " first time");
}

// Test names may hold only letters and digits and must be unique, so the three fields are joined
// without separators: stage 3, EN, replayed gives "Lesson3ENReplay".
std::string Name(const testing::TestParamInfo<LessonCase>& i) {
    return "Lesson" + std::to_string(i.param.stage) + i.param.lang + (i.param.replay ? "Replay" : "FirstTime");
}

struct SomtumLessonRun : SomtumLessonTest, testing::WithParamInterface<LessonCase> {};

// Row is the stage; column 0 is Thai and column 1 English. The test compares whole strings, so
// trailing spaces and line breaks belong to the expected text.
const std::vector<std::vector<std::string>> kFirstLine = {
    {"ยินดีต้อนรับ คุณได้เปิดร้านส้มตำ ครั้งแรกสินะ", "Welcome to our first som tum stall."},
    {"เพิ่มเมนูใหม่ที่ยอดนิยมกลุ่มวัยรุ่น ", "Now is to add a new menu that\nis popular with young people. "},
    {"เพิ่มเมนูนิยมในหมู่สาววัยทำงาน ", "Add a new menu that is\npopular among working women. "},
    {"วันนี้มีเมนูพิเศษเพิ่มในร้าน ", "Today, there is an added\nspecial menu in the stall."},
    {"เพิ่มเมนูอร่อยและราคาสูง\nลูกค้าชอบกันมากๆ ", "Add a menu that is delicious\nand expensive."},
    {"เพิ่มเมนูใหม่ อร่อยๆ อีก 1 อย่าง ", "Add one more delicious menu\nitem to the stall."},
    {"เพิ่มเมนูแซ่บๆ อีก 1 เมนูกัน", "Let's add 1 more spicy\nmenu item."},
    {"เพิ่มเมนูซีฟู้ด ราคาสูงที่ลูกค้าชอบกันมากๆ", "Add an expensive seafood\nmenu that customers really\nlike."},
};
// The salads each lesson has pounded, in order.
const std::vector<std::vector<std::string>> kSalads = {
    {"TumThai"},        {"TumThaiEgg", "TumPorkNeck"}, {"TumFruit"},       {"TumYardBean", "TumSua"},
    {"TumFreshShrimp"}, {"TumCucumber"},               {"TumCrabPickled"}, {"TumSeafood"},
};

TEST_P(SomtumLessonRun, PlaysFromTheFirstLineToTheFinish) {
    const LessonCase c = GetParam();
    // For stage 3 a first play starts with 3 seen and must end with 4; a replay starts with 8 and
    // must leave it at 8.
    const int seen = c.replay ? 8 : c.stage;
    OpenLesson(c.stage, c.lang, seen);
    EXPECT_EQ(lesson->conver.front(), kFirstLine[static_cast<size_t>(c.stage)][c.lang == "TH" ? 0 : 1]);
    EXPECT_TRUE(GameCustomer::instance->isTutorial);
    SomtumLessonPlayer lp(d);
    ASSERT_TRUE(lp.Run(400)) << Where();

    // Every salad came from exactly its recipe's buttons, all of them open at the stage.
    const std::vector<int>& open = SomtumDef().stages[static_cast<size_t>(c.stage)].ingreList;
    std::vector<std::string> codes;
    for (const auto& s : lp.salads) {
        codes.push_back(s.code);
        const auto& salads = SomtumMortar::SaladCodes();
        const auto at = std::find(salads.begin(), salads.end(), s.code);
        // Stops before the position is turned into a recipe number, since an unknown code would
        // give an index past the last salad.
        ASSERT_NE(at, salads.end()) << s.code;
        const std::vector<int> recipe = Recipe(static_cast<int>(at - salads.begin()));
        // Compared as sets, so the order in which the lesson opens the buttons does not matter,
        // but a missing or extra one fails.
        EXPECT_EQ(s.opened, std::set<int>(recipe.begin(), recipe.end())) << s.code;
    }
    EXPECT_EQ(codes, kSalads[static_cast<size_t>(c.stage)]);
    // Also covers buttons opened outside a salad's own steps: none may be an ingredient the stage
    // keeps closed.
    for (int i : lp.everOpened) EXPECT_NE(std::find(open.begin(), open.end(), i), open.end()) << "button " << i;

    if (c.replay) {
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "SelectScene"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(8).tutorialCount, seen);
    } else {
        // A first play goes on in the stall on the same stage, with the count one higher; a replay
        // goes back to the stage choice instead.
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameSomtum"; }, 10));
        EXPECT_EQ(PlayerData::instance->GetStageInfo(8).tutorialCount, c.stage + 1);
        EXPECT_EQ(GlobalSettings::stageID, c.stage);
    }
}

// Crosses each stage with both languages and both kinds of run, so eight lessons give 32 cases.
// The two tables above are indexed by stage and need a row for each lesson added.
std::vector<LessonCase> AllLessons() {
    std::vector<LessonCase> out;
    for (int stage = 0; stage < SomtumTutorial::kLessons; ++stage)
        for (const char* lang : {"TH", "EN"})
            for (bool replay : {false, true}) out.push_back({stage, lang, replay});
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllLessons, SomtumLessonRun, testing::ValuesIn(AllLessons()), Name);

TEST_F(SomtumLessonTest, TheMortarStaysOffWhileTheLessonWaitsForIngredients) {
    // Lesson 1's second salad: the plating step left the mortar on, and three of the four
    // buttons would be enough to pound five times and shut the mortar to the fourth.
    OpenLesson(1, "EN", 1);
    SomtumLessonPlayer lp(d);
    // Stops at the start of the second salad: one salad is recorded, the vegetable button is open
    // and the blocker no longer covers the screen.
    ASSERT_TRUE(lp.Run(200, [&] { return lp.salads.size() == 1 && Enabled(Button(Vegetable)) && !lesson->blocker->activeSelf(); }))
        << Where();
    EXPECT_EQ(Plate(0)->selfText, "Dish");
    EXPECT_FALSE(Enabled(Mortar()->mortar));
    for (int i : {Vegetable, ChilliGarlic, FishSauceLemon}) Add(i);
    d.Seconds(1);
    // Three ingredients already satisfy the mortar's own rule, so only its switched-off collider
    // can keep the five presses below from counting.
    ASSERT_TRUE(Mortar()->CheckPoundable());
    Pound(5);
    EXPECT_EQ(Mortar()->tapCount, 0);
    EXPECT_EQ(Mortar()->mortar->selfText, "Mortar");
    // The last one still goes in, and the lesson goes on to the pork neck.
    Add(DryShrimp);
    ASSERT_TRUE(d.RunUntil([&] { return lesson->conver.front() == "Followed with the grilled\npork neck. "; }, 10)) << Where();
    // The same guard is checked at the next ingredient step, where the pork neck button opens.
    ASSERT_TRUE(lp.Run(30, [&] { return Enabled(Button(PorkNeck)); })) << Where();
    EXPECT_FALSE(Enabled(Mortar()->mortar));
    ASSERT_TRUE(lp.Run(300)) << Where();
    EXPECT_EQ(lp.salads.size(), 2u);
    ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameSomtum"; }, 10));
}

TEST_F(SomtumLessonTest, TheSecondCustomerTakesNothingUntilTheFirstHasPaid) {
    struct Case {
        int stage;
        std::string first;
    };
    // Stages 1 and 3 are the ones that pound two salads; the first dish of each is the one that
    // could go to the wrong customer.
    for (const Case& c : std::vector<Case>{{1, "Dish|TumThaiEgg"}, {3, "Dish|TumYardBean"}}) {
        SCOPED_TRACE(c.stage);
        OpenLesson(c.stage, "TH", c.stage);
        SomtumLessonPlayer lp(d);
        bool leaked = false;
        // Runs inside the stop condition, so it samples during play and not just at the end. The
        // flag is never reset, so even a brief opening of place 2 while both orders stand is
        // caught.
        const auto watch = [&] {
            if (Place(0)->hasMenu && Place(2)->hasMenu && Enabled(Place(2)->itemGetter)) leaked = true;
        };
        ASSERT_TRUE(lp.Run(200, [&] {
            watch();
            return Plate(0)->selfText == c.first;
        })) << Where();
        // The customer at place 2 shows its order again, as one walking in late would.
        Place(2)->SetActive(true);
        d.Frame();
        EXPECT_FALSE(Enabled(Place(2)->itemGetter));
        const eng::Vec3 at = Place(2)->itemGetter->transform().position();
        // Offers the first dish to the second customer. The plate must keep it and the order must
        // stay, otherwise the first customer could no longer be served.
        Drag(PlatePos(0), {at.x, at.y});
        d.Frames(3);
        EXPECT_EQ(Plate(0)->selfText, c.first);
        EXPECT_TRUE(Place(2)->hasMenu);
        ASSERT_TRUE(lp.Run(300, [&] {
            watch();
            // Never asks to stop, so the run goes on to the lesson's finish with the watch still
            // active.
            return false;
        })) << Where();
        EXPECT_FALSE(leaked);
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameSomtum"; }, 10));
    }
}

TEST_F(SomtumLessonTest, ATappedWingLandsOnceOnTheSlotTheLessonFreezes) {
    for (const bool firstSlotBusy : {false, true}) {
        SCOPED_TRACE(firstSlotBusy);
        OpenLesson(0, "EN", 0);
        SomtumLessonPlayer lp(d);
        ASSERT_TRUE(lp.Run(120, [&] { return lesson->isWaiting && lesson->targetGuide == lesson->guideObj[2]; })) << Where();
        // Something else is landing on the first slot: the wing goes to the next one.
        if (firstSlotBusy) Slot(0)->isAnim = true;
        // The slot the wing should reach: 0 normally, 1 when slot 0 is marked as animating.
        StoveSlot* landing = Slot(firstSlotBusy ? 1 : 0);
        // A slow press: held over several frames before it is let go.
        d.PressAt(TrayPos(0));
        d.Frames(4);
        d.Release();
        d.Seconds(1);
        // One press held for four frames must put down one wing, not one per frame.
        EXPECT_EQ(SlotsWith("Wing"), 1);
        // The lesson has to remember the slot the wing really landed on. If it assumed slot 0, the
        // busy case would freeze the wrong slot and leave the wing to go on cooking.
        EXPECT_EQ(lesson->stove0, landing);
        EXPECT_TRUE(landing->isFreeze);
        // The wing waits, done, however long the player reads.
        ASSERT_TRUE(lp.Run(60, [&] { return landing->GetCookingItem() == "WingDone"; })) << Where();
        d.Seconds(30);
        EXPECT_EQ(landing->GetCookingItem(), "WingDone");
        EXPECT_EQ(SlotsWith("Wing"), 1);
        ASSERT_TRUE(lp.Run(400)) << Where();
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameSomtum"; }, 10));
    }
}

TEST_F(SomtumLessonTest, APlateThrownAwayOnItsWayIsMadeAgain) {
    struct Case {
        int stage;
        std::string lang, dish, again;  // the line said again first
    };
    // Covers a grilled dish and pounded ones. In the stage 1 case the lost dish is the second
    // salad, so the lesson must resume at the pork neck line and not repeat the egg salad before
    // it.
    const std::vector<Case> cases = {
        {0, "EN", "Dish|WingDone", "Tap on chicken wings"},
        {0, "TH", "Dish|TumThai", "แตะรูปเครื่องปรุงที่ละอย่าง\nใส่ลงครก"},
        {1, "EN", "Dish|TumPorkNeck", "Next is Som tum with grilled\npork neck "},
        {4, "TH", "Dish|TumFreshShrimp", "เริ่มด้วยส่วนผสม\nเหมือนตำถั่วฝักยาว"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        OpenLesson(c.stage, c.lang, c.stage);
        SomtumLessonPlayer lp(d);
        ASSERT_TRUE(lp.Run(300, [&] { return Plate(0)->selfText == c.dish && !lesson->blocker->activeSelf(); })) << Where();
        d.Frames(2);
        // A scene that leaves the bin touchable during the lesson.
        d.Find("Somtum/Bin")->GetComponent<eng::Collider2D>()->SetEnabled(true);
        // Taken just before the drag, so the log check below accepts only a line written because
        // of this throw.
        const size_t mark = d.LogMark();
        Drag(PlatePos(0), kBinPos);
        d.Frames(3);
        ASSERT_EQ(Plate(0)->selfText, "Dish");
        EXPECT_TRUE(Logged(mark, "Lesson dish lost: making it again"));
        EXPECT_EQ(lesson->remakes, 1);
        // The line is said again behind the blocker, so its return shows that the lesson has
        // stepped back; only then is the text compared.
        ASSERT_TRUE(d.RunUntil([&] { return lesson->blocker->activeSelf(); }, 2));
        EXPECT_EQ(lesson->conver.front(), c.again);
        ASSERT_TRUE(lp.Run(400)) << Where();
        ASSERT_TRUE(d.RunUntil([&] { return ActiveScene() == "GameSomtum"; }, 10));
        // Making a dish again must not change the outcome: the count still rises by exactly one.
        EXPECT_EQ(PlayerData::instance->GetStageInfo(8).tutorialCount, c.stage + 1);
    }
}

}  // namespace
