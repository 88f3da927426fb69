// "MapScene_Tutorial": the map of a new player, with the tutorial that guides the first purchase.
#include "engine/core/world.h"
#include "scenes/MapScene.h"
#include "scenes/parts/MapParts.h"

void RegisterScene_MapScene_Tutorial() {
    mapparts::RegisterMapResources();
    eng::World::RegisterScene("MapScene_Tutorial", [](eng::Scene&) {
        mapparts::RegisterPlaceNames();
        mapparts::BuildMap(true);
    });
}
