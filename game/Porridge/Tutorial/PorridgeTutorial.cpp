/*
 * Runs the three congee lessons from a static book whose steps call the two waiting routines here
 * by method pointer. At the start the lesson takes the picker and cup 0 from the running stall;
 * each ingredient step then switches on one tray and polls the cup until the item is in it, and a
 * serve step hands over to the framework's own wait. A table of dishes ties tray items and menus
 * to step positions, so a dish lost halfway can be replayed from its first ingredient. The table
 * and the book must therefore change together.
 */
#include "game/Porridge/Tutorial/PorridgeTutorial.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Porridge/GamePorridgeMain.h"
#include "game/Porridge/PorridgeCup.h"
#include "game/Porridge/PorridgePicker.h"

namespace {

using C = PorridgeCup;
using R = PorridgeRef;

// The dishes the lessons make: the lesson, the menu, the step that asks for the first tray item
// and the tray items in the order the steps ask for them; the step after the last one serves it.
struct LessonDish {
    // Matches the lesson's number in the book and is compared with selStage.
    int stage;
    int menu;
    // Counted from zero, while the step comments in the book count from one: 2 here is the step
    // marked 3 there.
    size_t firstStep;
    // The order matters twice: the first entry is the base that shows whether the dish still
    // exists, and an entry's position added to firstStep gives the step that asks for it.
    std::vector<int> trays;
    // For the blood soup this is 2 + 5 = 7, the step marked 8; for the plain rice after it, 9 + 1
    // = 10, the step marked 11.
    size_t ServeStep() const { return firstStep + trays.size(); }
};

// Built on the first call and kept for the whole run, so the pointers DishOf gives out stay valid
// across the routines' waits.
const std::vector<LessonDish>& Dishes() {
    static const std::vector<LessonDish> dishes = {
        {0, GamePorridgeMain::kPorkPorridge, 2, {C::Congee, C::MincedPork, C::Egg, C::Ginger, C::Coriander}},
        {1, GamePorridgeMain::kBloodSoup, 2, {C::Soup, C::MincedPork, C::BloodPudding, C::PorkOrgans, C::GourdLeaves}},
        {1, GamePorridgeMain::kRice, 9, {C::Rice}},
        {2, GamePorridgeMain::kFishGruel, 2, {C::Rice, C::Soup, C::Fish, C::Radish, C::Coriander}},
    };
    return dishes;
}

// Returns the first dish of the stage that the predicate accepts, or null. Stage 1 has two dishes,
// so a tray number must belong to only one of them for the lookup to be clear: the soup uses 13,
// 8, 9, 11 and 4, the plain rice only 0.
const LessonDish* DishOf(int stage, bool pred(const LessonDish&, int), int value) {
    for (const LessonDish& d : Dishes())
        if (d.stage == stage && pred(d, value)) return &d;
    return nullptr;
}

bool HasTray(const LessonDish& d, int tray) { return std::find(d.trays.begin(), d.trays.end(), tray) != d.trays.end(); }
bool IsMenu(const LessonDish& d, int menu) { return d.menu == menu; }

}  // namespace

// Both pointers are taken afresh from the running stall and become null when there is no stall or
// it has no cups, which is why the routines below test them before use. Only the first cup is
// watched, so every dish of a lesson has to be made there.
void PorridgeTutorial::OnStartTutorial(eng::Transform*) {
    GamePorridgeMain* stall = GamePorridgeMain::main.get();
    picker = stall ? stall->picker : nullptr;
    porrideCup = stall && !stall->porridgeCup.empty() ? stall->porridgeCup[0] : nullptr;
}

// Switches the tray on, then checks the cup once a frame until the item is in it. A topping also
// depends on the base: if that has gone from the cup, the earlier steps are replayed before the
// wait goes on.
eng::Routine PorridgeTutorial::WaitForCupUpdate(int ingre) {
    const LessonDish* dish = DishOf(selStage, HasTray, ingre);
    // An item that belongs to no dish of this stage counts as its own base, so it is simply waited
    // for and never starts a remake.
    const int base = dish ? dish->trays.front() : ingre;
    // Kept as a lambda because the same setup is needed twice: on entry, and again after a remake,
    // by which time this tray has been switched off.
    auto open = [this, ingre] {
        if (picker) picker->SetPickerActive(ingre, true);
        SetHideGuide();
        if (porrideCup && porrideCup->cup) {
            // The cup must accept touches before the player can be asked to fill it, and it is
            // left that way when the wait ends.
            porrideCup->cup->SetCollider(true);
            // Every tray item is carried into the cup.
            ShowCue(porrideCup->cup->gameObject(), targetGuide);
        }
    };
    open();
    while (!porrideCup || !porrideCup->CheckAddIngre(ingre)) {
        // An emptied cup takes no topping: the dish starts again from its base.
        if (dish && ingre != base && porrideCup && !porrideCup->CheckAddIngre(base)) {
            // The topping's tray is closed first, so that during the replay the player can't drop
            // it into a cup without a base.
            if (picker) picker->SetPickerActive(ingre, false);
            ++remakes;
            eng::Log("Lesson dish lost: making it again");
            // Position of the item within its dish. For the egg of the pork congee it is 2, so the
            // call below becomes Remake(2, 4), where 4 is the egg's own step.
            const auto at = std::find(dish->trays.begin(), dish->trays.end(), ingre) - dish->trays.begin();
            co_await Remake(dish->firstStep, dish->firstStep + static_cast<size_t>(at));
            open();
            // Tests the cup again at once, since it may have changed during the replay.
            continue;
        }
        // Gives the frame back to the game; without this wait the loop would spin and the player
        // could never fill the cup.
        co_await eng::EndOfFrame();
    }
    // The item is in the cup, so its tray closes before the next step opens another one.
    if (picker) picker->SetPickerActive(ingre, false);
}

