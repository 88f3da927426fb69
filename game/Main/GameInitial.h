#pragma once
#include "engine/core/object.h"

// Boot: the one scene change that bypasses the scene system.
class GameInitial : public eng::Cloneable<GameInitial> {
public:
    void EnterGame();

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    eng::Routine Boot();
};
