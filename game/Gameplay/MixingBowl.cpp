/*
 * Keeps a bowl's recipe data and fill state, and animates ingredients dropping into it. SetRecipes
 * has to run before OpenShelf, which sizes its renderer and child lists by ingrNum and labels the
 * buttons from allIngr. From then on bowlAdd holds one flag per ingredient: FindMenu matches those
 * flags against the recipes, DropIn checks them before showing an ingredient, and Empty clears
 * them.
 */
#include "game/Gameplay/MixingBowl.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"

void MixingBowl::SetRecipes(std::vector<std::string> menus, const std::vector<std::vector<int>>& recipes,
                            std::vector<std::string> ingredients) {
    allMenu = std::move(menus);
    allIngr = std::move(ingredients);
    // Counted from the members, because the parameters have already been moved from.
    menuNum = static_cast<int>(allMenu.size());
    ingrNum = static_cast<int>(allIngr.size());
    allRecipe = RecipeMatcher(ingrNum, recipes);
    bowlAdd.assign(static_cast<size_t>(ingrNum), false);
}

void MixingBowl::OpenShelf(const std::vector<eng::SpritePtr>& locks, const std::vector<int>& openSlot,
                           const std::function<void(InteractListener*)>& feed, const station::VesselHandlers& on) {
    bowlAdd.assign(static_cast<size_t>(ingrNum), false);
    ingrSprite = station::Renderers(ingredientGroup, ingrNum);
    ingrInBowl = station::Children(insideBowl, ingrNum);
    shelf.OpenButtons(ingredientGroup, locks, {}, openSlot, allIngr, feed);
    station::BindVessel(bowl, on);
}

// Scales the stored times in place, so a second call multiplies the already scaled values.
void MixingBowl::SetCookTime(float multiplier) {
    for (int& t : baseCooktime) t = ScaledCookTime(t, multiplier);
}

int MixingBowl::FindMenu() const { return allRecipe.FindLogged(bowlAdd, allMenu); }

int MixingBowl::IngredientOf(const std::string& code) const {
    const auto at = std::find(allIngr.begin(), allIngr.end(), code);
    return at == allIngr.end() ? -1 : static_cast<int>(at - allIngr.begin());
}

void MixingBowl::DropIn(eng::GameObject* button, int ingredient, std::function<bool()> shows,
                        std::function<void()> settled) {
    // Running animations are keyed by button name, so a second tap on the same button is ignored
    // until its first drop has ended.
    if (!button || station::Running(animItems, button->name)) return;
    isAnim = true;
    StartCoroutine(station::IngredientIn(
            &animItems, button, scaleSpeed,
            [this, ingredient, shows = std::move(shows)]() -> eng::GameObject* {
                // IngredientOf returns -1 for an unknown code; such a drop animates the button but
                // shows nothing in the bowl.
                if (ingredient < 0 || static_cast<size_t>(ingredient) >= ingrInBowl.size()) return nullptr;
                // A bowl emptied meanwhile shows nothing of what was in it.
                const auto i = static_cast<size_t>(ingredient);
                return bowlAdd[i] && (!shows || shows()) ? ingrInBowl[i] : nullptr;
            },
            [this, settled = std::move(settled)] {
                // Another button's animation may still run.
                isAnim = !animItems.empty();
                // Runs after isAnim is updated, so the callback reads the current flag.
                if (settled) settled();
            }));
}

void MixingBowl::PickBowl(InteractListener* item) {
    (void)item;
    drag.Press(isAnim, addCount);
}

// The count and flags are cleared even without a bowl object. A drop still in flight then finds
// its flag false and shows nothing.
void MixingBowl::Empty() {
    addCount = 0;
    std::fill(bowlAdd.begin(), bowlAdd.end(), false);
    if (!bowl) return;
    bowl->ReturnSelf();
    bowl->transform().SetLocalScale({1, 1, 1});
    bowl->selfText = ItemCode::kBowl;
}

// The view points into the bowl's selfText, so it must not be kept across a change of that text,
// such as Empty.
std::string_view MixingBowl::Code() const { return bowl ? std::string_view(bowl->selfText) : ItemCode::kBowl; }

std::vector<eng::SpritePtr> MixingBowl::SpritesOf(std::string_view folder, std::string_view dish) {
    if (ItemCode::IsEmptyBowl(dish)) return {};
    return eng::Resources::LoadAllSprites(std::string(folder) + std::string(dish) + "/");
}

void MixingBowl::SetPickerActive(int index, bool isActive) { shelf.SetActive(ingredientGroup, index, isActive); }

void MixingBowl::RemapCopy(const eng::CopyMap& m) {
    m(ingredientGroup, ingrSprite, bowl, insideBowl, ingrInBowl);
    shelf.RemapCopy(m);
}
