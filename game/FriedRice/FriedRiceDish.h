#pragma once
#include "game/Gameplay/WokDish.h"

// The stall's three single-item plates.
class FriedRiceDish : public eng::Cloneable<FriedRiceDish, WokSingleDish> {};
