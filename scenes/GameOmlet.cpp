// "GameOmlet" and "GameOmlet_Tutorial": the omelette stall's play and lesson scenes.
#include "scenes/parts/OmletStall.h"

void RegisterScene_GameOmlet() { RegisterOmletScenes(); }
