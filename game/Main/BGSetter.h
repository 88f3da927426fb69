#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

// The stall scene's backdrop: the buildings of the stall's place and a random sky.
class BGSetter : public eng::Cloneable<BGSetter> {
public:
    std::vector<eng::GameObject*> skyObj;  // entry 0 shown by default
    eng::Transform* buildings = nullptr;

private:
    std::string bgPath = "StageBG/";

public:
    std::vector<eng::GameObject*> streetObj;  // two street variants
    eng::SpriteRenderer* skyOverlay = nullptr;
    std::vector<eng::SpritePtr> overlaySprite;  // one per sky variant

    void Start() override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
