/*
 * Describes the five guided lessons of the tom yum stall as data for WokTutorial. GuideSpots lists
 * the places a lesson points at, the G enums name the positions in that list, and Lessons strings
 * together steps made by the small builder functions. A dish goes through order, ingredients,
 * boiling, plate, customer and money, and the operations attached to a step hold the lesson until
 * the game shows that the action has happened. Ingredient and menu numbers are those of TomYumDef,
 * so the tables have to change together.
 */
#include "game/TomYum/Tutorial/TomYumTutorial.h"

#include "game/TomYum/GameTomYumMain.h"
#include "game/TomYum/TomYumPot.h"

namespace {

using Spot = GuideSpot;
using T = TomYumTutorial;

// Ingredient indices of the pot.
enum Ingre { Milk, Sauce, Herb, ChiliPaste, MintParsley, Meat, Chilli, ChickenFeet, Mushroom, DryChilli, Mackerel, Plachon, Lobster, Tomato, Chicken, Mussel, Squid };

// Each lesson's guides by name, in the order of GuideSpots. The order guide also points at the
// money; the second dish of a lesson has its own plate and customer guides.
enum class G0 { Order, Sauce, Herb, MintParsley, ChiliPaste, Meat, Pot, Plate, Customer, Chilli, ChickenFeet, Plate2, Customer2 };
// The value of an enumerator is its position in GuideSpots(1): Pot is 7, and entry 7 there is
// Spot::Vessel(). An entry added to one has to be added at the same place in the other.
enum class G1 { Order, Sauce, Herb, MintParsley, ChiliPaste, Mushroom, DryChilli, Pot, Plate, Customer, Chilli, Mackerel, Plate2, Customer2 };
// Milk to Lobster belong to the first dish and Chilli to Plachon to the second. Sauce, Herb,
// MintParsley, ChiliPaste and Pot are used by both, so they appear once.
enum class G2 { Order, Sauce, Herb, MintParsley, ChiliPaste, Mushroom, Milk, Lobster, Pot, Plate, Customer, Chilli, DryChilli, Plachon, Plate2, Customer2 };
// One dish only, so there is no second plate or customer. These are guide positions and not
// ingredient numbers: Chilli is guide 5 here but ingredient 6.
enum class G3 { Order, Sauce, Herb, MintParsley, ChiliPaste, Chilli, Mushroom, Tomato, Chicken, Pot, Plate, Customer };
// Mussel is guide 8 but ingredient 15, which is why Add takes the guide and the ingredient
// separately.
enum class G4 { Order, Sauce, Herb, MintParsley, ChiliPaste, Mushroom, Milk, Lobster, Mussel, Squid, Pot, Plate, Customer };

// Lines that several lessons share. Being objects at namespace scope, they have to be constructed
// before the first call of Lessons, which copies them into the book; it must not be called while
// another file's globals are still being initialised.
const std::string kSauceTH = "เติมน้ำปลาลงหม้อ";
const std::string kSauce = "Add fish sauce into a pot.";
// The 5 is wording only as far as this file goes: Boil counts no taps and waits for the soup's
// code.
const std::string kTapPotTH = "แตะที่หม้อ 5 ครั้ง\nเพื่อให้น้ำเดือดจนวัตถุดิบสุก";
const std::string kTapPot = "Tap the pot 5 times to bring\nthe water to a boil until the\ningredients are cooked.";
const std::string kToPlateTH = "นำต้มยำใส่จาน";
const std::string kToPlate = "Put Tom Yum into a bowl.";
const std::string kServeTH = "จากนั้นหยิบจานลากให้ลูกค้า\nที่รูปอาหารได้เลย";
const std::string kServe = "Then, grab the plate, and\ndrag to the customer at the\nfood icon.";
const std::string kMoneyTH = "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน";
const std::string kMoney = "A very satisfied customer.\nTap on the money icon to receive money.";

// Lines without a guide; the box stays where the last guide put it.
LessonStep Talk(std::vector<LessonLine> lines, int waitSpeaker) {
    return lesson::Step().Say(std::move(lines)).Wait(waitSpeaker);
}
// One line at a guide; "[WAIT]" keeps speaker 0.
template <class E>
LessonStep Line(E guide, int speaker, const std::string& th, const std::string& en) {
    // The step has no wait of its own. Each builder below appends the operations that hold the
    // lesson until the player has acted.
    return lesson::Step().Guide(guide).Say({{speaker, th, en}});
}
// The customer at place 2 with this one menu, once it shows its order.
std::vector<LessonOp> Come(int menu) {
    // The number is an index into TomYumDef's menus, so Come(5) orders the prawn soup. The second
    // operation waits until the order exists, so the order guide of the next step has something to
    // point at.
    return {lesson::Call(2, {menu}), lesson::UntilRef(WokRef::OrderGetter, true)};
}

// First customer of a lesson: shows the order and goes on when the guide itself is tapped.
template <class E>
LessonStep Order(E guide, int speaker, const std::string& th, const std::string& en) {
    return Line(guide, speaker, th, en).Then({lesson::TapGuide()});
}
// The order guide was hidden with the first customer's money: its collider goes back on first.
template <class E>
LessonStep NextOrder(E guide, int speaker, const std::string& th, const std::string& en) {
    // The collider has to be back on before TapGuide starts waiting, or the tap could not reach
    // the guide. The cast turns the enumerator into its position in GuideSpots; Order is 0 in each
    // lesson.
    return Line(guide, speaker, th, en).Then({lesson::GuideCollider(static_cast<int>(guide), true), lesson::TapGuide()});
}
// One ingredient: guide says where to point, ingre which ingredient WaitForPotUpdate is to wait
// for. The two numberings differ: MintParsley is guide 3 and ingredient 4, ChiliPaste the other
// way round, so a mix-up would point at one and wait for another.
template <class E>
LessonStep Add(E guide, int speaker, const std::string& th, const std::string& en, Ingre ingre) {
    return Line(guide, speaker, th, en).Then({lesson::Run(&T::WaitForPotUpdate, static_cast<int>(ingre))});
}
// soup is the menu's word from TomYumDef followed by "|Done", as in "TomMeat|Done". It has to be
// the dish whose ingredients the steps before it added, or the wait would be for a soup that this
// pot does not produce.
template <class E>
LessonStep Boil(E guide, int speaker, const std::string& soup) {
    return Line(guide, speaker, kTapPotTH, kTapPot).Then({lesson::Run(&T::WaitForPotCook, soup)});
}
// Ends once the plate is no longer empty. The guide is hidden before the wait, so the pointer is
// gone while the player moves the soup.
template <class E>
LessonStep Fill(E guide, int speaker) {
    return Line(guide, speaker, kToPlateTH, kToPlate).Then({lesson::Hide(), lesson::UntilPlateEmpty(false)});
}
// The opposite wait of Fill: it ends when the plate is empty again. It has to come after Fill,
// because on a plate still empty the condition would already be met.
template <class E>
LessonStep Serve(E guide, int speaker) {
    return Line(guide, speaker, kServeTH, kServe).Then({lesson::Hide(), lesson::UntilPlateEmpty(true)});
}
// Waits until the order reference is gone, the reverse of Come. A second Come placed after this
// step therefore waits for the new customer's order and is not satisfied by the old one.
template <class E>
LessonStep Money(E guide, int speaker) {
    return Line(guide, speaker, kMoneyTH, kMoney).Then({lesson::Hide(), lesson::UntilRef(WokRef::OrderGetter, false)});
}

}  // namespace

