#include "game/FriedRice/GameFriedRiceMain.h"

#include "game/FriedRice/FriedRiceDish.h"
#include "game/FriedRice/FriedRicePan.h"

GameFriedRiceMain::GameFriedRiceMain() : StallMain(FriedRiceDef()) {}

WokDish* GameFriedRiceMain::Plates() const { return friedRiceDish; }
WokVessel* GameFriedRiceMain::Vessel() const { return friedRicePan; }
