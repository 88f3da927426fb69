#pragma once
// The four wok stalls' scene contents, on the stall scene kit: the vessel with its row of
// ingredient buttons, its stirring tool, cooking picture, smoke and clock; three plates; at the
// pad krapao stall the rice source. One builder for the four, by the stall's definition.
#include "engine/core/math.h"
#include "scenes/parts/StallScene.h"

struct StallDef;

namespace wokscene {

// The bin stands right of the ingredient rows, above the cookie jar.
inline const stallscene::StallLayout kLayout = [] {
    stallscene::StallLayout l;
    l.binPos = {7.95f, -3.15f};
    return l;
}();

// World positions, shared with the tests that press on them.
eng::Vec2 ButtonPos(const StallDef& def, int ingredient);
eng::Vec2 PlatePos(int plate);
inline constexpr eng::Vec2 kVesselPos{-6.5f, -1.45f};
inline constexpr eng::Vec2 kRicePos{3.85f, -1.45f};
inline eng::Vec2 PlacePos(int place) { return kLayout.PlacePos(place); }
inline const eng::Vec2 kBinPos = kLayout.binPos;

}  // namespace wokscene

// Pictures of a wok stall, labelled in the current language.
void RegisterWokResources(const StallDef& def);

// Registers the stall's play and lesson scenes ("GameTomYum" and "GameTomYum_Tutorial", ...).
void RegisterWokScenes(const StallDef& def);
