/*
 * Scripts the six omelette lessons as lists of steps and supplies the waits those steps run on.
 * Small builders turn an ingredient number or a state code into lesson operations, the LessonN
 * functions chain them, and Lessons() keeps the result in one static book keyed by stage. At run
 * time OnStartTutorial finds the bowl, the first pan and plate 0; the waits then open what the
 * player needs and poll bowlAdd or selfText once a frame until the expected state appears. Guide
 * numbers in the steps are positions in the GuideSpots lists, so the two must change together.
 */
#include "game/Omlet/Tutorial/OmletTutorial.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Omlet/GameOmletMain.h"
#include "game/Omlet/OmletBowl.h"
#include "game/Omlet/OmletDish.h"
#include "game/Omlet/OmletPan.h"
#include "game/Tutorial/LessonCue.h"

namespace {

using Spot = GuideSpot;
using K = GuideSpot::Kind;
using T = OmletTutorial;
using R = OmletRef;

// Ingredient indices of the bowl.
enum Ingre {
    // The values index bowlAdd and choose the picker in WaitForBowlUpdate, so Pennata = 3 waits on
    // bowlAdd[3]; renumbering one breaks its step. Sauce is the soy sauce that goes into the bowl,
    // while SauceSource below is the dipping cup that goes onto the plate.
    Egg = 0, MincePork = 1, MinceShrimp = 2, Pennata = 3, Pepper = 4, GardenChilli = 5, Scallion = 6, Parsley = 7,
    Sausage = 8, Milk = 9, Celery = 10, Garlic = 11, Carrot = 12, Tomato = 13, SweetPepper = 14, Onion = 15, Sauce = 16
};
// Side-item sources.
enum Side { RiceSource = 0, OilSource = 1, TangshaiSource = 2, SauceSource = 3, ShrimpPasteSource = 4 };

Spot In(int ingre) { return Spot::Ingredient(ingre); }
Spot SideItem(int source) { return Spot::SideItem(source); }

// Line takes the Thai text before the English one. Both are plain strings, so a swapped pair still
// compiles and shows each language the other's words.
const std::string kComing = "A customer is coming.";
const std::string kComingTH = "ลูกค้ากำลังมา";
const std::string kNext = "The next customer is here.";
const std::string kNextTH = "ลูกค้าคนที่ 2 มาแล้ว";
const std::string kBegin = "Let's begin.";
const std::string kBeginTH = "มาเริ่มกันเลย";
const std::string kTry = "Let's try.";
const std::string kTryTH = "มาลองทำกันเลย";
const std::string kRice = "Prepare steamed rice";
const std::string kRiceTH = "เตรียมข้าวสวยใส่จาน";
const std::string kOil = "Put oil into the pan";
const std::string kOilTH = "เติมน้ำมันลงกระทะ";
const std::string kEgg = "Crack the egg to the bowl";
const std::string kEggTH = "ตอกไข่ใส่ชาม";
const std::string kSoy = "Add soy sauce";
const std::string kSoyTH = "เติมซีอิ้วขาว";
const std::string kPork = "Add minced pork";
const std::string kPorkTH = "ใส่หมูสับ";
const std::string kPepper = "Pepper";
const std::string kPepperTH = "พริกไทย";
const std::string kGarnish = "Garnished vegetables ";
const std::string kGarnishTH = "โรยผักชี";
const std::string kCarrot = "Carrot";
const std::string kCarrotTH = "แครอท";
const std::string kMix = "Tap the bowl 5 times to mix\nthe ingredients.";
const std::string kMixTH = "แตะที่ชาม 5 ครั้ง\nตีให้เข้ากัน";
const std::string kPour = "Bring the mixed ingredients\nand pour them into the pan.";
const std::string kPourTH = "เทไข่ที่ตีแล้ว\nลงกระทะได้เลย";
const std::string kOmeletteToPlate = "Place the omelette onto the prepared steamed rice plate.";
const std::string kOmeletteToPlateTH = "ตักไข่เจียววางบนจานข้าวสวยที่เตรียมไว้";
const std::string kServe = "Then, grab the plate, and\ndrag to the customer at the\nfood icon.";
const std::string kServeTH = "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย";
const std::string kMoney = "A very satisfied customer.\nTap on the money icon to receive money.";
const std::string kMoneyTH = "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน";

// A one-line step at a guide; its "[WAIT]" shows speaker 0.
LessonStep Line(int guide, int speaker, const std::string& th, const std::string& en) {
    return lesson::Step().Guide(guide).Say({{speaker, th, en}});
}

// These builders only store the method and its argument in the step; the coroutine starts when the
// step runs on a live tutorial. That is what lets one book serve every instance.
LessonOp Ingredient(int ingre) { return lesson::Run(&T::WaitForBowlUpdate, ingre); }
LessonOp Mix(std::string code) { return lesson::Run(&T::WaitForBowlTap, std::move(code)); }
LessonOp Cook(std::string code) { return lesson::Run(&T::WaitForPancook, std::move(code)); }
// The code is captured by value because the operation outlives this call inside the static book.
// Without a plate the condition holds at once, so the lesson goes on instead of hanging.
LessonOp UntilPlate(std::string code) {
    return lesson::UntilOn<T>([code](T& l) { return !l.dish || l.dish->selfText == code; });
}
// Needed for the fried egg, which is poured unbeaten: WaitForBowlUpdate leaves the bowl's collider
// off, and the step that would turn it on again, WaitForBowlTap, is not part of that dish.
LessonOp BowlOn() {
    return lesson::DoOn<T>([](T& l) {
        if (l.omletBowl && l.omletBowl->bowl) l.omletBowl->bowl->SetCollider(true);
    });
}

// What the lesson's items are carried between.
lesson::Pick Bowl() {
    // The object is looked up when the step runs, since the stall's pointers are filled in by
    // OnStartTutorial and differ from one tutorial instance to another. A missing part gives null.
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* {
        return l.omletBowl && l.omletBowl->bowl ? l.omletBowl->bowl->gameObject() : nullptr;
    });
}
lesson::Pick Pan() {
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* {
        return l.omletPan && l.omletPan->selfListener ? l.omletPan->selfListener->gameObject() : nullptr;
    });
}
lesson::Pick Plate0() {
    return lesson::PickOn<T>([](T& l) -> eng::GameObject* { return l.dish ? l.dish->gameObject() : nullptr; });
}
// The mixed bowl poured into the pan.
LessonOp Pour(std::string code) { return lesson::Carry(Bowl(), Pan(), Cook(std::move(code))); }

