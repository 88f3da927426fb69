/*
 * Fills the stage panel with a stage's goals, records and rules, keeps the running price of the
 * chosen boosters, and starts the stage or its lesson. Initial has to run first, since it sets the
 * stall, the language, the player's record and the label lists that ShowDetail fills. ShowDetail
 * selects the stage and resets the boosters, TogglerBooster adjusts totalCost, and EnterStage pays
 * that total and changes scene. The entering flag, cleared by ShowDetail, ties these together as
 * one entry per opening.
 */
#include "game/Stage/StageDetail.h"


#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameData.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/MessageBoxHandler.h"
#include "game/Utility/NumberFormat.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// An index out of range gives the fallback, which is null for pointer lists. SetText skips null,
// so a list shorter than expected leaves a label unset instead of failing.
template <class T>
T At(const std::vector<T>& list, int i, T fallback = {}) {
    return (i >= 0 && i < static_cast<int>(list.size())) ? list[i] : fallback;
}

// A list that is absent or too short reads as 0, so a stage without a record shows no stars and a
// zero score.
int Entry(const std::optional<RecordInts>& list, int i) {
    return list && i >= 0 && i < static_cast<int>(list->size()) ? (*list)[static_cast<size_t>(i)] : 0;
}

eng::GameObject* ChildObject(eng::Transform* parent, int i) {
    if (!parent || i < 0 || i >= parent->childCount()) return nullptr;
    return parent->GetChild(i)->gameObject();
}

}  // namespace

void StageDetail::Initial(const std::string& stageTar, int stageNum) {
    lang = GlobalSettings::lang;
    targetStage = stageTar;
    selStage = stageNum;
    // This points into PlayerData instead of copying, so the panel reads the current records and
    // the player data must outlive its use.
    playerStageInfo = PlayerData::instance ? &PlayerData::instance->GetStageInfo(stageNum) : nullptr;
    if (gameIcon) gameIcon->sprite = eng::Resources::LoadSprite(iconPath + std::to_string(stageNum));
    stars.clear();
    goalText.clear();
    for (int i = 0; i < starCount; ++i) {
        eng::GameObject* star = ChildObject(starGroup, i);
        // A missing child still adds a null, which keeps list positions equal to star numbers.
        stars.push_back(star ? star->GetComponent<eng::Image>() : nullptr);
        eng::GameObject* goal = ChildObject(goalGroup, i);
        goalText.push_back(goal ? goal->GetComponent<eng::Text>() : nullptr);
    }
    // The child after the goals is the playerHigh label: with starCount 3, children 0 to 2 are
    // goals and child 3 is this one.
    eng::GameObject* high = ChildObject(goalGroup, starCount);
    playerHigh = high ? high->GetComponent<eng::Text>() : nullptr;
}

void StageDetail::ShowDetail(int stageID) {
    curSel = stageID;
    entering = false;
    const StageData data = GameData::GetStageData(selStage, stageID);
    SetText(stageName, data.stageName);

    const StageInfo* info = playerStageInfo;
    const int earned = info ? Entry(info->clearStars, stageID) : 0;
    for (int i = 0; i < 3; ++i) {
        SetText(At(goalText, i), NumberFormat::Grouped(At(data.starPoint, i, 0)));
        // With 2 stars earned, stars 0 and 1 get sprite 1 and star 2 gets sprite 0.
        if (eng::Image* star = At(stars, i)) star->sprite = At(starSprite, i < earned ? 1 : 0);
        if (eng::GameObject* rule = At(ruleActive, i)) rule->SetActive(i < static_cast<int>(data.restrict.size()) && data.restrict[i]);
    }
    SetText(playerHigh, NumberFormat::Grouped(info ? Entry(info->stagePoints, stageID) : 0));

    const bool th = lang == "TH";
    const bool en = lang == "EN";
    // In other languages the label keeps whatever text it already has.
    if (th || en) {
        const char* name = data.modeNum == 2 ? (th ? "จำนวนเมนู" : "Menu")
                           : data.modeNum == 1 ? (th ? "จำนวนหัวใจ" : "Heart")
                                               : (th ? "คะแนน" : "Score");
        SetText(stageTypeTxt, name);
    }
    if (typeIcon) typeIcon->sprite = At(typeSprite, data.modeNum);

    SetText(highScoreTxt, NumberFormat::Grouped(info ? Entry(info->stageScore, stageID) : 0));
    SetText(timeTxt, std::to_string(data.playTime));

    // Boosters left from the previous stage are turned off through the toggle, so that totalCost
    // and the price labels go back too. Those already off are skipped, since toggling would select
    // them.
    for (int i = 0; i < boosterCount && i < static_cast<int>(toggleBoost.size()); ++i)
        if (toggleBoost[i]) TogglerBooster(i, false);
}

void StageDetail::SetShow(bool isShow) {
    if (blockInteract) blockInteract->SetActive(isShow);
    if (backBtn) backBtn->SetActive(!isShow);
    UtilityScript::SetCanvasActive(selfCanvas, isShow, false);
    if (!isShow) PlaySfx("Button1");
}

void StageDetail::TogglerBooster(int index) { TogglerBooster(index, true); }

