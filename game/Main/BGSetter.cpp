/*
 * Dresses the stall scene once, at Start: swaps the street for place 0, loads the buildings by
 * place number and draws a sky with its matching overlay.
 */
#include "game/Main/BGSetter.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"

void BGSetter::Start() {
    int place = -1;
    if (PlayerData::instance) place = PlayerData::instance->GetStageInfo(GlobalSettings::stageSel).placeID;
    // The floating market has its own street.
    if (place == 0 && streetObj.size() >= 2) {
        if (streetObj[0]) streetObj[0]->SetActive(false);
        if (streetObj[1]) streetObj[1]->SetActive(true);
    }
    // Place 3 loads "StageBG/3"; without PlayerData the name ends in -1. A null result is skipped.
    if (eng::GameObject* bg = eng::Resources::Instantiate(bgPath + std::to_string(place), buildings)) {
        bg->transform().SetLocalPosition({0, 0, 0});
        bg->transform().SetLocalScale({1, 1, 1});
    }
    const int r = eng::Random::Range(0, 3);
    const auto ri = static_cast<std::size_t>(r);
    // Draw 0 keeps the default sky, so there is nothing to switch.
    if (r != 0 && ri < skyObj.size()) {
        if (skyObj[0]) skyObj[0]->SetActive(false);
        if (skyObj[ri]) skyObj[ri]->SetActive(true);
    }
    if (skyOverlay && ri < overlaySprite.size()) skyOverlay->sprite = overlaySprite[ri];
}

void BGSetter::RemapCopy(const eng::CopyMap& m) {
    m(skyObj, buildings, streetObj, skyOverlay);
}
