/*
 * Builds the one stall definition that the pad thai wok, its pictures and its lessons share.
 * Everything goes by position: an ingredient is its place in codes, a menu its place in words, and
 * recipes, stages and bookOrder refer to those places. Reordering one of the parallel arrays
 * therefore means reordering its partners and the index lists here, as well as the tables in the
 * looks and the lessons.
 */
#include <iterator>

#include "game/Gameplay/StallDef.h"
#include "game/PadThai/PadThaiDish.h"

const StallDef& PadThaiDef() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const StallDef def = [] {
        StallDef d;
        d.index = 5;
        d.folder = "PadThai";
        d.comboTime = 12;
        // A plated failed or lucky dish; no code of the wok itself holds "Dish".
        d.wildCode = WokSingleDish::MenuCode("Muor");
        d.specialCode = WokSingleDish::MenuCode("Special");
        d.lessonStages = {0, 2, 3};
        const char* names[][2] = {
            {"น้ำมัน", "oil"},         {"น้ำมะขามเปียก", "tamarind juice"}, {"แป้ง", "batter"},
            {"ไข่", "egg"},            {"เส้นจันท์", "rice noodles"},   {"วุ้นเส้น", "vermicelli"},
            {"เกี๊ยวกรอบ", "fried wonton"}, {"หอยแมลงภู่", "mussels"}, {"หอยนางรม", "oysters"},
            {"ถั่วงอก", "bean sprouts"}, {"ผักชี", "coriander"},       {"กุ้งสด", "fresh prawns"},
            {"เครื่องผัดไทย", "pad thai ingredients"}, {"ต้นหอม", "spring onion"}, {"ไข่ฟองที่สอง", "second egg"},
        };
        const char* codes[] = {"Oil",    "Sauce",      "Flour",   "Egg",        "Noodle",
                               "Vermicelli", "Crispy", "Mussel",  "Oyster",     "BeanSprout",
                               "Parsley", "FreshShrimp", "PadthaiIngre", "Scallion", "Egg2"};
        // codes sets the length; names needs at least as many rows, or the loop reads past its
        // end.
        for (size_t i = 0; i < std::size(codes); ++i) d.ingredients.push_back({codes[i], names[i][0], names[i][1]});
        const int score[] = {50, 100, 40, 50, 40, 40};
        const int coin[] = {30, 40, 15, 30, 15, 15};
        // By menu index; the book lists them in its own order (bookOrder).
        const MenuDef book[] = {
            {"", 0, 0, "ผัดไทยกุ้งสด", "Pad Thai with prawns", 2, {0, 4, 1, 3, 9, 11, 12}},
            {"", 0, 0, "ผัดไทยห่อไข่", "Pad Thai with egg wrap", 3, {0, 4, 1, 3, 3, 9, 12}},
            {"", 0, 0, "ผัดไทยวุ้นเส้น", "Pad Thai (vermicelli) ", 0, {0, 5, 1, 3, 9, 12}},
            {"", 0, 0, "ผัดไทยเกี้ยวกรอบ", "Fried wonton", 2, {0, 6, 1, 3, 9, 12}},
            {"", 0, 0, "หอยแมลงภู่ทอด", "Hoy Tod (crispy fried mussel pancake)", 0, {0, 2, 3, 9, 13, 10, 7}},
            {"", 0, 0, "หอยนางรมทอด", "Hoy Tod (crispy fried oyster pancake)", 1, {0, 2, 3, 9, 13, 10, 8}},
        };
        const char* words[] = {"PadThaiFreshShrimp", "PadThaiEggWrap", "PadThaiVermicelli",
                               "PadThaiCrispy",      "FriedMussel",    "FriedOyster"};
        // Unlike the lists in book, these are sorted. The egg wrap also differs in content: book
        // repeats 3 for two eggs, while the recipe holds 3 and 14, because PadThaiPan turns the
        // second egg into Egg2.
        d.recipes = {{0, 1, 3, 4, 9, 11, 12}, {0, 1, 3, 4, 9, 12, 14}, {0, 1, 3, 5, 9, 12},
                     {0, 1, 3, 6, 9, 12},     {0, 2, 3, 7, 9, 10, 13}, {0, 2, 3, 8, 9, 10, 13}};
        for (size_t m = 0; m < std::size(words); ++m) {
            MenuDef menu = book[m];
            menu.code = WokSingleDish::MenuCode(words[m]);
            menu.score = score[m];
            menu.coin = coin[m];
            d.menus.push_back(menu);
        }
        d.bookOrder = {2, 0, 3, 1, 4, 5};
        const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        // A stage's ingredients have to cover the recipes of its menus: stage 0 sells 2 and 4,
        // whose recipes join to exactly its ten indices. The number after a menu's English name in
        // book equals the first stage that lists it, so menu 5 has 1.
        d.stages = {
            {{2, 4}, {0, 1, 2, 3, 5, 7, 9, 10, 12, 13}, {}, {}},
            {{2, 4, 5}, {0, 1, 2, 3, 5, 7, 8, 9, 10, 12, 13}, {4, 5}, {}},
            {{0, 2, 3, 4, 5}, all, {3}, {}},
            {{0, 1, 2, 3, 4, 5}, all, {1}, {}},
            {{0, 1, 2, 3, 4, 5}, all, {}, {}},
        };
        return d;
    }();
    return def;
}
