/*
 * Builds the stall's eight lessons as lists of steps and supplies the waits those steps run.
 * GuideSpots and RefSpots list what a lesson points at, and the steps address both by position, so
 * lists and steps must change together. OnStartTutorial finds the mortar; the ingredient and
 * pounding waits then open what the player may touch and poll the stall until the contents or the
 * code match, while the grilling wait finds out which slot took the wing. Serve steps carry a
 * range of step indices, so that a lost dish can be made again.
 */
#include "game/Somtum/Tutorial/SomtumTutorial.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Somtum/GameSomtumMain.h"
#include "game/Somtum/SomtumMortar.h"
#include "game/Somtum/SomtumRice.h"
#include "game/Somtum/SomtumStove.h"
#include "game/Somtum/StoveSlot.h"
#include "game/Tutorial/LessonCue.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

using T = SomtumTutorial;
using Spot = GuideSpot;
using K = GuideSpot::Kind;
using RK = SomtumRefSpot::Kind;

// Ingredient indices of the mortar.
enum Ingre {
    // The numbers index both mortarAdd and the children of ingredientGroup, since WaitForIngre
    // uses one value for both, so they must follow the order of the buttons in the scene.
    PorkNeck = 0, Seafood = 1, FreshShrimp = 2, PickedEgg = 3, SaltyCrab = 4, PickledFish = 5, ChilliGarlic = 6,
    FishSauceLemon = 7, DryShrimp = 8, Cucumber = 9, Vegetable = 10, Fruits = 11, RiceNoodle = 12
};
// The list order is the order in which the cue visits the buttons: 10, 6, 7, 8 here. The two bases
// differ in the last entry, DryShrimp (8) against PickledFish (5).
const std::vector<int> kBaseA = {Vegetable, ChilliGarlic, FishSauceLemon, DryShrimp};
const std::vector<int> kBaseB = {Vegetable, ChilliGarlic, FishSauceLemon, PickledFish};

template <class E>
int R(E r) {
    return static_cast<int>(r);
}

Spot Order(int place) { return {K::Order, {place}}; }
Spot In(std::vector<int> buttons) { return {K::Ingredient, std::move(buttons)}; }
Spot In(int button) { return {K::Ingredient, {button}}; }
const Spot kMortar{K::Vessel, {}};
const Spot kPlate{K::Plate, {0}};

// To the end of the next frame.
eng::Routine OneFrame(LessonFramework&) { co_await eng::EndOfFrame(); }

// This function hides the enum of the same name, so Ingre(...) below is a call; the enumerators
// stay usable by their own names.
LessonOp Ingre(std::vector<int> list) { return lesson::Run(&T::WaitForIngre, std::move(list)); }
LessonOp Pound(std::string code) { return lesson::Run(&T::WaitForMortar, std::move(code)); }
LessonOp Serve(int plate, std::string dish, int getter, size_t first, size_t last) {
    // first and last are positions in the lesson's step list: the step where the remake begins,
    // and the serve step itself.
    return lesson::Run(&T::WaitForPlateServe, plate, std::move(dish), getter, first, last);
}
LessonOp MortarOn(bool on) {
    // The tutorial arrives as a parameter when the op runs and is not captured, because the
    // lessons are built once and shared. WaitForMortar leaves the mortar's collider off, so a step
    // that lets the player drag the salad must switch it on first.
    return lesson::DoOn<T>([on](T& l) {
        if (l.mortar) l.mortar->SetCollider(on);
    });
}
LessonOp PlateOn(int r) {
    return lesson::Do([r](LessonFramework& l) {
        if (auto* plate = l.RefAs<InteractListener>(r)) plate->SetCollider(true);
    });
}
LessonOp UntilPlate(int r, std::string code) {
    // A missing plate counts as reached, so the step ends instead of waiting for a text that
    // cannot appear.
    return lesson::Until([r, code](LessonFramework& l) {
        auto* plate = l.RefAs<InteractListener>(r);
        return !plate || plate->selfText == code;
    });
}
lesson::Pick MortarItem() {
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* { return l.mortar ? l.mortar->gameObject() : nullptr; });
}
lesson::Pick WingOnTheGrill() {
    // Looked up when the step runs: WaitForGrill sets stove0, so this pick belongs in steps after
    // that wait.
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* {
        return l.stove0 && l.stove0->selfListener ? l.stove0->selfListener->gameObject() : nullptr;
    });
}
// The pounded salad carried from the mortar to plate r.
LessonOp Plated(int r, std::string code) { return lesson::Carry(MortarItem(), lesson::RefObject(r), UntilPlate(r, std::move(code))); }

LessonOp UntilMortarLeaves(std::string code) {
    return lesson::UntilOn<T>([code](T& l) { return !l.mortar || l.mortar->selfText != code; });
}
LessonOp HideCurrentGuide() {
    return lesson::Do([](LessonFramework& l) {
        if (l.targetGuide) l.targetGuide->SetActive(false);
    });
}
LessonOp ShowGuide(int g) {
    return lesson::Do([g](LessonFramework& l) { l.SetGuideActive(g); });
}
LessonOp HoldOff(int r) {
    // Pairs with Release on the same reference. Until then KeepHeldOff switches the collider off
    // at the end of each frame, so a lesson that holds a customer back needs a later op that lets
    // it go.
    return lesson::DoOn<T>([r](T& l) { l.HoldRefOff(r); });
}
LessonOp Release(int r) {
    return lesson::DoOn<T>([r](T& l) { l.ReleaseRef(r); });
}

LessonStep Talk(std::vector<LessonLine> lines) { return lesson::Step().Say(std::move(lines)); }
LessonStep Line(int guide, int speaker, const std::string& th, const std::string& en) {
    return lesson::Step().Guide(guide).Say({{speaker, th, en}});
}

// Lessons 4 to 7: one customer at place 0, the yard-long-bean base, one more ingredient, five
// pounds, plate 0 and the serve.
struct SaladLesson {
    // The number handed to Call, which is not the lesson number: lessons 4, 5, 6 and 7 use 4, 6, 8
    // and 9.
    int menu;
    std::string code;
    // The Ingre value added to kBaseB. Base and extra together must make the dish named in code,
    // or the pounding wait does not end.
    int extra;
    std::vector<LessonLine> opening;  // the opening and the arrival line
    // Filled by position in Lessons(), Thai before English for each line, so a new or moved field
    // shifts the texts after it.
    std::string order, orderEN, base, baseEN, extraLine, extraEN, pound, poundEN, plate, plateEN;
    std::vector<LessonLine> closing;
};

