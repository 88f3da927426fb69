/*
 * Hands the shared wok stall code this stall's own plates, wok and side items through three
 * overrides, and remaps those same pointers when the stall is copied.
 */
#include "game/Basil/GameBasilMain.h"

#include "game/Basil/BasilDish.h"
#include "game/Basil/BasilPan.h"
#include "game/Omlet/OmletPickable.h"

GameBasilMain::GameBasilMain() : Cloneable(BasilDef()) {}

WokDish* GameBasilMain::Plates() const { return basilDish; }
WokVessel* GameBasilMain::Vessel() const { return basilPan; }
OmletPickable* GameBasilMain::SideItems() const { return pickable; }

void GameBasilMain::RemapCopy(const eng::CopyMap& m) {
    WokStall<GameBasilMain>::RemapCopy(m);
    m(basilDish, basilPan, pickable);
}
