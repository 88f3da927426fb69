#pragma once
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class ParticleSystem;
}

// On one-shot effects: plays the effect on this object with its own seed and removes the object
// once the effect is over (a looping effect stays).
class ParticleDestroy : public eng::Cloneable<ParticleDestroy> {
public:
    float delayDelete = 0;  // seconds added before removal
    eng::ParticleSystem* thisParticle = nullptr;

    void Awake() override;

private:
    eng::Routine DestroyAfter(float seconds);
};
