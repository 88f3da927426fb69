/*
 * Teaches the noodle stall step by step: Lessons() builds one static book of six lessons, whose
 * rows pair a guide and spoken lines with operations, and Methods() makes the method table from
 * it. OnStartTutorial finds the station and plate 0, and the Wait routines then watch the
 * station's own state to learn that the player has acted. The rows of a dish run through order,
 * pot ingredients, pot taps, toppings if it has them, soup, plating, serving and money. That order
 * matters, since the soup wait starts from the bowl text that the pot wait ends on.
 */
#include "game/Noodle/Tutorial/NoodleTutorial.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GlobalSettings.h"
#include "game/Noodle/GameNoodleMain.h"
#include "game/Noodle/NoodleDish.h"
#include "game/Noodle/NoodleIngre.h"
#include "game/Noodle/Tutorial/NoodleGuides.h"
#include "game/Tutorial/LessonCue.h"

// Looks both objects up once, leaving a null where the stall or its part is absent. The code below
// tests them before it goes through them, and the waits on the station count a null station as
// finished, so those steps end at once and do not hang the lesson.
void NoodleTutorial::OnStartTutorial(eng::Transform*) {
    GameNoodleMain* stall = GameNoodleMain::main.get();
    ingre = stall ? stall->noodleIngre : nullptr;
    dish = stall && stall->noodleDish ? stall->noodleDish->Plate(0) : nullptr;
}

// The plating and serving steps do not turn the plate's collider on themselves; they depend on
// this call having done it.
void NoodleTutorial::OnLessonReady() {
    if (dish) dish->SetCollider(true);
}

// ShowCue takes the thing to tap or to drop on first and the thing to carry second, null for a
// plain tap. So index 4 cues its own item alone, while index 13 cues the bowl as the target and
// item 13 as what is carried there.
void NoodleTutorial::CueIngredient(int index) {
    InteractListener* item = ingre ? ingre->Ingredient(index) : nullptr;
    // Without a cue the callers still go on to their wait. Past this point ingre cannot be null,
    // as a null station gives a null item, so the bowl can be read below without another test.
    if (!item) return;
    // Pot ingredients are tapped in; toppings and soups are carried to the bowl.
    if (index < NoodleIngre::kPotSlots) ShowCue(item->gameObject(), nullptr);
    else ShowCue(ingre->bowl ? ingre->bowl->gameObject() : nullptr, item->gameObject());
}

// The picker is live from the start of the step until the ingredient is in. The wait looks at the
// flag's state and not at a change of it, so the flag must be down on entry: lesson 0 adds
// ingredient 0 for both of its dishes, and a flag left up from the first would end the second step
// at once.
eng::Routine NoodleTutorial::WaitForIngreUpdate(int index) {
    if (ingre) ingre->SetPickerActive(index, true);
    SetHideGuide();
    CueIngredient(index);
    co_await WaitUntil([this, index] {
        if (!ingre) return true;
        // Both lists take the same ingredient index with no offset for the bowl, so topping 13 is
        // read at bowlAdd[13]. The list is fetched anew at each check, so no reference into it is
        // kept across the wait.
        const std::vector<bool>& flags = index < NoodleIngre::kPotSlots ? ingre->potAdd : ingre->bowlAdd;
        // An index outside the list reads as not added yet and keeps the step waiting, so a row
        // must name an ingredient that its list covers.
        return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
    });
    // Tested again because the wait also ends when there is no station.
    if (ingre) ingre->SetPickerActive(index, false);
}

// The index picks the picker and the cue but has no part in the end condition, which looks at the
// bowl alone.
eng::Routine NoodleTutorial::WaitForSoupUpdate(int index) {
    if (ingre) ingre->SetPickerActive(index, true);
    SetHideGuide();
    CueIngredient(index);
    // The bowl must already hold PrepareCode() on entry, or this is true at once and the step is
    // skipped over. WaitForPotTap ends on exactly that text, which is why the pot step comes
    // before the soup in each dish, with toppings in between that have to leave the text as it is.
    co_await WaitUntil([this] { return !ingre || !ingre->bowl || ingre->bowl->selfText != NoodleIngre::PrepareCode(); });
    if (ingre) ingre->SetPickerActive(index, false);
}

