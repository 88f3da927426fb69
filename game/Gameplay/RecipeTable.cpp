/*
 * Holds a fixed table of dishes for ten stalls and hands out one stall's list at a time through a
 * range-checked lookup. A stall's index is simply its position in the outer list, so inserting or
 * moving a block renumbers the stalls after it, whatever the numbered comments say. The table is
 * constant and built during static initialization, so lookups belong after that point and not in
 * the static initializers of other files. Callers get references into it and neither copy nor free
 * anything.
 */
#include "game/Gameplay/RecipeTable.h"

namespace {

// Names are kept exactly as the book shows them, stray spaces and doubled marks included.
const std::vector<std::vector<RecipeEntry>> kTable = {
    // 0 khanom chin
    {
        {"ขนมจีนเขียวหวาน", "GreenCurry", 0, {7, 0, 8, 9, 10}},
        {"ขนมจีนน้ำพริก", "Sweet chilli paste", 0, {7, 1, 8, 9, 10}},
        {"ขนมจีนซาวน้ำ", "Powdered shrimp and pineapple slices", 1, {7, 2, 8, 9, 10}},
        {"ขนมจีนน้ำกะทิ", "Red curry (minced fishes and coconut milk)", 2, {7, 3, 8, 9, 10}},
        {"ขนมจีนน้ำเงี้ยว", "Spicy pork sauce", 3, {7, 4, 8, 9, 10}},
        {"ขนมจีนน้ำยาป่า", "Clear minced fish curry", 4, {7, 5, 8, 9, 10}},
        {"ขนมจีนน้ำยาปักษ์ใต้", "Fish curry sauce", 4, {7, 6, 8, 9, 10}},
    },
    // 1 congee
    {
        {"โจ๊กหมูสับ", "Congee with minced pork ", 0, {12, 8, 10, 2, 3}},
        {"โจ๊กไก่", "Congee with chicken", 0, {12, 6, 10, 2, 3}},
        {"โจ๊กกุ้ง", "Congee with shrimps", 0, {12, 7, 10, 2, 3}},
        {"ข้าวสวย", "Steamed rice", 1, {0}},
        {"ต้มเลือดหมู", "Pork blood pudding soup", 1, {13, 8, 9, 11, 4}},
        {"ข้าวต้มปลา", "Fish boiled rice", 2, {0, 13, 5, 1, 3}},
    },
    // 2 rad na
    {
        {"เส้นใหญ่ราดหน้าหมู", "Rad na with pork (flat rice noodles)", 0, {0, 6, 3, 9}},
        {"หมี่กรอบราดหน้าหมู", "Rad na with pork (crispy fried egg noodles )", 0, {1, 6, 3, 9}},
        {"เส้นใหญ่ราดหน้้าทะเล", "Rad na with seafood", 3, {0, 6, 4, 7, 9}},
        {"หมี่ี่กรอบราดหน้าทะเล", "Rad na with seafood (crispy fried egg noodles)", 3, {1, 6, 4, 7, 9}},
        {"เส้นหมี่ผัดซีอิ้วไก่", "Pad See Ew Gai (chicken)", 1, {2, 6, 8, 5, 10}},
        {"เส้นใหญ่ผัดซีอิ้วหมู", "Pad See Ew Moo (pork)", 2, {0, 6, 8, 3, 10}},
        {"เส้นใหญ่ผัดซีอิ้วกุ้ง", "Pad See Ew Goong (prawns)", 2, {0, 6, 8, 7, 10}},
    },
    // 3 omelette
    {
        {"ไข่ดาว", "Fried egg", 0, {18, 0}},
        {"ไข่เจียว", "Omelette", 0, {18, 0, 16}},
        {"ไข่ชะอม", "Fried egg with climbing wattle (Cha-Om)", 0, {18, 0, 3, 16}},
        {"ไข่ทรงเครื่อง", "Stir fried omelette", 1, {18, 0, 1, 5, 7, 16}},
        {"ไข่เจียวหมูสับ", "Minced pork omelette", 2, {18, 0, 1, 4, 7, 16}},
        {"ไข่เจียวกุ้ง", "Prawns omelette", 2, {18, 0, 2, 4, 6, 16}},
        {"ไข่ข้น", "Scrambled egg", 3, {18, 0, 4, 7, 8, 9, 16}},
        {"ไข่น้ำ", "Egg soup", 4, {17, 0, 1, 10, 11, 12, 16}},
        {"ไข่ยัดไส้", "Stuffed omelette", 5, {18, 0, 1, 7, 12, 13, 14, 15, 16}},
    },
    // 4 tom yum
    {
        {"ต้มยำหมู", "Tom yum with pork", 0, {1, 2, 4, 3, 5}},
        {"ซุปเปอร์ขาไก่", "Hot and spicy chicken feet soup", 0, {1, 2, 4, 6, 7}},
        {"ต้มยำเห็ดน้ำใส", "Tom yum with mushroom (clear soup)", 1, {1, 2, 4, 3, 8, 9}},
        {"ต้มยำปลาทู", "Tom yum with mackerels ", 1, {1, 2, 4, 6, 8, 10}},
        {"ต้มยำปลาช่อน", "Tom yum with striped snake-head fish", 2, {1, 2, 4, 3, 6, 9, 11}},
        {"ต้มยำกุ้งน้ำข้น", "Tom yum with prawns (creamy  soup)", 2, {1, 2, 4, 3, 8, 12, 0}},
        {"ต้มยำไก่น้ำใส", "Tom yum with chicken (clear soup)", 3, {1, 2, 4, 3, 6, 8, 13, 14}},
        {"ต้มยำทะเลน้ำข้น", "Tom yum with seafood (creamy soup)", 4, {1, 2, 4, 3, 8, 12, 15, 16, 0}},
    },
    // 5 pad thai
    {
        {"ผัดไทยวุ้นเส้น", "Pad Thai (vermicelli) ", 0, {0, 5, 1, 3, 9, 12}},
        {"ผัดไทยกุ้งสด", "Pad Thai with prawns", 2, {0, 4, 1, 3, 9, 11, 12}},
        {"ผัดไทยเกี้ยวกรอบ", "Fried wonton", 2, {0, 6, 1, 3, 9, 12}},
        {"ผัดไทยห่อไข่", "Pad Thai with egg wrap", 3, {0, 4, 1, 3, 3, 9, 12}},
        {"หอยแมลงภู่ทอด", "Hoy Tod (crispy fried mussel pancake)", 0, {0, 2, 3, 9, 13, 10, 7}},
        {"หอยนางรมทอด", "Hoy Tod (crispy fried oyster pancake)", 1, {0, 2, 3, 9, 13, 10, 8}},
    },
    // 6 fried rice
    {
        {"ข้าวผัดไก่", "Fried rice with chicken", 0, {0, 1, 2, 4, 5, 6, 13, 12}},
        {"ข้าวผัดหมู", "Fried rice with pork", 0, {0, 1, 2, 4, 5, 6, 13, 11}},
        {"ข้าวผัดกุนเชียง", "Fried rice with Chinese sausage", 0, {0, 1, 2, 4, 5, 6, 13, 10}},
        {"ข้าวผัดกุ้ง", "Fried rice with prawns", 1, {0, 1, 2, 4, 5, 6, 7, 8}},
        {"ข้าวผัดปู", "Fried rice with crab meat", 1, {0, 1, 2, 4, 5, 6, 7, 9}},
        {"ข้าวผัดแหนม", "Fried rice with fermented pork sausage", 2, {0, 1, 2, 4, 5, 6, 7, 15, 14}},
        {"ข้าวผัดอเมริกัน", "American fried rice", 3, {0, 3, 2, 4, 5, 6, 13, 16, 17, 18, 19, 21}},
        {"ข้าวผัดสับปะรด", "Pineapple fried rice", 4, {0, 1, 2, 4, 5, 6, 13, 16, 17, 21, 20}},
    },
    // 7 pad krapao
    {
        {"กะเพราหมูสับ", "Pad krapao Moo (with minced pork)", 0, {12, 0, 2, 3, 9, 1, 6}},
        {"กะเพราไก่", "Pad krapao Kai (with chicken)", 0, {12, 0, 2, 3, 10, 1, 6}},
        {"กะเพราเนื้อ", "Pad krapao Neua (with beef)", 0, {12, 0, 2, 3, 4, 1, 6}},
        {"กะเพราหมููกรอบ", "Pad krapao Moo Grob (with crispy pork)", 1, {12, 0, 2, 3, 7, 1, 6}},
        {"กะเพราไข่เยี่ยวม้า", "Pad krapao Kai Yeaw Ma (with century egg)", 1, {12, 0, 2, 3, 11, 1, 6}},
        {"กะเพรากุ้ง", "Pad krapao Goong (with prawns)", 2, {12, 0, 2, 3, 8, 1, 6}},
        {"กะเพราปลาหมึก", "Pad krapao Pla Muek (with squid)", 2, {12, 0, 2, 3, 5, 1, 6}},
    },
    // 8 som tum
    {
        {"ตำไทย", "Som tum with dried shrimp", 0, {0, 1, 2, 3}},
        {"ตำไทยไข่เค็ม", "Som tum with salted egg", 1, {0, 1, 2, 3, 5}},
        {"ตำคอหมูย่าง", "Som tum with grilled pork neck", 1, {0, 1, 2, 3, 6}},
        {"ตำผลไม้", "Mixed fruits spicy salad", 2, {0, 1, 2, 3, 7}},
        {"ตำกุ้งสด", "Som tum with shrimps", 4, {0, 1, 2, 4, 8}},
        {"ตำซั่ว", "Som tum with rice vermicelli noodles", 3, {0, 1, 2, 4, 9}},
        {"ตำแตง", "Cucumber spicy salad", 5, {0, 1, 2, 4, 10}},
        {"ตำถั่วฝักยาว", "Yard long bean spicy salad", 3, {0, 1, 2, 4}},
        {"ตำปูปลาร้า", "Som tum with fermented fish sauce and crab", 6, {0, 1, 2, 4, 11}},
        {"ตำทะเล", "Som tum with seafood", 7, {0, 1, 2, 4, 12}},
        {"ปีกไก่ย่าง", "Grilled chicken wings", 0, {13}},
        {"ปีกบนย่าง", "Grilled chicken", 0, {14}},
        {"ปลาดุกย่าง", "Grilled catfish", 0, {15}},
    },
    // 9 noodles
    {
        {"บะหมี่หมูแดง", "Egg noodles with grilled pork", 0, {0, 4, 6, 13, 19}},
        {"เส้นหมี่น้ำใส", "Rice vermicelli in clear soup", 0, {0, 3, 8, 9, 19}},
        {"เส้นเล็กเป็ดพะโล้", "Thin rice noodles with stewed duck", 1, {0, 5, 7, 14, 18}},
        {"ก๋วยจั็บน้ำข้น", "Rolled rice noodles in five-spices broth", 2, {0, 1, 7, 11, 18}},
        {"เส้นใหญ่เย็นตาโฟ", "Flat rice noodles with yentafo sauce", 3, {0, 2, 7, 8, 15, 17, 19}},
        {"เส้นเล็กต้มยำ", "Thin rice noodles in tom yum soup", 4, {0, 5, 7, 8, 15, 12, 19}},
        {"เส้นใหญ่น้ำตก", "Flat rice boat noodles", 5, {0, 2, 7, 8, 10, 15, 16, 19}},
    },
};

}  // namespace

