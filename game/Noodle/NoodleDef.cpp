#include "game/Gameplay/StallDef.h"

// The noodle stall is not built yet: its recipe book and its lessons' stages.
const StallDef& NoodleDef() {
    static const StallDef def = StallDef::Planned(9, "Noodle", {0, 1, 2, 3, 4, 5}, {
        {"", 0, 0, "บะหมี่หมูแดง", "Egg noodles with grilled pork", 0, {0, 4, 6, 13, 19}},
        {"", 0, 0, "เส้นหมี่น้ำใส", "Rice vermicelli in clear soup", 0, {0, 3, 8, 9, 19}},
        {"", 0, 0, "เส้นเล็กเป็ดพะโล้", "Thin rice noodles with stewed duck", 1, {0, 5, 7, 14, 18}},
        {"", 0, 0, "ก๋วยจั็บน้ำข้น", "Rolled rice noodles in five-spices broth", 2, {0, 1, 7, 11, 18}},
        {"", 0, 0, "เส้นใหญ่เย็นตาโฟ", "Flat rice noodles with yentafo sauce", 3, {0, 2, 7, 8, 15, 17, 19}},
        {"", 0, 0, "เส้นเล็กต้มยำ", "Thin rice noodles in tom yum soup", 4, {0, 5, 7, 8, 15, 12, 19}},
        {"", 0, 0, "เส้นใหญ่น้ำตก", "Flat rice boat noodles", 5, {0, 2, 7, 8, 10, 15, 16, 19}},
    });
    return def;
}
