/*
 * Links one choice button to its owner: a press sends the slot's stored number to the callback
 * that was assigned to it, and the owner can replace the picture at any time.
 */
#include "game/CustomChara/CustomSlot.h"

#include "engine/core/ui_graphic.h"
#include "game/Utility/SoundController.h"
#include "engine/core/ui_controls.h"

void CustomSlot::CallbackSelf() {
    if (SoundController::instance) SoundController::instance->PlaySfx("Button2");
    // Runs a local copy, so the function stays alive even if the call replaces selfCallback.
    if (CustomizeCallback run = selfCallback) run(selfID);
}

void CustomSlot::AssignID(int id, CustomizeCallback customizer) {
    selfID = id;
    selfCallback = std::move(customizer);
}

void CustomSlot::SetImage(eng::SpritePtr spr) {
    if (!selfImage) return;
    selfImage->sprite = std::move(spr);
    // A missing picture leaves the slot blank rather than a plain box.
    selfImage->SetEnabled(selfImage->sprite != nullptr);
}

const eng::MethodTable* CustomSlot::Methods() const {
    static const eng::MethodTable t =
        eng::MethodTable(Component::Methods()).Method("CallbackSelf", &CustomSlot::CallbackSelf);
    return &t;
}

void CustomSlot::RemapCopy(const eng::CopyMap& m) {
    m(selfImage, selfBtn);
}
