#include "game/Kanomjeen/KanomjeenPicker.h"

#include <algorithm>

#include "engine/core/input.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenDish.h"

void KanomjeenPicker::InitIngredient(const std::vector<int>& openList) {
    allItem.clear();
    picObj.clear();
    if (!pickableGroup) return;
    for (int k = 0; k < pickableGroup->childCount(); ++k) {
        eng::GameObject* item = pickableGroup->GetChild(k)->gameObject();
        InteractListener* listener = item->GetComponent<InteractListener>();
        eng::GameObject* pic =
            picGroup && k < picGroup->childCount() ? picGroup->GetChild(k)->gameObject() : nullptr;
        allItem.push_back(listener);
        picObj.push_back(pic);
        const bool open = std::find(openList.begin(), openList.end(), k) != openList.end();
        if (auto* col = item->GetComponent<eng::Collider2D>()) col->SetEnabled(open && listener);
        if (open && listener) {
            AssignSelf(listener);
        } else if (pic && k < static_cast<int>(disableSprite.size())) {
            if (auto* r = pic->GetComponent<eng::SpriteRenderer>()) r->sprite = disableSprite[static_cast<size_t>(k)];
        }
    }
}

void KanomjeenPicker::AssignSelf(InteractListener* target) {
    if (!target) return;
    target->onStay = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PointingItem(l);
    };
    target->onExit = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->UnpointItem(l);
    };
    target->onMouseDown = [this](InteractListener* l) { AddIngre(l); };
    target->onMouseUp = [this](InteractListener* l) { RefuseItem(l); };
    target->onPlace = [this](InteractListener* l) { ReturnItem(l); };
}

void KanomjeenPicker::AddIngre(InteractListener* ingreSel) {
    GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
    if (stall && stall->kanomjeenDish) stall->kanomjeenDish->AddIngreToDish(ingreSel);
}

void KanomjeenPicker::RefuseItem(InteractListener* item) {
    GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
    if (stall && stall->kanomjeenDish) stall->kanomjeenDish->RefuseItem(item);
}

void KanomjeenPicker::ReturnItem(InteractListener* thisItem) {
    if (thisItem) thisItem->ReturnSelf();
}

void KanomjeenPicker::SetPickerActive(int id, bool isActive) {
    if (!pickableGroup || id < 0 || id >= pickableGroup->childCount()) return;
    if (auto* col = pickableGroup->GetChild(id)->gameObject()->GetComponent<eng::Collider2D>()) col->SetEnabled(isActive);
}

eng::GameObject* KanomjeenPicker::GetIngreObj(int index) {
    if (index >= 0 && index < static_cast<int>(picObj.size())) return picObj[static_cast<size_t>(index)];
    if (picGroup && index >= 0 && index < picGroup->childCount()) return picGroup->GetChild(index)->gameObject();
    return nullptr;
}
