#include "game/Gameplay/StallDef.h"
#include "game/Porridge/PorridgeCup.h"

const StallDef& PorridgeDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 1;
        d.folder = "Porridge";
        d.comboTime = 10;
        d.wildCode = "Spoilt";
        d.specialCode = "Golden";
        d.lessonStages = {0, 1, 2};
        // Tray numbers are the tray items' codes.
        d.ingredients = {
            {"0", "ข้าวสวย", "plain rice"},  {"1", "ไชโป๊", "salted radish"},    {"2", "ขิง", "ginger"},
            {"3", "ผักชี", "coriander"},     {"4", "ผักตำลึง", "gourd leaves"},  {"5", "ปลา", "fish"},
            {"6", "ไก่", "chicken"},         {"7", "กุ้ง", "shrimp"},           {"8", "หมูสับ", "minced pork"},
            {"9", "เลือดหมู", "pork blood pudding"}, {"10", "ไข่", "egg"},      {"11", "เครื่องในหมู", "pork organs"},
            {"12", "โจ๊ก", "congee"},        {"13", "น้ำซุป", "soup"},
        };
        // By menu index; the cup codes are the menu codes. Names and pictures as the book shows them.
        using C = PorridgeCup;
        d.menus = {
            {C::CupCode("Rice"), 10, 5, "ข้าวสวย", "Steamed rice", 1, {0}},
            {C::CupCode("FishGruel"), 50, 20, "ข้าวต้มปลา", "Fish boiled rice", 2, {0, 13, 5, 1, 3}},
            {C::CupCode("PorkPorridge"), 20, 10, "โจ๊กหมูสับ", "Congee with minced pork ", 0, {12, 8, 10, 2, 3}},
            {C::CupCode("ChickenPorridge"), 20, 10, "โจ๊กไก่", "Congee with chicken", 0, {12, 6, 10, 2, 3}},
            {C::CupCode("ShrimpPorridge"), 20, 20, "โจ๊กกุ้ง", "Congee with shrimps", 0, {12, 7, 10, 2, 3}},
            {C::CupCode("BloodSoup"), 150, 50, "ต้มเลือดหมู", "Pork blood pudding soup", 1, {13, 8, 9, 11, 4}},
        };
        // The book lists the congees first.
        d.bookOrder = {2, 3, 4, 0, 5, 1};
        // Each stage opens exactly the trays of its menus; stages 3 to 9 reuse the last line,
        // where plain rice is featured.
        d.stages = {
            {{2, 3, 4}, {2, 3, 6, 7, 8, 10, 12}, {}, {}},
            {{0, 2, 3, 4, 5}, {0, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}, {0, 5}, {}},
            {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1}, {}},
            {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0}, {}},
        };
        return d;
    }();
    return def;
}
