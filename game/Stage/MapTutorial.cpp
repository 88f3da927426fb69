/*
 * Guides the player through buying the first stall on the map. SetTutorial0 plays the opening
 * lines, opens the map to taps and starts CuePurchase, a loop that points the cue at whatever
 * PurchaseStep picks from the windows now open. The loop runs until HidePointGuide clears its
 * flag, and SetTutorial2 plays the closing lines and asks for the next scene. SetConver has to
 * fill the spoken lines before each PlayConver.
 */
#include "game/Stage/MapTutorial.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/animator.h"
#include "engine/core/ui.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/RuleViewer.h"
#include "game/Stage/MapPlace.h"
#include "game/Stage/PlaceSelector.h"
#include "game/Stage/StoreShopManager.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonCue.h"

const std::vector<LessonLine>& MapTutorial::WelcomeLines() {
    static const std::vector<LessonLine> lines = {
        {0, "ยินดีต้อนรับสู่กาโลมา", "Welcome to Kaloma"},
        {1, "คุณอาจเคยเห็นร้านอาหารริมทาง\nทั้งร้านเล็กๆ\nและรถเข็นขายอาหาร",
         "You may have seen street\nfood stalls, both small stalls\nand hawker stalls"},
        {0, "ร้านเหล่านี้มีอาหารไทย\nให้เลือกมากมาย", "These stalls offer a great\nvariety of Thai food"},
        {1, "คุณจะได้เปิดร้านริมทาง\nในย่านดังๆ ของกรุงเทพฯ",
         "You will be opened a street\nfood stalls to sell food in\nfamous places in Bangkok"},
        {2, "เริ่มกันเลย", "Let's start."},
    };
    return lines;
}

const std::vector<LessonLine>& MapTutorial::SelectLines() {
    static const std::vector<LessonLine> lines = {
        {0, "เลือกสถานที่แรก\nเพื่อซื้อร้านขนมจีน", "Select the first location\nto buy Khanom chin stall"},
    };
    return lines;
}

const std::vector<LessonLine>& MapTutorial::DoneLines() {
    // The Thai routine says the money line in one line where the English takes two.
    static const std::vector<LessonLine> lines = {
        {0, "เรียบร้อย! ตอนนี้คุณมี\nร้านขนมจีนแล้ว", "Done. You have your\nKhnom chin stall."},
        {0, "หาเงินจากร้านนี้ก่อน\nเพื่อซื้อร้านต่อไป", "You need more money to\nbuy next stall."},
        LessonLine::EN(1, "from this stall first."),
        {1, "ร้านใหม่ก็จะมี\nเมนูใหม่ๆ ด้วยนะ", "New stall come with new food."},
        {0, "เริ่มจากร้านขนมจีนกันเลย", "Let's start with Khnom chin."},
    };
    return lines;
}

// Rebuilds two parallel lists: entry i of charanum is the speaker of entry i of conver, so they
// must grow together. Any language but "TH" gets the English text. DoneLines with hold gives six
// entries in English and five in Thai, which skips the line built by LessonLine::EN.
void MapTutorial::SetConver(const std::vector<LessonLine>& said, bool hold) {
    const bool th = GlobalSettings::lang == "TH";
    conver.clear();
    charanum.clear();
    for (const LessonLine& line : said) {
        if (th ? !line.inTH : !line.inEN) continue;
        conver.push_back(th ? line.th : line.en);
        charanum.push_back(th ? line.thSpeaker : line.enSpeaker);
    }
    if (hold) {
        // The marker takes a speaker entry too, or the two lists would differ in length.
        conver.push_back("[WAIT]");
        charanum.push_back(0);
    }
}

eng::Routine MapTutorial::SetTutorial0() {
    SetConver(WelcomeLines(), true);
    co_await PlayConver();

    GlobalSettings::isBlock = true;
    if (converBox) converBox->SetPos(naviPos);
    SetConver(SelectLines(), false);
    co_await PlayConver();
    // The map below is the player's now.
    if (selfCanvas) {
        // Both flags go off: a group that is merely not interactable would still catch the taps
        // meant for the map. SetTutorial2 turns them on again.
        selfCanvas->interactable = false;
        selfCanvas->blocksRaycasts = false;
    }
    // One hand, the cue's, and only once the line is gone, so that a tap meant for the line is
    // not spent on it: the places' own pointers would lie under the box, and most places can't
    // take the first stall.
    StartCoroutine(CuePurchase());
    // CuePurchase was started, not awaited, so this routine finishes while the cue loop keeps
    // running.
    GlobalSettings::isBlock = false;
    isFirstTutorial = false;
}

