// The tom yum lessons: every lesson played through in both languages, first time and replayed,
// and the runner's waits on the tom yum lesson class where a lesson leans on them.
#include "WokLessonTest.h"

#include "WokLessonPlayer.h"
#include "engine/core/ui_rect.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Main/PlayerData.h"
#include "game/TomYum/Tutorial/TomYumTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialRef.h"
#include "scenes/SceneKit.h"

namespace wok {
namespace {

INSTANTIATE_TEST_SUITE_P(TomYum, WokLessonTest, ::testing::ValuesIn(LessonCases(StallOf(TomYumDef()))), LessonCaseName);

const std::string kMoney = "A very satisfied customer.\nTap on the money icon to receive money.";

struct TomYumLessonTest : stallkit::StallTest {
    // The lesson scene at a stage, its lesson begun (its first lines are being said).
    void OpenLesson(int stage, const std::string& lang) {
        StallOf(TomYumDef()).registerScenes();
        eng::World::RegisterScene("SelectScene", [](eng::Scene&) { scenekit::AddCamera(); });
        Open(TomYumDef(), stage, true, lang);
        PlayerData::instance->GetStageInfo(TomYumDef().index).tutorialCount = stage;
        PlayerData::instance->baseTutorial = 2;
        ASSERT_TRUE(d.RunUntil([&] { return Lesson() && !Lesson()->conver.empty(); }, 8));
        lesson = Lesson();
        box = lesson->converBox;
        getter = lesson->RefCollider(static_cast<int>(WokRef::OrderGetter));
        ASSERT_TRUE(getter);
    }
    // The scene with its lesson class kept from starting: the runner's parts used one at a time.
    void OpenIdle() {
        StallOf(TomYumDef()).registerScenes();
        Open(TomYumDef(), 0, true, "EN");
        auto* stall = GameTomYumMain::main.get();
        lesson = static_cast<TomYumTutorial*>(stall->tutorial);
        stall->tutorial = nullptr;
        ASSERT_TRUE(d.RunUntil([&] { return gc->blocker && !gc->blocker->activeSelf() && eng::Time::time() > 4; }, 8));
        box = lesson->converBox;
    }
    static TomYumTutorial* Lesson() {
        auto* stall = GameTomYumMain::main.get();
        return stall ? static_cast<TomYumTutorial*>(stall->tutorial) : nullptr;
    }
    std::string Said() const { return lesson->conver.empty() ? "" : lesson->conver.front(); }
    eng::Vec2 BoxAt() const { return eng::RectOf(box->gameObject())->anchoredPosition(); }
    InteractListener* Button(int i) const {
        return Vessel()->ingredientGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>();
    }
    static bool On(InteractListener* l) { return l->GetComponent<eng::Collider2D>()->enabled(); }

