// "GameFriedRice" and "GameFriedRice_Tutorial": the fried rice stall's play and lesson scenes.
#include "game/Gameplay/StallDef.h"
#include "scenes/parts/WokStall.h"

void RegisterScene_GameFriedRice() { RegisterWokScenes(FriedRiceDef()); }
