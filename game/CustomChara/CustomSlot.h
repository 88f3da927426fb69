#pragma once
#include <functional>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Button;
class Image;
}

// One choice of the customisation rows (a hair style, a skin, ...), on the slot template.
class CustomSlot : public eng::Cloneable<CustomSlot> {
public:
    using CustomizeCallback = std::function<void(int id)>;

    eng::Image* selfImage = nullptr;
    eng::Button* selfBtn = nullptr;
    int selfID = -1;
    CustomizeCallback selfCallback;

    // The slot's button.
    void CallbackSelf();
    void AssignID(int id, CustomizeCallback customizer);
    void SetImage(eng::SpritePtr spr);

    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