namespace {

// Returns the message box only while it is open with a choice and has a first button label, so
// callers may use btnText[0] unchecked. Otherwise the result is null.
MessageBoxHandler* OpenChoice() {
    MessageBoxHandler* box = GameSystem::instance ? GameSystem::instance->messageBox.get() : nullptr;
    return box && box->isOpen && box->hasChoice && !box->btnText.empty() && box->btnText[0] ? box : nullptr;
}

}  // namespace

// Finds the next object to tap by looking from the topmost layer down: choice box, rules window,
// shop, then map. No progress is stored, so when the player closes a window or turns a page, the
// next call simply gives the step that fits. Null means there is nothing to point at.
eng::GameObject* MapTutorial::PurchaseStep() const {
    if (MessageBoxHandler* box = OpenChoice()) return box->btnText[0]->transform().parent()->gameObject();
    if (rules && rules->selfCanvas && rules->selfCanvas->interactable) {
        eng::Transform* close = rules->selfCanvas->transform().Find("Window/CloseBtn");
        return close ? close->gameObject() : nullptr;
    }
    if (!shop) return nullptr;
    if (shop->selfCanvas && shop->selfCanvas->interactable) {
        // The first stall is khanom chin, the shop's first page: its button, or the way back to
        // that page, or out of a shop whose place costs more than the player has.
        const bool first = shop->curpage >= 0 && shop->curpage < static_cast<int>(shop->storeList.size()) &&
                           shop->storeList[static_cast<size_t>(shop->curpage)] == 0;
        // With a storeList of {0, 3}, page 0 gives the purchase button and page 1 the back button.
        // If the button wanted is not visible, the code falls through to the close button.
        if (first && shop->purchaseBtn && shop->purchaseBtn->gameObject()->activeInHierarchy())
            return shop->purchaseBtn->gameObject();
        if (!first && shop->prevBtn && shop->prevBtn->gameObject()->activeInHierarchy()) return shop->prevBtn->gameObject();
        // The close button is looked up beside the purchase button, under their common parent.
        eng::Transform* window = shop->purchaseBtn ? shop->purchaseBtn->transform().parent() : nullptr;
        eng::Transform* close = window ? window->Find("CloseBtn") : nullptr;
        return close ? close->gameObject() : nullptr;
    }
    // The free place nearest the middle that takes the stall without a surcharge: its buy plate
    // once it stands in the middle, else the place itself, which a tap brings there.
    PlaceSelector* map = shop->placeSelector;
    if (!map) return nullptr;
    MapPlace* best = nullptr;
    for (MapPlace* p : map->allMapPlace) {
        // MapPlace::Init sets isLocked on a place with no stall, so here it means free to buy.
        if (!p || !p->isLocked || shop->Surcharge(p->refID) != 0) continue;
        // With centerPos 4 and candidates at 2, 5 and 6, the distances are 2, 1 and 2, so 5 wins.
        // On a tie the strict comparison keeps the one listed first.
        if (!best || std::abs(p->selfIndex - map->centerPos) < std::abs(best->selfIndex - map->centerPos)) best = p;
    }
    if (!best) return nullptr;
    // ShowBuyPlate(true) sets this bool and switches the place's own button off, so from then on
    // the plate has to be the target.
    if (best->selfIndex == map->centerPos && best->buyPlateAnim && best->buyPlateAnim->GetBool("isShow"))
        return best->buyPlateAnim->gameObject();
    return best->placeImg ? best->placeImg->gameObject() : best->gameObject();
}

