/*
 * Calls the registration function of each scene in turn and names the scene to open first. A new
 * scene needs its own call in RegisterAllScenes, or it cannot be opened by name.
 */
#include "scenes/Scenes.h"

#include "scenes/MapScene.h"

// Scenes.h does not declare these, so they are declared here; a name that differs from its
// definition shows up only at link time.
void RegisterScene_SelectScene();
void RegisterScene_SelectScene_Tutorial();

void RegisterScene_GameKanomjeen();
void RegisterScene_GamePorridge();
void RegisterScene_GameNoodle();
void RegisterScene_GameRadna();
void RegisterScene_GameTomYum();
void RegisterScene_GamePadThai();
void RegisterScene_GameFriedRice();
void RegisterScene_GameBasil();
void RegisterScene_GameSomtum();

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
    RegisterScene_GameTomYum();
    RegisterScene_GamePadThai();
    RegisterScene_GameFriedRice();
    RegisterScene_GameBasil();
    RegisterScene_GameSomtum();
}

// Has to match the name SplashScreen.cpp gives to RegisterScene, letter for letter.
const char* FirstSceneName() { return "SplashScreen"; }
