#pragma once
// The Animate phase of a frame: tweens, then animators, then particles, in one hook so the order
// never depends on which of them happened to be created first.
#include <cstdint>
#include <string_view>

namespace eng::detail {

void InstallAnimatePhase();  // idempotent; every animated thing calls it when created
void StepTweens();
void StepAnimators();
void StepParticles();

// Seeds for cosmetic randomness (particle auto seeds, shakes), made from the frame count, the
// object's path and a salt. Never from Random, so an effect can't shift the game's own random
// sequence (nor eat the values a test feeds it); the same run of frames gives the same seeds.
uint32_t FrameSeed(uint32_t salt, std::string_view objectPath);

// Small generator with a fully specified output, so effects look the same on every platform.
struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;
    void Seed(uint32_t seed);
    uint32_t Next();
    float Value();                     // [0, 1)
    float Range(float a, float b);     // a + (b - a) * Value()
};

}  // namespace eng::detail