// The lesson moves on only when the order getter comes on, so the next step can point at an order
// that is there. Departure waits for the same object to go off.
std::vector<LessonOp> Arrival(int menu) { return {lesson::Call(2, {menu}), lesson::UntilRef(R::OrderGetter, true)}; }
// The rice can be lifted only during this step. Plate codes have four fields, the plate, the rice,
// the egg and the dip, with a dash for an empty one, so "Dish|Rice|-|-" is a plate with nothing
// but rice on it.
std::vector<LessonOp> Rice() {
    using namespace lesson;
    return {Hide(), SetRefCollider(R::Rice, true), Carry(RefObject(R::Rice), Plate0(), UntilPlate("Dish|Rice|-|-")),
            SetRefCollider(R::Rice, false)};
}
// The reference is a plain int because the same number means different things by lesson: entry 1
// is the rice in most of them but the preserved vegetables in lesson 4, where no OmletRef name
// fits.
std::vector<LessonOp> Setter(int r, std::string code) {
    using namespace lesson;
    return {SetRefCollider(r, true), Carry(RefObject(r), Pan(), Cook(std::move(code))), SetRefCollider(r, false)};
}
// Done when the plate reads the full code, so the layers put on earlier must be there too: an egg
// on a plate without rice gives another text and the step keeps waiting.
std::vector<LessonOp> Plate(std::string code) { return {lesson::Hide(), lesson::Carry(Pan(), Plate0(), UntilPlate(std::move(code)))}; }
// Like Rice, but for a dip that goes on last; its source is closed again afterwards, so it can't
// be lifted in later steps.
std::vector<LessonOp> Paste(R r, std::string code) {
    using namespace lesson;
    return {Hide(), SetRefCollider(r, true), Carry(RefObject(r), Plate0(), UntilPlate(std::move(code))),
            SetRefCollider(r, false)};
}
std::vector<LessonOp> Departure() { return {lesson::Hide(), lesson::UntilRef(R::OrderGetter, false)}; }

// A lesson's steps in order; the serving step names the steps that make its dish again.
struct Steps {
    Lesson steps;
    // Index the next pushed step will get. Read before a dish's first step, it marks where a
    // remake has to start.
    size_t Next() const { return steps.size(); }
    Steps& operator<<(LessonStep s) {
        steps.push_back(std::move(s));
        return *this;
    }
};

// The serving step of the dish made from step `first` on: it is the next step.
LessonStep Serve(const Steps& s, size_t first, int guide, int speaker, const std::string& code) {
    // Next() is read before this step is pushed, so it yields the step's own index. In lesson 0
    // the first dish starts at step 2 and is served at step 9, which gives first = 2 and last = 9.
    return Line(guide, speaker, kServeTH, kServe).Then({lesson::Run(&T::WaitForServed, code, first, s.Next())});
}

