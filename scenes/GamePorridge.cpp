// "GamePorridge" and "GamePorridge_Tutorial": the congee stall's play and lesson scenes.
#include "scenes/parts/PorridgeStall.h"

void RegisterScene_GamePorridge() { RegisterPorridgeScenes(); }
