/*
 * Restarts the particle effect with a random seed and, unless it loops, times the removal of its
 * object.
 */
#include "game/Gameplay/ParticleDestroy.h"

#include "engine/core/particles.h"
#include "engine/core/world.h"

void ParticleDestroy::Awake() {
    thisParticle = GetComponent<eng::ParticleSystem>();
    if (!thisParticle) return;
    thisParticle->Stop();
    thisParticle->SetRandomSeed(static_cast<uint32_t>(eng::Random::Range(0, 9999999)));
    thisParticle->Play();
    if (thisParticle->loop) return;
    // A multiplier of 1.5 and a delay of 0.5 remove it after 2 seconds.
    StartCoroutine(DestroyAfter(thisParticle->startLifetimeMultiplier + delayDelete));
}

eng::Routine ParticleDestroy::DestroyAfter(float seconds) {
    co_await eng::WaitSeconds(seconds);
    eng::Destroy(gameObject());
}