Lesson Lesson0() {
    using namespace lesson;
    Steps s;
    // The two languages are given as separate lists because they differ in length: six lines in
    // Thai, seven in English, where the dish name in brackets takes a line of its own.
    s << Step()
             .SayEach(
                 {
                     {0, "ไข่เจียวเป็นเมนูไข่ทอดง่ายๆ\nเป็นอาหารริมทาง\nยอดนิยมของไทยเลย"},
                     {1, "ทำไว ทำง่าย\nใส่เครื่องได้หลากหลาย"},
                     {0, "เป็นเมนูบ้านๆ\nที่ใครก็ชอบ"},
                     {0, "เริ่มจากเมนูง่ายๆ\nไข่ดาว ไข่เจียว\nแล้วก็ไข่ชะอม"},
                     {1, kTryTH},
                     {2, kComingTH},
                 },
                 {
                     {0, "Omelette is a fried dish\nmade from egg. It is one of\nthe main Thai street food."},
                     {1, "The cooking is quick, easy,\nand can mix with a variety\nof ingredients."},
                     {0, "This is a popular home\ncooked dish."},
                     {0, "Start with a simple menu,\nfried egg, omelette, and fried\negg with climbing wattle"},
                     {0, "(Cha-Om)"},
                     {1, kTry},
                     {2, kComing},
                 })
             .Wait(2)
             .Then(Arrival(1));
    s << Line(0, 1, "ลูกค้าสั่ง ไข่ดาวกับน้ำจิ้ม 1 ที่", "1 serving of fried egg and sauce.").Then({TapGuide()});
    // The fried egg with dipping sauce.
    const size_t first = s.Next();
    // Step 2, where a remake of the first dish begins. The intro and order steps stay outside the
    // range, since the customer is already waiting.
    s << Line(1, 0, kRiceTH, kRice).Then(Rice());
    s << Line(2, 0, kOilTH, kOil).Then(Setter(static_cast<int>(R::Oil), "Oil|Set"));
    s << Line(3, 0, kEggTH, kEgg).Then({Ingredient(Egg)});
    // No beating here, so the bowl is made touchable first; then the step waits for the pan to
    // read "FriedEgg|Raw".
    s << Line(4, 1, "เทไข่จากชาม\nลงกระทะ", "Pure the cracked egg from\nthe bowl into the pan.").Then({BowlOn(), Pour("FriedEgg|Raw")});
    // Guide 15 is the pan's clock. It stands at the end of the stage's list although it is used
    // early, so the other positions keep their numbers.
    s << Line(15, 0, "อย่าลืมดูเวลาทอดนะ", "Don't forget cooking time").Then({lesson::Watch(Cook("FriedEgg|Done"))});
    s << Line(5, 1, "ตักไข่ดาววาง\nบนจานข้าวที่เตรียมไว้", "Place the fried egg onto the\nprepared steamed plate.")
             .Then(Plate("Dish|Rice|FriedEgg|-"));
    s << Line(6, 0, "วางถ้วยน้ำจิ้ม", "Place the dipping sauce").Then(Paste(R::Sauce, "Dish|Rice|FriedEgg|Sauce"));
    // Must come directly after the dish's last step, because everything from first up to here is
    // replayed when the dish is lost.
    s << Serve(s, first, 7, 0, "Dish|Rice|FriedEgg|Sauce");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step()
             .Say({
                 {2, "เมนูต่อไปคือ\nไข่ชะอม", "Next is menu item is fried\negg with climbing wattle\n(Cha-Om)"},
                 {0, kNextTH, kNext},
             })
             .Then(Arrival(5));
    // Guide 0 is tapped for the second time in this lesson, so its collider is turned on before
    // the tap is awaited; the first order step does without that.
    s << Line(0, 1, "ลูกค้าสั่ง\nไข่ชะอม 1 ที่\nกับน้ำพริกกะปิ", "1 serving of fried egg with\nCha-Om and shrimp paste\ndipping sauce")
             .Then({GuideCollider(0, true), TapGuide()});
    // The fried egg with climbing wattle and shrimp paste.
    const size_t second = s.Next();
    s << Line(1, 0, kRiceTH, kRice).Then(Rice());
    s << Line(2, 0, kOilTH, kOil).Then(Setter(static_cast<int>(R::Oil), "Oil|Set"));
    s << Line(3, 1, kEggTH, kEgg).Then({Ingredient(Egg)});
    s << Line(8, 0, kSoyTH, kSoy).Then({Ingredient(Sauce)});
    s << Line(9, 0, "แล้วใส่ชะอม", "And add Cha-Om").Then({Ingredient(Pennata)});
    s << Line(10, 0, kMixTH, kMix).Then({Mix("PennataEgg")});
    s << Line(11, 1, kPourTH, kPour).Then({Pour("PennataEgg|Raw")});
    // The frying time gets a step of its own here, so the hint about other dishes can be read
    // meanwhile. The bowl's guide, number 11, is hidden first because the mix has already left the
    // bowl.
    s << Step()
             .Before({HideGuideObject(11)})
             .Say({{0, "ระหว่างรอไข่สุก จะเตรียมเมนูอื่นไปก่อนก็ได้นะ",
                    "While waiting for the eggs to cook, you may prepare other menus"}})
             .Then({Cook("PennataEgg|Done")});
    s << Line(12, 1, "ตักไข่ชะอมวาง\nบนจานข้าวสวย\nที่เตรียมไว้", "Place the fried egg with\nCha-Om onto the prepared\nsteamed rice plate.")
             .Then(Plate("Dish|Rice|PennataEgg|-"));
    s << Line(13, 0, "วางถ้วย\nน้ำพริกกะปิ", "Place shrimp paste dipping\nsauce").Then(Paste(R::ShrimpPaste, "Dish|Rice|PennataEgg|ShrimpPaste"));
    // The second dish has its own range, steps 13 to 23, so losing it doesn't replay the fried
    // egg.
    s << Serve(s, second, 14, 1, "Dish|Rice|PennataEgg|ShrimpPaste");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step()
             .Say({
                 {0, "ไข่เจียวก็ทำ\nตามขั้นตอน\nของไข่ชะอมได้เลย", "Omelette menu can follow the\nsteps of the fried egg with\nCha-Om."},
                 {1, "แค่ไม่ต้อง\nใส่ชะอม", "You just do not need to add\nCha-Om."},
                 {2, "โอเค ไปเปิดร้านกันเลย", "Okey, let's open a stall."},
             })
             .Wait(2)
             .Then({Finish()});
    return s.steps;
}

