#pragma once
// Particle effects: a small, deterministic simulation the back ends draw.
//
// A system runs for `duration` seconds per cycle, emitting `rateOverTime` particles a second plus
// its bursts. A looping system starts a new cycle at the end of each; a non-looping one stops
// emitting at the end of its cycle and stops playing once its last particle has died. Stop()
// stops emission at once (isPlaying() turns false) and lets the live particles run out.
//
// Each particle lives random(startLifetime) x startLifetimeMultiplier seconds. With the range left
// at its default of 1 the multiplier is the lifetime in seconds, which is what callers wait for.
//
// Randomness comes from the system's own generator, seeded on every Play from a stopped state:
// with randomSeed, or with a fresh seed when useAutoRandomSeed. The same seed and the same
// frame times give the same particles. Auto seeds never draw from Random (see animate.h).
//
// Steps in the Animate phase with scaled frame time, only while the object is active and the
// component enabled. Deactivation stops and clears it; activation plays it again when playOnAwake.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/animate.h"
#include "engine/core/live_list.h"
#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {

struct MinMax {
    float min = 1, max = 1;
    float Lerp(float t) const { return min + (max - min) * t; }
    float Largest() const { return min > max ? min : max; }
};

struct Particle {
    Vec3 position;  // in the simulation space: local to the object, or world
    Vec3 velocity;  // units per second, same space
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;      // world units across, before the object's scale in local space
    float rotation = 0;  // degrees
    Color color;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSpace { Local, World };

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    static constexpr int kMaxParticlesLimit = 100000;  // whatever maxParticles says

    // --- main ---
    float duration = 5;  // seconds per cycle (at least 0.01 is used)
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{1, 1};
    float startLifetimeMultiplier = 5;
    MinMax startSpeed{1, 1};
    MinMax startSize{0.2f, 0.2f};
    MinMax startRotation{0, 0};
    Color startColor{1, 1, 1, 1};
    std::optional<Color> endColor;  // colour at the end of life; none: the start colour throughout
    float endSizeFactor = 1;        // size at the end of life, times the start size
    Vec3 gravity{0, 0, 0};          // acceleration, units per second squared
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;
    // --- emission ---
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // --- shape: from a disc in the xy plane, in a cone around direction ---
    float shapeRadius = 0;
    Vec3 direction{0, 1, 0};  // zero: every direction
    float spreadAngle = 25;   // degrees either side of direction
    // --- drawing ---
    SpritePtr sprite;  // none: the back end draws round dots
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    bool useAutoRandomSeed = true;
    uint32_t randomSeed() const { return seed_; }
    // Only while not playing; turns useAutoRandomSeed off so the seed is used. False and a log
    // line while playing.
    bool SetRandomSeed(uint32_t seed);

    void Play();  // from the start of a cycle; nothing while already playing
    void Stop(ParticleStopBehavior how = ParticleStopBehavior::StopEmitting);
    void Clear();            // drops the live particles
    void Emit(int count);    // at once, even when not playing
    bool isPlaying() const { return run_.playing; }
    bool isEmitting() const { return run_.emitting; }
    bool IsAlive() const { return run_.playing || !run_.live.empty(); }
    float time() const { return run_.time; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(run_.live.size()); }
    const std::vector<Particle>& particles() const { return run_.live; }
    Vec3 WorldPosition(const Particle& p) const;
    float LongestLifetime() const { return startLifetime.Largest() * startLifetimeMultiplier; }

    // One step by hand; the Animate phase calls it with the frame time.
    void Advance(float seconds);

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;
    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EmitSpan(float from, float to);  // cycle times [from, to)
    void EmitOne();
    int Cap() const;
    std::string Who() const;

    // What a copy (Instantiate) does not take over: it starts stopped and empty.
    struct Run {
        std::vector<Particle> live;
        detail::Pcg32 rng;
        float time = 0;
        float rateCarry = 0;
        bool playing = false;
        bool emitting = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
    };
    Run run_;
    uint32_t seed_ = 0;
    ListSlot listed_;  // among the systems that step
};

}  // namespace eng
