#include "game/Gameplay/StallDef.h"

// The omelette on rice stall is not built yet: its recipe book and its lessons' stages.
const StallDef& OmletDef() {
    static const StallDef def = StallDef::Planned(3, "Omlet", {0, 1, 2, 3, 4, 5}, {
        {"", 0, 0, "ไข่ดาว", "Fried egg", 0, {18, 0}},
        {"", 0, 0, "ไข่เจียว", "Omelette", 0, {18, 0, 16}},
        {"", 0, 0, "ไข่ชะอม", "Fried egg with climbing wattle (Cha-Om)", 0, {18, 0, 3, 16}},
        {"", 0, 0, "ไข่ทรงเครื่อง", "Stir fried omelette", 1, {18, 0, 1, 5, 7, 16}},
        {"", 0, 0, "ไข่เจียวหมูสับ", "Minced pork omelette", 2, {18, 0, 1, 4, 7, 16}},
        {"", 0, 0, "ไข่เจียวกุ้ง", "Prawns omelette", 2, {18, 0, 2, 4, 6, 16}},
        {"", 0, 0, "ไข่ข้น", "Scrambled egg", 3, {18, 0, 4, 7, 8, 9, 16}},
        {"", 0, 0, "ไข่น้ำ", "Egg soup", 4, {17, 0, 1, 10, 11, 12, 16}},
        {"", 0, 0, "ไข่ยัดไส้", "Stuffed omelette", 5, {18, 0, 1, 7, 12, 13, 14, 15, 16}},
    });
    return def;
}
