#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Main/GlobalSettings.h"

namespace {

const std::string kEmptyDish = "Dish|0|-1|Empty";
const std::string kDoneDish = "Dish|5|0|greenCurry|Done";
constexpr size_t kFirstCookStep = 2;  // "Tap rice noodles on a plate."
constexpr size_t kServeStep = 7;      // "Then drag to sent to the customer"

template <class T>
T* RefComponent(const LessonFramework& l, size_t r) {
    if (r >= l.refObj.size() || !l.refObj[r]) return nullptr;
    return l.refObj[r]->GetComponent<T>();
}

void SetBlocking(eng::CanvasGroup* g, bool on) {
    if (g) g->blocksRaycasts = on;
}

}  // namespace

void KanomjeenTutorial::OnStartTutorial(eng::Transform*) {
    GameKanomjeenMain* stall = GameKanomjeenMain::main.get();
    picker = stall ? stall->kanomjeenPicker : nullptr;
    dishListener = nullptr;
    if (stall && stall->kanomjeenDish && stall->kanomjeenDish->dishGroup &&
        stall->kanomjeenDish->dishGroup->childCount() > 0)
        dishListener = stall->kanomjeenDish->dishGroup->GetChild(0)->gameObject()->GetComponent<InteractListener>();
}

void KanomjeenTutorial::CreateFixRequest(int slot, const std::vector<int>& menu) {
    if (GameKanomjeenMain* stall = GameKanomjeenMain::main.get()) stall->CreateFixRequest(slot, menu);
    else LessonFramework::CreateFixRequest(slot, menu);
}

bool KanomjeenTutorial::LessonDishLost() const { return dishListener && dishListener->selfText == kEmptyDish; }

bool KanomjeenTutorial::CustomerServed() const {
    InteractListener* getter = RefComponent<InteractListener>(*this, 0);
    CustomerContoller* place = getter ? getter->GetComponentInParent<CustomerContoller>() : nullptr;
    return place && !place->hasMenu;
}

eng::Routine KanomjeenTutorial::WaitForDishUpdate(std::string waitText, int ingre) {
    const int step = KanomjeenDish::DishStep(waitText);
    auto open = [this, ingre] {
        if (picker) picker->SetPickerActive(ingre, true);
        SetHideGuide();
        if (dishListener) dishListener->SetCollider(true);
    };
    open();
    while (!dishListener || dishListener->selfText != waitText) {
        if (step > 1 && LessonDishLost()) {
            if (picker) picker->SetPickerActive(ingre, false);
            ++remakes;
            eng::Log("Lesson dish lost: making it again");
            co_await Remake(kFirstCookStep + static_cast<size_t>(step) - 1);
            open();
            continue;
        }
        co_await eng::EndOfFrame();
    }
    if (picker) picker->SetPickerActive(ingre, false);
}

eng::Routine KanomjeenTutorial::WaitForServe() {
    while (true) {
        if (!dishListener) co_return;
        if (dishListener->selfText != kDoneDish) {
            if (CustomerServed()) co_return;
            ++remakes;
            eng::Log("Lesson dish lost: making it again");
            co_await Remake(kServeStep);
            SetHideGuide();
            continue;
        }
        co_await eng::EndOfFrame();
    }
}

eng::Routine KanomjeenTutorial::Remake(size_t lastStep) {
    const LessonBook& book = Lessons();
    auto it = book.find(0);
    if (it == book.end() || lastStep >= it->second.size()) co_return;
    const Lesson& steps = it->second;
    const LessonLang lang = GlobalSettings::lang == "TH" ? LessonLang::TH : LessonLang::EN;
    for (size_t i = kFirstCookStep; i < lastStep; ++i) {
        for (const LessonOp& op : steps[i].before) co_await RunOp(op);
        co_await SayStep(steps[i], lang);
        for (const LessonOp& op : steps[i].then) co_await RunOp(op);
    }
    co_await SayStep(steps[lastStep], lang);
}

