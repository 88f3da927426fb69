/*
 * Start swaps in the English picture when the language is "EN" and both image and sprite are set.
 * ChangeScene switches off the listed panels, plays the button sound and then asks GameSystem for
 * gotoScene; a missing sound controller or game system just skips its step.
 */
#include "game/Utility/SceneChanger.h"

#include "engine/core/ui.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

void SceneChanger::Start() {
    if (GlobalSettings::lang == "EN" && selfImage && enSprite) {
        selfImage->sprite = enSprite;
        // Takes the size from the new sprite, which need not match the one it replaces.
        selfImage->SetNativeSize();
    }
}

void SceneChanger::ChangeScene() {
    for (eng::CanvasGroup* panel : blockCanvas) UtilityScript::SetCanvasActive(panel, false);
    if (SoundController::instance) SoundController::instance->PlaySfx("Button1");
    if (GameSystem::instance) GameSystem::instance->GotoScene(gotoScene);
}

const eng::MethodTable* SceneChanger::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("ChangeScene", &SceneChanger::ChangeScene);
    return &t;
}

void SceneChanger::RemapCopy(const eng::CopyMap& m) {
    m(selfImage, blockCanvas);
}
