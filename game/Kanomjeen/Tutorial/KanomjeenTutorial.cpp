/*
 * Scripts the stall's first lesson as a list of steps and supplies the waits that are special to
 * it. The framework's lesson book holds the spoken lines, guides and actions, while
 * WaitForDishUpdate opens one shelf item at a time and polls plate 0 until its code matches the
 * step. The codes come from the same KanomjeenDish builders that the plates use, so lesson and
 * play can't drift apart. If the plate is emptied midway, the wait asks the framework to remake
 * the dish. OnStartTutorial has to run first, since it finds the picker and the plate that the
 * waits use.
 */
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "engine/core/ui_rect.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Main/GlobalSettings.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonCue.h"

namespace {

// Positions count from 0 in the step list, so the step marked 3 in the script is 2 here. Adding or
// removing a step before it means changing both constants.
constexpr size_t kFirstCookStep = 2;  // "Tap rice noodles on a plate."
// The step marked 8 in the script, right after the five cooking steps at positions 2 to 6.
constexpr size_t kServeStep = 7;      // "Then drag to sent to the customer"

using G = KanomjeenGuide;
using R = KanomjeenRef;

// The lesson's dish is menu 0, green curry with the egg before the chilies.
std::string Green() { return KanomjeenDish::CurryName(KanomjeenDef().ingredients[0].code); }
// Shelf item 10 is "4_egg_3", which gives "egg", the name a plate code holds after that topping.
std::string Egg() { return KanomjeenDish::ToppingName(KanomjeenDef().ingredients[10].code); }
// The finished code of menu 0, "Dish|5|0|greenCurry|Done". It is both what the last cooking step
// waits for and what is served.
std::string LessonDish() { return KanomjeenDef().menus[0].code; }

void SetBlocking(eng::CanvasGroup* g, bool on) {
    // A missing group is ignored.
    if (g) g->blocksRaycasts = on;
}

}  // namespace

void KanomjeenTutorial::OnStartTutorial(eng::Transform*) {
    GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
    // Both pointers are set afresh at each start, so nothing from an earlier stall instance is
    // kept.
    picker = stall ? stall->kanomjeenPicker : nullptr;
    dishListener = nullptr;
    // The lesson follows plate 0 alone. Items go to the first fitting plate in plate order, so
    // with all plates empty the noodles land there.
    if (stall && stall->kanomjeenDish && stall->kanomjeenDish->dishGroup &&
        stall->kanomjeenDish->dishGroup->childCount() > 0)
        dishListener = stall->kanomjeenDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
}

// A plate that has been cleared carries the empty code again; without a listener nothing counts as
// lost.
bool KanomjeenTutorial::LessonDishLost() const { return dishListener && dishListener->selfText == KanomjeenDish::EmptyCode(); }

eng::Routine KanomjeenTutorial::WaitForDishUpdate(std::string waitText, int ingre) {
    // The step is read from the awaited code, for example 3 for the vegetables, and later tells
    // which lesson steps have to be repeated.
    const int step = KanomjeenDish::DishStep(waitText);
    // Kept as one action because it is needed twice: at the start, and again after a remake, when
    // the item has been closed.
    auto open = [this, ingre] {
        if (picker) picker->SetPickerActive(ingre, true);
        SetHideGuide();
        if (dishListener) dishListener->SetCollider(true);
    };
    open();
    while (!dishListener || dishListener->selfText != waitText) {
        // Step 1 is left out because the plate is rightly empty while the lesson waits for
        // noodles. From step 2 on, an empty plate means the food is gone.
        if (step > 1 && LessonDishLost()) {
            // The awaited item is closed first, so that it can't be pressed while the earlier
            // steps are made again.
            if (picker) picker->SetPickerActive(ingre, false);
            ++remakes;
            eng::Log("Lesson dish lost: making it again");
            // The second argument is the position of the waiting step itself. For the vegetables,
            // step 3, it is 2 + 3 - 1 = 4, with noodles at 2 and curry at 3 before it.
            co_await Remake(kFirstCookStep, kFirstCookStep + static_cast<size_t>(step) - 1);
            open();
            // Checks the plate again at once, without letting a frame pass.
            continue;
        }
        co_await eng::EndOfFrame();
    }
    // Closed once the plate has the right code, so the same item can't be added again during the
    // next steps.
    if (picker) picker->SetPickerActive(ingre, false);
}

eng::Routine KanomjeenTutorial::WaitForServe() {
    // Passes on the plate, the code it must carry, the order reference and the range from the
    // first cooking step to the serving step.
    return LessonFramework::WaitForServe(dishListener, LessonDish(), static_cast<int>(R::OrderGetter), kFirstCookStep,
                                         kServeStep);
}

