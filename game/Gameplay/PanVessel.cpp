/*
 * Runs a pan that cooks one dish, shows its progress in pictures and can be carried. StartCook
 * stores the dish's pictures and starts the countdown; the hooks set in HookFrames then turn
 * cooking frames and states into entries of spriteSet. PickPan pauses cooking and hands the pan to
 * the stage controller. ReleasePan resumes it, while ClearPan, bound to onPlace, empties the pan
 * and sends it home.
 */
#include "game/Gameplay/PanVessel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/Stations.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/TimehandlerUI.h"

PanVessel::PanVessel() {
    cookTime = 5;
    HookFrames();
}

// With rawFrames 3, entries 0 to 2 are raw, 3 is done and 4 is burnt. A raw frame number of 5 is
// clamped to entry 2.
void PanVessel::HookFrames() {
    // The last raw frame holds until the dish is done: the done picture comes only with Done.
    onRawFrame = [this](int frame) { ShowEntry(std::clamp(frame, 0, rawFrames - 1)); };
    onState = [this](VesselState s) {
        if (s == VesselState::Done) ShowEntry(rawFrames);
        else if (s == VesselState::Burnt) ShowEntry(rawFrames + 1);
    };
}

void PanVessel::Start() {
    CookingVessel::Start();
    InitPan();
}

// Also reachable by name through Methods. Running it again just assigns the same handlers anew.
void PanVessel::InitPan() {
    if (!selfListener) return;
    selfListener->selfText = "Pan";
    selfListener->SetCollider(true);
    selfListener->onStay = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->PointingItem(l);
    };
    selfListener->onExit = [](InteractListener* l) {
        if (GameplayComponent* gc = GameplayComponent::main.get()) gc->UnpointItem(l);
    };
    selfListener->onMouseDown = station::Call(this, &PanVessel::PickPan);
    selfListener->onMouseUp = station::Call(this, &PanVessel::PanMouseUp);
    selfListener->onPlace = station::Call(this, &PanVessel::ClearPan);
}

void PanVessel::PickPan(InteractListener* thisPan) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !thisPan) return;
    // Pointing comes before the checks, so an empty or animating pan is still reported as pointed
    // at.
    gc->PointingItem(thisPan);
    if (!gc->CheckPickable()) return;
    if (state == VesselState::Empty) {
        eng::Log("Pan is empty");
        return;
    }
    if (isAnim) {
        eng::Log("Pan is animating");
        return;
    }
    eng::Log("Pick pan");
    // The smaller scale marks the pan as carried; ReleasePan and ClearPan both set it back to 1.
    thisPan->transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    Pause();
    gc->PickItem(thisPan);
}

void PanVessel::ReleasePan() {
    // An empty pan has no countdown to resume, but its scale and release are still handled below.
    if (state != VesselState::Empty) Resume();
    if (!selfListener) return;
    selfListener->transform().SetLocalScale({1, 1, 1});
    if (GameplayComponent* gc = GameplayComponent::main.get()) gc->ReleaseItem(selfListener);
}

void PanVessel::Refuse(InteractListener* carried) {
    if (carried) carried->MouseUpAction();
}

void PanVessel::StartCook(int cookTime, const std::string& itemName, std::vector<eng::SpritePtr> cookSprite) {
    // The pictures must be stored before ShowEntry(0), which reads spriteSet. The colour is reset
    // because ClearPan leaves the renderer fully transparent.
    spriteSet = std::move(cookSprite);
    if (selfSprite) selfSprite->color = {1, 1, 1, 1};
    ShowEntry(0);
    CookingVessel::StartCook(cookTime, itemName);
}

// A null listener still empties the pan; only the rescaling and the return home are skipped.
void PanVessel::ClearPan(InteractListener* thisPan) {
    Clear();
    spriteSet.clear();
    if (selfSprite) {
        selfSprite->sprite = nullptr;
        selfSprite->color = {0, 0, 0, 0};
    }
    if (thisPan) {
        thisPan->transform().SetLocalScale({1, 1, 1});
        thisPan->ReturnSelf();
    }
}

void PanVessel::ShowEntry(int i) {
    // If a dish has four pictures and rawFrames is 3, burnt asks for entry 4: the request is
    // logged and the done picture stays.
    if (i < 0 || static_cast<size_t>(i) >= spriteSet.size()) {
        eng::Log("No cooking picture " + std::to_string(i) + " for " + cookingItem);
        return;
    }
    Show(spriteSet[static_cast<size_t>(i)]);
}

void PanVessel::Show(const eng::SpritePtr& sprite) {
    if (selfSprite) selfSprite->sprite = sprite;
}

const eng::MethodTable* PanVessel::Methods() const {
    // Starts from the base vessel's table, so its named methods stay callable beside InitPan. The
    // table is built once, on the first call.
    static const eng::MethodTable t = eng::MethodTable(CookingVessel::Methods()).Method("InitPan", &PanVessel::InitPan);
    return &t;
}

void PanVessel::RemapCopy(const eng::CopyMap& m) {
    CookingVessel::RemapCopy(m);
    m(selfSprite);
    // The hooks capture this, so they are set again to capture the copy instead of the original.
    HookFrames();  // the copy's own pictures
}
