#include "scenes/Scenes.h"

#include "scenes/MapScene.h"

void RegisterScene_SelectScene();
void RegisterScene_SelectScene_Tutorial();

void RegisterScene_GameKanomjeen();
void RegisterScene_GamePorridge();
void RegisterScene_GameNoodle();
void RegisterScene_GameRadna();

void RegisterAllScenes() {
    RegisterScene_SplashScreen();
    RegisterScene_Main();
    RegisterScene_LoginScene();
    RegisterScene_CharaTest();
    RegisterScene_SetupScene();
    RegisterScene_CustomizeScene();
    RegisterScene_TrophyScene();
    RegisterScene_MapScene();
    RegisterScene_MapScene_Tutorial();
    RegisterScene_SelectScene();
    RegisterScene_SelectScene_Tutorial();
    RegisterScene_GameKanomjeen();
    RegisterScene_GamePorridge();
    RegisterScene_GameNoodle();
    RegisterScene_GameRadna();
}

const char* FirstSceneName() { return "SplashScreen"; }
