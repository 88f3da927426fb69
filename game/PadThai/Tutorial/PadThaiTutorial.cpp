/*
 * Scripts the pad thai lessons as data: steps bring a customer, point at a spot, say a line in
 * Thai and English, and then run ops that decide when the lesson moves on. The helpers at the top
 * build the recurring steps, Lessons strings them into one book, and Methods turns that book into
 * the method table. A step names its spot by a Guide enum value, which is an index into the list
 * GuideSpots returns for the same stage, so the two must change together. OnStartTutorial has to
 * find the pan before the egg button ops can have an effect.
 */
#include "game/PadThai/Tutorial/PadThaiTutorial.h"

#include "game/PadThai/GamePadThaiMain.h"
#include "game/PadThai/PadThaiPan.h"

namespace {

using Spot = GuideSpot;
using T = PadThaiTutorial;

// Ingredient indices of the pan.
enum Ingre {
    // These are places in PadThaiDef's codes and must follow that array. Places 6 and 8, Crispy
    // and Oyster, are left out because no lesson step adds them.
    Oil = 0, Sauce = 1, Flour = 2, Egg = 3, Noodle = 4, Vermicelli = 5, Mussel = 7, BeanSprout = 9,
    Parsley = 10, FreshShrimp = 11, PadthaiIngre = 12, Scallion = 13, Egg2 = 14
};
// Menu indices of the stall.
enum Menu { FreshShrimpMenu = 0, EggWrapMenu = 1, VermicelliMenu = 2, MusselMenu = 4 };

// Each lesson's guides by name, in the order of GuideSpots.
enum class Guide0 {
    // A name's position is its index in the stage 0 list of GuideSpots. Inserting a name in the
    // middle shifts the later ones, so a spot has to be inserted at the same place there. The
    // second dish reuses the spots for the order, oil, egg, sprouts and pan. Being scoped, these
    // names don't clash with the ingredient names, whose numbers differ: Guide0::Flour is 10,
    // while the ingredient Flour is 2.
    Order, Oil, Vermicelli, Sauce, Egg, BeanSprout, Seasoning, Pan, Plate, Customer,
    Flour, Scallion, Mussel, Parsley, MusselPlate, MusselCustomer
};
// Shrimp takes place 6 here and pushes Seasoning to 7, whereas Seasoning is 6 in the other two
// lessons. Naming a step with another lesson's enum would still compile, since Line accepts any of
// them, but could point at the wrong button.
enum class Guide2 { Order, Oil, Noodle, Sauce, Egg, BeanSprout, Shrimp, Seasoning, Pan, Plate, Customer };
enum class Guide3 { Order, Oil, Noodle, Sauce, Egg, BeanSprout, Seasoning, Pan, Plate, Customer };

const std::string kStir = "Tap the pan 5 times to stir\nthe ingredients until they are\ncooked.";
const std::string kStirTH = "แตะที่กระทะ 5 ที\nเพื่อผัดให้วัตถุดิบเข้ากัน";
const std::string kMoney = "A very satisfied customer.\nTap on the money icon to receive money.";
const std::string kToPlate = "Put Pad Thai onto a plate.";
const std::string kToPlateTH = "นำผัดไทยใส่จาน";

// A customer at place 2 with one dish, standing ready.
std::vector<LessonOp> Customer(int menu) {
    using namespace lesson;
    // menu is an index into PadThaiDef's menus, so VermicelliMenu orders menu 2. The wait for the
    // order getter comes last because the following step points at the order.
    return {Call(2, {menu}), UntilRef(WokRef::OrderGetter, true)};
}
// Waits for the plate to hold something. This has to come before Served, which waits for the
// opposite: on a plate that was never filled, that wait would be over at once.
std::vector<LessonOp> Plated() { return {lesson::Hide(), lesson::UntilPlateEmpty(false)}; }
std::vector<LessonOp> Served() { return {lesson::Hide(), lesson::UntilPlateEmpty(true)}; }
// Waits for the order getter that Customer waited for to go away again. In stage 0 a second
// customer follows, and its wait could otherwise be met by the first customer's order.
std::vector<LessonOp> Paid() { return {lesson::Hide(), lesson::UntilRef(WokRef::OrderGetter, false)}; }

// One line at a guide, the same speaker in both languages.
template <class E>
LessonStep Line(E guide, int speaker, const std::string& th, const std::string& en) {
    // E can be a Guide enum or a plain int. The closing line of stage 3 passes -1, which is not an
    // index into GuideSpots.
    return lesson::Step().Guide(guide).Say({{speaker, th, en}});
}
// guide and ingre count in different lists and have to be paired by hand: Guide0::Mussel is spot
// 12, but Mussel is ingredient 7. A wrong pair would point the player at one ingredient while the
// step deals with another.
template <class E>
LessonStep Add(E guide, int speaker, const std::string& th, const std::string& en, int ingre) {
    return Line(guide, speaker, th, en).Then({lesson::PanUpdate(ingre)});
}

// Switches the picker for ingredient 3. Stage 3 turns it on before its two egg ops and off after
// them, because one button serves for both eggs: PadThaiPan::AddIndex turns its second tap into
// Egg2.
LessonOp EggButton(bool on) {
    // The flag is captured by value because the op runs after this function has returned. The
    // lesson arrives as a parameter instead of being captured, since the book is static and shared
    // by all instances of the class.
    return lesson::DoOn<T>([on](T& l) {
        // Without a stall at the start of the lesson the pan is null, and the op does nothing.
        if (l.padThaiPan) l.padThaiPan->SetPickerActive(Egg, on);
    });
}

}  // namespace

