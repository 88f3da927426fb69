/*
 * Drives the Animator state machine through a headless driver: a test builds a controller from
 * parameters, states and transitions, puts it on a game object, sets parameters, steps frames and
 * reads back the state, its time or the log. CustomerController supplies the usual model and the
 * fixture's Make attaches it. Parameter changes act at the next stepped frame, while Play jumps at
 * once. Expected frame counts rest on a step of 1/64 s, so changing a duration or the step shifts
 * them.
 */
#include "engine/core/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

namespace {

using eng::Animator;
using eng::AnimatorCondition;
using eng::AnimatorController;
using eng::AnimatorControllerPtr;
using eng::AnimatorState;
using eng::AnimatorTransition;
using eng::GameObject;
using eng::LogSink;

// A customer-like model: walking and anger by bools, order and accept by triggers.
AnimatorControllerPtr CustomerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Customer";
    c->AddBool("isWalk").AddBool("isAngry").AddTrigger("order").AddTrigger("accept").AddTrigger("finish");
    c->AddState({.name = "idle", .duration = 1, .loop = true});
    c->AddState({.name = "walk", .duration = 0.5f, .loop = true});
    c->AddState({.name = "angry", .duration = 1, .loop = true});
    c->AddState({.name = "order", .duration = 0.5f});
    c->AddState({.name = "accept_order", .duration = 0.25f});
    // Order matters: of the transitions out of idle whose conditions hold, the first listed is
    // taken, so walk beats order when both are asked for in one frame.
    c->AddTransition("idle", "walk", {AnimatorCondition::IsSet("isWalk")});
    c->AddTransition("walk", "idle", {AnimatorCondition::IsClear("isWalk")});
    c->AddTransition("idle", "angry", {AnimatorCondition::IsSet("isAngry")});
    c->AddTransition("angry", "idle", {AnimatorCondition::IsClear("isAngry")});
    c->AddTransition("idle", "order", {AnimatorCondition::IsSet("order")});
    c->AddTransition("order", "idle");  // at the end of the pass
    // No source state is named, so accept interrupts whatever is playing, even a half-finished
    // order.
    c->AddAnyStateTransition("accept_order", {AnimatorCondition::IsSet("accept")});
    c->AddTransition("accept_order", "idle");
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The default argument is evaluated at each call, so animators made without a controller
    // argument don't share one; pass the same pointer twice to share it. Log lines quote the
    // object's name, so the checks depend on it.
    Animator* Make(const std::string& name = "model", AnimatorControllerPtr c = CustomerController()) {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<Animator>(std::move(c));
    }
    eng::TestDriver driver;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateOrTheFirst) {
    Animator* a = Make();
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
    EXPECT_TRUE(a->IsInState("idle"));
    EXPECT_FALSE(a->IsInState("walk"));

    auto c = std::make_shared<AnimatorController>(*CustomerController());
    c->defaultState = "angry";
    EXPECT_EQ(Make("b", c)->GetCurrentStateName(), "angry");

    c = std::make_shared<AnimatorController>(*CustomerController());
    // No state has this name, so the animator falls back to the first one added, idle, and logs
    // the problem.
    c->defaultState = "ghost";
    EXPECT_EQ(Make("c", c)->GetCurrentStateName(), "idle");
    EXPECT_TRUE(LogSink::Contains("Animator on 'c': default state 'ghost' does not exist in controller 'Customer'"));
}

TEST_F(AnimatorTest, BoolMovesBetweenStatesBothWays) {
    Animator* a = Make();
    a->SetBool("isWalk", true);
    EXPECT_TRUE(a->GetBool("isWalk"));
    EXPECT_EQ(a->GetCurrentStateName(), "idle");  // only at the next step
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
    driver.Frames(100);  // a looping state stays while its condition holds
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
    a->SetBool("isWalk", false);
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
}

