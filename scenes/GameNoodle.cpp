// "GameNoodle" and "GameNoodle_Tutorial": the noodle stall's play and lesson scenes.
#include "scenes/parts/NoodleStall.h"

void RegisterScene_GameNoodle() { RegisterNoodleScenes(); }
