/*
 * Writes the four lessons as data: a book of steps, each with its speech, a guide to show and
 * operations to run, which the lesson framework works through. The operations watch the bowl, the
 * pan and plate 0, which OnStartTutorial looks up before they are needed. Steps name their guide
 * by its position, so the guide enums and GuideSpots have to change together. The waits on the
 * bowl, the pan and the plate count a missing object as finished, so the lesson moves on instead
 * of hanging.
 */
#include "game/Radna/Tutorial/RadnaTutorial.h"

#include "engine/core/world.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Radna/GameRadnaMain.h"
#include "game/Radna/RadnaBowl.h"
#include "game/Radna/RadnaDish.h"
#include "game/Radna/RadnaPan.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

using Spot = GuideSpot;
using K = GuideSpot::Kind;
using T = RadnaTutorial;

// Ingredient indices of the bowl.
enum Ingre { BigNoodle = 0, RiceNoodle = 2, Pork = 3, Squid = 4, Chicken = 5, Vegetable = 6, Shrimp = 7, Garlic = 8, Broth = 9, Sauce = 10 };

// Each lesson's guides by name, in the order of GuideSpots.
enum class Guide0 { Order, Noodle, Vegetable, Pork, Broth, Plate, Customer };
// Clock pushes the later guides back by one compared with Guide2: PanToPlate is 8 here and 7
// there. A name added in the middle of any of these enums needs a spot at the same position in
// GuideSpots.
enum class Guide1 { Order, Noodle, Vegetable, Garlic, Chicken, Sauce, Pan, Clock, PanToPlate, Customer };
enum class Guide2 { Order, Noodle, Vegetable, Garlic, Pork, Sauce, Pan, PanToPlate, Customer };
enum class Guide3 { Order, Noodle, Vegetable, Shrimp, Squid, Broth, Plate, Customer };

Spot In(int ingre) { return Spot::Ingredient(ingre); }

// These texts are shared between lessons, so a change to one shows in each lesson that uses it.
const std::string kServe = "Then grab the plate drag to\nthe customer at the\nfood icon.";
const std::string kServeTH = "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย";
const std::string kMoney = "A very satisfied customer.\nTap on the money icon to receive money.";
const std::string kMoneyTH = "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน";
const std::string kToPlate = "When cooked, drag it.\nPut onto a plate and ready\nto deliver.";
const std::string kToPlateTH = "สุกแล้วก็ลากกระทะ\nมาเทใส่จาน\nพร้อมส่งได้เลย";
const std::string kToPan = "Drag the cup into the pan\nand stir.";
const std::string kToPanTH = "ลากชามไปเทใส่กระทะ\nแล้วผัดเลย";
const std::string kSoup = "Pour soup, then finish.";
const std::string kSoupTH = "ราดน้ำราดหน้า เป็นอันเสร็จ";
// Lesson 0 pairs the Thai line with an English text of its own, so a change to kVeg reaches only
// lessons 1 to 3.
const std::string kVeg = "Put in the vegetables.";
const std::string kVegTH = "ใส่ผักคะน้า";
const std::string kComing = "A customer is coming.";
const std::string kComingTH = "ลูกค้ากำลังมา";

// OneFrame keeps a guide up just long enough for Glance. OneSecond holds the soup steps of lessons
// 0 and 3 for a second after the broth is in.
eng::Routine OneFrame(LessonFramework&) { co_await eng::NextFrame(); }
eng::Routine OneSecond(LessonFramework&) { co_await eng::WaitSeconds(1); }

// Wraps WaitForBowlUpdate as a step operation for one ingredient. Since a step ends only when its
// ingredient is in, the order of the steps is the order in which the bowl is filled.
LessonOp Bowl(int ingre) { return lesson::Run(&T::WaitForBowlUpdate, ingre); }

// What the lesson's items are carried between.
lesson::Pick BowlItem() {
    // The bowl is looked up from the lesson object passed in, not stored when the book is built.
    // The book is static and outlives any single lesson object, so a pointer kept in it could go
    // stale.
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* {
        return l.radnaBowl && l.radnaBowl->bowl ? l.radnaBowl->bowl->gameObject() : nullptr;
    });
}
lesson::Pick PanItem() {
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* {
        return l.radnaPan && l.radnaPan->selfListener ? l.radnaPan->selfListener->gameObject() : nullptr;
    });
}
lesson::Pick Plate0() {
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* { return l.dish ? l.dish->gameObject() : nullptr; });
}

