#include "game/Basil/GameBasilMain.h"

#include "game/Basil/BasilDish.h"
#include "game/Basil/BasilPan.h"
#include "game/Omlet/OmletPickable.h"

GameBasilMain::GameBasilMain() : StallMain(BasilDef()) {}

WokDish* GameBasilMain::Plates() const { return basilDish; }
WokVessel* GameBasilMain::Vessel() const { return basilPan; }
OmletPickable* GameBasilMain::SideItems() const { return pickable; }