// Returns the whole list in book order, with no filtering by stage, so a caller that wants only
// the dishes reached must compare fromStage itself. The lists are not sorted by that field, so
// such a loop has to test each entry and not stop at the first one too high. In stall 8 the values
// run 0, 1, 1, 2, 4, 3, 5, 3, 6, 7, 0, 0, 0: at stage 2 the entries at positions 0 to 3 and 10 to
// 12 qualify, and stopping at position 4 would lose the last three.
const std::vector<RecipeEntry>& RecipeTable::Entries(int stall) {
    // One shared empty list, static because the function returns a reference: a plain local vector
    // would be destroyed on return and leave the caller with a dangling reference.
    static const std::vector<RecipeEntry> kNone;
    // With ten stalls, 0 to 9 pass, while -1 and 10 get the empty list, over which a loop simply
    // does nothing. The result alone does not tell a bad index from a stall without dishes. The
    // test for negatives must come before the cast below, which would turn -1 into a huge unsigned
    // index.
    if (stall < 0 || stall >= StallCount()) return kNone;
    return kTable[static_cast<size_t>(stall)];
}

// Taken from the table itself, so an eleventh block would widen the range that Entries accepts to
// 0 to 10 without another edit. The cast to int keeps the comparison in Entries signed; against an
// unsigned size, a negative stall would be converted to a large positive number first.
int RecipeTable::StallCount() { return static_cast<int>(kTable.size()); }
