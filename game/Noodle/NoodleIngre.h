#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/Stations.h"

namespace eng {
class Animator;
}
class InteractListener;

// The noodle station: 20 ingredients, the blanching pot with its basket, and the bowl. Pot
// ingredients (0 to 10) are tapped in, the pot is tapped five times, and the basket pours the
// blanched content into the bowl; toppings are dragged on and a soup closes the bowl. A pot or a
// closed bowl that matches no recipe becomes "Mour", or by the luck roll "Special".
class NoodleIngre : public eng::Cloneable<NoodleIngre> {
public:
    static constexpr int kIngredients = 20;
    static constexpr int kPotSlots = 11;
    // Every topping up to the yentafo sauce (17) counts in the soup check, the thick soup (18)
    // never: one slot per ingredient 0 to 18.
    static constexpr int kBowlSlots = 19;

    eng::Transform* baseIngreGroup = nullptr;  // scene: tap buttons 0-10; child i shows lock i
    std::vector<eng::SpritePtr> lockSprite;    // scene
    eng::Transform* pickableGroup = nullptr;   // scene: child i - 11 is ingredient i (11-19)
    InteractListener* pot = nullptr;           // scene
    InteractListener* scalder = nullptr;       // scene: the basket, carried when the pot is dragged
    eng::GameObject* tableScalder = nullptr;   // scene: the basket resting at the pot
    eng::Animator* scalderAnim = nullptr;      // scene: shown during the transfer only
    eng::Transform* potIngre = nullptr;        // scene: the pot's content pictures
    int potIngreNum = 0;
    std::vector<eng::GameObject*> ingrInPot;
    TapCounter blanch;                          // tapCount: taps since the last ingredient
    int luckRate = 1;
    std::vector<bool> potAdd;
    int addCount = 0;
    station::PressDrag drag;
    bool isBlockTap = false;
    bool isTransfer = false;  // the basket is pouring into the bowl
    float transferTime = 1.5f;

    InteractListener* bowl = nullptr;        // scene; starts as "Bowl"
    eng::Transform* bowlIngre = nullptr;     // scene: child i for ingredient i, one more last child
    int bowlIngreNum = 0;
    std::vector<eng::GameObject*> ingrInBowl;
    std::vector<bool> bowlAdd;
    eng::SpriteRenderer* bowlDone = nullptr;  // scene
    std::vector<eng::SpritePtr> foodSprite;   // scene: closed bowl by menu index
    eng::SpritePtr noodleFail, noodleSpecial;  // scene

    std::vector<std::string> allMenu;
    int menuNum = 7;
    std::vector<std::string> allIngr;
    int ingrNum = kIngredients;
    RecipeMatcher allRecipe;
    RecipeMatcher potRecipe;  // the recipes' pot parts
    bool isAnim = false;
    std::vector<std::string> animItems;
    std::vector<std::string> bowlPulse;
    float scaleSpeed = 0.1f;

    void InitIngredient(const std::vector<int>& openSlot);
    void SetPickerActive(int index, bool isActive);
    InteractListener* Ingredient(int index) const;
    int IngredientIndex(const std::string& code) const;

    void AddIngredient(InteractListener* button);
    void TapPot(InteractListener* potSel);
    bool CheckProceed() const;
    void PickPot(InteractListener* potSel);
    void CancelPickPot(InteractListener* basket);
    void OnScalderPlace(InteractListener* basket);
    void RefuseItem(InteractListener* target);
    void CheckIngre(InteractListener* bowlSel);
    int CheckMenu(int soup);
    void PickBowl(InteractListener* bowlSel);
    void ClearBowl(InteractListener* bowlSel);
    void ClearPot();

    void AnimIngrediant(InteractListener* button, eng::GameObject* potPicture);
    eng::Routine AnimPot();
    eng::Routine MoveScalderAnim(std::string nextCode);
    eng::Routine AddAnim();

    // The recipes as ingredient indices: pot part, toppings and soup together.
    static const std::vector<std::vector<int>>& Recipes();
    static const std::vector<std::string>& IngredientCodes();
    static const std::vector<std::string>& BowlCodes();
    // The bowl's codes while empty and while open (blanched content in, toppings and soup taken).
    static const std::string& EmptyCode();
    static const std::string& PrepareCode();

    void Start() override;
    void Update() override;
    const eng::MethodTable* Methods() const override;

private:
    void InitialData();
    void ShowPot();
    void ArrangePot();
    void HideEverything(const std::vector<eng::GameObject*>& pics);
    bool HasAnim(const std::string& key) const;
    void RemoveAnim(const std::string& key);
    std::string LuckCode() const;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
