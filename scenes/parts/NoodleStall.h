#pragma once
// The noodle stall's scene contents, shared by its play scene and its lesson scene: eleven tap
// buttons, nine shelf items, the pot with its basket, the bowl, three plates, three customer
// places, the bin, the cookie jar, the pointer marker, the heads-up display and the recipe book;
// in the lesson scene also the lesson overlay, one guide anchor per lesson and the place it
// watches.
#include "engine/core/math.h"

class GameNoodleMain;

namespace noodlescene {

// World positions, shared with the tests that press on them.
eng::Vec2 IngredientPos(int ingredient);  // tap buttons 0-10, shelf items 11-19
eng::Vec2 PlatePos(int plate);
eng::Vec2 PlacePos(int place);
inline constexpr eng::Vec2 kPotPos{-7.4f, -1.9f};
inline constexpr eng::Vec2 kBowlPos{-4.1f, -1.5f};
inline constexpr eng::Vec2 kBinPos{7.7f, -1.5f};
inline constexpr eng::Vec2 kCookiePos{8.4f, -4.5f};

// A failed bowl is served as a wrong dish, a lucky one as the special dish.
inline constexpr const char* kWildCode = "Mour";
inline constexpr const char* kSpecialCode = "Special";

}  // namespace noodlescene

// Pictures of the stall, labelled in the current language; called again by each load so that
// the labels follow a change of language.
void RegisterNoodleResources();

// Builds the scene into the scene being built.
GameNoodleMain* BuildNoodleStall(bool lesson);
