/*
 * Holds the balancing tables and the Thai and English texts of the game, and answers lookups by
 * stall, stage or place. Constant tables sit in the unnamed namespace and are checked against the
 * shared counts at compile time; the GameData methods test the index, then copy the matching
 * entries into fresh results. The shared state is the language set by SetLanguage, which is read
 * at the moment of each call, so texts fetched earlier keep their old language.
 */
#include "game/Main/GameData.h"

#include <array>
#include <cstddef>
#include <span>

#include "game/Gameplay/StallDef.h"
#include "game/Utility/UtilityScript.h"

namespace {

// In the tables below a row is a stall and a column is a stage, both counted from 0, unless the
// table is indexed by stage or place alone.
constexpr int kStalls = kStallCount;
constexpr int kStages = kStageCount;

// A table takes its lengths from its initializer, so a missing row or entry is a compile error
// (against the counts, below) and never a silent zero.
template <class T, std::size_t Rows, std::size_t Cols>
constexpr std::array<std::array<T, Cols>, Rows> Table(const T (&rows)[Rows][Cols]) {
    // Built-in arrays can't be returned by value, so the rows are copied into nested std::array
    // objects. Rows and Cols are deduced from the braces, and inner lists of different lengths
    // fail to compile.
    std::array<std::array<T, Cols>, Rows> out{};
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < Cols; ++c) out[r][c] = rows[r][c];
    return out;
}

// Guards the table lookups: std::array does no bounds check in operator[], so callers test a
// stall, stage or place number here first. Negative numbers and the count itself are both refused.
bool InRange(int index, int count) { return index >= 0 && index < count; }

// Objective and restrictions follow the stage alone, the same in every stall.
constexpr auto kModeNum = std::to_array({2, 1, 0, 2, 2, 1, 1, 2, 1, 0});
// One row of three flags per stage. Stages 0 to 3 have none set and stage 9 has all three.
constexpr auto kRestrict = Table<bool>({
    {false, false, false},
    {false, false, false},
    {false, false, false},
    {false, false, false},
    {true, false, false},
    {false, false, true},
    {false, true, false},
    {true, false, true},
    {true, true, false},
    {true, true, true},
});

// Along each row the time stays level or grows, never shrinks: stall 0 starts at 120 and ends at
// 240.
constexpr auto kPlayTime = Table<int>({
    {120, 120, 150, 150, 150, 180, 180, 210, 210, 240},
    {120, 150, 180, 180, 180, 210, 210, 240, 240, 270},
    {120, 150, 180, 180, 180, 210, 240, 240, 270, 300},
    {120, 150, 180, 180, 180, 210, 240, 240, 270, 300},
    {120, 150, 180, 180, 180, 210, 240, 240, 270, 300},
    {120, 150, 180, 180, 180, 210, 240, 240, 270, 300},
    {120, 150, 180, 180, 180, 210, 240, 240, 270, 300},
    {120, 150, 180, 180, 180, 210, 240, 240, 270, 300},
    {120, 120, 150, 150, 150, 180, 180, 210, 240, 240},
    {120, 150, 180, 180, 180, 210, 240, 240, 270, 300},
});

