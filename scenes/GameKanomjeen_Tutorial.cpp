// "GameKanomjeen_Tutorial": the khanom chin stall with its lesson for stage 0.
#include "engine/core/world.h"
#include "game/Gameplay/CustomerResources.h"
#include "scenes/PersistentRoot.h"
#include "scenes/parts/KanomjeenStall.h"
#include "scenes/parts/LessonParts.h"
#include "scenes/parts/RecipeBook.h"
#include "scenes/parts/StallHud.h"

// Each set of parts the stall is built from is registered before the scene that uses it. The true
// handed to BuildKanomjeenStall asks for the stall with its lesson.
void RegisterScene_GameKanomjeen_Tutorial() {
    RegisterPersistentResources();
    RegisterStallHudResources();
    RegisterRecipeBookResources();
    RegisterCustomerResources();
    RegisterKanomjeenResources();
    lessonparts::RegisterLessonResources();
    eng::World::RegisterScene("GameKanomjeen_Tutorial", [](eng::Scene&) { BuildKanomjeenStall(true); });
}
