// "GameKanomjeen": the khanom chin stall's play scene.
#include "engine/core/world.h"
#include "game/Gameplay/CustomerResources.h"
#include "scenes/PersistentRoot.h"
#include "scenes/parts/KanomjeenStall.h"
#include "scenes/parts/RecipeBook.h"
#include "scenes/parts/StallHud.h"

void RegisterScene_GameKanomjeen() {
    RegisterPersistentResources();
    RegisterStallHudResources();
    RegisterRecipeBookResources();
    RegisterCustomerResources();
    RegisterKanomjeenResources();
    eng::World::RegisterScene("GameKanomjeen", [](eng::Scene&) { BuildKanomjeenStall(false); });
}
