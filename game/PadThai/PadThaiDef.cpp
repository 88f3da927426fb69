#include "game/Gameplay/StallDef.h"

// The pad thai stall is not built yet: its recipe book and its lessons' stages.
const StallDef& PadThaiDef() {
    static const StallDef def = StallDef::Planned(5, "PadThai", {0, 2, 3}, {
        {"", 0, 0, "ผัดไทยวุ้นเส้น", "Pad Thai (vermicelli) ", 0, {0, 5, 1, 3, 9, 12}},
        {"", 0, 0, "ผัดไทยกุ้งสด", "Pad Thai with prawns", 2, {0, 4, 1, 3, 9, 11, 12}},
        {"", 0, 0, "ผัดไทยเกี้ยวกรอบ", "Fried wonton", 2, {0, 6, 1, 3, 9, 12}},
        {"", 0, 0, "ผัดไทยห่อไข่", "Pad Thai with egg wrap", 3, {0, 4, 1, 3, 3, 9, 12}},
        {"", 0, 0, "หอยแมลงภู่ทอด", "Hoy Tod (crispy fried mussel pancake)", 0, {0, 2, 3, 9, 13, 10, 7}},
        {"", 0, 0, "หอยนางรมทอด", "Hoy Tod (crispy fried oyster pancake)", 1, {0, 2, 3, 9, 13, 10, 8}},
    });
    return def;
}
