// The helpers that work on scene objects: panel fades, walks, drops, self-removal.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/tween.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/DestroySelf.h"
#include "game/Utility/FadeEffect.h"
#include "game/Utility/UtilityScript.h"

namespace {

// Each test gets a Canvas object holding one CanvasGroup child. The driver is a member, so it is
// constructed before SetUp creates any object and destroyed after the test body is done.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static and outlives a test, so it is put back to a known value before
        // anything is built.
        GlobalSettings::isPause = false;
        eng::GameObject* root = eng::NewUiObject("Canvas");
        root->AddComponent<eng::Canvas>();
        canvasRoot = root;
        panel = eng::NewUiObject("Panel", &root->transform())->AddComponent<eng::CanvasGroup>();
    }
    eng::TestDriver driver;
    eng::GameObject* canvasRoot = nullptr;
    eng::CanvasGroup* panel = nullptr;
};

TEST_F(PanelTest, HidingWithObjectDeactivatesAtOnceAndShowingFadesInFromZero) {
    // The two trailing arguments are left at their defaults. As the later tests show, the third
    // decides whether the object itself is switched off and the fourth whether opacity is faded or
    // set at once.
    UtilityScript::SetCanvasActive(panel, false);
    // Same frame: inactive, not faded out (only the first step has run), input off.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Fades move in steps of 0.2, and the first is taken inside the call: 1 becomes 0.8 here, and
    // 0 becomes 0.2 when the panel is shown below.
    EXPECT_EQ(panel->alpha, 0.8f);
    EXPECT_FALSE(panel->interactable);
    EXPECT_FALSE(panel->blocksRaycasts);
    driver.Frames(10);
    EXPECT_EQ(panel->alpha, 0.8f);  // the fade stopped with the object

    UtilityScript::SetCanvasActive(panel, true);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->interactable);
    EXPECT_TRUE(panel->blocksRaycasts);
    EXPECT_FLOAT_EQ(panel->alpha, 0.2f);  // from 0, first step at once
    std::vector<float> seen;
    // After the first step four more of 0.2 remain, so six frames are enough to finish. The first
    // sample must still be below 1, which rules out a jump, and the last must be exactly 1.
    for (int i = 0; i < 6; ++i) {
        driver.Frame();
        seen.push_back(panel->alpha);
    }
    EXPECT_LT(seen[0], 1.f);
    EXPECT_EQ(seen.back(), 1.f);
    // Equal neighbours are allowed, because samples taken after the fade has ended stay at 1.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    // The object has been through a hide and a show by now, yet it carries a single FadeEffect:
    // fades do not pile up components.
    EXPECT_EQ(panel->gameObject()->GetComponents<FadeEffect>().size(), 1u);
}

TEST_F(PanelTest, FadeOutKeepingTheObjectReachesZero) {
    // With the third argument false the object stays active, so the fade can run down to 0 instead
    // of stopping at 0.8 as in the test above. Input is still cut off at once.
    UtilityScript::SetCanvasActive(panel, false, false);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->interactable);
    EXPECT_EQ(panel->alpha, 0.8f);
    driver.Frames(6);
    EXPECT_EQ(panel->alpha, 0.f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Shown again from where it stands (active, so no reset needed).
    UtilityScript::SetCanvasActive(panel, true, false);
    driver.Frames(6);
    EXPECT_EQ(panel->alpha, 1.f);
}

TEST_F(PanelTest, WithoutEffectOpacityIsSetAtOnce) {
    // With the fourth argument false, opacity reaches its end value within the call, so no frame
    // is run before the checks. The missing FadeEffect shows that no fade was even prepared.
    UtilityScript::SetCanvasActive(panel, false, false, false);
    EXPECT_EQ(panel->alpha, 0.f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->gameObject()->GetComponent<FadeEffect>(), nullptr);
    UtilityScript::SetCanvasActive(panel, true, true, false);
    EXPECT_EQ(panel->alpha, 1.f);
    EXPECT_TRUE(panel->interactable);
}

TEST_F(PanelTest, NewFadeReplacesTheOneUnderWay) {
    UtilityScript::SetCanvasActive(panel, false, false);
    driver.Frame();
    // The value must lie strictly between 0 and 0.8, which proves the fade-out has gone past its
    // first step and is still unfinished when the opposite fade starts.
    const float mid = panel->alpha;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 0.8f);
    UtilityScript::SetCanvasActive(panel, true, false);
    // Eight frames leave time for the fade-in to finish and for a surviving fade-out to pull the
    // value below 1 again.
    driver.Frames(8);
    EXPECT_EQ(panel->alpha, 1.f);  // the fade-out did not carry on
}

