// The bin, and the clean-up of one-shot effects.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/particles.h"
#include "tests/game/Gameplay/StallFixture.h"

using namespace stall_fixture;

namespace {

// The stall has to be open before SetUpStage runs, and a failed OpenStall ends the set-up there.
struct BinTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(OpenStall(d));
        SetUpStage();
    }
    // isPause is global and outlives the fixture, so it is cleared for the tests that follow.
    void TearDown() override { GlobalSettings::isPause = false; }
    InteractListener* L(const char* path) { return d.Find(path)->GetComponent<InteractListener>(); }
    // Gives an empty string when the bin has no sprite, so a comparison fails instead of crashing.
    std::string BinPicture() { return L("Bin")->selfSprite->sprite ? L("Bin")->selfSprite->sprite->path : ""; }
    eng::TestDriver d;
};

TEST_F(BinTest, BinningAFinishedDishClearsThePlateAndCosts100) {
    d.TapAt(kSourcePos);
    d.TapAt(kVesselPos);
    d.DragWorld(kVesselPos, kPlatePos);
    d.Frame();
    ASSERT_EQ(L("Plate")->selfText, kMenu);
    // Less than the cost of 100 on purpose: 60 - 100 must end at 0 and not at -40.
    GC()->score = 60;
    d.TakeSounds();
    // The drag is done step by step because the open bin can only be seen while the dish is still
    // held over it.
    d.PressAt(kPlatePos);
    d.Frame();
    d.MoveTo(kBinPos);
    d.Frames(3);
    EXPECT_EQ(BinPicture(), "Bin/open");
    d.Release();
    d.Frames(2);
    // The plate itself is not thrown away: it loses its contents and returns to its place.
    EXPECT_EQ(L("Plate")->selfText, "Dish");
    EXPECT_EQ(L("Plate")->transform().position().xy(), kPlatePos);
    EXPECT_EQ(GC()->score, 0);
    EXPECT_FALSE(GC()->objPicking);
    EXPECT_EQ(BinPicture(), "Bin/closed");
    EXPECT_EQ(CountSound(d.TakeSounds(), "Discard"), 1);
    EXPECT_TRUE(eng::LogSink::Contains("Enter dispose"));
    EXPECT_TRUE(eng::LogSink::Contains("Dispose!"));
}

TEST_F(BinTest, BinnedVesselEmptiesThroughItsOwnReset) {
    d.TapAt(kSourcePos);
    d.TapAt(kVesselPos);
    GC()->score = 500;
    d.DragWorld(kVesselPos, kBinPos);
    d.Frames(2);
    EXPECT_EQ(L("Vessel")->selfText, "Empty");
    // Shows that the vessel's own component took part in the emptying, not just the listener's
    // code.
    EXPECT_EQ(d.Find("Vessel")->GetComponent<FixtureVessel>()->placed, 1);
    // With enough score the full cost is taken: 500 - 100 = 400.
    EXPECT_EQ(GC()->score, 400);
}

TEST_F(BinTest, ACookieIsNeverBinned) {
    PlayerData::instance->cookies = 5;
    GC()->StartGame(10);
    d.Seconds(5.5f);
    GC()->score = 300;
    d.PressAt(kCookiePos);
    d.Frame();
    d.MoveTo(kBinPos);
    d.Frames(3);
    EXPECT_NE(BinPicture(), "Bin/open");
    // The bin never becomes the target while a cookie is held, so the release sends the cookie
    // home without a cost or a loss from the count.
    EXPECT_EQ(GC()->curPointing, "");
    d.Release();
    d.Frames(2);
    InteractListener* cookie = L("Cookie");
    EXPECT_FALSE(GC()->objPicking);
    EXPECT_EQ(cookie->transform().position().xy(), kCookiePos);
    EXPECT_EQ(GC()->score, 300);
    EXPECT_EQ(GC()->curCookies, 5);
    EXPECT_FALSE(eng::LogSink::Contains("Dispose!"));
}

TEST_F(BinTest, DropOnTheBinWithNothingCarriedOnlyLogs) {
    GC()->score = 200;
    // Calls the bin's handler directly. The entry is logged before the check for a carried item,
    // so only the second message and the cost are missing.
    L("Bin")->MouseUpAction();
    EXPECT_TRUE(eng::LogSink::Contains("Enter dispose"));
    EXPECT_FALSE(eng::LogSink::Contains("Dispose!"));
    EXPECT_EQ(GC()->score, 200);
}

struct EffectTest : ::testing::Test {
    eng::GameObject* MakeEffect(bool loop, float lifetime, float delay) {
        eng::GameObject* go = nullptr;
        // The lambda holds references to this function's locals, so the scene must be loaded
        // before the function returns and not again later without a new registration.
        eng::World::RegisterScene("FxScene", [&](eng::Scene&) {
            go = eng::GameObject::Create("Fx");
            auto* ps = go->AddComponent<eng::ParticleSystem>();
            ps->loop = loop;
            ps->duration = 0.5f;
            ps->startLifetimeMultiplier = lifetime;
            ps->SetRandomSeed(7);
            go->AddComponent<ParticleDestroy>()->delayDelete = delay;
        });
        d.LoadScene("FxScene");
        return go;
    }
    eng::TestDriver d;
};

TEST_F(EffectTest, OneShotEffectIsRemovedAfterItsLifetimeAndDelay) {
    eng::GameObject* go = MakeEffect(false, 1.5f, 0.5f);
    ASSERT_NE(go, nullptr);
    auto* ps = go->GetComponent<eng::ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->useAutoRandomSeed);
    EXPECT_LT(ps->randomSeed(), 9999999u);
    // Lifetime 1.5 and delay 0.5 make 2.0 seconds, so the effect must still be there at 1.95 and
    // be gone at 2.05.
    d.Seconds(1.95f);
    EXPECT_TRUE(d.Exists("Fx"));
    d.Seconds(0.1f);
    EXPECT_FALSE(d.Exists("Fx"));
}

TEST_F(EffectTest, LoopingEffectStays) {
    MakeEffect(true, 1.0f, 0);
    // Far beyond the lifetime of one second, at which a one-shot effect without delay would go.
    d.Seconds(5);
    EXPECT_TRUE(d.Exists("Fx"));
}

TEST_F(EffectTest, EachCopyGetsItsOwnSeed) {
    eng::GameObject* go = MakeEffect(false, 1.0f, 0);
    auto* copy = eng::Instantiate(go);
    // The copy is given a frame to start before its seed is compared with that of the original.
    d.Frame();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(go->GetComponent<eng::ParticleSystem>()->randomSeed(), copy->GetComponent<eng::ParticleSystem>()->randomSeed());
}

}  // namespace