using Stars = std::array<int, 3>;
// Each triple rises from the first star to the third. The scale depends on kModeNum: stages 2 and
// 9, whose mode is 0, use hundreds or thousands, while the other stages stay at 40 or below.
// Changing a stage's mode therefore means new thresholds for that stage in every row.
constexpr auto kStarPoint = Table<Stars>({
    {{8, 12, 15}, {7, 10, 12}, {700, 800, 1000}, {15, 20, 24}, {18, 22, 28},
     {12, 15, 18}, {15, 17, 20}, {20, 30, 40}, {15, 18, 22}, {1500, 2000, 2500}},
    {{4, 7, 12}, {5, 7, 10}, {500, 600, 900}, {12, 17, 24}, {17, 22, 28},
     {10, 12, 15}, {12, 15, 20}, {20, 30, 40}, {14, 18, 22}, {1000, 2000, 3000}},
    {{4, 7, 12}, {4, 7, 12}, {500, 600, 900}, {10, 15, 20}, {15, 20, 25},
     {7, 10, 12}, {8, 12, 15}, {20, 30, 40}, {14, 18, 22}, {1000, 2000, 3000}},
    {{4, 7, 10}, {4, 7, 12}, {500, 600, 900}, {7, 12, 15}, {10, 15, 17},
     {5, 7, 10}, {7, 10, 12}, {15, 20, 25}, {10, 15, 18}, {2000, 3000, 4000}},
    {{4, 7, 12}, {4, 7, 12}, {500, 600, 900}, {7, 12, 17}, {10, 15, 20},
     {7, 10, 12}, {8, 12, 15}, {20, 25, 30}, {10, 15, 18}, {1000, 2000, 3000}},
    {{4, 7, 10}, {4, 7, 12}, {500, 600, 900}, {10, 15, 20}, {15, 20, 25},
     {7, 10, 12}, {8, 12, 15}, {20, 25, 30}, {10, 15, 18}, {1000, 2000, 3000}},
    {{4, 7, 12}, {4, 7, 12}, {500, 600, 900}, {7, 12, 17}, {10, 15, 20},
     {7, 10, 12}, {10, 12, 15}, {20, 25, 30}, {10, 15, 18}, {1000, 2000, 3000}},
    {{4, 7, 12}, {4, 5, 8}, {500, 700, 1000}, {7, 12, 17}, {15, 17, 20},
     {7, 10, 13}, {10, 12, 15}, {20, 25, 30}, {10, 15, 18}, {1000, 2000, 3000}},
    {{4, 7, 10}, {5, 7, 10}, {500, 600, 900}, {7, 12, 17}, {15, 20, 25},
     {7, 10, 12}, {8, 12, 15}, {20, 30, 40}, {10, 15, 20}, {2000, 3500, 5000}},
    {{3, 5, 8}, {4, 5, 8}, {500, 600, 700}, {5, 10, 15}, {8, 12, 18},
     {5, 7, 10}, {7, 10, 12}, {20, 25, 30}, {10, 12, 15}, {2000, 3000, 4000}},
});

// Values run from 1 to 3, and every stall starts with two stages of 1. Later stages may drop
// again, as in stall 0, which goes from 3 at stage 4 to 2 at stage 5.
constexpr auto kMaxMenu = Table<int>({
    {1, 1, 2, 2, 3, 2, 2, 3, 3, 3},
    {1, 1, 2, 2, 3, 2, 2, 3, 3, 3},
    {1, 1, 2, 2, 3, 2, 2, 3, 3, 3},
    {1, 1, 2, 2, 3, 2, 2, 2, 2, 2},
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 2, 2, 3, 2, 2, 2, 2, 2},
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 2, 2, 2, 2, 2, 3, 3, 3},
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
});

// The rows agree except for stall 7, which reaches 3 at stage 4 instead of stage 3.
constexpr auto kCustomerCap = Table<int>({
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 2, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
    {2, 2, 2, 3, 3, 3, 3, 3, 3, 3},
});

// Not a steady fall: stalls 3 to 6 and 9 are at 5 from stage 4 on, return to 8 at stage 8 and end
// at 5.
constexpr auto kCooldown = Table<int>({
    {6, 6, 6, 6, 5, 6, 6, 5, 5, 5},
    {8, 8, 8, 8, 5, 5, 5, 5, 5, 5},
    {8, 8, 8, 8, 5, 5, 5, 5, 5, 5},
    {10, 10, 10, 8, 5, 5, 5, 5, 8, 5},
    {8, 8, 8, 8, 5, 5, 5, 5, 8, 5},
    {8, 8, 8, 8, 5, 5, 5, 5, 8, 5},
    {8, 8, 8, 8, 5, 5, 5, 5, 8, 5},
    {8, 8, 8, 8, 8, 8, 5, 5, 5, 5},
    {10, 10, 10, 8, 5, 8, 5, 5, 5, 5},
    {10, 10, 10, 8, 5, 5, 5, 5, 8, 5},
});

