/*
 * Drives the display of a stall from its header to its result panel. Other code pushes values in
 * through the setters, which write labels, icons and bars and skip widgets that are not assigned.
 * SetLadder stores the star thresholds that UpdateGoal measures progress against, so it has to
 * come before the first progress update. SetResult stores the quiz that is due, and Replay and
 * Exit ask it before they act. Leaving clears the boosters and hands the scene change to
 * GameSystem.
 */
#include "game/Main/GameUIControl.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/ui_rect.h"
#include "game/Gameplay/ComboCounter.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Main/QuizControl.h"
#include "game/Stage/StageDetail.h"
#include "game/Utility/NumberFormat.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/TimehandlerUI.h"
#include "game/Utility/UtilityScript.h"

namespace {

void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Bounds-checked read: an index outside the list gives the fallback, which is null for pointers
// and 0 for numbers unless the caller passes one. This lets lists of different lengths be walked
// with one index.
template <class T>
T At(const std::vector<T>& list, int i, T fallback = {}) {
    return (i >= 0 && i < static_cast<int>(list.size())) ? list[i] : fallback;
}

// A row without this child gives null. CollectRows stores that null too, so the label lists keep
// the same index as the rows.
eng::Text* TextOfChild(eng::Transform* row, int i) {
    if (!row || i >= row->childCount()) return nullptr;
    return row->GetChild(i)->gameObject()->GetComponent<eng::Text>();
}

void ClearBoosters() {
    if (PlayerData::instance) PlayerData::instance->ResetTempBoost();
}

const eng::Color kGoalGreen{0, 1, 0, 1};
const eng::Color kGoalYellow{1, 235.f / 255.f, 4.f / 255.f, 1};

}  // namespace

// ---------- first frame ----------

void GameUIControl::Start() {
    // The ladder may already be drawn when the stall set up before this first frame.
    if (starScore.empty()) starScore = {0, 0, 0};
    CollectRows();
}

// Runs once, from Start or from SetStage, whichever comes first. Rows added to the groups later
// are not picked up.
void GameUIControl::CollectRows() {
    if (rowsCollected) return;
    rowsCollected = true;
    if (upgradeGroup) {
        // Child 0 is the heading, so five children give four rows, and an empty group gives 0
        // instead of -1.
        upgradeCount = std::max(0, upgradeGroup->childCount() - 1);
        upgradeText.clear();
        upgradeLvText.clear();
        for (int i = 1; i <= upgradeCount; ++i) {
            eng::Transform* row = upgradeGroup->GetChild(i);
            upgradeText.push_back(TextOfChild(row, 0));
            upgradeLvText.push_back(TextOfChild(row, 1));
        }
    }
    if (boosterGroup) {
        boosterCount = std::max(0, boosterGroup->childCount() - 1);
        boosterObj.clear();
        for (int i = 1; i <= boosterCount; ++i) boosterObj.push_back(boosterGroup->GetChild(i)->gameObject());
    }
}

// ---------- header ----------

void GameUIControl::SetStage(const std::string& stageName, const std::vector<std::string>& upgradeName,
                             const std::vector<int>& upgradeLv, const std::vector<bool>& boosterActive, int modeNum) {
    // The stall can call this before Start has run, and the loops below need the collected rows
    // and counts.
    CollectRows();
    SetText(stageTxt, stageName);
    if (modeIcon) {
        // A mode without a sprite clears the icon, and sizing is skipped because there is no
        // picture to take a size from.
        modeIcon->sprite = At(modeSprite, modeNum);
        if (modeIcon->sprite) modeIcon->SetNativeSize();
    }

    bool anyRow = false;
    for (int i = 0; i < upgradeCount; ++i) {
        // A list shorter than the rows counts as level 0, which hides the remaining rows.
        const int level = At(upgradeLv, i, 0);
        eng::Text* name = At(upgradeText, i);
        eng::Text* lv = At(upgradeLvText, i);
        // Row i sits at child i + 1, after the heading.
        eng::GameObject* row = upgradeGroup && i + 1 < upgradeGroup->childCount()
                                   ? upgradeGroup->GetChild(i + 1)->gameObject()
                                   : nullptr;
        if (level <= 0) {
            Show(row, false);
            continue;
        }
        SetText(name, At(upgradeName, i, std::string()));
        // A level past the last one (a damaged save) reads as the top level.
        SetText(lv, level >= 3 ? "Lv.MAX" : "Lv." + std::to_string(level));
        Show(row, true);
        anyRow = true;
    }
    // With no row to show, the whole group goes, heading included.
    if (upgradeGroup) upgradeGroup->gameObject()->SetActive(anyRow);

    bool anyBooster = false;
    for (int i = 0; i < boosterCount; ++i) {
        // Boosters missing from the list count as off.
        const bool on = i < static_cast<int>(boosterActive.size()) && boosterActive[i];
        Show(At(boosterObj, i), on);
        anyBooster = anyBooster || on;
    }
    if (boosterGroup) boosterGroup->gameObject()->SetActive(anyBooster);
}

