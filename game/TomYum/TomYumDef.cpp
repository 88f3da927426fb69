#include "game/Gameplay/StallDef.h"

// The tom yum stall is not built yet: its recipe book and its lessons' stages.
const StallDef& TomYumDef() {
    static const StallDef def = StallDef::Planned(4, "TomYum", {0, 1, 2, 3, 4}, {
        {"", 0, 0, "ต้มยำหมู", "Tom yum with pork", 0, {1, 2, 4, 3, 5}},
        {"", 0, 0, "ซุปเปอร์ขาไก่", "Hot and spicy chicken feet soup", 0, {1, 2, 4, 6, 7}},
        {"", 0, 0, "ต้มยำเห็ดน้ำใส", "Tom yum with mushroom (clear soup)", 1, {1, 2, 4, 3, 8, 9}},
        {"", 0, 0, "ต้มยำปลาทู", "Tom yum with mackerels ", 1, {1, 2, 4, 6, 8, 10}},
        {"", 0, 0, "ต้มยำปลาช่อน", "Tom yum with striped snake-head fish", 2, {1, 2, 4, 3, 6, 9, 11}},
        {"", 0, 0, "ต้มยำกุ้งน้ำข้น", "Tom yum with prawns (creamy  soup)", 2, {1, 2, 4, 3, 8, 12, 0}},
        {"", 0, 0, "ต้มยำไก่น้ำใส", "Tom yum with chicken (clear soup)", 3, {1, 2, 4, 3, 6, 8, 13, 14}},
        {"", 0, 0, "ต้มยำทะเลน้ำข้น", "Tom yum with seafood (creamy soup)", 4, {1, 2, 4, 3, 8, 12, 15, 16, 0}},
    });
    return def;
}
