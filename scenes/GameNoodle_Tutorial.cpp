// "GameNoodle_Tutorial": the noodle stall with its lessons for stages 0 to 5.
#include "engine/core/world.h"
#include "game/Gameplay/CustomerResources.h"
#include "scenes/PersistentRoot.h"
#include "scenes/parts/LessonParts.h"
#include "scenes/parts/NoodleStall.h"
#include "scenes/parts/RecipeBook.h"
#include "scenes/parts/StallHud.h"

// The shared parts, the noodle stall's own pictures and the lesson's are registered before the
// scene. The true handed to BuildNoodleStall asks for the stall with its lesson.
void RegisterScene_GameNoodle_Tutorial() {
    RegisterPersistentResources();
    RegisterStallHudResources();
    RegisterRecipeBookResources();
    RegisterCustomerResources();
    RegisterNoodleResources();
    lessonparts::RegisterLessonResources();
    eng::World::RegisterScene("GameNoodle_Tutorial", [](eng::Scene&) { BuildNoodleStall(true); });
}
