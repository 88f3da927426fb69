/*
 * Opens the stall for a stage and passes its settings on to the four stations. Of the stage line,
 * only the ingredient list is used here, by the mortar; a station whose pointer is null is
 * skipped.
 */
#include "game/Somtum/GameSomtumMain.h"

#include "engine/core/log.h"
#include "game/Somtum/SomtumDish.h"
#include "game/Somtum/SomtumMortar.h"
#include "game/Somtum/SomtumRice.h"
#include "game/Somtum/SomtumStove.h"

GameSomtumMain::GameSomtumMain() : Cloneable(SomtumDef()) {}

void GameSomtumMain::OpenStage(const StallStage& line) {
    if (somtumDish) somtumDish->SetDish(3);
    if (somtumRice) somtumRice->ActivePot();
    if (somtumStove) somtumStove->OpenStove();
    if (somtumMortar) somtumMortar->InitIngredient(line.ingreList);
}

// The mortar gets no multiplier: its progress is counted in pounds, not in seconds.
void GameSomtumMain::SetCookTime(float multiplier) {
    if (somtumStove) somtumStove->SetCookTime(multiplier);
    if (somtumRice) somtumRice->SetCookTime(multiplier);
}

void GameSomtumMain::CreateFixRequest(int slot, const std::vector<int>& menuIndex) {
    eng::Log("Enter CreateFixRequest");
    StallController::CreateFixRequest(slot, menuIndex);
}

void GameSomtumMain::RemapCopy(const eng::CopyMap& m) {
    StallMain<GameSomtumMain>::RemapCopy(m);
    m(somtumDish, somtumStove, somtumRice, somtumMortar);
}