// The steps get indices 0 to 7: arrival, order, base, extra, pound, plate, serve, closing. The
// guide numbers 0 to 5 are fixed here, which is why stages 4 to 7 list their six spots in the same
// order.
Lesson OneSalad(const SaladLesson& s) {
    using namespace lesson;
    const int getter = R(SomtumRef1::Getter0), plate = R(SomtumRef1::Plate);
    const std::string dish = "Dish|" + s.code;
    Lesson l;
    l.push_back(Talk(s.opening).Then({Call(0, {s.menu}), UntilRef(getter, true)}));
    l.push_back(Line(0, 0, s.order, s.orderEN).Then({TapGuide()}));
    // size() before the push is the index of the step about to be added: 2 here, and 6 for serve
    // below. A dish lost at step 6 can thus be made again from step 2, so the ingredient, pounding
    // and plating steps must stay inside that range.
    const size_t first = l.size();
    l.push_back(Line(1, 1, s.base, s.baseEN).Then({Ingre(kBaseB)}));
    l.push_back(Line(2, 0, s.extraLine, s.extraEN).Then({Ingre({s.extra})}));
    l.push_back(Line(3, 0, s.pound, s.poundEN).Then({Pound(s.code)}));
    // Both ends of the drag must be touchable before Plated starts: the pounding wait has just
    // switched the mortar off, and the plate gets its collider here.
    l.push_back(Line(4, 0, s.plate, s.plateEN).Then({Hide(), MortarOn(true), PlateOn(plate), Plated(plate, dish)}));
    const size_t serve = l.size();
    l.push_back(Step().Then({HideCurrentGuide(), Hide(), Serve(plate, dish, getter, first, serve),
                             HideCurrentGuide(), UntilRef(getter, false)}));
    l.push_back(Step().Guide(5).Say(s.closing).Then({Finish()}));
    return l;
}

const std::string kPoundTH = "ใส่่ครบแล้ว ก็ตำได้เลย ";
const std::string kPoundEN = "Once, all ingredients are in\nthe mortar, then start\npounding.";
const std::string kComingEN = "A customer is coming.";
const std::string kKeepGoing = "Okay, let’s keep going.";
const std::string kGoOnTH = "ไป เปิดร้านกันต่อเลย ";

