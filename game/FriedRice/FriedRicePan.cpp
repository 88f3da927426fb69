/*
 * Hands the shared wok code its fried rice data: ingredient names, menu names and recipes.
 * Everything sits in one constant table, built on the first call and returned by reference from
 * then on. Ingredients and menus are known by their position, so recipes and lessons refer to them
 * by index.
 */
#include "game/FriedRice/FriedRicePan.h"

const WokRules& FriedRicePan::Table() {
    static const WokRules r = [] {
        WokRules t;
        // FriedRiceTutorial.cpp repeats these positions in its Ingre enum, so new names belong at
        // the end.
        t.ingredients = {"baseoil", "soysauce", "rice",    "ketchup", "egg",          "sugar",
                         "garlic",  "scallion", "shrimp",  "crab",    "chineseSausage", "bacon",
                         "chicken", "tomato",   "sourPork", "chilli", "peanut",       "carrot",
                         "sausage", "friedChicken", "pineapple", "raisin"};
        t.menus = {"PineAppleFriedRice", "AmericanFriedRice", "SourPorkFriedRice", "ChickenFriedRice",
                   "PorkFriedRice",      "ChineseSausageFriedRice", "ShrimpFriedRice", "CrabFriedRice"};
        // Row m makes menus[m], each number being an ingredient index. Row 4 is PorkFriedRice, and
        // its 11 is "bacon".
        t.recipes = {{0, 1, 2, 4, 5, 6, 13, 16, 17, 20, 21}, {0, 2, 3, 4, 5, 6, 13, 16, 17, 18, 19, 21},
                     {0, 1, 2, 4, 5, 6, 7, 14, 15},          {0, 1, 2, 4, 5, 6, 12, 13},
                     {0, 1, 2, 4, 5, 6, 11, 13},             {0, 1, 2, 4, 5, 6, 10, 13},
                     {0, 1, 2, 4, 5, 6, 7, 8},               {0, 1, 2, 4, 5, 6, 7, 9}};
        t.menuPath = "FriedRice/Menu/menu_";
        t.frameStep = 25;
        t.minStir = 3;
        t.stirNeeds = {"baseoil", "rice", "egg"};
        return t;
    }();
    return r;
}

// Table() is static, so it can be called before the base is constructed.
FriedRicePan::FriedRicePan() : WokVessel(Table()) {}