// A rate of 1.0 is neutral. The single value below it is the 0.8 of stall 8 at stage 6; the
// highest is 1.5, at stage 8 of every stall but that one.
constexpr auto kWaitRate = Table<float>({
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.2f, 1.2f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.2f, 1.2f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.2f, 1.2f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 0.8f, 1.0f, 1.2f, 1.2f},
    {1.0f, 1.0f, 1.0f, 1.2f, 1.2f, 1.2f, 1.0f, 1.0f, 1.5f, 1.2f},
});

constexpr auto kPlaceMultiply = std::to_array({1.0f, 1.5f, 1.0f, 1.0f, 1.5f, 1.25f, 1.25f, 1.75f, 1.5f, 1.5f});

using Names = std::array<const char*, 10>;

// Indexed by stall, with the Thai and English lists in the same order. A list that is too short
// still compiles as an array, but its tail is null; the AllSet checks further down turn that into
// a compile error.
constexpr Names kGameNameTH = {"ขนมจีน", "โจ๊ก", "ราดหน้า", "ไข่เจียว", "ต้มยำ",
                               "ผัดไทย", "ข้าวผัด", "กะเพรา", "ส้มตำ", "ก๋วยเตี๋ยว"};
constexpr Names kGameNameEN = {"Khanom Chin", "Congee",   "Rad Na",     "Omelette", "Tom Yum Soup",
                               "Pad Thai",    "Fried Rice", "Pad Krapao", "Som Tum",  "Noodles"};

// Indexed by place, so an entry here doesn't belong to the stall with the same number.
constexpr Names kPlaceNameTH = {"ตลาดน้ำ", "ถนนข้าวสาร", "เสาชิงช้า", "วัดภูเขาทอง", "เยาวราช",
                                "หัวลำโพง", "สามย่าน",    "สยาม",     "อนุสาวรีย์",  "จุตจักร"};
constexpr Names kPlaceNameEN = {"Floating Market", "Khaosan Road", "Giant Swing",      "Phu Khao Thong Temple",
                                "Yaowarat",        "Hua Lamphong", "Sam Yan",          "Siam",
                                "Victory Monument", "Chatuchak"};

constexpr Names kHintTH = {"ร้านขนมจีนน้ำยา", "ร้านโจ๊ก",     "ร้านราดหน้า",      "ร้านข้าวไข่เจียว", "ร้านต้มยำ",
                           "ร้านผัดไทย",     "ร้านข้าวผัด", "ร้านข้าวกระเพรา", "ร้านส้มตำ",       "ร้านก๋วยเตี๋ยว"};
constexpr Names kHintEN = {"Khanom chin stall", "Congee stall",     "Rad Na stall",     "Omelette on rice stall",
                           "Tom Yum stall",     "Pad Thai stall",   "Fried rice stall", "Pad Krapao stall",
                           "Som Tum stall",     "Noodles stall"};

// The texts of one upgrade slot plus its five steps. effectText and muliplier run in parallel, and
// so do the five prices of the slot: index 3 of slot 0 pairs "+7%" with the factor 1.07. Index 0
// is the state without an upgrade, at "+0%" and 1.0.
struct SlotText {
    const char* topicTH;
    const char* topicEN;
    const char* descTH;
    const char* descEN;
    std::array<const char*, 5> effectText;
    std::array<float, 5> muliplier;
};

// Slots 2 and 3 shrink a rate or a time, so their factors fall while the texts show a gain.
const std::array<SlotText, 4> kSlots = {{
    {"คะแนนมากขึ้น", "More\nScore", "คะแนน", "Score",
     {"+0%", "+2%", "+4%", "+7%", "+10%"}, {1.0f, 1.02f, 1.04f, 1.07f, 1.1f}},
    {"ราคาดีขึ้น", "Better Price", "เงิน", "Coin",
     {"+0%", "+5%", "+10%", "+15%", "+20%"}, {1.0f, 1.05f, 1.1f, 1.15f, 1.2f}},
    {"ลูกค้ารอนานขึ้น", "Customer waits longer", "เวลารอ", "Wait Time",
     {"+0%", "+5%", "+8%", "+15%", "+20%"}, {1.0f, 0.95f, 0.92f, 0.85f, 0.8f}},
    {"ทำอาหารเร็วขึ้น", "Cooking speed", "อาหารสุกไว", "Faster cooking food",
     {"+0%", "+5%", "+10%", "+15%", "+20%"}, {1.0f, 0.95f, 0.9f, 0.85f, 0.8f}},
}};