// stageID counts from 0, so the first stage reads "TUTORIAL - 1".
void GameUIControl::SetStageOpen() { SetText(stageTxt, "TUTORIAL - " + std::to_string(GlobalSettings::stageID + 1)); }

// The banner takes input while it shows, which keeps presses off the display for the two seconds.
eng::Routine GameUIControl::StageInitial() {
    if (stageInit) {
        stageInit->alpha = 1;
        stageInit->interactable = true;
        stageInit->blocksRaycasts = true;
    }
    co_await eng::WaitSeconds(2.0f);
    if (stageInit) {
        stageInit->alpha = 0;
        stageInit->interactable = false;
        // A banner that has gone must not take the presses meant for the display.
        stageInit->blocksRaycasts = false;
    }
}

void GameUIControl::SetRuleActive(const std::vector<bool>& activeBool) {
    // The smaller of the two counts bounds the loop, so icons past ruleNum are left as they are.
    // An icon without a matching flag is hidden.
    const int n = std::min(ruleNum, static_cast<int>(ruleActive.size()));
    for (int i = 0; i < n; ++i) Show(ruleActive[i], i < static_cast<int>(activeBool.size()) && activeBool[i]);
}

// ---------- counters ----------

void GameUIControl::SetScore(int newValue) { SetText(scoreTxt, NumberFormat::Grouped(newValue)); }

void GameUIControl::SetHeart(int newValue) { SetText(heartTxt, NumberFormat::Grouped(newValue)); }

void GameUIControl::SetMoney(int newValue) { SetText(moneyTxt, NumberFormat::Grouped(newValue)); }

// A missing step reads as 0, so a short or empty ladder is still usable.
int GameUIControl::Threshold(int i) const { return At(starScore, i, 0); }

void GameUIControl::SetLadder(const std::vector<int>& points) {
    starScore = points;
    const float top = static_cast<float>(Threshold(2));
    // Without a 3-star threshold there is no scale to place the marks on.
    if (goalFill && top > 0) {
        // Marks are placed in proportion to the 3-star threshold. With a bar 600 wide and
        // thresholds 100, 250 and 500, they land at x = 120 and x = 300.
        const float w = goalFill->rectTransform()->width();
        for (int i = 0; i < 2; ++i)
            if (eng::RectTransform* mark = At(goalLine, i))
                mark->SetAnchoredPosition({w * static_cast<float>(Threshold(i)) / top, -20});
    }
    // A new ladder also puts bar and label back to zero progress.
    UpdateGoal(0);
}

void GameUIControl::UpdateGoal(int progress) {
    eng::Log("UpdateGoal: " + std::to_string(progress));
    // With thresholds 100, 250 and 500, progress 120 shows "120/250" in white with the bar at
    // 0.24. Progress 300 shows "300/500" in green, and from 500 on the label is yellow and the bar
    // full.
    const int t1 = Threshold(0), t2 = Threshold(1), t3 = Threshold(2);
    // The bar is measured against the top threshold, not the next one shown in the label. With an
    // empty ladder and progress 0 the comparison fails, so the bar is full and nothing is divided
    // by zero.
    if (goalFill) goalFill->SetFillAmount(progress < t3 ? static_cast<float>(progress) / static_cast<float>(t3) : 1.f);
    int next = t3;
    eng::Color color = kGoalYellow;
    if (progress < t1) {
        next = t1;
        color = eng::Color::White();
    } else if (progress < t2) {
        next = t2;
        color = eng::Color::White();
    } else if (progress < t3) {
        color = kGoalGreen;
    }
    if (goalTxt) {
        goalTxt->color = color;
        goalTxt->text = NumberFormat::Grouped(progress) + "/" + NumberFormat::Grouped(next);
    }
}

void GameUIControl::UpdateCookies(int curCookies) {
    SetText(cookiesText, std::to_string(curCookies));
    // The icon turns half transparent when no cookies are left.
    if (cookiesImg) cookiesImg->color = {1, 1, 1, curCookies <= 0 ? 0.5f : 1.f};
}

// The global flag, the blocker over the play area and the play timer change together, so calling
// it again with the same value does no harm.
void GameUIControl::SetPause(bool isPause) {
    GlobalSettings::isPause = isPause;
    Show(blockBG, isPause);
    if (timer) timer->stop = isPause;
}

// ---------- result ----------