// A wing for place 2, a TumThai for place 0, then sticky rice for place 2 again. The numbers in
// the step comments follow the script and not the vector: some pushes cover two script steps, so
// script step 6 has index 4. A step added between a size() capture and its serve joins the part
// that is repeated.
Lesson Lesson0() {
    using namespace lesson;
    using R0 = SomtumRef0;
    const int getter2 = R(R0::Getter2), getter0 = R(R0::Getter0), plate = R(R0::Plate);
    Lesson l;
    // 1
    l.push_back(Step().SayEach(
        {{0, "ยินดีต้อนรับ คุณได้เปิดร้านส้มตำ ครั้งแรกสินะ"},
         {0, "งั้นผมจะสอนเมนูพื้นฐาน\nให้ก่อนเลยละกัน"},
         {1, "จะเริ่มโดย 5 เมนูก่อนและกัน"},
         {0, "มี ตำไทย ปีกไก่ย่าง น่องไก่ย่าง\nปลาดุกย่าง และข้าวเหนียว"},
         {0, "ต้องมาดูกันว่าวัตถุดิบ\nอยู่ที่ไหนกันก่อน "}},
        {{0, "Welcome to our first som tum stall."},
         {0, "So, I will teach you the\nbasic menu items."},
         {1, "First, we be start with\n5 menu items."},
         {0, "Som tum with dried shrimp,\nGrilled chicken wings,"},
         {0, "Grilled chicken drumsticks,\nand sticky rice"},
         {0, "Let’s begin with the\ningredients."}}));
    // 2
    l.push_back(Line(0, 0, "ปีกไก่ย่าง น่องไก่ และ ปลาดุก\nจะอยู่ตรงนี้",
                     "Here is grilled chicken wings,\ngrilled chicken drumsticks and\ngrilled catfish.")
                    .Then({TapGuide()}));
    // 3, 4
    l.push_back(Talk({{1, "โอ้ะมีลูกค้าเดินมาแล้ว ", "A customer is coming. "}}).Then({Call(2, {10}), UntilRef(getter2, true)}));
    // 5
    l.push_back(Line(1, 0, "ลูกค้าสั่ง ปีกไก่ย่าง 1 ที่ ", "1 serving of grilled chicken\nwings ").Then({TapGuide()}));
    // 6: a wing lost on its way to the customer is grilled again from here
    const size_t wingFrom = l.size();
    l.push_back(Talk({{1, "แตะที่ปีกไก่ ดู", "Tap on chicken wings"}}));
    // 7
    l.push_back(Step().Guide(2).Then({Run(&T::WaitForGrill, R(R0::Wings))}));
    // 8
    l.push_back(Step()
                    .Before({DoOn<T>([](T& t) {
                        // Runs ahead of the text, because the wing's time goes on while the player
                        // reads. Frozen, the slot does not burn its wing during the steps that
                        // follow. It acts on stove0, so it must come after the WaitForGrill step.
                        if (t.stove0) t.stove0->SetFreeze();
                    })})
                    .Guide(3)
                    .Say({{0, "ปีกไก่จะถูกนำไปขึ้นเตาทันที", "Chicken wings will be brought\nto the grill immediately."}}));
    // 9
    l.push_back(Line(4, 0, "รูปนาฬิกาสีเขียวแสดงถึง\nเวลาที่กำลังย่าง", "The green clock shows the\ntime it is grilling.")
                    .Then({UntilOn<T>([](T& t) { return !t.stove0 || t.stove0->GetCookingItem() == "WingDone"; }),
                           DoOn<T>([](T& t) {
                               // The wait above ends when item name and state join to "WingDone".
                               // Stopping the clock then holds the countdown that would follow
                               // while the next steps explain it.
                               if (t.stove0 && t.stove0->selfTimer) t.stove0->selfTimer->stop = true;
                           })}));
    // 10
    l.push_back(Talk({{0, "ถ้าสีแดงแสดงถึงเวลาก่อนที่จะไหม้", "If red, it shows the time\nbefore it burns."}}));
    // 11, 12
    l.push_back(Line(5, 0, "ลากปีกไก่ย่างที่เสร็จแล้ว\nใส่จานได้เลย", "You can drag the finished\ngrilled chicken wings onto the\nplate.")
                    .Then({TapGuide(), HideBox(), DoOn<T>([](T& t) {
                               if (t.stove0 && t.stove0->selfListener) t.stove0->selfListener->SetCollider(true);
                           }),
                           PlateOn(plate), Hide(), Carry(WingOnTheGrill(), RefObject(plate), UntilPlate(plate, "Dish|WingDone"))}));
    // 13
    const size_t wingServe = l.size();
    // wingFrom is 4 and wingServe 10, so a lost wing repeats seven steps, from the prompt at the
    // tray to the serve. WaitForGrill is among them and finds the new wing's slot.
    l.push_back(Line(6, 1, "จากนั้นหยิบจานลากให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.")
                    .Then({Hide(), Serve(plate, "Dish|WingDone", getter2, wingFrom, wingServe)}));
    // 14
    l.push_back(Line(7, 2, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money.")
                    .Then({Hide(), HideBox(), UntilRef(getter2, false)}));
    // 15, 16
    l.push_back(Step()
                    .Before({Do([](LessonFramework& t) {
                                 if (t.fieldBlocker) t.fieldBlocker->SetActive(true);
                             }),
                             HideCurrentGuide()})
                    .SayEach({{0, "ไม่ยากเลยใช้มั้ย แน่นอนว่า\nปีกไก่ย่าง น่องไก่\nและปลาดุกใช้วิธีทำเดียวกัน"},
                              {1, "คอยระวังอย่าให้อาหารไหม้นะ\nจะเสียของเปล่าๆ\nคอยสังเกตเวลาสีแดงด้วยล่ะ"},
                              {1, "ลูกค้าคนที่สองกำลังมาแล้ว "}},
                             {{0, "It is not too difficult, right?\nThe same goes for grilled chicken wings,"},
                              {1, "grilled chicken drumsticks,\nand grilled catfish."},
                              {1, "Be careful not to burn the\nfood, it will be wasted."},
                              {1, "Pay attention to the red timing."},
                              {1, "The next customer is coming."}})
                    .Then({Call(0, {0}), UntilRef(getter0, true)}));
    // 17
    l.push_back(Line(8, 0, "ลูกค้าสั่ง ตำไทย 1 ที่", "1 serving of som tum with\ndried shrimp  ").Then({TapGuide()}));
    // 18
    l.push_back(Step().SayEach({{0, "วัตถุดิบที่ต้องใช้ มะละกอ\nพริกกระเทียม กุ้งแห้ง ถั่ว\nน้ำปลา มะนาว "}, {0, "วัตถุุดิบอยู่ด้านขวา"}},
                               {{0, "The required ingredients are\npapaya, chilies, garlic, dried\nshrimp, yard long beans, "},
                                {0, "fish sauce, and lemon."},
                                {1, "The ingredients are on the right."}}));
    // 19: a salad lost on its way to the customer is made again from here
    const size_t saladFrom = l.size();
    l.push_back(Step().Guide(9).Say({{0, "แตะรูปเครื่องปรุงที่ละอย่าง\nใส่ลงครก", "Tap each of the ingredients into the mortar."},
                                     {0, "เริ่มด้วย มะละกอ", "Begin with papaya."}}));
    // 20 to 23
    l.push_back(Step().Guide(10).Then({Action(R0::Vegetable)}));
    l.push_back(Line(11, 0, "ใส่พริกกระเทียม", "Add garlic.").Close().Then({Action(R0::ChilliGarlic)}));
    l.push_back(Line(12, 0, "เติมน้ำปลา และ น้ำมะนาว", "Add fish sauce and lemon\njuice.").Close().Then({Action(R0::FishSauceLemon)}));
    l.push_back(Line(13, 0, "ตามด้วย กุ้งแห้ง ถั่ว น้ำตาลปีป", "Followed by dried shrimps,\npeanuts, and palm sugar.")
                    .Close()
                    .Then({Action(R0::DryShrimp)}));
    // 24 to 26
    l.push_back(Line(14, 0, "วัตถุดิบทั้งหมดอยู่ในครกแล้ว\nต่อไปเราจะเริ่มตำ ส้มตำ",
                     "Once, all ingredients are in\nthe mortar, we will start\npounding som tum.")
                    .Close());
    // Nothing here counts the five taps of the text: Pound ends when the mortar's text becomes
    // "TumThai".
    l.push_back(Line(15, 1, "แตะทีครก 5 ที\nเพื่อให้วัตถุดิบเข้ากัน", "Tap on the mortar 5 times\nto mix the ingredients.")
                    .Close()
                    .Then({Pound("TumThai")}));
    l.push_back(Line(14, 2, "เรียบร้อย ตำไทย สดๆ", "Here is som tum with dried\nshrimps.").Close());
    // 27
    l.push_back(Line(16, 0, "ลากส้มตำในครก ลงจานเลย", "You can drag som tum with\n dried shrimps onto\nthe plate.")
                    .Close()
                    .Then({Hide(), MortarOn(true), Carry(MortarItem(), RefObject(plate), UntilMortarLeaves("TumThai")),
                           MortarOn(false)}));
    // 28
    const size_t saladServe = l.size();
    // saladFrom is 15 and saladServe 24, so a lost salad goes back to the papaya prompt and
    // through the four ingredient taps, the pounding and the plating again.
    l.push_back(Line(17, 2, "ลากจานให้ลูกค้า\nและ รับเงินได้เลย", "Drag the plate to the\ncustomer and get paid.")
                    .Then({Hide(), Serve(plate, "Dish|TumThai", getter0, saladFrom, saladServe), HideCurrentGuide(),
                           UntilRef(getter0, false)}));
    // 29
    l.push_back(Talk({{1, "นี่คือ วิธีทำส้มตำ", "This is how to cook\nsom tum."},
                      {1, "และส้มตำก็ขาด ข้าวเหนียว ไม่ได้", "Som tum cannot go without\nsticky rice."}}));
    // 30, 31
    l.push_back(Step()
                    .Guide(18)
                    .Say({{0, "ตรงนี้ที่นึ่งข้าวเหนียว", "Here is the steamer to cook\nsticky rice."},
                          {0, "โอ้ะลูกค้ามา", "Oh, a customer is coming."}})
                    .Then({Call(2, {13}), UntilRef(getter2, true)}));
    // 32 to 34
    l.push_back(Line(19, 1, "ลูกค้าสั่ง ข้าวเหนียว 1 ที่", "1 serving of sticky rice"));
    l.push_back(Line(20, 0, "แตะที่นึ่งข้าวเหนียวเลย", "Tap on the steamer.").Then({Action(R0::Steamer)}));
    // Looks the stall up at each call and not when the lesson is built, since the static book
    // outlives a single run. It gives null without a stall, and the wait conditions below treat
    // that as finished.
    const auto rice = [] { return GameSomtumMain::main ? GameSomtumMain::main->somtumRice : nullptr; };
    l.push_back(Line(21, 0, "จะเห็นนาฬิกาสีเขียว\nกำลังนึ่งข้าวเหนียว", "The green clock shows the\ntime it is steaming.")
                    .Then({Until([rice](LessonFramework&) { return !rice() || rice()->doneCount != 0; })}));
    // 35, 36
    l.push_back(Line(22, 1, "เสร็จแล้ว ออกมาพร้อมกระติ้บ\nตรงนี้", "Finished with the sticky rice\ncasket (Kratip)."));
    l.push_back(Line(23, 2, "ลากส่งให้ลูกค้าได้เลย\nไม่ต้องใส่จาน", "Drag it to a customer.\nIt is not needed to put on the plate.")
                    .Then({Hide(), Do([rice](LessonFramework&) {
                               if (rice() && rice()->contListener) rice()->contListener->SetCollider(true);
                           }),
                           Carry([rice](LessonFramework&) -> eng::GameObject* {
                                     // Rice goes to the customer without a plate, so there is no
                                     // plate code to wait for and no Serve with a repeat range.
                                     // The drag counts as done when doneCount is back at 0, which
                                     // relies on the earlier wait having seen it leave 0.
                                     return rice() && rice()->contListener ? rice()->contListener->gameObject() : nullptr;
                                 },
                                 RefObject(getter2), Until([rice](LessonFramework&) { return !rice() || rice()->doneCount == 0; })),
                           HideCurrentGuide(),
                           UntilRef(getter2, false)}));
    // 37, 38
    l.push_back(Talk({{1, "เรียบร้อย\nคุณพร้อมเปิดร้านส้มตำแล้ว", "You are ready to open a\nsom tum stall."}}).Then({Finish()}));
    return l;
}

// Lesson 1: two customers called at once; the one at place 2 waits until the first has paid.
Lesson Lesson1() {
    using namespace lesson;
    using L = LessonLine;
    const int getter0 = R(SomtumRef2::Getter0), getter2 = R(SomtumRef2::Getter2), plate = R(SomtumRef2::Plate);
    Lesson l;
    l.push_back(Talk({{1, "เพิ่มเมนูใหม่ที่ยอดนิยมกลุ่มวัยรุ่น ", "Now is to add a new menu that\nis popular with young people. "},
                      {0, "โอ้ะลูกค้ามาแล้ว 2 คน", "Oh, there are 2 customers."}})
                    .Then({Call(0, {1}), Call(2, {2}), UntilRef(getter0, true)}));
    // The hold goes into Before, so place 2 is closed by the time the text about both orders
    // appears, and the first salad can go to place 0 and not to the wrong customer.
    l.push_back(Step()
                    .Before({HoldOff(getter2)})
                    .Guide(0)
                    .Say({L(0, "ลูกค้าคนแรก ตำไทยไข่เค็ม\nคนที่สอง ตำคอหมูย่าง", 0, "The first customer orders\nSom tum with salted egg."),
                          L(1, "วิธีนั้นไม่ยาก\nทำเหมือนกับตำไทยปกติ\nแต่เพิ่มวัตถุดิบลงไป", 1,
                            "The second customer orders\nSom tum with grilled pork\nneck."),
                          L::EN(1, "Cooking is not difficult.\nDo the same as normal Som Tum,"),
                          L::EN(1, "but add more ingredients.")})
                    .Then({TapGuide()}));
    // first and serve are reused for both salads: 2 and 6 for the egg salad, 7 and 11 for the pork
    // one. Serve takes them by value, so the later assignment leaves the first op alone, and a
    // lost second salad does not bring back the steps of the first.
    size_t first = l.size();
    l.push_back(Line(1, 0, "ใส่ส่วนผสมแบบตำไทยเลย ", "Add the ingredients of\nSom tum with dried shrimp.  ").Then({Ingre(kBaseA)}));
    l.push_back(Line(2, 0, "และตามด้วยไข่เค็ม ", "Followed with the salted eggs ").Then({Ingre({PickedEgg})}));
    l.push_back(Line(3, 0, kPoundTH, kPoundEN).Then({Pound("TumThaiEgg")}));
    l.push_back(Line(4, 2, "ใส่จานแล้วส่งลูกค้า ", "Put on the plate and pass to\nthe customer. ")
                    .Then({Hide(), MortarOn(true), PlateOn(plate), Plated(plate, "Dish|TumThaiEgg")}));
    size_t serve = l.size();
    // Release comes last: place 2 opens once the first customer has gone, not while the first
    // plate is still on its way.
    l.push_back(Step().Then({ShowGuide(5), Quiet(Run(OneFrame)), Hide(), Serve(plate, "Dish|TumThaiEgg", getter0, first, serve),
                             HideCurrentGuide(), UntilRef(getter0, false), Release(getter2)}));
    first = l.size();
    l.push_back(Step()
                    .Guide(1)
                    .Say({{1, "ต่อไปตำคอหมูย่าง ", "Next is Som tum with grilled\npork neck "},
                          {0, "ใส่ส่วนผสมตำไทยเลย", "Add the ingredients of\nSom tum with dried shrimp."}})
                    .Then({Ingre(kBaseA)}));
    l.push_back(Line(6, 0, "และตามด้วยคอหมูย่าง ", "Followed with the grilled\npork neck. ").Then({Ingre({PorkNeck})}));
    l.push_back(Step().Then({ShowGuide(3), Pound("TumPorkNeck")}));
    l.push_back(Line(7, 0, "ใส่จานแล้วส่งได้เลย ", "Put on the plate and pass to\nthe customer. ")
                    .Then({Hide(), MortarOn(true), PlateOn(plate), Plated(plate, "Dish|TumPorkNeck")}));
    serve = l.size();
    l.push_back(Step().Then({ShowGuide(8), Quiet(Run(OneFrame)), Hide(), Serve(plate, "Dish|TumPorkNeck", getter2, first, serve),
                             HideCurrentGuide(), UntilRef(getter2, false)}));
    l.push_back(Step()
                    .Guide(9)
                    .Say({{1, "ร้านจะมีเมนูใหม่มากขึ้น\nพร้อมที่จะดึงดูดลูกค้า", "The stall will have more new menu\nitems ready to attract\ncustomers."},
                          {2, "ไปเปิดร้านกันต่อเลย", "Okay, let’s keep running the\nstall."}})
                    .Then({Finish()}));
    return l;
}

// Lesson 2: the mixed-fruit salad for one customer.
Lesson Lesson2() {
    using namespace lesson;
    const int getter0 = R(SomtumRef2::Getter0), plate = R(SomtumRef2::Plate);
    Lesson l;
    l.push_back(Talk({{1, "เพิ่มเมนูนิยมในหมู่สาววัยทำงาน ", "Add a new menu that is\npopular among working women. "},
                      {0, "ลูกค้ากำลังมาแล้ว", kComingEN}})
                    .Then({Call(0, {3}), UntilRef(getter0, true)}));
    l.push_back(Line(0, 0, "ลูกค้าขอ ตำผลไม้ 1 ที่ ", "1 serving of mixed fruits\nspicy salad.").Then({TapGuide()}));
    const size_t first = l.size();
    l.push_back(Line(1, 1, "เริ่มด้วย ส่วนผสมแบบตำไทย ", "Add the ingredients of\nSom tum with dried shrimp.").Then({Ingre(kBaseA)}));
    // Fruits (11) joins the four entries of kBaseA already in the mortar; this wait checks its own
    // list and does not look at the rest.
    l.push_back(Line(2, 0, "และตามผลไม้ ที่เตรียมไว้ ", "Add the prepared fruits.").Then({Ingre({Fruits})}));
    l.push_back(Line(3, 0, kPoundTH, "Once, all ingredients are in\nthe mortar, then start pounding.").Then({Pound("TumFruit")}));
    l.push_back(Line(4, 0, "ใส่จานแล้วส่งลูกค้า ", "Put on the plate and pass to\nthe customer. ")
                    .Then({Hide(), MortarOn(true), PlateOn(plate), Plated(plate, "Dish|TumFruit")}));
    const size_t serve = l.size();
    l.push_back(Step().Then({ShowGuide(5), Quiet(Run(OneFrame)), Hide(), Serve(plate, "Dish|TumFruit", getter0, first, serve),
                             HideCurrentGuide(), UntilRef(getter0, false)}));
    l.push_back(Step()
                    .Guide(6)
                    .Say({{1, "เมนูน่าอร่อยอีก 1 เมนู\nสำหรับร้าน", "One more delicious menu for\nthe stall."},
                          {2, "ไปเปิดร้านกันต่อเลย", "Okay, let’s keep running the\nstall."}})
                    .Then({Finish()}));
    return l;
}

// Lesson 3: the yard-long-bean salad for place 0, then the salad with rice noodles for place 2.
Lesson Lesson3() {
    using namespace lesson;
    using L = LessonLine;
    const int getter0 = R(SomtumRef2::Getter0), getter2 = R(SomtumRef2::Getter2), plate = R(SomtumRef2::Plate);
    Lesson l;
    l.push_back(Talk({{1, "วันนี้มีเมนูพิเศษเพิ่มในร้าน ", "Today, there is an added\nspecial menu in the stall."},
                      {0, "โอ้ะ ลูกค้ามาพอดี", kComingEN}})
                    .Then({Call(0, {7}), Call(2, {5}), UntilRef(getter0, true), HoldOff(getter2)}));
    l.push_back(Step()
                    .Guide(0)
                    .Say({L(0, "ลูกค้าขอ ตำถั่วฝักยาว และ ตำซั่ว", 0, "A customer orders Yard long\nbean spicy salad and Som tum with"),
                          L::EN(0, "rice vermicelli noodles.")})
                    .Then({TapGuide()}));
    l.push_back(Line(1, 1, "เริ่มที่ตำถั่วฝักยาว", "Let's begin with Yard long\nbean spicy salad.").Then({TapGuide()}));
    // The first salad covers steps 3 to 7 and the second 8 to 12. One step more than in Lesson1
    // stands ahead of the first salad, so the indices are shifted by one.
    size_t first = l.size();
    // kBaseB in two parts: 10, 6 and 7 here, then 5 in the next step with its own text. Each list
    // is checked separately, so the second wait starts with the fish sauce still to tap and the
    // cue goes straight to it.
    l.push_back(Step()
                    .Guide(2)
                    .Say({{0, "ส่วนผสมคราวนี้จะแตกต่างหน่อย", "This time, the ingredients will\nbe a little different."},
                          {0, "เริ่มจากมะละกอ พริกกระเทียม\nน้ำปลา น้ำมะนาว", "Papaya, chilies, garlic, fish\nsauce, lemon juice"}})
                    .Then({Ingre({Vegetable, ChilliGarlic, FishSauceLemon})}));
    l.push_back(Line(3, 0, "ไม่ใส่กุ้งแห้ง แต่จะใส่น้ำปลาร้า ", "Do not add dried shrimp.\nBut will add fermented fish\nsauce.")
                    .Then({Ingre({PickledFish})}));
    l.push_back(Line(4, 1, kPoundTH, "Start pounding.").Then({Pound("TumYardBean")}));
    l.push_back(Line(5, 2, "ตำถั่วฝักยาวสดใหม่ ใส่จานแล้วส่งลูกค้า ", "Put yard long bean spicy\nsalad on the plate and pass\nto the customer.")
                    .Then({Hide(), MortarOn(true), PlateOn(plate), Plated(plate, "Dish|TumYardBean")}));
    size_t serve = l.size();
    l.push_back(Step().Then({HideCurrentGuide(), Quiet(Run(OneFrame)), Hide(), Serve(plate, "Dish|TumYardBean", getter0, first, serve),
                             HideCurrentGuide(), UntilRef(getter0, false), Release(getter2)}));
    first = l.size();
    l.push_back(Step()
                    .Guide(6)
                    .Say({{1, "ต่อไปตำซั่ว คล้ายทำตำถั่วฝักยาว ",
                           "Next is som tum with rice\nvermicelli noodles. It is similar\nto yard long bean spicy salad."},
                          {0, "เริ่มด้วยมะละกอ พริกกระเทียม\nน้ำปลา น้ำมะนาว ใส่น้ำปลาร้า",
                           "Papaya, chilies, garlic, fish\nsauce, lemon juice, and\nfermented fish sauce."}})
                    .Then({Ingre(kBaseB)}));
    l.push_back(Line(7, 0, "เพิ่มเส้นขนมจีน เขาไป ", "We will add khanom chin.").Then({Ingre({RiceNoodle})}));
    l.push_back(Line(4, 0, kPoundTH, "Once, all ingredients are in\nthe mortar, then start pounding.").Then({Pound("TumSua")}));
    l.push_back(Step()
                    .Guide(8)
                    .Say({L(0, "ตำซั่ว ใส่จานแล้วส่งลูกค้า ", 0, "Put Som tum with rice\nvermicelli noodles on the\nplate and"),
                          L::EN(0, "pass to the customer.")})
                    .Then({Hide(), MortarOn(true), PlateOn(plate), Plated(plate, "Dish|TumSua")}));
    serve = l.size();
    l.push_back(Step().Then({HideCurrentGuide(), Quiet(Run(OneFrame)), Hide(), Serve(plate, "Dish|TumSua", getter2, first, serve),
                             HideCurrentGuide(), UntilRef(getter2, false)}));
    l.push_back(Step()
                    .Guide(9)
                    .Say({{1, "เมนูพิเศษอีก 2 เมนู\nสำหรับร้าน", "Two special menu items for the stall."},
                          {2, "ไปเปิดร้านกันต่อเลย", "Okay, let’s keep running the stall."}})
                    .Then({Finish()}));
    return l;
}

}  // namespace

