/*
 * Opens the bin's picture while a carried item other than a cookie is over it, closes it when the
 * item moves off, and passes a release over the bin to GameplayComponent, all through callbacks
 * hooked on to the bin's listener.
 */
#include "game/Gameplay/Disposer.h"

#include "engine/core/log.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"

void Disposer::Start() { InitialBin(); }

void Disposer::InitialBin() {
    if (!binListener) return;
    binListener->onStay = [this](InteractListener* l) { OpenBin(l); };
    binListener->onExit = [this](InteractListener* l) { CloseBin(l); };
    binListener->onMouseUp = [this](InteractListener* l) { DisposeSelect(l); };
}

void Disposer::OpenBin(InteractListener*) {
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!gc || !gc->objPicking) return;
    // A cookie goes back to its jar, never into the bin.
    if (ItemCode::IsCookies(gc->objPicking->selfText)) return;
    gc->PointingItem(binListener);
    ShowSprite(1);
}

// Closes without asking what is carried, so an opened bin also shuts when the item is already
// gone.
void Disposer::CloseBin(InteractListener*) {
    if (GameplayComponent* gc = GameplayComponent::main.get()) gc->UnpointItem(binListener);
    ShowSprite(0);
}

void Disposer::DisposeSelect(InteractListener*) {
    eng::Log("Enter dispose");
    GameplayComponent* gc = GameplayComponent::main.get();
    if (gc && gc->objPicking) gc->DisposeItem();
}

// Prefers the listener's own picture and falls back to the renderer on this object. An index
// without a picture leaves the current one showing.
void Disposer::ShowSprite(int index) {
    if (index < 0 || index >= static_cast<int>(binSprite.size())) return;
    eng::SpriteRenderer* r = binListener ? binListener->selfSprite : nullptr;
    if (!r) r = GetComponent<eng::SpriteRenderer>();
    if (r) r->sprite = binSprite[index];
}

void Disposer::RemapCopy(const eng::CopyMap& m) {
    m(binListener);
}