using Prices = std::array<int, 5>;
// Four shared price lists, one entry per upgrade step, with step 0 free. Stalls point at them
// rather than own a copy, so an edit reaches every slot that uses the list: kPriceA serves slots
// of stalls 0, 1 and 2 at once.
constexpr Prices kPriceA = {0, 100, 300, 500, 1000};
constexpr Prices kPriceB = {0, 100, 500, 1000, 2000};
constexpr Prices kPriceC = {0, 200, 500, 1200, 2500};
// Fills slot 3 for the stalls that don't show it, so no pointer in the table is null, and also
// serves as the price list for an unknown stall.
constexpr Prices kPriceD = {0, 100, 200, 300, 400};

// Slot 3 exists only for stalls 2, 3 and 8; the other rows leave it unused.
constexpr auto kSlotPrices = Table<const Prices*>({
    {&kPriceA, &kPriceA, &kPriceA, &kPriceD},
    {&kPriceB, &kPriceA, &kPriceA, &kPriceD},
    {&kPriceC, &kPriceC, &kPriceA, &kPriceB},
    {&kPriceC, &kPriceC, &kPriceC, &kPriceC},
    {&kPriceC, &kPriceC, &kPriceB, &kPriceD},
    {&kPriceC, &kPriceC, &kPriceB, &kPriceD},
    {&kPriceC, &kPriceC, &kPriceB, &kPriceD},
    {&kPriceC, &kPriceC, &kPriceB, &kPriceD},
    {&kPriceC, &kPriceC, &kPriceC, &kPriceC},
    {&kPriceC, &kPriceC, &kPriceC, &kPriceD},
});

// Lessons per stall, kept apart from the lists themselves. Adding a lesson means raising the
// number here too; the last static_assert refuses a mismatch.
constexpr auto kTutorialCount = std::to_array({1, 3, 4, 6, 5, 4, 5, 1, 8, 6});

// One lesson title in both languages. Its position in the stall's list is its number, so
// reordering a list changes which title a lesson gets.
struct Lesson {
    const char* th;
    const char* en;
};