// Polls once a frame, because the player's taps change the open windows outside this routine. With
// no cue it ends at once.
eng::Routine MapTutorial::CuePurchase() {
    LessonCue* cue = LessonCue::Of(converBox);
    cuePurchase = true;
    while (cue && cuePurchase) {
        eng::GameObject* step = PurchaseStep();
        // Tap is called only when the target changes, so a cue already in place is not started
        // again every frame.
        if (step != cue->target.get()) cue->Tap(step);
        // The confirm box lies on the shell's overlay: the cue goes over it while it is open.
        MessageBoxHandler* box = OpenChoice();
        cue->DrawOver(box ? box->selfCanvas->gameObject() : nullptr);
        co_await eng::EndOfFrame();
    }
    if (cue) cue->DrawOver(nullptr);
}

// Takes the canvas back from the map before speaking; the scene change is asked for only once
// PlayConver has returned.
eng::Routine MapTutorial::SetTutorial2() {
    if (selfCanvas) {
        selfCanvas->interactable = true;
        selfCanvas->blocksRaycasts = true;
    }
    SetConver(DoneLines(), true);
    co_await PlayConver();
    if (GameSystem::instance) GameSystem::instance->GotoScene("SelectScene_Tutorial");
}

void MapTutorial::SetPointGuides(bool show) {
    if (!scrollContent) return;
    // Touches ten places at most: 12 children give indices 0 to 9, and 4 give 0 to 3. In each,
    // only the first child is switched.
    const int places = std::min(scrollContent->childCount(), 10);
    for (int i = 0; i < places; ++i) {
        eng::Transform* place = scrollContent->GetChild(i);
        if (place && place->childCount() > 0) place->GetChild(0)->gameObject()->SetActive(show);
    }
}

void MapTutorial::HidePointGuide() {
    SetPointGuides(false);
    // The flag alone is enough to stop the loop: when CuePurchase resumes it tests the flag before
    // pointing again, so the Hide below is not undone.
    cuePurchase = false;
    if (LessonCue* cue = LessonCue::Of(converBox)) cue->Hide();
}

// The blocker is up exactly as long as the lines play, and its taps are handed to the box. Without
// a box it goes up and down again with no wait.
eng::Routine MapTutorial::PlayConver() {
    if (blocker) blocker->SetActive(true);
    if (converBox) converBox->TakeTapsFrom(blocker);
    if (converBox) co_await converBox->PlayConver(conver, charanum);
    if (blocker) blocker->SetActive(false);
}

// Holds the tutorial until Proceed clears isWaiting, normally through a press on targetGuide. With
// no target, no listener is hooked up here, so Proceed has to be called some other way.
eng::Routine MapTutorial::WaitForProceed() {
    if (targetGuide) {
        auto* listener = targetGuide->GetComponent<InteractListener>();
        // An existing listener is reused, but its onMouseDown handler is replaced.
        if (!listener) listener = targetGuide->AddComponent<InteractListener>();
        listener->onMouseDown = [this](InteractListener* self) { Proceed(self); };
    }
    LessonCue* cue = LessonCue::Of(converBox);
    if (cue && targetGuide && targetGuide->activeInHierarchy()) cue->Tap(targetGuide);
    // The box's step button is off during the wait, so that it can't be pressed in place of the
    // target.
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = false;
    isWaiting = true;
    while (isWaiting) co_await eng::EndOfFrame();
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = true;
    if (cue) cue->Hide();
}

void MapTutorial::Proceed(InteractListener*) { isWaiting = false; }

void MapTutorial::SetTestTxt() { ++skipCount; }

void MapTutorial::StartTutorial() { StartCoroutine(SetTutorial0()); }

const eng::MethodTable* MapTutorial::Methods() const {
    // The table is built once, on top of the component's own, and ties each routine to a string
    // name; renaming a method leaves its string as it was.
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Coroutine("SetTutorial0", &MapTutorial::SetTutorial0)
                                          .Coroutine("SetTutorial2", &MapTutorial::SetTutorial2)
                                          .Coroutine("PlayConver", &MapTutorial::PlayConver)
                                          .Coroutine("WaitForProceed", &MapTutorial::WaitForProceed)
                                          .Method("HidePointGuide", &MapTutorial::HidePointGuide)
                                          .Method("Proceed", &MapTutorial::Proceed)
                                          .Method("SetTestTxt", &MapTutorial::SetTestTxt)
                                          .Method("StartTutorial", &MapTutorial::StartTutorial);
    return &t;
}

void MapTutorial::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, converBox, blocker, scrollContent, naviPos, targetGuide, shop);
}
