/*
 * Fills one dish row, skipping a picture or text whose widget is not set.
 */
#include "game/Gameplay/RecipeSlot.h"

#include "engine/core/ui.h"

void RecipeSlot::SetImage(eng::SpritePtr spr) {
    if (foodImg) foodImg->sprite = std::move(spr);
}

void RecipeSlot::SetText(const std::string& txt) {
    if (foodText) foodText->text = txt;
}

void RecipeSlot::AddIngredient(eng::GameObject* obj) {
    if (!obj) return;
    // Parented first, since the local scale and position below are relative to the new parent.
    // Without ingreGroup the slot itself takes the picture.
    obj->transform().SetParent(ingreGroup ? ingreGroup : &transform(), false);
    obj->transform().SetLocalScale({1, 1, 1});
    obj->transform().SetLocalPosition({0, 0, 0});
    obj->SetActive(true);
}

void RecipeSlot::RemapCopy(const eng::CopyMap& m) {
    m(foodImg, foodText, ingreGroup);
}