Lesson Lesson1() {
    using namespace lesson;
    Steps s;
    s << Step()
             .Say({
                 {0, "วันนี้เพิ่มเมนู\nไข่ทรงเครื่องกัน", "Today, we will add a menu\nof Stir fried omelette."},
                 {1, kBeginTH, kBegin},
                 {2, kComingTH, kComing},
             })
             .Wait(2)
             .Then(Arrival(9));
    s << Line(0, 0, "ลูกค้าสั่ง\nไข่ทรงเครื่อง 1 ที่", "1 serving of stir fried\nomelette.").Then({TapGuide()});
    const size_t first = s.Next();
    s << Line(1, 1, kRiceTH, kRice).Then(Rice());
    s << Line(2, 0, kOilTH, kOil).Then(Setter(static_cast<int>(R::Oil), "Oil|Set"));
    s << Line(3, 1, kEggTH, kEgg).Then({Ingredient(Egg)});
    s << Line(4, 0, kSoyTH, kSoy).Then({Ingredient(Sauce)});
    s << Line(5, 0, kPorkTH, kPork).Then({Ingredient(MincePork)});
    s << Line(6, 0, "ใส่พริกสด", "Add fresh chilies").Then({Ingredient(GardenChilli)});
    s << Line(7, 1, kGarnishTH, "Garnished vegetables").Then({Ingredient(Parsley)});
    s << Line(8, 1, kMixTH, kMix).Then({Mix("DecorEgg")});
    // Two waits in one step: the raw mix must land in the pan first, then the bowl's guide goes
    // and the step lasts until the egg is done. The plate step that follows can therefore count on
    // a finished egg.
    s << Line(9, 0, kPourTH, kPour).Then({Pour("DecorEgg|Raw"), HideGuideObject(9), Cook("DecorEgg|Done")});
    s << Line(10, 0, "ตักไข่ทรงเครื่องวางบนจานข้าวสวยที่เตรียมไว้",
              "Place the stir fried omelette onto the prepared steamed rice plate.")
             .Then(Plate("Dish|Rice|DecorEgg|-"));
    // The last field stays a dash: this dish has no dip, and adding one would change the text that
    // WaitForServed compares.
    s << Serve(s, first, 11, 1, "Dish|Rice|DecorEgg|-");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step().Say({{2, "โอเค ลองไป\nเปิดร้านกันเลย", "Okey, let's try to open a\nstall"}}).Wait(2).Then({Finish()});
    return s.steps;
}

