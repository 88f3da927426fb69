/*
 * Runs LessonFramework lessons in the fixture's scene and checks the guides, the waits, the calls
 * to the stall and what is recorded as seen. A test opens a stage with Open, starts the lesson
 * with Begin, then alternates WaitLine for the typing with TapStep to go on. A conversation ending
 * in "[WAIT]" hands over to the game, and a tap on the guide gives the lesson back. The counting
 * and shared-wait cases call the framework's methods directly.
 */
#include <gtest/gtest.h>

#include "LessonFixture.h"
#include "game/Gameplay/CookingVessel.h"

namespace {

using namespace lesson_fixture;

struct LessonFrameworkTest : LessonTest {};

eng::Vec2 ScreenOf(eng::Transform* t) {
    eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(t->position());
    return {s.x, s.y};
}

TEST_F(LessonFrameworkTest, StartsTheRoutineOfTheStageAndLanguageByName) {
    struct Case {
        std::string lang;
        std::string firstLine;
    };
    for (const Case& c : {Case{"TH", UtilityScript::SetThai("ขนมจีน 1 ที่")}, Case{"EN", "One khanom chin."}}) {
        SCOPED_TRACE(c.lang);
        Open(0, c.lang);
        Begin();
        d.Frame();
        // The lesson's list keeps the Thai text as written and the fix-up is applied for display,
        // so conver and the shown text differ in Thai. charanum holds a speaker for each entry,
        // the command included.
        EXPECT_EQ(lesson->conver.front(), c.lang == "TH" ? "ขนมจีน 1 ที่" : "One khanom chin.");
        WaitLine();
        EXPECT_EQ(box->converText->text, c.firstLine);
        // The English step has a second line the Thai one leaves out; both end with "[WAIT]".
        const size_t lines = c.lang == "TH" ? 2u : 3u;
        EXPECT_EQ(lesson->conver.size(), lines);
        EXPECT_EQ(lesson->conver.back(), "[WAIT]");
        EXPECT_EQ(lesson->charanum.size(), lines);
        EXPECT_EQ(lesson->charanum.front(), 1);
    }
}

TEST_F(LessonFrameworkTest, StartSwitchesThePlayAreaOffAndShowsTheAnchor) {
    Open(0);
    auto* thing = eng::World::Get().Find("Play/Thing")->GetComponent<eng::BoxCollider2D>();
    EXPECT_TRUE(thing->enabled());
    EXPECT_FALSE(Active("GuideGroup/Lesson0"));
    Begin();
    EXPECT_FALSE(thing->enabled());
    EXPECT_TRUE(Active("GuideGroup/Lesson0"));
    EXPECT_FALSE(Active("GuideGroup/Lesson1"));
    EXPECT_EQ(lesson->readyCalls, 1);
    EXPECT_EQ(lesson->guideCount, 2);
    EXPECT_EQ(lesson->selStage, 0);
}

TEST_F(LessonFrameworkTest, FirstRunWaitsForTheGuideThenRecordsTheLessonAndPlaysTheStage) {
    Open(0);
    Begin();
    d.Frame();
    // The say step shows its guide over the field blocker and puts the box at the guide.
    EXPECT_TRUE(Active(kGuide0));
    EXPECT_TRUE(Active("FieldBlocker"));
    EXPECT_TRUE(Active("ConverBlocker"));
    eng::Vec2 at = ScreenOf(&eng::World::Get().Find(kGuide0 + "/BoxPos")->transform());
    eng::Rect r = eng::RectOf(eng::World::Get().Find(kBox))->screenRect();
    EXPECT_NEAR(r.Center().x, at.x, 0.5f);
    EXPECT_NEAR(r.Center().y, at.y, 0.5f);

    WaitLine();
    TapStep();
    // The last line was "[WAIT]": the box stays, the step button is off until the guide is tapped.
    ASSERT_TRUE(d.RunUntil([&] { return lesson->isWaiting; }, 2));
    EXPECT_FALSE(Active("ConverBlocker"));
    EXPECT_FALSE(box->stepBtn->interactable);
    EXPECT_FALSE(box->converGroup->interactable);
    EXPECT_FALSE(box->converGroup->blocksRaycasts);
    // A second goes by without effect, so it is the tap on the guide that ends the wait and not
    // time.
    d.Seconds(1);
    EXPECT_TRUE(lesson->isWaiting);
    ASSERT_TRUE(d.TapOn(kGuide0));
    EXPECT_FALSE(lesson->isWaiting);
    EXPECT_TRUE(box->stepBtn->interactable);

    // The closing line, then the finish: lesson 0 becomes seen and stage 0 is played.
    WaitLine();
    EXPECT_EQ(box->converText->text, UtilityScript::SetThai("เปิดร้านกันเลย"));
    size_t mark = d.LogMark();
    TapStep();
    EXPECT_EQ(SeenCount(), 1);
    auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: LessonFixture"), lines.end());
    EXPECT_EQ(GlobalSettings::stageID, 0);
}

// Three lessons already count as seen, so running lesson 0 again is a replay: it leads to
// SelectScene and the count stays 3, where a first run records the lesson and goes on to the
// stage.
TEST_F(LessonFrameworkTest, ReplayReturnsToTheSelectionSceneAndRecordsNothing) {
    Open(0, "EN", 3);
    Begin();
    WaitLine();
    TapStep();
    WaitLine();  // the English second line
    TapStep();
    ASSERT_TRUE(d.RunUntil([&] { return lesson->isWaiting; }, 2));
    ASSERT_TRUE(d.TapOn(kGuide0));
    WaitLine();
    EXPECT_EQ(box->converText->text, "Let's open the stall.");
    size_t mark = d.LogMark();
    TapStep();
    auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Change scene: SelectScene"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Change scene: LessonFixture"), lines.end());
    EXPECT_EQ(SeenCount(), 3);
}

