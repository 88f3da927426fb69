#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One dish row of the recipe book: its picture, its name and its row of ingredient pictures.
class RecipeSlot : public eng::Cloneable<RecipeSlot> {
public:
    eng::Image* foodImg = nullptr;
    eng::Text* foodText = nullptr;
    eng::Transform* ingreGroup = nullptr;

    void SetImage(eng::SpritePtr spr);
    void SetText(const std::string& txt);
    void AddIngredient(eng::GameObject* obj);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