constexpr Lesson kLessonsKhanomChin[] = {
    {"เปิดร้านขนมจีนครั้งแรก", "Opened the first Khanom Chin stall."},
};
constexpr Lesson kLessonsCongee[] = {
    {"เปิดร้านโจ๊กครั้งแรก", "Opened the first Congee Chin stall."},
    {"สอน เมนูต้มเลือดหมู", "How to make pork blood pudding soup."},
    {"สอน เมนูข้าวต้มปลา", "How to make Fish boiled rice."},
};
constexpr Lesson kLessonsRadNa[] = {
    {"เปิดร้านราดหน้าครั้งแรก", "Opened the first Rad na stall."},
    {"สอน เมนูเส้นหมี่ผัดซีอิ้วไก่", "How to make Pad See Ew Gai."},
    {"สอน เมนูเส้นใหญ่ผัดซีอิ้วหมู", "How to make Pad See Ew Moo."},
    {"สอน เมนูราดหน้าทะเล", "How to make Rad na seafood."},
};
constexpr Lesson kLessonsOmelette[] = {
    {"เปิดร้านไข่เจียว", "Opened the first Omelette stall."},
    {"สอน เมนูไข่ทรงเครื่อง", "How to make Stir fried omelette."},
    {"สอน เมนูไข่เจียวหมูสับและไข่เจียวกุ้งสับ", "How to make Minced pork and prawns omelette."},
    {"สอน เมนูไข่ข้น", "How to make Scrambled egg."},
    {"สอน เมนูไข่น้ำ", "How to make Egg soup."},
    {"สอน เมนูไข่ยัดไส้", "How to make Stuffed omelette."},
};
constexpr Lesson kLessonsTomYum[] = {
    {"เปิดร้านต้มยำ", "Opened the first Tom Yum stall."},
    {"สอน เมนูต้มยำเห็ด และต้มยำปลาทู", "How to make Tom yum with mushroom and mackerels."},
    {"สอน เมนูต้มยำกุ้งน้ำข้น และต้มยำปลาช่อน",
     "How to make Tom yum with prawns and striped snake-head fish."},
    {"สอน เมนูต้มยำไก่น้ำใส", "How to make Tom yum with chicken."},
    {"สอน เมนูต้มยำทะเลน้ำข้น", "How to make Tom yum with seafood."},
};
// The blank second entry holds position 1, so that the egg wrap lesson stays at position 3 and the
// length stays at the 4 given in kTutorialCount.
constexpr Lesson kLessonsPadThai[] = {
    {"เปิดร้านผัดไทยครั้งแรก", "Opened the first Pad Thai stall."},
    {"", ""},
    {"สอน เมนูผัดไทยกุ้งสด และผัดไทยเกี๊ยวกรอบ", "How to make Pad Thai with prawns and Fried wonton."},
    {"สอน เมนูผัดไทยห่อไข่", "How to make Pad Thai with egg wrap."},
};
constexpr Lesson kLessonsFriedRice[] = {
    {"เปิดร้านข้าวผัด", "Opened the first Fried Rice stall."},
    {"สอน เมนูข้าวผัดกุ้ง และข้าวผัดปู", "How to make Fried rice with prawns and crab meat."},
    {"สอน เมนูข้าวผัดแหนม", "How to make Fried rice with fermented pork sausage."},
    {"สอน เมนูข้าวผัดอเมริกัน", "How to make American fried rice."},
    {"สอน เมนูข้าวผัดสับปะรด", "How to make Pineapple fried rice."},
};
constexpr Lesson kLessonsPadKrapao[] = {
    {"เปิดร้านข้าวกระเพรา", "Opened the first Pad Krapao stall."},
};
constexpr Lesson kLessonsSomTum[] = {
    {"เปิดร้านส้มตำครั้งแรก", "Opened the first Som Tum stall."},
    {"สอน เมนูตำไข่เค็มและตำคอหมูย่าง", "How to make Som tum with salted egg and grilled pork neck."},
    {"สอน เมนูตำผลไม้", "How to make Mixed fruits spicy salad."},
    {"สอน เมนูตำซั่วและตำถั่วฝักยาว",
     "How to make Som tum with rice vermicelli noodles and Yard long bean spicy salad."},
    {"สอน เมนูตำกุ้งสด", "How to make Som tum with shrimps."},
    {"สอน เมนูตำแตง", "How to make Cucumber spicy salad."},
    {"สอน เมนูตำปูปลาร้า", "How to make Som tum with fermented fish sauce and crab."},
    {"สอน เมนูตำทะเล", "How to make Som tum with seafood."},
};
constexpr Lesson kLessonsNoodles[] = {
    {"เปิดร้านก๋วยเตี๋ยวครั้งแรก", "Opened the first Noodles stall."},
    {"สอน เมนูเส้นเล็กเป็ดพะโล้", "How to make Thin rice noodles with stewed duck."},
    {"สอน เมนูก๋วยจั็บน้ำข้น", "How to make Rolled rice noodles in five-spices broth."},
    {"สอน เมนูเส้นใหญ่เย็นตาโฟ", "How to make Flat rice noodles with yentafo sauce."},
    {"สอน เมนูเส้นเล็กต้มยำ", "How to make Thin rice noodles in tom yum soup."},
    {"สอน เมนูเส้นใหญ่น้ำตก", "How to make Flat rice boat noodles."},
};

// One list per stall, as long as its lesson count; the pad thai stall has no lesson for stage 1.
constexpr auto kLessons = std::to_array<std::span<const Lesson>>({
    kLessonsKhanomChin, kLessonsCongee, kLessonsRadNa, kLessonsOmelette, kLessonsTomYum,
    kLessonsPadThai, kLessonsFriedRice, kLessonsPadKrapao, kLessonsSomTum, kLessonsNoodles,
});