// Lists for each stage what its guides point at; Guide(n) and ShowGuide(n) mean entry n, counted
// from 0. In stage 0, entry 3 is the slot, 4 its clock and 9 the mortar. A spot inserted in the
// middle shifts the later numbers, so add at the end or change the lesson's steps too. A spot may
// serve several steps, as entry 14 does in stage 0. A stage outside 0 to 7 gets an empty list.
std::vector<GuideSpot> SomtumTutorial::GuideSpots(int stage) {
    const Spot tray{K::Tray, {}}, slot{K::Slot, {0}}, clock{K::SlotClock, {0}}, steamer{K::Steamer, {}},
        steamerClock{K::SteamerClock, {}}, baskets{K::Baskets, {}};
    switch (stage) {
        case 0:
            return {tray,       Order(2),          {K::Tray, {0}},   slot,      clock,     slot,     kPlate,   Order(2),
                    Order(0),   kMortar,           In(Vegetable),    In(ChilliGarlic), In(FishSauceLemon), In(DryShrimp),
                    kMortar,    kMortar,           kPlate,           Order(0),  steamer,   Order(2), steamer,  steamerClock,
                    baskets,    Order(2)};
        case 1:
            return {Order(0), In(kBaseA), In(PickedEgg), kMortar, kPlate, Order(0), In(PorkNeck), kPlate, Order(2), kMortar};
        case 2:
            return {Order(0), In(kBaseA), In(Fruits), kMortar, kPlate, Order(0), kMortar};
        case 3:
            return {Order(0), kMortar, In({Vegetable, ChilliGarlic, FishSauceLemon}), In(PickledFish), kMortar, kPlate,
                    In(kBaseB), In(RiceNoodle), kPlate, kMortar};
        case 4:
            // Stages 4 to 7 differ in entry 2 alone, which must be the same ingredient as the
            // extra given to OneSalad for that lesson.
            return {Order(0), In(kBaseB), In(FreshShrimp), kMortar, kPlate, kMortar};
        case 5:
            return {Order(0), In(kBaseB), In(Cucumber), kMortar, kPlate, kMortar};
        case 6:
            return {Order(0), In(kBaseB), In(SaltyCrab), kMortar, kPlate, kMortar};
        case 7:
            return {Order(0), In(kBaseB), In(Seafood), kMortar, kPlate, kMortar};
        default:
            return {};
    }
}

