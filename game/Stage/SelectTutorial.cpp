/*
 * Walks a new player through choosing a stage, reading its panel, visiting the upgrade panel and
 * pressing start. SetTutorial0 and SetTutorial1 are scripts made of steps: Say picks the lines and
 * the guide, then PlayConver plays them from conver and charanum. Where the player has to act, the
 * script makes panels usable or not through SetPanel and keeps the cue on the right button with
 * CueWait while it watches the upgrade panel's alpha. Each Say overwrites the shared lines, so its
 * PlayConver has to finish before the next Say.
 */
#include "game/Stage/SelectTutorial.h"

#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Stage/StageUpgrade.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonCue.h"
#include "game/Utility/MessageBoxHandler.h"

namespace {

// As a step's last line it keeps the box open after PlayConver returns. It takes a speaker number
// like the other lines, so conver and charanum stay the same length.
const std::string kWait = "[WAIT]";

}  // namespace

eng::GameObject* SelectTutorial::Guide(int index) const {
    return index >= 0 && index < static_cast<int>(guideObj.size()) ? guideObj[static_cast<size_t>(index)] : nullptr;
}

eng::CanvasGroup* SelectTutorial::PanelOf(int index) const {
    eng::GameObject* go = Guide(index);
    return go ? go->GetComponent<eng::CanvasGroup>() : nullptr;
}

void SelectTutorial::SetPanel(eng::CanvasGroup* panel, bool usable) {
    if (!panel) return;
    panel->interactable = usable;
    panel->blocksRaycasts = usable;
}

// Makes one guide the current one and places the box by its child 0. The previous guide is hidden
// first; a bad index leaves no guide, with fieldBlocker still on. PlayConver turns blocker back
// on, so in a step this comes before it.
void SelectTutorial::SetGuideActive(int index) {
    if (blocker) blocker->SetActive(false);
    if (fieldBlocker) fieldBlocker->SetActive(true);
    if (targetGuide) targetGuide->SetActive(false);
    targetGuide = Guide(index);
    if (!targetGuide) {
        eng::Log("SetGuideActive: no guide " + std::to_string(index));
        return;
    }
    // It marks what the lines speak of; the one hand, the cue's, comes with the wait for the
    // player's move, so that no hand is taken for the way on while a line still waits for a tap.
    targetGuide->SetActive(true);
    if (converBox && targetGuide->transform().childCount() > 0) converBox->SetPos(targetGuide->transform().GetChild(0));
}

void SelectTutorial::Cue(eng::GameObject* on) {
    if (LessonCue* cue = LessonCue::Of(converBox)) {
        if (on) {
            cue->Tap(on);
            return;
        }
        cue->Hide();
        // CueWait may have left the cue drawn over a message box, so that is undone along with
        // hiding it.
        cue->DrawOver(nullptr);
    }
}

// Works out where the cue belongs: an open message box comes first, then the upgrade panel's
// confirm box, then the awaited object itself. If a box's way back cannot be found, the cue also
// falls back to that object.
void SelectTutorial::CueWait(eng::GameObject* on) {
    LessonCue* cue = LessonCue::Of(converBox);
    if (!cue || !on) return;
    eng::GameObject* way = on;
    eng::GameObject* over = nullptr;
    MessageBoxHandler* box = GameSystem::instance ? GameSystem::instance->messageBox.get() : nullptr;
    eng::GameObject* upgrade = Guide(kUpgradePanel);
    StageUpgrade* panel = upgrade ? upgrade->GetComponent<StageUpgrade>() : nullptr;
    if (box && box->isOpen && box->selfCanvas) {
        way = box->hasChoice ? box->cancelBtn
                             : (!box->btnText.empty() && box->btnText[0] ? box->btnText[0]->transform().parent()->gameObject()
                                                                         : nullptr);
        over = box->selfCanvas->gameObject();
    } else if (panel && panel->confirmBox && panel->confirmBox->interactable) {
        eng::Transform* cancel = panel->confirmBox->transform().Find("Window/CancelBtn");
        way = cancel ? cancel->gameObject() : nullptr;
    }
    if (!way) way = on;
    // Tap is called when the target changes, not every frame, while DrawOver is refreshed each
    // time so that it goes back to null once the box closes.
    if (way != cue->target.get()) cue->Tap(way);
    cue->DrawOver(over);
}

