#include "game/Gameplay/StallDef.h"

// The rad na stall is not built yet: its recipe book and its lessons' stages.
const StallDef& RadnaDef() {
    static const StallDef def = StallDef::Planned(2, "Radna", {0, 1, 2, 3}, {
        {"", 0, 0, "เส้นใหญ่ราดหน้าหมู", "Rad na with pork (flat rice noodles)", 0, {0, 6, 3, 9}},
        {"", 0, 0, "หมี่กรอบราดหน้าหมู", "Rad na with pork (crispy fried egg noodles )", 0, {1, 6, 3, 9}},
        {"", 0, 0, "เส้นใหญ่ราดหน้้าทะเล", "Rad na with seafood", 3, {0, 6, 4, 7, 9}},
        {"", 0, 0, "หมี่ี่กรอบราดหน้าทะเล", "Rad na with seafood (crispy fried egg noodles)", 3, {1, 6, 4, 7, 9}},
        {"", 0, 0, "เส้นหมี่ผัดซีอิ้วไก่", "Pad See Ew Gai (chicken)", 1, {2, 6, 8, 5, 10}},
        {"", 0, 0, "เส้นใหญ่ผัดซีอิ้วหมู", "Pad See Ew Moo (pork)", 2, {0, 6, 8, 3, 10}},
        {"", 0, 0, "เส้นใหญ่ผัดซีอิ้วกุ้ง", "Pad See Ew Goong (prawns)", 2, {0, 6, 8, 7, 10}},
    });
    return def;
}
