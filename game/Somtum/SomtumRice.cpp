/*
 * Steams sticky rice one portion at a time and hands the finished portions out. A tap on the pot
 * starts the timer, its timeout fills the first free place, and a press on the container picks a
 * portion up. doneSlot marks the filled places, doneCount counts the finished portions and
 * pickingIndex names the place being carried from, -1 for none. A portion is used up only in
 * DepleteRice, so a refused one simply reappears.
 */
#include "game/Somtum/SomtumRice.h"

#include "engine/core/log.h"
#include "engine/core/particles.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"

void SomtumRice::ActivePot() {
    if (potListener) potListener->onTap = [this](InteractListener* p) { StartCooking(p); };
    if (cookTimer) {
        // The callback goes through a Ref instead of this, so a timeout after the object is gone
        // does nothing.
        eng::Ref<SomtumRice> self(this);
        cookTimer->SetTimeOutCallback([self] {
            if (SomtumRice* r = self.get()) r->FinishCook();
        });
    }
    if (contListener) {
        station::BindDropTarget(contListener);
        contListener->onMouseDown = [this](InteractListener* c) { PickRice(c); };
        contListener->onMouseUp = [this](InteractListener* c) { RefuseItem(c); };
        contListener->onPlace = [this](InteractListener* c) { DepleteRice(c); };
    }
    doneSlot.assign(static_cast<size_t>(contCount), false);
}

// The result replaces the base time, so a second call starts from the already scaled value.
// StartCooking reads it for the next batch.
void SomtumRice::SetCookTime(float multiplier) { defaultTime = ScaledCookTime(defaultTime, multiplier); }

void SomtumRice::Clock(int style) {
    if (cookTimer && cookTimer->selfClock) cookTimer->selfClock->SetSyle(style);
}

void SomtumRice::Smoke(bool on) {
    if (!smoke) return;
    if (on) smoke->Play();
    else smoke->Stop();
}

// Gives null for -1 or a place without a picture, so callers may pass pickingIndex unchecked.
eng::SpriteRenderer* SomtumRice::Place(int i) const {
    return i >= 0 && static_cast<size_t>(i) < contPic.size() ? contPic[static_cast<size_t>(i)] : nullptr;
}

void SomtumRice::ShowCarried(bool on) {
    if (contListener && contListener->selfSprite) contListener->selfSprite->SetEnabled(on);
}

void SomtumRice::StartCooking(InteractListener*) {
    // A portion being carried still counts here, as the number drops only when it is used.
    if (doneCount >= 2) {
        eng::Log("Rice full");
        return;
    }
    if (isCooking) {
        eng::Log("Rice is cooking!");
        return;
    }
    if (SoundController::instance) SoundController::instance->PlaySfx("Choose");
    StartCoroutine(AnimPot());
    Clock(0);
    if (cookTimer) {
        cookTimer->stop = true;
        cookTimer->SetTimeTo(defaultTime);
        cookTimer->stop = false;
    }
    isCooking = true;
    Smoke(true);
}

void SomtumRice::FinishCook() {
    Smoke(false);
    Clock(-1);
    for (int i = 0; i < contCount && static_cast<size_t>(i) < doneSlot.size(); ++i) {
        // With place 0 filled and place 1 free, the portion goes to 1 and doneCount rises from 1
        // to 2, which makes StartCooking refuse the next batch.
        if (doneSlot[static_cast<size_t>(i)]) continue;
        if (eng::SpriteRenderer* pic = Place(i)) {
            if (static_cast<size_t>(i) < contEnable.size()) pic->sprite = contEnable[static_cast<size_t>(i)];
            pic->color = eng::Color::White();
            StartCoroutine(AnimRice(pic->gameObject()));
        }
        doneSlot[static_cast<size_t>(i)] = true;
        isCooking = false;
        doneCount += 1;
        return;
    }
}

eng::Routine SomtumRice::AnimPot() {
    if (isAnimPot || !potListener) co_return;
    isAnimPot = true;
    eng::GameObject* pot = potListener->gameObject();
    eng::TweenScaleTo(pot, {1.05f, 1.05f, 1}, 0.1f);
    co_await eng::WaitSeconds(0.1f);
    eng::TweenScaleTo(pot, {1, 1, 1}, 0.1f);
    isAnimPot = false;
}

eng::Routine SomtumRice::AnimRice(eng::GameObject* pic) {
    if (isAnimRice || !pic) co_return;
    // PickRice refuses while this is up, so no portion can be taken during the 0.1 s drop.
    isAnimRice = true;
    UtilityScript::TweenMoveFrom(pic, {0, 0.4f, 0}, 0.1f);
    co_await eng::WaitSeconds(0.1f);
    isAnimRice = false;
}

void SomtumRice::PickRice(InteractListener* rice) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (isAnimRice || !gc || !gc->CheckPickable() || doneCount == 0 || !rice) return;
    gc->PickItem(rice);
    ShowCarried(true);
    for (size_t i = 0; i < doneSlot.size(); ++i) {
        if (!doneSlot[i]) continue;
        // The slot stays marked as filled and doneCount is unchanged; RefuseItem or DepleteRice
        // needs this index to finish the move.
        pickingIndex = static_cast<int>(i);
        if (eng::SpriteRenderer* pic = Place(pickingIndex)) pic->SetEnabled(false);
        return;
    }
}

void SomtumRice::RefuseItem(InteractListener*) {
    GameplayComponent* gc = GameplayComponent::main.get();
    InteractListener* carried = gc ? gc->objPicking.get() : nullptr;
    if (!carried) return;
    // The release may concern another item carried over the container, which then handles its own
    // mouse-up.
    if (carried != contListener) {
        carried->MouseUpAction();
        return;
    }
    gc->ReleaseItem(carried);
    ShowCarried(false);
    if (eng::SpriteRenderer* pic = Place(pickingIndex)) pic->SetEnabled(true);
    pickingIndex = -1;
}

void SomtumRice::DepleteRice(InteractListener* item) {
    doneCount -= 1;
    if (eng::SpriteRenderer* pic = Place(pickingIndex)) {
        // The renderer goes back on but clear: PickRice switched it off, and FinishCook sets only
        // sprite and colour, so a disabled one would hide the next portion.
        pic->SetEnabled(true);
        pic->color = eng::Color::Clear();
    }
    if (pickingIndex >= 0 && static_cast<size_t>(pickingIndex) < doneSlot.size())
        doneSlot[static_cast<size_t>(pickingIndex)] = false;
    ShowCarried(false);
    if (item) item->ReturnSelf();
    pickingIndex = -1;
}

void SomtumRice::RemapCopy(const eng::CopyMap& m) {
    m(potListener, contListener, contPic, smoke, cookTimer);
}
