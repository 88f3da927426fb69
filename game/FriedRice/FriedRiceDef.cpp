/*
 * Builds the fried rice stall's definition on the first call and returns the same constant object
 * from then on. Positions tie the data together: recipes, book rows and stages name ingredients by
 * their place in the ingredient list, and stages and the book order name menus by their place in
 * the menu list. Reordering either list therefore means renumbering its users.
 */
#include <iterator>

#include "game/FriedRice/FriedRiceDish.h"
#include "game/Gameplay/StallDef.h"

const StallDef& FriedRiceDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 6;
        d.folder = "FriedRice";
        d.comboTime = 12;
        // A plated failed or lucky dish; no code of the wok itself holds "Dish".
        d.wildCode = WokSingleDish::MenuCode("Muor");
        d.specialCode = WokSingleDish::MenuCode("Special");
        // Stages 0 to 4 have a lesson; the sixth stage below, number 5, has none.
        d.lessonStages = {0, 1, 2, 3, 4};
        const char* names[][2] = {
            {"น้ำมัน", "oil"},        {"ซีอิ้ว", "soy sauce"},      {"ข้าวสวย", "rice"},
            {"ซอสมะเขือเทศ", "tomato sauce"}, {"ไข่", "egg"},           {"น้ำตาล", "sugar"},
            {"กระเทียม", "garlic"},   {"ต้นหอม", "spring onion"},  {"กุ้ง", "prawns"},
            {"ปู", "crab"},           {"กุนเชียง", "Chinese sausage"}, {"หมู", "pork"},
            {"ไก่", "chicken"},       {"มะเขือเทศ", "tomato"},      {"แหนม", "fermented sausage"},
            {"พริก", "chilli"},       {"ถั่วลันเตา", "snow peas"},  {"แครอท", "carrot"},
            {"ไส้กรอก", "sausage"},   {"น่องไก่ทอด", "chicken drumsticks"},  {"สับปะรด", "pineapple"},
            {"ลูกเกด", "raisins"},
        };
        const char* codes[] = {"baseoil", "soysauce", "rice",    "ketchup", "egg",          "sugar",
                               "garlic",  "scallion", "shrimp",  "crab",    "chineseSausage", "bacon",
                               "chicken", "tomato",   "sourPork", "chilli", "peanut",       "carrot",
                               "sausage", "friedChicken", "pineapple", "raisin"};
        // The two arrays are paired by position and the count comes from codes, so a code added
        // without its names would read past the end of names. Entry 16, for example, has the code
        // "peanut" and is shown as snow peas.
        for (size_t i = 0; i < std::size(codes); ++i) d.ingredients.push_back({codes[i], names[i][0], names[i][1]});
        const int score[] = {150, 120, 100, 50, 50, 50, 50, 50};
        const int coin[] = {50, 50, 30, 15, 15, 15, 25, 25};
        // By menu index; the book lists them in its own order (bookOrder).
        const MenuDef book[] = {
            {"", 0, 0, "ข้าวผัดสับปะรด", "Pineapple fried rice", 4, {0, 1, 2, 4, 5, 6, 13, 16, 17, 21, 20}},
            {"", 0, 0, "ข้าวผัดอเมริกัน", "American fried rice", 3, {0, 3, 2, 4, 5, 6, 13, 16, 17, 18, 19, 21}},
            {"", 0, 0, "ข้าวผัดแหนม", "Fried rice with fermented pork sausage", 2, {0, 1, 2, 4, 5, 6, 7, 15, 14}},
            {"", 0, 0, "ข้าวผัดไก่", "Fried rice with chicken", 0, {0, 1, 2, 4, 5, 6, 13, 12}},
            {"", 0, 0, "ข้าวผัดหมู", "Fried rice with pork", 0, {0, 1, 2, 4, 5, 6, 13, 11}},
            {"", 0, 0, "ข้าวผัดกุนเชียง", "Fried rice with Chinese sausage", 0, {0, 1, 2, 4, 5, 6, 13, 10}},
            {"", 0, 0, "ข้าวผัดกุ้ง", "Fried rice with prawns", 1, {0, 1, 2, 4, 5, 6, 7, 8}},
            {"", 0, 0, "ข้าวผัดปู", "Fried rice with crab meat", 1, {0, 1, 2, 4, 5, 6, 7, 9}},
        };
        const char* words[] = {"PineAppleFriedRice", "AmericanFriedRice", "SourPorkFriedRice", "ChickenFriedRice",
                               "PorkFriedRice",      "ChineseSausageFriedRice", "ShrimpFriedRice", "CrabFriedRice"};
        // Each recipe holds the same ingredients as the book row at its position, in ascending
        // order, so a change to one has to be made in the other.
        d.recipes = {{0, 1, 2, 4, 5, 6, 13, 16, 17, 20, 21}, {0, 2, 3, 4, 5, 6, 13, 16, 17, 18, 19, 21},
                     {0, 1, 2, 4, 5, 6, 7, 14, 15},          {0, 1, 2, 4, 5, 6, 12, 13},
                     {0, 1, 2, 4, 5, 6, 11, 13},             {0, 1, 2, 4, 5, 6, 10, 13},
                     {0, 1, 2, 4, 5, 6, 7, 8},               {0, 1, 2, 4, 5, 6, 7, 9}};
        // Book rows start with no code, score or coin; position m supplies them, so menu 0 gets
        // the code for "PineAppleFriedRice", score 150 and coin 50.
        for (size_t m = 0; m < std::size(words); ++m) {
            MenuDef menu = book[m];
            menu.code = WokSingleDish::MenuCode(words[m]);
            menu.score = score[m];
            menu.coin = coin[m];
            d.menus.push_back(menu);
        }
        d.bookOrder = {3, 4, 5, 6, 7, 2, 1, 0};
        // Both ends are included: range(3, 5) gives 3, 4, 5.
        const auto range = [](int from, int to) {
            std::vector<int> v;
            for (int i = from; i <= to; ++i) v.push_back(i);
            return v;
        };
        // Everything but 20, the pineapple, which menu 0 alone needs and which this stage does not
        // sell yet.
        std::vector<int> stage3 = range(0, 19);
        stage3.push_back(21);
        // A row starts with its menus and the ingredients they need. From stage 1 on, the third
        // list names the menus that the row before did not have: stage 1 sells 3 to 7 after 3 to
        // 5, so it lists 6 and 7.
        d.stages = {
            {range(3, 5), {0, 1, 2, 4, 5, 6, 10, 11, 12, 13}, {}, {}},
            {range(3, 7), {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {6, 7}, {}},
            {range(2, 7), {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {2}, {}},
            {range(1, 7), stage3, {1}, {}},
            {range(0, 7), range(0, 21), {0}, {}},
            {range(0, 7), range(0, 21), {}, {}},
        };
        return d;
    }();
    return def;
}
