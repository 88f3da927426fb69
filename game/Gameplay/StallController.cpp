/*
 * Prepares one stage of a stall and then starts play or the lesson. A first step reads the stage's
 * data and table line, passes limits, goals and stars to the spawner and the stage controller, and
 * builds the list of served menus; a second step turns upgrade levels into multipliers and fills
 * the header. The second step depends on stageData and objectiveMode from the first, so their
 * order is fixed. Once set up, the controller answers the spawner's requests for orders through
 * the menuGenerate callback, drawing on menuList and featuringMenu.
 */
#include "game/Gameplay/StallController.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Main/GameData.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Tutorial/LessonFramework.h"

// def is kept as a reference, so the definition must outlive the controller, while the stage table
// is copied. allMenu, defaultScore and defaultCoin are filled side by side, so one menu index
// reads all three.
StallController::StallController(const StallDef& stall)
    : def(stall),
      stallIndex(stall.index),
      baseCombo(stall.comboTime),
      playScene(stall.PlayScene()),
      stageTable(stall.stages),
      menuPath(stall.folder + "/") {
    for (const MenuDef& m : stall.menus) {
        allMenu.push_back(m.code);
        defaultScore.push_back(m.score);
        defaultCoin.push_back(m.coin);
    }
}

void StallController::Awake() { GlobalSettings::curStage = playScene; }

void StallController::Start() { StartCoroutine(WaitSetup()); }

// Play or lesson starts only after SetUpStage has ended, as both rely on the values it hands out.
// In a lesson, the stage controller's opening runs to its end before the spawner is frozen and the
// lesson takes over.
eng::Routine StallController::WaitSetup() {
    co_await SetUpStage();
    GameplayComponent* gc = GameplayComponent::main.get();
    if (!isTutorial) {
        if (gc) gc->StartGame(baseCombo);
        co_return;
    }
    if (gc) {
        // Run on the stage controller, whose members it uses; wait for its end here.
        eng::RoutineHandle opening = gc->StartCoroutine(gc->StartTutorialRoutine());
        co_await opening;
    }
    if (GameCustomer* cust = GameCustomer::instance.get()) {
        cust->isTutorial = true;
        // Overrides the heart setting from SetUpStep1, which follows the stage's objective mode.
        cust->SetHeart(false);
        cust->SetFreeze();
    }
    StartLesson(&transform());
}

// Step 2 reads what step 1 stored, so the two may not be swapped. The last wait delays the caller
// too: play starts about 0.3 s after set-up begins.
eng::Routine StallController::SetUpStage() {
    co_await eng::WaitSeconds(0.1f);
    SetUpStep1();
    co_await eng::WaitSeconds(0.1f);
    SetUpStep2();
    co_await eng::WaitSeconds(0.1f);
}

// The lesson gets its pointer to this stall before StartTutorial, so its first step can already
// use it.
void StallController::StartLesson(eng::Transform* playGroup) {
    if (LessonFramework* lesson = LessonClass()) {
        lesson->stall = this;
        lesson->StartTutorial(playGroup);
    }
    else eng::Log("No lesson to start in " + playScene);
}

const StallStage& StallController::StageLine(int stage) const {
    static const StallStage kNone;
    if (stageTable.empty()) return kNone;
    const int last = static_cast<int>(stageTable.size()) - 1;
    return stageTable[static_cast<size_t>(std::clamp(stage, 0, last))];
}

bool StallController::OnMenuList(int menuIndex) const {
    return std::find(menuList.begin(), menuList.end(), menuIndex) != menuList.end();
}