// The routine's name is "SetTutorial" and the stage number, with the language code added for JP
// but none for Thai. A name with no routine is logged and the box types nothing.
TEST_F(LessonFrameworkTest, UnknownLessonNamesAreLogged) {
    struct Case {
        int stage;
        std::string lang;
        std::string name;
    };
    for (const Case& c : {Case{5, "TH", "SetTutorial5"}, Case{0, "JP", "SetTutorial0JP"}}) {
        SCOPED_TRACE(c.name);
        Open(c.stage, c.lang);
        Begin();
        EXPECT_TRUE(eng::LogSink::Contains("Coroutine '" + c.name + "' couldn't be started"));
        d.Seconds(0.5f);
        EXPECT_FALSE(box->isPlaying);
    }
    EXPECT_TRUE(Logged("No lesson guides for stage 5"));
}

TEST_F(LessonFrameworkTest, CustomerCallThenAReusedGuideWorksEveryTime) {
    const std::string kGuide = "GuideGroup/Lesson1/Guide0";
    Open(1, "EN");
    Begin();
    WaitLine();
    TapStep();
    // The call hides the box and hands the place and menu to the stall; the lesson then waits
    // for the place's order target.
    ASSERT_EQ(lesson->requests.size(), 1u);
    EXPECT_EQ(lesson->requests[0].slot, 2);
    EXPECT_EQ(lesson->requests[0].menu, std::vector<int>{3});
    EXPECT_FALSE(box->converGroup->interactable);
    EXPECT_FALSE(Active("FieldBlocker"));
    // Time alone does not bring the guide up: the lesson goes on when the getter's collider is
    // switched on.
    d.Seconds(1);
    EXPECT_FALSE(Active(kGuide));
    lesson->getter->GetComponent<eng::BoxCollider2D>()->SetEnabled(true);
    d.Frame();
    EXPECT_EQ(lesson->stallWaits, 5);
    EXPECT_TRUE(Active(kGuide));

    auto* guide = eng::World::Get().Find(kGuide);
    auto* col = guide->GetComponent<eng::BoxCollider2D>();
    // Two steps in a row use the same guide, so the second round checks that hiding it after the
    // first tap left it usable.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WaitLine();
        TapStep();
        ASSERT_TRUE(d.RunUntil([&] { return lesson->isWaiting; }, 2));
        EXPECT_TRUE(col->enabled());
        ASSERT_TRUE(d.TapOn(kGuide));
        EXPECT_FALSE(lesson->isWaiting);
        if (round == 0) {
            // Hidden after the first tap (collider off, pointer hidden) and shown again by the
            // next step, which leaves the collider off until its wait begins.
            EXPECT_FALSE(col->enabled());
            EXPECT_FALSE(Active(kGuide + "/Pointer"));
            EXPECT_TRUE(Active(kGuide));
        }
    }
    // Showing the guide again must reuse its listener; a new one for each step would pile up on
    // the object.
    EXPECT_EQ(guide->GetComponents<InteractListener>().size(), 1u);
    EXPECT_EQ(SeenCount(), 2);
}

