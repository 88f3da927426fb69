/*
 * Builds the stall from PadThaiDef() and returns its two scene pointers as base types, which needs
 * the full class definitions included here.
 */
#include "game/PadThai/GamePadThaiMain.h"

#include "game/PadThai/PadThaiDish.h"
#include "game/PadThai/PadThaiPan.h"

GamePadThaiMain::GamePadThaiMain() : Cloneable(PadThaiDef()) {}

WokDish* GamePadThaiMain::Plates() const { return padThaiDish; }
WokVessel* GamePadThaiMain::Vessel() const { return padThaiPan; }

void GamePadThaiMain::RemapCopy(const eng::CopyMap& m) {
    WokStall<GamePadThaiMain>::RemapCopy(m);
    m(padThaiDish, padThaiPan);
}
