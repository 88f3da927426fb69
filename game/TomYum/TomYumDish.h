#pragma once
#include "game/Gameplay/WokDish.h"

// The stall's three single-item plates.
class TomYumDish : public eng::Cloneable<TomYumDish, WokSingleDish> {};