// The condition is tested inside StartCoroutine and then once a frame. A true one ends the routine
// with no frame passing; a false one gives 1 check at the start and 3 more over three frames, 4 in
// all.
TEST_F(LessonFrameworkTest, WaitsTestAtOnceThenAtTheEndOfEveryFrame) {
    Open(0);
    bool flag = true;
    eng::RoutineHandle h = lesson->StartCoroutine(lesson->WaitUntil([&] { return flag; }));
    EXPECT_FALSE(h.Running());
    flag = false;
    int checks = 0;
    h = lesson->StartCoroutine(lesson->WaitUntil([&] {
        ++checks;
        return flag;
    }));
    EXPECT_TRUE(h.Running());
    EXPECT_EQ(checks, 1);
    d.Frames(3);
    EXPECT_EQ(checks, 4);
    flag = true;
    d.Frame();
    EXPECT_FALSE(h.Running());
}

TEST_F(LessonFrameworkTest, StandInConversationsAreNumbered) {
    Open(0);
    lesson->SetTestTxt();
    lesson->SetTestTxt();
    // Each call replaces the conversation and raises the number, so after two calls the list holds
    // TEST2 and the command, not four entries.
    EXPECT_EQ(lesson->conver, (std::vector<std::string>{"TEST2", "[WAIT]"}));
    EXPECT_EQ(lesson->charanum, (std::vector<int>{0, 0}));
}

// Two routines watch one pan. StartCook turns its code from "frypan" to "Egg|Raw", which ends the
// wait for the code; ChangePhase(0) turns that into "Egg|Done", which ends the wait for cooking.
TEST_F(LessonFrameworkTest, SharedWaitsForACodeAndACookedVessel) {
    Open(0);
    auto* go = eng::GameObject::Create("Pan");
    auto* item = go->AddComponent<InteractListener>();
    item->selfText = "frypan";
    auto* vessel = go->AddComponent<CookingVessel>();
    vessel->selfListener = item;
    eng::RoutineHandle code = lesson->StartCoroutine(lesson->WaitForCode(item, "Egg|Raw"));
    eng::RoutineHandle cook = lesson->StartCoroutine(lesson->WaitForCook(vessel));
    d.Frames(2);
    EXPECT_TRUE(code.Running());
    EXPECT_TRUE(cook.Running());
    vessel->StartCook(1, "Egg");  // no timer: the code is written at once
    d.Frame();
    EXPECT_FALSE(code.Running());
    EXPECT_TRUE(cook.Running());
    vessel->ChangePhase(0);
    d.Frame();
    EXPECT_FALSE(cook.Running());
    EXPECT_EQ(item->selfText, "Egg|Done");
}

