#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

// The looks of one stage point on the selection path: its number, or its flag and stars once
// won, the next-stage marker and the path piece leading to it.
class StageSelector : public eng::Cloneable<StageSelector> {
public:
    eng::GameObject* stageNumber = nullptr;  // shown on a stage without stars
    eng::GameObject* flag = nullptr;         // shown on a stage with stars
    eng::GameObject* focusFlag = nullptr;    // the next stage to play
    eng::Transform* starGroup = nullptr;     // child k is star k + 1
    int starCount = 3;
    eng::SpriteRenderer* selfPath = nullptr;  // may be absent
    std::vector<eng::SpritePtr> pathSprite;   // 0 with stars, 1 without

    void SetStar(int star);

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
