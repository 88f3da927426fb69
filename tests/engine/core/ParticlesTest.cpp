/*
 * Checks emission, lifetimes, seeds and stop rules of the particle system by stepping the world in
 * frames of 1/64 s. Make returns a stopped system with fixed settings; a test adjusts its public
 * fields, calls Play, runs frames through the driver and looks at the particles or their count.
 * 1/64 has an exact float value, so steps add up without rounding and a test can name the very
 * frame in which something is born or dies.
 */
#include "engine/core/particles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

namespace {

using eng::GameObject;
using eng::LogSink;
using eng::Particle;
using eng::ParticleSystem;

class ParticlesTest : public ::testing::Test {
protected:
    // A stopped smoke puff: 20 a second for 1 s, each living 0.5 s, spread out.
    // Built like a template, so the settings are in place before it wakes.
    ParticleSystem* Make(const std::string& name = "smoke") {
        auto& w = eng::World::Get();
        // Holds back Awake until EndBuild. Outside a build AddComponent wakes the component at
        // once, and as playOnAwake is on by default it would be playing before the field could be
        // cleared.
        w.BeginBuild();
        GameObject* go = GameObject::Create(name);
        auto* p = go->AddComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->loop = false;
        p->duration = 1;
        p->rateOverTime = 20;
        p->startLifetimeMultiplier = 0.5f;
        p->startSpeed = {0.5f, 2};
        p->startSize = {0.1f, 0.3f};
        p->shapeRadius = 0.2f;
        p->spreadAngle = 40;
        w.EndBuild();
        return p;
    }
    // Flattens x, y and size into floats for an exact comparison, so equal snapshots mean matching
    // particles in the same order. Other fields, such as age and colour, are not compared.
    static std::vector<float> Snapshot(const ParticleSystem* p) {
        std::vector<float> out;
        for (const Particle& q : p->particles()) {
            out.push_back(q.position.x);
            out.push_back(q.position.y);
            out.push_back(q.size);
        }
        return out;
    }
    eng::TestDriver driver;
};

TEST_F(ParticlesTest, SameSeedSameParticlesOtherSeedOthers) {
    ParticleSystem* a = Make("a");
    ParticleSystem* b = Make("b");
    ParticleSystem* c = Make("c");
    ASSERT_TRUE(a->SetRandomSeed(42));
    ASSERT_TRUE(b->SetRandomSeed(42));
    ASSERT_TRUE(c->SetRandomSeed(43));
    EXPECT_FALSE(a->useAutoRandomSeed);
    a->Play();
    b->Play();
    c->Play();
    driver.Frames(20);
    // Keeps the comparisons below from passing on empty snapshots.
    ASSERT_GT(a->particleCount(), 3);
    EXPECT_EQ(Snapshot(a), Snapshot(b));
    EXPECT_EQ(a->particleCount(), c->particleCount());  // the rate doesn't depend on the seed
    EXPECT_NE(Snapshot(a), Snapshot(c));

    // A restart from stopped with the same seed repeats the effect.
    const auto first = Snapshot(a);
    a->Stop(eng::ParticleStopBehavior::StopEmittingAndClear);
    // Stopping and clearing keeps the seed, so the next Play repeats the same sequence.
    EXPECT_EQ(a->randomSeed(), 42u);
    a->Play();
    driver.Frames(20);
    EXPECT_EQ(Snapshot(a), first);
}

TEST_F(ParticlesTest, AutoSeedDoesNotTouchTheGameRandomSequence) {
    eng::Random::InitState(7);
    const int expected = eng::Random::Range(0, 1000000);
    // Rewinds the game's sequence. If the system drew from Random for its seed or its particles,
    // the draw at the end would no longer be the first after InitState(7).
    eng::Random::InitState(7);
    ParticleSystem* p = Make();
    p->Play();
    driver.Frames(10);
    EXPECT_GT(p->particleCount(), 0);
    EXPECT_EQ(eng::Random::Range(0, 1000000), expected);
}

TEST_F(ParticlesTest, SeedCanOnlyBeSetWhileStopped) {
    ParticleSystem* p = Make();
    p->Play();
    EXPECT_FALSE(p->SetRandomSeed(5));
    EXPECT_TRUE(LogSink::Contains("ParticleSystem on 'smoke': the random seed can only be set while the system is stopped"));
    p->Stop();
    EXPECT_TRUE(p->SetRandomSeed(5));
    EXPECT_EQ(p->randomSeed(), 5u);
}

TEST_F(ParticlesTest, StopEndsEmissionAtOnceAndLetsParticlesDie) {
    ParticleSystem* p = Make();
    p->loop = true;
    p->Play();
    driver.Frames(16);
    const int alive = p->particleCount();
    ASSERT_GT(alive, 0);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    // Playing and alive are separate: after Stop the system no longer plays, yet it is alive until
    // its last particle is gone.
    EXPECT_TRUE(p->IsAlive());
    driver.Frame();
    EXPECT_LE(p->particleCount(), alive);
    // With the frame above that makes 33, just over the 32 frames (0.5 s) a particle born right
    // before Stop can live.
    driver.Frames(32);  // the lifetime
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());

