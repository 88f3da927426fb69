// "GamePadThai" and "GamePadThai_Tutorial": the pad thai stall's play and lesson scenes.
#include "game/Gameplay/StallDef.h"
#include "scenes/parts/WokStall.h"

void RegisterScene_GamePadThai() { RegisterWokScenes(PadThaiDef()); }