TEST_F(PanelTest, ShownUnderAHiddenParentIsOpaqueWhenTheParentShows) {
    UtilityScript::SetCanvasActive(panel, false);
    canvasRoot->SetActive(false);
    // The panel becomes active in itself while its parent still hides it. It must not be left
    // part-way: one frame after the parent returns, opacity is exactly 1, which a fade starting at
    // 0.2 would not have reached.
    UtilityScript::SetCanvasActive(panel, true);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    canvasRoot->SetActive(true);
    driver.Frame();
    EXPECT_EQ(panel->alpha, 1.f);
}

TEST_F(PanelTest, NoPanelIsIgnored) {
    // Nothing is asserted. The test passes if neither call fails on the null panel and the frame
    // after them runs normally.
    UtilityScript::SetCanvasActive(nullptr, true);
    UtilityScript::AddFadeInCanvas(nullptr, false);
    driver.Frame();
}

// Owner of the routines under test.
class Host : public eng::Component {};

// The routine runs on a separate Host object, so destroying the walker or the place does not take
// the routine's owner with it.
class WalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalSettings::isPause = false;
        host = eng::GameObject::Create("Host")->AddComponent<Host>();
        walker = eng::GameObject::Create("Walker");
        place = eng::GameObject::Create("Place");
        // The walker starts at the origin and the place is 10 units along x, so x reads directly
        // as progress: 5 is half the way.
        place->transform().SetLocalPosition({10, 0, 0});
    }
    // Puts the static flag back even if a check failed while the game was paused, so a pause
    // cannot leak into later tests.
    void TearDown() override { GlobalSettings::isPause = false; }

    // Frames until the walker stands on the place (at most limit).
    int FramesToArrive(int limit) {
        // Counting from 1 makes the result the number of frames actually run. When the limit runs
        // out, -1 pushes the callers' sums far from the expected total, so their checks fail.
        for (int i = 1; i <= limit; ++i) {
            driver.Frame();
            if (walker->transform().position() == place->transform().position()) return i;
        }
        return -1;
    }

    eng::TestDriver driver;
    Host* host = nullptr;
    eng::GameObject* walker = nullptr;
    eng::GameObject* place = nullptr;
};

TEST_F(WalkTest, SpeedPointTwoTakesFiveSeconds) {
    // The speed is the share of the way covered per second, not units per second: 0.2 takes 1 /
    // 0.2 = 5 s, which is 320 frames at 64 frames a second. The last argument decides whether the
    // walker becomes a child of the place on arrival.
    auto h = host->StartCoroutine(UtilityScript::MoveTo(walker, &place->transform(), 0.2f, false));
    driver.Frames(160);  // 2.5 s
    EXPECT_NEAR(walker->transform().position().x, 5.f, 0.1f);
    const int more = FramesToArrive(400);
    EXPECT_NEAR(160 + more, 320, 2);
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(walker->transform().parent(), nullptr);
}

TEST_F(WalkTest, PauseInTheMiddleMakesItArriveLater) {
    host->StartCoroutine(UtilityScript::MoveTo(walker, &place->transform(), 0.2f, true));
    driver.Frames(160);
    GlobalSettings::isPause = true;
    const eng::Vec3 at = walker->transform().position();
    driver.Frames(128);  // 2 s
    EXPECT_EQ(walker->transform().position(), at);
    GlobalSettings::isPause = false;
    const int more = FramesToArrive(400);
    // The 128 paused frames are added in full to the 320 of the walk, so the pause neither loses
    // progress nor lets it catch up.
    EXPECT_NEAR(160 + 128 + more, 320 + 128, 2);
    EXPECT_EQ(walker->transform().parent(), &place->transform());
    // On arrival the walker is a child of the place and sits exactly at its origin.
    EXPECT_EQ(walker->transform().localPosition(), eng::Vec3(0, 0, 0));
}

