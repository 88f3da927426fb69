#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class CanvasGroup;
}

// The recipe book of a stall scene: the stall's dishes reached by the stage being played, each
// with its picture, its name in the current language and its ingredient pictures. Built once at
// the first frame; the scene's buttons open and close it.
class IngameRecipe : public eng::Cloneable<IngameRecipe> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;  // the book's panel
    eng::Transform* menuGroup = nullptr;     // receives one slot per dish
    std::string menuObject;                  // template path of a dish slot (with a RecipeSlot)
    std::string ingredientObject;            // template path of one ingredient picture (an Image)
    eng::GameObject* recipeScroll = nullptr; // the scrolling area, shown while the book is open

    void SetShow(bool isShow);
    void SetRecipe();

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    void CreateSlot(int entry, const std::string& name, const std::vector<int>& ingredients);

    int stageSel = 0;
    int stageID = 0;
    std::vector<eng::SpritePtr> foodSprite;
    std::vector<eng::SpritePtr> ingreSprite;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
