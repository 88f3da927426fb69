/*
 * Builds the one stall definition for the Basil stall and hands out a const reference to it. The
 * lambda runs on the first call only, and later calls return the same object. Its tables refer to
 * each other by position: recipes, book rows and stages hold indices into the ingredient and menu
 * lists, so inserting or reordering an entry means renumbering every table that points at it.
 * Codes for menus and rice come from BasilDish instead of being spelled out here.
 */
#include <iterator>

#include "game/Basil/BasilDish.h"
#include "game/Gameplay/StallDef.h"

const StallDef& BasilDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 7;
        d.folder = "Basil";
        d.comboTime = 10;
        // A plated failed or lucky krapao; no code of the wok itself holds "Dish".
        d.wildCode = BasilDish::MenuCode("Muor");
        d.specialCode = BasilDish::MenuCode("Special");
        d.lessonStages = {0};
        const char* names[][2] = {
            {"น้ำมัน", "oil"},   {"น้ำตาล", "sugar"},       {"กระเทียม", "garlic"}, {"พริก", "chilli"},
            {"เนื้อ", "beef"},   {"ปลาหมึก", "squid"},      {"ใบกะเพรา", "basil leaves"}, {"หมูกรอบ", "crispy pork"},
            {"กุ้ง", "prawns"},  {"หมูสับ", "minced pork"}, {"ไก่", "chicken"},     {"ไข่เยี่ยวม้า", "century egg"},
        };
        const char* codes[] = {"Oil", "Sugar", "Garlic", "Chilli", "Meat", "Squid",
                               "Basil", "CrispyPork", "Shrimp", "MincePork", "Chicken", "CenturyEgg"};
        // Pairs each code with its names by position, so both arrays must keep the same order and
        // length; index 5 gives "Squid" with "squid".
        for (size_t i = 0; i < std::size(codes); ++i) d.ingredients.push_back({codes[i], names[i][0], names[i][1]});
        // The book shows the rice too, which the wok does not hold.
        d.bookIngredients = d.ingredients;
        // Must stay last: twelve ingredients take 0 to 11, so rice lands on 12, the index each
        // book row starts with.
        d.bookIngredients.push_back({BasilDish::RiceCode(), "ข้าวสวย", "rice"});
        const int score[] = {50, 40, 40, 50, 40, 50, 50};
        const int coin[] = {20, 10, 20, 20, 10, 20, 10};
        // By menu index; the book lists them in its own order (bookOrder). Its picture 12 is the rice.
        const MenuDef book[] = {
            {"", 0, 0, "กะเพราปลาหมึก", "Pad krapao Pla Muek (with squid)", 2, {12, 0, 2, 3, 5, 1, 6}},
            {"", 0, 0, "กะเพราเนื้อ", "Pad krapao Neua (with beef)", 0, {12, 0, 2, 3, 4, 1, 6}},
            {"", 0, 0, "กะเพราหมููกรอบ", "Pad krapao Moo Grob (with crispy pork)", 1, {12, 0, 2, 3, 7, 1, 6}},
            {"", 0, 0, "กะเพราไข่เยี่ยวม้า", "Pad krapao Kai Yeaw Ma (with century egg)", 1, {12, 0, 2, 3, 11, 1, 6}},
            {"", 0, 0, "กะเพราไก่", "Pad krapao Kai (with chicken)", 0, {12, 0, 2, 3, 10, 1, 6}},
            {"", 0, 0, "กะเพรากุ้ง", "Pad krapao Goong (with prawns)", 2, {12, 0, 2, 3, 8, 1, 6}},
            {"", 0, 0, "กะเพราหมูสับ", "Pad krapao Moo (with minced pork)", 0, {12, 0, 2, 3, 9, 1, 6}},
        };
        const char* words[] = {"SquidBasil", "MeatBasil", "CrispyPorkBasil", "CenturyEggBasil",
                               "ChilkenBasil", "ShrimpBasil", "MincePorkBasil"};
        // One recipe per menu, in the order of words: recipe 0 is oil, sugar, garlic, chilli,
        // basil and squid, matching "SquidBasil".
        d.recipes = {{0, 1, 2, 3, 6, 5}, {0, 1, 2, 3, 6, 4}, {0, 1, 2, 3, 6, 7}, {0, 1, 2, 3, 6, 11},
                     {0, 1, 2, 3, 6, 10}, {0, 1, 2, 3, 6, 8}, {0, 1, 2, 3, 6, 9}};
        // The count comes from words alone, so book, score and coin each need at least as many
        // entries.
        for (size_t m = 0; m < std::size(words); ++m) {
            MenuDef menu = book[m];
            menu.code = BasilDish::MenuCode(words[m]);
            menu.score = score[m];
            menu.coin = coin[m];
            d.menus.push_back(menu);
        }
        // Menu indices, each once: 6, "MincePorkBasil", comes first and 0, "SquidBasil", last.
        d.bookOrder = {6, 4, 1, 2, 3, 5, 0};
        // Every stage opens the rice source (side item 0).
        d.stages = {
            {{1, 4, 6}, {0, 1, 2, 3, 4, 6, 9, 10}, {}, {0}},
            {{1, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 6, 7, 9, 10, 11}, {2, 3}, {0}},
            {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 5}, {0}},
            {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, {0}},
        };
        return d;
    }();
    return def;
}
