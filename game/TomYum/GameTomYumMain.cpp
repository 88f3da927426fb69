#include "game/TomYum/GameTomYumMain.h"

#include "game/TomYum/TomYumDish.h"
#include "game/TomYum/TomYumPot.h"

GameTomYumMain::GameTomYumMain() : StallMain(TomYumDef()) {}

WokDish* GameTomYumMain::Plates() const { return tomYumDish; }
WokVessel* GameTomYumMain::Vessel() const { return tomYumPot; }
