#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "game/Gameplay/Stations.h"

class InteractListener;

// The shelf: child k of pickableGroup is shelf item k (0-6 the curries, 7 rice noodles,
// 8 fresh vegetables, 9 and 10 the toppings). Items never move; a press goes straight to the
// plates. Item codes are "_"-separated, the first field the plate step the item makes.
class KanomjeenPicker : public eng::Cloneable<KanomjeenPicker> {
public:
    eng::Transform* pickableGroup = nullptr;  // scene: the shelf items, with listener and collider
    eng::Transform* picGroup = nullptr;       // scene: their pictures, same order
    std::vector<eng::SpritePtr> disableSprite;  // scene: the locked picture of each item
    std::vector<InteractListener*> allItem;
    std::vector<eng::GameObject*> picObj;

    station::IngredientShelf shelf;

    void InitIngredient(const std::vector<int>& openList);
    void AssignSelf(InteractListener* target);
    void AddIngre(InteractListener* ingreSel);
    void RefuseItem(InteractListener* item);
    void ReturnItem(InteractListener* thisItem);
    void SetPickerActive(int id, bool isActive);
    eng::GameObject* GetIngreObj(int index);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
