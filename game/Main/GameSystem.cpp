/*
 * Moves the game from scene to scene behind a loading screen and decides when the overlay takes
 * input. A request stops the running load routine and cancels its unfinished operation; a new
 * routine then raises the screen, loads, switches the music and lowers the screen. GlobalSettings
 * carries what other code reads: isPause is held during a load, and curStage changes at its end.
 * Block requests, an open message box and the loading screen are merged into one overlay state.
 */
#include "game/Main/GameSystem.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ui_rect.h"
#include "game/Main/FillerScale/FillerScale.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/SoundController.h"

namespace {
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

// Registration waits for Start, so earlier callers rely on the search up the parents. Null means
// neither way found one.
GameSystem* GameSystem::Find(const eng::GameObject* obj) {
    if (instance) return instance.get();
    return obj ? obj->GetComponentInParent<GameSystem>() : nullptr;
}

void GameSystem::Awake() {
    // A copy that wakes after another has registered removes itself before it touches the
    // language.
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    eng::Prefs& prefs = eng::Prefs::Get();
    if (prefs.HasKey("Lang")) {
        GlobalSettings::SetLang(prefs.GetString("Lang"));
        SetLoadText();
    }
}

void GameSystem::Start() {
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
    selfCanvas = GetComponent<eng::CanvasGroup>();
}

void GameSystem::GotoScene(std::string gameScene) {
    eng::Log("Change scene: " + gameScene);
    // The login scene loads at once, without screen or routine, so curStage is set here, and only
    // if the load succeeded.
    if (gameScene == "LoginScene") {
        if (eng::World::Get().LoadScene(gameScene)) GlobalSettings::curStage = gameScene;
        return;
    }
    // Stop the routine before cancelling its operation: if it ran again it would take the
    // cancelled branch and hide the screen the new request needs.
    loadRoutine.Stop();
    // The stopped routine's load must never land later, whatever the new request turns into.
    if (curLoadOperand && !curLoadOperand->isDone) curLoadOperand->cancelled = true;
    loadRoutine = StartCoroutine(LoadAsync(std::move(gameScene)));
}

// After a redirect curStage holds the variant's name, such as MapScene_Tutorial, which LoadAsync
// then loads as it is.
void GameSystem::ReloadScene() { GotoScene(GlobalSettings::curStage); }

void GameSystem::ChangeLanguage(std::string lang) {
    eng::Prefs::Get().SetString("Lang", lang);
    GlobalSettings::SetLang(lang);
    SetLoadText();
    ReloadScene();
}

void GameSystem::SetLoadText() {
    if (GlobalSettings::lang == "TH") {
        loadString = "กำลังโหลด";
        savingString = "กำลังบันทึก...";
        if (messageBox) messageBox->SetToTH();
    } else {
        loadString = "Loading";
        savingString = "Saving...";
        if (messageBox) messageBox->SetToEN();
    }
}

void GameSystem::ShowSaving() {
    if (!blockControl) return;
    // EndLoad leaves style 0 up, so a notice raised during a load stays after that load ends.
    blockControl->SetLoadText(savingString);
    blockControl->SetStyle(0);
}

// False before the first load, after a cancelled one, and once progress reaches 1, which can be
// before LoadAsync lowers the screen.
bool GameSystem::CheckLoading() const {
    return curLoadOperand && !curLoadOperand->cancelled && curLoadOperand->progress < 1.0f;
}

void GameSystem::SetBlock(bool isBlock) {
    eng::Log("SetBlock");
    blockWanted = isBlock;
    ApplyBlock();
    // This records the bare request: SetBlock(false) with a box open clears it while the overlay
    // still blocks.
    GlobalSettings::isBlock = isBlock;
}

void GameSystem::ApplyBlock() {
    if (!selfCanvas) selfCanvas = GetComponent<eng::CanvasGroup>();
    if (!selfCanvas) return;
    const bool boxOpen = messageBox && messageBox->isOpen;
    const bool screenUp = blockControl && blockControl->blockStyle >= 0;
    const bool on = blockWanted || boxOpen || screenUp;
    selfCanvas->alpha = 1;
    selfCanvas->interactable = on;
    selfCanvas->blocksRaycasts = on;
}

void GameSystem::EndLoad(bool hideScreen) {
    if (hideScreen && blockControl && blockControl->blockStyle != 0) blockControl->SetStyle(-1);
    GlobalSettings::isPause = false;
}

eng::Routine GameSystem::LoadAsync(std::string gameScene) {
    GlobalSettings::isPause = true;
    const bool isGame = Has(gameScene, "Game");
    if (blockControl) blockControl->SetStyle(isGame ? 2 : 1);

    if (PlayerData::instance) {
        const int step = PlayerData::instance->baseTutorial;
        eng::Log("baseTutorial: " + std::to_string(step));
        // Step 0 redirects both scenes, step 1 redirects SelectScene alone, and from step 2 on
        // both load as asked.
        if (step <= 0 && gameScene == "MapScene") gameScene = "MapScene_Tutorial";
        if (step <= 1 && gameScene == "SelectScene") gameScene = "SelectScene_Tutorial";
    }

    curLoadOperand = eng::World::Get().LoadSceneAsync(gameScene);
    const std::shared_ptr<eng::AsyncLoad> op = curLoadOperand;
    if (!op) {
        // No such scene: stay where we are, usable.
        eng::Log("Scene not found: " + gameScene);
        EndLoad(true);
        co_return;
    }
    while (!op->isDone) {
        if (op->cancelled) {
            // A scene loaded at once took over.
            EndLoad(true);
            co_return;
        }
        if (blockControl) {
            blockControl->SetLoadText(loadString + "...");
            blockControl->SetLoadBar(op->progress);
        }
        co_await eng::NextFrame();
    }

    if (FillerScale::instance) FillerScale::instance->SetFiller();
    SoundController* sound = SoundController::instance.get();
    if (Has(gameScene, "MapScene") || Has(gameScene, "SelectScene")) {
        if (sound) sound->SetBGM(1);
    } else if (Has(gameScene, "Game")) {
        // Together with the half second below, this keeps the screen up about 3.5 s after a game
        // scene has loaded. The controller is fetched again because it may have changed during the
        // wait.
        co_await eng::WaitSeconds(3.0f);
        if ((sound = SoundController::instance.get())) sound->SetBGM(2);
    } else if (gameScene == "TrophyScene") {
        if (sound) sound->SetBGM(4);
    } else if (gameScene == "CustomizeScene" || gameScene == "SetupScene") {
        if (sound) sound->SetBGM(5);
    }

    co_await eng::WaitSeconds(0.5f);
    // These two hide the screen themselves once their set-up ends.
    EndLoad(gameScene != "TrophyScene" && gameScene != "CustomizeScene");
    // Set last, so a reload asked for during the load goes back to the scene before it.
    GlobalSettings::curStage = gameScene;
}

const eng::MethodTable* GameSystem::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("GotoScene", &GameSystem::GotoScene)
                                          .Method("ReloadScene", &GameSystem::ReloadScene)
                                          .Method("ChangeLanguage", &GameSystem::ChangeLanguage)
                                          .Method("ShowSaving", &GameSystem::ShowSaving)
                                          .Method("SetBlock", &GameSystem::SetBlock);
    return &t;
}

void GameSystem::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, messageBox, blockControl, loadRoutine);
}
