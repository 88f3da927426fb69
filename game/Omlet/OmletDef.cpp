/*
 * Builds the omelette stall's menus, recipe book and stage table on the first call and returns the
 * same constant object from then on. Nine egg kinds are crossed with three paste choices, giving
 * 27 menus in an order that other code counts on: menu 3k + p is kind k with paste p. The book and
 * the stages refer to menus, kinds and ingredients by position, so an inserted entry shifts the
 * numbers used elsewhere.
 */
#include "game/Gameplay/StallDef.h"

#include <string>

namespace {

struct EggKind {
    const char* word;
    // False for the egg soup alone, which puts "-" in the rice field of its dish codes.
    bool withRice;
    // Indexed by paste: WaterEgg with shrimp paste (p = 2) scores 120 and pays 40, its other two
    // menus score 100 and pay 25.
    int score[3], coin[3];
};

// By egg kind; the three menus of a kind are its plate without paste, with the dipping sauce and
// with the shrimp paste.
const EggKind kKinds[] = {
    {"FriedEgg", true, {50, 50, 50}, {10, 10, 10}},
    {"PennataEgg", true, {50, 50, 50}, {10, 15, 15}},
    {"MincePorkEgg", true, {50, 50, 50}, {15, 15, 20}},
    {"DecorEgg", true, {50, 50, 50}, {20, 20, 20}},
    {"MinceShrimpEgg", true, {100, 100, 100}, {25, 25, 25}},
    {"StirEgg", true, {100, 100, 100}, {25, 25, 25}},
    {"WaterEgg", false, {100, 100, 120}, {25, 25, 40}},
    {"MixEgg", true, {120, 120, 120}, {40, 40, 40}},
    {"NormalEgg", true, {120, 120, 120}, {50, 50, 50}},
};
const char* const kPastes[] = {"-", "Sauce", "ShrimpPaste"};

// The recipe book's entry of each egg kind, on the kind's plain menu.
struct BookEntry {
    const char* th;
    const char* en;
    // Agrees with the first stage that lists the kind: StirEgg, kind 5, has 3 and first appears in
    // stage 3.
    int fromStage;
    // Positions in the definition's ingredient list. The leading 17 or 18 is a book-only item; the
    // rest is what goes into the bowl.
    std::vector<int> ingredients;
};
const BookEntry kBook[] = {
    {"ไข่ดาว", "Fried egg", 0, {18, 0}},
    {"ไข่ชะอม", "Fried egg with climbing wattle (Cha-Om)", 0, {18, 0, 3, 16}},
    {"ไข่เจียวหมูสับ", "Minced pork omelette", 2, {18, 0, 1, 4, 7, 16}},
    {"ไข่ทรงเครื่อง", "Stir fried omelette", 1, {18, 0, 1, 5, 7, 16}},
    {"ไข่เจียวกุ้ง", "Prawns omelette", 2, {18, 0, 2, 4, 6, 16}},
    {"ไข่ข้น", "Scrambled egg", 3, {18, 0, 4, 7, 8, 9, 16}},
    {"ไข่น้ำ", "Egg soup", 4, {17, 0, 1, 10, 11, 12, 16}},
    {"ไข่ยัดไส้", "Stuffed omelette", 5, {18, 0, 1, 7, 12, 13, 14, 15, 16}},
    {"ไข่เจียว", "Omelette", 0, {18, 0, 16}},
};

}  // namespace

const StallDef& OmletDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 3;
        d.folder = "Omlet";
        d.comboTime = 12;
        // The bars are those around the egg field of a dish code, as in "Dish|Rice|EggFail|-".
        d.wildCode = "|EggFail|";
        d.specialCode = "|Special|";
        d.lessonStages = {0, 1, 2, 3, 4, 5};
        d.menusPerEntry = 3;
        // The bowl's seventeen, then what only the book shows: the preserved vegetables and rice.
        d.ingredients = {
            {"Egg", "ไข่ไก่", "egg"},
            {"MincePork", "หมูสับ", "minced pork"},
            {"MinceShrimp", "กุ้งสับ", "minced prawns"},
            {"Pennata", "ชะอม", "cha-om"},
            {"Pepper", "พริกไทย", "pepper"},
            {"GardenChilli", "พริกสด", "fresh chilli"},
            {"Scallion", "ต้นหอม", "spring onion"},
            {"Parsley", "ผักชี", "vegetable garnish"},
            {"Sausage", "ไส้กรอก", "sausage"},
            {"Milk", "นม", "milk"},
            {"Celery", "ขึ้นฉ่าย", "celery"},
            {"Garlic", "กระเทียม", "garlic"},
            {"Carrot", "แครอท", "carrot"},
            {"Tomato", "มะเขือเทศ", "tomato"},
            {"SweetPepper", "พริกหวาน", "green pepper"},
            {"Onion", "หอมใหญ่", "onion"},
            {"Sauce", "ซีอิ้วขาว", "soy sauce"},
            {"Tangshai", "ตั้งฉ่าย", "preserved vegetables"},
            {"Rice", "ข้าวสวย", "steamed rice"},
        };
        for (int k = 0; k < 9; ++k)
            for (int p = 0; p < 3; ++p) {
                const EggKind& e = kKinds[k];
                MenuDef m;
                // Uses the field order of the plate text built in OmletDish. Kind 6 with p = 1
                // gives "Dish|-|WaterEgg|Sauce" at menu 19.
                m.code = std::string("Dish|") + (e.withRice ? "Rice" : "-") + "|" + e.word + "|" + kPastes[p];
                m.score = e.score[p];
                m.coin = e.coin[p];
                if (p == 0) {
                    const BookEntry& b = kBook[k];
                    m.th = b.th;
                    m.en = b.en;
                    m.fromStage = b.fromStage;
                    m.ingredients = b.ingredients;
                }
                d.menus.push_back(std::move(m));
            }
        // Menu numbers, each the plain menu of a kind and so a multiple of 3: 24 is kind 8. They
        // run in order of fromStage.
        d.bookOrder = {0, 24, 3, 9, 6, 12, 15, 18, 21};
        // Egg kinds, bowl ingredients, featured egg kinds, side items; stages 6 to 9 reuse the last.
        const std::vector<int> allSides = {0, 1, 2, 3, 4}, noSoup = {0, 1, 3, 4};
        // A stage must open every bowl ingredient its egg kinds need: stage 1 adds kind 3, so 1, 5
        // and 7 open with it. Side item 2 joins at stage 4, together with the egg soup.
        d.stages = {
            {{0, 1, 8}, {0, 3, 16}, {}, noSoup},
            {{0, 1, 3, 8}, {0, 1, 3, 5, 7, 16}, {3}, noSoup},
            {{0, 1, 2, 3, 4, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 16}, {2, 4}, noSoup},
            {{0, 1, 2, 3, 4, 5, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16}, {5}, noSoup},
            {{0, 1, 2, 3, 4, 5, 6, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16}, {6}, allSides},
            {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {7}, allSides},
            {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {}, allSides},
        };
        return d;
    }();
    return def;
}