void StallController::SetUpStep1() {
    allSprite = eng::Resources::LoadAllSprites(menuPath + "requestMenu");
    stageID = GlobalSettings::stageID;
    stageData = GameData::GetStageData(stallIndex, stageID);

    objectiveMode = 0;
    // These values stand for a stage number outside 0 to kStageCount - 1: mode 0, a goal of 0
    // taken from the first star, and all three restrictions set.
    std::vector<int> stars = {0, 1, 2};
    std::vector<bool> restrict = {true, true, true};
    if (stageID >= 0 && stageID < kStageCount) {
        objectiveMode = stageData.modeNum;
        stars = stageData.starPoint;
        restrict = stageData.restrict;
    }
    const int playTime = stageData.playTime;
    const int goal = stars.empty() ? 0 : stars[0];

    const StallStage& line = StageLine(stageID);
    menuList = line.menuList;
    ingreList = line.ingreList;
    featuringMenu = line.featuringMenu;
    // The hook runs while menuList still holds the entries as listed, before ExpandMenus.
    // featuringCount is taken afterwards, so a hook that changes featuringMenu is counted
    // correctly.
    OpenStage(line);

    featuringCount = static_cast<int>(featuringMenu.size());
    // Widens the draw in CreateRequestMenu by one for each featured dish: from 3, two featured
    // dishes give 5, so a later dish is featured by that draw once in 5 on average.
    featRange = featRange + featuringCount;
    // With nothing to feature, the guaranteed first featured dish counts as already given.
    spawnedFeaturing = featuringCount == 0;

    GameCustomer* cust = GameCustomer::instance.get();
    GameplayComponent* gc = GameplayComponent::main.get();
    if (cust) cust->SetValue(stageData.maxMenu, stageData.customerCap, stageData.cooldown, stageData.waitRate);
    if (gc) {
        gc->SetPlayTime(playTime);
        gc->SetGoal(objectiveMode, goal, restrict);
        gc->SetStarPoint(stars);
    }
    if (cust) {
        cust->SetHeart(objectiveMode == 1);
        // The spawner keeps this callback, so it holds a Ref instead of a bare this: once the
        // controller is gone, a request gets an empty order.
        eng::Ref<StallController> self(this);
        cust->menuGenerate = [self](int reqCount) {
            StallController* c = self.get();
            return c ? c->CreateRequestMenu(reqCount) : MenuData{};
        };
    }

    // From here on menuList holds indices into allMenu, which the random orders and OnMenuList
    // count on.
    menuList = ExpandMenus(menuList);
    menuCount = static_cast<int>(menuList.size());
    std::vector<std::string> codes;
    std::vector<int> scores, coins;
    for (int m : menuList) {
        // A bad index is left out of codes, scores and coins together, so the three lists stay
        // aligned.
        if (m < 0 || m >= static_cast<int>(allMenu.size())) {
            eng::Log("No menu " + std::to_string(m) + " in " + playScene);
            continue;
        }
        const auto k = static_cast<size_t>(m);
        codes.push_back(allMenu[k]);
        scores.push_back(k < defaultScore.size() ? defaultScore[k] : 0);
        coins.push_back(k < defaultCoin.size() ? defaultCoin[k] : 0);
    }
    // A featured dish the stage does not serve would score nothing when served.
    for (int f : featuringMenu) {
        // Featured entries may be numbered differently from menus, so they are translated before
        // the look-up in the expanded list. A miss is only logged; the entry stays in
        // featuringMenu.
        const int m = FeaturedMenuIndex(f);
        if (!OnMenuList(m))
            eng::Log("Featured menu not served at this stage: " +
                     (m >= 0 && m < static_cast<int>(allMenu.size()) ? allMenu[static_cast<size_t>(m)]
                                                                      : std::to_string(m)));
    }
    // The stage controller's lists follow the order of menuList, not the stall's menu index: with
    // menuList {2, 5}, its entry 0 is allMenu[2] and its entry 1 is allMenu[5].
    if (gc) {
        gc->allMenu = std::move(codes);
        gc->allScore = std::move(scores);
        gc->allCoin = std::move(coins);
    }
}

