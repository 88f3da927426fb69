#include "scenes/Scenes.h"

void RegisterAllScenes() {
    RegisterScene_SplashScreen();
    RegisterScene_Main();
    RegisterScene_LoginScene();
    RegisterScene_CharaTest();
}

const char* FirstSceneName() { return "SplashScreen"; }