// Lists the objects that lessons address by number. The entries stand in the order of the enum
// each lesson uses: SomtumRef0 for stage 0, SomtumRef2 for 1 to 3, SomtumRef1 from 4 on. The
// plate, for example, is entry 3, then 2, then 1, so an enum taken from another stage can reach
// the wrong object.
std::vector<SomtumRefSpot> SomtumTutorial::RefSpots(int stage) {
    const SomtumRefSpot getter0{RK::OrderGetter, 0}, getter2{RK::OrderGetter, 2}, plate{RK::Plate, 0};
    const auto in = [](int i) { return SomtumRefSpot{RK::Ingredient, i}; };
    // The None entry fills position 9, which keeps the steamer at 10.
    if (stage == 0)
        return {getter2,           {RK::TrayItem, 0}, {RK::Slot, 0}, plate, getter0, in(Vegetable), in(ChilliGarlic),
                in(FishSauceLemon), in(DryShrimp),    {RK::None, 0}, {RK::Steamer, 0}};
    if (stage >= 1 && stage <= 3) return {getter0, getter2, plate};
    if (stage >= 4 && stage < kLessons) return {getter0, plate};
    return {};
}

// Must run before the ingredient and pounding waits, since they and the mortar ops read these two
// pointers. Without a stall both become null. stove0 is left out here, as its slot is known after
// the tray tap.
void SomtumTutorial::OnStartTutorial(eng::Transform*) {
    GameSomtumMain* stall = GameSomtumMain::main.get();
    somtumMortar = stall ? stall->somtumMortar : nullptr;
    mortar = somtumMortar ? somtumMortar->mortar : nullptr;
}

