#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"

// The pointer marker: follows the finger 5 units along its camera's pointer ray. In a stall the
// stage controller shows it while an item is carried; its collider finds the drop target.
class SpriteMouseFollowing : public eng::Cloneable<SpriteMouseFollowing> {
public:
    static inline eng::Ref<SpriteMouseFollowing> instant;

    eng::Camera* camtarget = nullptr;
    eng::SpriteRenderer* image = nullptr;
    eng::SpritePtr defaultPointer;

    void SetSprite(eng::SpritePtr objSprite);
    void SetSpriteWithColor(eng::SpritePtr objSprite, eng::Color col);
    void HideSprite();

    void Awake() override;
    void Update() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
