// "GameKanomjeen" and "GameKanomjeen_Tutorial": the khanom chin stall's play and lesson scenes.
#include "scenes/parts/KanomjeenStall.h"

void RegisterScene_GameKanomjeen() { RegisterKanomjeenScenes(); }
