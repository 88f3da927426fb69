#pragma once
// The khanom chin stall's scene contents, shared by its play scene and its lesson scene: the
// shelf of eleven items, three plates, three customer places, the bin, the cookie jar, the
// pointer marker, the heads-up display, the recipe book and the replay panel; in the lesson
// scene also the lesson overlay, its eleven guides and the objects the lesson watches.
#include "engine/core/math.h"

class GameKanomjeenMain;

namespace kanomjeenscene {

// World positions, shared with the tests that press on them.
eng::Vec2 ShelfPos(int item);
eng::Vec2 PlatePos(int plate);
eng::Vec2 PlacePos(int place);
inline constexpr eng::Vec2 kBinPos{6.4f, -3.9f};
inline constexpr eng::Vec2 kCookiePos{8.4f, -4.5f};

inline constexpr const char* kWildCode = "Spoilt";
inline constexpr const char* kSpecialCode = "Golden";

}  // namespace kanomjeenscene

// Pictures of the stall, labelled in the current language; called again by each load so that
// the labels follow a change of language.
void RegisterKanomjeenResources();

// Builds the scene into the scene being built.
GameKanomjeenMain* BuildKanomjeenStall(bool lesson);
