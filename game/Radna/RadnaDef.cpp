#include "game/Gameplay/StallDef.h"

const StallDef& RadnaDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 2;
        d.folder = "Radna";
        d.comboTime = 10;
        // Nothing the stall makes carries these: a failed bowl or a burnt pan goes to the bin.
        d.wildCode = "Spoilt";
        d.specialCode = "Golden";
        d.lessonStages = {0, 1, 2, 3};
        d.ingredients = {
            {"BigNoodle", "เส้นใหญ่", "flat noodles"},
            {"CrispyNoodle", "หมี่กรอบ", "crispy noodles"},
            {"RiceNoodle", "เส้นหมี่", "vermicelli"},
            {"Pork", "หมู", "pork"},
            {"Squid", "ปลาหมึก", "squid"},
            {"Chicken", "ไก่", "chicken"},
            {"Vegetable", "ผักคะน้า", "vegetables"},
            {"Shrimp", "กุ้ง", "prawns"},
            {"Garlic", "กระเทียม", "garlic"},
            {"Broth", "น้ำราดหน้า", "gravy soup"},
            {"Sauce", "ซอสปรุงรส", "seasoning sauce"},
        };
        // By menu index; the book's names are kept exactly as the book shows them, and its
        // ingredient pictures in its own order.
        d.menus = {
            {"Dish|BigPorkRadna", 20, 10, "เส้นใหญ่ราดหน้าหมู", "Rad na with pork (flat rice noodles)", 0, {0, 6, 3, 9}},
            {"Dish|BigSeaRadna", 40, 20, "เส้นใหญ่ราดหน้้าทะเล", "Rad na with seafood", 3, {0, 6, 4, 7, 9}},
            {"Dish|CrispyPorkRadna", 20, 10, "หมี่กรอบราดหน้าหมู", "Rad na with pork (crispy fried egg noodles )", 0, {1, 6, 3, 9}},
            {"Dish|CrispySeaRadna", 40, 20, "หมี่ี่กรอบราดหน้าทะเล", "Rad na with seafood (crispy fried egg noodles)", 3,
             {1, 6, 4, 7, 9}},
            {"Dish|BigPorkSeiw|Done", 40, 20, "เส้นใหญ่ผัดซีอิ้วหมู", "Pad See Ew Moo (pork)", 2, {0, 6, 8, 3, 10}},
            {"Dish|BigShrimpSeiw|Done", 40, 20, "เส้นใหญ่ผัดซีอิ้วกุ้ง", "Pad See Ew Goong (prawns)", 2, {0, 6, 8, 7, 10}},
            {"Dish|MiChickenSeiw|Done", 40, 20, "เส้นหมี่ผัดซีอิ้วไก่", "Pad See Ew Gai (chicken)", 1, {2, 6, 8, 5, 10}},
        };
        d.bookOrder = {0, 2, 1, 3, 6, 4, 5};
        // Each stage opens exactly the ingredients of its menus; stages 4 to 9 reuse the last line.
        d.stages = {
            {{0, 2}, {0, 1, 3, 6, 9}, {}, {}},
            {{0, 2, 6}, {0, 1, 2, 3, 5, 6, 8, 9, 10}, {6}, {}},
            {{0, 2, 4, 5, 6}, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}, {4, 5}, {}},
            {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 3}, {}},
        };
        return d;
    }();
    return def;
}
