#pragma once
// The congee stall's own scene contents, on the stall scene kit: fourteen trays in two rows and
// three cups on the counter; in the lesson scene the lesson class, the guides of its three
// lessons and the object they watch.
#include "engine/core/math.h"
#include "scenes/parts/StallScene.h"

namespace porridgescene {

inline const stallscene::StallLayout kLayout{};
inline constexpr int kCups = 3;

// World positions, shared with the tests that press on them.
eng::Vec2 TrayPos(int tray);
eng::Vec2 CupPos(int cup);
inline eng::Vec2 PlacePos(int place) { return kLayout.PlacePos(place); }
inline constexpr eng::Vec2 kBinPos = stallscene::StallLayout{}.binPos;
inline constexpr eng::Vec2 kCookiePos = stallscene::StallLayout{}.cookiePos;

}  // namespace porridgescene

// Pictures of the stall, labelled in the current language; called again by each load so that
// the labels follow a change of language.
void RegisterPorridgeResources();

// Registers "GamePorridge" and "GamePorridge_Tutorial".
void RegisterPorridgeScenes();
