// "GameNoodle": the noodle stall's play scene.
#include "engine/core/world.h"
#include "game/Gameplay/CustomerResources.h"
#include "scenes/PersistentRoot.h"
#include "scenes/parts/NoodleStall.h"
#include "scenes/parts/RecipeBook.h"
#include "scenes/parts/StallHud.h"

void RegisterScene_GameNoodle() {
    RegisterPersistentResources();
    RegisterStallHudResources();
    RegisterRecipeBookResources();
    RegisterCustomerResources();
    RegisterNoodleResources();
    eng::World::RegisterScene("GameNoodle", [](eng::Scene&) { BuildNoodleStall(false); });
}
