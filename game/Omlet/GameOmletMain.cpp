/*
 * Passes stage data from the shared stall controller to the omelette stall's scene stations:
 * plates, bowl and side items are opened, and a cook-time change goes to the bowl. A station left
 * unset in the scene is skipped.
 */
#include "game/Omlet/GameOmletMain.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/Omlet/OmletBowl.h"
#include "game/Omlet/OmletDish.h"
#include "game/Omlet/OmletPickable.h"
#include "game/Omlet/Tutorial/OmletTutorial.h"
#include "game/Omlet/OmletPan.h"

GameOmletMain::GameOmletMain() : Cloneable(OmletDef()) {}

void GameOmletMain::OpenStage(const StallStage& line) {
    if (omletDish) omletDish->SetDish(3);
    if (omletBowl) omletBowl->InitIngredient(line.ingreList);
    if (omletPickable) omletPickable->SetItemEnable(line.sideItems);
}

void GameOmletMain::SetCookTime(float multiplier) {
    if (omletBowl) omletBowl->SetCookTime(multiplier);
}

int GameOmletMain::GetFeaturingMenu() {
    if (featuringMenu.empty()) return 0;
    // A count above the list's size is cut to that size: a count of 4 with two kinds draws with
    // bound 2. Kind 3 then gives menu 9.
    const int j = featuringCount > 1 ? eng::Random::Range(0, std::min(featuringCount, static_cast<int>(featuringMenu.size()))) : 0;
    const int m = FeaturedMenuIndex(featuringMenu[static_cast<size_t>(j)]);
    return OnMenuList(m) ? m : 0;
}

void GameOmletMain::RemapCopy(const eng::CopyMap& m) {
    StallMain<GameOmletMain, OmletTutorial>::RemapCopy(m);
    m(omletDish, omletBowl, omletPan, omletPickable);
}
