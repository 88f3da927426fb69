/*
 * Fills and shows the panel for one stall's trophies. SetShow writes the texts and pictures into
 * the images gathered from trophyGroup's children, and SetHide turns the canvas off again.
 */
#include "game/Main/TrophyDetail.h"

#include "engine/core/ui.h"
#include "game/Utility/NumberFormat.h"
#include "game/Utility/UtilityScript.h"

void TrophyDetail::Start() { CollectImages(); }

void TrophyDetail::CollectImages() {
    trophyImg.clear();
    if (!trophyGroup) return;
    trophyCount = trophyGroup->childCount();
    // Children without an Image are kept as null, so image k stays paired with child k and trophy
    // k.
    for (int k = 0; k < trophyCount; ++k) trophyImg.push_back(trophyGroup->GetChild(k)->gameObject()->GetComponent<eng::Image>());
}

void TrophyDetail::SetShow(const std::string& topic, const std::vector<eng::SpritePtr>& trophy, int score, int stars) {
    if (trophyImg.empty()) CollectImages();  // shown before its first frame
    if (selfCanvas) {
        // The object itself is activated as well as the canvas, so a panel whose object was
        // inactive can appear.
        selfCanvas->gameObject()->SetActive(true);
        UtilityScript::SetCanvasActive(selfCanvas, true, false);
    }
    if (topicText) topicText->text = topic;
    for (size_t k = 0; k < trophyImg.size(); ++k) {
        eng::Image* img = trophyImg[k];
        if (!img) continue;
        // Clearing the sprite matters because the panel is reused: a picture from the stall shown
        // before would otherwise remain.
        img->sprite = k < trophy.size() ? trophy[k] : nullptr;
        img->SetEnabled(img->sprite != nullptr);
        if (img->sprite) img->SetNativeSize();
    }
    if (totalScoreText) totalScoreText->text = NumberFormat::Grouped(score);
    if (totalStarText) totalStarText->text = std::to_string(stars) + "/30";
}

void TrophyDetail::SetHide() { UtilityScript::SetCanvasActive(selfCanvas, false); }

const eng::MethodTable* TrophyDetail::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("SetHide", &TrophyDetail::SetHide);
    return &t;
}

void TrophyDetail::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, topicText, totalScoreText, totalStarText, trophyGroup, trophyImg);
}
