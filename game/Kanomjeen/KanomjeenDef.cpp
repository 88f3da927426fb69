#include "game/Gameplay/StallDef.h"
#include "game/Kanomjeen/KanomjeenDish.h"

const StallDef& KanomjeenDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 0;
        d.folder = "Kanomjeen";
        d.comboTime = 10;
        d.wildCode = "Spoilt";
        d.specialCode = "Golden";
        d.lessonStages = {0};
        // Shelf index order: 0-6 the curries, 7 rice noodles, 8 fresh vegetables, 9 and 10 the
        // toppings. The first field is the plate step the item makes; a topping's third field is
        // the suffix of its plate picture.
        d.ingredients = {
            {"2_0_greenCurry", "แกงเขียวหวาน", "green curry"},
            {"2_1_namPrik", "น้ำพริก", "sweet chilli paste"},
            {"2_2_saoNam", "ซาวน้ำ", "shrimp & pineapple"},
            {"2_3_namyaKati", "น้ำยากะทิ", "red curry"},
            {"2_4_namNgau", "น้ำเงี้ยว", "spicy pork sauce"},
            {"2_5_namyaPah", "น้ำยาป่า", "clear fish curry"},
            {"2_6_namyaPaktai", "น้ำยาปักษ์ใต้", "fish curry"},
            {"1_noodle", "เส้นขนมจีน", "rice noodles"},
            {"3_vegetable", "ผักสด", "fresh vegetables"},
            {"4_chili_2", "พริกแห้ง", "dried chilies"},
            {"4_egg_3", "ไข่ต้ม", "boiled egg"},
        };
        // Seven menus that differ only in the curry; the book shows the shelf's pictures, whose
        // numbers are the shelf indices. Names are kept exactly as the book shows them.
        const int score[] = {20, 20, 40, 40, 40, 50, 50};
        const int coin[] = {5, 5, 10, 10, 10, 15, 15};
        const char* th[] = {"ขนมจีนเขียวหวาน", "ขนมจีนน้ำพริก", "ขนมจีนซาวน้ำ", "ขนมจีนน้ำกะทิ",
                            "ขนมจีนน้ำเงี้ยว", "ขนมจีนน้ำยาป่า", "ขนมจีนน้ำยาปักษ์ใต้"};
        const char* en[] = {"GreenCurry", "Sweet chilli paste", "Powdered shrimp and pineapple slices",
                            "Red curry (minced fishes and coconut milk)", "Spicy pork sauce",
                            "Clear minced fish curry", "Fish curry sauce"};
        const int fromStage[] = {0, 0, 1, 2, 3, 4, 4};
        for (int c = 0; c < 7; ++c) {
            const std::string curry = KanomjeenDish::CurryName(d.ingredients[static_cast<size_t>(c)].code);
            d.menus.push_back({KanomjeenDish::DoneCode(std::to_string(c), curry), score[c], coin[c], th[c], en[c], fromStage[c],
                               {7, c, 8, 9, 10}});
        }
        // Each stage opens the curries it serves and the four shared items (7 to 10); stages 6
        // to 10 reuse the last line.
        d.stages = {
            {{0, 1}, {0, 1, 7, 8, 9, 10}, {}, {}},
            {{0, 1, 2}, {0, 1, 2, 7, 8, 9, 10}, {2}, {}},
            {{0, 1, 2, 3}, {0, 1, 2, 3, 7, 8, 9, 10}, {3}, {}},
            {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 7, 8, 9, 10}, {4}, {}},
            {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 6}, {}},
            {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {}},
        };
        return d;
    }();
    return def;
}
