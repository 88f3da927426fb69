/*
 * Draws one upgrade row from the values it is given and passes a tap on to its owner. It stores no
 * level or price; SetTopic keeps the index that DoCallback later hands to the callback.
 */
#include "game/Stage/StageUpgradeSlot.h"

#include "engine/core/ui_graphic.h"
#include "game/Utility/NumberFormat.h"
#include "game/Utility/SoundController.h"

namespace {

constexpr int kMaxLevel = 3;

void Paint(eng::Text* label, eng::Color c) {
    if (label) label->color = c;
}

void Outline(eng::Text* label, bool on) {
    if (label) label->outline = on;
}

}  // namespace

eng::Color StageUpgradeSlot::ColorAt(size_t i) const {
    // A short list repeats its last colour: with two colours, index 2 gives the second. An empty
    // list gives white.
    if (i < colors.size()) return colors[i];
    return colors.empty() ? eng::Color::White() : colors.back();
}

void StageUpgradeSlot::SetTopic(int index, const std::string& topic, UpgradeCallBack callback) {
    selfIndex = index;
    if (topicTxt) topicTxt->text = topic;
    // An empty callback leaves the earlier one in place, so a topic can change without cutting the
    // tap.
    if (callback) upgradeCallback = std::move(callback);
}

void StageUpgradeSlot::SetIcon(eng::SpritePtr selficon) {
    if (!upgradeIcon) return;
    // Without a picture an image draws a plain block: hide it instead.
    upgradeIcon->gameObject()->SetActive(selficon != nullptr);
    // Moved only after the null test above, since the move empties selficon.
    upgradeIcon->sprite = std::move(selficon);
    // The native size comes from the sprite, so it is set once the new one is in place.
    if (upgradeIcon->sprite) upgradeIcon->SetNativeSize();
}

void StageUpgradeSlot::SetLevel(eng::SpritePtr bg, int lv, const std::string& effTopic, const std::string& effValue) {
    if (lv < kMaxLevel) {
        if (upgradeLv) upgradeLv->text = "Lv." + std::to_string(lv);
        if (bgImg) bgImg->sprite = std::move(bg);
        if (lv <= 0) {
            Paint(upgradeLv, ColorAt(0));
            Paint(effectTopic, ColorAt(0));
            Paint(effectValue, ColorAt(0));
            Outline(effectTopic, false);
            Outline(effectValue, false);
        } else {
            Paint(upgradeLv, ColorAt(2));
            Paint(effectValue, ColorAt(2));
            Paint(effectTopic, ColorAt(0));
            Outline(effectTopic, true);
            Outline(effectValue, true);
        }
    } else {
        if (upgradeLv) upgradeLv->text = "Lv.Max";
        Paint(upgradeLv, ColorAt(2));
    }
    if (effectTopic) effectTopic->text = effTopic;
    if (effectValue) effectValue->text = effValue;
}

void StageUpgradeSlot::SetCost(int cost) {
    // The panel sends -1 for a slot that has no further level.
    if (costTxt) costTxt->text = cost <= 0 ? std::string("MAX") : NumberFormat::Grouped(cost);
}

void StageUpgradeSlot::DoCallback() {
    if (SoundController::instance) SoundController::instance->PlaySfx("Button1");
    if (upgradeCallback) upgradeCallback(selfIndex);
}

const eng::MethodTable* StageUpgradeSlot::Methods() const {
    static const eng::MethodTable t =
        eng::MethodTable(Component::Methods()).Method("DoCallback", &StageUpgradeSlot::DoCallback);
    return &t;
}

void StageUpgradeSlot::RemapCopy(const eng::CopyMap& m) {
    m(bgImg, topicTxt, upgradeIcon, upgradeLv, effectTopic, effectValue, costTxt);
}
