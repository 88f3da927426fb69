/*
 * Checks coroutines owned by components: when they resume, how they wait for one another and what
 * ends them. A scene builds one Runner, whose routines write a tag and the frame number into a
 * trace, and the driver then steps frames by hand. The expected traces therefore pin the exact
 * frame of each resumption. Delayed calls by name and deferred calls use the same frame stepping.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

namespace {
class Runner : public Component {
public:
    std::vector<std::string> trace;
    int value = 0;
    Routine WaitThenMark(float s, std::string tag) {
        co_await WaitSeconds(s);
        trace.push_back(tag + "@" + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        trace.push_back("f0@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        trace.push_back("f1@" + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        trace.push_back("eof@" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        co_await WaitThenMark(0.25f, "inner");
        trace.push_back("outer@" + std::to_string(Time::frameCount()));
    }
    // Never suspends, so it finishes inside StartCoroutine and its handle is already stopped when
    // the caller gets it.
    Routine Named() {
        trace.push_back("named");
        co_return;
    }
    Routine Forever() {
        for (;;) {
            ++value;
            co_await NextFrame();
        }
    }
    void Ping() { trace.push_back("ping@" + std::to_string(Time::frameCount())); }
    // Maps names to members for starting and invoking by text. The table is static, built on first
    // use and shared by all Runners.
    const MethodTable* Methods() const override {
        static const MethodTable t = MethodTable().Coroutine("Named", &Runner::Named).Method("Ping", &Runner::Ping);
        return &t;
    }
};

// Waits for a routine of another component.
class Waiter : public Component {
public:
    RoutineHandle other;
    bool finished = false;
    Routine WaitOther() {
        co_await other;
        finished = true;
    }
};

// r is set when the scene is built and dies with that scene, so a test that loads another one must
// not use it afterwards.
struct RoutineTest : ::testing::Test {
    // An eighth of a second is exact in binary, so 0.25 s is precisely two frames with no
    // rounding.
    TestDriver d{0.125f};
    Runner* r = nullptr;
    void SetUp() override {
        World::RegisterScene("Routines", [this](Scene&) { r = GameObject::Create("r")->AddComponent<Runner>(); });
        d.LoadScene("Routines");
    }
};
}  // namespace

TEST_F(RoutineTest, SecondsCountScaledTimeFromTheNextFrame) {
    r->StartCoroutine(r->WaitThenMark(0.25f, "a"));
    d.Frames(4);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"a@2"}));
    World::Get().timeScale = 0.5f;
    r->trace.clear();
    r->StartCoroutine(r->WaitThenMark(0.25f, "b"));
    d.Frames(5);
    // At half speed a frame counts 0.0625 s, so the wait takes four frames: started at frame 4, it
    // ends at 8.
    EXPECT_EQ(r->trace, (std::vector<std::string>{"b@8"}));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    d.Frame();
    r->StartCoroutine(r->Frames());
    d.Frames(2);
    // The first part runs inside StartCoroutine, still in frame 1. The end-of-frame wait is over
    // in the same frame that resumed the routine.
    EXPECT_EQ(r->trace, (std::vector<std::string>{"f0@1", "f1@2", "eof@2"}));
}

TEST_F(RoutineTest, SubRoutineIsAwaitedAndChainsInOneFrame) {
    r->StartCoroutine(r->Outer());
    d.Frames(4);
    // The outer routine goes on in the frame where the inner one ends, without losing a frame.
    EXPECT_EQ(r->trace, (std::vector<std::string>{"inner@2", "outer@2"}));
}

TEST_F(RoutineTest, WaitForAnotherComponentsRoutine) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->other = r->StartCoroutine(r->WaitThenMark(0.25f, "x"));
    w->StartCoroutine(w->WaitOther());
    d.Frame();
    EXPECT_FALSE(w->finished);
    d.Frame();
    EXPECT_TRUE(w->finished);
}

TEST_F(RoutineTest, StoppedOnDeactivateAndByHandle) {
    auto h = r->StartCoroutine(r->Forever());
    d.Frames(3);
    EXPECT_TRUE(h.Running());
    const int before = r->value;
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(h.Running());
    r->gameObject()->SetActive(true);
    d.Frames(3);
    // Deactivation ends the routine for good: activating the object again doesn't resume it.
    EXPECT_EQ(r->value, before);
    auto h2 = r->StartCoroutine(r->Forever());
    h2.Stop();
    EXPECT_FALSE(h2.Running());
    RoutineHandle empty;
    empty.Stop();  // harmless
    // An inactive owner can't start one.
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(r->StartCoroutine(r->Forever()).Running());
}

TEST_F(RoutineTest, SuspendedRoutineDiesWithItsScene) {
    auto h = r->StartCoroutine(r->WaitThenMark(100.f, "never"));
    World::RegisterScene("Empty", [](Scene&) {});
    d.LoadScene("Empty");
    EXPECT_FALSE(h.Running());
    // Runs on past the unload, so a scheduler that still held the destroyed routine would touch it
    // here.
    d.Frames(2);
}

TEST_F(RoutineTest, StartByNameAndUnknownName) {
    // Put together at run time so that the lookup has to compare the text and not the address of a
    // literal.
    std::string name = std::string("Na") + "med";
    EXPECT_FALSE(r->StartCoroutine(name).Running());  // ran to its end at once
    EXPECT_EQ(r->trace, (std::vector<std::string>{"named"}));
    r->StartCoroutine("SetTutorial9EN");
    EXPECT_TRUE(LogSink::Contains("SetTutorial9EN"));
}

TEST_F(RoutineTest, InvokeAfterDelayAndCancel) {
    r->Invoke("Ping", 0.25f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    d.Frames(3);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"ping@2"}));
    r->Invoke("Ping", 0.25f);
    r->CancelInvoke("Ping");
    d.Frames(3);
    EXPECT_EQ(r->trace.size(), 1u);
    r->Invoke("Nope", 0.f);
    EXPECT_TRUE(LogSink::Contains("Nope"));
}

TEST_F(RoutineTest, DeferredCallsRunAfterTheCallerReturns) {
    std::vector<int> order;
    World::Get().Defer([&] {
        order.push_back(2);
        // Added while the deferred calls are being run, and still carried out within the same
        // frame.
        World::Get().Defer([&] { order.push_back(3); });
    });
    order.push_back(1);
    d.Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
