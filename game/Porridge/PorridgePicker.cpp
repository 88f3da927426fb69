#include "game/Porridge/PorridgePicker.h"

#include <algorithm>

#include "engine/core/input.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"

void PorridgePicker::InitIngredient(const std::vector<int>& openList) {
    allItem.clear();
    if (!pickableGroup) return;
    for (int n = 0; n < pickableGroup->childCount(); ++n) {
        eng::GameObject* item = pickableGroup->GetChild(n)->gameObject();
        InteractListener* listener = item->GetComponent<InteractListener>();
        allItem.push_back(listener);
        const bool open = std::find(openList.begin(), openList.end(), n) != openList.end();
        if (auto* col = item->GetComponent<eng::Collider2D>()) col->SetEnabled(open && listener);
        if (open && listener) {
            AssignSelf(listener);
        } else if (picGroup && n < picGroup->childCount() && n < static_cast<int>(disableSprite.size())) {
            if (auto* r = picGroup->GetChild(n)->gameObject()->GetComponent<eng::SpriteRenderer>())
                r->sprite = disableSprite[static_cast<size_t>(n)];
        }
    }
}

void PorridgePicker::AssignSelf(InteractListener* target) {
    if (!target) return;
    target->onStay = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PointingItem(l);
    };
    target->onExit = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->UnpointItem(l);
    };
    target->onMouseDown = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PickItem(l);
    };
    target->onMouseUp = [this](InteractListener* l) { RefuseItem(l); };
    target->onPlace = [this](InteractListener* l) { ReturnItem(l); };
}

void PorridgePicker::RefuseItem(InteractListener* item) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return;
    if (carried == item) gc->ReleaseItem(item);
    else carried->MouseUpAction();
}

void PorridgePicker::ReturnItem(InteractListener* thisItem) {
    if (thisItem) thisItem->ReturnSelf();
}

void PorridgePicker::SetPickerActive(int id, bool isActive) {
    if (!pickableGroup || id < 0 || id >= pickableGroup->childCount()) return;
    if (auto* col = pickableGroup->GetChild(id)->gameObject()->GetComponent<eng::Collider2D>()) col->SetEnabled(isActive);
}
