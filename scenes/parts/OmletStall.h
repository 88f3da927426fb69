#pragma once
// The omelette stall's own scene contents, on the stall scene kit: seventeen ingredient buttons
// in three rows, the mixing bowl with its whisk, two pans with their clock badges and smoke, five
// side-item sources (rice, oil, preserved vegetables, dipping sauce, shrimp paste) and three
// layered plates; in the lesson scene, each lesson's guides and watched objects.
#include "engine/core/math.h"
#include "scenes/parts/StallScene.h"

namespace omletscene {

inline const stallscene::StallLayout kLayout = [] {
    stallscene::StallLayout l;
    l.binPos = {8.7f, -1.55f};
    return l;
}();

// World positions, shared with the tests that press on them.
eng::Vec2 IngredientPos(int ingredient);
eng::Vec2 PlatePos(int plate);
eng::Vec2 PanPos(int pan);
eng::Vec2 ClockPos(int pan);  // the pan's clock badge
eng::Vec2 SidePos(int source);
inline constexpr int kPans = 2;
inline constexpr eng::Vec2 kBowlPos{-1.2f, -3.5f};
inline eng::Vec2 PlacePos(int place) { return kLayout.PlacePos(place); }
inline const eng::Vec2 kBinPos = kLayout.binPos;
// The side items by source index, as their codes.
inline const char* const kSideCodes[] = {"Rice", "Setter|Oil", "Setter|Tangshai", "Paste|Sauce", "Paste|ShrimpPaste"};

}  // namespace omletscene

// Pictures of the stall, labelled in the current language.
void RegisterOmletResources();

// Registers "GameOmlet" and "GameOmlet_Tutorial".
void RegisterOmletScenes();
