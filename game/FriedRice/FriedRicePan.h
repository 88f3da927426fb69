#pragma once
#include "game/Gameplay/WokVessel.h"

// The fried rice wok: 22 ingredients, 8 fried rices; stirring needs "baseoil", "rice" and "egg".
class FriedRicePan : public eng::Cloneable<FriedRicePan, WokVessel> {
public:
    FriedRicePan();
    static const WokRules& Table();
};
