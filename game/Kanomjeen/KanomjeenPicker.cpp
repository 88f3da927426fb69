/*
 * Connects shelf items to the plates. Opening a stage passes AssignSelf to the shelf as its
 * callback, and AssignSelf sets the handlers on the listener it is given. A press or release is
 * then forwarded through the stall's main instance to its dish object, and does nothing if either
 * is null.
 */
#include "game/Kanomjeen/KanomjeenPicker.h"

#include "engine/core/input.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/Stations.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenDish.h"

void KanomjeenPicker::InitIngredient(const std::vector<int>& openList) {
    shelf.Open(pickableGroup, picGroup, disableSprite, openList, [this](InteractListener* l) { AssignSelf(l); });
    // Taken after Open so that they match the new stage; later calls still go through shelf
    // itself.
    allItem = shelf.listeners;
    picObj = shelf.pictures;
}

void KanomjeenPicker::AssignSelf(InteractListener* target) {
    if (!target) return;
    station::BindDropTarget(target);
    // The item is added on press, not on release. These handlers are set after BindDropTarget so
    // that they have the last word.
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

void KanomjeenPicker::SetPickerActive(int id, bool isActive) { shelf.SetActive(pickableGroup, id, isActive); }

eng::GameObject* KanomjeenPicker::GetIngreObj(int index) { return shelf.Picture(picGroup, index); }

void KanomjeenPicker::RemapCopy(const eng::CopyMap& m) {
    m(pickableGroup, picGroup, allItem, picObj);
    shelf.RemapCopy(m);
}