// While the bowl still holds the lesson's noodles: until `to` (a plate or the pan) has taken it.
LessonOp UntilBowlTaken(int noodle, lesson::Pick to) {
    // The noodle stands for the whole mix: its bowlAdd flag going false is read as the bowl having
    // been emptied. The flag must already be true when this starts, or the wait ends at once; the
    // earlier Bowl step for the same noodle sees to that. A missing bowl or an index past the end
    // of bowlAdd also ends it.
    return lesson::Carry(BowlItem(), std::move(to), lesson::UntilOn<T>([noodle](T& l) {
                             return !l.radnaBowl || static_cast<size_t>(noodle) >= l.radnaBowl->bowlAdd.size() ||
                                    !l.radnaBowl->bowlAdd[static_cast<size_t>(noodle)];
                         }));
}
// While the pan reads code.
LessonOp UntilPanLeaves(std::string code) {
    // Any other text ends the wait, not just the next state. Waiting on "BigPorkSeiw|Raw" ends
    // when the pan reads "BigPorkSeiw|Done", but also at once if the pan never held that code. The
    // code is captured by value because the operation stays in the book after this call has
    // returned.
    return lesson::UntilOn<T>([code](T& l) { return !l.radnaPan || !l.radnaPan->selfListener || l.radnaPan->selfListener->selfText != code; });
}
// The same for the done dish, carried from the pan to plate 0.
LessonOp UntilPanPlated(std::string code) { return lesson::Carry(PanItem(), Plate0(), UntilPanLeaves(std::move(code))); }
// While plate 0 holds something: until the customer has taken it.
LessonOp UntilPlateServed() {
    // The plate counts as served when its text is exactly "Dish"; "Dish|BigPorkRadna" keeps the
    // wait going. An empty plate would end it immediately, so the lessons run it only after the
    // wait for the bowl or the pan to be emptied onto the plate.
    return lesson::Carry(Plate0(), lesson::RefObject(RadnaRef::OrderGetter),
                         lesson::UntilOn<T>([](T& l) { return !l.dish || l.dish->selfText == "Dish"; }));
}
// Has to come before the wait for the bowl to be emptied into the pan, since the player ends that
// wait by dropping the bowl on the pan.
LessonOp PanOn() {
    return lesson::DoOn<T>([](T& l) {
        if (l.radnaPan && l.radnaPan->selfListener) l.radnaPan->selfListener->SetCollider(true);
    });
}
// Lesson 1 runs this before the line about the red clock, so the pan's timer is stopped while the
// player reads it.
LessonOp HoldPanTimer() {
    return lesson::DoOn<T>([](T& l) {
        if (l.radnaPan && l.radnaPan->selfTimer) l.radnaPan->selfTimer->stop = true;
    });
}
// Guide g shown, and one frame later hidden: the box moves beside the customer.
std::vector<LessonOp> Glance(int g) {
    return {lesson::Do([g](LessonFramework& l) { l.SetGuideActive(g); }), lesson::Quiet(lesson::Run(OneFrame)), lesson::Hide()};
}
// An enum class does not turn into an int by itself, so the cast is needed for the guide names.
// The int then picks the plain overload above, so this does not call itself.
template <class E>
std::vector<LessonOp> Glance(E g) {
    return Glance(static_cast<int>(g));
}
// Operations run in list order, so b's follow a's. A braced list cannot take in the several
// operations Glance returns, which is why the plate steps are built with this. Taking a by value
// leaves the caller's list unchanged.
std::vector<LessonOp> Join(std::vector<LessonOp> a, const std::vector<LessonOp>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A one-line step: the line's speaker, then "[WAIT]"'s.
template <class E>
LessonStep Line(E guide, int speaker, int wait, const std::string& th, const std::string& en) {
    return lesson::Step().Guide(guide).Say({{speaker, th, en}}).Wait(wait);
}

// The money step and the customer's leaving, the same in every lesson.
template <class E>
LessonStep Money(E order, int speaker, int wait) {
    using namespace lesson;
    // The reverse of a lesson's opening step: that one waits for the order getter to be there,
    // this one for it to be gone. The guide and the speech box are hidden first, so neither stays
    // up while the customer leaves. The guide is a template parameter because each lesson has its
    // own enum.
    return Line(order, speaker, wait, kMoneyTH, kMoney).Then({Hide(), HideBox(), UntilRef(RadnaRef::OrderGetter, false)});
}

}  // namespace

