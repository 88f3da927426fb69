#include "game/Stage/MapTutorial.h"

#include <algorithm>

#include "engine/core/animator.h"
#include "engine/core/ui.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Stage/MapPlace.h"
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
        conver.push_back("[WAIT]");
        charanum.push_back(0);
    }
}

eng::Routine MapTutorial::SetTutorial0() {
    SetConver(WelcomeLines(), true);
    co_await PlayConver();

    GlobalSettings::isBlock = true;
    if (converBox) converBox->SetPos(naviPos);
    // One hand, the cue's, drawn over the box: the places' own pointers would lie under it, and
    // most places can't take the first stall.
    StartCoroutine(CuePurchase());
    SetConver(SelectLines(), false);
    co_await PlayConver();
    // The map below is the player's now.
    if (selfCanvas) {
        selfCanvas->interactable = false;
        selfCanvas->blocksRaycasts = false;
    }
    GlobalSettings::isBlock = false;
    isFirstTutorial = false;
}

namespace {

MessageBoxHandler* OpenChoice() {
    MessageBoxHandler* box = GameSystem::instance ? GameSystem::instance->messageBox.get() : nullptr;
    return box && box->isOpen && box->hasChoice && !box->btnText.empty() && box->btnText[0] ? box : nullptr;
}

}  // namespace

eng::GameObject* MapTutorial::PurchaseStep() const {
    if (MessageBoxHandler* box = OpenChoice()) return box->btnText[0]->transform().parent()->gameObject();
    if (shop && shop->selfCanvas && shop->selfCanvas->interactable && shop->purchaseBtn &&
        shop->purchaseBtn->gameObject()->activeInHierarchy())
        return shop->purchaseBtn->gameObject();
    MapPlace* first = scrollContent && scrollContent->childCount() > 0
                          ? scrollContent->GetChild(0)->gameObject()->GetComponent<MapPlace>()
                          : nullptr;
    return first && first->buyPlateAnim ? first->buyPlateAnim->gameObject() : nullptr;
}

eng::Routine MapTutorial::CuePurchase() {
    LessonCue* cue = LessonCue::Of(converBox);
    eng::Canvas* canvas = cue ? eng::RectOf(cue->gameObject())->canvas() : nullptr;
    const int order = canvas ? canvas->sortingOrder : 0;
    cuePurchase = true;
    while (cue && cuePurchase) {
        eng::GameObject* step = PurchaseStep();
        if (step != cue->target.get()) cue->Tap(step);
        // The confirm box lies on the shell's overlay: the cue goes over it while it is open.
        if (canvas) {
            MessageBoxHandler* box = OpenChoice();
            eng::Canvas* over = box ? eng::RectOf(box->selfCanvas->gameObject())->canvas() : nullptr;
            canvas->sortingOrder = over ? std::max(order, over->sortingOrder + 1) : order;
        }
        co_await eng::EndOfFrame();
    }
    if (canvas) canvas->sortingOrder = order;
}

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
    const int places = std::min(scrollContent->childCount(), 10);
    for (int i = 0; i < places; ++i) {
        eng::Transform* place = scrollContent->GetChild(i);
        if (place && place->childCount() > 0) place->GetChild(0)->gameObject()->SetActive(show);
    }
}

void MapTutorial::HidePointGuide() {
    SetPointGuides(false);
    cuePurchase = false;
    if (LessonCue* cue = LessonCue::Of(converBox)) cue->Hide();
}

eng::Routine MapTutorial::PlayConver() {
    if (blocker) blocker->SetActive(true);
    if (converBox) converBox->TakeTapsFrom(blocker);
    if (converBox) co_await converBox->PlayConver(conver, charanum);
    if (blocker) blocker->SetActive(false);
}

eng::Routine MapTutorial::WaitForProceed() {
    if (targetGuide) {
        auto* listener = targetGuide->GetComponent<InteractListener>();
        if (!listener) listener = targetGuide->AddComponent<InteractListener>();
        listener->onMouseDown = [this](InteractListener* self) { Proceed(self); };
    }
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = false;
    isWaiting = true;
    while (isWaiting) co_await eng::EndOfFrame();
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = true;
}

void MapTutorial::Proceed(InteractListener*) { isWaiting = false; }

void MapTutorial::SetTestTxt() { ++skipCount; }

void MapTutorial::StartTutorial() { StartCoroutine(SetTutorial0()); }

const eng::MethodTable* MapTutorial::Methods() const {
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