void GameUIControl::SetResult(int score, int coin, int cookies, int star, int newTrophy, int qID) {
    SetText(scoreResultTxt, NumberFormat::Grouped(score));
    // A reward of zero or less hides its whole row, and its label keeps the old text.
    Show(coinResult, coin > 0);
    if (coin > 0) SetText(coinResultTxt, "x " + NumberFormat::Grouped(coin));
    Show(cookiesResult, cookies > 0);
    if (cookies > 0) SetText(cookiesResultTxt, "x " + NumberFormat::Grouped(cookies));

    UtilityScript::SetCanvasActive(resultCanvas, true);

    if (star > 0) {
        PlaySfx("Clear");
        // Stars fill from the left: with star = 2, entries 0 and 1 show and the rest are hidden.
        for (int i = 0; i < static_cast<int>(stars.size()); ++i) Show(stars[i], i < star);
    } else {
        PlaySfx("Lose");
        for (auto* s : stars) Show(s, false);
        if (resultText) {
            resultText->text = "FAIL";
            resultText->color = {1, 0, 0, 1};
        }
        // An image without a matching fail icon loses its sprite.
        for (int i = 0; i < static_cast<int>(resultImg.size()); ++i)
            if (resultImg[i]) resultImg[i]->sprite = At(failIcon, i);
    }

    // Negative means no new trophy; 0 is a valid one.
    if (newTrophy < 0) {
        Show(trophyResult, false);
    } else {
        Show(trophyResult, true);
        if (trophyResultImg) {
            // The icon name joins stall and trophy: stall 3 with trophy 1 loads "TrophyIcon/3_1".
            trophyResultImg->sprite = eng::Resources::LoadSprite("TrophyIcon/" + std::to_string(GlobalSettings::stageSel) +
                                                                 "_" + std::to_string(newTrophy));
            if (trophyResultImg->sprite) trophyResultImg->SetNativeSize();
        }
    }

    // Boosters are used up once the result is in, so a replay starts without them.
    ClearBoosters();
    eng::Log("qID: " + std::to_string(qID));
    // Kept until the player presses Replay or Exit, where AskQuizThen uses it up.
    quizNum = qID;
}

// ---------- leaving the result panel ----------

void GameUIControl::AskQuizThen(void (GameUIControl::*action)()) {
    // Without a quiz due, or without a quiz panel, the action runs straight away.
    if (quizNum < 0 || !quiz) {
        quizNum = -1;
        (this->*action)();
        return;
    }
    UtilityScript::SetCanvasActive(resultCanvas, false);
    const int due = quizNum;
    quizNum = -1;  // asked once: a cancelled replay does not ask again
    // The answer arrives later, when this display may already be gone. The callback therefore
    // holds a Ref and does nothing if it has become null.
    eng::Ref<GameUIControl> self(this);
    quiz->SetQuestion(due, [self, action] {
        if (GameUIControl* ui = self.get()) (ui->*action)();
    });
}

void GameUIControl::Replay() {
    PlaySfx("Button1");
    AskQuizThen(&GameUIControl::ReplayAction);
}

void GameUIControl::ReplayAction() {
    UtilityScript::SetCanvasActive(resultCanvas, false);
    if (currency) currency->UpdateSelf();
    if (!stageDetail) return;
    // The stage panel is set up for the current stall first, then switched to the stage just
    // played, and shown last.
    stageDetail->Initial(GlobalSettings::curStage, GlobalSettings::stageSel);
    stageDetail->ShowDetail(GlobalSettings::stageID);
    stageDetail->SetShow(true);
}

// The way back from ReplayAction: the stage panel closes and the result returns with its earlier
// contents.
void GameUIControl::CancelReplay() {
    if (stageDetail) stageDetail->SetShow(false);
    UtilityScript::SetCanvasActive(resultCanvas, true);
}

void GameUIControl::Exit() {
    PlaySfx("Button1");
    AskQuizThen(&GameUIControl::ExitAction);
}

void GameUIControl::ExitAction() { LeaveStall("SelectScene"); }

// Unlike Exit, this goes directly to the map and leaves a due quiz unasked.
void GameUIControl::ExitToMap() {
    PlaySfx("Button1");
    LeaveStall("MapScene");
}

// Shared by both ways out. The display is switched off before the scene change, so its buttons
// take no second press while the load runs. GotoScene may still redirect the name to a tutorial
// variant.
void GameUIControl::LeaveStall(const std::string& scene) {
    GlobalSettings::isBlock = false;
    ClearBoosters();
    UtilityScript::SetCanvasActive(selfCanvas, false);
    if (GameSystem::instance) GameSystem::instance->GotoScene(scene);
}

const eng::MethodTable* GameUIControl::Methods() const {
    // Built on the first call and shared by all displays, on top of the entries from Component.
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetPause", &GameUIControl::SetPause)
                                          .Method("Replay", &GameUIControl::Replay)
                                          .Method("Exit", &GameUIControl::Exit)
                                          .Method("ExitToMap", &GameUIControl::ExitToMap)
                                          .Method("CancelReplay", &GameUIControl::CancelReplay)
                                          .Method("SetStageOpen", &GameUIControl::SetStageOpen)
                                          .Coroutine("StageInitial", &GameUIControl::StageInitial);
    return &t;
}

void GameUIControl::RemapCopy(const eng::CopyMap& m) {
    // The widget pointers go through the map, including the lists filled by CollectRows. The
    // sprite lists, counts and flags are not passed.
    m(selfCanvas, scoreTxt, heartTxt, moneyTxt, goalTxt, goalFill, comboCounter, timer, ruleActive, cookiesImg, cookiesText, modeIcon, stageInit, stageTxt, upgradeGroup, upgradeText, upgradeLvText, boosterGroup, boosterObj, blockBG, resultCanvas, stars, resultImg, resultText, scoreResultTxt, coinResult, coinResultTxt, cookiesResult, cookiesResultTxt, trophyResult, trophyResultImg, goalLine, stageDetail, currency, quiz);
}
