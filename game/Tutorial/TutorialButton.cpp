/*
 * Fills one entry of the lesson list and, when it is entered, records the lesson as seen and
 * leaves for its scene. SetValue has to run first, since EnterScene reads the id and scene stored
 * there.
 */
#include "game/Tutorial/TutorialButton.h"

#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Tutorial/LessonFramework.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

void TutorialButton::SetValue(int id, std::string name, std::string sceneName) {
    selfID = id;
    if (selfText) selfText->text = name;
    if (selfButton) selfButton->interactable = name != "???";
    targetScene = std::move(sceneName);
}

void TutorialButton::EnterScene() {
    GlobalSettings::stageID = selfID;
    if (auto* profile = PlayerData::instance.get()) {
        const int count = profile->GetStageTutorial();
        // With a count of 3, replaying lesson 2 leaves the count alone, while entering lesson 3
        // stores what NextTutorialCount returns for it, before the scene changes.
        if (selfID >= count) {
            const int newCount = LessonFramework::NextTutorialCount(GlobalSettings::stageSel, selfID);
            eng::Log("Now count = " + std::to_string(newCount));
            profile->UpdateTutorial(newCount);
        }
    }
    if (SoundController::instance) SoundController::instance->PlaySfx("Button1");
    UtilityScript::SetCanvasActive(mainCanvas, false, false);
    if (GameSystem::instance) GameSystem::instance->GotoScene(targetScene);
}

const eng::MethodTable* TutorialButton::Methods() const {
    static const eng::MethodTable t =
        eng::MethodTable(eng::Component::Methods()).Method("EnterScene", &TutorialButton::EnterScene);
    return &t;
}

void TutorialButton::RemapCopy(const eng::CopyMap& m) {
    m(mainCanvas, selfButton, selfText);
}