    p->Play();
    driver.Frames(8);
    p->Stop(eng::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticlesTest, NonLoopingSystemStopsByItselfOnceTheLastParticleDied) {
    ParticleSystem* p = Make();
    p->Play();
    driver.Frames(63);
    EXPECT_TRUE(p->isEmitting());
    driver.Frame();  // 1 s: the cycle is over
    EXPECT_FALSE(p->isEmitting());
    // Ending by itself differs from Stop: the system still counts as playing until the last
    // particle has died.
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 1.0f);
    const int left = p->particleCount();
    EXPECT_GT(left, 0);
    // The last one was born at most a frame before the end and lives 0.5 s.
    EXPECT_TRUE(driver.RunUntil([&] { return !p->isPlaying(); }, 0.6f));
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_GE(eng::World::Get().time, 1.5f - 1.0f / 64);
    driver.Frames(64);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticlesTest, LoopingSystemKeepsGoing) {
    ParticleSystem* p = Make();
    p->loop = true;
    p->Play();
    driver.Seconds(5);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(p->isEmitting());
    // 20 a second living 0.5 s: about ten alive at any time.
    EXPECT_GE(p->particleCount(), 9);
    EXPECT_LE(p->particleCount(), 11);
    // The cycle time starts over at the duration of 1 s and does not run on to 5.
    EXPECT_LT(p->time(), 1.0f);
}

