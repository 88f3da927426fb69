#pragma once
#include "game/Gameplay/WokDish.h"

// The stall's three single-item plates.
class PadThaiDish : public eng::Cloneable<PadThaiDish, WokSingleDish> {};
