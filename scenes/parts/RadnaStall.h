#pragma once
// The rad na stall's own scene contents, on the stall scene kit: eleven ingredient buttons in two
// rows, the mixing bowl, the pan with its clock badge and smoke, three plates; in the lesson scene
// the lesson class with the guides of its four lessons and the object it watches.
#include "engine/core/math.h"
#include "scenes/parts/StallScene.h"

namespace radnascene {

inline const stallscene::StallLayout kLayout{};

// World positions, shared with the tests that press on them.
eng::Vec2 IngredientPos(int ingredient);
eng::Vec2 PlatePos(int plate);
inline constexpr eng::Vec2 kBowlPos{0.9f, -3.7f};
inline constexpr eng::Vec2 kPanPos{3.9f, -3.7f};
inline constexpr eng::Vec2 kClockPos{5.25f, -2.55f};  // the pan's clock badge
inline eng::Vec2 PlacePos(int place) { return kLayout.PlacePos(place); }
inline constexpr eng::Vec2 kBinPos = stallscene::StallLayout{}.binPos;

}  // namespace radnascene

// Pictures of the stall, labelled in the current language.
void RegisterRadnaResources();

// Registers "GameRadna" and "GameRadna_Tutorial".
void RegisterRadnaScenes();
