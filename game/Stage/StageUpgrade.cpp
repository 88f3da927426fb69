/*
 * Shows the upgrades of one stall as rows and sells the next level of a chosen one. Initial loads
 * the stall's data and builds the rows; a tap on a row comes back through OnSlot to
 * ShowUpgradeDetail, which stores the slot, level and price in curSel, curSlotLv and curCost.
 * PurchaseUpgrade works from those three, so it has to follow ShowUpgradeDetail, and
 * CloseUpgradeBox resets them. Levels are read from the profile's record through LevelOf each time
 * rather than kept in the rows.
 */
#include "game/Stage/StageUpgrade.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameData.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Stage/StageUpgradeSlot.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

void PlaySfx(const std::string& key) {
    if (SoundController::instance) SoundController::instance->PlaySfx(key);
}

template <class List, class T = typename List::value_type>
T At(const List& list, int i, T fallback = {}) {
    // An index outside the list, such as the icon value -1, yields the fallback instead of reading
    // past the end.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

}  // namespace

void StageUpgrade::Initial(int stageNum) {
    selStage = stageNum;
    if (gameIcon) gameIcon->sprite = eng::Resources::LoadSprite(iconPath + std::to_string(stageNum));
    upgradeSprite = eng::Resources::LoadAllSprites("upgradeIcon");
    // Points into the profile's record instead of copying it, so LevelOf sees what is stored there
    // now.
    playerStageInfo = PlayerData::instance ? &PlayerData::instance->GetStageInfo(stageNum) : nullptr;
    upgradeData = GameData::GetStageData(stageNum);
    slotNum = static_cast<int>(upgradeData.size());

    // A second call draws the stall afresh instead of adding rows to the old ones.
    for (StageUpgradeSlot* old : slot)
        if (old) eng::Destroy(old->gameObject());
    slot.assign(static_cast<size_t>(slotNum), nullptr);
    for (int i = 0; i < slotNum; ++i) {
        eng::GameObject* row = eng::Resources::Instantiate(upgradeObj, upgradeGroup);
        // A row that cannot be made leaves its entry null, so slot i still belongs to upgrade i.
        if (!row) continue;
        row->name = "Slot" + std::to_string(i);
        row->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
        auto* s = row->GetComponent<StageUpgradeSlot>();
        slot[static_cast<size_t>(i)] = s;
        if (s) {
            s->SetTopic(i, upgradeData[static_cast<size_t>(i)].topic, OnSlot());
            SetUpgradeDetail(s, i, LevelOf(i));
        }
        row->SetActive(true);
    }
}

int StageUpgrade::LevelOf(int index) const {
    if (!playerStageInfo || !playerStageInfo->upgradeLevel) return 0;
    // An upgrade missing from the saved list counts as level 0.
    return std::clamp<int>(At(*playerStageInfo->upgradeLevel, index, 0), 0, maxLevel);
}

void StageUpgrade::SetUpgradeDetail(StageUpgradeSlot* tarSlot, int sIndex, int curLevel) {
    if (!tarSlot || sIndex < 0 || sIndex >= static_cast<int>(upgradeData.size())) return;
    const UpgradeStageData& data = upgradeData[static_cast<size_t>(sIndex)];
    const bool upgraded = curLevel >= 1;

    // Icons lie in pairs, the upgraded one first: slot 1 uses 2 once upgraded and 3 at level 0.
    // Slot 3 has icons just for stalls 2, 3 and 8; elsewhere icon stays -1, At returns null and
    // SetIcon hides the image.
    int icon = -1;
    if (sIndex <= 2) {
        icon = 2 * sIndex + (upgraded ? 0 : 1);
        if (upgraded) eng::Log(std::to_string(2 * sIndex));
    } else if (sIndex == 3) {
        if (selStage == 2 || selStage == 3) icon = upgraded ? 6 : 7;
        else if (selStage == 8) icon = upgraded ? 8 : 9;
    }
    tarSlot->SetIcon(At(upgradeSprite, icon));

    tarSlot->SetLevel(At(bgSprite, upgraded ? 1 : 0), curLevel, data.effectDesc, At(data.effectText, curLevel));
    // The cost list is indexed by the level being bought: a slot at level 1 shows entry 2. At the
    // top level there is nothing left to buy, and -1 makes SetCost print MAX.
    tarSlot->SetCost(curLevel < maxLevel ? At(data.cost, curLevel + 1, 0) : -1);
}