Lesson Lesson2() {
    using namespace lesson;
    Steps s;
    s << Step()
             .Say({
                 {0, "เพิ่มเมนูไข่เจียว\nที่กำลังฮิตช่วงนี้", "Adding a recently popular\nomelette menu "},
                 {1, "ไข่เจียวหมูสับ\nกับไข่เจียวกุ้ง", "Minced pork omelette and\nPrawns omelette"},
                 {2, kTryTH, kTry},
                 {0, kComingTH, "A customer in coming."},
             })
             .Then(Arrival(6));
    s << Line(0, 1, "ลูกค้าสั่ง\nไข่เจียวหมูสับ 1 ที่", "1 serving of minced pork\nomelette").Then({TapGuide()});
    // The minced pork omelette.
    const size_t first = s.Next();
    s << Line(1, 0, kRiceTH, kRice).Then(Rice());
    s << Line(2, 1, kOilTH, kOil).Then(Setter(static_cast<int>(R::Oil), "Oil|Set"));
    s << Line(3, 0, kEggTH, kEgg).Then({Ingredient(Egg)});
    s << Line(4, 0, kSoyTH, kSoy).Then({Ingredient(Sauce)});
    s << Line(5, 0, kPorkTH, kPork).Then({Ingredient(MincePork)});
    s << Line(6, 1, kPepperTH, kPepper).Then({Ingredient(Pepper)});
    s << Line(7, 0, kGarnishTH, kGarnish).Then({Ingredient(Parsley)});
    s << Line(8, 0, kMixTH, kMix).Then({Mix("MincePorkEgg")});
    s << Line(9, 1, kPourTH, kPour).Then({Pour("MincePorkEgg|Raw"), HideGuideObject(9), Cook("MincePorkEgg|Done")});
    s << Line(10, 1, kOmeletteToPlateTH, kOmeletteToPlate).Then(Plate("Dish|Rice|MincePorkEgg|-"));
    s << Serve(s, first, 11, 0, "Dish|Rice|MincePorkEgg|-");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step()
             .Say({
                 {0, "ต่อไปเป็นเมนู\nไข่เจียวกุ้ง", "Next is menu item is\nprawns omelette"},
                 {2, kNextTH, kNext},
             })
             .Wait(2)
             .Then(Arrival(12));
    // Second order of the lesson, hence the collider switched on before the tap, as in lesson 0.
    s << Line(0, 0, "ลูกค้าสั่ง ไข่เจียวกุ้ง 1 ที่", "1 serving of prawns omelette").Then({GuideCollider(0, true), TapGuide()});
    // The prawns omelette.
    const size_t second = s.Next();
    s << Line(1, 0, kRiceTH, kRice).Then(Rice());
    s << Line(2, 1, kOilTH, kOil).Then(Setter(static_cast<int>(R::Oil), "Oil|Set"));
    s << Line(3, 0, kEggTH, kEgg).Then({Ingredient(Egg)});
    s << Line(4, 0, kSoyTH, kSoy).Then({Ingredient(Sauce)});
    // The second dish reuses the guides it shares with the first, such as 3 for the egg and 8 for
    // the beating, and takes 12 to 16 for the rest. The shrimp is entry 16, so the guide numbers
    // don't rise in step order.
    s << Line(16, 1, "ใส่กุ้งสับ", "Add prawn meat").Then({Ingredient(MinceShrimp)});
    s << Line(6, 0, kPepperTH, kPepper).Then({Ingredient(Pepper)});
    s << Line(12, 0, "แล้วก็ต้นหอม", "And spring onions").Then({Ingredient(Scallion)});
    s << Line(8, 1, kMixTH, kMix).Then({Mix("MinceShrimpEgg")});
    s << Line(13, 1, kPourTH, kPour).Then({Pour("MinceShrimpEgg|Raw"), HideGuideObject(13), Cook("MinceShrimpEgg|Done")});
    s << Line(14, 0, kOmeletteToPlateTH, kOmeletteToPlate).Then(Plate("Dish|Rice|MinceShrimpEgg|-"));
    s << Serve(s, second, 15, 1, "Dish|Rice|MinceShrimpEgg|-");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step().Say({{2, "โอเค ลองไปเปิด\nร้านข้าวไข่เจียวกันเลย", "Okey, let's try to open our\nomelette stall"}}).Wait(2).Then({Finish()});
    return s.steps;
}

Lesson Lesson3() {
    using namespace lesson;
    Steps s;
    s << Step()
             .Say({
                 {0, "คราวนี้เพิ่มเมนูไข่\nที่วัยรุ่นชอบกันมาก", "Now is to add an egg menu\nthat is popular with young\npeople."},
                 {1, "ข้าวไข่ข้น", "Scrambled egg with rice."},
                 {2, kBeginTH, kBegin},
                 {0, kComingTH, kComing},
             })
             .Then(Arrival(15));
    s << Line(0, 1, "ลูกค้าสั่ง ข้าวไข่ข้น 1 ที่", "1 serving of scrambled egg with rice.").Then({TapGuide()});
    const size_t first = s.Next();
    s << Line(1, 0, kRiceTH, kRice).Then(Rice());
    s << Line(2, 1, kOilTH, kOil).Then(Setter(static_cast<int>(R::Oil), "Oil|Set"));
    s << Line(3, 0, kEggTH, kEgg).Then({Ingredient(Egg)});
    s << Line(4, 0, kSoyTH, kSoy).Then({Ingredient(Sauce)});
    s << Line(5, 0, "ใส่นมให้ไข่ข้นๆ", "Add milk to thickening.").Then({Ingredient(Milk)});
    s << Line(6, 0, kPepperTH, kPepper).Then({Ingredient(Pepper)});
    s << Line(7, 0, "ไส้กรอก", "Sausage").Then({Ingredient(Sausage)});
    s << Line(8, 1, kGarnishTH, kGarnish).Then({Ingredient(Parsley)});
    s << Line(9, 0, kMixTH, kMix).Then({Mix("StirEgg")});
    // Guides 9 and 10 both stand at the bowl, one for beating and one for pouring, so only the
    // pouring one is hidden here.
    s << Line(10, 0, kPourTH, kPour).Then({Pour("StirEgg|Raw"), HideGuideObject(10), Cook("StirEgg|Done")});
    s << Line(11, 1, "ตักไข่ข้นราดบนจานข้าวสวยที่เตรียมไว้", "Place the scrambled egg onto the prepared steamed rice plate.")
             .Then(Plate("Dish|Rice|StirEgg|-"));
    s << Serve(s, first, 12, 0, "Dish|Rice|StirEgg|-");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step()
             .Say({{2, "โอเค ลองไปเปิดร้านขายข้าวไข่ข้นกันเลย", "Okey, let's try to open our scrambled egg stall"}})
             .Wait(2)
             .Then({Finish()});
    return s.steps;
}

