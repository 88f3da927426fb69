/*
 * Fills one map place with its sprites and sign, shows or hides its buy plate and passes taps on
 * to a callback. Init comes first: it marks a place without a store name as locked, and
 * ShowBuyPlate does nothing on a place without that mark.
 */
#include "game/Stage/MapPlace.h"

#include "engine/core/animator.h"
#include "engine/core/ui.h"

void MapPlace::Init(int id, eng::SpritePtr name, eng::SpritePtr place, const std::string& store, SelectCallback func) {
    refID = id;
    if (namePlate) namePlate->sprite = name;
    if (placeImg) placeImg->sprite = place;
    if (animName) animName->sprite = name;
    if (animPlace) animPlace->sprite = place;
    if (!store.empty()) {
        if (storePlate) storePlate->SetActive(true);
        if (storeName) storeName->text = store;
    } else {
        isLocked = true;
    }
    callback = std::move(func);
}

void MapPlace::ShowBuyPlate(bool isShow) {
    if (!isLocked) return;
    if (!hasShown && buyPlateAnim) {
        // The first call wakes the plate's object, even when isShow is false; later calls only
        // flip the animator's bool.
        buyPlateAnim->gameObject()->SetActive(true);
        hasShown = true;
    }
    if (buyPlateAnim) buyPlateAnim->SetBool("isShow", isShow);
    // The centred free place takes its taps through the buy plate.
    if (placeButton) placeButton->interactable = !isShow;
}

void MapPlace::OnSelect() {
    // Calling through a local copy keeps the function alive even if it replaces callback while
    // running.
    if (SelectCallback run = callback) run(refID, selfIndex);
}

const eng::MethodTable* MapPlace::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("OnSelect", &MapPlace::OnSelect);
    return &t;
}

void MapPlace::RemapCopy(const eng::CopyMap& m) {
    m(namePlate, placeImg, storePlate, storeName, placeButton, buyPlateAnim, animObj, animName, animPlace);
}
