/*
 * Scripts the stall's single lesson as data for the shared tutorial code. GuideSpots lists where
 * the guides point, Lessons holds the steps that name those guides by Guide0 and say what to wait
 * for, and Methods builds its table from the same book. OnStartTutorial fetches the wok and side
 * items from the running stall. The plate codes the steps wait for have to match what BasilDish
 * writes.
 */
#include "game/Basil/Tutorial/BasilTutorial.h"

#include "game/Basil/BasilDish.h"
#include "game/Basil/BasilPan.h"
#include "game/Basil/GameBasilMain.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Omlet/OmletPickable.h"

namespace {

using Spot = GuideSpot;

// Ingredient indices of the wok.
enum Ingre { Oil = 0, Sugar = 1, Garlic = 2, Chilli = 3, Basil = 6, MincePork = 9 };
// Given to Call in the first step. Later steps wait for "MincePorkBasil" in the wok and on the
// plate, so this index and those strings must mean the same dish.
constexpr int kMincePorkMenu = 6;

// The lesson's guides by name, in the order of GuideSpots.
enum class Guide0 { Order, Rice, Oil, Garlic, Chilli, Sugar, MincePork, Basil, Pan, Plate, Customer };

// What BasilDish writes once rice lands on an empty plate. The rice step waits on this code with
// true; the krapao step waits on it with false, because adding the krapao changes the plate to
// kServed.
const std::string kRiced = "Dish|Rice|-";
// The last field is the first part of the wok's "MincePorkBasil|Done", which BasilDish::PlaceDish
// copies onto a plate with rice. The customer step waits on this code with false.
const std::string kServed = "Dish|Rice|MincePorkBasil";

using P = WokTutorial::Place;

// Builds the step shared by the six ingredients: one guide, one line of speech in two languages,
// then a PanUpdate for that ingredient. The guide and the index are separate arguments, so a
// caller must pass a matching pair, such as Guide0::Sugar with Sugar, which is guide 5 but
// ingredient 1.
LessonStep Add(Guide0 guide, int speaker, const std::string& th, const std::string& en, int ingre) {
    return lesson::Step().Guide(guide).Say({{speaker, th, en}}).Then({lesson::PanUpdate(ingre)});
}

}  // namespace

WokStallMain* BasilTutorial::Stall() const { return GameBasilMain::main.get(); }

void BasilTutorial::OnStartTutorial(eng::Transform* playGroup) {
    WokTutorial::OnStartTutorial(playGroup);
    // With no stall running both pointers become null, so nothing is kept from an earlier start.
    auto* stall = GameBasilMain::main.get();
    basilPan = stall ? stall->basilPan : nullptr;
    pickable = stall ? stall->pickable : nullptr;
}

std::vector<GuideSpot> BasilTutorial::GuideSpots(int stage) {
    // Stage 0 is the one stage with a lesson, matching kLessons and the single key in the book;
    // other stages get an empty list.
    if (stage != 0) return {};
    auto in = [](int i) { return Spot::Ingredient(i); };
    // Positions must follow Guide0, because a step names its guide by that enum: Rice is 1 and
    // lands on SideItem(0), Pan is 8 and lands on the vessel, Customer is 10 and comes last. The
    // ingredients stand in cooking order, not in wok index order, so garlic comes before sugar
    // here although its index is higher.
    return {Spot::Order(), Spot::SideItem(0), in(Oil),       in(Garlic),     in(Chilli),     in(Sugar),
            in(MincePork), in(Basil),         Spot::Vessel(), Spot::Plate(0), Spot::Customer()};
}

