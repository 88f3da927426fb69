#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

class InteractListener;
class StoveSlot;

// The grill: a tray of three raw items (a tap puts one on the first free slot) and its slots.
class SomtumStove : public eng::Cloneable<SomtumStove> {
public:
    eng::Transform* stoveGroup = nullptr;  // scene: the slots, each with a StoveSlot
    int slotCount = 0;
    std::vector<StoveSlot*> stoveSlot;
    eng::Transform* itemGroup = nullptr;  // scene: the tray items
    int itemCount = 0;
    std::vector<InteractListener*> allItem;
    eng::SpriteRenderer* selfSprite = nullptr;  // scene
    eng::SpritePtr openSprite;                  // scene
    std::vector<std::string> itemName;          // scene: by tray position
    std::vector<eng::SpritePtr> itemSprite, itemDoneSprite, itemBurntSprite;  // scene
    std::vector<int> grillTime = {7, 5, 10};
    std::vector<std::string> animItems;

    void OpenStove();
    void SetCookTime(float multiplier);
    void PlaceItem(InteractListener* itemSel);
    int GetEmptyStove() const;
    eng::Routine AnimItem(eng::GameObject* item);
    void PickItemOnStove(InteractListener* stovePoint);
    void ResumeOnStove(InteractListener* selStove);
    void ClearStoveSlot(InteractListener* item);

    void Start() override;

private:
    void Collect();
    StoveSlot* SlotOf(const InteractListener* l) const;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
