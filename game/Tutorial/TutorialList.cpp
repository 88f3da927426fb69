/*
 * Builds the buttons for the selected stall's lessons and shows or hides their panel. SetList
 * reads the stall from GlobalSettings, the titles from GameData and the progress from PlayerData,
 * then hands each button its id, title and scene. SetShow only switches the panel, so SetList must
 * run again after the stall or the progress changes.
 */
#include "game/Tutorial/TutorialList.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "game/Main/GameData.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

void TutorialList::SetList(std::string gameName) {
    targetScene = gameName + "_Tutorial";
    stageSel = GlobalSettings::stageSel;
    const std::vector<std::string> titles = GameData::GetTutorialName(stageSel);
    const int count = PlayerData::instance ? PlayerData::instance->GetStageTutorial() : 0;
    eng::Log("tutorialCount: " + std::to_string(count));
    // A second call lists the stall afresh instead of adding to the old buttons.
    if (listGroup)
        for (int i = 0; i < listGroup->childCount(); ++i) {
            eng::GameObject* old = listGroup->GetChild(i)->gameObject();
            // Children without a TutorialButton are not list entries and stay.
            if (old->GetComponent<TutorialButton>()) eng::Destroy(old);
        }
    for (size_t i = 0; i < titles.size(); ++i) {
        const int id = static_cast<int>(i);
        eng::Log("tutorialName: " + titles[i]);
        // An untitled stage gets no button, yet the ids still follow the title index: titles "A",
        // "", "C" give Lesson0 and Lesson2.
        if (titles[i].empty()) continue;
        eng::GameObject* go = eng::Resources::Instantiate(tutorialBtn, listGroup);
        if (!go) continue;
        go->name = "Lesson" + std::to_string(id);
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        go->SetActive(true);
        auto* button = go->GetComponent<TutorialButton>();
        if (!button) continue;
        // A panel already set in the template wins; otherwise EnterScene hides this list's panel.
        if (!button->mainCanvas) button->mainCanvas = selfCanvas;
        button->SetValue(id, id > count ? std::string("???") : titles[i], targetScene);
    }
}

void TutorialList::SetShow(bool isShow) {
    if (blocker) blocker->SetActive(isShow);
    if (SoundController::instance) SoundController::instance->PlaySfx("Button1");
    UtilityScript::SetCanvasActive(selfCanvas, isShow, false);
}

const eng::MethodTable* TutorialList::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Method("SetList", &TutorialList::SetList)
                                          .Method("SetShow", &TutorialList::SetShow);
    return &t;
}

void TutorialList::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, listGroup, blocker);
}
