/*
 * Opens a stage by putting three plates into use and handing the stage's ingredient list to the
 * cooking station; a null reference skips that part.
 */
#include "game/Noodle/GameNoodleMain.h"

#include "game/Noodle/NoodleDish.h"
#include "game/Noodle/NoodleIngre.h"
#include "game/Noodle/Tutorial/NoodleTutorial.h"

GameNoodleMain::GameNoodleMain() : Cloneable(NoodleDef()) {}

void GameNoodleMain::OpenStage(const StallStage& line) {
    if (noodleDish) noodleDish->SetDish(3);
    if (noodleIngre) noodleIngre->InitIngredient(line.ingreList);
}

void GameNoodleMain::RemapCopy(const eng::CopyMap& m) {
    StallMain<GameNoodleMain, NoodleTutorial>::RemapCopy(m);
    m(noodleDish, noodleIngre);
}
