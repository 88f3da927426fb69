/*
 * Passes each stage's ingredient list and the cooking multiplier on to the bowl, and sets up the
 * dish station, skipping a station that isn't there.
 */
#include "game/Radna/GameRadnaMain.h"

#include "game/Radna/RadnaBowl.h"
#include "game/Radna/RadnaDish.h"
#include "game/Radna/Tutorial/RadnaTutorial.h"
#include "game/Radna/RadnaPan.h"

GameRadnaMain::GameRadnaMain() : Cloneable(RadnaDef()) {}

void GameRadnaMain::OpenStage(const StallStage& line) {
    if (radnaDish) radnaDish->SetDish(3);
    if (radnaBowl) radnaBowl->InitIngredient(line.ingreList);
}

void GameRadnaMain::SetCookTime(float multiplier) {
    if (radnaBowl) radnaBowl->SetCookTime(multiplier);
}

// The base class remaps its own fields first.
void GameRadnaMain::RemapCopy(const eng::CopyMap& m) {
    StallMain<GameRadnaMain, RadnaTutorial>::RemapCopy(m);
    m(radnaDish, radnaBowl, radnaPan);
}
