/*
 * Builds the stage path from the saved progress of one stall and answers taps on its points. Start
 * pairs the children of pointGroup with stage indices, then SetStage closes the points, reopens
 * the won ones and the one after the last win, and hands the stall to the panels. Opening a point
 * gives it a tap handler and its stage number as text, which ShowDetail turns back into an index.
 * GlobalSettings::stageSel is the shared selection, so SetStage writes it before it reads the
 * profile or sets up a panel.
 */
#include "game/Stage/StageManager.h"


#include <algorithm>
#include <charconv>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/ui_graphic.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Stage/SelectTutorial.h"
#include "game/Stage/StageDetail.h"
#include "game/Stage/StageSelector.h"
#include "game/Stage/StageUpgrade.h"
#include "game/Tutorial/TutorialList.h"
#include "game/Utility/SoundController.h"

namespace {

constexpr int kMaxStars = 3;

// Does nothing while no sound controller exists, so callers need no check of their own.
void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

// A saved star count outside 0..3 comes from a damaged file: show what a stage can hold.
int StarsOf(const StageInfo& info, int stage) {
    // A record without a star list, or with one shorter than the path, reads as no stars for the
    // stages it lacks.
    if (!info.clearStars || stage < 0 || stage >= static_cast<int>(info.clearStars->size())) return 0;
    return std::clamp<int>((*info.clearStars)[static_cast<size_t>(stage)], 0, kMaxStars);
}

}  // namespace

void StageManager::Start() {
    // Both lists get one entry per stage, null where the scene has fewer points than stageCount or
    // a point lacks the component. An index thus means the same stage in both, and users check for
    // null.
    stageSelect.assign(static_cast<size_t>(std::max(stageCount, 0)), nullptr);
    stageInteract.assign(stageSelect.size(), nullptr);
    for (int i = 0; i < static_cast<int>(stageSelect.size()); ++i) {
        if (!pointGroup || i >= pointGroup->childCount()) break;
        eng::GameObject* point = pointGroup->GetChild(i)->gameObject();
        stageSelect[static_cast<size_t>(i)] = point->GetComponent<StageSelector>();
        stageInteract[static_cast<size_t>(i)] = point->GetComponent<InteractListener>();
    }
    SetStage();
}

void StageManager::SetStage() {
    const int stall = isTutorial ? 0 : GlobalSettings::stageSel;
    // The profile's per-stall operations and the stage panel's lesson rule read the selected
    // stall: it must be the one shown here (the tutorial shows khanom chin whatever the map chose).
    GlobalSettings::stageSel = stall;

    static StageInfo none;
    none = StageInfo();
    const StageInfo& info = PlayerData::instance ? PlayerData::instance->GetStageInfo(stall) : none;
    // A stall not built yet has place -1: keep the scene's own picture then.
    if (photo && info.placeID >= 0 && info.placeID < static_cast<int>(photoSprite.size()))
        photo->sprite = photoSprite[static_cast<size_t>(info.placeID)];
    stageName = stall >= 0 && stall < static_cast<int>(allStage.size()) ? allStage[static_cast<size_t>(stall)] : "";

    const int points = static_cast<int>(stageSelect.size());
    for (int i = 0; i < points; ++i) ShowOpen(i, false);
    int last = -1;
    int total = 0;
    // Without a star on stage 0 the rest of the saved list is ignored: 0, 3, 2 gives a total of 0
    // and opens stage 0 alone. With 3, 2, 0, 1 the total is 6 and last is 3, so stage 4 opens
    // while stage 2 stays closed.
    if (StarsOf(info, 0) > 0) {
        for (int i = 0; i < points; ++i) {
            const int stars = StarsOf(info, i);
            if (stageSelect[static_cast<size_t>(i)]) stageSelect[static_cast<size_t>(i)]->SetStar(stars);
            if (stars >= 1) {
                last = i;
                SetPlayable(i);
            }
            total += stars;
        }
    }
    // last is still -1 when nothing was won, which opens stage 0. With ten stages all won last is
    // 9, 9 < 9 fails and no next point is marked.
    if (last < stageCount - 1 && last + 1 < points) {
        SetPlayable(last + 1);
        if (StageSelector* next = stageSelect[static_cast<size_t>(last + 1)]; next && next->focusFlag)
            next->focusFlag->SetActive(true);
    }

    if (stageDetail) stageDetail->Initial(stageName, stall);
    if (stageUpgrade) stageUpgrade->Initial(stall);
    if (currency) currency->UpdateSelf();
    // Ten stages at three stars make 30, so 29 still shows as a number and a full stall shows the
    // word.
    if (starText) starText->text = total < 30 ? std::to_string(total) : "Mastered!";

    if (isTutorial) {
        if (tutorialGuide) tutorialGuide->StartCoroutine(tutorialGuide->SetTutorial0());
    } else {
        if (tutorial) tutorial->SetList(stageName);
        // Any other language keeps the pictures the two images already have.
        if (GlobalSettings::lang == "EN") {
            if (rankingImg) rankingImg->sprite = rankingEN;
            if (tutorialImg) tutorialImg->sprite = tutorialEN;
        }
    }
}