Lesson Lesson4() {
    using namespace lesson;
    Steps s;
    s << Step()
             .Say({
                 {0, "มาเพิ่มเมนูไข่น้ำกัน", "Let's add an egg soup menu."},
                 {1, "ไข่น้ำ", "Egg soup"},
                 {2, kBeginTH, kBegin},
                 {0, kComingTH, kComing},
             })
             .Then(Arrival(18));
    s << Line(0, 0, "ลูกค้าสั่ง ไข่น้ำ 1 ที่", "1 serving of egg soup.").Then({TapGuide()});
    // No rice: the egg soup goes on the bare plate.
    const size_t first = s.Next();
    // Replaces both the rice and the oil step: the pan has to read "Tangshai|Set" before the egg
    // soup is poured, because a mix on the wrong base spoils the pan.
    s << Line(1, 0, "ใส่ตั้งฉ่าย\nลงกระทะ", "Add preserved vegetable into\nthe pan.").Then(Setter(kOmletTangshaiRef, "Tangshai|Set"));
    s << Line(2, 1, kEggTH, kEgg).Then({Ingredient(Egg)});
    s << Line(3, 0, kSoyTH, kSoy).Then({Ingredient(Sauce)});
    s << Line(4, 0, "ใส่ขึ้นฉ่าย", "Add celery").Then({Ingredient(Celery)});
    s << Line(5, 0, "กระเทียม", "Garlic").Then({Ingredient(Garlic)});
    s << Line(6, 0, kCarrotTH, kCarrot).Then({Ingredient(Carrot)});
    s << Line(7, 1, kPorkTH, kPork).Then({Ingredient(MincePork)});
    s << Line(8, 1, kMixTH, kMix).Then({Mix("WaterEgg")});
    s << Line(9, 0, kPourTH, kPour).Then({Pour("WaterEgg|Raw"), HideGuideObject(9), Cook("WaterEgg|Done")});
    // The second field is a dash since no rice was laid; with "Dish|Rice|WaterEgg|-" the wait
    // would not end.
    s << Line(10, 1, "ตักไข่น้ำใส่จาน", "Place the egg soup onto the plate.").Then(Plate("Dish|-|WaterEgg|-"));
    s << Serve(s, first, 11, 0, "Dish|-|WaterEgg|-");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step().Say({{2, "โอเค ลองขายกันเลย", "Okey, let's try."}}).Wait(2).Then({Finish()});
    return s.steps;
}

Lesson Lesson5() {
    using namespace lesson;
    Steps s;
    s << Step()
             .Say({
                 {0, "วันนี้มาเพิ่มเมนูที่\nรสชาติหลากหลายกัน", "Today we will add a menu\nthat has a variety of tastes."},
                 {1, "ไข่ยัดไส้", "Stuffed omelette"},
                 {2, "มาลองทำเมนูนี้กัน", "Let's cook this menu."},
                 {0, kComingTH, kComing},
             })
             .Then(Arrival(21));
    s << Line(0, 0, "ลูกค้าสั่ง ไข่ยัดไส้ 1 ที่", "1 serving of stuffed omelette.").Then({TapGuide()});
    const size_t first = s.Next();
    s << Line(1, 0, kRiceTH, kRice).Then(Rice());
    s << Line(2, 1, kOilTH, kOil).Then(Setter(static_cast<int>(R::Oil), "Oil|Set"));
    s << Line(3, 0, kEggTH, kEgg).Then({Ingredient(Egg)});
    s << Line(4, 0, kSoyTH, kSoy).Then({Ingredient(Sauce)});
    s << Line(5, 0, kCarrotTH, kCarrot).Then({Ingredient(Carrot)});
    s << Line(6, 0, "ใส่มะเขือเทศ", "Add tomatoes").Then({Ingredient(Tomato)});
    s << Line(7, 1, "พริกหวาน", "Green pepper").Then({Ingredient(SweetPepper)});
    s << Line(8, 0, "หอมใหญ่", "Onion").Then({Ingredient(Onion)});
    s << Line(9, 0, kGarnishTH, kGarnish).Then({Ingredient(Parsley)});
    s << Line(10, 0, kPorkTH, kPork).Then({Ingredient(MincePork)});
    s << Line(11, 1, kMixTH, kMix).Then({Mix("MixEgg")});
    // Guide 12 is the pouring entry at the bowl. It shifts with the number of ingredients before
    // it, so an ingredient added to the list also changes this number and those after it.
    s << Line(12, 0, kPourTH, kPour).Then({Pour("MixEgg|Raw"), HideGuideObject(12), Cook("MixEgg|Done")});
    s << Line(13, 1, "ตักไข่ยัดไส้วางบนจานข้าวสวยที่เตรียมไว้", "Place the stuffed omelette onto the prepared steamed rice plate.")
             .Then(Plate("Dish|Rice|MixEgg|-"));
    s << Serve(s, first, 14, 0, "Dish|Rice|MixEgg|-");
    s << Line(0, 1, kMoneyTH, kMoney).Then(Departure());
    s << Step()
             .Say({{2, "เยี่ยมมาก พร้อมเป็น\nเจ้าของร้านเต็มตัวแล้ว", "Awesome. You are ready to\nbe the owner of the stall."}})
             .Wait(2)
             .Then({Finish()});
    return s.steps;
}

}  // namespace