// Position in the list is the guide's number: Guide0::Broth is 4, and the fifth entry of stage 0
// is In(Broth). A stage without a lesson gets an empty list.
std::vector<GuideSpot> RadnaTutorial::GuideSpots(int stage) {
    const Spot order = Spot::Order(), plate = Spot::Of(K::Plate), pan = Spot::Vessel(), clock = Spot::Clock(),
               customer = Spot::Customer();
    switch (stage) {
        case 0:
            return {order, In(BigNoodle), In(Vegetable), In(Pork), In(Broth), plate, customer};
        case 1:
            // The ninth entry, for PanToPlate, is the plate and not the pan: the guide marks where
            // the dish has to go.
            return {order, In(RiceNoodle), In(Vegetable), In(Garlic), In(Chicken), In(Sauce), pan, clock, plate, customer};
        case 2:
            return {order, In(BigNoodle), In(Vegetable), In(Garlic), In(Pork), In(Sauce), pan, plate, customer};
        case 3:
            return {order, In(BigNoodle), In(Vegetable), In(Shrimp), In(Squid), In(Broth), plate, customer};
        default:
            return {};
    }
}

// Each part is looked up separately and may stay null, for instance when there is no stall; the
// rest of the class tests for that before use.
void RadnaTutorial::OnStartTutorial(eng::Transform*) {
    GameRadnaMain* stall = GameRadnaMain::main.get();
    radnaBowl = stall ? stall->radnaBowl : nullptr;
    radnaPan = stall ? stall->radnaPan : nullptr;
    if (radnaPan) radnaPan->SetFreeze();
    // Reset first, so a second start that finds no plates does not keep the plate of the previous
    // one.
    dish = nullptr;
    if (stall && stall->radnaDish && stall->radnaDish->dishGroup && stall->radnaDish->dishGroup->childCount() > 0)
        dish = stall->radnaDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
}

// The bowl's and the pan's colliders stay off until a step switches them on.
void RadnaTutorial::OnLessonReady() {
    // Plate 0 is switched on here because no later step does it, and both the bowl and the pan are
    // emptied onto it.
    if (dish) dish->SetCollider(true);
}

// Opens one ingredient, points at it and then checks the bowl at the end of each frame until that
// ingredient's flag is set. For Pork (3) it switches on picker 3, shows the cue on shelf item 3
// and waits for bowlAdd[3]. If the flag is already set, or there is no bowl, it ends without
// waiting.
eng::Routine RadnaTutorial::WaitForBowlUpdate(int ingre) {
    if (radnaBowl) radnaBowl->SetPickerActive(ingre, true);
    SetHideGuide();
    // The first ingredient step of a lesson is what makes the bowl usable; later ones simply set
    // it again.
    if (radnaBowl && radnaBowl->bowl) radnaBowl->bowl->SetCollider(true);
    // Unsigned, to compare with the sizes below. An index past the end, or a negative one turned
    // into a huge number, skips both the cue and the wait.
    const auto i = static_cast<size_t>(ingre);
    if (radnaBowl && i < radnaBowl->shelf.listeners.size() && radnaBowl->shelf.listeners[i])
        ShowCue(radnaBowl->shelf.listeners[i]->gameObject(), nullptr);
    while (radnaBowl && i < radnaBowl->bowlAdd.size() && !radnaBowl->bowlAdd[i]) co_await eng::EndOfFrame();
    // Switched off before the next step opens its own ingredient, so that two are never open
    // together.
    if (radnaBowl) radnaBowl->SetPickerActive(ingre, false);
}

