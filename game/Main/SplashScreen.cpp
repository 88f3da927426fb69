/*
 * Waits delayTime after Start, then asks the scene system for LoginScene; Invoke names EnterGame
 * by string, the same string that Methods registers.
 */
#include "game/Main/SplashScreen.h"

#include "engine/core/log.h"
#include "game/Main/GameSystem.h"

void SplashScreen::Start() { Invoke("EnterGame", delayTime); }

void SplashScreen::EnterGame() {
    if (GameSystem::instance) GameSystem::instance->GotoScene("LoginScene");
    else eng::Log("SplashScreen: no scene system");
}

const eng::MethodTable* SplashScreen::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("EnterGame", &SplashScreen::EnterGame);
    return &t;
}
