#pragma once
#include "game/Gameplay/WokVessel.h"

// The tom yum soup pot: 17 ingredients, 8 soups; stirring needs "sauce" and "tomyumHerb".
class TomYumPot : public eng::Cloneable<TomYumPot, WokVessel> {
public:
    TomYumPot();
    static const WokRules& Table();
};
