// "GameSomtum" and "GameSomtum_Tutorial": the som tum stall's play and lesson scenes.
#include "scenes/parts/SomtumStall.h"

void RegisterScene_GameSomtum() { RegisterSomtumScenes(); }
