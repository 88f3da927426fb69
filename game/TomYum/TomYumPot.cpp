/*
 * Supplies the rule table that turns the shared wok vessel into the tom yum pot. The table is
 * built once and also read by TomYumDef, so both use the same ingredient and menu order.
 */
#include "game/TomYum/TomYumPot.h"

const WokRules& TomYumPot::Table() {
    static const WokRules r = [] {
        WokRules t;
        t.ingredients = {"milk",     "sauce",     "tomyumHerb", "chiliPaste", "mintParsley", "meat",
                         "chilli",   "chickenFeet", "mushroom", "dryChilli",  "mackerel",    "plachon",
                         "lobster",  "tomato",    "chicken",    "mussel",     "squid"};
        t.menus = {"TomMeat", "TomChickenFeet", "TomMushroom", "TomMackerel",
                   "TomPlachon", "TomShrimp", "TomChicken", "TomSeafood"};
        // Recipe k belongs to menus[k] and holds ingredient indices in ascending order. Recipe 5,
        // {0, 1, 2, 3, 4, 8, 12}, is TomShrimp: the five from milk to mintParsley, then mushroom
        // and lobster.
        t.recipes = {{1, 2, 3, 4, 5},          {1, 2, 4, 6, 7},          {1, 2, 3, 4, 8, 9},
                     {1, 2, 4, 6, 8, 10},      {1, 2, 3, 4, 6, 9, 11},   {0, 1, 2, 3, 4, 8, 12},
                     {1, 2, 3, 4, 6, 8, 13, 14}, {0, 1, 2, 3, 4, 8, 12, 15, 16}};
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

// Table is static, so it can be called here before the base is constructed.
TomYumPot::TomYumPot() : WokVessel(Table()) {}
