/*
 * Runs a frying pan that is filled in two steps: first a base, oil or preserved vegetables, then a
 * finished mix from the bowl. PanMouseUp decides by cookingItem and state what a dropped item
 * does, SetPan lays the base, and Blink keeps the waiting base animated through the timer's tick.
 * A mix that suits the base starts cooking, and one that does not spoils the pan.
 */
#include "game/Omlet/OmletPan.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/particles.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Omlet/OmletBowl.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"

OmletPan::OmletPan() {
    rawFrames = 5;
    frameStep = 20;
    HookBlink();
}

// The callback holds the pointer of the pan that made it, so a copied pan has to hook its own or
// its ticks would drive the source pan.
void OmletPan::HookBlink() {
    onSetTick = [this](float r) { Blink(r); };
}

void OmletPan::RemapCopy(const eng::CopyMap& m) {
    PanVessel::RemapCopy(m);
    HookBlink();  // the copy's own pan
}

void OmletPan::Start() {
    setterSprite.assign(static_cast<size_t>(setterStep), nullptr);
    PanVessel::Start();
}

void OmletPan::HideClock() {
    if (selfTimer && selfTimer->selfClock) selfTimer->selfClock->SetSyle(-1);
}

void OmletPan::Blink(float curTime) {
    const int n = static_cast<int>(setterSprite.size());
    // The whole seconds pick the picture: with two of them, 3.7 shows picture 1 and 2.2 shows
    // picture 0.
    if (n > 0) Show(setterSprite[static_cast<size_t>(static_cast<int>(std::floor(curTime)) % n)]);
    // A base waits without limit: just before the time runs out it is set back to the start, and
    // the clock is hidden again.
    if (curTime <= 0.1f && selfTimer) {
        selfTimer->SetTimeTo(setterStep * 2);
        HideClock();
    }
}

void OmletPan::PanMouseUp(InteractListener* item) {
    (void)item;
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return;
    // The pan was let go over itself, so this is the end of a drag and not an item being added.
    if (carried == selfListener) {
        eng::Log("PanMouseUp: " + std::string(StateName(state)));
        ReleasePan();
        return;
    }
    const std::string code = carried->selfText;
    if (cookingItem.empty()) {
        if (ItemCode::IsSetter(code)) {
            eng::Log("Add: " + code);
            // The side-item sources are endless: the base goes back to its source.
            gc->ReleaseItem(carried);
            StartCoroutine(SetPan(ItemCode::Parse(code).Field(1)));
            if (SoundController::instance) SoundController::instance->PlaySfx("Choose");
            return;
        }
        eng::Log("Can't put " + gameObject()->name + " on pan!");
        Refuse(carried);
        return;
    }
    if (state == VesselState::Set) {
        // A bowl is recognised by its component and not by its text, so any other carried item is
        // refused here.
        OmletBowl* bowl = carried->GetComponentInParent<OmletBowl>();
        if (!bowl) {
            eng::Log("Can't put " + cookingItem + " on pan!");
            Refuse(carried);
            return;
        }
        const std::string x = carried->selfText;
        if (ItemCode::IsEmptyBowl(x)) {
            eng::Log("Can't put unfinished bowl on pan!");
            Refuse(carried);
            return;
        }
        eng::Log("cookingItem = " + cookingItem);
        const bool oil = cookingItem == "Oil", soup = x == "WaterEgg";
        // Oil takes every mix but the egg soup, and Tangshai takes only the soup; the two
        // unmatched outcomes cook on either. WaterEgg on oil or PennataEgg on Tangshai therefore
        // spoils.
        if ((oil && !soup) || (cookingItem == "Tangshai" && soup) || x == "EggFail" || x == "Special") {
            // A fried egg never reaches the fifth beat, where thisCookTime is set, so it has its
            // own time of 5.
            const int t = bowl->isEggOnly ? 5 : bowl->thisCookTime;
            cookTime = t;
            isAnim = false;
            StartCook(t, x, bowl->GetSpriteSet());
        } else {
            SetRotten();
        }
        // The bowl is used up in both cases, also when the mix has spoilt the pan.
        gc->PlaceItem(carried);
        return;
    }
    eng::Log("Pan not empty!");
    Refuse(carried);
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's string is gone.
eng::Routine OmletPan::SetPan(std::string itemName) {
    // Set before the wait, so a mix can be dropped during the half second in which the base is
    // being laid.
    state = VesselState::Set;
    for (int a = 0; a < setterStep && a < static_cast<int>(setterSprite.size()); ++a)
        setterSprite[static_cast<size_t>(a)] = eng::Resources::LoadSprite("Omlet/Setter/" + itemName + "/" + std::to_string(a));
    cookingItem = itemName;
    if (selfSprite) {
        selfSprite->color = {1, 1, 1, 1};
        if (!setterSprite.empty()) Show(setterSprite[0]);
        UtilityScript::TweenMoveFrom(selfSprite->gameObject(), {0, 0.5f, 0}, 0.2f);
    }
    isAnim = true;
    eng::Ref<OmletPan> self(this);
    co_await eng::WaitSeconds(0.5f);
    if (!self) co_return;
    isAnim = false;
    // A mix dropped while the base was being laid is cooking (or spoilt) already: its timer stays.
    if (state != VesselState::Set || cookingItem != itemName) co_return;
    if (selfTimer) {
        selfTimer->SetTimeTo(setterStep * 2);
        selfTimer->stop = false;
    }
    HideClock();
    if (smoke) smoke->Play();
}

void OmletPan::SetRotten() {
    isAnim = false;
    Spoil();
    Show(failSprite);
}

// Extends a copy of the parent's table, so the names registered there still resolve next to
// SetRotten.
const eng::MethodTable* OmletPan::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(PanVessel::Methods()).Method("SetRotten", &OmletPan::SetRotten);
    return &t;
}
