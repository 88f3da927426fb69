// The carried item and the drop contract, driven by presses on the fixture stall.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/Gameplay/StallFixture.h"

using namespace stall_fixture;

namespace {

// Plays finger presses, drags and releases on a small stall with a source, a vessel and a plate,
// and checks what the game control object then holds and points at. Most tests cook an egg, pick
// the vessel up and let go over a target, over nothing, or in a special state such as a paused
// game. The outcome is read from the item codes, the positions and the fixture plate's counters of
// drops and exits. SetUp opens a new stall for each test, so the helpers can look objects up by
// name at once.
struct CarryTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(OpenStall(d)); }
    // The pause flag is static and outlives the stall, so a test that fails while paused would
    // otherwise leave later tests frozen.
    void TearDown() override { GlobalSettings::isPause = false; }

    // Looks the object up again on each call and dereferences it at once, so the path must name an
    // existing object with a listener.
    InteractListener* L(const char* path) { return d.Find(path)->GetComponent<InteractListener>(); }
    InteractListener* vessel() { return L("Vessel"); }
    InteractListener* plate() { return L("Plate"); }
    FixturePlate* plateCtl() { return d.Find("Plate")->GetComponent<FixturePlate>(); }

    // Source tap, vessel tap: a cooked egg in the vessel.
    void CookEgg() {
        // The fixture vessel is done right after the second tap, so the tests need not wait for a
        // cooking time.
        d.TapAt(kSourcePos);
        d.TapAt(kVesselPos);
        ASSERT_EQ(vessel()->selfText, "Egg|Done");
    }
    // Press at `from`, move to `to` over a few frames, keep the finger down.
    void Hold(eng::Vec2 from, eng::Vec2 to) {
        // The press gets a frame of its own, then the finger moves in six equal steps: from x 0 to
        // x 3 it stops at 0.5, 1, 1.5 and so on. The last frame lets the final position take
        // effect. The finger stays down, so the caller has to release it.
        d.PressAt(from);
        d.Frame();
        for (int i = 1; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            d.MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            d.Frame();
        }
        d.Frame();
    }

    eng::TestDriver d;
};

TEST_F(CarryTest, VesselDraggedOntoThePlateIsPlacedThere) {
    CookEgg();
    // Empties the recorded sounds, so that the count below covers the drag alone.
    d.TakeSounds();
    d.DragWorld(kVesselPos, kPlatePos);
    d.Frame();
    EXPECT_EQ(plate()->selfText, "Dish|Egg|Done");
    // Placing the food empties the vessel, and the vessel itself still returns to its own place.
    EXPECT_EQ(vessel()->selfText, "Empty");
    EXPECT_EQ(vessel()->transform().position().xy(), kVesselPos);
    EXPECT_FALSE(GC()->objPicking);
    // The pointed code and the pointed object are cleared together; a leftover of either would let
    // a later release act on an old target.
    EXPECT_EQ(GC()->curPointing, "");
    EXPECT_FALSE(GC()->objPointing);
    EXPECT_EQ(CountSound(d.TakeSounds(), "Pick"), 1);
    EXPECT_FALSE(d.Active("Pointer"));
}

