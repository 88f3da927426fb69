#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

namespace eng {
class ParticleSystem;
}
class CookingVessel;
class InteractListener;
class TimehandlerUI;

// One place on the grill: empty, then the item "Raw" on its grill time, "Done" on ten seconds,
// then "Burnt". Its code is the item's name and state with no separator ("WingDone"). Carrying
// it pauses the countdown; a frozen slot (lessons) never burns and waits while put back.
class StoveSlot : public eng::Cloneable<StoveSlot> {
public:
    eng::SpriteRenderer* selfSprite = nullptr;  // scene: the food picture
    TimehandlerUI* selfTimer = nullptr;         // scene
    InteractListener* selfListener = nullptr;   // scene
    eng::ParticleSystem* smoke = nullptr;       // scene
    std::string state = "Empty";
    std::string cookingItem = "";
    eng::SpritePtr finSprite, burntSprite;
    int burnedTime = 10;
    bool isFreeze = false;
    bool isAnim = false;

    eng::Routine BeginGrill(int cookTime, std::string itemName, eng::SpritePtr baseItem, eng::SpritePtr finishItem,
                            eng::SpritePtr burntItem);
    void ChangePhase();
    void PauseGrill();
    void ResumeGrill();
    void ClearSlot();
    void SetFreeze();
    bool CheckEmpty() const;
    bool CheckPickable() const;
    std::string GetCookingItem() const;
    // The code a slot bears from the grill's opening until its first item.
    void SetStartCode(int index);

    void Awake() override;
    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    CookingVessel* Vessel();
    void HookVessel();
    CookingVessel* vessel = nullptr;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
