/*
 * Opens the stall for a stage by resetting the plates to three in use and handing the stage's
 * shelf list to the picker, skipping either one that is null.
 */
#include "game/Kanomjeen/GameKanomjeenMain.h"

#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"

GameKanomjeenMain::GameKanomjeenMain() : Cloneable(KanomjeenDef()) {}

void GameKanomjeenMain::OpenStage(const StallStage& line) {
    if (kanomjeenDish) kanomjeenDish->SetDish(3);
    if (kanomjeenPicker) kanomjeenPicker->InitIngredient(line.ingreList);
}

void GameKanomjeenMain::RemapCopy(const eng::CopyMap& m) {
    StallMain<GameKanomjeenMain, KanomjeenTutorial>::RemapCopy(m);
    m(kanomjeenDish, kanomjeenPicker);
}