// Flips the flag first and takes it back if the coins do not cover the new total. With 100 already
// chosen and a price of 50, the check is for 150, summed in long long so that it cannot overflow
// int. Nothing is paid here; EnterStage does that.
void StageDetail::TogglerBooster(int index, bool hasFx) {
    if (index < 0 || index >= boosterCount || index >= static_cast<int>(toggleBoost.size()) ||
        index >= static_cast<int>(toggleCost.size())) {
        eng::Log("TogglerBooster: no booster " + std::to_string(index));
        return;
    }
    const int price = toggleCost[index];
    toggleBoost[index] = !toggleBoost[index];
    if (!toggleBoost[index]) {
        if (hasFx) PlaySfx("Cancel");
        totalCost -= price;
        SetText(At(boosterText, index), std::to_string(price));
    } else {
        if (hasFx) PlaySfx("Purchase");
        PlayerData* pd = PlayerData::instance.get();
        if (pd && pd->CheckMoney(static_cast<long long>(totalCost) + price)) {
            totalCost += price;
            SetText(At(boosterText, index), lang == "TH" ? "เปิดใช้" : "Boost on");
        } else {
            toggleBoost[index] = false;
            ShowMessage("เงินไม่พอ", "คุณมีเงินไม่พอซื้อบูสเตอร์นี้", "Not enough coin",
                        "You don't have enough coin to buy this booster.");
        }
    }
    ShowTotal();
}

void StageDetail::ShowTotal() {
    if (totalCost <= 0) {
        if (boosterBox) boosterBox->SetActive(false);
        return;
    }
    if (boosterBox) boosterBox->SetActive(true);
    SetText(boosterTotal, std::to_string(totalCost));
}

void StageDetail::ShowMessage(const std::string& headTH, const std::string& bodyTH, const std::string& headEN,
                              const std::string& bodyEN) {
    GameSystem* gs = GameSystem::instance.get();
    MessageBoxHandler* box = gs ? gs->messageBox.get() : nullptr;
    if (!box) return;
    if (lang == "TH") box->ShowMessage(headTH, bodyTH, {});
    else box->ShowMessage(headEN, bodyEN, {});
}

void StageDetail::EnterStage() {
    // One entry per opening: a second tap while the scene loads would pay the boosters again.
    if (entering) return;
    if (curSel < 0 || curSel >= 10) {
        eng::Log("EnterStage: no stage " + std::to_string(curSel));
        return;
    }
    PlayerData* pd = PlayerData::instance.get();
    if (totalCost > 0) {
        // The coins may have changed since the boosters were chosen; never pay more than is there.
        if (!pd || !pd->CheckMoney(totalCost)) {
            ShowMessage("เงินไม่พอ", "คุณมีเงินไม่พอซื้อบูสเตอร์นี้", "Not enough coin",
                        "You don't have enough coin to buy this booster.");
            return;
        }
        pd->tempBooster = toggleBoost;
        // tempBooster ends up with exactly four entries: a shorter list is padded with false and a
        // longer one is cut.
        pd->tempBooster.resize(4, false);
        pd->UpdateBuyBooster(totalCost);
    }
    // Set after the checks, so a refused entry can be tried again.
    entering = true;
    GlobalSettings::stageID = curSel;
    const int stall = GlobalSettings::stageSel;
    const int seen = pd ? pd->GetStageTutorial() : 0;
    const int lessons = GameData::GetMaxTutorialCount(stall);

    PlaySfx("Start");
    if (blockInteract) blockInteract->SetActive(true);
    UtilityScript::SetCanvasActive(mainCanvas, false);

    const StallDef* def = StallDef::Get(stall);
    // A stall whose lesson scene is not built yet still lets its stages be played.
    const bool lesson = seen < lessons && seen <= curSel && curSel < lessons && (!def || def->HasLesson(curSel)) &&
                        eng::World::HasScene(targetStage + "_Tutorial");
    if (GameSystem::instance) GameSystem::instance->GotoScene(lesson ? targetStage + "_Tutorial" : targetStage);
}

// Takes the last entered stage instead of the one shown, then goes through the same entry check,
// payment and lesson choice.
void StageDetail::ReplayStage() {
    curSel = GlobalSettings::stageID;
    EnterStage();
}

eng::SpritePtr StageDetail::GetGameIcon() const { return gameIcon ? gameIcon->sprite : nullptr; }

const eng::MethodTable* StageDetail::Methods() const {
    static const eng::MethodTable t =
        eng::MethodTable(Component::Methods())
            .Method("TogglerBooster", static_cast<void (StageDetail::*)(int)>(&StageDetail::TogglerBooster))
            .Method("EnterStage", &StageDetail::EnterStage)
            .Method("ReplayStage", &StageDetail::ReplayStage)
            .Method("SetShow", &StageDetail::SetShow)
            .Method("ShowDetail", &StageDetail::ShowDetail);
    return &t;
}

// playerStageInfo is left out because it points at player data, not at an object copied along with
// the panel.
void StageDetail::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, mainCanvas, gameIcon, stageName, starGroup, stars, stageTypeTxt, typeIcon, goalGroup, goalText, playerHigh, highScoreTxt, ruleActive, timeTxt, boosterText, boosterBox, boosterTotal, backBtn, blockInteract);
}
