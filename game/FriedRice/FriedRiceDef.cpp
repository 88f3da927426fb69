#include "game/Gameplay/StallDef.h"

// The fried rice stall is not built yet: its recipe book and its lessons' stages.
const StallDef& FriedRiceDef() {
    static const StallDef def = StallDef::Planned(6, "FriedRice", {0, 1, 2, 3, 4}, {
        {"", 0, 0, "ข้าวผัดไก่", "Fried rice with chicken", 0, {0, 1, 2, 4, 5, 6, 13, 12}},
        {"", 0, 0, "ข้าวผัดหมู", "Fried rice with pork", 0, {0, 1, 2, 4, 5, 6, 13, 11}},
        {"", 0, 0, "ข้าวผัดกุนเชียง", "Fried rice with Chinese sausage", 0, {0, 1, 2, 4, 5, 6, 13, 10}},
        {"", 0, 0, "ข้าวผัดกุ้ง", "Fried rice with prawns", 1, {0, 1, 2, 4, 5, 6, 7, 8}},
        {"", 0, 0, "ข้าวผัดปู", "Fried rice with crab meat", 1, {0, 1, 2, 4, 5, 6, 7, 9}},
        {"", 0, 0, "ข้าวผัดแหนม", "Fried rice with fermented pork sausage", 2, {0, 1, 2, 4, 5, 6, 7, 15, 14}},
        {"", 0, 0, "ข้าวผัดอเมริกัน", "American fried rice", 3, {0, 3, 2, 4, 5, 6, 13, 16, 17, 18, 19, 21}},
        {"", 0, 0, "ข้าวผัดสับปะรด", "Pineapple fried rice", 4, {0, 1, 2, 4, 5, 6, 13, 16, 17, 21, 20}},
    });
    return def;
}
