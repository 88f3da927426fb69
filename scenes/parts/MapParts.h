#pragma once
// The map scenes' contents: the strip of ten places with its place template, the coin display,
// the stall shop, and in the tutorial map the tutorial panel with its conversation box.
#include "engine/core/object.h"

class MapTutorial;
class PlaceSelector;
class StoreShopManager;

namespace mapparts {

inline const char* kPlaceTemplate = "Map/Place";
inline constexpr float kPlaceWidth = 400;

// Pictures, animations and the place template; call from the scene's registration.
void RegisterMapResources();
// The pictures named by place or stall, in the player's language (again at every load).
void RegisterPlaceNames();

struct MapLayout {
    PlaceSelector* selector = nullptr;
    StoreShopManager* shop = nullptr;
    MapTutorial* tutorial = nullptr;  // only in the tutorial map
};

// Builds the map into the scene being built (camera included).
MapLayout BuildMap(bool isTutorial);

}  // namespace mapparts