    TomYumTutorial* lesson = nullptr;
    ConversationBox* box = nullptr;
    eng::Collider2D* getter = nullptr;
};

// Each lesson serves the dishes it teaches, in order, and every ingredient button it opens is the
// one its guide points at.
TEST_F(TomYumLessonTest, ServesItsDishesWithTheGuideOnEachOpenedButton) {
    struct Case {
        int stage;
        std::vector<std::string> served;
    };
    const std::vector<Case> cases = {{0, {"Dish|TomMeat|Done", "Dish|TomChickenFeet|Done"}},
                                     {1, {"Dish|TomMushroom|Done", "Dish|TomMackerel|Done"}},
                                     {2, {"Dish|TomShrimp|Done", "Dish|TomPlachon|Done"}},
                                     {3, {"Dish|TomChicken|Done"}},
                                     {4, {"Dish|TomSeafood|Done"}}};
    for (const Case& c : cases)
        for (const std::string lang : {"TH", "EN"}) {
            SCOPED_TRACE(std::to_string(c.stage) + lang);
            OpenLesson(c.stage, lang);
            WokLessonPlayer lp(d, TomYumDef());
            int checked = 0;
            ASSERT_TRUE(lp.Play(300, [&] {
                WokVessel* v = Vessel();
                if (!v || !lesson->targetGuide) return false;
                for (int i = 0; i < v->ingredientGroup->childCount(); ++i)
                    if (On(Button(i))) {
                        const eng::Vec3 g = lesson->targetGuide->transform().position();
                        const eng::Vec2 b = wokscene::ButtonPos(TomYumDef(), i);
                        EXPECT_NEAR(g.x, b.x, 0.01f) << "button " << i;
                        EXPECT_NEAR(g.y, b.y, 0.01f) << "button " << i;
                        ++checked;
                    }
                return false;
            }));
            EXPECT_GT(checked, 0);
            EXPECT_EQ(lp.served, c.served);
        }
}

// The payment wait ends as the customer turns to go; its place is free only 0.1 s later. A player
// quick enough to be through the next lines before then still gets the next customer.
TEST_F(TomYumLessonTest, ACustomerCalledWhileThePlaceIsStillBeingFreedComes) {
    OpenLesson(0, "EN");
    WokLessonPlayer lp(d, TomYumDef());
    const auto moneyShown = [&] {
        const auto view = lp.p.Look();
        return view.size() > 2 && view[2].money;
    };
    ASSERT_TRUE(lp.Play(120, [&] { return Said() == kMoney && !lesson->blocker->activeSelf() && moneyShown(); }));
    const eng::Vec2 moneyBox = BoxAt();
    d.PressAt(lp.p.Look()[2].pos);
    d.Frame();
    d.Release();
    ASSERT_TRUE(d.RunUntil([&] { return !getter->enabled(); }, 1));
    const float paid = eng::Time::time();
    GameCustomer* spawner = GameCustomer::instance.get();
    ASSERT_FALSE(spawner->HasPendingTutorialCustomer());

    // The talk before the second customer, stepped through as fast as the box allows.
    ASSERT_TRUE(d.RunUntil([&] {
        if (box->isPlaying || (lesson->blocker->activeSelf() && box->stepBtn->interactable)) box->Next();
        return spawner->HasPendingTutorialCustomer();
    }, 1));
    EXPECT_LT(eng::Time::time() - paid, 0.1f);
    EXPECT_EQ(lesson->conver.front(), "Next is Hot and spicy\nchicken feet soup");
    // A talk leaves the box where the money line's guide put it.
    EXPECT_EQ(BoxAt(), moneyBox);

    ASSERT_TRUE(d.RunUntil([&] { return getter->enabled(); }, 10));
    EXPECT_FALSE(spawner->HasPendingTutorialCustomer());
    d.Frame();
    EXPECT_EQ(Said(), "1 serving of Hot and spicy\nchicken feet soup");
    EXPECT_EQ(lesson->targetGuide, lesson->Guide(0));
    ASSERT_TRUE(lp.Play(120));
    EXPECT_EQ(lp.served, (std::vector<std::string>{"Dish|TomMeat|Done", "Dish|TomChickenFeet|Done"}));
}

TEST_F(TomYumLessonTest, TheOrderWaitsForTheCustomerAndThePlateWaitsTakeAnyCode) {
    OpenLesson(3, "TH");
    WokLessonPlayer lp(d, TomYumDef());
    CustomerContoller* place2 = GameCustomer::instance->customer[2];
    const std::string intro = Said();
    ASSERT_TRUE(lp.Play(60, [&] { return place2->isBusy; }));
    // The customer walks in: the lesson stays at the call.
    for (int i = 0; i < 4 * 64 && !getter->enabled(); ++i) {
        EXPECT_EQ(Said(), intro);
        EXPECT_EQ(lesson->targetGuide, nullptr);
        d.Frame();
    }
    ASSERT_TRUE(d.RunUntil([&] { return getter->enabled(); }, 5));
    d.Frame();
    EXPECT_EQ(Said(), "ต้มยำไก่น้ำใส 1 ที่");

    // Any code on plate 0 ends the wait for it to be filled, and "Dish" again the wait for the serve.
    ASSERT_TRUE(lp.Play(120, [&] { return Said() == "นำต้มยำใส่จาน" && !lesson->blocker->activeSelf(); }));
    lesson->dish->selfText = "Dish|Muor|Done";
    d.Frame();
    EXPECT_EQ(Said(), "จากนั้นหยิบจานลากให้ลูกค้า\nที่รูปอาหารได้เลย");
    ASSERT_TRUE(lp.Play(10, [&] { return !lesson->blocker->activeSelf(); }));
    lesson->dish->selfText = "Dish";
    d.Frame();
    EXPECT_EQ(Said(), "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน");
}

TEST_F(TomYumLessonTest, AnIngredientAlreadyInThePotEndsItsStepAtOnce) {
    OpenLesson(4, "EN");
    Vessel()->AddIngredient(Button(1));
    WokLessonPlayer lp(d, TomYumDef());
    ASSERT_TRUE(lp.Play(60, [&] { return Said() == "Add tom yum paste."; }));
    // The fish sauce button was on and off again within the frame: no one could tap it.
    EXPECT_FALSE(On(Button(1)));
    EXPECT_EQ(lp.opened.count(1), 0u);
    ASSERT_TRUE(lp.Play(200));
    EXPECT_EQ(lp.served, std::vector<std::string>{"Dish|TomSeafood|Done"});
}

TEST_F(TomYumLessonTest, HidingTheGuideBeforeAnyIsShownHidesTheBoxAndBlocker) {
    OpenIdle();
    ASSERT_EQ(lesson->targetGuide, nullptr);
    lesson->fieldBlocker->SetActive(true);
    box->SetShow(true);
    lesson->SetHideGuide();
    EXPECT_FALSE(lesson->fieldBlocker->activeSelf());
    EXPECT_FALSE(box->stepBtn->interactable);
}

// The pot as the object of a WaitForAction: a press ends the wait instead of picking the pot up,
// the pot is stirred once as if tapped, and afterwards a press picks it up again.
TEST_F(TomYumLessonTest, WaitForActionTakesOnePressThenGivesThePotItsOwnPressBack) {
    OpenIdle();
    WokVessel* pot = Vessel();
    InteractListener* potTouch = pot->frypan;
    pot->AddIngredient(Button(1));
    pot->AddIngredient(Button(2));
    pot->AddIngredient(Button(4));
    potTouch->SetCollider(false);
    d.Seconds(1);  // the ingredients' drop into the pot
    d.TakeSounds();

    eng::RoutineHandle wait = lesson->StartCoroutine(lesson->WaitForAction(potTouch->gameObject()));
    EXPECT_TRUE(On(potTouch));
    EXPECT_FALSE(lesson->fieldCol->enabled());
    d.Frames(3);
    EXPECT_TRUE(wait.Running());
    d.TapAt(VesselAt());
    EXPECT_FALSE(wait.Running());
    EXPECT_EQ(CountSound(d.TakeSounds(), "Mix"), 1);
    EXPECT_FALSE(On(potTouch));
    EXPECT_TRUE(lesson->fieldCol->enabled());

    // Opened again later, a press is the pot's own again and ends no wait.
    d.Seconds(1);
    potTouch->SetCollider(true);
    lesson->isWaiting = true;
    d.PressAt(VesselAt());
    d.Frame();
    EXPECT_TRUE(pot->drag.armed);
    EXPECT_TRUE(lesson->isWaiting);
    lesson->isWaiting = false;
    d.Release();
    d.Frame();
}

}  // namespace
}  // namespace wok
