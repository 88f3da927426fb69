#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One row of the upgrade panel (or of its confirmation box): a slot's title, icon, level, effect
// and the price of its next level.
class StageUpgradeSlot : public eng::Cloneable<StageUpgradeSlot> {
public:
    using UpgradeCallBack = std::function<void(int id)>;

    eng::Image* bgImg = nullptr;
    eng::Text* topicTxt = nullptr;
    eng::Image* upgradeIcon = nullptr;
    eng::Text* upgradeLv = nullptr;
    eng::Text* effectTopic = nullptr;
    eng::Text* effectValue = nullptr;
    eng::Text* costTxt = nullptr;
    std::vector<eng::Color> colors;  // 0 plain, 2 upgraded
    int selfIndex = 0;
    UpgradeCallBack upgradeCallback;

    void SetTopic(int index, const std::string& topic, UpgradeCallBack callback = {});
    void SetIcon(eng::SpritePtr selficon);
    void SetLevel(eng::SpritePtr bg, int lv, const std::string& effTopic, const std::string& effValue);
    void SetCost(int cost);
    void DoCallback();

    const eng::MethodTable* Methods() const override;

private:
    eng::Color ColorAt(size_t i) const;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
