#pragma once
#include "engine/core/object.h"

namespace eng {
class ScrollRect;
}

// A mark at the foot of a scrolling list that shows while more of it lies below the view, so
// that a reader sees the list goes on past what fits.
class ScrollMoreHint : public eng::Cloneable<ScrollMoreHint> {
public:
    eng::ScrollRect* scroll = nullptr;  // scene
    eng::GameObject* mark = nullptr;    // scene: shown while more lies below

    void Update() override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
