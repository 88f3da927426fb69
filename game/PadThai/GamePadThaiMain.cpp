#include "game/PadThai/GamePadThaiMain.h"

#include "game/PadThai/PadThaiDish.h"
#include "game/PadThai/PadThaiPan.h"

GamePadThaiMain::GamePadThaiMain() : StallMain(PadThaiDef()) {}

WokDish* GamePadThaiMain::Plates() const { return padThaiDish; }
WokVessel* GamePadThaiMain::Vessel() const { return padThaiPan; }