eng::Routine KanomjeenTutorial::WaitForShopfront() {
    // Until the pause panel has gone: the book is closed first, then the panel, the cue on each
    // in turn.
    auto at = [this](R r) { return static_cast<size_t>(r) < refObj.size() ? refObj[static_cast<size_t>(r)].get() : nullptr; };
    auto* book = RefAs<eng::CanvasGroup>(R::Book);
    // A pause panel that is missing or inactive ends the wait.
    while (at(R::PausePanel) && at(R::PausePanel)->activeInHierarchy()) {
        // The book counts as open while its group is interactable, so the cue sits on its close
        // button first and moves to Resume afterwards.
        eng::GameObject* on = at(book && book->interactable ? R::BookClose : R::Resume);
        // The cue is shown anew only when its target changes, not on every frame.
        if (cue && cue->target.get() != on) ShowCue(on, nullptr);
        co_await eng::EndOfFrame();
    }
}

// The book is built once and shared by all instances. That works because its actions hold member
// function pointers and get the lesson passed in, and never capture this. The single entry, 0,
// matches the stall's one lesson stage. The cooking steps wait for codes of plate steps 1, 2, 3, 4
// and 5 in turn; egg comes before chilies, so the fourth code must name the egg and the fifth is
// the finished menu.
const LessonBook& KanomjeenTutorial::Lessons() const {
    using namespace lesson;
    using T = KanomjeenTutorial;
    // The number is the shelf index of the item to open, not the plate step: noodles are 7 on the
    // shelf but make step 1.
    const auto dish = [](std::string code, int ingre) { return Run(&T::WaitForDishUpdate, std::move(code), ingre); };
    // While the lesson's canvas blocks raycasts it catches the presses; turned off, they can reach
    // the controls beneath it.
    const auto lessonBlocks = [](bool on) { return Do([on](LessonFramework& l) { SetBlocking(l.selfCanvas, on); }); };
    static const LessonBook book = {
        {0,
         {
             // 1
             Step()
                 .Say({
                     {0, "ยินดีด้วยนะ ได้เปิดร้านแรกแล้ว", 0, "Congratulations for your first stall."},
                     {0, "มาดูเมนูของ\nร้านขนมจีนกันเถอะ", 0, "Let's have a look at\nKhanom chin stall menu"},
                     {0, "เรามีเส้นขนมจีน\nแกงเขียวหวาน และน้ำพริก", 1,
                      "We got rice noodles, green\ncurry and sweet chilli paste\ncurry"},
                     {1, "แล้วก็มีผักสด พริกแห้ง\nกับไข่ต้มด้วย", 1, "Along with fresh vegetables,\ndried chilies and boiled eggs"},
                     {1, "วิธีทำคือวางเส้นขนมจีน\nลงบนจาน แล้วราดน้ำยา", 2,
                      "Prepare by placing rice\nnoodles on a plate, pouring\na curry sauce."},
                     {0, "ตามด้วยผักสด พริกแห้ง\nและไข่ต้ม", 2, "Followed by fresh vegetables, dried chilies and boiled eggs"},
                     {2, "ลูกค้ามาแล้ว", 0, "A customer is here."},
                 })
                 .Extra({0}, {})
                 .Then({Call(2, {0}), UntilRef(R::OrderGetter, true)}),
             // 2
             Step().Guide(G::Order).Say({{1, "ขนมจีนเขียวหวาน\n1 ที่", "One green curry khanom\nchin."}}).Wait(1).Then({TapGuide()}),
             // 3 to 7: one shelf item each, on plate 0
             Step()
                 .Guide(G::Noodles)
                 .Say({{0, "ทำตามขั้นตอนนะ\nแตะที่เส้นขนมจีนเพื่อใส่จาน", "Follow the steps,\nTap rice noodles on a plate."}})
                 .Then({dish(KanomjeenDish::NoodleCode(), 7)}),
             Step()
                 .Guide(G::GreenCurry)
                 .Say({{1, "แตะเพื่อราดน้ำแกงเขียวหวาน", "Tap to pour green curry sauce"}}).Wait(1)
                 .Then({dish(KanomjeenDish::CurryCode("0", Green()), 0)}),
             Step()
                 .Guide(G::Vegetables)
                 .Say({{0, "แตะที่ผักสด", "Tap on fresh vegetables"}})
                 .Then({dish(KanomjeenDish::VegetableCode("0", Green()), 8)}),
             Step().Guide(G::Egg).Say({{0, "ไข่ต้ม", "Boiled egg"}}).Then({dish(KanomjeenDish::ToppingCode("0", Green(), Egg()), 10)}),
             Step().Guide(G::Chilies).Say({{0, "และพริกแห้ง", "And dried chilies "}}).Then({dish(LessonDish(), 9)}),
             // 8
             Step()
                 .Guide(G::Serve)
                 .Say({{1, "แล้วลากไปเสิร์ฟให้ลูกค้า", "Then drag to sent to the customer"}})
                 .Then({Hide(), Run(&T::WaitForServe)}),
             // 9
             Step()
                 .Guide(G::Money)
                 .Say({{2, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเลย", "A very satisfied customer.\nTap money icon."}}).Wait(2)
                 .Then({Hide(), HideBox(), UntilRef(R::OrderGetter, false)}),
             // 10
             Step()
                 .Guide(G::Curries)
                 .Say({
                     LessonLine::TH(0, "ขนมจีนแต่ละเมนูต่างกันที่น้ำยา\nเปลี่ยนน้ำยาก็ได้เมนูใหม่"),
                     LessonLine::EN(0, "With Khanom chin, the variety\nis in the curry sauce poured\non rice noodles."),
                     LessonLine::EN(0, "For other menu, changing the\ncurry sauce."),
                 })
                 .Then({TapGuide()}),
             // 11
             Step()
                 .Guide(G::Toppings)
                 .Say({{0, "จากนั้นใส่เครื่องเคียง\nเหมือนเดิม", "Then put in various\nside dishes as before."}})
                 .Then({TapGuide()}),
             // 12
             Step().Before({Hide()}).Say({
                 LessonLine::TH(0, "ถ้าไม่แน่ใจเรื่องเมนู\nเรามีสูตรของทุกเมนูให้ดูนะ"),
                 LessonLine::EN(0, "If in doubt about the menu"),
                 LessonLine::EN(0, "We have recipe of each\nmenu."),
             }),
             // 13: the pause button
             Step()
                 .Before({Do([](LessonFramework& l) {
                     // Only makes the bar visible, so that the guide has something to point at. It
                     // accepts presses later, once the line has been said.
                     if (auto* hud = l.RefAs<eng::CanvasGroup>(R::Hud)) hud->alpha = 1;
                 })})
                 .Guide(G::Pause)
                 .Say({{1, "กดปุ่มหยุดชั่วคราว", "Press pause button"}}).Wait(1)
                 .Then({Do([](LessonFramework& l) {
                            if (auto* hud = l.RefAs<eng::CanvasGroup>(R::Hud)) {
                                // Both flags are needed for the pause button to work: one lets the
                                // controls respond, the other lets presses land on them.
                                hud->interactable = true;
                                hud->blocksRaycasts = true;
                            }
                            // The lesson's own canvas must step aside too, or the press would
                            // never reach the pause button and the wait for the panel could not
                            // end.
                            SetBlocking(l.selfCanvas, false);
                        }),
                        UntilActive(R::PausePanel, true)}),
             // 14: the recipe book
             Step()
                 .Before({Hide(), lessonBlocks(true)})
                 .Say({{1, "แล้วแตะที่สูตรอาหาร", "Then tap Recipe"}}).Wait(1)
                 .Then({Hide(), lessonBlocks(false), TapOn(RefObject(R::Recipe), Until([](LessonFramework& l) {
                            // The same sign of an open book that WaitForShopfront uses. If the
                            // group is missing, the condition stays false.
                            auto* book = l.RefAs<eng::CanvasGroup>(R::Book);
                            return book && book->interactable;
                        }))}),
             // 15
             Step()
                 .Before({lessonBlocks(true)})
                 .Say({
                     {0, "สูตรอาหารจะแสดงทุกเมนู\nที่ทำได้ในด่านนี้", "Recipe show all menu\nwe can cook in this stage."},
                     {1, "ยิ่งด่านสูง เมนูก็ยิ่งเยอะ\nบางเมนูก็ใช้วัตถุดิบมากขึ้น",
                      "The menu will increase with\nthe higher stage."},
                     LessonLine::EN(0, "Some menus, there will be\nmore complex ingredients."),
                     LessonLine::TH(0, "กลับไปที่หน้าร้านกันเถอะ"),
                     LessonLine::EN(0, "Let's go back to the\nshopfront."),
                 })
                 .Close()
                 .Then({Do([](LessonFramework& l) {
                            // Blocking was on while the recipe lines were spoken; it has to end
                            // before the player is asked to close anything.
                            SetBlocking(l.selfCanvas, false);
                            // Both buttons are enabled before WaitForShopfront starts, because
                            // that wait ends only when the pause panel has gone, which takes
                            // closing the book and then resuming.
                            for (R r : {R::BookClose, R::Resume})
                                if (auto* b = l.RefAs<eng::Button>(r)) b->interactable = true;
                        }),
                        Run(&T::WaitForShopfront)}),
             // 16
             Step()
                 .Before({lessonBlocks(true)})
                 .Say({{2, "เปิดร้านกันเลย", "Let's open the stall."}}).Wait(2)
                 .Then({Finish()}),
         }},
    };
    return book;
}

const eng::MethodTable* KanomjeenTutorial::Methods() const {
    // Built on first use from the framework's methods and this lesson book, then shared; the
    // pointer returned stays valid because the table is static.
    static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
    return &t;
}

void KanomjeenTutorial::RemapCopy(const eng::CopyMap& m) {
    // The base class remaps its own references first; the two pointers found in OnStartTutorial
    // follow, so that a copy doesn't keep watching the original's plate.
    LessonFramework::RemapCopy(m);
    m(picker, dishListener);
}
