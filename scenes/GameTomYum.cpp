// "GameTomYum" and "GameTomYum_Tutorial": the tom yum stall's play and lesson scenes.
#include "game/Gameplay/StallDef.h"
#include "scenes/parts/WokStall.h"

void RegisterScene_GameTomYum() { RegisterWokScenes(TomYumDef()); }
