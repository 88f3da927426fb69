#pragma once
// Every scene of the game, registered by name.

// Registers each scene's builder and the resources it uses.
void RegisterAllScenes();

// The scene the app opens first.
const char* FirstSceneName();

void RegisterScene_SplashScreen();
void RegisterScene_Main();
void RegisterScene_LoginScene();
void RegisterScene_CharaTest();
void RegisterScene_SetupScene();
void RegisterScene_CustomizeScene();
void RegisterScene_TrophyScene();
