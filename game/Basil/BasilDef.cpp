#include "game/Gameplay/StallDef.h"

// The pad krapao stall is not built yet: its recipe book and its lessons' stages.
const StallDef& BasilDef() {
    static const StallDef def = StallDef::Planned(7, "Basil", {0}, {
        {"", 0, 0, "กะเพราหมูสับ", "Pad krapao Moo (with minced pork)", 0, {12, 0, 2, 3, 9, 1, 6}},
        {"", 0, 0, "กะเพราไก่", "Pad krapao Kai (with chicken)", 0, {12, 0, 2, 3, 10, 1, 6}},
        {"", 0, 0, "กะเพราเนื้อ", "Pad krapao Neua (with beef)", 0, {12, 0, 2, 3, 4, 1, 6}},
        {"", 0, 0, "กะเพราหมููกรอบ", "Pad krapao Moo Grob (with crispy pork)", 1, {12, 0, 2, 3, 7, 1, 6}},
        {"", 0, 0, "กะเพราไข่เยี่ยวม้า", "Pad krapao Kai Yeaw Ma (with century egg)", 1, {12, 0, 2, 3, 11, 1, 6}},
        {"", 0, 0, "กะเพรากุ้ง", "Pad krapao Goong (with prawns)", 2, {12, 0, 2, 3, 8, 1, 6}},
        {"", 0, 0, "กะเพราปลาหมึก", "Pad krapao Pla Muek (with squid)", 2, {12, 0, 2, 3, 5, 1, 6}},
    });
    return def;
}
