// "Main": the long-lived objects and the title splash that leads to the login scene.
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Main/SplashScreen.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

using namespace scenekit;

void RegisterScene_Main() {
    RegisterPersistentResources();
    eng::Resources::AddSprite("Splash/Title", 1280, 720, "title");
    eng::World::RegisterScene("Main", [](eng::Scene&) {
        AddCamera();
        BuildPersistentRoot();
        auto* canvas = NewCanvas("SplashCanvas");
        AddImage(Fill("Title", &canvas->transform()), "Splash/Title");
        canvas->AddComponent<SplashScreen>()->delayTime = 2.5f;
    });
}