// Consuming matters because order returns to idle by itself: a trigger left set would send the
// model straight back into order.
TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Animator* a = Make();
    a->SetTrigger("order");
    EXPECT_TRUE(a->IsTriggerSet("order"));
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "order");
    EXPECT_FALSE(a->IsTriggerSet("order"));
    // order lasts 0.5 s = 32 frames, then leaves by exit time, and doesn't come back.
    driver.Frames(31);
    EXPECT_EQ(a->GetCurrentStateName(), "order");
    // The frame that enters a state adds no time to it, hence 31/32 after 31 more.
    EXPECT_FLOAT_EQ(a->GetNormalizedTime(), 31.0f / 32.0f);
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
    driver.Frames(64);
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, UnusedTriggerWaitsUntilResetOrUsed) {
    Animator* a = Make();
    a->SetBool("isWalk", true);
    driver.Frame();
    a->SetTrigger("order");  // walk has no way to "order"
    driver.Frames(10);
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
    EXPECT_TRUE(a->IsTriggerSet("order"));

    a->ResetTrigger("order");
    a->SetBool("isWalk", false);
    // One frame takes one transition: the first goes from walk to idle, and the second would go on
    // to order if the trigger were still set.
    driver.Frames(2);
    EXPECT_EQ(a->GetCurrentStateName(), "idle");  // the cleared trigger no longer leads on

    a->SetTrigger("order");
    a->SetBool("isWalk", true);
    driver.Frame();
    // Both hold in idle; the one listed first wins, and the trigger stays for later.
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
    a->SetBool("isWalk", false);
    driver.Frames(2);
    EXPECT_EQ(a->GetCurrentStateName(), "order");
}

TEST_F(AnimatorTest, AnyStateTransitionFromEveryStateButNotIntoItself) {
    Animator* a = Make();
    for (const char* from : {"idle", "walk", "angry", "order"}) {
        SCOPED_TRACE(from);
        // Play sets the starting state without touching parameters. With isWalk and isAngry false,
        // walk and angry could also return to idle in this frame, so the test shows that the
        // any-state transition goes first.
        a->Play(from);
        a->SetTrigger("accept");
        driver.Frame();
        EXPECT_EQ(a->GetCurrentStateName(), "accept_order");
        EXPECT_FALSE(a->IsTriggerSet("accept"));
        driver.Frames(16);  // 0.25 s, then back by exit time
        EXPECT_EQ(a->GetCurrentStateName(), "idle");
    }
    // Already there: no restart (time goes on), the trigger is left set.
    a->SetTrigger("accept");
    driver.Frame();
    ASSERT_EQ(a->GetCurrentStateName(), "accept_order");
    driver.Frames(4);
    a->SetTrigger("accept");
    driver.Frame();
    // Entering counts no time, then four frames and one more make 5/64 s; a restart would have put
    // this back to 0.
    EXPECT_FLOAT_EQ(a->stateTime(), 5.0f / 64.0f);
    EXPECT_TRUE(a->IsTriggerSet("accept"));
}

TEST_F(AnimatorTest, ExitTimeTogetherWithCondition) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Door";
    c->AddBool("go");
    c->AddState({.name = "a", .duration = 1, .loop = true}).AddState({.name = "b", .duration = 1});
    // The exit time is a share of the state's duration: 0.5 of 1 s is reached on frame 32. The
    // condition, true from the start, doesn't open the way any sooner.
    c->AddExitTransition("a", "b", 0.5f, {AnimatorCondition::IsSet("go")});
    Animator* a = Make("door", c);
    a->SetBool("go", true);
    driver.Frames(31);
    EXPECT_EQ(a->GetCurrentStateName(), "a");  // condition holds, exit time not yet reached
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "b");
}

