#pragma once
// The khanom chin stall's own scene contents, on the stall scene kit: the shelf of eleven items
// and three plates; in the lesson scene the lesson class, its eleven guides and the objects it
// watches.
#include "engine/core/math.h"
#include "scenes/parts/StallScene.h"

namespace kanomjeenscene {

inline const stallscene::StallLayout kLayout{};

// World positions, shared with the tests that press on them.
eng::Vec2 ShelfPos(int item);
eng::Vec2 PlatePos(int plate);
inline eng::Vec2 PlacePos(int place) { return kLayout.PlacePos(place); }
inline constexpr eng::Vec2 kBinPos = stallscene::StallLayout{}.binPos;
inline constexpr eng::Vec2 kCookiePos = stallscene::StallLayout{}.cookiePos;

}  // namespace kanomjeenscene

// Pictures of the stall, labelled in the current language; called again by each load so that
// the labels follow a change of language.
void RegisterKanomjeenResources();

// Registers "GameKanomjeen" and "GameKanomjeen_Tutorial".
void RegisterKanomjeenScenes();
