/*
 * Decides what a release over the pan does: the carried pan itself is let go, a raw mix from the
 * bowl starts cooking, and anything else is refused.
 */
#include "game/Radna/RadnaPan.h"

#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Radna/RadnaBowl.h"

RadnaPan::RadnaPan() {
    rawFrames = 3;
    frameStep = 33;
}

void RadnaPan::PanMouseUp(InteractListener* item) {
    (void)item;
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return;
    if (carried == selfListener) {
        ReleasePan();
        return;
    }
    const std::string code = carried->selfText;
    RadnaBowl* bowl = carried->GetComponentInParent<RadnaBowl>();
    // The item must sit under a bowl, carry a code meant for the pan, and find the pan empty;
    // otherwise it is refused.
    if (bowl && ItemCode::IsForPan(code) && state == VesselState::Empty) {
        const std::string name(ItemCode::BowlDish(code));
        cookTime = bowl->GetCookTime();
        StartCook(cookTime, name, bowl->GetSpriteSet());
        gc->PlaceItem(carried);
        return;
    }
    eng::Log("Can't put " + code + " on pan!");
    Refuse(carried);
}