// True when no entry is null. Being constexpr, it can run inside the static_asserts, before any of
// these pointers is turned into a std::string, which must not be built from null.
template <class T, std::size_t N>
constexpr bool AllSet(const std::array<T, N>& list) {
    for (const T& v : list)
        if (!v) return false;
    return true;
}

// Every table against the count it has a row or an entry for.
static_assert(kModeNum.size() == kStages && kRestrict.size() == kStages);
// Looking at row 0 is enough for the column count, since all rows of a std::array have the same
// length.
static_assert(kPlayTime.size() == kStalls && kPlayTime[0].size() == kStages);
static_assert(kStarPoint.size() == kStalls && kStarPoint[0].size() == kStages);
static_assert(kMaxMenu.size() == kStalls && kMaxMenu[0].size() == kStages);
static_assert(kCustomerCap.size() == kStalls && kCustomerCap[0].size() == kStages);
static_assert(kCooldown.size() == kStalls && kCooldown[0].size() == kStages);
static_assert(kWaitRate.size() == kStalls && kWaitRate[0].size() == kStages);
static_assert(kSlotPrices.size() == kStalls && kTutorialCount.size() == kStalls);
// Both languages share the type Names, so checking the size of one list covers the other; the
// contents are checked for each.
static_assert(kGameNameTH.size() == kStalls && AllSet(kGameNameTH) && AllSet(kGameNameEN));
static_assert(kHintTH.size() == kStalls && AllSet(kHintTH) && AllSet(kHintEN));
// Places have their own count, separate from the stalls, so the two can change independently.
static_assert(kPlaceNameTH.size() == GameData::kPlaceCount && AllSet(kPlaceNameTH) && AllSet(kPlaceNameEN));
static_assert(kPlaceMultiply.size() == GameData::kPlaceCount);
// Compares each list's length with its count while compiling, which lets GetMaxTutorialCount and
// GetTutorialName agree without a check at run time.
static_assert(kLessons.size() == kStalls && [] {
    for (std::size_t i = 0; i < kLessons.size(); ++i)
        if (kLessons[i].size() != static_cast<std::size_t>(kTutorialCount[i])) return false;
    return true;
}());

// Thai names go through the font fix-up; any other language leaves the entries empty.
std::vector<std::string> NameList(const Names& th, const Names& en) {
    // Sized up front, so the result has ten entries in any language and callers can index it by
    // stall or place even when the strings are empty.
    std::vector<std::string> names(th.size());
    if (GameData::lang == "TH") {
        for (std::size_t i = 0; i < th.size(); ++i) names[i] = UtilityScript::SetThai(th[i]);
    } else if (GameData::lang == "EN") {
        for (std::size_t i = 0; i < en.size(); ++i) names[i] = en[i];
    }
    return names;
}

}  // namespace

// Takes any string unchecked. The lookups compare it exactly with "TH" and "EN", so another
// spelling such as "th" counts as a different language.
void GameData::SetLanguage(const std::string& newLang) { lang = newLang; }

// Collects the settings of stage id in one stall. For stall 3 and id 4 this gives "STAGE 5", a
// play time of 180, mode 2, stars at 10, 15 and 17, the first restriction set, up to 3 menus, a
// customer cap of 3, a cooldown of 5 and a wait rate of 1.0.
StageData GameData::GetStageData(int stage, int id) {
    StageData data;
    // Widened so that the largest int still names its stage without overflow.
    data.stageName = "STAGE " + std::to_string(static_cast<long long>(id) + 1);
    // The stall is tested before the stage, so an unknown stall gets this complete fallback set
    // whatever the id is.
    if (!InRange(stage, kStalls)) {
        data.menuID = {""};
        data.playTime = 120;
        data.modeNum = 0;
        data.starPoint = {100, 200, 300};
        data.restrict = {false, false, false};
        data.maxMenu = 1;
        data.customerCap = 3;
        data.cooldown = 10;
        data.waitRate = 1.0f;
        return data;
    }
    // A known stall with an unknown stage returns just the name; the other fields keep the
    // defaults of StageData.
    if (!InRange(id, kStages)) return data;
    data.menuID = {""};
    data.playTime = kPlayTime[stage][id];
    data.modeNum = kModeNum[id];
    const Stars& stars = kStarPoint[stage][id];
    // The tables hold fixed arrays while the result holds resizable lists, hence the copy; callers
    // may change theirs without touching the tables.
    data.starPoint.assign(stars.begin(), stars.end());
    data.restrict.assign(kRestrict[id].begin(), kRestrict[id].end());
    data.maxMenu = kMaxMenu[stage][id];
    data.customerCap = kCustomerCap[stage][id];
    data.cooldown = kCooldown[stage][id];
    data.waitRate = kWaitRate[stage][id];
    return data;
}

