#include "game/Main/TapEffect.h"

#include "engine/core/input.h"
#include "engine/core/render.h"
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
            ripple->transform().localScale = {1, 1, 1};
            ripple->transform().SetPosition(targetCam->ScreenPointToRay({at.x, at.y, 0}).GetPoint(5));
            ripple->SetActive(true);
        }
    }
    isClicked = true;
}
