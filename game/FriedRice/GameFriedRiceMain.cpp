/*
 * Registers the running stall in the static main, which the lessons read, and gives the shared
 * stall code its dish and pan.
 */
#include "game/FriedRice/GameFriedRiceMain.h"

#include "game/FriedRice/FriedRiceDish.h"
#include "game/FriedRice/FriedRicePan.h"

GameFriedRiceMain::GameFriedRiceMain() : WokStallMain(FriedRiceDef()) {}

void GameFriedRiceMain::Awake() {
    main = this;
    StallController::Awake();
}

void GameFriedRiceMain::OnDestroy() {
    // A newer stall may already have taken main, so only the owner clears it.
    if (main == this) main.Reset();
}

WokDish* GameFriedRiceMain::Plates() const { return friedRiceDish; }
WokVessel* GameFriedRiceMain::Vessel() const { return friedRicePan; }
