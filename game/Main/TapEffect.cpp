/*
 * Starts a ripple at the first touch and animates it until it removes itself. TapEffect copies the
 * tapEff object, and TapRipple handles growth and fading from its own age. isClicked holds back
 * further ripples until no finger is down.
 */
#include "game/Main/TapEffect.h"

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameplayComponent.h"

void TapEffect::Update() {
    if (eng::Input::touchCount() == 0) {
        isClicked = false;
        return;
    }
    if (isClicked) return;
    const eng::Vec2 at = eng::Input::GetTouch(0).position;
    const bool carrying = GameplayComponent::main && GameplayComponent::main->objPicking;
    if (!carrying && tapEff && targetCam) {
        if (eng::GameObject* ripple = eng::Instantiate(tapEff, &transform())) {
            ripple->transform().SetLocalScale({1, 1, 1});
            ripple->transform().SetPosition(targetCam->ScreenPointToRay({at.x, at.y, 0}).GetPoint(5));
            ripple->SetActive(true);
        }
    }
    // Set even when no ripple was made, so dropping a carried item with the finger still down
    // starts none.
    isClicked = true;
}

void TapRipple::Update() {
    age += eng::World::Get().unscaledDeltaTime;
    const float t = lifetime > 0 ? age / lifetime : 1;
    if (t >= 1) {
        eng::Destroy(gameObject());
        return;
    }
    // Halfway through, with grow 1.6, the scale is 1.3 and the alpha 0.3.
    const float s = 1 + (grow - 1) * t;
    transform().SetLocalScale({s, s, 1});
    if (auto* sr = gameObject()->GetComponent<eng::SpriteRenderer>()) sr->color.a = 0.6f * (1 - t);
}

void TapEffect::RemapCopy(const eng::CopyMap& m) {
    m(targetCam, tapEff);
}
