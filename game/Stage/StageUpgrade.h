#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "game/Main/StageData.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
}  // namespace eng
class CurrencyDisplay;
class StageUpgradeSlot;
struct StageInfo;

// The upgrade panel of the selection screen: one row per upgrade slot of the shown stall, and a
// confirmation box that compares a slot's level with the next and buys it.
class StageUpgrade : public eng::Cloneable<StageUpgrade> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::Image* gameIcon = nullptr;
    std::string iconPath = "StageIcon/";
    eng::Transform* upgradeGroup = nullptr;
    std::string upgradeObj;  // template path of a slot row (a StageUpgradeSlot on its root)
    std::vector<StageUpgradeSlot*> slot;
    std::vector<eng::SpritePtr> bgSprite;  // 0 at level 0, 1 above
    eng::CanvasGroup* confirmBox = nullptr;
    eng::Button* purchaseBtn = nullptr;
    StageUpgradeSlot* nowSlot = nullptr;
    StageUpgradeSlot* nextSlot = nullptr;
    CurrencyDisplay* currency = nullptr;
    eng::GameObject* blockInteract = nullptr;
    int slotNum = 0;
    int selStage = 0;
    StageInfo* playerStageInfo = nullptr;  // inside the long-lived profile's record
    std::vector<UpgradeStageData> upgradeData;
    std::vector<eng::SpritePtr> upgradeSprite;
    int maxLevel = 3;
    int curSel = -1;
    int curSlotLv = -1;
    int curCost = 0;

    void Initial(int stageNum);
    void SetUpgradeDetail(StageUpgradeSlot* tarSlot, int sIndex, int curLevel);
    void ShowUpgradeDetail(int index);
    void PurchaseUpgrade();
    void CloseUpgradeBox();
    void SetShow(bool isShow);

    // The stored level of a slot, kept to 0..maxLevel (a damaged save may hold anything).
    int LevelOf(int index) const;

    const eng::MethodTable* Methods() const override;

private:
    std::function<void(int id)> OnSlot();  // a row's tap

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
