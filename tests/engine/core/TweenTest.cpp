/*
 * Checks the tweens that move and scale objects over time. A test starts a tween on an object,
 * steps the driver frame by frame and compares the transform with the value expected at that time.
 * The driver's default step is 1/64 s, so frame counts translate directly: 16 frames are a quarter
 * second and 7 are just over 0.1 s. Tweens live in global state, apart from the objects and
 * handles, so leftovers are killed after each fixture test.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

namespace {

using eng::Ease;
using eng::GameObject;
using eng::TweenHandle;
using eng::Vec3;

class TweenTest : public ::testing::Test {
protected:
    // Completion callbacks here capture locals of the test by reference. Killing all tweens while
    // the driver still exists keeps one from running after those locals are gone.
    void TearDown() override { eng::TweenKillAll(); }
    GameObject* Obj(const std::string& name = "item", Vec3 pos = {1, 2, 0}) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetLocalPosition(pos);
        return g;
    }
    eng::TestDriver driver;
};

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(eng::Evaluate(e, 0), 0.0f);
        EXPECT_EQ(eng::Evaluate(e, 1), 1.0f);
        // Progress outside 0 to 1 is clamped, and NaN counts as the start, so a bad time can't
        // send an object to a wild position.
        EXPECT_EQ(eng::Evaluate(e, -3), 0.0f);
        EXPECT_EQ(eng::Evaluate(e, 7), 1.0f);
        EXPECT_EQ(eng::Evaluate(e, NAN), 0.0f);
    }
    // OutQuad is 1 - (1 - t)^2, which gives 1 - 0.25 = 0.75 at the middle.
    EXPECT_FLOAT_EQ(eng::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(eng::Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_GT(eng::Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots on the way
}

TEST_F(TweenTest, EndValuesAreExactWithEveryEase) {
    // None of these has an exact binary form, so adding a scaled difference to the start could
    // miss by a rounding step. The comparison below is exact.
    const Vec3 to{0.3f, -0.7f, 0.1f};
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(e));
        GameObject* g = Obj();
        bool done = false;
        TweenHandle h = eng::TweenMoveTo(g, to, 0.1f).SetEase(e).OnComplete([&] { done = true; });
        driver.Frames(6);  // 0.09375 s
        EXPECT_TRUE(h.IsActive());
        EXPECT_FALSE(done);
        EXPECT_NE(g->transform().localPosition(), to);
        // The seventh frame brings the time to 0.109375 s, past the 0.1 s end. The value, the
        // callback and the end of the handle all come in this one frame.
        driver.Frame();
        EXPECT_EQ(g->transform().localPosition(), to);
        EXPECT_TRUE(done);
        EXPECT_FALSE(h.IsActive());
        driver.Frames(5);
        EXPECT_EQ(g->transform().localPosition(), to);  // nothing more happens
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject* g = Obj("a", {0, 0, 0});
    eng::TweenMoveTo(g, {4, 0, 0}, 0.5f);
    driver.Frames(16);  // halfway in time, three quarters of the way
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 3.0f);
    GameObject* s = Obj("b");
    eng::TweenScaleTo(s, {3, 3, 1}, 0.5f);
    driver.Frames(16);
    // The scale goes from 1 to 3, and three quarters of that way is 1 + 2 * 0.75 = 2.5.
    EXPECT_FLOAT_EQ(s->transform().localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(s->transform().localScale().z, 1.0f);
    driver.Frames(16);
    EXPECT_EQ(s->transform().localScale(), (Vec3{3, 3, 1}));
}

TEST_F(TweenTest, MoveFromJumpsAtOnceAndComesBack) {
    GameObject* g = Obj("picture", {0.25f, -1.5f, 2});
    // The vector is an offset from where the object stands: y starts at -1.5 + 0.5 = -1.0 and
    // returns to -1.5. The jump happens in the call, so no frame shows the object at rest first.
    eng::TweenMoveFrom(g, {0, 0.5f, 0}, 0.2f);
    EXPECT_EQ(g->transform().localPosition(), (Vec3{0.25f, -1.0f, 2}));
    float lastY = g->transform().localPosition().y;
    for (int i = 0; i < 12; ++i) {
        driver.Frame();
        const float y = g->transform().localPosition().y;
        EXPECT_LT(y, lastY);  // falling all the way down
        EXPECT_GT(y, -1.5f);
        lastY = y;
    }
    driver.Frame();  // 13 frames > 0.2 s
    EXPECT_EQ(g->transform().localPosition(), (Vec3{0.25f, -1.5f, 2}));
}

TEST_F(TweenTest, MoveFromTwiceStillEndsInPlace) {
    GameObject* g = Obj("egg", {0, 0, 0});
    eng::TweenMoveFrom(g, {0, 0.5f, 0}, 0.1f);
    driver.Frames(3);
    // The new tween must aim at the resting place of the one it replaces, not at the point reached
    // in mid-drop. Otherwise repeated taps would leave the object higher and higher.
    eng::TweenMoveFrom(g, {0, 0.5f, 0}, 0.1f);  // a second tap while it is still dropping
    EXPECT_EQ(g->transform().localPosition(), (Vec3{0, 0.5f, 0}));
    driver.Frames(7);
    EXPECT_EQ(g->transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, PunchReturnsToTheOriginalScale) {
    for (int vibrato : {1, 4}) {
        SCOPED_TRACE(vibrato);
        GameObject* g = Obj();
        g->transform().SetLocalScale({1, 1, 1});
        eng::TweenPunchScale(g, {0.05f, 0.05f, 0}, 0.2f, vibrato);
        float peak = 1;
        // Twelve frames are 0.1875 s, all within the 0.2 s punch. The thirteenth, after the loop,
        // ends it.
        for (int i = 0; i < 12; ++i) {
            driver.Frame();
            peak = std::max(peak, g->transform().localScale().x);
            EXPECT_EQ(g->transform().localScale().z, 1.0f);
        }
        // The peak has to come near the strength asked for, 0.05, without passing it.
        EXPECT_GT(peak, 1.03f);
        EXPECT_LE(peak, 1.05f);
        driver.Frame();
        EXPECT_EQ(g->transform().localScale(), (Vec3{1, 1, 1}));
    }
}

TEST_F(TweenTest, ShakeReturnsAndIsRepeatable) {
    auto run = [&] {
        std::vector<float> seen;
        GameObject* g = Obj("pot");
        g->transform().SetLocalScale({1, 1, 1});
        eng::TweenShakeScale(g, {0.1f, 0.1f, 0.1f}, 0.5f);
        // 32 frames are exactly 0.5 s, so the last one lands on the end and restores the scale.
        for (int i = 0; i < 32; ++i) {
            driver.Frame();
            const Vec3 s = g->transform().localScale();
            seen.push_back(s.x);
            EXPECT_LE(std::fabs(s.x - 1), 0.1f);
            EXPECT_LE(std::fabs(s.y - 1), 0.1f);
        }
        EXPECT_EQ(g->transform().localScale(), (Vec3{1, 1, 1}));
        eng::Destroy(g);
        driver.Frame();
        return seen;
    };
    const auto first = run();
    // Counts frames that differ from rest. Without this a shake that did nothing would pass the
    // limits above and also repeat perfectly.
    int moved = 0;
    for (float x : first) moved += (x != 1.0f);
    EXPECT_GT(moved, 20);

    eng::World::Get().Reset();  // the same frames again give the same shake
    EXPECT_EQ(run(), first);
}

TEST_F(TweenTest, ShakeDoesNotUseTheGameRandomSequence) {
    eng::Random::InitState(3);
    const int expected = eng::Random::Range(0, 1000000);
    // Same seed as before: had the shake drawn even one number from the shared sequence, the next
    // Range would differ from expected.
    eng::Random::InitState(3);
    GameObject* g = Obj();
    eng::TweenShakeScale(g, {0.1f, 0.1f, 0.1f}, 0.1f);
    driver.Frames(8);
    EXPECT_EQ(eng::Random::Range(0, 1000000), expected);
}

TEST_F(TweenTest, RepeatedShakesNeverDrift) {
    GameObject* g = Obj();
    g->transform().SetLocalScale({2, 2, 1});
    for (int i = 0; i < 20; ++i) {
        // Each new shake starts while the scale is off its rest value. Taking that as the new rest
        // would add up over the 20 rounds, so the original 2, 2, 1 has to be handed on.
        eng::TweenShakeScale(g, {0.3f, 0.3f, 0.3f}, 0.1f);  // each replaces the last mid-way
        driver.Frames(2);
    }
    driver.Frames(7);
    EXPECT_EQ(g->transform().localScale(), (Vec3{2, 2, 1}));
}

TEST_F(TweenTest, KillStopsWhereItStandsCompleteJumpsToTheEnd) {
    GameObject* a = Obj("a", {0, 0, 0});
    int calls = 0;
    TweenHandle ha = eng::TweenMoveTo(a, {1, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
    driver.Frames(8);
    // A plain Kill leaves the object where it is and drops the callback without calling it.
    ha.Kill();
    const Vec3 stopped = a->transform().localPosition();
    EXPECT_GT(stopped.x, 0);
    EXPECT_LT(stopped.x, 1);
    // 40 frames are 0.625 s, longer than the whole tween, so any motion left would show.
    driver.Frames(40);
    EXPECT_EQ(a->transform().localPosition(), stopped);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ha.IsActive());

    GameObject* b = Obj("b", {0, 0, 0});
    TweenHandle hb = eng::TweenMoveTo(b, {1, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
    driver.Frames(8);
    // The jump and the callback both happen inside the call, with no frame in between.
    hb.Complete();
    EXPECT_EQ(b->transform().localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(calls, 1);
    hb.Complete();  // once only
    hb.Kill();
    EXPECT_EQ(calls, 1);

    // A handle that never had a tween accepts the same calls and does nothing.
    TweenHandle empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, SameChannelReplacesOtherChannelRunsAlongside) {
    GameObject* g = Obj("button", {0, 0, 0});
    int firstDone = 0;
    TweenHandle grow = eng::TweenScaleTo(g, {1.05f, 1.05f, 1}, 0.1f).OnComplete([&] { ++firstDone; });
    TweenHandle move = eng::TweenMoveTo(g, {0, 1, 0}, 0.1f);
    driver.Frames(3);
    // Move and scale are separate channels. A new scale tween ends the running one without its
    // callback, so firstDone stays 0, and the move goes on.
    TweenHandle back = eng::TweenScaleTo(g, {1, 1, 1}, 0.1f);
    EXPECT_FALSE(grow.IsActive());
    EXPECT_TRUE(move.IsActive());
    driver.Frames(7);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(g->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(g->transform().localPosition(), (Vec3{0, 1, 0}));

    // Side by side when asked: the later one writes last and wins.
    TweenHandle x = eng::TweenMoveTo(g, {5, 1, 0}, 0.1f);
    // The last argument turns replacing off, so both tweens write the position each frame until
    // the shorter one ends.
    TweenHandle y = eng::TweenMoveTo(g, {7, 1, 0}, 0.2f, false);
    driver.Frame();
    EXPECT_TRUE(x.IsActive());
    EXPECT_TRUE(y.IsActive());
    driver.Frames(13);
    EXPECT_EQ(g->transform().localPosition(), (Vec3{7, 1, 0}));
}

TEST_F(TweenTest, TargetDestroyedMidTweenKillsItQuietly) {
    GameObject* g = Obj();
    bool called = false;
    TweenHandle h = eng::TweenMoveTo(g, {3, 3, 0}, 0.5f).OnComplete([&] { called = true; });
    driver.Frames(4);
    eng::Destroy(g);
    // Destroy only marks the object. It goes at the end of a frame, and its tween goes with it.
    driver.Frame();  // gone at the end of this frame
    EXPECT_EQ(driver.Find("item"), nullptr);
    EXPECT_FALSE(h.IsActive());
    driver.Frames(40);
    EXPECT_FALSE(called);
    EXPECT_EQ(eng::TweenActiveCount(), 0);
    h.Kill(true);  // harmless on a dead target
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, DestroyAskedThisFrameStopsTheStepAndNewTweensAreRefused) {
    GameObject* g = Obj();
    eng::TweenMoveTo(g, {3, 3, 0}, 0.5f);
    driver.Frame();
    const Vec3 at = g->transform().localPosition();
    eng::Destroy(g);
    // No frame has run since Destroy, so the object still exists here, but it is already treated
    // as lost: no new tween is taken and the old one no longer counts.
    EXPECT_FALSE(eng::TweenMoveTo(g, {0, 0, 0}, 0.1f).IsActive());
    EXPECT_TRUE(eng::LogSink::Contains("Tween: 'item' is being destroyed; not tweened"));
    EXPECT_FALSE(eng::TweenIsTweening(g));
    EXPECT_EQ(g->transform().localPosition(), at);
    EXPECT_FALSE(eng::TweenMoveFrom(nullptr, {0, 1, 0}, 0.1f).IsActive());
    EXPECT_TRUE(eng::LogSink::Contains("Tween: the target object is missing"));
}

TEST_F(TweenTest, InactiveTargetPausesAndResumes) {
    GameObject* parent = Obj("panel", {0, 0, 0});
    GameObject* g = GameObject::Create("icon", &parent->transform());
    eng::TweenMoveTo(g, {1, 0, 0}, 0.25f).SetEase(Ease::Linear);
    driver.Frames(8);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 0.5f);
    // Only the parent is switched off, so what counts is whether the object is active in the
    // hierarchy, not its own flag.
    parent->SetActive(false);
    // 30 frames are well over the 0.125 s still to go. A tween whose clock kept running would
    // finish during the pause or jump on resuming.
    driver.Frames(30);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 0.5f);
    EXPECT_TRUE(eng::TweenIsTweening(g));
    parent->SetActive(true);
    driver.Frames(8);
    EXPECT_EQ(g->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, TimeScaleDelayAndUnscaled) {
    GameObject* a = Obj("a", {0, 0, 0});
    GameObject* b = Obj("b", {0, 0, 0});
    GameObject* c = Obj("c", {0, 0, 0});
    eng::TweenMoveTo(a, {1, 0, 0}, 0.25f);
    eng::TweenMoveTo(b, {1, 0, 0}, 0.25f).SetUnscaled();
    eng::TweenMoveTo(c, {1, 0, 0}, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear);
    eng::World::Get().timeScale = 0;
    driver.Frames(16);
    // With time scale 0 the plain tween stands still, while the unscaled one runs its full 0.25 s
    // in these 16 frames.
    EXPECT_EQ(a->transform().localPosition().x, 0.0f);
    EXPECT_EQ(b->transform().localPosition().x, 1.0f);
    eng::World::Get().timeScale = 1;
    driver.Frames(16);
    EXPECT_EQ(a->transform().localPosition().x, 1.0f);
    // The delay uses scaled time as well: it didn't count down while the scale was 0, so it takes
    // these 16 frames.
    EXPECT_EQ(c->transform().localPosition().x, 0.0f);  // the delay just ran out
    driver.Frames(8);
    EXPECT_FLOAT_EQ(c->transform().localPosition().x, 0.5f);
}

TEST_F(TweenTest, OnCompleteCanChainTheNextTween) {
    GameObject* g = Obj("button", {0, 0, 0});
    g->transform().SetLocalScale({1, 1, 1});
    bool backDone = false;
    // The callback starts a tween on the same object and channel as the one just ending. That
    // tween has to survive the cleanup of the finished one.
    eng::TweenScaleTo(g, {1.05f, 1.05f, 1}, 0.1f).OnComplete([&] {
        eng::TweenScaleTo(g, {1, 1, 1}, 0.1f).OnComplete([&] { backDone = true; });
    });
    driver.Frames(7);
    // The follow-up tween was started in this frame but has not moved anything yet, so the first
    // end value is still visible.
    EXPECT_EQ(g->transform().localScale(), (Vec3{1.05f, 1.05f, 1}));
    driver.Frames(7);
    EXPECT_TRUE(backDone);
    EXPECT_EQ(g->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, ZeroOrBadDurationEndsAtTheNextStep) {
    GameObject* g = Obj("a", {0, 0, 0});
    eng::TweenMoveTo(g, {2, 0, 0}, 0);
    GameObject* h = Obj("b", {0, 0, 0});
    // A NaN duration is treated like zero. Elapsed time compared with NaN is always false, so an
    // unguarded end test would never be met.
    eng::TweenScaleTo(h, {2, 2, 2}, NAN);
    driver.Frame();
    EXPECT_EQ(g->transform().localPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(h->transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, KillAllOnATarget) {
    GameObject* g = Obj("a", {0, 0, 0});
    GameObject* other = Obj("b", {0, 0, 0});
    int done = 0;
    eng::TweenMoveTo(g, {1, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    eng::TweenScaleTo(g, {2, 2, 2}, 0.5f).OnComplete([&] { ++done; });
    eng::TweenMoveTo(other, {1, 0, 0}, 0.5f);
    // With true, both tweens of g jump to their end and call back inside this call. The tween on
    // the other object is left running and is the one still counted.
    eng::TweenKillAll(g, true);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(g->transform().localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(g->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(eng::TweenIsTweening(g));
    EXPECT_TRUE(eng::TweenIsTweening(other));
    EXPECT_EQ(eng::TweenActiveCount(), 1);
}

}  // namespace
