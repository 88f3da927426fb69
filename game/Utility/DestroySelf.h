#pragma once
#include "engine/core/object.h"

// Removes its own object; bound to buttons and animation ends in scenes.
class DestroySelf : public eng::Cloneable<DestroySelf> {
public:
    void Destroy();

    const eng::MethodTable* Methods() const override;
};
