#pragma once
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class CanvasGroup;
}

// Fades the panel on its object in or out, 0.2 of opacity per step; at most one fade at a time.
class FadeEffect : public eng::Cloneable<FadeEffect> {
public:
    void SetFadeTarget(bool isIn);

private:
    eng::Routine FadeRoutine();

    bool isFadeIn = false;
    float alphaTarget = 0;
    eng::RoutineHandle fadeRoutine;
    eng::CanvasGroup* thisCanvas = nullptr;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