eng::Routine SelectTutorial::CueStart(eng::GameObject* start) {
    eng::CanvasGroup* upgrade = PanelOf(kUpgradePanel);
    eng::Transform* close = upgrade ? upgrade->transform().Find("Window/CloseBtn") : nullptr;
    while (start) {
        // The upgrade panel, opened again, lies over the start button: the cue shows its close.
        CueWait(upgrade && upgrade->interactable && close ? close->gameObject() : start);
        co_await eng::EndOfFrame();
    }
}

// Leaves the guide itself up: the next SetGuideActive replaces it, and the last step has to hide
// guide 9 on its own.
void SelectTutorial::SetHideGuide() {
    if (fieldBlocker) fieldBlocker->SetActive(false);
    if (converBox) converBox->SetShow(false);
}

// While the lines play, taps on the blocker go to the box and step the talk on. The blocker goes
// off afterwards even when the box is held open, so that the player can make the awaited move.
eng::Routine SelectTutorial::PlayConver() {
    if (blocker) blocker->SetActive(true);
    if (converBox) converBox->TakeTapsFrom(blocker);
    if (converBox) co_await converBox->PlayConver(conver, charanum);
    if (blocker) blocker->SetActive(false);
}

// Any language other than Thai gets the English lines. The two may differ in length, as in the
// upgrade step with three Thai and four English entries, so each language carries its own
// speakers.
void SelectTutorial::Say(std::vector<std::string> th, std::vector<int> thSpeakers, std::vector<std::string> en,
                         std::vector<int> enSpeakers, int guide) {
    const bool thai = GlobalSettings::lang == "TH";
    conver = thai ? std::move(th) : std::move(en);
    charanum = thai ? std::move(thSpeakers) : std::move(enSpeakers);
    if (guide >= 0) SetGuideActive(guide);
}

eng::Routine SelectTutorial::SetTutorial0() {
    Say({"แต่ละสถานที่มีทั้งหมด 10 ด่าน", "ยิ่งด่านสูงขึ้น ก็ยิ่งยากขึ้น", kWait}, {0, 1, 0},
                 {"There are 10 stages in each location", "Each stage add more difficulty.", kWait}, {0, 1, 0}, -1);
    co_await PlayConver();
    // The player taps stage 0 next, the only stage that can be tapped.
    Say({"มาเริ่มกันเลย", kWait}, {0, 0}, {"Let's start", kWait}, {0, 0}, 0);
    co_await PlayConver();
    Cue(Guide(0));
}