// The count after a lesson is normally the stage number plus one. Stall 5 has no lesson at stage
// 1, so its stage 0 gives 2 at once; from stage 2 on the plain rule fits again, 2 giving 3 and 3
// giving 4.
TEST(LessonCount, NextCountSkipsThePadThaiStallsMissingLesson) {
    struct Case {
        int stall, stage, next;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{4, 2, 3}, Case{5, 0, 2}, Case{5, 2, 3}, Case{5, 3, 4}}) {
        SCOPED_TRACE(std::to_string(c.stall) + "/" + std::to_string(c.stage));
        EXPECT_EQ(LessonFramework::NextTutorialCount(c.stall, c.stage), c.next);
    }
}

TEST_F(LessonFrameworkTest, PadThaiFirstLessonCountsTheMissingOneToo) {
    Open(0, "EN", 0, 5);
    Begin();
    lesson->FinishTutorial();
    EXPECT_EQ(SeenCount(), 2);
}

}  // namespace

TEST_F(LessonFrameworkTest, ATapAnywhereGoesOnWithACompleteLineAndReachesNothingBeneath) {
    struct Case {
        const char* what;
        bool onBox;          // the step button itself, else the blocker over the play area
        bool whileTyping;
    };
    const Case cases[] = {
        {"blocker over the stall's thing", false, false},
        {"step button", true, false},
        {"blocker while typing", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1, "EN");
        InteractListener* thing = eng::World::Get().Find("Play/Thing")->GetComponent<InteractListener>();
        int pressed = 0;
        // Counts presses that reach the thing under the tapped point; the blocker must keep this
        // at 0.
        thing->onMouseDown = [&](InteractListener*) { ++pressed; };
        Begin();
        ASSERT_TRUE(d.RunUntil([&] { return box->isPlaying; }, 2));
        if (!c.whileTyping) WaitLine();
        // The comma gives true for the TapAt branch, so the assertion tests only the tap on the
        // button.
        ASSERT_TRUE(c.onBox ? d.TapOn(kStep) : (d.TapAt({-6, -3}), true));
        if (c.whileTyping) {
            // The first tap shows the whole line; the line waits for the next.
            EXPECT_FALSE(box->isPlaying);
            EXPECT_EQ(box->converText->text, "A customer is here.");
            // The tap that completes a line is not kept as the signal to go on, so a second one is
            // needed.
            EXPECT_FALSE(box->isReady);
            d.TapAt({-6, -3});
        }
        // One line, one step: the box goes on to the "[WAIT]" end, not further.
        ASSERT_TRUE(d.RunUntil([&] { return !Active("ConverBlocker"); }, 2));
        EXPECT_EQ(lesson->requests.size(), 1u);
        EXPECT_EQ(pressed, 0);
    }
}

TEST_F(LessonFrameworkTest, TheStepMarkBeatsOnlyWhileALineWaits) {
    Open(0, "EN");
    Begin();
    ASSERT_TRUE(d.RunUntil([&] { return box->isPlaying; }, 2));
    WaitLine();
    float least = 1, most = 1;
    // Thirty frames are a little under half a second at 1/64 s each; within that the mark's scale
    // must swing by more than 0.1.
    for (int i = 0; i < 30; ++i) {
        d.Frame();
        const float k = box->stepImg->transform().localScale().x;
        least = std::min(least, k);
        most = std::max(most, k);
    }
    EXPECT_GT(most - least, 0.1f);
    // Taps through however many lines come before the wait; the limit of 4 keeps a lesson that
    // never waits from looping for ever.
    for (int line = 0; line < 4 && !lesson->isWaiting; ++line) {
        WaitLine();
        TapStep();
        d.Frame();
    }
    ASSERT_TRUE(lesson->isWaiting);
    // While the lesson waits on the guide, the scale must be back at exactly 1, not stopped
    // partway through a beat.
    d.Frames(3);
    EXPECT_EQ(box->stepImg->transform().localScale().x, 1.0f);
}
