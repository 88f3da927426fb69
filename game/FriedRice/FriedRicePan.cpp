/*
 * Builds the wok's rules once, from the stall definition plus its own menu path and stirring
 * values, and passes them to the base class.
 */
#include "game/FriedRice/FriedRicePan.h"

#include "game/Gameplay/StallDef.h"

const WokRules& FriedRicePan::Table() {
    static const WokRules r = [] {
        WokRules t;
        t.ReadDefinition(FriedRiceDef(), 1);
        t.menuPath = "FriedRice/Menu/menu_";
        t.frameStep = 25;
        t.minStir = 3;
        t.stirNeeds = {"baseoil", "rice", "egg"};
        return t;
    }();
    return r;
}

FriedRicePan::FriedRicePan() : Cloneable(Table()) {}
