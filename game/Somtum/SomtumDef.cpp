#include "game/Gameplay/StallDef.h"

// The som tum stall is not built yet: its recipe book and its lessons' stages.
const StallDef& SomtumDef() {
    static const StallDef def = StallDef::Planned(8, "Somtum", {0, 1, 2, 3, 4, 5, 6, 7}, {
        {"", 0, 0, "ตำไทย", "Som tum with dried shrimp", 0, {0, 1, 2, 3}},
        {"", 0, 0, "ตำไทยไข่เค็ม", "Som tum with salted egg", 1, {0, 1, 2, 3, 5}},
        {"", 0, 0, "ตำคอหมูย่าง", "Som tum with grilled pork neck", 1, {0, 1, 2, 3, 6}},
        {"", 0, 0, "ตำผลไม้", "Mixed fruits spicy salad", 2, {0, 1, 2, 3, 7}},
        {"", 0, 0, "ตำกุ้งสด", "Som tum with shrimps", 4, {0, 1, 2, 4, 8}},
        {"", 0, 0, "ตำซั่ว", "Som tum with rice vermicelli noodles", 3, {0, 1, 2, 4, 9}},
        {"", 0, 0, "ตำแตง", "Cucumber spicy salad", 5, {0, 1, 2, 4, 10}},
        {"", 0, 0, "ตำถั่วฝักยาว", "Yard long bean spicy salad", 3, {0, 1, 2, 4}},
        {"", 0, 0, "ตำปูปลาร้า", "Som tum with fermented fish sauce and crab", 6, {0, 1, 2, 4, 11}},
        {"", 0, 0, "ตำทะเล", "Som tum with seafood", 7, {0, 1, 2, 4, 12}},
        {"", 0, 0, "ปีกไก่ย่าง", "Grilled chicken wings", 0, {13}},
        {"", 0, 0, "ปีกบนย่าง", "Grilled chicken", 0, {14}},
        {"", 0, 0, "ปลาดุกย่าง", "Grilled catfish", 0, {15}},
    });
    return def;
}
