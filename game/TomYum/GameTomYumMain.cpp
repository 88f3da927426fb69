/*
 * Ties the shared wok stall to TomYumDef and to this stall's plates and pot, remapping both after
 * the base's pointers.
 */
#include "game/TomYum/GameTomYumMain.h"

#include "game/TomYum/TomYumDish.h"
#include "game/TomYum/TomYumPot.h"

GameTomYumMain::GameTomYumMain() : Cloneable(TomYumDef()) {}

WokDish* GameTomYumMain::Plates() const { return tomYumDish; }
WokVessel* GameTomYumMain::Vessel() const { return tomYumPot; }

void GameTomYumMain::RemapCopy(const eng::CopyMap& m) {
    WokStall<GameTomYumMain>::RemapCopy(m);
    m(tomYumDish, tomYumPot);
}