const LessonBook& KanomjeenTutorial::Lessons() const {
    using namespace lesson;
    using T = KanomjeenTutorial;
    const auto dish = [](const char* code, int ingre) { return Run(&T::WaitForDishUpdate, std::string(code), ingre); };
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
                 .Then({Call(2, {0}), UntilRef(0, true)}),
             // 2
             Step().Guide(0).Say({{1, "ขนมจีนเขียวหวาน\n1 ที่", "One green curry khanom\nchin."}}).Then({TapGuide()}),
             // 3 to 7: one shelf item each, on plate 0
             Step()
                 .Guide(1)
                 .Say({{0, "ทำตามขั้นตอนนะ\nแตะที่เส้นขนมจีนเพื่อใส่จาน", "Follow the steps,\nTap rice noodles on a plate."}})
                 .Then({dish("Dish|1|-1|noodle", 7)}),
             Step()
                 .Guide(2)
                 .Say({{1, "แตะเพื่อราดน้ำแกงเขียวหวาน", "Tap to pour green curry sauce"}})
                 .Then({dish("Dish|2|0|greenCurry", 0)}),
             Step()
                 .Guide(3)
                 .Say({{0, "แตะที่ผักสด", "Tap on fresh vegetables"}})
                 .Then({dish("Dish|3|0|greenCurry|vegetable", 8)}),
             Step().Guide(4).Say({{0, "ไข่ต้ม", "Boiled egg"}}).Then({dish("Dish|4|0|greenCurry|egg", 10)}),
             Step().Guide(5).Say({{0, "และพริกแห้ง", "And dried chilies "}}).Then({dish("Dish|5|0|greenCurry|Done", 9)}),
             // 8
             Step()
                 .Guide(6)
                 .Say({{1, "แล้วลากไปเสิร์ฟให้ลูกค้า", "Then drag to sent to the customer"}})
                 .Then({Hide(), Run(&T::WaitForServe)}),
             // 9
             Step()
                 .Guide(7)
                 .Say({{2, "ลูกค้าพอใจมาก\nแตะที่รูปเงินเลย", "A very satisfied customer.\nTap money icon."}})
                 .Then({Hide(), HideBox(), UntilRef(0, false)}),
             // 10
             Step()
                 .Guide(8)
                 .Say({
                     LessonLine::TH(0, "ขนมจีนแต่ละเมนูต่างกันที่น้ำยา\nเปลี่ยนน้ำยาก็ได้เมนูใหม่"),
                     LessonLine::EN(0, "With Khanom chin, the variety\nis in the curry sauce poured\non rice noodles."),
                     LessonLine::EN(0, "For other menu, changing the\ncurry sauce."),
                 })
                 .Then({TapGuide()}),
             // 11
             Step()
                 .Guide(9)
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
                     if (auto* hud = RefComponent<eng::CanvasGroup>(l, 2)) hud->alpha = 1;
                 })})
                 .Guide(10)
                 .Say({{1, "กดปุ่มหยุดชั่วคราว", "Press pause button"}})
                 .Then({Do([](LessonFramework& l) {
                            if (auto* hud = RefComponent<eng::CanvasGroup>(l, 2)) {
                                hud->interactable = true;
                                hud->blocksRaycasts = true;
                            }
                            SetBlocking(l.selfCanvas, false);
                        }),
                        UntilActive(3, true)}),
             // 14: the recipe book
             Step()
                 .Before({Hide(), lessonBlocks(true)})
                 .Say({{1, "แล้วแตะที่สูตรอาหาร", "Then tap Recipe"}})
                 .Then({Hide(), lessonBlocks(false), Until([](LessonFramework& l) {
                            auto* book = RefComponent<eng::CanvasGroup>(l, 4);
                            return book && book->interactable;
                        })}),
             // 15
             Step()
                 .Before({lessonBlocks(true)})
                 .Say({
                     {0, "สูตรอาหารจะแสดงทุกเมนู\nที่ทำได้ในด่านนี้", "Recipe show all menu\nwe can cook in this stage."},
                     {1, "ยิ่งด่านสูง เมนูก็ยิ่งเยอะ\nบางเมนูก็ใช้วัตถุดิบหลายอย่างขึ้น",
                      "The menu will increase with\nthe higher stage."},
                     LessonLine::EN(0, "Some menus, there will be\nmore complex ingredients."),
                     LessonLine::TH(0, "กลับไปที่หน้าร้านกันเถอะ"),
                     LessonLine::EN(0, "Let's go back to the\nshopfront."),
                 })
                 .Close()
                 .Then({Do([](LessonFramework& l) {
                            SetBlocking(l.selfCanvas, false);
                            for (size_t r : {size_t{5}, size_t{6}})
                                if (auto* b = RefComponent<eng::Button>(l, r)) b->interactable = true;
                        }),
                        UntilActive(3, false)}),
             // 16
             Step()
                 .Before({lessonBlocks(true)})
                 .Say({{2, "เปิดร้านกันเลย", "Let's open the stall."}})
                 .Then({Finish()}),
         }},
    };
    return book;
}

const eng::MethodTable* KanomjeenTutorial::Methods() const {
    static const eng::MethodTable t = LessonMethods(LessonFramework::Methods(), Lessons());
    return &t;
}