TEST_F(AnimatorTest, LoopingStatePassesAndFinishedStateHolds) {
    Animator* a = Make();
    a->SetBool("isWalk", true);
    a->Play("walk");  // 0.5 s loop
    driver.Frames(48);
    // 48 frames are 0.75 s, or 1.5 passes of 0.5 s: normalized time counts whole passes and isn't
    // wrapped back to 0..1.
    EXPECT_FLOAT_EQ(a->GetNormalizedTime(), 1.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "walk");

    auto c = std::make_shared<AnimatorController>();
    c->AddState({.name = "once", .duration = 0.25f});
    Animator* b = Make("b", c);
    driver.Frames(32);
    EXPECT_EQ(b->GetCurrentStateName(), "once");
    // With no transition out, the state stays current past its end while its time runs on: 0.5 s
    // over 0.25 s gives 2.
    EXPECT_FLOAT_EQ(b->GetNormalizedTime(), 2.0f);
}

TEST_F(AnimatorTest, PlayByNameJumpsAtOnce) {
    Animator* a = Make();
    driver.Frames(10);
    // The second argument is a share of the state, not seconds: order starts 0.25 s in, with 16
    // frames left.
    a->Play("order", 0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "order");
    EXPECT_FLOAT_EQ(a->GetNormalizedTime(), 0.5f);
    driver.Frames(16);  // the other half
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    Animator* a = Make();
    a->SetBool("isWalk", true);
    driver.Frame();
    ASSERT_EQ(a->GetCurrentStateName(), "walk");
    LogSink::Clear();

    a->Play("dance");
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
    EXPECT_TRUE(LogSink::Contains("state 'dance' could not be found"));

    a->SetBool("isRun", true);
    EXPECT_FALSE(a->GetBool("isRun"));
    a->SetTrigger("wave");
    a->ResetTrigger("wave");
    a->SetInteger("count", 3);
    // A refused set creates no parameter, and reading an unknown one gives zero or false.
    EXPECT_EQ(a->GetInteger("count"), 0);
    a->SetFloat("blend", 0.5f);
    EXPECT_EQ(a->GetFloat("blend"), 0.0f);
    EXPECT_TRUE(LogSink::Contains("Animator on 'model': parameter 'isRun' does not exist"));
    EXPECT_TRUE(LogSink::Contains("parameter 'wave' does not exist"));

    // Right name, wrong kind: refused too.
    a->SetBool("order", true);
    a->SetTrigger("isWalk");
    EXPECT_TRUE(LogSink::Contains("parameter 'order' is a trigger, not a bool"));
    EXPECT_TRUE(LogSink::Contains("parameter 'isWalk' is a bool, not a trigger"));
    EXPECT_FALSE(a->IsTriggerSet("order"));
    EXPECT_TRUE(a->GetBool("isWalk"));
    // Stepping lets a wrongly accepted value show itself: isWalk turned false would lead back to
    // idle.
    driver.Frames(3);
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
}

TEST_F(AnimatorTest, WithoutControllerEverythingIsRefusedQuietlyButLogged) {
    GameObject* go = GameObject::Create("empty");
    Animator* a = go->AddComponent<Animator>();
    a->SetTrigger("order");
    a->Play("idle");
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "");
    // The name reads as empty because there is no current state, so an empty name must not count
    // as a match.
    EXPECT_FALSE(a->IsInState(""));
    EXPECT_EQ(a->GetNormalizedTime(), 0.0f);
    EXPECT_TRUE(LogSink::Contains("Animator on 'empty' has no controller"));
}

