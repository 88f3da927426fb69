// "GameRadna" and "GameRadna_Tutorial": the rad na stall's play and lesson scenes.
#include "scenes/parts/RadnaStall.h"

void RegisterScene_GameRadna() { RegisterRadnaScenes(); }
