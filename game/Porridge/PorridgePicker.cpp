/*
 * Opens the stage's trays through the shared shelf and gives each item its drop and return
 * handlers.
 */
#include "game/Porridge/PorridgePicker.h"

#include "game/Gameplay/InteractListener.h"

void PorridgePicker::InitIngredient(const std::vector<int>& openList) {
    shelf.Open(pickableGroup, picGroup, disableSprite, openList, [this](InteractListener* l) { AssignSelf(l); });
    allItem = shelf.listeners;
}

void PorridgePicker::AssignSelf(InteractListener* target) {
    // Binding comes first, so the two handlers assigned below stay in force over any it sets.
    station::BindEndlessSource(target);
    if (!target) return;
    target->onMouseUp = [this](InteractListener* l) { RefuseItem(l); };
    target->onPlace = [this](InteractListener* l) { ReturnItem(l); };
}

void PorridgePicker::RefuseItem(InteractListener* item) { station::ReleaseOver(item); }

void PorridgePicker::ReturnItem(InteractListener* thisItem) {
    if (thisItem) thisItem->ReturnSelf();
}

void PorridgePicker::SetPickerActive(int id, bool isActive) { shelf.SetActive(pickableGroup, id, isActive); }

// Remaps the shelf along with the picker's own pointers, so that a copy works on its own trays.
void PorridgePicker::RemapCopy(const eng::CopyMap& m) {
    m(pickableGroup, picGroup, allItem);
    shelf.RemapCopy(m);
}
