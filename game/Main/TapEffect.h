#pragma once
#include "engine/core/object.h"

namespace eng {
class Camera;
}

// A ripple where a finger comes down: one per touch, none while a stall item is carried.
class TapEffect : public eng::Cloneable<TapEffect> {
public:
    eng::Camera* targetCam = nullptr;
    eng::GameObject* tapEff = nullptr;  // the ripple to copy, kept hidden in the scene

    void Update() override;

private:
    bool isClicked = false;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};

// The ripple itself: it grows and fades, then removes its object.
class TapRipple : public eng::Cloneable<TapRipple> {
public:
    float lifetime = 0.35f;
    float grow = 1.6f;
    void Update() override;

private:
    float age = 0;
};
