#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/Stations.h"

class InteractListener;

// A bowl filled from a row of ingredient buttons, its content matched as an exact set against the
// stall's recipes, lifted by press and drag. The stall decides what closes it and what it shows.
class MixingBowl : public eng::Component {
public:
    eng::Transform* ingredientGroup = nullptr;   // scene: child i is the button of ingredient i
    std::vector<eng::SpriteRenderer*> ingrSprite;
    InteractListener* bowl = nullptr;            // scene: its code is the bowl's code
    eng::Transform* insideBowl = nullptr;        // scene: child i is ingredient i lying in the bowl
    std::vector<eng::GameObject*> ingrInBowl;
    std::vector<std::string> allMenu;
    std::vector<std::string> allIngr;
    std::vector<int> baseCooktime;
    int thisCookTime;
    int menuNum = 0;
    int ingrNum = 0;
    RecipeMatcher allRecipe;
    std::vector<bool> bowlAdd;
    int addCount = 0;
    station::PressDrag drag;
    bool isAnim = false;
    std::vector<std::string> animItems;
    float scaleSpeed = 0.1f;
    station::IngredientShelf shelf;

    void SetCookTime(float multiplier);
    void PickBowl(InteractListener* item);
    void SetPickerActive(int index, bool isActive);
    int FindMenu() const;

protected:
    explicit MixingBowl(int cookTime) : thisCookTime(cookTime) {}
    void SetRecipes(std::vector<std::string> menus, const std::vector<std::vector<int>>& recipes,
                    std::vector<std::string> ingredients);
    // The stage's buttons open, a tap on one feeding the bowl; the bowl's own handlers bound.
    void OpenShelf(const std::vector<eng::SpritePtr>& locks, const std::vector<int>& openSlot,
                   const std::function<void(InteractListener*)>& feed, const station::VesselHandlers& on);
    // The ingredient a button's code names, -1 for none.
    int IngredientOf(const std::string& code) const;
    // The button's ingredient drops in and shows in the bowl while still added and shows() (when
    // given) holds; then the animation flag follows the others and settled (when given) runs.
    void DropIn(eng::GameObject* button, int ingredient, std::function<bool()> shows, std::function<void()> settled);
    // Back at its place, normal size, nothing in it.
    void Empty();
    std::string_view Code() const;
    // The pictures under folder + dish + "/"; none for the empty bowl.
    static std::vector<eng::SpritePtr> SpritesOf(std::string_view folder, std::string_view dish);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