TEST_F(WalkTest, FollowsAMovingPlace) {
    host->StartCoroutine(UtilityScript::MoveTo(walker, &place->transform(), 1.f, false));
    driver.Frames(32);
    // The place moves half-way through a walk of 64 frames, when the walker is near x = 5.
    // Progress is kept but applied to the new line from the origin to (0, 8, 0): at frame 33 y is
    // about 8 * 33 / 64 = 4.1 and x drops to 0.
    place->transform().SetLocalPosition({0, 8, 0});
    driver.Frame();
    // Still on the line from where it started to where the place is now.
    EXPECT_NEAR(walker->transform().position().x, 0.f, 1e-5f);
    EXPECT_NEAR(walker->transform().position().y, 4.f, 0.2f);
    const int more = FramesToArrive(64);
    EXPECT_NEAR(33 + more, 64, 2);
}

TEST_F(WalkTest, EndsQuietlyWhenEitherObjectGoes) {
    // At speed 0.5 the walk needs 128 frames, so after 10 it is well under way. Three more frames
    // are allowed for the routine to notice the loss and end.
    auto a = host->StartCoroutine(UtilityScript::MoveTo(walker, &place->transform(), 0.5f, true));
    driver.Frames(10);
    eng::Destroy(walker);
    driver.Frames(3);
    EXPECT_FALSE(a.Running());

    eng::GameObject* other = eng::GameObject::Create("Other");
    auto b = host->StartCoroutine(UtilityScript::MoveTo(other, &place->transform(), 0.5f, true));
    driver.Frames(10);
    eng::Destroy(place);
    driver.Frames(3);
    EXPECT_FALSE(b.Running());
    // The walk asked for a parent on arrival, but with the place gone the walker must stay
    // unparented.
    EXPECT_EQ(other->transform().parent(), nullptr);
}

class DropTest : public ::testing::Test {
protected:
    // Tweens are ended here, while the driver and the objects they move still exist, since members
    // are destroyed only after TearDown.
    void TearDown() override { eng::TweenKillAll(); }
    eng::TestDriver driver;
};

TEST_F(DropTest, TweenMoveFromStartsOffsetAndReturns) {
    eng::GameObject* g = eng::GameObject::Create("Egg");
    g->transform().SetLocalPosition({1, 2, 0});
    // The object jumps to its place plus the offset within the call, then returns over 0.25 s, or
    // 16 frames. It is checked at frame 8, still above its place, and at frame 16, exactly on it.
    UtilityScript::TweenMoveFrom(g, {0, 0.5f, 0}, 0.25f);
    EXPECT_EQ(g->transform().position(), eng::Vec3(1, 2.5f, 0));
    driver.Frames(8);
    EXPECT_GT(g->transform().position().y, 2.f);
    driver.Frames(8);
    EXPECT_EQ(g->transform().position(), eng::Vec3(1, 2, 0));
}

TEST_F(DropTest, OffsetIsInWorldUnitsUnderAScaledParent) {
    eng::GameObject* parent = eng::GameObject::Create("Shelf");
    parent->transform().SetLocalScale({2, 2, 1});
    eng::GameObject* g = eng::GameObject::Create("Plate", &parent->transform());
    g->transform().SetLocalPosition({1, 1, 0});
    // The parent's scale of 2 puts local (1, 1, 0) at world (2, 2, 0). A world offset of 1 gives y
    // = 3, whereas adding it to the local position would give 4.
    const eng::Vec3 rest = g->transform().position();
    UtilityScript::TweenMoveFrom(g, {0, 1, 0}, 0.25f);
    EXPECT_EQ(g->transform().position(), rest + eng::Vec3(0, 1, 0));
    driver.Seconds(0.5f);
    EXPECT_EQ(g->transform().position(), rest);
    // A null object yields a tween that is not active, so callers get a value they can query.
    EXPECT_FALSE(UtilityScript::TweenMoveFrom(nullptr, {0, 1, 0}, 0.25f).IsActive());
}

TEST(DestroySelfTest, RemovesItsObjectDirectlyAndByName) {
    eng::TestDriver driver;
    eng::GameObject* a = eng::GameObject::Create("Ripple");
    a->AddComponent<DestroySelf>()->Destroy();
    eng::GameObject* b = eng::GameObject::Create("Ripple2");
    DestroySelf* d = b->AddComponent<DestroySelf>();
    // The second object is removed through the method table, where the method is looked up by its
    // text name. Renaming it in only one place would make this return false.
    EXPECT_TRUE(d->Methods()->Invoke(*d, "Destroy"));
    // Both removals are checked after a frame has passed, not straight after the calls.
    driver.Frame();
    EXPECT_FALSE(driver.Exists("Ripple"));
    EXPECT_FALSE(driver.Exists("Ripple2"));
}

}  // namespace