// Transitions are checked when the controller is attached, so the log lines are there before any
// frame is stepped. A bad transition is dropped whole, and a sound one listed after it still
// works.
TEST_F(AnimatorTest, BrokenTransitionsAreLeftOutWithALogLine) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Broken";
    c->AddBool("flag").AddInt("n");
    c->AddState({.name = "a"}).AddState({.name = "b"});
    c->AddTransition("a", "nowhere", {AnimatorCondition::IsSet("flag")});
    c->AddTransition("a", "b", {AnimatorCondition::IsSet("missing")});
    c->AddTransition("a", "b", {AnimatorCondition::Greater("flag", 0)});  // a bool has no size
    c->AddTransition(AnimatorTransition{.from = "a", .to = "b"});     // would fire at once
    c->AddTransition("a", "b", {AnimatorCondition::Equals("n", 2)});  // the sound one
    Animator* a = Make("m", c);
    EXPECT_TRUE(LogSink::Contains(
        "Animator on 'm': transition 'a' -> 'nowhere' in controller 'Broken' names a state that does not exist"));
    EXPECT_TRUE(LogSink::Contains("tests parameter 'missing' which does not exist"));
    EXPECT_TRUE(LogSink::Contains("tests bool parameter 'flag' in a way that does not fit its type"));
    EXPECT_TRUE(LogSink::Contains("has neither conditions nor an exit time"));
    // With flag true, the transition to nowhere would have its condition met; staying in a shows
    // that it is gone.
    a->SetBool("flag", true);
    driver.Frames(70);
    EXPECT_EQ(a->GetCurrentStateName(), "a");
    a->SetInteger("n", 2);
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "b");
}

TEST_F(AnimatorTest, NumericConditions) {
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("n").AddFloat("f");
    c->AddState({.name = "rest", .loop = true}).AddState({.name = "many", .loop = true}).AddState({.name = "fast", .loop = true});
    // Conditions in one list must all hold: n=3 passes both, 2 fails the first, and 5 passes the
    // first but fails the second.
    c->AddTransition("rest", "many", {AnimatorCondition::Greater("n", 2), AnimatorCondition::NotEqual("n", 5)});
    c->AddTransition("many", "rest", {AnimatorCondition::Less("n", 3)});
    c->AddTransition("rest", "fast", {AnimatorCondition::Greater("f", 0.5f)});
    Animator* a = Make("m", c);
    // One frame per row, with the state carried over, so the order of rows is part of the test. At
    // n=3, f=0.9 the model stays in many, which has no way to fast; n=1 brings it to rest, and the
    // same values again lead on to fast.
    struct Step {
        int n;
        float f;
        const char* expect;
    } steps[] = {{2, 0, "rest"}, {5, 0, "rest"}, {3, 0, "many"}, {3, 0.9f, "many"}, {1, 0.9f, "rest"}, {1, 0.9f, "fast"}};
    for (const auto& s : steps) {
        a->SetInteger("n", s.n);
        a->SetFloat("f", s.f);
        driver.Frame();
        EXPECT_EQ(a->GetCurrentStateName(), s.expect) << "n=" << s.n << " f=" << s.f;
    }
    EXPECT_EQ(a->GetInteger("n"), 1);
    EXPECT_FLOAT_EQ(a->GetFloat("f"), 0.9f);
}

TEST_F(AnimatorTest, SharedControllerKeepsEachAnimatorApart) {
    // The controller is the shared definition; parameter values, triggers and the current state
    // belong to the animator, or a's isWalk would drive b too.
    auto c = CustomerController();
    Animator* a = Make("a", c);
    Animator* b = Make("b", c);
    a->SetBool("isWalk", true);
    b->SetTrigger("order");
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
    EXPECT_EQ(b->GetCurrentStateName(), "order");
    EXPECT_FALSE(b->GetBool("isWalk"));
    EXPECT_EQ(a->controller(), b->controller());
}

TEST_F(AnimatorTest, SpeedTimeScaleAndDisabling) {
    Animator* a = Make();
    a->Play("order");
    // Speed multiplies state time: 16 frames are 0.25 s of world time, which at speed 2 covers all
    // of order.
    a->speed = 2;
    driver.Frames(16);  // 0.5 s of state time
    EXPECT_EQ(a->GetCurrentStateName(), "idle");

    a->speed = 1;
    a->Play("order");
    eng::World::Get().timeScale = 0;
    driver.Frames(100);
    EXPECT_EQ(a->GetCurrentStateName(), "order");
    EXPECT_EQ(a->stateTime(), 0.0f);
    a->useUnscaledTime = true;  // pause screens can keep animating
    driver.Frames(32);
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
    // Both settings are put back so that the last part tests disabling alone; at time scale 0 the
    // state time would stay 0 anyway.
    eng::World::Get().timeScale = 1;
    a->useUnscaledTime = false;

    a->Play("order");
    a->SetEnabled(false);
    driver.Frames(100);
    EXPECT_EQ(a->GetCurrentStateName(), "order");
    EXPECT_EQ(a->stateTime(), 0.0f);
}