// Can be null, which is why OnStartTutorial tests the same pointer before reading the pan from it.
WokStallMain* PadThaiTutorial::Stall() const { return GamePadThaiMain::main.get(); }

void PadThaiTutorial::OnStartTutorial(eng::Transform* playGroup) {
    WokTutorial::OnStartTutorial(playGroup);
    auto* stall = GamePadThaiMain::main.get();
    // Read anew at each start, so a pointer left from an earlier run is replaced, by null if there
    // is no stall.
    padThaiPan = stall ? stall->padThaiPan : nullptr;
}

// The order of each list is the contract with the Guide enums: entry i is where a step naming
// value i points. A spot added, removed or moved here needs the same change in the enum of that
// stage.
std::vector<GuideSpot> PadThaiTutorial::GuideSpots(int stage) {
    const Spot order = Spot::Order(), pan = Spot::Vessel(), plate = Spot::Plate(0), customer = Spot::Customer();
    auto in = [](int i) { return Spot::Ingredient(i); };
    switch (stage) {
        case 0:
            // plate and customer stand at 8 and 9 and again at 14 and 15, so MusselPlate and
            // MusselCustomer have entries of their own even though the spots are the same.
            return {order, in(Oil), in(Vermicelli), in(Sauce), in(Egg), in(BeanSprout), in(PadthaiIngre), pan, plate, customer,
                    in(Flour), in(Scallion), in(Mussel), in(Parsley), plate, customer};
        case 2:
            // FreshShrimp sits between the sprouts and the seasoning, matching Guide2; this is the
            // one entry that sets the list apart from stage 3.
            return {order, in(Oil), in(Noodle), in(Sauce), in(Egg), in(BeanSprout), in(FreshShrimp), in(PadthaiIngre), pan, plate,
                    customer};
        case 3:
            return {order, in(Oil), in(Noodle), in(Sauce), in(Egg), in(BeanSprout), in(PadthaiIngre), pan, plate, customer};
        default:
            // Stage 1 ends up here, as does any number without a lesson. The list is empty, so no
            // guide index is valid for it.
            return {};
    }
}

