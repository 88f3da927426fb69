#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

class InteractListener;

// The three plates. A pressed shelf item goes to the first plate, in plate order, that is one
// step short of what the item makes; a plate's code is "Dish|<step>|<curry index>|<curry>|...".
// Finished plates (step 5) carry the menu codes; any plate with food can be lifted.
class KanomjeenDish : public eng::Cloneable<KanomjeenDish> {
public:
    eng::Transform* dishGroup = nullptr;       // scene: child i is plate i
    std::vector<eng::SpritePtr> dishSprite;    // scene: [0] out of use, [1] in use
    int dishCount = 3;
    std::vector<eng::SpriteRenderer*> allDish;
    std::vector<InteractListener*> dishListener;
    eng::SpritePtr noodleOnDish;               // scene
    std::vector<std::string> animItems;
    float scaleSpeed = 0.1f;

    void SetDish(int num);
    void AddIngreToDish(InteractListener* ingreSel);
    int FindDish(int ingreState);
    void SelectDish(InteractListener* dishSel);
    void RefuseItem(InteractListener* item);
    void ClearDish(InteractListener* dishSel);
    eng::Routine AddAnim(int dishIndex);
    eng::Routine AnimCancel(InteractListener* ingreSel);

    // The plate step of a plate code (its second field), or -1.
    static int DishStep(const std::string& code);
    // The plate codes, step by step: "Dish|<step>|<curry index>|<curry>|...".
    static std::string EmptyCode();
    static std::string NoodleCode();
    static std::string CurryCode(const std::string& c, const std::string& curry);
    static std::string VegetableCode(const std::string& c, const std::string& curry);
    static std::string ToppingCode(const std::string& c, const std::string& curry, const std::string& topping);
    static std::string DoneCode(const std::string& c, const std::string& curry);
    // The curry or topping a shelf code names ("2_0_greenCurry", "4_egg_3").
    static std::string CurryName(const std::string& shelfCode);
    static std::string ToppingName(const std::string& shelfCode);

    void Start() override;

private:
    void ShowFood(InteractListener* dish, const std::string& picture);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