// Despite the shared name, this overload returns the upgrade slots of a stall, not a stage. Texts
// and factors are the same for every stall; what differs is the number of slots and the prices.
std::vector<UpgradeStageData> GameData::GetStageData(int stage) {
    const bool known = InRange(stage, kStalls);
    // Stalls 2, 3 and 8 get the fourth slot, cooking speed. Any other number, including an unknown
    // one, gets three.
    const bool cookingSlot = stage == 2 || stage == 3 || stage == 8;
    const std::size_t count = cookingSlot ? 4 : 3;
    std::vector<UpgradeStageData> slots(count);
    for (std::size_t s = 0; s < count; ++s) {
        const SlotText& text = kSlots[s];
        UpgradeStageData& slot = slots[s];
        // Another language leaves topic and effectDesc unset, while the steps, factors and costs
        // are still filled in.
        if (lang == "TH") {
            slot.topic = text.topicTH;
            slot.effectDesc = text.descTH;
        } else if (lang == "EN") {
            slot.topic = text.topicEN;
            slot.effectDesc = text.descEN;
        }
        slot.effectText.assign(text.effectText.begin(), text.effectText.end());
        slot.muliplier.assign(text.muliplier.begin(), text.muliplier.end());
        // The range test has to come before the table access. An unknown stall pays kPriceD in all
        // three slots: 0, 100, 200, 300, 400.
        const Prices& prices = known ? *kSlotPrices[stage][s] : kPriceD;
        slot.cost.assign(prices.begin(), prices.end());
    }
    return slots;
}

float GameData::GetPlaceMoneyMultiply(int placeID) {
    // An unknown place yields the neutral factor, so money multiplied by it stays unchanged.
    if (!InRange(placeID, static_cast<int>(kPlaceMultiply.size()))) return 1.0f;
    return kPlaceMultiply[placeID];
}

std::vector<std::string> GameData::GetGameName() { return NameList(kGameNameTH, kGameNameEN); }

std::vector<std::string> GameData::GetPlaceName() { return NameList(kPlaceNameTH, kPlaceNameEN); }

// Returns an empty string both for an unknown stall and for a language other than "TH" or "EN", so
// the caller can't tell the two cases apart.
std::string GameData::GetHint(int stage) {
    if (!InRange(stage, kStalls)) return {};
    if (lang == "TH") return kHintTH[stage];
    if (lang == "EN") return kHintEN[stage];
    return {};
}

int GameData::GetMaxTutorialCount(int stageID) {
    // Zero matches the empty list that GetTutorialName returns for the same unknown stall.
    if (!InRange(stageID, kStalls)) return 0;
    return kTutorialCount[stageID];
}

// Lists the lesson titles of a stall in lesson order, blank ones included, so the length equals
// GetMaxTutorialCount; stall 5 gives four entries.
std::vector<std::string> GameData::GetTutorialName(int stageID) {
    std::vector<std::string> names;
    if (!InRange(stageID, kStalls)) return names;
    const bool thai = lang == "TH";
    for (const Lesson& lesson : kLessons[stageID]) {
        // Any language but Thai falls back to English here, whereas NameList leaves its entries
        // empty.
        names.push_back(thai ? UtilityScript::SetThai(lesson.th) : std::string(lesson.en));
    }
    return names;
}