TEST_F(CarryTest, CarriedItemFollowsTheFingerRaisedAndWithoutCollider) {
    CookEgg();
    Hold(kVesselPos, {-1, 0});
    InteractListener* v = vessel();
    ASSERT_EQ(GC()->objPicking.get(), v);
    const eng::Vec3 p = v->transform().position();
    EXPECT_NEAR(p.x, -1, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    EXPECT_NEAR(p.z, -5, 1e-3);  // 5 units along the ray from the camera at z -10
    // With its collider off, the carried item does not block the ray from the finger to the target
    // beneath it.
    EXPECT_FALSE(v->selfCollider->enabled());
    EXPECT_EQ(v->selfSprite->sortingOrder, 2);
    EXPECT_TRUE(d.Active("Pointer"));
    d.Release();
    d.Frames(2);  // the touch ends in the release frame and is gone in the next
    EXPECT_TRUE(v->selfCollider->enabled());
    EXPECT_EQ(v->selfSprite->sortingOrder, 0);
    EXPECT_EQ(v->transform().position().xy(), kVesselPos);
}

TEST_F(CarryTest, ReleaseOverNothingRunsOnlyTheCarriedItemsOwnHandler) {
    CookEgg();
    d.DragWorld(kVesselPos, kEmptyPos);
    d.Frame();
    EXPECT_EQ(vessel()->selfText, "Egg|Done");
    EXPECT_EQ(vessel()->transform().position().xy(), kVesselPos);
    EXPECT_EQ(plateCtl()->drops, 0);
    EXPECT_FALSE(GC()->objPicking);
}

TEST_F(CarryTest, DropOnATargetRunsItsHandlerThenItsExitAndNotTheCarriedOnesHandler) {
    CookEgg();
    int ownDrops = 0;
    // The original handler is copied first and called from the wrapper, so the vessel behaves as
    // before and is merely counted. The wrapper refers to locals of this test, so it may run only
    // while the test does.
    auto inner = vessel()->onMouseUp;
    vessel()->onMouseUp = [&](InteractListener* l) {
        ++ownDrops;
        inner(l);
    };
    d.DragWorld(kVesselPos, kPlatePos);
    d.Frame();
    // A target under the finger takes the place of the carried item's own handler. The exit may
    // run more than once, so just its minimum is checked.
    EXPECT_EQ(plateCtl()->drops, 1);
    EXPECT_GE(plateCtl()->exits, 1);
    EXPECT_EQ(ownDrops, 0);
}

TEST_F(CarryTest, LiftingAFingerWithNothingCarriedChangesNothing) {
    d.TapAt(kEmptyPos);
    d.Frames(3);
    EXPECT_EQ(plateCtl()->drops, 0);
    EXPECT_EQ(plate()->selfText, "Dish");
    EXPECT_FALSE(GC()->objPicking);
    EXPECT_FALSE(d.Active("Pointer"));
}

TEST_F(CarryTest, TargetWithAnEmptyCodeNeverReceivesADrop) {
    CookEgg();
    Hold(kVesselPos, kPlatePos);
    // The code is emptied while the plate is already pointed at, which shows that the code is read
    // again during the hold and not kept from the first touch.
    plate()->selfText = "";
    d.Frame();  // pointed again with the empty code
    d.Release();
    d.Frames(2);
    EXPECT_EQ(plateCtl()->drops, 0);
    EXPECT_EQ(vessel()->selfText, "Egg|Done");
    EXPECT_EQ(vessel()->transform().position().xy(), kVesselPos);
}

TEST_F(CarryTest, PointingAtTheCarriedItemItselfLeavesTheTargetAlone) {
    CookEgg();
    Hold(kVesselPos, kPlatePos);
    ASSERT_EQ(GC()->objPointing.get(), plate());
    // A call naming the carried item is ignored, so the plate and its code stay the drop target.
    GC()->PointingItem(vessel());
    EXPECT_EQ(GC()->objPointing.get(), plate());
    EXPECT_EQ(GC()->curPointing, "Dish");
    d.Release();
    d.Frame();
}

TEST_F(CarryTest, PickWhileCarryingKeepsTheItemAndPlaysNoSound) {
    CookEgg();
    Hold(kVesselPos, kEmptyPos);
    d.TakeSounds();
    // Called directly, since a single finger cannot pick a second item during a drag. The plate's
    // enabled collider shows that it was not half picked up.
    GC()->PickItem(plate());
    EXPECT_EQ(GC()->objPicking.get(), vessel());
    EXPECT_EQ(CountSound(d.TakeSounds(), "Pick"), 0);
    EXPECT_TRUE(plate()->selfCollider->enabled());
    d.Release();
    d.Frame();
}

TEST_F(CarryTest, WhilePausedALiftedFingerWaitsForTheResume) {
    CookEgg();
    Hold(kVesselPos, kPlatePos);
    GC()->SetPause(true);
    d.Release();
    // The finger is already gone during these paused frames, yet the vessel stays carried and the
    // plate keeps its code. The drop is made on the first frame after the resume, so it is delayed
    // and not lost.
    d.Frames(10);
    EXPECT_EQ(GC()->objPicking.get(), vessel());
    EXPECT_EQ(plate()->selfText, "Dish");
    GC()->SetPause(false);
    d.Frame();
    EXPECT_EQ(plate()->selfText, "Dish|Egg|Done");
    EXPECT_FALSE(GC()->objPicking);
}

TEST_F(CarryTest, ReleaseSendsTheCarriedItemHomeEvenWhenGivenAnother) {
    CookEgg();
    Hold(kVesselPos, kEmptyPos);
    InteractListener* other = plate();
    other->transform().SetPosition({2, 2, 0});
    // Both items end up at home: the carried vessel, which was not the argument, and the plate,
    // which had been moved to 2, 2.
    GC()->ReleaseItem(other);
    EXPECT_FALSE(GC()->objPicking);
    EXPECT_EQ(vessel()->transform().position().xy(), kVesselPos);
    EXPECT_TRUE(vessel()->selfCollider->enabled());
    EXPECT_EQ(other->transform().position().xy(), kPlatePos);
    // ReleaseItem has not lifted the finger that Hold left down, so the driver does that here.
    d.Release();
    d.Frame();
}

TEST_F(CarryTest, PlateOnAPlateGoesBackHome) {
    CookEgg();
    d.DragWorld(kVesselPos, kPlatePos);
    // A second plate to drop the first on.
    auto* go = eng::GameObject::Create("Plate2");
    go->transform().SetLocalPosition({2, 0, 0});
    auto* p2 = go->AddComponent<FixturePlate>();
    // The listener is wired to the new plate by hand, and the frame that follows lets both
    // components start before the drag reaches them.
    p2->self = AddListener(go, "Dish");
    d.Frame();
    d.DragWorld(kPlatePos, {2, 0});
    d.Frame();
    EXPECT_EQ(plate()->selfText, "Dish|Egg|Done");
    EXPECT_EQ(plate()->transform().position().xy(), kPlatePos);
    EXPECT_EQ(p2->self->selfText, "Dish");
    // The second plate's handler did run, but it took nothing, so both codes are unchanged and the
    // first plate goes home.
    EXPECT_EQ(p2->drops, 1);
}

TEST_F(CarryTest, HasMenuByExactCodeOrContainedWildCodeNeverByAnEmptyOne) {
    SetUpStage();
    InteractListener* p = plate();
    // An exact menu code matches by itself, while the wild code matches anywhere in the carried
    // code. A trailing separator already breaks the exact match. An empty wild code is contained
    // in every string, so without a special case the fifth row would count as a menu.
    struct Case {
        std::string wild, code;
        bool expected;
    } cases[] = {
        {"Fail", kMenu, true},
        {"Fail", "Dish|Fail", true},
        {"Fail", "Dish|Egg|Raw", false},
        {"Fail", "Dish|Egg|Done|", false},
        {"", "Dish|Egg|Raw", false},
        {"", kMenu, true},
    };
    for (const Case& c : cases) {
        GC()->wildMenu = c.wild;
        p->selfText = c.code;
        // CheckHasMenu looks at the carried item, so the code is set before the pick. The release
        // at the end of the round matters because a pick is ignored while something is carried.
        GC()->PickItem(p);
        EXPECT_EQ(GC()->CheckHasMenu(), c.expected) << c.wild << " / " << c.code;
        GC()->ReleaseItem(p);
    }
    EXPECT_FALSE(GC()->CheckHasMenu());  // nothing carried
}

// Opens its own stall because the option must be set before opening, and CarryTest opens one with
// the defaults. The drop must clear the pointing even when the target has no exit callback to run.
TEST(CarryNoExitTest, TargetWithoutAnExitCallbackTakesTheDropAndIsUnpointed) {
    eng::TestDriver d;
    Options o;
    o.plateSetsExit = false;
    ASSERT_TRUE(OpenStall(d, o));
    d.TapAt(kSourcePos);
    d.TapAt(kVesselPos);
    d.DragWorld(kVesselPos, kPlatePos);
    d.Frames(2);
    EXPECT_EQ(d.Find("Plate")->GetComponent<InteractListener>()->selfText, "Dish|Egg|Done");
    EXPECT_EQ(GC()->curPointing, "");
    EXPECT_FALSE(GC()->objPointing);
}

}  // namespace

// The target's handler runs but calls nothing on the game control, so the control has to notice by
// itself that the item is still carried and send it home.
TEST_F(CarryTest, ATargetThatNeitherTakesNorRefusesTheDropSendsItHome) {
    // A customer with nothing left to order lets the drop pass without a word.
    plate()->onMouseUp = [](InteractListener*) {};
    CookEgg();
    d.DragWorld(kVesselPos, kPlatePos);
    d.Frame();
    EXPECT_FALSE(GC()->objPicking);
    EXPECT_EQ(vessel()->selfText, "Egg|Done");
    EXPECT_EQ(vessel()->transform().position().xy(), kVesselPos);
    EXPECT_EQ(GC()->curPointing, "");
}
