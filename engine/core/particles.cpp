/*
 * Simulates particles on the CPU for the back ends to draw. Enabled systems sit in one shared list
 * that StepParticles walks, handing each active one its frame time through Advance. Advance ages
 * and culls the live particles, then cuts the step into spans of the emission cycle, and EmitSpan
 * turns each span into births through EmitOne. Play must seed the generator before the first draw
 * for a run to be repeatable, since births take their random values from it in a fixed order.
 */
#include "engine/core/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

namespace {

// Systems on active objects, in the order they were enabled.
LiveList<ParticleSystem>& Live() {
    static LiveList<ParticleSystem> v;
    return v;
}

constexpr float kMinDuration = 0.01f;
constexpr uint32_t kSeedSalt = 0x51a7e5u;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// The shared list holds plain pointers, so a system has to leave it before its memory goes.
ParticleSystem::~ParticleSystem() { Live().Remove(this, listed_); }

std::string ParticleSystem::Who() const {
    return "ParticleSystem on '" + (gameObject() ? gameObject()->name : std::string("?")) + "'";
}

// Keeps the cap usable whatever maxParticles holds: -5 gives 0 and 200000 gives 100000. Advance
// casts the result to size_t, where a negative value would become enormous.
int ParticleSystem::Cap() const { return std::clamp(maxParticles, 0, kMaxParticlesLimit); }

bool ParticleSystem::SetRandomSeed(uint32_t seed) {
    if (run_.playing) {
        Log(Who() + ": the random seed can only be set while the system is stopped");
        return false;
    }
    seed_ = seed;
    useAutoRandomSeed = false;
    return true;
}

void ParticleSystem::Play() {
    detail::InstallAnimatePhase();
    // A non-looping system still counts as playing while its last particles die, so Play does
    // nothing then. After Stop it does restart, and particles left alive stay.
    if (run_.playing) return;
    // The automatic seed overwrites seed_, so randomSeed() reports the one in use.
    if (useAutoRandomSeed) seed_ = detail::FrameSeed(kSeedSalt, gameObject() ? gameObject()->Path() : std::string());
    run_.rng.Seed(seed_);
    run_.time = 0;
    run_.rateCarry = 0;
    run_.playing = true;
    run_.emitting = true;
}

void ParticleSystem::Stop(ParticleStopBehavior how) {
    run_.playing = false;
    run_.emitting = false;
    if (how == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() { run_.live.clear(); }

void ParticleSystem::Emit(int count) {
    detail::InstallAnimatePhase();
    for (int i = 0; i < count && static_cast<int>(run_.live.size()) < Cap(); ++i) EmitOne();
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    // Local particles are placed from the object's current transform, so they follow it; world
    // ones already hold their final position.
    if (simulationSpace == ParticleSpace::World || !gameObject()) return p.position;
    const Vec3 s = transform().lossyScale();
    const Vec3 o = transform().position();
    return {o.x + p.position.x * s.x, o.y + p.position.y * s.y, o.z + p.position.z * s.z};
}

void ParticleSystem::EmitOne() {
    auto& r = run_.rng;
    Particle p;
    p.lifetime = startLifetime.Lerp(r.Value()) * startLifetimeMultiplier;
    // Every draw is made even for a particle that is dropped, so one odd value can't shift the rest.
    const float spawnAngle = r.Value() * 2 * std::numbers::pi_v<float>;
    // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float spawnDist = std::sqrt(r.Value()) * shapeRadius;
    float heading;
    if (direction.x == 0 && direction.y == 0) heading = r.Value() * 2 * std::numbers::pi_v<float>;
    else heading = std::atan2(direction.y, direction.x) + r.Range(-spreadAngle, spreadAngle) * (std::numbers::pi_v<float> / 180);
    const float speed = startSpeed.Lerp(r.Value());
    p.startSize = p.size = startSize.Lerp(r.Value());
    p.rotation = startRotation.Lerp(r.Value());
    // Written as a negated comparison so that a NaN lifetime is dropped too; Advance divides by
    // this value.
    if (!(p.lifetime > 0) || !std::isfinite(p.lifetime)) return;

    p.position = {std::cos(spawnAngle) * spawnDist, std::sin(spawnAngle) * spawnDist, 0};
    p.velocity = {std::cos(heading) * speed, std::sin(heading) * speed, 0};
    if (simulationSpace == ParticleSpace::World && gameObject()) {
        const Vec3 s = transform().lossyScale();
        const Vec3 o = transform().position();
        p.position = {o.x + p.position.x * s.x, o.y + p.position.y * s.y, o.z};
        p.velocity = {p.velocity.x * s.x, p.velocity.y * s.y, 0};
    }
    p.color = startColor;
    run_.live.push_back(p);
}

void ParticleSystem::EmitSpan(float from, float to) {
    const int cap = Cap();
    for (const auto& b : bursts)
        if (b.time >= from && b.time < to)
            for (int i = 0; i < b.count && static_cast<int>(run_.live.size()) < cap; ++i) EmitOne();
    const float rate = std::isfinite(rateOverTime) && rateOverTime > 0 ? rateOverTime : 0.0f;
    // The fraction is carried between spans, so low rates still emit: at 10 a second, steps of
    // 0.04 add 0.4 each, and the third reaches 1.2, giving one birth and leaving 0.2.
    run_.rateCarry += rate * (to - from);
    const float whole = std::floor(run_.rateCarry);
    run_.rateCarry -= whole;
    // Past the cap the extra particles are simply not born; the count can't run away.
    const int room = cap - static_cast<int>(run_.live.size());
    // The minimum is taken in float, so a count too large for int is cut to the room left before
    // the cast.
    const int n = static_cast<int>(std::min(whole, static_cast<float>(std::max(room, 0))));
    for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // Age the live particles first; the ones born below start at age 0.
    for (auto& p : run_.live) {
        p.age += seconds;
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        const float t = std::min(p.age / p.lifetime, 1.0f);
        p.size = p.startSize * (1 + (endSizeFactor - 1) * t);
        if (endColor) p.color = Mix(startColor, *endColor, t);
    }
    std::erase_if(run_.live, [](const Particle& p) { return p.age >= p.lifetime; });
    // Matters when maxParticles was lowered during a run. Births append, so the newest particles
    // are the ones cut.
    if (static_cast<int>(run_.live.size()) > Cap()) run_.live.resize(static_cast<size_t>(Cap()));

    if (run_.emitting) {
        const float d = std::max(duration, kMinDuration);
        float left = seconds;
        // A long frame can cross several cycles of a short looping system; a bounded number of
        // cycles is enough, the rest would only hit the particle cap anyway.
        for (int guard = 0; left > 0 && run_.emitting && guard < 64; ++guard) {
            // A span never crosses the cycle's end: with a duration of 1, time 0.9 and a step of
            // 0.3, a looping system emits for 0.9 to 1.0, then 0 to 0.2, and a burst at 0 fires
            // again.
            const float span = std::min(left, d - run_.time);
            EmitSpan(run_.time, run_.time + span);
            run_.time += span;
            left -= span;
            if (run_.time >= d) {
                if (loop) {
                    run_.time = 0;
                } else {
                    run_.time = d;
                    run_.emitting = false;
                }
            }
        }
    }
    // Checked after emission, so a burst born in the final span keeps the system playing until it
    // dies.
    if (run_.playing && !run_.emitting && run_.live.empty()) run_.playing = false;
}

void ParticleSystem::OnEnable() {
    detail::InstallAnimatePhase();
    Live().Add(this, listed_);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(ParticleStopBehavior::StopEmittingAndClear);
    Live().Remove(this, listed_);
}

namespace detail {

void StepParticles() {
    auto& w = World::Get();
    Live().Walk([&](ParticleSystem* p) {
        if (p->destroyed() || !p->isActiveAndEnabled()) return;
        p->Advance(p->useUnscaledTime ? w.unscaledDeltaTime : w.deltaTime);
    });
}

}  // namespace detail

}  // namespace eng