// The position in the returned list is the guide number used by Line and HideGuideObject. In stage
// 1, Line(9, ...) lands on the second bowl entry, the pouring one. An entry inserted in the middle
// renumbers all that follow, so additions for a later dish go at the end, as stage 2 does with the
// shrimp.
std::vector<GuideSpot> OmletTutorial::GuideSpots(int stage) {
    const Spot order = Spot::Order(), bowl = Spot::Of(K::Bowl), pan = Spot::Vessel(), clock = Spot::Clock(),
               plate = Spot::Of(K::Plate);
    const Spot rice = SideItem(RiceSource), oil = SideItem(OilSource);
    switch (stage) {
        case 0:
            return {order, rice, oil, In(Egg), bowl, pan, SideItem(SauceSource), plate, In(Sauce), In(Pennata),
                    bowl, bowl, pan, SideItem(ShrimpPasteSource), plate, clock};
        case 1:
            return {order, rice, oil, In(Egg), In(Sauce), In(MincePork), In(GardenChilli), In(Parsley), bowl, bowl, pan, plate};
        case 2:
            return {order, rice, oil, In(Egg), In(Sauce), In(MincePork), In(Pepper), In(Parsley), bowl, bowl, pan, plate,
                    In(Scallion), bowl, pan, plate, In(MinceShrimp)};
        case 3:
            return {order, rice, oil, In(Egg), In(Sauce), In(Milk), In(Pepper), In(Sausage), In(Parsley), bowl, bowl, pan, plate};
        case 4:
            return {order, SideItem(TangshaiSource), In(Egg), In(Sauce), In(Celery), In(Garlic), In(Carrot), In(MincePork),
                    bowl, bowl, pan, plate};
        case 5:
            return {order, rice, oil, In(Egg), In(Sauce), In(Carrot), In(Tomato), In(SweetPepper), In(Onion), In(Parsley),
                    In(MincePork), bowl, bowl, pan, plate};
        // A stage without a lesson gets no guides.
        default:
            return {};
    }
}

// Each part is looked up with its own null check, and the waits below treat a missing part as
// finished, so an incomplete stall lets the lesson run through rather than stop it.
void OmletTutorial::OnStartTutorial(eng::Transform*) {
    GameOmletMain* stall = GameOmletMain::main.get();
    omletBowl = stall ? stall->omletBowl : nullptr;
    omletPan = stall && !stall->omletPan.empty() ? stall->omletPan[0] : nullptr;
    // Without the freeze a done egg could burn while the player is still reading, and the plate
    // would then not get the code its step waits for.
    if (omletPan) omletPan->isFreeze = true;
    dishControl = stall ? stall->omletDish : nullptr;
    // Cleared first so that a plate from an earlier start is not kept when the group is missing or
    // empty. Child 0 is the plate all lessons work on.
    dish = nullptr;
    if (dishControl && dishControl->dishGroup && dishControl->dishGroup->childCount() > 0)
        dish = dishControl->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
}

// The bowl can be dragged but not beaten; things can be put on plate 0, which stays where it is.
void OmletTutorial::OnLessonReady() {
    if (omletBowl) {
        if (omletBowl->bowl) omletBowl->bowl->SetCollider(true);
        // Blocks beating only; the collider above stays on for dragging. WaitForBowlTap lifts the
        // block for its own step.
        omletBowl->SetBlockTap(true);
    }
    if (dish) dish->SetCollider(true);
    BlockPlate(true);
}

// True keeps the plates from being dragged. WaitForServed is the one place that passes false, so a
// half-built dish can't be carried off.
void OmletTutorial::BlockPlate(bool isBlock) {
    if (dishControl) dishControl->SetBlockDrag(isBlock);
}