eng::Routine SelectTutorial::SetTutorial1() {
    Cue(nullptr);
    if (eng::GameObject* first = Guide(0)) first->SetActive(false);
    const bool thai = GlobalSettings::lang == "TH";
    if (thai)
        if (eng::GameObject* mission = Guide(kThaiMission)) mission->SetActive(true);
    Say({"ภารกิจด่านนี้คือเสิร์ฟอาหาร\nให้ครบตามจำนวน", "ภารกิจมีทั้งหมด 3 แบบ\nจำนวนเมนู จำนวนหัวใจ\nหรือคะแนน"}, {0, 0},
                 {"Mission is number of menu.", "They're 3 types of mission.\nNumber of menu, hearts\nor points."}, {0, 1},
                 1);
    co_await PlayConver();
    Say({"ด่านยากๆ จะมีข้อห้ามด้วยนะ", "ห้ามทำอาหารไหม้"}, {0, 0},
                 {"Difficult stage has penalty condition.", "Do not burnt food"}, {0, 0}, 2);
    co_await PlayConver();
    Say({"ห้ามทิ้งอาหาร"}, {0}, {"Do not throw away food"}, {0}, 3);
    co_await PlayConver();
    Say({"ห้ามเสิร์ฟอาหารผิดให้ลูกค้า"}, {0}, {"Do not send a wrong order to customer"}, {0}, 4);
    co_await PlayConver();
    Say({"ทุกด่านมีเวลาจำกัด"}, {0}, {"Every stage has time limit."}, {0}, 5);
    co_await PlayConver();
    Say({"ซื้อบูสเตอร์ไว้ช่วย\nให้ทำภารกิจสำเร็จง่ายขึ้น", kWait}, {0, 0},
                 {"Purchase boosters will\nhelp your success of missions.", kWait}, {0, 0}, 6);
    co_await PlayConver();

    Say({"อัปเกรดร้านเพื่อให้ทำภารกิจ\nได้ง่ายขึ้นในทุกๆ ด่าน", "แตะเพื่อดูรายการอัปเกรด", kWait}, {0, 0, 0},
                 {"Improve the stall to increase\nthe achievement of missions.", "throughout every stage.",
                  "Tap to see improvement list.", kWait},
                 {0, 0, 0, 0}, 7);
    co_await PlayConver();
    if (converBox) converBox->SetShow(false);
    eng::CanvasGroup* stagePanel = PanelOf(kStagePanel);
    eng::CanvasGroup* upgradePanel = PanelOf(kUpgradePanel);
    // The start button is in the stage panel, so switching that panel off keeps the stage from
    // being started during this wait. The tutorial's own panel is switched off so that it does not
    // hold back the player's tap.
    SetPanel(stagePanel, false);
    SetPanel(selfCanvas, false);
    Cue(Guide(7));
    // Opened once it is fully shown. A panel closed again before its fade-in ends counts as
    // opened and closed: waiting for full opacity then would never end.
    bool asked = false;
    // Say one frame has alpha 0.6 and interactable set, which sets asked; if the next is no longer
    // interactable, the loop ends without alpha reaching 1. A missing panel skips the wait.
    while (upgradePanel) {
        if (upgradePanel->alpha >= 1) break;
        if (upgradePanel->interactable) asked = true;
        else if (asked) break;
        CueWait(Guide(7));
        co_await eng::EndOfFrame();
    }

    Cue(nullptr);
    SetHideGuide();
    SetPanel(selfCanvas, true);
    Say({"การอัปเกรดช่วยให้ได้เงินและคะแนนมากขึ้น", "หรือทำให้ลูกค้ารอได้นานขึ้น", "กลับไปลองเล่นกันเลย", kWait},
                 {0, 0, 0, 0},
                 {"Improvement help you earn more money, more score", "or make customers to be more patient",
                  "Let's go back and try it.", kWait},
                 {0, 0, 0, 0}, 8);
    co_await PlayConver();
    SetHideGuide();
    SetPanel(selfCanvas, false);
    Cue(Guide(8));
    // This waits for the fade-out to end, so a panel already closed at alpha 0 passes at once.
    while (upgradePanel && upgradePanel->alpha > 0) {
        CueWait(Guide(8));
        co_await eng::EndOfFrame();
    }
    Cue(nullptr);

    SetPanel(stagePanel, true);
    SetPanel(selfCanvas, true);
    Say({"กดเพื่อเริ่มเล่น", kWait}, {0, 0}, {"Press to begin.", kWait}, {0, 0}, 9);
    co_await PlayConver();
    SetHideGuide();
    if (eng::GameObject* last = Guide(9)) last->SetActive(false);
    SetPanel(selfCanvas, false);
    // Its guide gone, the start button keeps the cue until it is pressed.
    eng::GameObject* panel = Guide(kStagePanel);
    eng::Transform* start = panel ? panel->transform().Find("Window/StartBtn") : nullptr;
    // The cue runs as a routine of its own, so this one can finish while the button stays marked.
    if (start) StartCoroutine(CueStart(start->gameObject()));
}

void SelectTutorial::StartTutorial() { StartCoroutine(SetTutorial0()); }

void SelectTutorial::SetTestTxt() {
    // Debug shortcut: steps the dialogue on.
    ++skipCount;
    if (converBox) converBox->Next();
}

const eng::MethodTable* SelectTutorial::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Coroutine("SetTutorial0", &SelectTutorial::SetTutorial0)
                                          .Coroutine("SetTutorial1", &SelectTutorial::SetTutorial1)
                                          .Method("SetGuideActive", &SelectTutorial::SetGuideActive)
                                          .Method("SetHideGuide", &SelectTutorial::SetHideGuide)
                                          .Method("StartTutorial", &SelectTutorial::StartTutorial)
                                          .Method("SetTestTxt", &SelectTutorial::SetTestTxt);
    return &t;
}

// The pointers to scene objects are listed here so that a copied tutorial works on its own copies;
// a new pointer field must be added as well.
void SelectTutorial::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, fieldBlocker, fieldCol, converBox, blocker, guideObj, targetGuide);
}