// Built on the first call and shared by all lesson objects afterwards, so nothing in it may depend
// on a particular one. That is why its operations receive the lesson as an argument.
const LessonBook& RadnaTutorial::Lessons() const {
    using namespace lesson;
    using L = LessonLine;
    // Each lesson opens by calling a customer to place 2 with a menu index from RadnaDef. Lesson 1
    // calls menu 6, whose ingredients 2, 6, 8, 5, 10 are its Bowl steps in order: rice noodle,
    // vegetable, garlic, chicken, sauce. Lessons 1 and 2 then go through the pan, waiting first
    // for the "|Raw" code to go and then for "|Done"; lessons 0 and 3 go from bowl to plate. The
    // codes in these waits must match the pan's text exactly. L::EN adds a line for English alone,
    // where one Thai line needs two.
    static const LessonBook book = {
        {0,
         {
             Step()
                 .Say({
                     {0, "เมนูข้างทางยอดฮิตที่สุด\nอย่างหนึ่งก็คือ\nราดหน้า",
                      "One of the most popular\nstreet food menus is Rad Na\n(rice noodles with gravy)."},
                     {1, "ช่วงแรกจะมี\n2 เมนูก่อน", "There will be 2 menus at the\nbeginning."},
                     {0, "เส้นใหญ่ราดหน้าหมู\nกับหมี่กรอบราดหน้าหมู", "Rad na with pork and crispy\nfried egg noodles with pork  "},
                     {0, "ทั้ง 2 เมนูเริ่มจาก\nเส้น ผัก เนื้อ\nแล้วราดน้ำราดหน้า",
                      "Both menus start with\n noodles, vegetables, meat \nand pouring soup."},
                     {1, "เส้นที่คนนิยม\nคือเส้นใหญ่\nกับหมี่กรอบ", "The popular noodle are the\nflat rice noodles and\ncrispy noodles"},
                     {2, kComingTH, kComing},
                 })
                 .Then({Call(2, {0}), UntilRef(RadnaRef::OrderGetter, true)}),
             Line(Guide0::Order, 2, 2, "ลูกค้าสั่ง\nเส้นใหญ่ราดหน้าหมู 1 ที่", "1 Thai fried noodle with pork\nin gravy sauce.")
                 .Then({TapGuide()}),
             Line(Guide0::Noodle, 0, 0, "ใส่เส้นลงในชาม", "Put noodles into a bowl.").Then({Bowl(BigNoodle)}),
             Line(Guide0::Vegetable, 1, 1, kVegTH, "Add the vegetables.").Then({Bowl(Vegetable)}),
             Line(Guide0::Pork, 0, 0, "เลือกเนื้อหมู", "Select pork meat.").Then({Bowl(Pork)}),
             Line(Guide0::Broth, 0, 0, kSoupTH, kSoup).Then({Bowl(Broth), Quiet(Run(OneSecond))}),
             Line(Guide0::Plate, 1, 1, kServeTH, kServe)
                 .Then(Join(Join({Hide(), UntilBowlTaken(BigNoodle, Plate0())}, Glance(Guide0::Customer)), {UntilPlateServed()})),
             Money(Guide0::Order, 0, 0),
             Step().Say({
                 L(1, "อีกเมนูคือ หมี่กรอบราดหน้าหมู\nทำเหมือนกันเลย แค่เปลี่ยนเส้น", 1, "Another menu is crispy fried\negg noodle with pork."),
                 L::EN(1, "We do the same but change the noodle."),
                 {2, "เรียบร้อย ไปเปิดร้าน\nขายราดหน้ากันเลย", "Done, let's open a stall and\nstart selling\nThai gravy noodle."},
             }).Then({Finish()}),
         }},
        {1,
         {
             Step()
                 .Say({
                     {0, "ลองเพิ่มเมนูใหม่กัน", "Try adding a new menu."},
                     {1, "เส้นหมี่ผัดซีอิ้วไก่\nเอาเส้นหมี่มาผัดกับไก่\nและซีอิ้วดำ",
                      "Pad See Ew (Gai), stir fried\nrice vermicelli with chicken\nand black soy sauce"},
                     {0, "วิธีทำคือ เตรียมวัตถุดิบ\nใส่ชามไว้ก่อน\nแล้วค่อยเทลงไปผัดในกระทะ",
                      "The method is that we\nprepare the ingredients for\nthe cup first."},
                     L::EN(1, "And then stir in the pan."),
                     L(1, "ต้องใช้เส้นหมี่\nผักคะน้า กระเทียม ไก่\nแล้วก็ซอสปรุงรส", 0,
                       "Must use rice vermicelli,\nvegetables, garlic, chicken and\nsauces."),
                     L(0, "แล้วผัดในกระทะสักพัก\nให้สุก\nจนหอมได้ที่", 1,
                       "And stir in the pan for a\nwhile to make it cooked and\nbrought out the aroma."),
                     L(1, "มาลองทำกันเลย", 2, "Let's try it out."),
                     {2, "ลูกค้าคนนี้สั่ง\nเส้นหมี่ผัดซีอิ้วไก่ประจำเลย", "This customer always orders\nPad See Ew (Gai)"},
                 })
                 .Wait(2)
                 .Then({Call(2, {6}), UntilRef(RadnaRef::OrderGetter, true)}),
             Line(Guide1::Order, 0, 0, "ลูกค้าสั่ง\nเส้นหมี่ผัดซีอิ้วไก่ 1 ที่", "1 Pad See Ew Gai\n(rice vermicelli)").Then({TapGuide()}),
             Line(Guide1::Noodle, 1, 0, "หยิบเส้นหมี่", "Pick rice vermicelli ").Then({Bowl(RiceNoodle)}),
             Line(Guide1::Vegetable, 0, 0, kVegTH, kVeg).Then({Bowl(Vegetable)}),
             Line(Guide1::Garlic, 1, 0, "ใส่กระเทียม", "Add garlic").Then({Bowl(Garlic)}),
             Line(Guide1::Chicken, 0, 0, "เลือกเนื้อไก่", "Choose chicken.").Then({Bowl(Chicken)}),
             Line(Guide1::Sauce, 0, 0, "แล้วเติมซอสปรุงรส", "And add seasoning sauce").Then({Bowl(Sauce)}),
             Line(Guide1::Pan, 1, 0, kToPanTH, kToPan).Then({Hide(), PanOn(), UntilBowlTaken(RiceNoodle, PanItem())}),
             Line(Guide1::Clock, 0, 0, "รอสักครู่นะ\nนาฬิกาสีเขียวคือ\nเวลาที่กำลังผัดอยู่",
                  "Wait for a while.\nThe green clock shows the\ntime it is stirring.")
                 .Then({Watch(UntilPanLeaves("MiChickenSeiw|Raw"))}),
             Step()
                 .Before({HoldPanTimer()})
                 .Say({{0, "ถ้าเป็นสีแดง คือเวลา\nก่อนที่จะไหม้", "If red, it shows the time\nbefore it burnt. "}}),
             Line(Guide1::PanToPlate, 1, 0, kToPlateTH, kToPlate).Then({Hide(), UntilPanPlated("MiChickenSeiw|Done")}),
             Line(Guide1::Customer, 1, 0, kServeTH, kServe).Then({Hide(), UntilPlateServed()}),
             Money(Guide1::Order, 1, 0),
             Step()
                 .Say({
                     {1, "เมนูอื่นก็แค่\nเปลี่ยนเนื้อ\nตามที่ลูกค้าสั่ง", "Any other menu, we just\nchange the meat according\nto customers. "},
                     {0, "แล้วทำเหมือนเดิมเลย", "And repeat the same."},
                     {2, "โอเค ไปเปิดร้าน\nขายกันต่อเลย", "Okay, let's continue to open\na stall."},
                 })
                 .Wait(2)
                 .Then({Finish()}),
         }},
        {2,
         {
             Step()
                 .Say({
                     {0, "วันนี้เพิ่ม\nเมนูใหม่กันอีก", "Today, we will add more\nnew menus."},
                     {1, "เส้นใหญ่ผัดซีอิ้วหมู\nกับเส้นใหญ่ผัดซีอิ้วกุ้ง", "Pad See Ew Moo (pork)\nand Pad See Ew Goong (prawns)"},
                     {0, "มาลองทำกันเลย", "Let's try."},
                     {1, kComingTH, kComing},
                 })
                 .Wait(1)
                 .Then({Call(2, {4}), UntilRef(RadnaRef::OrderGetter, true)}),
             Line(Guide2::Order, 0, 0, "ลูกค้าสั่ง เส้นใหญ่ผัดซีอิ้วหมู 1 ที่", "1 Pad See Ew Moo (pork)").Then({TapGuide()}),
             Line(Guide2::Noodle, 1, 0, "หยิบเส้นใหญ่", "Pick flat rice noodles").Then({Bowl(BigNoodle)}),
             Line(Guide2::Vegetable, 0, 0, kVegTH, kVeg).Then({Bowl(Vegetable)}),
             Line(Guide2::Garlic, 0, 0, "ใส่กระเทียม", "Add garlic").Then({Bowl(Garlic)}),
             Line(Guide2::Pork, 1, 0, "ใส่หมู", "Add pork.").Then({Bowl(Pork)}),
             Line(Guide2::Sauce, 0, 0, "แล้วเติมซอสปรุงรส", "And add seasoning sauce").Then({Bowl(Sauce)}),
             Line(Guide2::Pan, 1, 0, kToPanTH, kToPan)
                 .Then({Hide(), PanOn(), UntilBowlTaken(BigNoodle, PanItem()), Watch(UntilPanLeaves("BigPorkSeiw|Raw"))}),
             Line(Guide2::PanToPlate, 2, 2, kToPlateTH, kToPlate).Then({Hide(), UntilPanPlated("BigPorkSeiw|Done")}),
             Line(Guide2::Customer, 0, 0, kServeTH, kServe).Then({Hide(), UntilPlateServed()}),
             Money(Guide2::Order, 0, 0),
             Step()
                 .Say({
                     L(0, "ผัดซีอิ้วเมนูอื่น\nต่างกันแค่\nเส้นกับเนื้อที่ใส่", 0,
                       "Any other Pad See Ew\nmenus, the difference is in\nthe types of noodle and"),
                     L::EN(1, "the meats."),
                     L(1, "โอเค ไปเปิดร้าน\nขายกันต่อเลย", 2, "Okay, let's continue to\nopen a stall."),
                 })
                 .Wait(2)
                 .Then({Finish()}),
         }},
        {3,
         {
             Step()
                 .Say({
                     {0, "มาเพิ่มเมนูทะเลกัน", "Let's add a seafood menu."},
                     {1, "ราดหน้าทะเล\nทั้งแบบเส้นใหญ่\nและหมี่กรอบ", "Rad na with seafood and\ncrispy fried egg noodles\nwith seafood."},
                     {0, "ทำเหมือนเดิม\nแค่เปลี่ยนเป็นของทะเล", "It is similar but will add\nseafood instead."},
                     {1, kComingTH, kComing},
                 })
                 .Then({Call(2, {1}), UntilRef(RadnaRef::OrderGetter, true)}),
             Line(Guide3::Order, 2, 2, "ลูกค้าสั่ง ราดหน้าทะเล 1 ที่", "1 Rad na (seafood)").Then({TapGuide()}),
             Line(Guide3::Noodle, 0, 0, "หยิบเส้นใหญ่", "Pick flat rice noodles").Then({Bowl(BigNoodle)}),
             Line(Guide3::Vegetable, 1, 0, kVegTH, kVeg).Then({Bowl(Vegetable)}),
             Line(Guide3::Shrimp, 0, 0, "เลือกกุ้ง", "Select prawns").Then({Bowl(Shrimp)}),
             Line(Guide3::Squid, 0, 0, "ปลาหมึก", "Squid").Then({Bowl(Squid)}),
             Line(Guide3::Broth, 1, 0, kSoupTH, kSoup).Then({Bowl(Broth), Quiet(Run(OneSecond))}),
             Line(Guide3::Plate, 0, 0, kServeTH, kServe)
                 .Then(Join(Join({Hide(), UntilBowlTaken(BigNoodle, Plate0())}, Glance(Guide3::Customer)), {UntilPlateServed()})),
             Money(Guide3::Order, 0, 0),
             Step().Say({{2, "โอเค ไปเปิดร้าน\nขายกันต่อเลย", "Okay, let's continue to open\na stall. "}}).Then({Finish()}),
         }},
    };
    return book;
}

// Adds the methods the lesson book needs to the framework's own. The table is filled once from
// this class's book, so a derived class with other lessons needs its own override.
const eng::MethodTable* RadnaTutorial::Methods() const {
    static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
    return &t;
}

// The base class maps its own pointers first, then the three added here follow. Without this a
// copied lesson would go on watching the bowl, pan and plate of the one it was copied from, so a
// new object pointer has to be listed here too.
void RadnaTutorial::RemapCopy(const eng::CopyMap& m) {
    LessonFramework::RemapCopy(m);
    m(radnaBowl, radnaPan, dish);
}