// Waits in two stages, so that the cue goes away when the pouring starts while the step itself
// lasts until the bowl holds the poured content. It does not count taps; the station's isTransfer
// and the bowl's text tell it how far the pot has come.
eng::Routine NoodleTutorial::WaitForPotTap() {
    SetHideGuide();
    // The pot takes taps from here until the last line of this routine turns its collider off
    // again, so the ingredient steps before and the topping steps after do not have to deal with
    // it.
    if (ingre && ingre->pot) ingre->pot->SetCollider(true);
    ShowCue(ingre && ingre->pot ? ingre->pot->gameObject() : nullptr, nullptr);
    // Once the basket pours there is nothing left to tap.
    co_await WaitUntil([this] { return !ingre || !ingre->bowl || ingre->isTransfer || ingre->bowl->selfText == NoodleIngre::PrepareCode(); });
    // The bowl text is part of the first condition too, so a pour that is over before isTransfer
    // was seen still gets here and the cue does not stay up.
    if (cue) cue->Hide();
    // When the text was already there this passes straight through; otherwise it holds the next
    // step back until the pour is done, as toppings and soup go into the filled bowl.
    co_await WaitUntil([this] { return !ingre || !ingre->bowl || ingre->bowl->selfText == NoodleIngre::PrepareCode(); });
    if (ingre && ingre->pot) ingre->pot->SetCollider(false);
}

