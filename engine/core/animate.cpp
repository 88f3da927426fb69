/*
 * Runs the animation part of a frame and makes repeatable random numbers for effects. One hook
 * steps tweens, animators and particles in that order. A seed mixed from frame, path and salt can
 * start a generator that then gives the same sequence every time.
 */
#include "engine/core/animate.h"

#include "engine/core/world.h"

namespace eng::detail {

namespace {
int gAnimateKey;
}

void InstallAnimatePhase() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddHook(Phase::Animate, &gAnimateKey, [] {
        StepTweens();
        StepAnimators();
        StepParticles();
    });
}

uint32_t FrameSeed(uint32_t salt, std::string_view objectPath) {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (char c : objectPath) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    // splitmix64 over (frame, path, salt)
    uint64_t z = static_cast<uint64_t>(World::Get().frameCount) * 0x9e3779b97f4a7c15ULL + h + salt;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<uint32_t>(z ^ (z >> 32));
}

void Pcg32::Seed(uint32_t seed) {
    state = 0;
    inc = (static_cast<uint64_t>(seed) << 1) | 1u;
    Next();
    state += 0x853c49e6748fea9bULL + seed;
    Next();
}

uint32_t Pcg32::Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask matters when rot is 0: a shift by 32 would be undefined, while & 31 makes it 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
// never rounds up to 1.
float Pcg32::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }

float Pcg32::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace eng::detail
