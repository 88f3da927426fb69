#include "game/Gameplay/StallDef.h"

// The congee stall is not built yet: its recipe book and its lessons' stages.
const StallDef& PorridgeDef() {
    static const StallDef def = StallDef::Planned(1, "Porridge", {0, 1, 2}, {
        {"", 0, 0, "โจ๊กหมูสับ", "Congee with minced pork ", 0, {12, 8, 10, 2, 3}},
        {"", 0, 0, "โจ๊กไก่", "Congee with chicken", 0, {12, 6, 10, 2, 3}},
        {"", 0, 0, "โจ๊กกุ้ง", "Congee with shrimps", 0, {12, 7, 10, 2, 3}},
        {"", 0, 0, "ข้าวสวย", "Steamed rice", 1, {0}},
        {"", 0, 0, "ต้มเลือดหมู", "Pork blood pudding soup", 1, {13, 8, 9, 11, 4}},
        {"", 0, 0, "ข้าวต้มปลา", "Fish boiled rice", 2, {0, 13, 5, 1, 3}},
    });
    return def;
}
