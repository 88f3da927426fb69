/*
 * Runs the grill from the tap on the tray to the emptied slot. OpenStove wires the parts: a tray
 * item goes to PlaceItem, and a slot's listener gets handlers for pick-up, put-back and placing. A
 * tray tap starts BeginGrill on the first free slot; picking the food up pauses the slot, dropping
 * it back resumes it, and placing it elsewhere clears it. The slots hold the cooking state, and
 * SlotOf leads from a listener back to its slot.
 */
#include "game/Somtum/SomtumStove.h"

#include "engine/core/log.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/Stations.h"
#include "game/Somtum/StoveSlot.h"
#include "game/Utility/SoundController.h"

namespace {
template <class T>
T At(const std::vector<T>& v, size_t i) {
    // A scene list shorter than the tray gives the default value, an empty name or no sprite,
    // where v[i] would read out of bounds.
    return i < v.size() ? v[i] : T{};
}
}  // namespace

void SomtumStove::Start() { Collect(); }

// Rebuilds both lists in child order and skips children without the component, so an index here is
// a list position, not a child number.
void SomtumStove::Collect() {
    stoveSlot.clear();
    allItem.clear();
    if (stoveGroup)
        for (int i = 0; i < stoveGroup->childCount(); ++i)
            if (auto* s = stoveGroup->GetChild(i)->gameObject()->GetComponent<StoveSlot>()) stoveSlot.push_back(s);
    if (itemGroup)
        for (int i = 0; i < itemGroup->childCount(); ++i)
            if (auto* l = itemGroup->GetChild(i)->gameObject()->GetComponent<InteractListener>()) allItem.push_back(l);
    slotCount = static_cast<int>(stoveSlot.size());
    itemCount = static_cast<int>(allItem.size());
}

void SomtumStove::OpenStove() {
    // The set-up may come before this object's first frame.
    if (stoveSlot.empty() && allItem.empty()) Collect();
    if (selfSprite && openSprite) selfSprite->sprite = openSprite;
    for (size_t i = 0; i < stoveSlot.size(); ++i) {
        StoveSlot* slot = stoveSlot[i];
        InteractListener* l = slot->selfListener;
        if (!l) continue;
        slot->SetStartCode(static_cast<int>(i));
        l->SetCollider(true);
        station::BindDropTarget(l);
        l->onMouseDown = [this](InteractListener* s) { PickItemOnStove(s); };
        l->onMouseUp = [this](InteractListener* s) { ResumeOnStove(s); };
        l->onPlace = [this](InteractListener* s) { ClearStoveSlot(s); };
    }
    for (size_t i = 0; i < allItem.size(); ++i) {
        InteractListener* item = allItem[i];
        item->SetCollider(true);
        // The list position becomes the item's code, which PlaceItem parses back: "1" picks
        // grillTime[1], 5 by default, and entry 1 of the name and sprite lists.
        item->selfText = std::to_string(i);
        item->onTap = [this](InteractListener* t) { PlaceItem(t); };
    }
}

// Scales the stored times in place, so a second call works on values already scaled.
void SomtumStove::SetCookTime(float multiplier) {
    for (int& t : grillTime) t = ScaledCookTime(t, multiplier);
}

int SomtumStove::GetEmptyStove() const {
    for (size_t i = 0; i < stoveSlot.size(); ++i)
        if (stoveSlot[i]->CheckEmpty()) return static_cast<int>(i);
    return -1;
}

void SomtumStove::PlaceItem(InteractListener* itemSel) {
    if (!itemSel) return;
    const int k = ItemCode::Parse(itemSel->selfText).IntField(0);
    if (k < 0 || static_cast<size_t>(k) >= grillTime.size()) return;
    const int s = GetEmptyStove();
    if (s < 0) {
        eng::Log("Stove full!");
        return;
    }
    if (SoundController::instance) SoundController::instance->PlaySfx("Choose");
    StartCoroutine(AnimItem(itemSel->gameObject()));
    const auto i = static_cast<size_t>(k);
    StoveSlot* slot = stoveSlot[static_cast<size_t>(s)];
    slot->StartCoroutine(slot->BeginGrill(grillTime[i], At(itemName, i), At(itemSprite, i), At(itemDoneSprite, i),
                                          At(itemBurntSprite, i)));
}

eng::Routine SomtumStove::AnimItem(eng::GameObject* item) {
    if (!item) co_return;
    co_await station::Pulse(&animItems, item, item->name, 0.1f);
}

StoveSlot* SomtumStove::SlotOf(const InteractListener* l) const {
    // A null must not reach the comparison: it would match a slot with no listener set.
    if (!l) return nullptr;
    for (StoveSlot* s : stoveSlot)
        if (s->selfListener == l) return s;
    return nullptr;
}

void SomtumStove::PickItemOnStove(InteractListener* stovePoint) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !stovePoint) return;
    gc->PointingItem(stovePoint);
    if (!gc->CheckPickable()) return;
    StoveSlot* slot = SlotOf(stovePoint);
    if (!slot || !slot->CheckPickable()) {
        eng::Log("Stove is empty");
        return;
    }
    eng::Log("Picking: " + stovePoint->selfText);
    gc->PickItem(stovePoint);
    slot->PauseGrill();
}

void SomtumStove::ResumeOnStove(InteractListener*) {
    eng::Log("Enter SelStove");
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return;
    StoveSlot* slot = SlotOf(carried);
    // The carried thing did not come from a slot, so its own mouse-up deals with it.
    if (!slot) {
        eng::Log("Can't grill this here!");
        carried->MouseUpAction();
        return;
    }
    gc->ReleaseItem(carried);
    // Asked after the release: a slot that is empty by then has nothing to resume.
    if (slot->CheckPickable()) slot->ResumeGrill();
}

void SomtumStove::ClearStoveSlot(InteractListener* item) {
    if (StoveSlot* slot = SlotOf(item)) slot->ClearSlot();
}

void SomtumStove::RemapCopy(const eng::CopyMap& m) {
    m(stoveGroup, stoveSlot, itemGroup, allItem, selfSprite);
}
