/*
 * Holds the whole tom yum stall as data: ingredients, menus, recipes and what each stage offers.
 * The tables refer to one another by position, an ingredient by its index in codes and a menu by
 * its index in words, so inserting an entry in the middle shifts every number after it. The pot,
 * the pictures and the lessons use the same numbering.
 */
#include <iterator>

#include "game/Gameplay/StallDef.h"
#include "game/TomYum/TomYumDish.h"

// The definition is built on the first call and shared afterwards; callers get a reference to a
// constant that lives until the program ends.
const StallDef& TomYumDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 4;
        d.folder = "TomYum";
        d.comboTime = 12;
        // A plated failed or lucky soup; no code of the pot itself holds "Dish".
        d.wildCode = WokSingleDish::MenuCode("Muor");
        d.specialCode = WokSingleDish::MenuCode("Special");
        d.lessonStages = {0, 1, 2, 3, 4};
        const char* names[][2] = {
            {"นม", "milk"},           {"น้ำปลา มะนาว", "fish sauce & lime"}, {"เครื่องต้มยำ", "tom yum paste"},
            {"น้ำพริกเผา", "chilli paste"}, {"ผักโรย", "garnished vegetables"}, {"หมู", "pork"},
            {"พริกขี้หนู", "bird's eye chilli"}, {"ขาไก่", "chicken feet"}, {"เห็ด", "mushroom"},
            {"พริกแห้ง", "dried chilli"}, {"ปลาทู", "mackerel"},        {"ปลาช่อน", "snakehead fish"},
            {"กุ้ง", "prawns"},         {"มะเขือเทศ", "tomato"},        {"ไก่", "chicken"},
            {"หอยแมลงภู่", "mussels"},  {"ปลาหมึก", "squid"},
        };
        const char* codes[] = {"milk",     "sauce",     "tomyumHerb", "chiliPaste", "mintParsley", "meat",
                               "chilli",   "chickenFeet", "mushroom", "dryChilli",  "mackerel",    "plachon",
                               "lobster",  "tomato",    "chicken",    "mussel",     "squid"};
        // names and codes are parallel, and the loop runs by the length of codes, so both need the
        // same number of rows.
        for (size_t i = 0; i < std::size(codes); ++i) d.ingredients.push_back({codes[i], names[i][0], names[i][1]});
        const int score[] = {50, 50, 50, 50, 100, 100, 120, 150};
        const int coin[] = {15, 15, 15, 15, 25, 25, 40, 40};
        // The book's names, kept exactly as the book shows them, and its ingredient pictures.
        const MenuDef book[] = {
            {"", 0, 0, "ต้มยำหมู", "Tom yum with pork", 0, {1, 2, 4, 3, 5}},
            {"", 0, 0, "ซุปเปอร์ขาไก่", "Hot and spicy chicken feet soup", 0, {1, 2, 4, 6, 7}},
            {"", 0, 0, "ต้มยำเห็ดน้ำใส", "Tom yum with mushroom (clear soup)", 1, {1, 2, 4, 3, 8, 9}},
            {"", 0, 0, "ต้มยำปลาทู", "Tom yum with mackerels ", 1, {1, 2, 4, 6, 8, 10}},
            {"", 0, 0, "ต้มยำปลาช่อน", "Tom yum with striped snake-head fish", 2, {1, 2, 4, 3, 6, 9, 11}},
            {"", 0, 0, "ต้มยำกุ้งน้ำข้น", "Tom yum with prawns (creamy  soup)", 2, {1, 2, 4, 3, 8, 12, 0}},
            {"", 0, 0, "ต้มยำไก่น้ำใส", "Tom yum with chicken (clear soup)", 3, {1, 2, 4, 3, 6, 8, 13, 14}},
            {"", 0, 0, "ต้มยำทะเลน้ำข้น", "Tom yum with seafood (creamy soup)", 4, {1, 2, 4, 3, 8, 12, 15, 16, 0}},
        };
        const char* words[] = {"TomMeat", "TomChickenFeet", "TomMushroom", "TomMackerel",
                               "TomPlachon", "TomShrimp", "TomChicken", "TomSeafood"};
        // Row m holds the same ingredients as book row m, here in ascending order. Menu 5 is {1,
        // 2, 4, 3, 8, 12, 0} in the book and {0, 1, 2, 3, 4, 8, 12} here.
        d.recipes = {{1, 2, 3, 4, 5},          {1, 2, 4, 6, 7},          {1, 2, 3, 4, 8, 9},
                     {1, 2, 4, 6, 8, 10},      {1, 2, 3, 4, 6, 9, 11},   {0, 1, 2, 3, 4, 8, 12},
                     {1, 2, 3, 4, 6, 8, 13, 14}, {0, 1, 2, 3, 4, 8, 12, 15, 16}};
        for (size_t m = 0; m < std::size(words); ++m) {
            // The book row is constant and leaves code, score and coin blank; the copy gets them
            // from the parallel arrays.
            MenuDef menu = book[m];
            menu.code = WokSingleDish::MenuCode(words[m]);
            menu.score = score[m];
            menu.coin = coin[m];
            d.menus.push_back(menu);
        }
        // Both ends are included: range(1, 7) gives seven ingredients and leaves out milk, which
        // is 0.
        const auto range = [](int from, int to) {
            std::vector<int> v;
            for (int i = from; i <= to; ++i) v.push_back(i);
            return v;
        };
        // Each row starts with its menus and then its ingredients, which have to cover those
        // menus' recipes: row 2 adds menu 5, so milk (0) and lobster (12) are in its range. The
        // third list names the menus that are new since the row before.
        d.stages = {
            {{0, 1}, range(1, 7), {}, {}},
            {range(0, 3), range(1, 10), {2, 3}, {}},
            {range(0, 5), range(0, 12), {4, 5}, {}},
            {range(0, 6), range(0, 14), {6}, {}},
            {range(0, 7), range(0, 16), {7}, {}},
            {range(0, 7), range(0, 16), {}, {}},
        };
        return d;
    }();
    return def;
}