// True when mortarAdd is set for each listed index. An index outside mortarAdd counts as not
// added, so a wrong number in a lesson keeps its wait going; an empty list gives true at once.
bool SomtumTutorial::CheckRequireIngre(const std::vector<int>& ingreList) const {
    // No mortar counts as complete, which also keeps WaitForIngre out of its loop, where
    // somtumMortar is used without a test.
    if (!somtumMortar) return true;
    for (int i : ingreList) {
        const auto k = static_cast<size_t>(i);
        if (i < 0 || k >= somtumMortar->mortarAdd.size() || !somtumMortar->mortarAdd[k]) return false;
    }
    return true;
}

// Opens the listed buttons, leads the cue along them and returns when all are in. With {10, 6, 7,
// 8} the cue starts on button 10; if the player taps 6 first it stays there, and after 10 it goes
// straight to 7.
eng::Routine SomtumTutorial::WaitForIngre(std::vector<int> ingreList) {
    SetHideGuide();
    if (somtumMortar) somtumMortar->SetIngreActive(ingreList, true);
    // Off from the start, not only at the end: five pounds on part of the list would close the
    // mortar to the rest, and the wait would never end.
    if (mortar) mortar->SetCollider(false);
    while (!CheckRequireIngre(ingreList)) {
        // The cue on the first listed button still to tap.
        for (int i : ingreList) {
            const auto k = static_cast<size_t>(i);
            if (k < somtumMortar->mortarAdd.size() && somtumMortar->mortarAdd[k]) continue;
            eng::Transform* group = somtumMortar->ingredientGroup;
            eng::GameObject* button = group && i < group->childCount() ? group->GetChild(i)->gameObject() : nullptr;
            // Called on a change of target, so the cue is not set up afresh each frame.
            if (cue && cue->target.get() != button) ShowCue(button, nullptr);
            break;
        }
        co_await eng::EndOfFrame();
    }
    if (somtumMortar) somtumMortar->SetIngreActive(ingreList, false);
    if (mortar) mortar->SetCollider(false);
}

