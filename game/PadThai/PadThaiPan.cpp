/*
 * Fits the shared wok to this stall: Table turns the stall definition into the rules the
 * constructor passes on, and the overrides decide which ingredient goes in, how an unmatched dish
 * is named and which raw frames show.
 */
#include "game/PadThai/PadThaiPan.h"

#include "game/Gameplay/StallDef.h"

#include "engine/core/log.h"
#include "game/Gameplay/ItemCode.h"

const WokRules& PadThaiPan::Table() {
    static const WokRules r = [] {
        WokRules t;
        t.ReadDefinition(PadThaiDef(), 1);
        t.menuPath = "PadThai/Menu/menu_";
        t.frameStep = 34;
        t.logAdd = true;
        t.animTestsKey = false;
        t.minStir = 2;
        t.stirNeeds = {"Oil"};
        t.stirAnyOf = {"Sauce", "Flour"};
        return t;
    }();
    return r;
}

PadThaiPan::PadThaiPan() : Cloneable(Table()) {}

// Returns the index to add in place of the tapped one, or -1 to refuse it. Tapping 3 with an egg
// already in gives 14. The index isn't checked, so it must be a valid place in allIngr.
int PadThaiPan::AddIndex(int index) {
    const std::string& word = allIngr[static_cast<size_t>(index)];
    if ((word == "Sauce" && Has("Flour")) || (word == "Flour" && Has("Sauce"))) {
        eng::Log("Can't add sauce and flour together!");
        return -1;
    }
    if (word == "Egg" && Has("Egg")) return IngredientIndex("Egg2");
    return index;
}

// Without flour the family is PadThai, even if no sauce is in. RawFrames depends on the Fried
// prefix, and DoneName later drops the family, so FriedSpecial becomes Special, the word behind
// the definition's specialCode.
std::string PadThaiPan::UnmatchedWord(bool lucky) const {
    const std::string family = Has("Flour") ? "Fried" : "PadThai";
    return family + (lucky ? "Special" : "Muor");
}

std::string PadThaiPan::DoneName(const std::string& item) const {
    // The family's unmatched words name the dish alone.
    for (const char* word : {"Muor", "Special"})
        if (ItemCode::Contains(item, word)) return word;
    return item;
}

const std::vector<eng::SpritePtr>& PadThaiPan::RawFrames() const {
    return cookingItem.starts_with("Fried") ? friedSetter : padThaiSetter;
}
