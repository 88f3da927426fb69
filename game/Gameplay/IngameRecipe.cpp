/*
 * Fills the recipe book of the selected stall and opens or closes it. Start builds the book
 * through SetRecipe, which loads the pictures by stall number and makes a slot for each recipe the
 * current stage has reached; SetShow only switches visibility and plays a sound. A recipe's
 * position in the stall's book also picks its food picture, so both must keep the same order.
 */
#include "game/Gameplay/IngameRecipe.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Gameplay/RecipeSlot.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

eng::SpritePtr PictureAt(const std::vector<eng::SpritePtr>& list, int i, const std::string& folder) {
    if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<size_t>(i)];
    // A missing picture leaves a blank, not a crash.
    eng::Log("No recipe picture " + std::to_string(i) + " under " + folder);
    return nullptr;
}

}  // namespace

void IngameRecipe::Start() { SetRecipe(); }

void IngameRecipe::SetShow(bool isShow) {
    if (SoundController* sc = SoundController::instance.get()) sc->PlaySfx(isShow ? "Flip" : "Button1");
    if (recipeScroll) recipeScroll->SetActive(isShow);
    UtilityScript::SetCanvasActive(selfCanvas, isShow, false);
}

void IngameRecipe::SetRecipe() {
    stageSel = GlobalSettings::stageSel;
    const std::string folder = "Recipe/" + std::to_string(stageSel);
    foodSprite = eng::Resources::LoadAllSprites(folder + "/food");
    stageID = GlobalSettings::stageID;
    ingreSprite = eng::Resources::LoadAllSprites(folder + "/ingredient");
    eng::Log("stageSel = " + std::to_string(stageSel));

    const StallDef* stall = StallDef::Get(stageSel);
    if (!stall) return;
    const std::vector<const MenuDef*> table = stall->Book();
    const bool thai = GlobalSettings::lang == "TH";
    std::vector<std::string> names(table.size());
    // A recipe from a later stage keeps an empty name, and CreateSlot skips empty names. The index
    // still counts it, so with entry 1 locked, entry 2 keeps food picture 2.
    for (size_t k = 0; k < table.size(); ++k)
        if (table[k]->fromStage <= stageID) names[k] = thai ? table[k]->th : table[k]->en;
    for (size_t k = 0; k < table.size(); ++k)
        CreateSlot(static_cast<int>(k), UtilityScript::SetThai(names[k]), table[k]->ingredients);
}

void IngameRecipe::CreateSlot(int entry, const std::string& name, const std::vector<int>& ingredients) {
    if (name.empty()) return;
    eng::GameObject* slotObj = eng::Resources::Instantiate(menuObject, menuGroup);
    if (!slotObj) return;
    // The slot stays hidden until its picture, name and ingredients are in place, so it is not
    // shown half filled.
    slotObj->SetActive(false);
    slotObj->transform().SetLocalScale({1, 1, 1});
    slotObj->transform().SetLocalPosition({0, 0, 0});
    RecipeSlot* slot = slotObj->GetComponent<RecipeSlot>();
    if (!slot) {
        eng::Log("Recipe slot template has no RecipeSlot: " + menuObject);
        // Without a RecipeSlot the copy cannot be filled, so it is removed and not left as a blank
        // entry in the group.
        eng::Destroy(slotObj);
        return;
    }
    const std::string folder = "Recipe/" + std::to_string(stageSel);
    slot->SetImage(PictureAt(foodSprite, entry, folder + "/food"));
    slot->SetText(name);
    // Each number is an index into the stall's ingredient pictures.
    for (int n : ingredients) {
        eng::GameObject* ingre = eng::Resources::Instantiate(ingredientObject, &slotObj->transform());
        if (!ingre) continue;
        if (eng::Image* img = ingre->GetComponent<eng::Image>()) {
            img->sprite = PictureAt(ingreSprite, n, folder + "/ingredient");
            // The native size comes from the sprite, so the sprite has to be set first.
            img->SetNativeSize();
        }
        slot->AddIngredient(ingre);
    }
    slotObj->SetActive(true);
}

const eng::MethodTable* IngameRecipe::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Method("SetShow", &IngameRecipe::SetShow)
                                          .Method("SetRecipe", &IngameRecipe::SetRecipe);
    return &t;
}

void IngameRecipe::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, menuGroup, recipeScroll);
}
