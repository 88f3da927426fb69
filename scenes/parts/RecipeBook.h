#pragma once
// The in-game recipe book as a scene part: its open button, the book's panel with the close
// button and the scroll view of dish slots. Every stall scene drops it into its display canvas.
#include "engine/core/object.h"

class IngameRecipe;

namespace recipebook {
inline constexpr const char* kSlotTemplate = "RecipeBook/Slot";
inline constexpr const char* kIngredientTemplate = "RecipeBook/Ingredient";
}  // namespace recipebook

// Every stall's dish and ingredient pictures ("Recipe/<stall>/food/<k>" and
// "Recipe/<stall>/ingredient/<n>", numbered so they load in the book's order), the book's own
// pictures and its slot and ingredient templates.
void RegisterRecipeBookResources();

// Builds the book under parent (a canvas, or nullptr for its own root canvas). The book starts
// closed; its buttons are bound to IngameRecipe.SetShow.
IngameRecipe* BuildRecipeBook(eng::Transform* parent);
