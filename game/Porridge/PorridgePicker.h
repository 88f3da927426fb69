#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "game/Gameplay/Stations.h"

class InteractListener;

// The fourteen trays: child n of pickableGroup is tray item n (its code is n). An open item is
// lifted by a press and snaps back to its tray after every drop, so no tray ever runs out.
class PorridgePicker : public eng::Cloneable<PorridgePicker> {
public:
    eng::Transform* pickableGroup = nullptr;    // scene: the tray items, with listener and collider
    eng::Transform* picGroup = nullptr;         // scene: their pictures, same order
    std::vector<eng::SpritePtr> disableSprite;  // scene: the locked picture of each item
    std::vector<InteractListener*> allItem;
    station::IngredientShelf shelf;

    void InitIngredient(const std::vector<int>& openList);
    void AssignSelf(InteractListener* target);
    void RefuseItem(InteractListener* item);
    void ReturnItem(InteractListener* thisItem);
    void SetPickerActive(int id, bool isActive);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
