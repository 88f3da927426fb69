// "MapScene": the ten places, the stall shop and the coin display.
#include "scenes/MapScene.h"

#include "engine/core/world.h"
#include "scenes/parts/MapParts.h"

void RegisterScene_MapScene() {
    mapparts::RegisterMapResources();
    eng::World::RegisterScene("MapScene", [](eng::Scene&) {
        mapparts::RegisterPlaceNames();
        mapparts::BuildMap(false);
    });
}