// Looks up the dish and its cup code, then lets the framework wait for the customer. The menu
// number doubles as an index into the stall's menu list, so both must keep the same order.
eng::Routine PorridgeTutorial::WaitForServe(int menu) {
    const LessonDish* dish = DishOf(selStage, IsMenu, menu);
    const std::vector<MenuDef>& menus = PorridgeDef().menus;
    // With no matching dish, a menu outside the list or no cup there is nothing to wait for, and
    // the routine ends at once instead of holding up the lesson.
    if (!dish || menu < 0 || static_cast<size_t>(menu) >= menus.size() || !porrideCup) co_return;
    // The qualified name is needed because the one-argument method here hides the framework's
    // version. The last two arguments bound the dish's steps: 2 and 7 for the fish boiled rice, 9
    // and 10 for the plain rice.
    co_await LessonFramework::WaitForServe(porrideCup->cup, menus[static_cast<size_t>(menu)].code,
                                           static_cast<int>(R::OrderGetter), dish->firstStep, dish->ServeStep());
}

// Puts the three lessons together once; every later call returns the same book. It is shared by
// all instances, so its steps name member functions and plain numbers and hold no pointer to the
// tutorial that happened to build it.
const LessonBook& PorridgeTutorial::Lessons() const {
    using namespace lesson;
    using T = PorridgeTutorial;
    // One ingredient step: the tray number goes both to the picker and to the check on the cup.
    const auto cup = [](int tray) { return Run(&T::WaitForCupUpdate, tray); };
    const auto serve = [](int menu) { return Run(&T::WaitForServe, menu); };
    // The end of a money step: guide and box are hidden, then the lesson waits for the order
    // object with false, the reverse of the wait with true that closes each opening step.
    const auto paid = [] { return std::vector<LessonOp>{Hide(), HideBox(), UntilRef(R::OrderGetter, false)}; };
    const std::string serveEN = "Then grab the plate drag to\nthe customer at the\nfood icon.";
    const std::string serveTH = "จากนั้นหยิบถ้วย\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย";
    const std::string moneyEN = "A very satisfied customer.\nTap on the money icon to receive money.";
    const std::string moneyTH = "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน";
    const std::string doneEN = "Done, let's open a stall and\nstart selling congee.";
    const std::string doneTH = "เรียบร้อย ไปเปิดร้าน\nขายโจ๊กกันเลย";
    // The lambdas below capture by reference but are called on the spot, while the strings and
    // helpers above still exist.
    static const LessonBook book = {
        {0,
         [&] {
             using G = PorridgeGuide0;
             // The ingredient steps sit at positions 2 to 6 and the serve step at 7, as the dish
             // table has them. A step added or removed before them shifts these positions, and
             // firstStep has to follow.
             return Lesson{
                 // 1
                 Step()
                     .Say({
                         {0, "ยินดีด้วยนะ\nได้เปิดร้านโจ๊กใหม่แล้ว", "Congratulations on a new\ncongee stall."},
                         {0, "โจ๊กทำไว กินง่าย\nกินได้ทั้งตอนเช้าและตอนดึกเลย",
                          "Congee is fast food, easy\nto eat. Eat it in the morning or late at night."},
                         {0, "ช่วงแรกขายกันก่อน\n3 เมนู", "There will be 3 menus in\nthe beginning."},
                         {1, "เริ่มกันที่ โจ๊กหมูสับ\nโจ๊กไก่\nแล้วก็โจ๊กกุ้ง",
                          "Let's start with pork congee,\nchicken congee, and\nshrimp congee."},
                         {1, "วิธีทำไม่ยากเลย\nวัตถุดิบทุกอย่าง\nเตรียมไว้ให้หมดแล้ว",
                          "The procedure is not difficult.\nWe have prepared all\ningredients."},
                         LessonLine::TH(0, "เริ่มจากตักโจ๊กใส่ถ้วย แล้วใส่เนื้อ\nตามด้วยไข่ ขิง ผักชี"),
                         LessonLine::EN(0, "Starting from scooping the congee into a cup."),
                         LessonLine::EN(0, "Put the meat into it and add\negg, ginger, coriander."),
                         {0, "ลูกค้ามาแล้ว", "A customer is here."},
                     })
                     .Then({Call(2, {GamePorridgeMain::kPorkPorridge}), UntilRef(R::OrderGetter, true)}),
                 // 2
                 Step().Guide(G::Order).Say({{2, "ลูกค้าสั่ง\nโจ๊กหมูสับ 1 ที่", "A customer orders a\npork congee."}}).Wait(2).Then({TapGuide()}),
                 // 3 to 7: one tray item each, into cup 0
                 Step()
                     .Guide(G::Congee)
                     .Say({{0, "ทำตามนี้เลย\nเริ่มจากตักโจ๊ก\nใส่ถ้วย", "Follow the instruction,\nscooping the congee into\na cup."}})
                     .Then({cup(C::Congee)}),
                 Step().Guide(G::Pork).Say({{1, "ใส่หมูสับ", "Put pork."}}).Wait(1).Then({cup(C::MincedPork)}),
                 Step().Guide(G::Egg).Say({{0, "ตามด้วยไข่", "Follow with egg."}}).Then({cup(C::Egg)}),
                 Step().Guide(G::Ginger).Say({{1, "ใส่ขิง", "Put ginger"}}).Wait(1).Then({cup(C::Ginger)}),
                 Step().Guide(G::Coriander).Say({{0, "แล้วโรยผักชี", "And coriander"}}).Then({cup(C::Coriander)}),
                 // 8
                 Step().Guide(G::Serve).Say({{0, serveTH, serveEN}}).Then({Hide(), serve(GamePorridgeMain::kPorkPorridge)}),
                 // 9
                 Step()
                     .Guide(G::Money)
                     .Say({{0, "ลูกค้าพอใจมาก\nแตะที่รูปเงิน\nเพื่อรับเงินได้เลย",
                            "A very satisfied customer.\nTap on the money icon to\nreceive money."}})
                     .Then(paid()),
                 // 10
                 Step()
                     .Say({
                         LessonLine::TH(0, "เมนูอื่นก็แค่เปลี่ยนเนื้อ\nตามที่ลูกค้าสั่ง\nแล้วทำเหมือนเดิมเลย"),
                         LessonLine::EN(0, "Any other menu, we just\nchange the meat according to\ncustomers. "),
                         LessonLine::EN(2, "And repeat the same."),
                         {2, "โอเค งั้นเปิดร้าน\nขายโจ๊กกันเลย", "Okay, let's open a stall and\nstart selling congee."},
                     })
                     .Wait(2)
                     .Then({Finish()}),
             };
         }()},
        {1,
         [&] {
             using G = PorridgeGuide1;
             // Two dishes for one customer, both made in cup 0, so the soup must be served before
             // the rice is begun. The soup takes positions 2 to 7; the reminder at 8 belongs to
             // neither dish, and the rice starts at 9. A remake of the rice thus never goes back
             // into the soup.
             return Lesson{
                 // 1
                 Step()
                     .Say({
                         {0, "วันนี้เพิ่มเมนูใหม่กัน\nต้มเลือดหมู", "Today, we will add a new menu.\nPork blood pudding soup."},
                         {1, "ทำง่ายๆ เริ่มจาก\nตักน้ำซุปก่อน\nแล้วค่อยใส่เครื่องต่างๆ",
                          "Easy to start by scooping the\nbroth first and then adding\nvarious ingredients."},
                         {0, "ลูกค้ากำลังมาพอดีเลย", "A customer is coming."},
                     })
                     .Then({Call(2, {GamePorridgeMain::kRice, GamePorridgeMain::kBloodSoup}), UntilRef(R::OrderGetter, true)}),
                 // 2
                 Step()
                     .Guide(G::Order)
                     .Say({{2, "ลูกค้าคนนี้ชอบสั่ง\nต้มเลือดหมู\nกับข้าวสวย",
                            "This person likes to order\npork blood pudding soup\nand plain rice."}}).Wait(2)
                     .Then({TapGuide()}),
                 // 3 to 7: the soup
                 Step().Guide(G::Soup).Say({{0, "ตักน้ำซุป\nใส่ถ้วยก่อนเลย", "Let's scoop the soup into a\ncup first."}}).Then({cup(C::Soup)}),
                 Step().Guide(G::Pork).Say({{1, "ใส่หมูสับ", "Add pork meat"}}).Wait(1).Then({cup(C::MincedPork)}),
                 Step().Guide(G::BloodPudding).Say({{1, "เลือดหมู", "Pork blood pudding"}}).Wait(1).Then({cup(C::BloodPudding)}),
                 Step().Guide(G::Organs).Say({{0, "เครื่องในหมู", "Pork organs"}}).Then({cup(C::PorkOrgans)}),
                 Step().Guide(G::GourdLeaves).Say({{1, "แล้วก็ผักตำลึง", "Gourd leaves"}}).Wait(1).Then({cup(C::GourdLeaves)}),
                 // 8
                 Step().Guide(G::ServeSoup).Say({{1, serveTH, serveEN}}).Wait(1).Then({Hide(), serve(GamePorridgeMain::kBloodSoup)}),
                 // 9
                 Step().Guide(G::Order).Say({{0, "เกือบลืมแน่ะ ข้าวสวยอีกถ้วย", "Almost forgot the plain rice."}}).Then({TapGuide()}),
                 // 10: the cleaned cup starts plain rice
                 Step()
                     .Guide(G::Rice)
                     .Say({{1, "กดที่หม้อข้าว แล้วลากมาใส่ถ้วย", "Press the rice pot and drag to the plate."}}).Wait(1).Extra({1}, {1})
                     .Then({cup(C::Rice)}),
                 // 11
                 Step().Guide(G::ServeRice).Say({{0, serveTH, serveEN}}).Then({Hide(), serve(GamePorridgeMain::kRice)}),
                 // 12
                 Step().Guide(G::Order).Say({{1, moneyTH, moneyEN}}).Wait(1).Then(paid()),
                 // 13
                 Step().Say({{2, doneTH, doneEN}}).Wait(2).Then({Finish()}),
             };
         }()},
        {2,
         [&] {
             using G = PorridgeGuide2;
             // Rice is the base here, not the soup: if the cup no longer holds rice, the lesson
             // returns to position 2 whatever else was added.
             return Lesson{
                 // 1
                 Step()
                     .Say({
                         {0, "เมนูที่เพิ่มมาวันนี้คือ\nข้าวต้มปลา", "The added menu is\nfish boiled rice."},
                         {1, "เริ่มจากตักข้าวใส่ถ้วย\nเทน้ำซุป\nใส่ไชโป๊ แล้วโรยผักชี",
                          "Start by scooping rice into a\nbowl, pouring broth,\nadd radish and sprinkle coriander."},
                         {1, "มีลูกค้าเดินมา\nลองเมนูใหม่แล้ว", "There are customers coming\nto try the new menu. "},
                     })
                     .Then({Call(2, {GamePorridgeMain::kFishGruel}), UntilRef(R::OrderGetter, true)}),
                 // 2
                 Step()
                     .Guide(G::Order)
                     .Say({{2, "ลูกค้าอยากลอง\nข้าวต้มปลา 1 ที่", "Customers are interested in a\nbowl of fish boiled rice."}}).Wait(2)
                     .Then({TapGuide()}),
                 // 3 to 7
                 Step().Guide(G::Rice).Say({{0, "ตักข้าวใส่ถ้วย\nก่อนเลย", "Scoop the rice into the cup\nfirst."}}).Then({cup(C::Rice)}),
                 Step().Guide(G::Soup).Say({{0, "เทน้ำซุปลงไป", "Pour soup"}}).Then({cup(C::Soup)}),
                 Step().Guide(G::Fish).Say({{1, "ใส่ปลา", "Put fish."}}).Wait(1).Then({cup(C::Fish)}),
                 Step().Guide(G::Radish).Say({{0, "ไชโป๊", "Radish"}}).Then({cup(C::Radish)}),
                 Step().Guide(G::Coriander).Say({{0, "แล้วโรยผักชีข้างบน", "And sprinkle coriander on top"}}).Then({cup(C::Coriander)}),
                 // 8
                 Step().Guide(G::Serve).Say({{1, serveTH, serveEN}}).Wait(1).Then({Hide(), serve(GamePorridgeMain::kFishGruel)}),
                 // 9
                 Step().Guide(G::Order).Say({{0, moneyTH, moneyEN}}).Then(paid()),
                 // 10
                 Step().Say({{2, doneTH, doneEN}}).Wait(2).Then({Finish()}),
             };
         }()},
    };
    return book;
}

// Extends the framework's method table with what the lessons need. The table is static, so the
// returned pointer stays valid and the work is done once.
const eng::MethodTable* PorridgeTutorial::Methods() const {
    static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
    return &t;
}

// The framework's fields go first, then the two station pointers, so that a copied tutorial
// watches the copied stall.
void PorridgeTutorial::RemapCopy(const eng::CopyMap& m) {
    LessonFramework::RemapCopy(m);
    m(picker, porrideCup);
}