// The steps follow the plate's own rules: rice goes down first because BasilDish refuses krapao on
// a bare plate. Then come the six ingredients, the stirring, the move from wok to plate, the
// serving, the payment and the closing talk that ends in Finish.
const LessonBook& BasilTutorial::Lessons() const {
    using namespace lesson;
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and every instance shares one book. The outer key is the stage.
    static const LessonBook book = {
        {0,
         {
             Step()
                 .SayEach(
                     {
                         {0, "ข้าวกะเพรา เป็นอาหารตามสั่ง\nที่ร้านอาหารกาโลมานิยมมากที่สุด"},
                         {1, "เมนูทำง่าย รวดเร็ว และอร่อย"},
                         {0, "มีขั้นตอนหลักคือ\nใส่น้ำมันลงกระทะ\nตามด้วยกระเทียมพริก น้ำตาล"},
                         {0, "ตามด้วยเนื้อสัตว์ที่ต้องการ\nและใบกะเพรา\nจากนั้นผัดให้เข้ากัน และราดบนข้าว"},
                         {1, "ลองทำกันดูเถอะ"},
                         {2, "ลูกค้ามาแล้ว"},
                     },
                     {
                         {0, "Pad Krapao is a cooked to\norder, It is one of the most\nfamous Thai street food."},
                         {1, "The menu is simple, quick\nand delicious"},
                         {0, "The main step is to add oil to the pan.\nFollowed by garlic, chili, sugar, meat,"},
                         {0, "and basil leaves."},
                         {0, "Stir well and pour on\nsteamed rice."},
                         {1, "Let's try."},
                         {2, "A customer is here."},
                     })
                 .Wait(2)
                 .Then({Call(2, {kMincePorkMenu}), UntilRef(WokRef::OrderGetter, true)}),
             Step().Guide(Guide0::Order).Say({{0, "ขัาวกะเพราหมูสับ 1 ที่", "1 serving of Pad krapao Moo\n(with minced pork)"}}).Wait(1),
             // The rice source opens here and stays open to the end.
             Step()
                 .Guide(Guide0::Rice)
                 .Say({{1, "ก่อนอื่นตักข้าวใส่จานรอไว้", "Scoop the rice on the plate"}})
                 .Then({Hide(), SetRefCollider(WokRef::SideItem, true), UntilPlate(P::SideItem, P::Plate, kRiced, true)}),
             Add(Guide0::Oil, 0, "ใส่น้ำมันลงกระทะ", "Put oil into the pan", Oil),
             Add(Guide0::Garlic, 1, "ใส่กระเทียม", "Add garlic", Garlic),
             Add(Guide0::Chilli, 0, "ใส่พริก", "Add chilies", Chilli),
             Add(Guide0::Sugar, 0, "โรยน้ำตาล", "Add sugar", Sugar),
             Add(Guide0::MincePork, 1, "ใส่เนื้อหมูสับ", "Add minced pork", MincePork),
             Add(Guide0::Basil, 0, "และโรยใบกะเพรา", "Add basil leaves", Basil),
             Step()
                 .Guide(Guide0::Pan)
                 .Say({{0, "แตะที่ีกระทะ5 ที\nเพื่อผัดวัตถุดิบให้เขากันจนสุก",
                        "Tap the pan 5 times to stir\nthe ingredients until they are\ncooked."}})
                 .Then({PanCook("MincePorkBasil|Done")}),
             Step()
                 .Guide(Guide0::Plate)
                 .Say({{0, "นำผัดกะเพรา ใส่จานข้าวที่เตรียมไว้", "Put Pad Krapao onto the\nprepared rice dish"}})
                 .Then({Hide(), UntilPlate(P::Vessel, P::Plate, kRiced, false)}),
             Step()
                 .Guide(Guide0::Customer)
                 .Say({{1, "จากนั้นหยิบจานลากให้ลูกค้า\nที่รูปอาหารได้เลย",
                        "Then, grab the plate, and\ndrag to the customer at\nthe food icon."}})
                 .Then({Hide(), UntilPlate(P::Plate, P::Customer, kServed, false)}),
             Step()
                 .Guide(Guide0::Order)
                 .Say({{1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน",
                        "A very satisfied customer.\nTap on the money icon to receive money."}})
                 .Wait(1)
                 .Then({Hide(), UntilRef(WokRef::OrderGetter, false)}),
             Step()
                 .Say({
                     {1, "เมนููกะเพราต่างๆ\nจะใช้วิธีแบบเดียวกัน", "The other Pad Krapao menus\nare with the same method."},
                     {0, "ลูกค้าอาจจะต้องการเนื้อต่างกัน\nเช่น ไก่ หมูกรอบ เนื้อ ปลาหมึก\nเป็นต้น",
                      "Customers may order different\nkinds of meats such as\nchicken, crispy pork, squid."},
                     {1, "ซึ่งแค่เปลื่ยนเนื้่อในแต่ละเมนู\nก็เพียงพอ", "So, all we need to do is\nchanging the meats in\neach menu."},
                     {2, "เอาล่ะ ลองลุยเปิดร้านเองเลย", "Okay, let's open a stall."},
                 })
                 .Wait(2)
                 .Then({Finish()}),
         }},
    };
    return book;
}

const eng::MethodTable* BasilTutorial::Methods() const {
    // Made once from the static book, so the table is the same for all instances and does not
    // depend on any instance's state.
    static const eng::MethodTable t = WokMethods(Lessons());
    return &t;
}

void BasilTutorial::RemapCopy(const eng::CopyMap& m) {
    WokTutorial::RemapCopy(m);
    m(basilPan, pickable);
}