// The book is static and shared by all instances, so its operations must not capture this: they
// get the running lesson as an argument when they are carried out. The small makers below are set
// up on every call, but they are put to use just once, while the book is first built.
const LessonBook& NoodleTutorial::Lessons() const {
    using namespace lesson;
    using T = NoodleTutorial;
    // Inside this function the plain name ingre means this step maker and hides the station
    // pointer of the same name; the operations below reach the station through t.ingre or l.ingre.
    const auto ingre = [](int i) { return Run(&T::WaitForIngreUpdate, i); };
    const auto soup = [](int s) { return Run(&T::WaitForSoupUpdate, s); };
    // Plate 0 holds the dish; then, the customer has it (a lost dish is made again from step
    // firstCook on, up to the serving step).
    const auto plated = [](int menu) {
        // The index is not checked, so menu must be a valid position in the menu list. The code is
        // read while the book is being built, and a later change to the definition would not reach
        // the lessons.
        const std::string code = NoodleDef().menus[static_cast<size_t>(menu)].code;
        // The code is captured by value because the operation stays in the static book long after
        // this maker has returned. The cast to T holds since this book is handed out by
        // NoodleTutorial's own Lessons().
        return Run([code](LessonFramework& l) {
            auto& t = static_cast<T&>(l);
            // The closed bowl carried onto plate 0.
            t.ShowCue(t.dish ? t.dish->gameObject() : nullptr, t.ingre && t.ingre->bowl ? t.ingre->bowl->gameObject() : nullptr);
            // The cue is set before the wait is handed back, so it is up while the player carries
            // the bowl.
            return l.WaitForCode(t.dish, code);
        });
    };
    // Both step numbers count from 0, while the comments on the rows count from 1. The first dish
    // of lesson 0 passes 2 and 9, which are the rows marked 3 (the noodles) and 10 (the serving
    // itself); its second dish passes 13 and 20 for the rows marked 14 and 21. Adding or removing
    // a row before them means changing these numbers too.
    const auto serve = [](int menu, size_t firstCook, size_t serveStep) {
        const std::string code = NoodleDef().menus[static_cast<size_t>(menu)].code;
        // Copies the code and both step numbers, as the operation runs when the maker's own
        // variables are gone.
        return Run([=](LessonFramework& l) {
            return l.WaitForServe(static_cast<T&>(l).dish, code, static_cast<int>(NoodleRef::OrderGetter), firstCook,
                                  serveStep);
        });
    };
    // Lets the bowl receive what is dropped on it. It goes ahead of the topping's wait in the same
    // step, because that wait can end only through an ingredient reaching the bowl.
    const LessonOp bowlOn = DoOn<T>([](T& l) {
        if (l.ingre && l.ingre->bowl) l.ingre->bowl->SetCollider(true);
    });
    // The lessons' steps are rows: the guide, the line's speaker, its Thai and English words and
    // what the step waits for.
    using Words = const std::string&;
    // The plain auto return type hands the step back by value even if Say returns a reference, so
    // the makers below can go on chaining onto a step that is still alive. Rows with several
    // lines, or with no guide, call Step() directly.
    const auto line = [](int guide, int speaker, Words th, Words en) { return Step().Guide(guide).Say({{speaker, th, en}}); };
    // The step lasts until the guide itself is tapped, which is why the order rows need no wait on
    // the station.
    const auto Order = [&](int g, int sp, Words th, Words en) { return line(g, sp, th, en).Then({TapGuide()}); };
    // The order guide was hidden with the first customer's money: its collider goes back on first.
    const auto NextOrder = [&](int g, int sp, Words th, Words en) {
        // The collider call names guide 0 and does not use g, so the order spot has to stay first
        // in the lesson's guide list and g has to be 0 here.
        return line(g, sp, th, en).Then({GuideCollider(0, true), TapGuide()});
    };
    // Needs no Hide() of its own, as WaitForIngreUpdate calls SetHideGuide when it starts; the
    // same goes for the topping, soup and pot rows.
    const auto Add = [&](int g, int sp, Words th, Words en, int i) { return line(g, sp, th, en).Then({ingre(i)}); };
    // For ingredients that go into the bowl, so it belongs after the pot row. Row 7 of lesson 0
    // spells out the same two operations because it has two lines to say.
    const auto Topping = [&](int g, int sp, Words th, Words en, int i) { return line(g, sp, th, en).Then({bowlOn, ingre(i)}); };
    const auto Soup = [&](int g, int sp, Words th, Words en, int i) { return line(g, sp, th, en).Then({soup(i)}); };
    const auto Pot = [&](int g, int sp, Words th, Words en) { return line(g, sp, th, en).Then({Run(&T::WaitForPotTap)}); };
    // The number after the words is the menu index and not a guide or an ingredient: lesson 0
    // plates menu 0 and then menu 2.
    const auto Plated = [&](int g, int sp, Words th, Words en, int menu) { return line(g, sp, th, en).Then({Hide(), plated(menu)}); };
    // Here menu, firstCook and serveStep follow the words in that order. All three are plain
    // numbers, so a swapped pair would still compile.
    const auto Serve = [&](int g, int sp, Words th, Words en, int menu, size_t firstCook, size_t serveStep) {
        return line(g, sp, th, en).Then({Hide(), serve(menu, firstCook, serveStep)});
    };
    // Waits on the same OrderGetter reference as the step that called the customer, but for the
    // opposite state: true there, false here. The next customer is thus called after the last
    // one's order is gone.
    const auto Money = [&](int g, int sp, Words th, Words en) {
        return line(g, sp, th, en).Then({Hide(), UntilRef(NoodleRef::OrderGetter, false)});
    };
    // Three sets of numbers have to agree in a row block. Guide numbers are positions in this
    // lesson's list in NoodleLessonGuides. The menu index stands in Call, Plated and Serve alike,
    // for example 4 in all three in lesson 3. The ingredient of an Add or Topping row should be
    // the one its guide points at: guide 6 of lesson 3 is Item(15), and its row adds 15.
    static const LessonBook book = {
        {0,
         {
             // 1
             Step()
                 .Say({{0, "ก๋วยเตี๋ยวเป็นอาหารข้างทาง\nที่ดังที่สุดอย่างหนึ่งของไทย", "Noodle is one of the most\nfamous Thai street food dishes."},
                       {1, "ทำง่าย มีน้ำซุป\nใส่เครื่องได้หลายอย่าง", "Easy to cook and featured\nin the soup with a variety of ingredients."},
                       {0, "มาลองทำกันเลย", "Let's try."},
                       {1, "มี 2 เมนู\nบะหมี่หมูแดง\nกับเส้นหมี่น้ำใส", "Egg noodles with grilled pork\nand Rice vermicelli in\nclear soup"},
                       {2, "เริ่มกันที่\nบะหมี่หมูแดงก่อน", "Let's begin with egg noodles\nwith grilled pork"},
                       {0, "ลูกค้ากำลังมา", "A customer is coming."}})
                 .Then({Call(2, {0}), UntilRef(NoodleRef::OrderGetter, true)}),
             // 2
             Order(0, 1, "ลูกค้าสั่ง\nบะหมี่หมูแดง 1 ที่", "1 serving of egg noodles\nwith grilled pork."),
             // 3
             Add(1, 0, "เริ่มจากลวกบะหมี่", "Begin with blanching egg noodles.", 4),
             // 4
             Add(2, 0, "ใส่ผัก", "Vegetables", 0),
             // 5
             Add(3, 1, "แล้วก็เกี๊ยว", "And wonton", 6),
             // 6
             Pot(4, 0, "แตะที่หม้อ 5 ครั้ง\nเพื่อลวกวัตถุดิบ\nให้สุก", "Tap the pot 5 times to\nblanch the ingredients until\nthey are cooked. "),
             // 7
             Step().Guide(5)
                 .Say({{0, "ตักของที่ลวกสุกแล้วใส่ชาม", "Bring the cooked ingredients and pour them into the bowl."},
                       {0, "ต่อไปโรยหน้าด้วยหมูแดง", "Next is the toppings. Grilled pork"}})
                 .Then({bowlOn, ingre(13)}),
             // 8
             Soup(6, 1, "แล้วปิดท้ายด้วยน้ำซุปใส", "And finish with pouring the clear soup.", 19),
             // 9
             Plated(7, 0, "วางชามบะหมี่หมูแดงลงบนจาน", "Place the egg noodles with grilled pork bowl on the plate. ", 0),
             // 10
             Serve(8, 0, "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.", 0, 2, 9),
             // 11
             Money(0, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."),
             // 12
             Step()
                 .Say({{1, "ต่อไปลองทำ\nเส้นหมี่น้ำใสกัน", "Next, let's try rice vermicelli\nin clear soup"},
                       {2, "ลูกค้าคนที่ 2 มาแล้ว", "The next customer is here."}}).Wait(2)
                 .Then({Call(2, {2}), UntilRef(NoodleRef::OrderGetter, true)}),
             // 13
             NextOrder(0, 0, "ลูกค้าสั่ง\nเส้นหมี่น้ำใส 1 ที่", "1 serving of rice vermicelli\nin clear soup"),
             // 14
             Add(9, 1, "เริ่มจากลวก\nเส้นหมี่", "Begin with blanching rice\nvermicelli.", 3),
             // 15
             Add(2, 0, "ใส่ผัก", "Vegetables", 0),
             // 16
             Add(10, 0, "ลูกชิ้นปลา", "Fish balls", 8),
             // 17
             Add(11, 1, "ใส่หมูสับ", "Add minced pork", 9),
             // 18
             Pot(4, 0, "แตะที่หม้อ 5 ครั้ง\nเพื่อลวกวัตถุดิบ\nให้สุก", "Tap the pot 5 times to\nblanch the ingredients until\nthey are cooked. "),
             // 19
             Soup(6, 1, "แล้วปิดท้ายด้วย\nน้ำซุปใส", "And finish with pouring the\nclear soup.", 19),
             // 20
             Plated(12, 0, "วางชาม\nเส้นหมี่น้ำใสลงบนจาน", "Place the rice vermicelli in\nclear soup bowl on the plate. ", 2),
             // 21
             Serve(13, 1, "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.", 2, 13, 20),
             // 22
             Money(0, 0, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."),
             // 23
             Step()
                 .Say({{2, "ต่อไปลองเปิดร้าน\nขายกันเลย", "Next, let's try to open the\nstall."}}).Wait(2)
                 .Then({Finish()}),
         }},
        {1,
         {
             // 1
             Step()
                 .Say({{1, "วันนี้มาลองเมนูที่\nรสชาติหลากหลายกัน", "Today we will try a menu\nthat has a variety of tastes."},
                       {2, "ลูกค้ากำลังมา", "A customer is coming."}}).Wait(2)
                 .Then({Call(2, {1}), UntilRef(NoodleRef::OrderGetter, true)}),
             // 2
             Order(0, 1, "ลูกค้าสั่ง\nเส้นเล็กเป็ดพะโล้ 1 ที่", "1 serving of thin rice noodles\nwith stewed duck"),
             // 3
             Add(1, 0, "เริ่มจากลวก\nเส้นเล็ก", "Begin with blanching thin\nrice noodles.", 5),
             // 4
             Add(2, 0, "ใส่ผัก", "Vegetables", 0),
             // 5
             Add(3, 1, "ใส่เครื่องในกับเลือดหมู", "Add offal and pork blood", 7),
             // 6
             Pot(4, 0, "แตะที่หม้อ 5 ครั้ง\nเพื่อลวกวัตถุดิบ\nให้สุก", "Tap the pot 5 times to\nblanch the ingredients until\nthey are cooked. "),
             // 7
             Topping(5, 1, "ต่อไปใส่เนื้อเป็ดพะโล้", "Next, add boiled duck meat.", 14),
             // 8
             Soup(6, 0, "แล้วปิดท้ายด้วย\nน้ำซุปข้น", "And finish with pouring the\ncreamy soup.", 18),
             // 9
             Plated(7, 1, "วางชาม\nเส้นเล็กเป็ดพะโล้\nลงบนจาน", "Place the thin rice noodles\nwith stewed duck bowl on\nthe plate. ", 1),
             // 10
             Serve(8, 0, "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.", 1, 2, 9),
             // 11
             Money(0, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."),
             // 12
             Step()
                 .Say({{2, "โอเค เปิดร้านขายกันต่อเลย", "Okey, let's continue our stall."}}).Wait(2)
                 .Then({Finish()}),
         }},
        {2,
         {
             // 1
             Step()
                 .Say({{1, "วันนี้มาลองอีกเมนู\nที่คนชอบกินกันเยอะ", "Today, let's try another\npopular dish."},
                       {2, "ลูกค้ากำลังมา", "A customer is coming."}}).Wait(2)
                 .Then({Call(2, {3}), UntilRef(NoodleRef::OrderGetter, true)}),
             // 2
             Order(0, 1, "ลูกค้าสั่ง\nก๋วยจั๊บน้ำข้น 1 ที่", "1 serving of rolled rice\nnoodles in five-spices broth"),
             // 3
             Add(1, 0, "เริ่มจากลวก\nเส้นก๋วยจั๊บ", "Begin with blanching roll rice\nnoodles.", 1),
             // 4
             Add(2, 0, "ใส่ผัก", "Vegetables", 0),
             // 5
             Add(3, 1, "ใส่เครื่องในกับเลือดหมู", "Add offal and pork blood", 7),
             // 6
             Pot(4, 0, "แตะที่หม้อ 5 ครั้ง\nเพื่อลวกวัตถุดิบ\nให้สุก", "Tap the pot 5 times to\nblanch the ingredients until\nthey are cooked. "),
             // 7
             Topping(5, 1, "ใส่หมูกรอบ เต้าหู้\nกับไข่ต้มไว้ด้านบน", "Add crispy pork, tofu, and\negg on the top.", 11),
             // 8
             Soup(6, 0, "แล้วปิดท้ายด้วย\nน้ำซุปข้น", "And finish with pouring the\ncreamy soup.", 18),
             // 9
             Plated(7, 1, "วางชาม\nก๋วยจั๊บน้ำข้น\nลงบนจาน", "Place the rolled rice noodles\nin five-spices broth bowl on\nthe plate.", 3),
             // 10
             Serve(8, 0, "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.", 3, 2, 9),
             // 11
             Money(0, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."),
             // 12
             Step()
                 .Say({{2, "โอเค เปิดร้านขายกันต่อเลย", "Okey, let's continue our stall."}}).Wait(2)
                 .Then({Finish()}),
         }},
        {3,
         {
             // 1
             Step()
                 .Say({{1, "นี่คือเมนู\nเส้นใหญ่เย็นตาโฟ\nมาลองทำกัน", "Here is a menu of flat rice\nnoodles with yentafo sauce.\nLet's try."},
                       {2, "ลูกค้ากำลังมา", "A customer is coming."}}).Wait(2)
                 .Then({Call(2, {4}), UntilRef(NoodleRef::OrderGetter, true)}),
             // 2
             Order(0, 1, "ลูกค้าสั่ง\nเส้นใหญ่เย็นตาโฟ 1 ที่", "1 serving of flat rice noodles\nwith yentafo sauce"),
             // 3
             Add(1, 0, "เริ่มจากลวก\nเส้นใหญ่", "Begin with blanching flat\nrice noodles.", 2),
             // 4
             Add(2, 0, "ใส่ผัก", "Vegetables", 0),
             // 5
             Add(3, 1, "ลูกชิ้นปลา", "Fish balls", 8),
             // 6
             Add(4, 0, "เครื่องในกับเลือดหมู", "offal and pork blood", 7),
             // 7
             Pot(5, 1, "แตะที่หม้อ 5 ครั้ง\nเพื่อลวกวัตถุดิบ\nให้สุก", "Tap the pot 5 times to\nblanch the ingredients until\nthey are cooked. "),
             // 8
             Topping(6, 0, "ใส่เกี๊ยวทอด\nโรยหน้า", "Add fried wontons as the\ntopping.", 15),
             // 9
             Topping(7, 0, "ราดซอสเย็นตาโฟ\nสีแดงๆ", "Topped with red Yentafo\nsauce", 17),
             // 10
             Soup(8, 1, "แล้วปิดท้ายด้วย\nน้ำซุปใส", "And finish with pouring\nthe clear soup.", 19),
             // 11
             Plated(9, 1, "วางชาม\nเส้นใหญ่เย็นตาโฟ\nลงบนจาน", "Place the flat rice noodles\nwith yentafo sauce bowl on\nthe plate. ", 4),
             // 12
             Serve(10, 0, "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.", 4, 2, 11),
             // 13
             Money(0, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."),
             // 14
             Step()
                 .Say({{2, "โอเค เปิดร้านขายกันต่อเลย", "Okey, let's continue our stall."}}).Wait(2)
                 .Then({Finish()}),
         }},
        {4,
         {
             // 1
             Step()
                 .Say({{1, "เมนูต้มยำ\nเผ็ดร้อนอร่อยๆ\nมาลองทำกัน", "A delicious hot and spicy\ntom yum menu,\nlet's try it."},
                       {2, "ลูกค้ากำลังมา", "A customer is coming."}}).Wait(2)
                 .Then({Call(2, {5}), UntilRef(NoodleRef::OrderGetter, true)}),
             // 2
             Order(0, 1, "ลูกค้าสั่ง\nเส้นเล็กต้มยำ 1 ที่", "1 serving of thin rice noodles\nin tom yum soup"),
             // 3
             Add(1, 0, "เริ่มจากลวก\nเส้นเล็ก", "Begin with blanching thin\nrice noodles.", 5),
             // 4
             Add(2, 0, "ใส่ผัก", "Vegetables", 0),
             // 5
             Add(3, 1, "ลูกชิ้นปลา", "Fish balls", 8),
             // 6
             Add(4, 0, "แล้วก็เครื่องใน", "And offal", 7),
             // 7
             Pot(5, 1, "แตะที่หม้อ 5 ครั้ง\nเพื่อลวกวัตถุดิบ\nให้สุก", "Tap the pot 5 times to\nblanch the ingredients until\nthey are cooked. "),
             // 8
             Topping(6, 0, "ใส่เกี๊ยวทอด\nโรยหน้า", "Add fried wontons as the\ntopping.", 15),
             // 9
             Topping(7, 1, "ใส่เครื่องต้มยำ\nแล้วบีบมะนาว", "Add tom yum ingredients and\nsqueeze the lemon.", 12),
             // 10
             Soup(8, 0, "แล้วปิดท้ายด้วย\nน้ำซุปใส", "And finish with pouring the\nclear soup.", 19),
             // 11
             Plated(9, 1, "วางชาม\nเส้นเล็กต้มยำ\nลงบนจาน", "Place the thin rice noodles in\ntom yum soup bowl on the\nplate.", 5),
             // 12
             Serve(10, 0, "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.", 5, 2, 11),
             // 13
             Money(0, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."),
             // 14
             Step()
                 .Say({{2, "ไปเปิดร้านขายกันต่อเลย", "Okay, let’s keep running the stall."}}).Wait(2)
                 .Then({Finish()}),
         }},
        {5,
         {
             // 1
             Step()
                 .Say({{1, "วันนี้เพิ่ม\nเมนูใหม่กัน", "Today, we will add a new\nmenu."},
                       {2, "ลูกค้ากำลังมา", "A customer is coming."}}).Wait(2)
                 .Then({Call(2, {6}), UntilRef(NoodleRef::OrderGetter, true)}),
             // 2
             Order(0, 1, "ลูกค้าสั่ง\nเส้นใหญ่น้ำตก 1 ที่", "1 serving of flat rice\nboatnoodles."),
             // 3
             Add(1, 0, "เริ่มจากลวก\nเส้นใหญ่", "Begin with blanching flat\nrice noodles.", 2),
             // 4
             Add(2, 1, "ใส่ผัก", "Vegetables", 0),
             // 5
             Add(3, 0, "ลูกชิ้นปลา", "Fish balls", 8),
             // 6
             Add(4, 1, "เครื่องใน", "offal", 7),
             // 7
             Add(5, 0, "แล้วก็หมูสไลซ์", "And pork slides", 10),
             // 8
             Pot(6, 0, "แตะที่หม้อ 5 ครั้ง\nเพื่อลวกวัตถุดิบ\nให้สุก", "Tap the pot 5 times to\nblanch the ingredients until\nthey are cooked. "),
             // 9
             Topping(7, 1, "ใส่เกี๊ยวทอด\nโรยหน้า", "Add fried wontons as the\ntopping.", 15),
             // 10
             Topping(8, 0, "ใส่เลือดหมู", "Add pork blood", 16),
             // 11
             Soup(9, 1, "แล้วปิดท้ายด้วย\nน้ำซุปใส", "And finish with pouring the\nclear soup.", 19),
             // 12
             Plated(10, 1, "วางชามเส้นใหญ่น้ำตก\nลงบนจาน", "Place the flat rice boat\nnoodles bowl on the plate. ", 6),
             // 13
             Serve(11, 0, "จากนั้นหยิบจาน\nลากไปให้ลูกค้า\nที่รูปอาหารได้เลย", "Then, grab the plate, and\ndrag to the customer at the\nfood icon.", 6, 2, 12),
             // 14
             Money(0, 1, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเพื่อรับเงิน", "A very satisfied customer.\nTap on the money icon to receive money."),
             // 15
             Step()
                 .Say({{2, "เยี่ยมมาก พร้อมเป็น\nเจ้าของร้านเต็มตัวแล้ว", "Awesome. You are ready to\nbe the owner of the stall."}}).Wait(2)
                 .Then({Finish()}),
         }},
    };
    // Static storage keeps this reference good for the rest of the run.
    return book;
}

// Built once from the base class's table and the book, so the first call is also what can trigger
// the building of the book. The returned pointer stays valid afterwards.
const eng::MethodTable* NoodleTutorial::Methods() const {
    // The base is named explicitly: a plain Methods() call would come back to this override while
    // its static is still being set up.
    static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
    return &t;
}

// The base class's part goes first, then the two pointers this class adds. Another object pointer
// added to the class belongs in this call as well.
void NoodleTutorial::RemapCopy(const eng::CopyMap& m) {
    LessonFramework::RemapCopy(m);
    m(ingre, dish);
}