// Picks one multiplier per upgrade slot from the slot's table by the player's level. Without
// player data each level counts as 0.
void StallController::SetUpStep2() {
    RecordInts noLevels(4, 0);
    RecordInts& levels = PlayerData::instance ? PlayerData::instance->GetUpgradeInfo(stallIndex) : noLevels;
    const std::vector<UpgradeStageData> slots = GameData::GetStageData(stallIndex);

    // The header may show a row for any level above 0, so it gets a name for each of them.
    std::vector<std::string> desc(std::max<size_t>(slots.size(), 4));
    // At least four entries, each 1, so mult[0] to mult[3] can be read even if the stall has fewer
    // slots or a slot has an empty table.
    std::vector<float> mult(std::max<size_t>(slots.size(), 4), 1.0f);
    for (size_t i = 0; i < slots.size(); ++i) {
        desc[i] = slots[i].effectDesc;
        const std::vector<float>& m = slots[i].muliplier;
        if (m.empty()) continue;
        int lv = i < levels.size() ? levels[i] : 0;
        // Levels come from the save file: one out of the table's range takes its nearest end.
        const int top = static_cast<int>(m.size()) - 1;
        // With a table of 4 values, level 6 is read as 3 and level -1 as 0. lv is a copy, so the
        // stored level keeps its value and the header receives it unclamped.
        if (lv < 0 || lv > top) {
            eng::Log("Upgrade level out of range: " + std::to_string(lv));
            lv = std::clamp(lv, 0, top);
        }
        mult[i] = m[static_cast<size_t>(lv)];
    }

    GameplayComponent* gc = GameplayComponent::main.get();
    if (gc) gc->SetUpgrades(mult[0], mult[1]);
    if (GameCustomer* cust = GameCustomer::instance.get()) cust->SetRate(mult[2]);
    // The hook is called only if the stall's data has a fourth slot; otherwise its cooking time
    // stays as it was.
    if (slots.size() > 3) SetCookTime(mult[3]);

    // The header is reached through the stage controller. Without it the step ends here, with the
    // multipliers already handed over.
    GameUIControl* ui = gc ? gc->ui : nullptr;
    if (!ui) return;
    if (!isTutorial) {
        const std::vector<bool> noBoost(4, false);
        const std::vector<bool>& boost = PlayerData::instance ? PlayerData::instance->tempBooster : noBoost;
        ui->SetStage(stageData.stageName, desc, levels, boost, objectiveMode);
    } else {
        ui->SetStage("", {"", "", "", ""}, {0, 0, 0, 0}, {false, false, false, false}, 0);
    }
}

// Chooses each dish separately, so an order may repeat one. The first dish after set-up is a
// featured one if there are any; later ones are featured when the draw from featRange gives 0, and
// otherwise come evenly from menuList. A reqCount of 0 gives an empty order.
MenuData StallController::CreateRequestMenu(int reqCount) {
    std::vector<int> picked;
    for (int i = 0; i < reqCount; ++i) {
        int m = -1;
        if (!spawnedFeaturing) {
            spawnedFeaturing = true;
            m = GetFeaturingMenu();
        } else if (featuringCount > 0 && eng::Random::Range(0, featRange) == 0) {
            m = GetFeaturingMenu();
        }
        // Also reached when GetFeaturingMenu gave -1. The smaller of menuCount and the list's size
        // bounds the draw, so the index stays inside the list even if the two differ.
        if (m < 0 && menuCount > 0 && !menuList.empty())
            m = menuList[static_cast<size_t>(eng::Random::Range(0, std::min(menuCount, static_cast<int>(menuList.size()))))];
        if (m >= 0) picked.push_back(m);
    }
    return CreateMenu(picked);
}

// Returns -1 when nothing is featured, which sends the caller to menuList. The entry goes on to
// CreateMenu as it is, without passing through FeaturedMenuIndex.
int StallController::GetFeaturingMenu() {
    if (featuringMenu.empty()) return -1;
    if (featuringCount > 1)
        return featuringMenu[static_cast<size_t>(
            eng::Random::Range(0, std::min(featuringCount, static_cast<int>(featuringMenu.size()))))];
    return featuringMenu[0];
}

// Names and pictures are added in pairs, so they share one index; a menu without a picture gets a
// null one. Unknown indices are dropped, so the order may be shorter than the list asked for.
MenuData StallController::CreateMenu(const std::vector<int>& menuIndex) {
    MenuData data;
    for (int m : menuIndex) {
        if (m < 0 || m >= static_cast<int>(allMenu.size())) {
            eng::Log("No menu " + std::to_string(m) + " in " + playScene);
            continue;
        }
        const auto k = static_cast<size_t>(m);
        data.menuName.push_back(allMenu[k]);
        data.menuSprite.push_back(k < allSprite.size() ? allSprite[k] : nullptr);
    }
    return data;
}

void StallController::CreateFixRequest(int slot, const std::vector<int>& menuIndex) {
    MenuData order = CreateMenu(menuIndex);
    // Such a dish is taken when served but scores nothing.
    if (GameplayComponent* gc = GameplayComponent::main.get())
        for (const std::string& code : order.menuName)
            if (gc->MenuIndex(code) < 0) eng::Log("Lesson menu not served at this stage: " + code);
    // The order is moved away here, so the check of its codes has to come first.
    if (GameCustomer* cust = GameCustomer::instance.get()) cust->SpawnTutorialCustomer(slot, std::move(order));
}

const eng::MethodTable* StallController::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Coroutine("WaitSetup", &StallController::WaitSetup)
                                          .Coroutine("SetUpStage", &StallController::SetUpStage);
    return &t;
}
