#pragma once
// The som tum stall's own scene contents, on the stall scene kit: the mortar with its thirteen
// ingredient buttons, the grill with its tray and slots, the sticky-rice steamer, three plates.
#include "engine/core/math.h"
#include "scenes/parts/StallScene.h"

namespace somtumscene {

inline const stallscene::StallLayout kLayout{};

// World positions, shared with the tests that press on them.
eng::Vec2 IngredientPos(int ingredient);
eng::Vec2 PlatePos(int plate);
eng::Vec2 SlotPos(int slot);
eng::Vec2 TrayPos(int item);
inline constexpr eng::Vec2 kMortarPos{-6.2f, -1.5f};
inline constexpr eng::Vec2 kPotPos{3.7f, -2.7f};
inline constexpr eng::Vec2 kBasketsPos{3.7f, -4.45f};  // the carrier over both basket places
eng::Vec2 BasketPos(int place);
inline constexpr int kSlots = 3;
inline constexpr int kPlates = 3;
inline constexpr eng::Vec2 kBinPos = stallscene::StallLayout{}.binPos;

// What the tray holds, by tray position.
inline const char* const kTrayNames[] = {"Wing", "WingUp", "Catfish"};

}  // namespace somtumscene

// Pictures of the stall, labelled in the current language.
void RegisterSomtumResources();

// Registers "GameSomtum" and "GameSomtum_Tutorial".
void RegisterSomtumScenes();