// Null as long as no tom yum stall is registered as main.
WokStallMain* TomYumTutorial::Stall() const { return GameTomYumMain::main.get(); }

// The base sets up first; then the pot is fetched from the stall that is main at this moment.
void TomYumTutorial::OnStartTutorial(eng::Transform* playGroup) {
    WokTutorial::OnStartTutorial(playGroup);
    // Taken from GameTomYumMain directly because tomYumPot is a member of that class, while Stall
    // returns the general type.
    auto* stall = GameTomYumMain::main.get();
    tomYumPot = stall ? stall->tomYumPot : nullptr;
}

// The order of each list is fixed by the matching G enum. A stage takes one list for all its
// dishes, and the steps pick from it by position, so a swapped pair would make the pointer show
// the wrong thing while the text stays right.
std::vector<GuideSpot> TomYumTutorial::GuideSpots(int stage) {
    switch (stage) {
        // Pork soup, then chicken feet: 13 spots. The last four serve the second dish, which
        // reuses the order, sauce, herb, garnish and pot spots from the front of the list.
        case 0:
            return {Spot::Order(), Spot::Ingredient(Sauce), Spot::Ingredient(Herb), Spot::Ingredient(MintParsley),
                    Spot::Ingredient(ChiliPaste), Spot::Ingredient(Meat), Spot::Vessel(), Spot::Plate(0),
                    Spot::Customer(), Spot::Ingredient(Chilli), Spot::Ingredient(ChickenFeet), Spot::Plate(0),
                    Spot::Customer()};
        // Mushroom, then mackerel: 14 spots. Mushroom goes into both soups, so the second dish
        // goes back to entry 5 and adds only chilli and mackerel.
        case 1:
            return {Spot::Order(), Spot::Ingredient(Sauce), Spot::Ingredient(Herb), Spot::Ingredient(MintParsley),
                    Spot::Ingredient(ChiliPaste), Spot::Ingredient(Mushroom), Spot::Ingredient(DryChilli),
                    Spot::Vessel(), Spot::Plate(0), Spot::Customer(), Spot::Ingredient(Chilli),
                    Spot::Ingredient(Mackerel), Spot::Plate(0), Spot::Customer()};
        // Prawns, then snakehead fish: 16 spots, the longest list. Chilli paste at entry 4 is used
        // by both dishes, as is the pot at entry 8.
        case 2:
            // Spot::Plate(0) and Spot::Customer() appear twice with the same arguments on purpose:
            // entries 9 and 10 are for the first dish, 14 and 15 for the second, so each dish has
            // guides of its own.
            return {Spot::Order(), Spot::Ingredient(Sauce), Spot::Ingredient(Herb), Spot::Ingredient(MintParsley),
                    Spot::Ingredient(ChiliPaste), Spot::Ingredient(Mushroom), Spot::Ingredient(Milk),
                    Spot::Ingredient(Lobster), Spot::Vessel(), Spot::Plate(0), Spot::Customer(),
                    Spot::Ingredient(Chilli), Spot::Ingredient(DryChilli), Spot::Ingredient(Plachon),
                    Spot::Plate(0), Spot::Customer()};
        // Chicken soup alone: 12 spots, used in list order from the order to the customer, after
        // which the money step returns to entry 0.
        case 3:
            return {Spot::Order(), Spot::Ingredient(Sauce), Spot::Ingredient(Herb), Spot::Ingredient(MintParsley),
                    Spot::Ingredient(ChiliPaste), Spot::Ingredient(Chilli), Spot::Ingredient(Mushroom),
                    Spot::Ingredient(Tomato), Spot::Ingredient(Chicken), Spot::Vessel(), Spot::Plate(0),
                    Spot::Customer()};
        // Seafood soup alone: 13 spots, with nine ingredients between the order and the pot.
        case 4:
            return {Spot::Order(), Spot::Ingredient(Sauce), Spot::Ingredient(Herb), Spot::Ingredient(MintParsley),
                    Spot::Ingredient(ChiliPaste), Spot::Ingredient(Mushroom), Spot::Ingredient(Milk),
                    Spot::Ingredient(Lobster), Spot::Ingredient(Mussel), Spot::Ingredient(Squid), Spot::Vessel(),
                    Spot::Plate(0), Spot::Customer()};
        // A stage without a lesson has no spots. A new lesson needs a case here, an enum, an entry
        // in Lessons and its number in TomYumDef's lessonStages.
        default:
            return {};
    }
}

