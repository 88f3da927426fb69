/*
 * Connects the pad thai scene's plates and wok to WokStallMain, and keeps main pointing at this
 * stall from Awake until OnDestroy.
 */
#include "game/PadThai/GamePadThaiMain.h"

#include "game/PadThai/PadThaiDish.h"
#include "game/PadThai/PadThaiPan.h"

GamePadThaiMain::GamePadThaiMain() : WokStallMain(PadThaiDef()) {}

void GamePadThaiMain::Awake() {
    main = this;
    StallController::Awake();
}

void GamePadThaiMain::OnDestroy() {
    if (main == this) main.Reset();
}

WokDish* GamePadThaiMain::Plates() const { return padThaiDish; }
WokVessel* GamePadThaiMain::Vessel() const { return padThaiPan; }
