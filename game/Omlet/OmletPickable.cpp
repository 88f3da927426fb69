#include "game/Omlet/OmletPickable.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/Stations.h"

void OmletPickable::SetItemEnable(const std::vector<int>& openList) {
    allItem.clear();
    if (!pickableGroup) return;
    for (int i = 0; i < pickableGroup->childCount(); ++i) {
        eng::GameObject* go = pickableGroup->GetChild(i)->gameObject();
        InteractListener* l = go->GetComponent<InteractListener>();
        allItem.push_back(l);
        if (auto* col = go->GetComponent<eng::Collider2D>()) col->SetEnabled(true);
        const bool open = std::find(openList.begin(), openList.end(), i) != openList.end();
        if (open && l) AssignSelf(l);
        else go->SetActive(false);
    }
}

void OmletPickable::AssignSelf(InteractListener* target) {
    if (!target) return;
    eng::Log(target->gameObject()->name);
    eng::Ref<OmletPickable> self(this);
    station::BindDropTarget(target);
    target->onMouseDown = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PickItem(l);
    };
    target->onMouseUp = [self](InteractListener* l) {
        if (OmletPickable* p = self.get()) p->RefuseItem(l);
    };
    target->onPlace = [self](InteractListener* l) {
        if (OmletPickable* p = self.get()) p->ReturnItem(l);
    };
}

void OmletPickable::RefuseItem(InteractListener* item) { station::ReleaseOver(item); }

void OmletPickable::ReturnItem(InteractListener* thisItem) {
    if (thisItem) thisItem->ReturnSelf();
}