// An ingredient that is already in the bowl ends the wait without a frame passing. The bowl's
// collider is left off at the end, so whichever step uses the bowl next has to turn it on.
eng::Routine OmletTutorial::WaitForBowlUpdate(int ingre) {
    if (omletBowl) omletBowl->SetPickerActive(ingre, true);
    SetHideGuide();
    if (omletBowl && omletBowl->bowl) omletBowl->bowl->SetCollider(false);
    // An index beyond bowlAdd ends the loop at once; a negative number becomes a huge size_t and
    // does the same.
    const auto i = static_cast<size_t>(ingre);
    while (omletBowl && i < omletBowl->bowlAdd.size() && !omletBowl->bowlAdd[i]) co_await eng::EndOfFrame();
    // Closed again so that the next step has only its own picker open.
    if (omletBowl) omletBowl->SetPickerActive(ingre, false);
}

// The text must match exactly: with "MincePorkEgg", a bowl that reads anything else keeps the loop
// going, however often it was tapped.
eng::Routine OmletTutorial::WaitForBowlTap(std::string foodName) {
    SetHideGuide();
    if (omletBowl) {
        omletBowl->SetBlockTap(false);
        if (omletBowl->bowl) omletBowl->bowl->SetCollider(true);
    }
    while (omletBowl && omletBowl->bowl && omletBowl->bowl->selfText != foodName) co_await eng::EndOfFrame();
    // Further taps are blocked, but the collider stays on, because the pouring step that follows
    // drags this same bowl.
    if (omletBowl) omletBowl->SetBlockTap(true);
}

// Serves three kinds of step: the base being laid ("Oil|Set"), the mix arriving ("MixEgg|Raw") and
// the egg being ready ("MixEgg|Done"). The name is taken by value, since a reference could dangle
// once the coroutine is suspended.
eng::Routine OmletTutorial::WaitForPancook(std::string foodName) {
    SetHideGuide();
    InteractListener* pan = omletPan ? omletPan->selfListener : nullptr;
    if (pan) pan->SetCollider(true);
    while (pan && pan->selfText != foodName) co_await eng::EndOfFrame();
}

// While the plate still reads code the dish is waiting to be served. Once the text changes, the
// dish was either delivered, which ends the wait, or lost, which sends steps first to last through
// Remake before the loop looks again. The order count is taken before the first suspension, so no
// delivery can slip in ahead of it.
eng::Routine OmletTutorial::WaitForServed(std::string code, size_t first, size_t last) {
    const int getter = static_cast<int>(R::OrderGetter);
    SetHideGuide();
    BlockPlate(false);
    // The customer has the dish once it is awaited fewer times than now; a plate emptied
    // before that has lost it.
    const int awaited = AwaitedCount(getter, code);
    // Kept as a lambda because the drag hint is shown again after each remake. The target is null
    // when the scene lists too few reference objects.
    auto cueServe = [this, getter] {
        if (cue && dish) cue->Drag(dish->gameObject(), refObj.size() > static_cast<size_t>(getter) ? refObj[static_cast<size_t>(getter)].get() : nullptr);
    };
    cueServe();
    while (dish) {
        // Checked afresh each frame; nothing else is decided as long as the dish is whole on the
        // plate.
        if (dish->selfText == code) {
            co_await eng::EndOfFrame();
            continue;
        }
        // Either sign of delivery is enough. If one such dish was awaited at the start and none is
        // now, 0 < 1 ends the wait; if the count is still 1 and the customer isn't marked served,
        // the dish was lost.
        if (CustomerServed(getter) || AwaitedCount(getter, code) < awaited) break;
        ++remakes;
        eng::Log("Lesson dish lost: making it again");
        // Built again layer by layer, the plate stays put until it is whole.
        BlockPlate(true);
        // The count taken at the start stays valid afterwards, because a lost dish did not lower
        // it. Remake also says the serving line again, so the guide has to be hidden and the plate
        // released once more.
        co_await Remake(first, last);
        SetHideGuide();
        BlockPlate(false);
        cueServe();
    }
    // Back to the state OnLessonReady set up, so the next dish is built on a plate that can't be
    // dragged.
    BlockPlate(true);
}

// Built on the first call and shared by all instances from then on, so a step must not hold a
// pointer to one tutorial; it receives the live one as T& when it runs. The keys are the stage
// numbers.
const LessonBook& OmletTutorial::Lessons() const {
    static const LessonBook book = {
        {0, Lesson0()}, {1, Lesson1()}, {2, Lesson2()}, {3, Lesson3()}, {4, Lesson4()}, {5, Lesson5()},
    };
    return book;
}

// The table is static too, built from the base class's methods and the book. This relies on
// Lessons() giving the same book for every instance.
const eng::MethodTable* OmletTutorial::Methods() const {
    static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
    return &t;
}

// The base class remaps its own members first, then the four stall pointers follow. The lesson
// steps hold no object pointers, so they need no remapping.
void OmletTutorial::RemapCopy(const eng::CopyMap& m) {
    LessonFramework::RemapCopy(m);
    m(omletBowl, omletPan, dishControl, dish);
}
