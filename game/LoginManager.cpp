/*
 * Runs the login screen: checks for a save, shows the buttons and sends the guest to the right
 * scene. Start launches IntitalSave, which fills hasSave before it reveals btnGroup, and
 * LoginGuest later reads that flag to choose a scene. The local helpers skip a missing singleton,
 * so the methods call them without checks of their own.
 */
#include "game/LoginManager.h"

#include "engine/core/datafolder.h"
#include "engine/core/log.h"
#include "engine/core/ui_controls.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/SoundController.h"

namespace {
void PlaySound(const char* key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}
void HideLoading() {
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetStyle(-1);
}
void Goto(const char* scene) {
    if (GameSystem::instance) GameSystem::instance->GotoScene(scene);
    else eng::Log("LoginManager: no scene system");
}
}  // namespace

void LoginManager::Start() {
    eng::Log(eng::DataFolder::Get().string());
    StartCoroutine(IntitalSave());
}

eng::Routine LoginManager::IntitalSave() {
    co_await eng::WaitSeconds(0.1f);
    // Has to be settled before the buttons appear, since LoginGuest relies on it. A missing
    // PlayerData counts as no save.
    hasSave = PlayerData::instance ? PlayerData::instance->CheckSave() : false;
    HideLoading();
    if (btnGroup) btnGroup->SetActive(true);
}

void LoginManager::LoginGuest() {
    PlaySound("Button1");
    // With the buttons gone, a second press can't start another scene change while this one is
    // under way.
    if (btnGroup) btnGroup->SetActive(false);
    if (LoadBlockControl* block = LoadBlockControl::instance.get()) {
        block->SetLoadText(GlobalSettings::lang == "TH" ? "กำลังโหลด" : "Loading");
        block->SetStyle(0);
    }
    if (hasSave) {
        // A save alone is not enough for the map: a profile with an empty playerName still goes to
        // SetupScene.
        const bool named = PlayerData::instance && !PlayerData::instance->playerName.empty();
        Goto(named ? "MapScene" : "SetupScene");
    } else {
        HideLoading();
        Goto("SetupScene");
    }
}

void LoginManager::ShowLoginBtn() {
    HideLoading();
    if (btnGroup) btnGroup->SetActive(true);
}

void LoginManager::DeleteSave() {
    if (PlayerData::instance) PlayerData::instance->ClearData();
}

void LoginManager::ShowPolicy(bool isShow) {
    PlaySound("Button1");
    if (btnGroup) btnGroup->SetActive(!isShow);
    if (policyWindow) policyWindow->SetActive(isShow);
    if (isShow && policyScroll) {
        // Motion left from an earlier scroll is stopped before the content returns to its origin;
        // otherwise it could carry the text away again.
        policyScroll->StopMovement();
        if (policyScroll->content) policyScroll->content->SetAnchoredPosition({0, 0});
    }
}

const eng::MethodTable* LoginManager::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("LoginGuest", &LoginManager::LoginGuest)
                                          .Method("ShowLoginBtn", &LoginManager::ShowLoginBtn)
                                          .Method("DeleteSave", &LoginManager::DeleteSave)
                                          .Method("ShowPolicy", &LoginManager::ShowPolicy)
                                          .Coroutine("IntitalSave", &LoginManager::IntitalSave);
    return &t;
}

void LoginManager::RemapCopy(const eng::CopyMap& m) {
    m(btnGroup, policyWindow, policyScroll);
}
