#pragma once
#include "engine/core/object.h"

// The splash: asks the scene system for the login scene after delayTime seconds.
class SplashScreen : public eng::Cloneable<SplashScreen> {
public:
    float delayTime = 2.5f;

    void EnterGame();

    void Start() override;
    const eng::MethodTable* Methods() const override;
};
