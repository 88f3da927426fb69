// "GameBasil" and "GameBasil_Tutorial": the pad krapao stall's play and lesson scenes.
#include "game/Gameplay/StallDef.h"
#include "scenes/parts/WokStall.h"

void RegisterScene_GameBasil() { RegisterWokScenes(BasilDef()); }
