/*
 * Ties the shared wok stall logic to the tom yum definition, plates and pot, and publishes the
 * running stall through main.
 */
#include "game/TomYum/GameTomYumMain.h"

#include "game/TomYum/TomYumDish.h"
#include "game/TomYum/TomYumPot.h"

GameTomYumMain::GameTomYumMain() : WokStallMain(TomYumDef()) {}

void GameTomYumMain::Awake() {
    main = this;
    StallController::Awake();
}

void GameTomYumMain::OnDestroy() {
    // Clears main only if it still points here, so another stall's registration is left alone.
    if (main == this) main.Reset();
}

WokDish* GameTomYumMain::Plates() const { return tomYumDish; }
WokVessel* GameTomYumMain::Vessel() const { return tomYumPot; }
