/*
 * Opens a stage's side-item sources and wires what happens when one is pressed, released or
 * placed. SetItemEnable walks the group and hands each open source to AssignSelf; from then on
 * those handlers run the drag through GameplayComponent and the station helpers.
 */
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
        // A child without a listener still takes a slot, as null, so allItem[i] stays source i.
        allItem.push_back(l);
        if (auto* col = go->GetComponent<eng::Collider2D>()) col->SetEnabled(true);
        const bool open = std::find(openList.begin(), openList.end(), i) != openList.end();
        // With openList {0, 1}, children 0 and 1 are wired and child 2 is switched off; an open
        // child without a listener goes off too.
        if (open && l) AssignSelf(l);
        else go->SetActive(false);
    }
}

void OmletPickable::AssignSelf(InteractListener* target) {
    if (!target) return;
    eng::Log(target->gameObject()->name);
    station::BindDropTarget(target);
    target->onMouseDown = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PickItem(l);
    };
    target->onMouseUp = station::Call(this, &OmletPickable::RefuseItem);
    target->onPlace = station::Call(this, &OmletPickable::ReturnItem);
}

void OmletPickable::RefuseItem(InteractListener* item) { station::ReleaseOver(item); }

void OmletPickable::ReturnItem(InteractListener* thisItem) {
    if (thisItem) thisItem->ReturnSelf();
}

void OmletPickable::RemapCopy(const eng::CopyMap& m) {
    m(pickableGroup, allItem);
}
