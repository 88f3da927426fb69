#pragma once
#include <vector>

#include "engine/core/object.h"

// Moving background: every child is a layer that scrolls at its own speed and wraps, with a
// copy of itself one screen width to its right.
class ParallaxBG : public eng::Cloneable<ParallaxBG> {
public:
    std::vector<float> bgObjectSpeed;
    float screenWidth = 0;
    float speedScale = 0;
    bool ignoreTimeScale = false;  // keeps moving while the game is paused

    void ChangeSpeed(float multiplier, float time);
    void ReSpeed();

    void Awake() override;
    void Update() override;
    const eng::MethodTable* Methods() const override;

private:
    std::vector<eng::ObjRef> bgobject;
    std::vector<eng::ObjRef> bgobject2;
    std::vector<float> oribgObjectSpeed;
    int allobj = 0;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
