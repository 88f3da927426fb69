// "SelectScene": the ten stages of the stall chosen on the map, its upgrades and lesson list.
#include "engine/core/world.h"
#include "scenes/parts/SelectScreen.h"

void RegisterScene_SelectScene() {
    selectscreen::RegisterSelectScreenResources();
    eng::World::RegisterScene("SelectScene", [](eng::Scene&) {
        selectscreen::RegisterPlacePhotos();
        selectscreen::BuildSelectScreen(false);
    });
}