TEST_F(AnimatorTest, ReactivationStartsOverUnlessKept) {
    Animator* a = Make();
    a->SetBool("isAngry", true);
    driver.Frame();
    ASSERT_EQ(a->GetCurrentStateName(), "angry");
    // Going inactive and back resets both state and parameters, with no frame needed in between.
    // Had isAngry survived, the next step would lead from idle back to angry.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->GetCurrentStateName(), "idle");
    EXPECT_FALSE(a->GetBool("isAngry"));

    a->keepStateOnDisable = true;
    // Set again because the reset above cleared it.
    a->SetBool("isAngry", true);
    driver.Frame();
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->GetCurrentStateName(), "angry");
    EXPECT_TRUE(a->GetBool("isAngry"));
}

TEST_F(AnimatorTest, StateFramesShowOnTheRenderer) {
    auto sprite = [](const char* p) {
        auto s = std::make_shared<eng::Sprite>();
        s->path = p;
        return eng::SpritePtr(s);
    };
    auto f0 = sprite("walk/0"), f1 = sprite("walk/1"), stand = sprite("stand");
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("isWalk");
    c->AddState({.name = "idle", .loop = true, .frames = {stand}});
    // Two frames share the 0.5 s pass, 16 steps each. rendererPath sends them to the child called
    // body; idle names no path and draws on the object's own renderer.
    c->AddState({.name = "walk", .duration = 0.5f, .loop = true, .frames = {f0, f1}, .rendererPath = "body"});
    c->AddTransition("idle", "walk", {AnimatorCondition::IsSet("isWalk")});
    GameObject* go = GameObject::Create("model");
    GameObject* body = GameObject::Create("body", &go->transform());
    auto* own = go->AddComponent<eng::SpriteRenderer>();
    auto* bodyR = body->AddComponent<eng::SpriteRenderer>();
    int entered = 0;
    // states[1] is walk, by order of adding. The comparison counts an entry only if the callback
    // receives the animator's own object.
    c->states[1].onEnter = [&](GameObject& g) { entered += (&g == go); };
    // Added after the renderers and the child, so that idle's picture is already showing when
    // AddComponent returns.
    Animator* a = go->AddComponent<Animator>(c);
    EXPECT_EQ(own->sprite, stand);
    a->SetBool("isWalk", true);
    driver.Frame();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(bodyR->sprite, f0);
    driver.Frames(15);
    EXPECT_EQ(bodyR->sprite, f0);
    driver.Frame();  // half a pass
    EXPECT_EQ(bodyR->sprite, f1);
    driver.Frames(16);  // the next pass
    EXPECT_EQ(bodyR->sprite, f0);
    // Walk drew on body, so the object's own renderer keeps the picture idle gave it.
    EXPECT_EQ(own->sprite, stand);
}

TEST_F(AnimatorTest, InstantiatedCopyRunsOnItsOwn) {
    Animator* a = Make();
    a->SetBool("isWalk", true);
    driver.Frame();
    // The copy takes over the running state, not just the controller: it is in walk before a frame
    // has passed. From then on its parameters are its own, so clearing isWalk on it leaves the
    // source walking.
    GameObject* copy = eng::Instantiate(a->gameObject());
    auto* b = copy->GetComponent<Animator>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetCurrentStateName(), "walk");
    b->SetBool("isWalk", false);
    driver.Frame();
    EXPECT_EQ(a->GetCurrentStateName(), "walk");
    EXPECT_EQ(b->GetCurrentStateName(), "idle");
}

}  // namespace
