/*
 * Adds the porridge stall's own part to the common controller: it adjusts orders, opens the trays
 * for a stage and passes its scene pointers on when copied.
 */
#include "game/Porridge/GamePorridgeMain.h"

#include <algorithm>

#include "game/Porridge/PorridgePicker.h"
#include "game/Porridge/Tutorial/PorridgeTutorial.h"
#include "game/Porridge/PorridgeCup.h"

GamePorridgeMain::GamePorridgeMain() : Cloneable(PorridgeDef()) {}

MenuData GamePorridgeMain::CreateMenu(const std::vector<int>& menuIndex) {
    // The whole list is replaced, so {2, 0} becomes {0, 5}. A list without 0 passes through
    // unchanged, even {5} alone.
    if (std::find(menuIndex.begin(), menuIndex.end(), kRice) != menuIndex.end())
        return StallController::CreateMenu({kRice, kBloodSoup});
    return StallController::CreateMenu(menuIndex);
}

// The cups set themselves up at their first frame; only the trays open per stage.
void GamePorridgeMain::OpenStage(const StallStage& line) {
    if (picker) picker->InitIngredient(line.ingreList);
}

void GamePorridgeMain::RemapCopy(const eng::CopyMap& m) {
    StallMain<GamePorridgeMain, PorridgeTutorial>::RemapCopy(m);
    m(porridgeCup, picker);
}