// Returns the same book on each call, built on the first one.
const LessonBook& TomYumTutorial::Lessons() const {
    using namespace lesson;
    // Each entry is a stage number and its steps in playing order. The menu passed to Come, the
    // Add steps and the code in Boil have to describe one recipe: in stage 2, Come(5) is followed
    // by sauce, herb, garnish, chilli paste, mushroom, milk and lobster, which is recipe 5, and
    // then by "TomShrimp|Done". That stage teaches menu 5 before menu 4. A second dish starts with
    // NextOrder and uses Plate2 and Customer2, but its money step points at Order again. Finish is
    // the last operation of every lesson.
    static const LessonBook book = {
        {0,
         {
             Talk({
                      {0, "ตัมยำ แกงไทยที่ความเผ็ดร้อน\nความเปรี้ยวและกลิ่นหอมของ\nสมุนไพร",
                       "Tom Yum is a spicy Thai\nsoup with sourness and\nherbal aroma."},
                      {1, "เป็นอาหารที่มีชื่อเสียง\nทั้งในและต่างประเทศ",
                       "It is a famous dish both at\nhome and abroad."},
                      {0, "วัตถุดิบที่ใช้มีความหลากหลายมาก\nเพื่อเพิ่มกลิ่น และรสชาติ",
                       "The raw materials used are\ndiverse to enhance the smell\nand taste."},
                      {0, "มาเริ่มกันด้วย เมนูต้มยำหมู\nและซุปเปอร์ข่าไก่",
                       "Let's start with Tom yum with\npork and Hot and spicy\nchicken feet soup."},
                      {1, "มาลองดูกันเลยละกัน",
                       "Let's try it. Let's get started."},
                      {2, "ลูกค้าเข้าร้านมาแล้ว",
                       "A customer is entered the\nstall."},
                  }, 2).Then(Come(0)),
             Order(G0::Order, 1, "ตัมยำหมู 1 ที่", "1 serving of Tom yum with pork."),
             Add(G0::Sauce, 0, kSauceTH, kSauce, Sauce),
             Add(G0::Herb, 0, "ใส่เครื่องต้มยำ", "Add Tum Yum paste", Herb),
             Add(G0::MintParsley, 0, "ผักโรย", "Garnished vegetables", MintParsley),
             Add(G0::ChiliPaste, 1, "ใส่น้ำพริกเผา", "Add sweet chilli paste", ChiliPaste),
             Add(G0::Meat, 0, "และเนื้อหมู", "And pork.", Meat),
             Boil(G0::Pot, 0, "TomMeat|Done"),
             Fill(G0::Plate, 1),
             Serve(G0::Customer, 0),
             Money(G0::Order, 1),
             Talk({
                      {0, "ต่อไปเมนูซุปเปอร์ข่าไก่",
                       "Next is Hot and spicy\nchicken feet soup"},
                      {2, "ลูกค้าคนที่ 2 มาแล้ว",
                       "The next customer is here."},
                  }, 2).Then(Come(1)),
             NextOrder(G0::Order, 0, "ซุปเปอร์ข่าไก่ 1 ที่", "1 serving of Hot and spicy\nchicken feet soup"),
             Add(G0::Sauce, 0, kSauceTH, kSauce, Sauce),
             Add(G0::Herb, 1, "ใส่เครื่องต้มยำ", "Add Tum Yum paste", Herb),
             Add(G0::MintParsley, 0, "ผักโรย", "Garnished vegetables", MintParsley),
             Add(G0::Chilli, 0, "เพิ่มพริกสดลงไป", "Add fresh chilies", Chilli),
             Add(G0::ChickenFeet, 1, "และใส่ตีนไก่", "Add chicken feet", ChickenFeet),
             Boil(G0::Pot, 0, "TomChickenFeet|Done"),
             Fill(G0::Plate2, 0),
             Serve(G0::Customer2, 1),
             Money(G0::Order, 0),
             Talk({
                      {2, "เอาล่ะ เปิดร้านลองขายดูเลย",
                       "Okey, let's try our new menu."},
                  }, 2).Then({Finish()}),
         }},
        {1,
         {
             Talk({
                      {0, "วันนี้ เพิ่มเมนูอีก 2 อย่าง",
                       "Today, we will add 2 new\nmenu items."},
                      {1, "ต้มยำเห็ดน้ำใส และต้มยำปลาทู",
                       "Tom yum with mushroom (clear soup) and Tom yum\nwith mackerels"},
                      {2, "มาลองทำดูกัน",
                       "Let's cook."},
                      {0, "ลูกค้ากำลังมา",
                       "A customer is coming."},
                  }, 0).Then(Come(2)),
             Order(G1::Order, 1, "ต้มยำเห็ดน้ำใส 1 ที่", "1 serving of tom yum with\nmushroom (clear soup)"),
             Add(G1::Sauce, 0, kSauceTH, kSauce, Sauce),
             Add(G1::Herb, 1, "ใส่เครื่องต้มยำ", "Add Tum Yum paste", Herb),
             Add(G1::MintParsley, 0, "ผักโรย", "Garnished vegetables", MintParsley),
             Add(G1::ChiliPaste, 0, "ใส่น้ำพริกเผา", "Add sweet chilli paste", ChiliPaste),
             Add(G1::Mushroom, 0, "เติมเห็ดฟางลงไป", "Add straw mushroom", Mushroom),
             Add(G1::DryChilli, 1, "และโรยพริกแห้ง", "And dried chilies", DryChilli),
             Boil(G1::Pot, 0, "TomMushroom|Done"),
             Fill(G1::Plate, 0),
             Serve(G1::Customer, 1),
             Money(G1::Order, 0),
             Talk({
                      {0, "ต่อไปเมนูต้มยำปลาทู",
                       "Next is tom yum with\nmackerels "},
                      {2, "ลูกค้าคนที่ 2 มาแล้ว",
                       "The next customer is here."},
                  }, 2).Then(Come(3)),
             NextOrder(G1::Order, 1, "ต้มยำปลาทู 1 ที่", "1 serving of tom yum with\nmackerels"),
             Add(G1::Sauce, 0, kSauceTH, kSauce, Sauce),
             Add(G1::Herb, 1, "ใส่เครื่องต้มยำ", "Add Tum Yum paste", Herb),
             Add(G1::MintParsley, 0, "ผักโรย", "Garnished vegetables ", MintParsley),
             Add(G1::Chilli, 1, "เพิ่มพริกสด", "Add fresh chilies", Chilli),
             Add(G1::Mushroom, 0, "เติมเห็ดฟางลงไป", "Add straw mushroom", Mushroom),
             Add(G1::Mackerel, 1, "และปลาทู", "And mackerels", Mackerel),
             Boil(G1::Pot, 1, "TomMackerel|Done"),
             Fill(G1::Plate2, 1),
             Serve(G1::Customer2, 1),
             Money(G1::Order, 1),
             Talk({
                      {2, "โอเค เปิดร้านขายกันต่อเลย",
                       "Okey, let's continue our stall."},
                  }, 2).Then({Finish()}),
         }},
        {2,
         {
             Talk({
                      {0, "วันนี้ เพิ่มเมนูที่ดังและนิยมที่สุดกัน",
                       "Today, we will be adding the\ntwo most popular menu items."},
                      {1, "ต้มยำกุ้งน้ำข้น และต้มยำปลาช่อน",
                       "Tom yum with prawns (creamy soup) and Tom yum\nwith striped snake-head fish"},
                      {2, "มาทำกันเลย",
                       "Let's cook."},
                      {0, "ลูกค้ามาเข้ามาแล้ว",
                       "A customer is here."},
                  }, 0).Then(Come(5)),
             Order(G2::Order, 1, "ต้มยำกุ้งน้ำข้น 1 ที่", "1 serving of Tom yum with\nprawns (creamy soup)"),
             Add(G2::Sauce, 0, kSauceTH, kSauce, Sauce),
             Add(G2::Herb, 1, "ใส่เครื่องต้มยำ", "Add Tum Yum paste", Herb),
             Add(G2::MintParsley, 0, "ผักโรย", "Garnished vegetables ", MintParsley),
             Add(G2::ChiliPaste, 0, "ใส่น้ำพริกเผา", "Add sweet chilli paste", ChiliPaste),
             Add(G2::Mushroom, 0, "เติมเห็ดฟางลงไป", "Add straw mushroom", Mushroom),
             Add(G2::Milk, 1, "ใส่นม เพื่อเพิ่มความข้นของน้ำแกง", "Add milk to thickening the\nsoup.", Milk),
             Add(G2::Lobster, 0, "และใส่กุ้งแม่น้ำ", "And put river prawns", Lobster),
             Boil(G2::Pot, 0, "TomShrimp|Done"),
             Fill(G2::Plate, 1),
             Serve(G2::Customer, 0),
             Money(G2::Order, 0),
             Talk({
                      {1, "ต่อไปเมนูต้มยำปลาช่อน",
                       "Next item is Tom yum with\nstriped snake-head fish"},
                      {2, "ลูกค้าคนที่ 2 มาแล้ว",
                       "The next customer is here."},
                  }, 2).Then(Come(4)),
             NextOrder(G2::Order, 1, "ต้มยำปลาช่อน 1 ที่", "1 serving of Tom yum with\nstriped snake-head fish"),
             Add(G2::Sauce, 0, kSauceTH, kSauce, Sauce),
             Add(G2::Herb, 0, "ใส่เครื่องต้มยำ", "Add Tum Yum paste", Herb),
             Add(G2::MintParsley, 1, "ผักโรย", "Garnished vegetables ", MintParsley),
             Add(G2::Chilli, 0, "เพิ่มพริกสด", "Add fresh chilies", Chilli),
             Add(G2::ChiliPaste, 0, "พริกเผา", "Sweet chilli paste", ChiliPaste),
             Add(G2::DryChilli, 1, "พริกแห้ง", "Dried chilies", DryChilli),
             Add(G2::Plachon, 0, "และปลาช่อน", "Snakehead fish", Plachon),
             Boil(G2::Pot, 0, "TomPlachon|Done"),
             Fill(G2::Plate2, 1),
             Serve(G2::Customer2, 0),
             Money(G2::Order, 1),
             Talk({
                      {2, "ไปเปิดร้านกันต่อเลย ",
                       "Okey, let's continue running our stall. "},
                  }, 2).Then({Finish()}),
         }},
        {3,
         {
             Talk({
                      {0, "เพิ่มเมนู ต้มยำไก่น้ำใส กัน",
                       "Let's add a menu of\ntom yum with chicken\n(clear soup)."},
                      {2, "มาลองทำกันเลย",
                       "Let's try."},
                      {0, "ลูกค้ากำลังมา",
                       "A customer is on the way."},
                  }, 0).Then(Come(6)),
             Order(G3::Order, 1, "ต้มยำไก่น้ำใส 1 ที่", "1 serving of tom yum with\nchicken (clear soup)"),
             Add(G3::Sauce, 0, kSauceTH, kSauce, Sauce),
             Add(G3::Herb, 0, "ใส่เครื่องต้มยำ", "Add tom yum paste.", Herb),
             Add(G3::MintParsley, 1, "ผักโรย", "Garnished vegetables ", MintParsley),
             Add(G3::ChiliPaste, 0, "น้ำพริกเผา", "Add sweet chilli paste", ChiliPaste),
             Add(G3::Chilli, 0, "เพิ่มพริกสด", "Add fresh chilies", Chilli),
             Add(G3::Mushroom, 1, "เติมเห็ดฟาง", "Add straw mushroom", Mushroom),
             Add(G3::Tomato, 0, "หั่นมะเขือเทศลงไป", "Add chopped tomato", Tomato),
             Add(G3::Chicken, 0, "และเนื้อไก่", "And chicken meat", Chicken),
             Boil(G3::Pot, 1, "TomChicken|Done"),
             Fill(G3::Plate, 1),
             Serve(G3::Customer, 0),
             Money(G3::Order, 1),
             Talk({
                      {2, "โอเค เปิดร้านขายกันต่อเลย",
                       "Okey, let's continue running\nour stall."},
                  }, 2).Then({Finish()}),
         }},
        {4,
         {
             Talk({
                      {0, "เพิ่มเมนูต้มยำทะเลน้ำข้น\nสำหรับคนชอบซีฟู้ด",
                       "Add a menu of Tom yum with seafood (creamy soup) for the seafood lovers"},
                      {2, "มาลองทำกันเลย",
                       "Let's begin."},
                      {0, "ลูกค้ากำลังมา",
                       "Our regular customer is here."},
                  }, 0).Then(Come(7)),
             Order(G4::Order, 1, "ต้มยำทะเลน้ำข้น 1 ที่", "1 serving of Tom yum with seafood (creamy soup)"),
             Add(G4::Sauce, 1, kSauceTH, kSauce, Sauce),
             Add(G4::Herb, 0, "ใส่เครื่องต้มยำ", "Add tom yum paste.", Herb),
             Add(G4::MintParsley, 1, "ผักโรย", "Garnished vegetables ", MintParsley),
             Add(G4::ChiliPaste, 0, "น้ำพริกเผา", "Add sweet chilli paste", ChiliPaste),
             Add(G4::Mushroom, 1, "เติมเห็ดฟาง", "Add straw mushroom", Mushroom),
             Add(G4::Milk, 1, "ใส่นม", "Add milk", Milk),
             Add(G4::Lobster, 0, "กุ้งแม่น้ำ", "River prawns", Lobster),
             Add(G4::Mussel, 0, "หอยแมลงภู่", "Mussels", Mussel),
             Add(G4::Squid, 1, "และปลาหมึก", "And squid", Squid),
             Boil(G4::Pot, 1, "TomSeafood|Done"),
             Fill(G4::Plate, 0),
             Serve(G4::Customer, 0),
             Money(G4::Order, 1),
             Talk({
                      {2, "เยื่ยมมาก\nพร้อมที่จะเป็นเจ้าของร้าน\nเต็มตัวแล้ว",
                       "Very good, now you are\nready to be a stall owner."},
                  }, 2).Then({Finish()}),
         }},
    };
    return book;
}

// The table is made from the lesson book, so the first call builds the book too. Both are static,
// which keeps the returned pointer valid.
const eng::MethodTable* TomYumTutorial::Methods() const {
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}

// The base remaps its own pointers first; the pot is the one that this class adds here.
void TomYumTutorial::RemapCopy(const eng::CopyMap& m) {
    WokTutorial::RemapCopy(m);
    m(tomYumPot);
}