// Opens the mortar for pounding and closes it when its text equals foodName. The ingredients put
// in before must yield exactly this dish: kBaseA with PickedEgg has to give "TumThaiEgg", as
// another text would leave the loop running. On return the collider is off, so a carry that
// follows needs MortarOn(true).
eng::Routine SomtumTutorial::WaitForMortar(std::string foodName) {
    SetHideGuide();
    if (mortar) mortar->SetCollider(true);
    ShowCue(mortar ? mortar->gameObject() : nullptr, nullptr);
    while (mortar && mortar->selfText != foodName) co_await eng::EndOfFrame();
    if (mortar) mortar->SetCollider(false);
}

// Finds the slot that took the wing by comparing item names from before and after the tap. With
// two empty names before and "Wing" in slot 0 after, stove0 is slot 0; if slot 0 already held
// food, its name is unchanged and slot 1 is found. The name serves for this because BeginGrill
// sets cookingItem ahead of its half-second wait, while state still reads "Empty".
eng::Routine SomtumTutorial::WaitForGrill(int r) {
    SomtumStove* stove = GameSomtumMain::main ? GameSomtumMain::main->somtumStove : nullptr;
    std::vector<std::string> before;
    if (stove)
        for (StoveSlot* s : stove->stoveSlot) before.push_back(s ? s->cookingItem : "");
    eng::GameObject* tray = r >= 0 && r < static_cast<int>(refObj.size()) ? refObj[static_cast<size_t>(r)].get() : nullptr;
    co_await WaitForAction(tray);
    // The wing lands on the first free slot, which need not be the scene's: the one it lies on
    // is frozen.
    stove0 = nullptr;
    if (stove)
        for (size_t i = 0; i < stove->stoveSlot.size() && i < before.size(); ++i)
            if (StoveSlot* s = stove->stoveSlot[i]; s && !s->cookingItem.empty() && s->cookingItem != before[i]) {
                stove0 = s;
                break;
            }
    // No slot changed, or there is no stove: the slot referenced by the scene is used, so the
    // freeze and drag steps still have one to work on if that reference is set.
    if (!stove0) stove0 = RefAs<StoveSlot>(SomtumRef0::WingSlot);
}

eng::Routine SomtumTutorial::WaitForPlateServe(int plate, std::string dish, int getter, size_t first, size_t last) {
    co_await WaitForServe(RefAs<InteractListener>(plate), std::move(dish), getter, first, last);
}

// Closes the reference at once and leaves it to KeepHeldOff to keep it closed. One routine serves
// all held references: holding stops a second from starting, and a reference added later is picked
// up from held on the next pass.
void SomtumTutorial::HoldRefOff(int r) {
    held.insert(r);
    if (eng::Collider2D* col = RefCollider(r)) col->SetEnabled(false);
    if (!holding) {
        holding = true;
        StartCoroutine(KeepHeldOff());
    }
}

void SomtumTutorial::ReleaseRef(int r) {
    // Taken out of held before the collider goes on, or KeepHeldOff would switch it off again at
    // the end of the frame.
    held.erase(r);
    if (eng::Collider2D* col = RefCollider(r)) col->SetEnabled(true);
}

eng::Routine SomtumTutorial::KeepHeldOff() {
    // At the end of the frame: whatever switched it on this frame, it is off before the next
    // frame's touches.
    while (!held.empty()) {
        co_await eng::EndOfFrame();
        for (int r : held)
            if (eng::Collider2D* col = RefCollider(r)) col->SetEnabled(false);
    }
    // Reached when held is empty. A reference held before the loop's last test keeps this routine
    // going; one held after this line starts a new routine.
    holding = false;
}

