/*
 * Gives the shared wok stall code this stall's definition, plates and wok; copying remaps the
 * base's pointers as well as these two.
 */
#include "game/FriedRice/GameFriedRiceMain.h"

#include "game/FriedRice/FriedRiceDish.h"
#include "game/FriedRice/FriedRicePan.h"

GameFriedRiceMain::GameFriedRiceMain() : Cloneable(FriedRiceDef()) {}

WokDish* GameFriedRiceMain::Plates() const { return friedRiceDish; }
WokVessel* GameFriedRiceMain::Vessel() const { return friedRicePan; }

void GameFriedRiceMain::RemapCopy(const eng::CopyMap& m) {
    WokStall<GameFriedRiceMain>::RemapCopy(m);
    m(friedRiceDish, friedRicePan);
}
