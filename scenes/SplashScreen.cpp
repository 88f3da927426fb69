// The first scene: the studio splash while the boot component waits to open "Main".
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Main/GameInitial.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

using namespace scenekit;

void RegisterScene_SplashScreen() {
    eng::Resources::AddSprite("Splash/Logo", 520, 260, "studio logo");
    eng::World::RegisterScene("SplashScreen", [](eng::Scene&) {
        AddCamera()->backgroundColor = {1, 1, 1, 1};
        auto* canvas = NewCanvas("SplashCanvas");
        AddImage(Fill("Back", &canvas->transform()), "", {1, 1, 1, 1});
        AddImage(Ui("Logo", &canvas->transform(), {0, 20}, {520, 260}), "Splash/Logo");
        eng::GameObject::Create("GameInitial")->AddComponent<GameInitial>();
    });
}
