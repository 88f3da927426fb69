#include "game/Gameplay/StallDef.h"

namespace {
// Menus 0 to 12 are plated ("Dish|" + what the plate took); the sticky-rice basket is served as
// it is and has no page in the recipe book (a first stage past the last one).
constexpr int kNotInBook = 10;
}  // namespace

const StallDef& SomtumDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 8;
        d.folder = "Somtum";
        d.comboTime = 10;
        // Only a plated failure or a plated lucky salad counts as such: a mortar carried straight
        // to a customer is refused like any other unfinished item.
        d.wildCode = "Dish|TumMuor";
        d.specialCode = "Dish|Special";
        d.lessonStages = {0, 1, 2, 3, 4, 5, 6, 7};
        // The mortar's ingredients, by ingredient index.
        d.ingredients = {
            {"PorkNeck", "คอหมูย่าง", "grilled pork neck"},
            {"Seafood", "ทะเลรวม", "seafood"},
            {"FreshShrimp", "กุ้งสด", "fresh shrimps"},
            {"PickedEgg", "ไข่เค็ม", "salted egg"},
            {"SaltyCrab", "ปูดอง", "pickled crab"},
            {"PickledFish", "ปลาร้า", "fermented fish"},
            {"ChilliGarlic", "พริกกระเทียม", "chilli & garlic"},
            {"FishSauceLemon", "น้ำปลามะนาว", "fish sauce & lime"},
            {"DryShrimpPeanutSugar", "กุ้งแห้ง ถั่ว น้ำตาล", "dried shrimp, peanuts, sugar"},
            {"Cucumber", "แตงกวา", "cucumber"},
            {"Vegetable", "มะละกอ", "papaya"},
            {"Fruits", "ผลไม้รวม", "mixed fruits"},
            {"RiceNoodle", "เส้นขนมจีน", "rice noodles"},
        };
        // The book numbers its ingredient pictures in its own order: the three every salad
        // shares, the two bases' own, then each salad's extra; the grill's raw meats last.
        for (int i : {6, 7, 10, 8, 5, 3, 0, 11, 2, 12, 9, 4, 1}) d.bookIngredients.push_back(d.ingredients[static_cast<size_t>(i)]);
        d.bookIngredients.push_back({"0", "ปีกไก่ดิบ", "raw wings"});
        d.bookIngredients.push_back({"1", "ปีกบนดิบ", "raw drumettes"});
        d.bookIngredients.push_back({"2", "ปลาดุกดิบ", "raw catfish"});
        d.menus = {
            {"Dish|TumThai", 70, 20, "ตำไทย", "Som tum with dried shrimp", 0, {0, 1, 2, 3}},
            {"Dish|TumThaiEgg", 70, 25, "ตำไทยไข่เค็ม", "Som tum with salted egg", 1, {0, 1, 2, 3, 5}},
            {"Dish|TumPorkNeck", 70, 25, "ตำคอหมูย่าง", "Som tum with grilled pork neck", 1, {0, 1, 2, 3, 6}},
            {"Dish|TumFruit", 70, 30, "ตำผลไม้", "Mixed fruits spicy salad", 2, {0, 1, 2, 3, 7}},
            {"Dish|TumFreshShrimp", 80, 50, "ตำกุ้งสด", "Som tum with shrimps", 4, {0, 1, 2, 4, 8}},
            {"Dish|TumSua", 80, 40, "ตำซั่ว", "Som tum with rice vermicelli noodles", 3, {0, 1, 2, 4, 9}},
            {"Dish|TumCucumber", 80, 40, "ตำแตง", "Cucumber spicy salad", 5, {0, 1, 2, 4, 10}},
            {"Dish|TumYardBean", 70, 20, "ตำถั่วฝักยาว", "Yard long bean spicy salad", 3, {0, 1, 2, 4}},
            {"Dish|TumCrabPickled", 100, 50, "ตำปูปลาร้า", "Som tum with fermented fish sauce and crab", 6, {0, 1, 2, 4, 11}},
            {"Dish|TumSeafood", 100, 50, "ตำทะเล", "Som tum with seafood", 7, {0, 1, 2, 4, 12}},
            {"Dish|WingDone", 40, 10, "ปีกไก่ย่าง", "Grilled chicken wings", 0, {13}},
            {"Dish|WingUpDone", 40, 10, "ปีกบนย่าง", "Grilled chicken", 0, {14}},
            {"Dish|CatfishDone", 40, 10, "ปลาดุกย่าง", "Grilled catfish", 0, {15}},
            {"StickyRice", 40, 5, "ข้าวเหนียว", "Sticky rice", kNotInBook, {}},
        };
        // The grill, the steamer and the plates are open at every stage; the lines give the menus
        // served, the mortar's open ingredients and the featured menus.
        const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        const std::vector<int> allIngr = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        d.stages = {
            {{0, 10, 11, 12, 13}, {6, 7, 8, 10}, {}, {}},
            {{0, 1, 2, 10, 11, 12, 13}, {0, 3, 6, 7, 8, 10}, {1, 2}, {}},
            {{0, 1, 2, 3, 10, 11, 12, 13}, {0, 3, 6, 7, 8, 10, 11}, {3}, {}},
            {{0, 1, 2, 3, 5, 7, 10, 11, 12, 13}, {0, 3, 5, 6, 7, 8, 10, 11, 12}, {5, 7}, {}},
            {{0, 1, 2, 3, 4, 5, 7, 10, 11, 12, 13}, {0, 2, 3, 5, 6, 7, 8, 10, 11, 12}, {4}, {}},
            {{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13}, {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}, {6}, {}},
            {{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {8}, {}},
            {all, allIngr, {9}, {}},
            {all, allIngr, {}, {}},
            {all, allIngr, {}, {}},
        };
        return d;
    }();
    return def;
}
