#pragma once
// The noodle stall's own scene contents, on the stall scene kit: eleven tap buttons, nine shelf
// items, the pot with its basket, the bowl and three plates; in the lesson scene the lesson
// class, one guide anchor per lesson with its guides, and the place it watches.
#include "engine/core/math.h"
#include "scenes/parts/StallScene.h"

namespace noodlescene {

// World positions, shared with the tests that press on them.
eng::Vec2 IngredientPos(int ingredient);  // tap buttons 0-10, shelf items 11-19
eng::Vec2 PlatePos(int plate);
inline constexpr eng::Vec2 kPotPos{-7.4f, -2.3f};
inline constexpr eng::Vec2 kBowlPos{-4.1f, -2.2f};
inline const stallscene::StallLayout kLayout = [] {
    stallscene::StallLayout l;
    l.binPos = {7.7f, -2.1f};
    l.counterPos = {0, -3.2f};
    return l;
}();
inline eng::Vec2 PlacePos(int place) { return kLayout.PlacePos(place); }
inline constexpr eng::Vec2 kBinPos{7.7f, -2.1f};
inline constexpr eng::Vec2 kCookiePos = stallscene::StallLayout{}.cookiePos;

}  // namespace noodlescene

// Pictures of the stall, labelled in the current language; called again by each load so that
// the labels follow a change of language.
void RegisterNoodleResources();

// Registers "GameNoodle" and "GameNoodle_Tutorial".
void RegisterNoodleScenes();