void StageUpgrade::ShowUpgradeDetail(int index) {
    const int level = LevelOf(index);
    eng::Log("Enter upgradeDetail: " + std::to_string(index));
    eng::Log("curLevel: " + std::to_string(level) + " maxLevel:" + std::to_string(maxLevel));
    if (index < 0 || index >= slotNum || index >= static_cast<int>(upgradeData.size())) return;
    // A slot at the top level opens no box, so level + 1 below stays within maxLevel.
    if (level >= maxLevel) return;

    const UpgradeStageData& data = upgradeData[static_cast<size_t>(index)];
    UtilityScript::SetCanvasActive(confirmBox, true, false);
    curSel = index;
    curSlotLv = level;
    curCost = At(data.cost, level + 1, 0);
    // No callback is passed, so the two rows of the box keep whatever callback they have.
    if (nowSlot) nowSlot->SetTopic(index, data.topic);
    if (nextSlot) nextSlot->SetTopic(index, data.topic);
    SetUpgradeDetail(nowSlot, index, level);
    SetUpgradeDetail(nextSlot, index, level + 1);
    if (purchaseBtn) purchaseBtn->interactable = PlayerData::instance && PlayerData::instance->CheckMoney(curCost);
}

void StageUpgrade::PurchaseUpgrade() {
    PlayerData* pd = PlayerData::instance.get();
    // Only an open box buys, once, and never for more coins than the player has.
    if (curSel < 0 || curSel >= slotNum || curSlotLv < 0 || curSlotLv >= maxLevel) return;
    // Checked again because the button's state dates from when the box opened. With too few coins
    // the box stays open.
    if (!pd || !pd->CheckMoney(curCost)) {
        eng::Log("PurchaseUpgrade: not enough coin");
        return;
    }
    PlaySfx("Purchase");
    // The profile stores upgrades for the selected stall: make that the stall this panel shows.
    GlobalSettings::stageSel = selStage;
    pd->UpdateBuyUpgrade(curSel, curSlotLv + 1, curCost);
    // Redrawn from the stored level, and before CloseUpgradeBox, which clears curSel.
    SetUpgradeDetail(At(slot, curSel), curSel, LevelOf(curSel));
    if (currency) currency->UpdateSelf();
    CloseUpgradeBox();
}

void StageUpgrade::CloseUpgradeBox() {
    PlaySfx("Button1");
    UtilityScript::SetCanvasActive(confirmBox, false, false);
    // With curSel at -1 a further purchase call ends at the range check, so one opening of the box
    // buys one level.
    curSel = -1;
    curSlotLv = -1;
    curCost = 0;
}

void StageUpgrade::SetShow(bool isShow) {
    PlaySfx("Button1");
    if (blockInteract) blockInteract->SetActive(isShow);
    UtilityScript::SetCanvasActive(selfCanvas, isShow, false);
}

const eng::MethodTable* StageUpgrade::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("Initial", &StageUpgrade::Initial)
                                          .Method("ShowUpgradeDetail", &StageUpgrade::ShowUpgradeDetail)
                                          .Method("PurchaseUpgrade", &StageUpgrade::PurchaseUpgrade)
                                          .Method("CloseUpgradeBox", &StageUpgrade::CloseUpgradeBox)
                                          .Method("SetShow", &StageUpgrade::SetShow);
    return &t;
}


StageUpgradeSlot::UpgradeCallBack StageUpgrade::OnSlot() {
    // The callback captures this panel, so the rows of a copied panel need a new one; RemapCopy
    // sets it.
    return [this](int id) { ShowUpgradeDetail(id); };
}

void StageUpgrade::RemapCopy(const eng::CopyMap& m) {
    // The copied rows answer to this panel.
    for (StageUpgradeSlot* s : slot)
        if (auto* c = static_cast<StageUpgradeSlot*>(m.CopyOf(s)); c && c->upgradeCallback) c->upgradeCallback = OnSlot();
    // Has to come after the loop, which needs slot to still hold the original rows for CopyOf.
    m(selfCanvas, gameIcon, upgradeGroup, slot, confirmBox, purchaseBtn, nowSlot, nextSlot, currency, blockInteract);
}