// Precondition: stage lies within stageInteract. SetStage passes only indices below its point
// count.
void StageManager::SetPlayable(int stage) {
    InteractListener* point = stageInteract[static_cast<size_t>(stage)];
    if (!point) return;
    // ShowDetail parses this text, so it must stay plain digits.
    point->selfText = std::to_string(stage);
    point->onTap = [this](InteractListener* tapped) { ShowDetail(tapped); };
    point->SetCollider(true);
    ShowOpen(stage, true);
}

// A stage not open yet is greyed, its number faint, so that it does not pass for one to play.
void StageManager::ShowOpen(int stage, bool open) {
    const size_t i = static_cast<size_t>(stage);
    if (InteractListener* point = stageInteract[i]; point && point->selfSprite)
        point->selfSprite->color = open ? eng::Color{1, 1, 1, 1} : eng::Color{0.55f, 0.55f, 0.58f, 1};
    if (StageSelector* sel = stageSelect[i]; sel && sel->stageNumber)
        if (auto* number = sel->stageNumber->GetComponent<eng::SpriteRenderer>()) number->color = {1, 1, 1, open ? 1.f : 0.45f};
}

void StageManager::ShowDetail(InteractListener* stagePoint) {
    if (!stagePoint) return;
    int stage = -1;
    const std::string& code = stagePoint->selfText;
    const auto [end, err] = std::from_chars(code.data(), code.data() + code.size(), stage);
    // The whole text must be a number: 7 passes, 7a stops at the letter and an empty text is an
    // error. Both failures end in the log with no panel opened.
    if (err != std::errc() || end != code.data() + code.size()) {
        eng::Log("ShowDetail: no stage " + code);
        return;
    }
    PlaySfx("Choose");
    if (stageDetail) {
        stageDetail->SetShow(true);
        stageDetail->ShowDetail(stage);
    }
    if (isTutorial) {
        // The points stop taking taps before the next tutorial step starts, so the chosen stage
        // stays fixed meanwhile.
        for (InteractListener* point : stageInteract)
            if (point) point->SetCollider(false);
        if (tutorialGuide) StartCoroutine(tutorialGuide->SetTutorial1());
    }
}

void StageManager::EnterNextTutorial() {
    if (entering) return;
    // Never cleared, so a second press during the scene change neither updates the profile nor
    // asks for the scene again.
    entering = true;
    if (stageDetail) stageDetail->SetShow(false);
    GlobalSettings::stageID = 0;
    if (PlayerData::instance) PlayerData::instance->UpdateBaseTurorialTo2();
    if (GameSystem::instance) GameSystem::instance->GotoScene("GameKanomjeen_Tutorial");
}

const eng::MethodTable* StageManager::Methods() const {
    // Built on the first call and shared by all instances.
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("SetStage", &StageManager::SetStage)
                                          .Method("EnterNextTutorial", &StageManager::EnterNextTutorial);
    return &t;
}

std::vector<std::string> StageManager::StallScenes() {
    std::vector<std::string> scenes;
    // SetStage indexes this list by stall, so its order must stay that of StallDef::Get.
    for (int i = 0; i < StallDef::Count(); ++i) scenes.push_back(StallDef::Get(i)->PlayScene());
    return scenes;
}

void StageManager::RemapCopy(const eng::CopyMap& m) {
    // Lists the fields that point at scene objects; sprites and plain values are left out, since a
    // copy can share them.
    m(photo, starText, pointGroup, tutorial, stageSelect, stageInteract, stageDetail, stageUpgrade, currency, tutorialGuide, rankingImg, tutorialImg);
}
