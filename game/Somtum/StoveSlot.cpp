/*
 * Holds one place on the grill and drives a CookingVessel on the same object, made on first use by
 * Vessel(). BeginGrill shows the food and starts the cook; the timer's end goes through
 * ChangePhase to the vessel, whose onState reports the new state back here and swaps the picture.
 * ClearSlot brings the slot back to "Empty". The fields state and cookingItem together form the
 * item's code.
 */
#include "game/Somtum/StoveSlot.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"
#include "engine/core/particles.h"

void StoveSlot::Awake() { Vessel(); }

CookingVessel* StoveSlot::Vessel() {
    // Whichever caller comes first creates the vessel; later ones get the same one, so these
    // settings are made once.
    if (vessel) return vessel;
    vessel = gameObject()->AddComponent<CookingVessel>();
    vessel->cookSound = "";  // the tray's tap sounds
    vessel->burnedTime = burnedTime;
    vessel->joinState = true;
    vessel->freezeHoldsAll = true;
    HookVessel();
    return vessel;
}

void StoveSlot::HookVessel() {
    vessel->onState = [this](VesselState s) {
        state = std::string(StateName(s));
        if (!selfSprite) return;
        if (s == VesselState::Done) selfSprite->sprite = finSprite;
        if (s == VesselState::Burnt) selfSprite->sprite = burntSprite;
    };
}

void StoveSlot::Start() {
    CookingVessel* v = Vessel();
    v->selfTimer = selfTimer;
    v->selfListener = selfListener;
    v->smoke = smoke;
    v->isFreeze = isFreeze;
    if (selfTimer) {
        // The callback tests the reference, so a timer that fires after the slot is gone does
        // nothing.
        eng::Ref<StoveSlot> self(this);
        selfTimer->SetTimeOutCallback([self] {
            if (StoveSlot* s = self.get()) s->ChangePhase();
        });
    }
}

void StoveSlot::SetStartCode(int index) {
    const std::string code = "Stove|" + std::to_string(index);
    Vessel()->emptyCode = code;
    if (selfListener) selfListener->selfText = code;
}

eng::Routine StoveSlot::BeginGrill(int cookTime, std::string itemName, eng::SpritePtr baseItem, eng::SpritePtr finishItem,
                                   eng::SpritePtr burntItem) {
    // Closes the slot to GetEmptyStove during the half second in which state is still "Empty";
    // without it a second tray tap could land here too.
    isAnim = true;
    cookingItem = itemName;
    if (selfSprite) {
        selfSprite->sprite = baseItem;
        selfSprite->color = eng::Color::White();
    }
    finSprite = std::move(finishItem);
    burntSprite = std::move(burntItem);
    UtilityScript::TweenMoveFrom(gameObject(), {0, 0.5f, 0}, 0.2f);
    co_await eng::WaitSeconds(0.5f);
    state = "Raw";
    CookingVessel* v = Vessel();
    v->selfTimer = selfTimer;
    v->selfListener = selfListener;
    v->smoke = smoke;
    v->StartCook(cookTime, cookingItem);
    isAnim = false;
}

void StoveSlot::ChangePhase() {
    eng::Log("Enter ChangePhase");
    if (selfTimer) selfTimer->stop = true;
    Vessel()->ChangePhase(0);
}

void StoveSlot::PauseGrill() { Vessel()->Pause(); }

void StoveSlot::ResumeGrill() { Vessel()->Resume(); }

void StoveSlot::ClearSlot() {
    CookingVessel* v = Vessel();
    // Replaces the start code, such as "Stove|0", before the vessel is cleared.
    v->emptyCode = "Empty";
    v->Clear();
    state = "Empty";
    cookingItem = "";
    finSprite = nullptr;
    if (selfSprite) {
        selfSprite->sprite = nullptr;
        selfSprite->color = eng::Color::Clear();
    }
    if (selfListener) selfListener->ReturnSelf();
}

void StoveSlot::SetFreeze() {
    isFreeze = true;
    Vessel()->SetFreeze();
}

bool StoveSlot::CheckEmpty() const { return state == "Empty" && !isAnim; }

bool StoveSlot::CheckPickable() const { return state != "Empty"; }

// "Wing" and "Done" give "WingDone"; a slot with no item gives an empty string.
std::string StoveSlot::GetCookingItem() const { return cookingItem.empty() ? std::string() : cookingItem + state; }

const eng::MethodTable* StoveSlot::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods()).Method("SetFreeze", &StoveSlot::SetFreeze);
    return &t;
}

void StoveSlot::RemapCopy(const eng::CopyMap& m) {
    m(selfSprite, selfTimer, selfListener, smoke, vessel);
    // The handler captures this, so the copy needs one that points to itself and not to the
    // original slot.
    if (vessel) HookVessel();  // the vessel on this object: its copy
}
