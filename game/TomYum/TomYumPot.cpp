/*
 * Builds the pot's rules once, from TomYumDef plus the settings particular to this pot, and passes
 * them to the shared vessel.
 */
#include "game/TomYum/TomYumPot.h"

#include "game/Gameplay/StallDef.h"

const WokRules& TomYumPot::Table() {
    static const WokRules r = [] {
        WokRules t;
        // Comes first, so the settings below have the last word.
        t.ReadDefinition(TomYumDef(), 1);
        t.emptyCode = "pot";
        t.vesselName = "pot";
        t.tapLog = "Enter tap Pot";
        t.shakeKey = "pot";
        t.menuPath = "TomYum/Menu/menu_";
        t.frameStep = 25;
        t.cookSound = false;
        t.logAdd = true;
        t.logAddCount = true;
        t.minStir = 3;
        t.stirNeeds = {"sauce", "tomyumHerb"};
        return t;
    }();
    return r;
}

TomYumPot::TomYumPot() : Cloneable(Table()) {}
