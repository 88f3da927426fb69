/*
 * Holds the wok's rules, built once on first use and shared by every pan, and turns a dish word
 * into the index of its plate picture.
 */
#include "game/Basil/BasilPan.h"

#include "game/Gameplay/StallDef.h"

#include <algorithm>

const WokRules& BasilPan::Table() {
    static const WokRules r = [] {
        WokRules t;
        t.ReadDefinition(BasilDef(), 2);
        t.menuPath = "Basil/Menu/menu_";
        t.frameStep = 34;
        t.logMenuIndex = true;
        t.minStir = 2;
        t.stirNeeds = {"Oil", "Sugar", "Chilli", "Basil"};
        return t;
    }();
    return r;
}

BasilPan::BasilPan() : Cloneable(Table()) {}

int BasilPan::GetMenuID(const std::string& menuName) const {
    const std::vector<std::string>& menus = Table().menus;
    const int n = static_cast<int>(menus.size());
    // These words are not in the menu list; they take the two numbers after it, so adding a menu
    // moves both.
    if (menuName == "Muor") return n;
    if (menuName == "Special") return n + 1;
    auto it = std::find(menus.begin(), menus.end(), menuName);
    return it == menus.end() ? -1 : static_cast<int>(it - menus.begin());
}