TEST_F(ParticlesTest, LifetimeMultiplierSetsTheLifetime) {
    struct Case {
        float multiplier;
        int frames;  // 1/64 s frames a particle born at the first step lives
    } cases[] = {{0.5f, 32}, {1.0f, 64}, {1.5f, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        ParticleSystem* p = Make();
        // No steady rate and one burst of 5 at time 0, so all particles share a birth frame and a
        // death frame.
        p->rateOverTime = 0;
        p->bursts = {{0, 5}};
        p->startLifetimeMultiplier = c.multiplier;
        EXPECT_FLOAT_EQ(p->LongestLifetime(), c.multiplier);
        p->Play();
        driver.Frame();  // the burst is born
        ASSERT_EQ(p->particleCount(), 5);
        EXPECT_FLOAT_EQ(p->particles()[0].lifetime, c.multiplier);
        // The birth frame does not age a particle: with multiplier 0.5 it is still there after 31
        // more frames and goes in the 32nd, at age 32 / 64 = 0.5.
        driver.Frames(c.frames - 1);
        EXPECT_EQ(p->particleCount(), 5);
        driver.Frame();
        EXPECT_EQ(p->particleCount(), 0);
        eng::Destroy(p->gameObject());
    }
}

TEST_F(ParticlesTest, LifetimeRangeAndDefaults) {
    ParticleSystem* p = Make();
    p->startLifetime = {0.5f, 2};
    p->startLifetimeMultiplier = 2;
    // The upper end of the range times the multiplier: 2 x 2 = 4. The lower end gives 0.5 x 2 = 1,
    // the bound checked below.
    EXPECT_FLOAT_EQ(p->LongestLifetime(), 4);
    p->Play();
    driver.Frames(30);
    for (const Particle& q : p->particles()) {
        EXPECT_GE(q.lifetime, 1.0f);
        EXPECT_LE(q.lifetime, 4.0f);
    }
    ParticleSystem plain;
    EXPECT_FLOAT_EQ(plain.LongestLifetime(), 5);  // with the range at 1 the multiplier is the lifetime
}

TEST_F(ParticlesTest, CountIsCapped) {
    ParticleSystem* p = Make();
    // About 15.6 million births a frame, so the cap alone decides the count.
    p->rateOverTime = 1e9f;
    p->maxParticles = 50;
    p->loop = true;
    p->Play();
    driver.Frames(10);
    EXPECT_EQ(p->particleCount(), 50);
    p->maxParticles = 1 << 30;  // a silly value is held to the limit
    p->startLifetimeMultiplier = 100;
    driver.Frame();
    EXPECT_EQ(p->particleCount(), ParticleSystem::kMaxParticlesLimit);
    p->Emit(10);
    EXPECT_EQ(p->particleCount(), ParticleSystem::kMaxParticlesLimit);
}

TEST_F(ParticlesTest, PlayOnAwakeAndActivation) {
    GameObject* go = GameObject::Create("fx");
    auto* p = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(p->isPlaying());  // playOnAwake by default
    driver.Frames(10);
    EXPECT_GT(p->particleCount(), 0);
    go->SetActive(false);
    // Deactivating is not a pause: it stops the system and clears its particles, and showing it
    // again starts it through playOnAwake.
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
    driver.Frames(10);
    go->SetActive(true);
    EXPECT_TRUE(p->isPlaying());

    ParticleSystem* quiet = Make();
    EXPECT_FALSE(quiet->isPlaying());
    driver.Frames(10);
    EXPECT_EQ(quiet->particleCount(), 0);
}

TEST_F(ParticlesTest, ParticlesMoveAgeAndFade) {
    ParticleSystem* p = Make();
    p->rateOverTime = 0;
    p->bursts = {{0, 1}};
    p->startSpeed = {2, 2};
    p->spreadAngle = 0;
    p->shapeRadius = 0;
    p->startSize = {0.4f, 0.4f};
    p->endSizeFactor = 0;
    p->startColor = {1, 1, 1, 1};
    p->endColor = eng::Color{1, 1, 1, 0};
    p->gameObject()->transform().SetLocalPosition({3, 1, 0});
    p->Play();
    driver.Frame();
    driver.Frames(16);  // 0.25 s: half its life
    ASSERT_EQ(p->particleCount(), 1);
    const Particle& q = p->particles()[0];
    EXPECT_FLOAT_EQ(q.age, 0.25f);
    // 2 units a second x 0.25 s = 0.5. The position is relative to the system, which stands at (3,
    // 1); WorldPosition adds that.
    EXPECT_NEAR(q.position.y, 0.5f, 1e-5f);
    EXPECT_NEAR(q.position.x, 0, 1e-5f);
    // Halfway from 0.4 to 0.4 x 0 is 0.2; alpha is likewise halfway from 1 to 0.
    EXPECT_FLOAT_EQ(q.size, 0.2f);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
    const eng::Vec3 w = p->WorldPosition(q);
    EXPECT_NEAR(w.x, 3, 1e-5f);
    EXPECT_NEAR(w.y, 1.5f, 1e-5f);
}

TEST_F(ParticlesTest, InstantiatedCopyStartsAfresh) {
    ParticleSystem* p = Make();
    p->loop = true;
    p->Play();
    driver.Frames(10);
    ASSERT_GT(p->particleCount(), 0);
    GameObject* copy = eng::Instantiate(p->gameObject());
    auto* q = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(q, nullptr);
    // Settings are copied, while live particles and the playing state are not.
    EXPECT_EQ(q->particleCount(), 0);
    EXPECT_FALSE(q->isPlaying());  // its playOnAwake is off
    EXPECT_FLOAT_EQ(q->startLifetimeMultiplier, 0.5f);
}

}  // namespace
