#include "game/Gameplay/StallDef.h"

const StallDef& NoodleDef() {
    static const StallDef def = [] {
        StallDef d;
        d.index = 9;
        d.folder = "Noodle";
        d.comboTime = 15;
        // A failed bowl is served as a wrong dish, a lucky one as the special dish.
        d.wildCode = "Mour";
        d.specialCode = "Special";
        d.lessonStages = {0, 1, 2, 3, 4, 5};
        // Index order: 0-10 are tapped into the pot, 11-17 dragged onto the bowl, 18 and 19 the
        // soups that close it.
        d.ingredients = {
            {"vegetable", "ผัก", "vegetables"},          {"guayjub", "เส้นก๋วยจั๊บ", "rolled noodles"},
            {"yai", "เส้นใหญ่", "flat noodles"},         {"mii", "เส้นหมี่", "vermicelli"},
            {"noodle", "บะหมี่", "egg noodles"},         {"lek", "เส้นเล็ก", "thin noodles"},
            {"dumpling", "เกี๊ยว", "wonton"},            {"organ", "เครื่องใน", "offal"},
            {"fishball", "ลูกชิ้นปลา", "fish balls"},     {"minchPork", "หมูสับ", "minced pork"},
            {"pork", "หมูสไลซ์", "pork slices"},          {"guayjubIngre", "หมูกรอบ เต้าหู้ ไข่", "crispy pork, tofu & egg"},
            {"tomyum", "เครื่องต้มยำ", "tom yum"},        {"redPork", "หมูแดง", "grilled pork"},
            {"duck", "เป็ดพะโล้", "duck meat"},           {"wonton", "เกี๊ยวทอด", "fried wonton"},
            {"blood", "เลือดหมู", "pork blood"},          {"yentafo", "ซอสเย็นตาโฟ", "yentafo sauce"},
            {"thick_soup", "น้ำซุปข้น", "creamy soup"},    {"clear_soup", "น้ำซุปใส", "clear soup"},
        };
        // Menu index order; the book lists the vermicelli second.
        d.menus = {
            {"Dish|DumplingNoodle", 50, 40, "บะหมี่หมูแดง", "Egg noodles with grilled pork", 0, {0, 4, 6, 13, 19}},
            {"Dish|LekDuckNoodle", 50, 40, "เส้นเล็กเป็ดพะโล้", "Thin rice noodles with stewed duck", 1, {0, 5, 7, 14, 18}},
            {"Dish|MiiClearSoup", 50, 40, "เส้นหมี่น้ำใส", "Rice vermicelli in clear soup", 0, {0, 3, 8, 9, 19}},
            {"Dish|GuayjubThickSoup", 80, 50, "ก๋วยจั็บน้ำข้น", "Rolled rice noodles in five-spices broth", 2,
             {0, 1, 7, 11, 18}},
            {"Dish|Yentafo", 100, 60, "เส้นใหญ่เย็นตาโฟ", "Flat rice noodles with yentafo sauce", 3, {0, 2, 7, 8, 15, 17, 19}},
            {"Dish|LekTomYum", 100, 60, "เส้นเล็กต้มยำ", "Thin rice noodles in tom yum soup", 4, {0, 5, 7, 8, 15, 12, 19}},
            {"Dish|YaiNamtok", 120, 70, "เส้นใหญ่น้ำตก", "Flat rice boat noodles", 5, {0, 2, 7, 8, 10, 15, 16, 19}},
        };
        d.bookOrder = {0, 2, 1, 3, 4, 5, 6};
        // Each stage opens exactly its menus' ingredients, and the thick soup (18) from the
        // start; stages 6 to 9 reuse the last line without a featured menu.
        const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        d.stages = {
            {{0, 2}, {0, 3, 4, 6, 8, 9, 13, 18, 19}, {}, {}},
            {{0, 2, 1}, {0, 3, 4, 5, 6, 7, 8, 9, 13, 14, 18, 19}, {1}, {}},
            {{0, 2, 1, 3}, {0, 1, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 18, 19}, {3}, {}},
            {{0, 2, 1, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 17, 18, 19}, {4}, {}},
            {{0, 2, 1, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19}, {5}, {}},
            {{0, 1, 2, 3, 4, 5, 6}, all, {6}, {}},
            {{0, 1, 2, 3, 4, 5, 6}, all, {}, {}},
        };
        return d;
    }();
    return def;
}
