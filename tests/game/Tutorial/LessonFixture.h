/*
 * Drives the lesson framework on a scene built in code. BuildScene makes the objects,
 * FixtureTutorial supplies the lesson table and records what the framework asks of it, and
 * LessonTest wraps loading, starting and tapping. The order matters: SetUp registers resources and
 * the scene, Open loads it and fills `lesson` and `box`, and Begin then starts the lesson.
 */
#pragma once
// A tiny lesson scene: the long-lived objects, a play area with one touchable thing, a customer
// place's order target, and a two-lesson stall lesson written as data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "tests/game/TestGlobals.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonFramework.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"

namespace lesson_fixture {

using testglobals::ResetGlobals;

// A first run is expected to go on to "LessonFixture", which is this name without its "_Tutorial"
// ending.
inline const std::string kScene = "LessonFixture_Tutorial";
inline const std::string kBox = "LessonCanvas/ConverBox";
inline const std::string kStep = "LessonCanvas/ConverBox/Step";
inline const std::string kGuide0 = "GuideGroup/Lesson0/Guide0";

// Lesson 0: an order line on guide 0 waited on by a tap, then the closing line (one wording per
// language) and the finish. Lesson 1: a customer, then guide 0 twice.
class FixtureTutorial : public LessonFramework {
public:
    struct Request {
        int slot;
        std::vector<int> menu;
    };
    std::vector<Request> requests;
    eng::GameObject* getter = nullptr;  // the customer place's order target
    int readyCalls = 0;
    int stallWaits = 0;

    // A stall's own wait, run from the table with its argument.
    eng::Routine WaitForStall(int add) {
        // Added before the wait, so with the table's argument 5 the first test sees 5 > 0 and the
        // wait ends at once.
        stallWaits += add;
        co_await WaitUntil([this] { return stallWaits > 0; });
    }

    const eng::MethodTable* Methods() const override {
        // Joins the base class's table with the lessons below. The static is built on the first
        // call and then shared, so the returned pointer stays valid after the lesson object is
        // gone.
        static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
        return &t;
    }

protected:
    const LessonBook& Lessons() const override {
        using namespace lesson;
        static const LessonBook book = {
            {0,
             {
                 Step().Guide(0)
                     .Say({{1, "ขนมจีน 1 ที่", "One khanom chin."}, LessonLine::EN(0, "Tap the order.")})
                     .Then({TapGuide()}),
                 Step().Only(LessonLang::TH).Say({{2, "เปิดร้านกันเลย", ""}}).Then({Finish()}),
                 Step().Only(LessonLang::EN).Say({{2, "", "Let's open the stall."}}).Then({Finish()}),
             }},
            {1,
             {
                 Step().Say({{0, "ลูกค้ามาแล้ว", "A customer is here."}}).Then({Call(2, {3}), UntilRef(0, true), Run(&FixtureTutorial::WaitForStall, 5)}),
                 Step().Guide(0).Say({{1, "สั่ง", "The order."}}).Then({TapGuide(), Hide()}),
                 Step().Guide(0).Say({{1, "อีกครั้ง", "Once more."}}).Then({TapGuide()}),
                 Step().Then({Finish()}),
             }},
        };
        return book;
    }
    void OnLessonReady() override { ++readyCalls; }
    // Only records the call and brings no customer, so the order target stays off until a test
    // switches it on.
    void CreateFixRequest(int slot, const std::vector<int>& menu) override { requests.push_back({slot, menu}); }
};

inline void BuildScene(eng::Scene&) {
    scenekit::AddCamera();
    // A test may load this scene several times. The root is built only when there is neither an
    // instance nor an object of that name, which avoids a second one.
    if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();

    auto* play = eng::GameObject::Create("Play");
    // Placed under Play because Begin hands Play's transform to StartTutorial, which must switch
    // this collider off.
    auto* thing = eng::GameObject::Create("Thing", &play->transform());
    thing->transform().SetLocalPosition({-6, -3, 0});
    thing->AddComponent<eng::BoxCollider2D>();
    thing->AddComponent<InteractListener>();

    auto* getter = eng::GameObject::Create("Getter");
    getter->transform().SetLocalPosition({6, 3, 0});
    // Starts disabled so that lesson 1's UntilRef(0, true) has something to wait for.
    getter->AddComponent<eng::BoxCollider2D>()->SetEnabled(false);

    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<FixtureTutorial>();
    lesson->getter = getter;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, 2, 1.0f / 32.0f);
    for (int stage = 0; stage < 2; ++stage) {
        TutorialRef* anchor = lessonparts::Anchor(layout, stage);
        // Slot 0 is the reference UntilRef(0, true) names. Reordering this list would change what
        // lesson 1 waits for.
        anchor->refObj = {eng::ObjRef(getter)};
        lessonparts::AddGuide(anchor, {-2, -1}, {1.5f, 1.5f}, {0, 2.5f});
        lessonparts::AddGuide(anchor, {3, 1}, {1, 1});
    }
}


struct LessonTest : ::testing::Test {
    void SetUp() override {
        ResetGlobals();
        // Cleared before the two registrations below, which would otherwise be wiped as well.
        eng::Resources::Clear();
        RegisterPersistentResources();
        lessonparts::RegisterLessonResources();
        eng::World::RegisterScene(kScene, BuildScene);
    }
    void TearDown() override { ResetGlobals(); }

    // Opens the scene at a stage, with `seen` lessons of stall `stall` already seen.
    void Open(int stage, const std::string& lang = "TH", int seen = 0, int stall = 0) {
        // Language, stall and stage are set before the load, so objects that read them while
        // starting up see the right values.
        GlobalSettings::SetLang(lang);
        GlobalSettings::stageSel = stall;
        GlobalSettings::stageID = stage;
        // A failed ASSERT leaves this helper only; the calling test still runs on.
        ASSERT_TRUE(d.LoadScene(kScene));
        d.Frames(2);
        ASSERT_TRUE(PlayerData::instance);
        // Set after the load, since the persistent root that the scene builds may be what brings
        // PlayerData into being.
        PlayerData::instance->GetStageInfo(stall).tutorialCount = seen;
        // Fetched anew on every Open, as a reload makes a new lesson object.
        lesson = eng::World::Get().Find("Lesson")->GetComponent<FixtureTutorial>();
        box = lesson->converBox;
        ASSERT_NE(box, nullptr);
    }
    void Begin() { lesson->StartTutorial(&eng::World::Get().Find("Play")->transform()); }

    // Steps through the current line: completes it if it is still typing, then goes on.
    bool LineDone() const { return !box->isPlaying; }
    // The limit turns a line that never finishes into a failed test instead of a hang.
    void WaitLine() { ASSERT_TRUE(d.RunUntil([&] { return LineDone(); }, 5)); }
    void TapStep() { ASSERT_TRUE(d.TapOn(kStep)); }
    bool Active(const std::string& path) const { return d.Active(path); }
    // Reads the stall in stageSel, so it follows the stall given to the last Open.
    int SeenCount() const { return PlayerData::instance->GetStageInfo(GlobalSettings::stageSel).tutorialCount; }
    bool Logged(const std::string& line) const { return eng::LogSink::Count(line) > 0; }

    eng::TestDriver d;
    FixtureTutorial* lesson = nullptr;
    ConversationBox* box = nullptr;
};

}  // namespace lesson_fixture