void SomtumTutorial::LoadGuide() {
    // For stage 3 the path ends in GuideGroup3. If nothing is instantiated or the group has no
    // TutorialRef, reference keeps the value it had.
    const std::string path = "Somtum/Tutorial/GuideGroup" + std::to_string(selStage);
    eng::Log(path);
    eng::GameObject* group = eng::Resources::Instantiate(path, &transform());
    if (auto* ref = group ? group->GetComponent<TutorialRef>() : nullptr) reference = ref;
}

// Built on the first call and then shared by all tutorial objects, copies included. Steps
// therefore take the tutorial as a parameter and look the stall up while running: a pointer
// captured here would stay in the book after its object is gone. The key is the stage number, the
// same one that GuideSpots and RefSpots take.
const LessonBook& SomtumTutorial::Lessons() const {
    using L = LessonLine;
    static const LessonBook book = {
        {0, Lesson0()},
        {1, Lesson1()},
        {2, Lesson2()},
        {3, Lesson3()},
        {4, OneSalad({4, "TumFreshShrimp", FreshShrimp,
                      {{1, "เพิ่มเมนูอร่อยและราคาสูง\nลูกค้าชอบกันมากๆ ", "Add a menu that is delicious\nand expensive."},
                       {0, "คุณลูกค้า มาพอดีเลย", kComingEN}},
                      "ลูกค้าขอ ตำกุ้งสด 1 ที", "1 serving of Som tum with\nshrimps.",
                      "เริ่มด้วยส่วนผสม\nเหมือนตำถั่วฝักยาว", "Add the ingredients of\nyard long bean spicy salad. ",
                      "และเพิ่มกุ้งสดตัวใหญ่ๆ", "And add big fresh shrimps.", kPoundTH, kPoundEN,
                      "นำตำกุ้งสด\nใส่จานแล้วส่งลูกค้า ", "Put Som tum with shrimps on\nthe plate and pass to the\ncustomer.",
                      {L(1, "เพิ่ิ่มเมนูทำเงินอีก 1 เมนู\nสำหรับร้าน", "Add one more menu item to\nadd more income for the\nstall."),
                       L(2, "เปิดร้านกันต่อเลย ", "Okay, let’s keep running the stall. ")}})},
        {5, OneSalad({6, "TumCucumber", Cucumber,
                      {{1, "เพิ่มเมนูใหม่ อร่อยๆ อีก 1 อย่าง ", "Add one more delicious menu\nitem to the stall."},
                       {0, "คุณลูกค้า กำลังเข้ามาพอดี", kComingEN}},
                      "ลูกค้าขอ ตำแตง 1 ที่", "1 serving of Cucumber spicy\nsalad.",
                      "เริ่มด้วยส่วนผสมเหมือน ตำถั่วฝักยาว", "Add the ingredients of yard\nlong bean spicy salad. ",
                      "และเพิ่มแตงกวา ที่เตรียมไว้", "Add cucumber.", kPoundTH, kPoundEN,
                      "ใส่จานแล้วส่งลูกค้า", "Put on the plate and pass to\nthe customer.",
                      {L(1, "เพิ่ิ่มเมนูอร่อยๆ 1 เมนู\nสำหรับร้าน", "One more delicious menu for\nthe stall."),
                       L(2, kGoOnTH, kKeepGoing)}})},
        {6, OneSalad({8, "TumCrabPickled", SaltyCrab,
                      {{1, "เพิ่มเมนูแซ่บๆ อีก 1 เมนูกัน", "Let's add 1 more spicy\nmenu item."},
                       {0, "โอ้ะ ลูกค้ากำลังมา", kComingEN}},
                      "ลูกค้าขอ ตำปูปลาร้า 1 ที่", "1 serving of Som tum with\nfermented fish sauce and\ncrab.",
                      "เริ่มด้วยส่วนผสมเหมือน\nตำถั่วฝักยาว", "Add the ingredients of yard\nlong bean spicy salad. ",
                      "และใส่ปูดอง เพิ่มเข้าไป", "Add pickled crab.", kPoundTH, kPoundEN,
                      "ใส่จานแล้วส่งลูกค้าได้เลย", "Put on the plate and pass to\nthe customer.",
                      {L(1, "เพิ่ิ่มเมนูแซ่บหลาย\nสำหรับร้าน", "1 more spicy menu item is\nnow added."),
                       L(2, kGoOnTH, kKeepGoing)}})},
        {7, OneSalad({9, "TumSeafood", Seafood,
                      {{1, "เพิ่มเมนูซีฟู้ด ราคาสูงที่ลูกค้าชอบกันมากๆ", "Add an expensive seafood\nmenu that customers really\nlike."},
                       {0, "โอ้ะ ลูกค้ากำลังมา", kComingEN}},
                      "ลูกค้าขอ ตำทะเล 1 ที่", "1 serving of Som tum with\nseafood.",
                      "เริ่มด้วยส่วนผสมเหมือน ตำถั่วฝักยาว", "Add the ingredients of yard\nlong bean spicy salad. ",
                      "และของทะเลเตรียมไว้", "Add seafood", kPoundTH, kPoundEN,
                      "ตำทะเล แซ่บๆ\nใส่จานแล้วส่งลูกค้าได้เลย", "Put Som tum with seafood on\nthe plate and pass to the\ncustomer.",
                      {L(1, "เมนูใหม่ทำเงิน\nสำหรับร้านพร้อมเซิฟ", "A new menu item to add\nmore income for the stall.\nReady to serve."),
                       L(2, kGoOnTH, kKeepGoing)}})},
    };
    return book;
}

const eng::MethodTable* SomtumTutorial::Methods() const {
    // Made once, from the base class's table and the book, so the first call here also builds the
    // book if Lessons() has not run yet.
    static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
    return &t;
}

void SomtumTutorial::RemapCopy(const eng::CopyMap& m) {
    LessonFramework::RemapCopy(m);
    // These pointers belong to this class, so the base call does not cover them; a copy that kept
    // the old values would work the original's mortar and slot.
    m(somtumMortar, mortar, stove0);
}