// Each dish runs the same course: Customer, the order, the ingredients, PanCook, Plated, Served,
// Paid. Three things have to agree with PadThaiDef: the menu called, the set of ingredients added
// and the code given to PanCook. The first dish of stage 0 calls menu 2, adds 0, 5, 1, 3, 9 and
// 12, which is recipe 2 in another order, and cooks PadThaiVermicelli, the word at place 2.
// Changing a recipe or a code word there means changing the lesson that cooks it.
const LessonBook& PadThaiTutorial::Lessons() const {
    using namespace lesson;
    // Say pairs each Thai line with its English one, while SayEach takes one list per language,
    // whose lengths may differ: stage 0 opens with seven Thai lines and ten English ones. The
    // stage numbers match lessonStages in PadThaiDef, and the last step of each stage runs Finish.
    // The book is built once, so a step must not keep anything that belongs to a single run.
    static const LessonBook book = {
        {0,
         {
             Step()
                 .SayEach(
                     {
                         {0, "ผัดไทย\nหนึ่งในเมนูอาหารกาโลมาของไทย\nที่มีชื่อเสียงที่สุด"},
                         {1, "ส่วนใหญ่จะขายคู่กับหอยทอด "},
                         {0, "งั้นเริ่มด้วยเมนูทั้ง 2 ชนิดกันเลย"},
                         {0, "ผัดไทยวุ้นเส้น และหอยแมลงภู่ทอด"},
                         {1, "ผัดไทยวุ้นเส้น นั้นรสชาติอร่อย\nโดยไม่ต้องใส่เนื้อเลย"},
                         {0, "เริ่มจากเติมน้ำมันลงกระทะ \nตามด้วยวุ้นเส้น น้ำมะขามเปียก ไข่ \nถั่วงอก และเครื่องผัดไทย แล้วผัดให้เข้ากัน"},
                         {1, "ลูกค้ากำลังมาร้านพอดี"},
                     },
                     {
                         {0, "Pad Thai is one of the most\nfamous Thai street food\ndishes."},
                         {1, "Pad Thai is commonly sold\ntogether with Hoy Tod. "},
                         {0, "So let's start with these\n2 menu items."},
                         {0, "Pad Thai (vermicelli) and\nHoy Tod (mussel)"},
                         {0, "Normally, Pad Thai (vermicelli)\ntastes delicious and do not require to add any meat"},
                         {0, "Start by adding oil into the pan."},
                         {1, "Followed by vermicelli,\ntamarind juice, egg, sprouts,\nand Pad Thai ingredients."},
                         {0, "Stir well."},
                         {1, "Let's try."},
                         {0, "A customer is here."},
                     })
                 .Extra({0}, {})
                 .Then(Customer(VermicelliMenu)),
             Line(Guide0::Order, 2, "ผัดไทยวุ้นเส้น 1 ที่", "1 serving of Pad Thai\n(vermicelli)").Then({TapGuide()}),
             Add(Guide0::Oil, 0, "เติมน้ำมันลงกระทะ", "Put oil into the pan", Oil),
             Add(Guide0::Vermicelli, 1, "ตามด้วยวุ้นเส้น", "Followed by vermicelli", Vermicelli),
             Add(Guide0::Sauce, 0, "ราดน้ำมะขามเปียก", "Add tamarind juice", Sauce),
             Add(Guide0::Egg, 0, "ใส่ไข่", "Add egg.", Egg),
             Add(Guide0::BeanSprout, 1, "ใส่ถั่วงอก", "Add sprouts", BeanSprout),
             Add(Guide0::Seasoning, 0, "และเครื่องผัดไทย", "And Pad Thai ingredients", PadthaiIngre),
             Line(Guide0::Pan, 1, kStirTH, kStir).Then({PanCook("PadThaiVermicelli|Done")}),
             Line(Guide0::Plate, 0, kToPlateTH, kToPlate).Then(Plated()),
             Line(Guide0::Customer, 1, "จากนั้นหยิบจานลากให้ลูกค้า\nที่รูปอาหารได้เลย",
                  "Then, grab the plate, and\ndrag to the customer at the\nfood icon.")
                 .Then(Served()),
             Line(Guide0::Order, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", kMoney).Then(Paid()),
             Step()
                 .Say({
                     {1, "นี่คือวิธีทำผัดไทย\nอาจต่างที่เส้นและเนื้อที่ใส่",
                      "This is how to cook Pad Thai.\nThe difference is in the\ntypes of noodles and meats."},
                     {2, "ลูกค้าอีกคนเข้ามา", "Another customer is walking\nin."},
                 })
                 .Then(Customer(MusselMenu)),
             // No tap on the order this time: the lines go straight on.
             Line(Guide0::Order, 0, "หอยแมลงภู่ทอด 1 ที่", "1 serving of Hoy Tod (mussel)"),
             Add(Guide0::Oil, 0, "เติมน้ำมันลงกระทะ", "Put oil into the pan", Oil),
             Add(Guide0::Flour, 1, "ใส่่น้ำแป้งทอด", "Pour batter", Flour),
             Add(Guide0::Egg, 0, "ใส่ไข่", "Add egg", Egg),
             Add(Guide0::BeanSprout, 0, "ใส่ถั่วงอก", "Add sprouts", BeanSprout),
             Add(Guide0::Scallion, 0, "ต้นหอม", "Spring onions", Scallion),
             Add(Guide0::Mussel, 1, "หอยแมลงภู่", "Mussels", Mussel),
             Add(Guide0::Parsley, 0, "และโรยผักชี", "And coriander", Parsley),
             Line(Guide0::Pan, 0, "แตะที่ีกระทะ 5 ที\nเพื่อผัดวัตถุดิบให้สุก", kStir).Then({PanCook("FriedMussel|Done")}),
             Line(Guide0::MusselPlate, 1, "นำหอยทอดใส่จาน", "Put Hoy Tod onto a plate.").Then(Plated()),
             Line(Guide0::MusselCustomer, 1, "จากนั้นหยิบจานลากให้ลูกค้า\nที่รูปอาหารได้เลย",
                  "Then, grab the plate, and\ndrag to the customer at the\nfood icon.")
                 .Then(Served()),
             Line(Guide0::Order, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", kMoney).Then(Paid()),
             Step()
                 .SayEach(
                     {
                         {0, "วิธีทำหอยทอดเมนูอื่น\nก็เหมือนกันต่างแค่หอยที่ใส่"},
                         {1, "เช่น หอยแมลงภู่ และหอยนางรม\nที่ใช้กันบ่อยๆ"},
                         {2, "เอาล่ะ ลองเปิดร้านผัดไทยได้เลย"},
                     },
                     {
                         {0, "Other Hoy Tod menu items\nare similar in the cooking methods."},
                         {1, "The difference is in the shellfish."},
                         {1, "For example, mussels and\noysters."},
                         {2, "Okay, let's open a Pad Thai\nstall."},
                     })
                 .Then({Finish()}),
         }},
        {2,
         {
             Step()
                 .Say({
                     {0, "วันนี้ร้านจะเพิ่มเมนูผัดไทย\nที่เด็ดที่สุด", "Today, we will add a new\nPad Thai menu."},
                     {1, "เมนูผัดไทยกุ้งสด และเกี๊ยวกรอบ", "Pad Thai with prawns and\nFried wonton"},
                     {0, "ผัดไทยกุ้งสด\nคล้ายสูตรผัดไทยที่เคยทำ\nแต่เพิ่มกุ้งสดเข้าไป",
                      "Pad Thai with prawns is\nsimilar to other Pad Thai\nrecipes but adding prawns."},
                     {0, "มาลองทำกันดู", "Let's cook."},
                     {2, "ลูกค้าเจ้าประจำมาแล้ว", "A regular customer is here."},
                 })
                 .Then(Customer(FreshShrimpMenu)),
             Line(Guide2::Order, 1, "ผัดไทยกุ้งสด 1 ที่", "1 serving of Pad Thai\nwith prawns").Then({TapGuide()}),
             Add(Guide2::Oil, 0, "เติมน้ำมันลงกระทะ", "Put oil into the pan", Oil),
             Add(Guide2::Noodle, 1, "ตามด้วยเส้นจันท์", "Followed by rice noodles", Noodle),
             Add(Guide2::Sauce, 0, "ราดน้ำมะขามเปียก", "Add tamarind juice", Sauce),
             Add(Guide2::Egg, 0, "ใส่ไข่", "Add egg", Egg),
             Add(Guide2::BeanSprout, 0, "ใส่ถั่วงอก", "Add sprouts", BeanSprout),
             Add(Guide2::Shrimp, 1, "ตามด้วยเนื้อกุ้งสด", "Followed by prawn meat", FreshShrimp),
             Add(Guide2::Seasoning, 0, "และเครื่องผัดไทย", "And Pad Thai ingredients", PadthaiIngre),
             Line(Guide2::Pan, 1, kStirTH, kStir).Then({PanCook("PadThaiFreshShrimp|Done")}),
             Line(Guide2::Plate, 0, kToPlateTH, kToPlate).Then(Plated()),
             Line(Guide2::Customer, 1, "จากนั้นหยิบจานลากให้ลูกค้า", "Then, grab the plate,\nand drag to the customer.")
                 .Then(Served()),
             Line(Guide2::Order, 1, "ลูกค้าพอใจมาก\nรับเงินได้เลย", kMoney).Then(Paid()),
             Step()
                 .SayEach(
                     {
                         {0, "สำหรับผัดไทยเกี๊ยวกรอบนั้น"},
                         {1, "วิธีทำเหมือนผัดไทยวุ้นเส้น\nแต่เปลื่ยนเส้นเป็นเกี๊ยวกรอบ"},
                         {0, "เติมน้ำมันลงกระทะ\nตามด้วยเกี๊ยวกรอบ น้ำมะขาม ไข่\nถั่วงอก และเครื่องผัดไทย"},
                         {1, "แล้วผัดให้เข้ากัน\nก็จะได้อีกเมนูให้ลูกค้าเลือกซื้อ"},
                         {2, "โอเค เปิดร้านขายกันต่อเลย"},
                     },
                     {
                         {0, "Next is Fried wonton"},
                         {1, "It is similar to Pad Thai\n(vermicelli) but changing the\nnoodles to fried wonton."},
                         {0, "Start by adding oil into\nthe pan. Followed by fried\nwonton, tamarind juice, egg,"},
                         {0, "sprouts, and Pad Thai\ningredients. Stir well."},
                         {1, "Then, we will have another\nmenu item."},
                         {2, "Okey, let's continue our stall."},
                     })
                 .Then({Finish()}),
         }},
        {3,
         {
             Step()
                 .Say({
                     {0, "เพิ่มเมนูผัดไทยห่อไข่\nซึ่งนิยมมากในช่วงนี้", "Adding a recently popular\nmenu, Pad Thai with egg\nwrap"},
                     {1, "วิธีทำเหมือนผัดไทยก่อนหน้านี้\nแค่ห่อทุกอย่างในไข่", "It likes Pad Thai before\nbut wraps everything in an\negg."},
                     {0, "เพิ่มไข่ ในเมนูผัดไทย", "Add egg to the Pad Thai menu."},
                     {0, "มาลองทำกันดู", "Let's cook."},
                     {0, "ลูกค้ากำลังมาร้านพอดี", "A customer is here."},
                 })
                 .Then(Customer(EggWrapMenu)),
             Line(Guide3::Order, 1, "ผัดไทยห่อไข่ 1 ที่", "1 serving of Pad Thai with\negg wrap").Then({TapGuide()}),
             Add(Guide3::Oil, 0, "เริ่มจากเติมน้ำมันลงกระทะ", "Put oil into the pan", Oil),
             Add(Guide3::Noodle, 1, "ตามด้วยเส้นจันท์", "Followed by rice noodles", Noodle),
             Add(Guide3::Sauce, 0, "ราดน้ำมะขามเปียก", "Add tamarind juice", Sauce),
             // The egg button twice; the second egg's own button is open too. Tapped first, that
             // one leaves the first egg still to come: without it the wrap could never be made.
             Line(Guide3::Egg, 0, "ใส่ไข่ 2 ครั้ง", "Add eggs twice")
                 .Then({EggButton(true), PanUpdate(Egg2), PanUpdate(Egg), EggButton(false)}),
             Add(Guide3::BeanSprout, 1, "ใส่ถั่วงอก", "Add sprouts", BeanSprout),
             Add(Guide3::Seasoning, 0, "และเครื่องผัดไทย", "And Pad Thai ingredients", PadthaiIngre),
             Line(Guide3::Pan, 1, kStirTH, kStir).Then({PanCook("PadThaiEggWrap|Done")}),
             Line(Guide3::Plate, 0, kToPlateTH, kToPlate).Then(Plated()),
             Line(Guide3::Customer, 1, "จากนั้นหยิบจานลากให้ลูกค้า", "Then, grab the plate, and\ndrag to the customer.")
                 .Then(Served()),
             Line(Guide3::Order, 2, "ลูกค้าพอใจมาก\nรับเงินได้เลย", kMoney).Then(Paid()),
             Line(-1, 1, "เอาล่ะ ลองเปิดร้านผัดไทยได้เลย", "Okey, let's open a Pad Thai\nstall.").Then({Finish()}),
         }},
    };
    return book;
}

const eng::MethodTable* PadThaiTutorial::Methods() const {
    // Built from the first caller's Lessons and then shared by all instances. Lessons is virtual,
    // so a derived class that overrides it needs its own Methods as well, or it could be given
    // this table.
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}

void PadThaiTutorial::RemapCopy(const eng::CopyMap& m) {
    WokTutorial::RemapCopy(m);
    // A member-wise copy still holds the source's pan pointer, so it is passed to the map here.
    // Another pointer to a scene object added to this class belongs in this call too.
    m(padThaiPan);
}
