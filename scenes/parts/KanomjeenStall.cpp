/*
 * Supplies the parts from which the stall scene kit builds this stall: a controller, the shelf and
 * plates, the lesson and the picture registration, all bundled by Parts and handed over with the
 * stall definition and layout. The station builder hangs its picker and dish components on the
 * controller, and the lesson builder attaches its tutorial to that same controller. The ingredient
 * index ties everything together: shelf positions, picture names, locked sprites and lesson guides
 * count on the order of Def().ingredients, with the curries at 0 to 6, then noodles, vegetables,
 * chilies and egg.
 */
#include "scenes/parts/KanomjeenStall.h"

#include <string>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/IngameRecipe.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"
#include "game/Main/GameUIControl.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialRef.h"
#include "scenes/parts/LessonParts.h"

using eng::Vec2;
using namespace stallscene;

namespace kanomjeenscene {

// Two rows: items 0 to 6 stand 1.45 apart in the upper one, items from 7 on 2.0 apart in the lower
// one. Item 3 lands at (-0.45, -3.1) and item 9 at (-0.2, -4.55). The index is not checked, so a
// larger one just runs further right.
Vec2 ShelfPos(int item) {
    if (item < 7) return {-4.8f + 1.45f * static_cast<float>(item), -3.1f};
    return {-4.2f + 2.0f * static_cast<float>(item - 7), -4.55f};
}
Vec2 PlatePos(int plate) { return {-3.0f + 2.6f * static_cast<float>(plate), -1.35f}; }

}  // namespace kanomjeenscene

namespace {

using namespace kanomjeenscene;

constexpr int kPlates = 3;
// Where the conversation box goes at every guide: left of customer place 2 and above the
// plates, so that it covers neither the guide, nor the plates, nor the order it speaks of.
const Vec2 kBoxAt{-3.3f, 1.38f};

const StallDef& Def() { return KanomjeenDef(); }
int ShelfCount() { return static_cast<int>(Def().ingredients.size()); }
std::string ShelfName(int k) {
    const IngredientDef& i = Def().ingredients[static_cast<size_t>(k)];
    return Shown(i.th, i.en);
}
// Menus are looked up by curry number, so menus[c] has to be the dish made with ingredients[c].
std::string MenuName(int c) {
    const MenuDef& m = Def().menus[static_cast<size_t>(c)];
    return Shown(m.th, m.en);
}
// The shelf shows each ingredient as the recipe book does.
std::string ShelfPicture(int k) { return "Kanomjeen/Shelf/" + std::to_string(k); }

// Items and pictures go into two parallel groups, and child k of each, like disableSprite[k],
// belongs to ingredient k. Adding an object to just one of the groups would shift that pairing.
KanomjeenPicker* BuildShelf(eng::Transform* play) {
    auto* shelfGo = eng::GameObject::Create("Shelf", play);
    auto* picker = shelfGo->AddComponent<KanomjeenPicker>();
    auto* items = eng::GameObject::Create("Items", &shelfGo->transform());
    auto* pics = eng::GameObject::Create("Pictures", &shelfGo->transform());
    picker->pickableGroup = &items->transform();
    picker->picGroup = &pics->transform();
    for (int k = 0; k < ShelfCount(); ++k) {
        const Vec2 p = ShelfPos(k);
        const IngredientDef& ingre = Def().ingredients[static_cast<size_t>(k)];
        auto* item = At(std::to_string(k) + "_" + ingre.en, picker->pickableGroup, p);
        // The touch area is 1.3 wide against a step of 1.45 in the upper row, and 1.1 high against
        // 1.45 between the rows, so neighbouring items do not overlap.
        Touchable(item, ingre.code, {1.3f, 1.1f});
        auto* pic = At("Pic" + std::to_string(k), picker->picGroup, p, 0.1f);
        Picture(pic, ShelfPicture(k));
        picker->disableSprite.push_back(eng::Resources::LoadSprite("Kanomjeen/Shelf/locked" + std::to_string(k)));
    }
    return picker;
}

KanomjeenDish* BuildPlates(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<KanomjeenDish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    // Index 0 is the closed plate and index 1 the usable one.
    dishes->dishSprite = {eng::Resources::LoadSprite("Kanomjeen/Plate/off"), eng::Resources::LoadSprite("Kanomjeen/Plate/on")};
    dishes->noodleOnDish = eng::Resources::LoadSprite("Kanomjeen/Dish/noodle");
    for (int i = 0; i < kPlates; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, "Kanomjeen/Plate/on");
        // A plate starts with the empty code. Its listener's own sprite is the food lying on it,
        // not the plate, and that stays disabled until there is food to show.
        InteractListener* l = Touchable(plate, KanomjeenDish::EmptyCode(), {1.7f, 1.2f});
        auto* food = At("Food", &plate->transform(), PlatePos(i), -0.05f);
        l->selfSprite = Picture(food, "");
        l->selfSprite->SetEnabled(false);
    }
    return dishes;
}

void BuildStations(StallScene& s) {
    // The cast holds because the controller factory in Parts creates a GameKanomjeenMain; the two
    // have to change together.
    auto* ctrl = static_cast<GameKanomjeenMain*>(s.ctrl);
    ctrl->kanomjeenPicker = BuildShelf(s.play);
    ctrl->kanomjeenDish = BuildPlates(s.play);
}

// The lesson's guides, in the order of their names, and the objects it watches.
void BuildLessonParts(StallScene& s) {
    using G = KanomjeenGuide;
    using R = KanomjeenRef;
    auto* ctrl = static_cast<GameKanomjeenMain*>(s.ctrl);
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<KanomjeenTutorial>();
    ctrl->tutorial = lesson;
    // One stage is asked for, so anchor 0 exists and can be used below without a null check.
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, 1);
    TutorialRef* anchor = lessonparts::Anchor(layout, 0);
    PlaceLessonBox(layout, kBoxAt);

    eng::GameObject* orderGetter = OrderGetter(s, 2);
    // These lookups go by child name and their results are used at once, so renaming a panel or
    // button in the book or the pause window means changing the path here too.
    eng::GameObject* recipeClose = s.book->gameObject()->transform().Find("RecipePanel/Page/CloseBtn")->gameObject();
    eng::GameObject* resume = s.ui->blockBG->transform().Find("Window/ResumeBtn")->gameObject();
    // The list gets its full size first because ref writes by enum value, in whatever order. A
    // value that is not set below keeps an empty reference.
    anchor->refObj.assign(static_cast<size_t>(R::Count), eng::ObjRef());
    const auto ref = [&](R r, eng::GameObject* go) { anchor->refObj[static_cast<size_t>(r)] = eng::ObjRef(go); };
    ref(R::OrderGetter, orderGetter);
    ref(R::Hud, s.ui->selfCanvas->gameObject());
    ref(R::PausePanel, s.ui->blockBG);
    ref(R::Book, s.book->selfCanvas->gameObject());
    ref(R::BookClose, recipeClose);
    ref(R::Resume, resume);
    ref(R::Recipe, s.book->gameObject()->transform().Find("RecipeBtn")->gameObject());
    // Until the lesson's tour of the recipe book is over, neither closes.
    recipeClose->GetComponent<eng::Button>()->interactable = false;
    resume->GetComponent<eng::Button>()->interactable = false;
    // The display comes up when the lesson reaches the pause button; until then nothing on it
    // takes a touch.
    s.ui->selfCanvas->alpha = 0;
    layout.selfCanvas->blocksRaycasts = true;

    struct Guide {
        G name;
        Vec2 at, size;
    };
    const Vec2 order = PlacePos(2) + Vec2{0, 2.0f};
    // The display's 720 pixels span 10.8 world units, 0.015 each: 590 becomes 8.85 and 320 becomes
    // 4.8.
    const Vec2 pause{8.85f, 4.8f};  // the pause button, (590, 320) on the 1280 x 720 display
    const Vec2 item{1.4f, 1.2f};
    // Guides are created in the order of this list, while the name field is read just to pick the
    // flag for Order and Money, so the rows have to follow KanomjeenGuide. Wide guides are centred
    // between their outer items: Toppings lies midway between -2.2 and 1.8, at -0.2, and its width
    // of 5.6 reaches from -3.0 to 2.6, past both items' touch areas.
    const Guide guides[] = {
        {G::Order, order, {2.0f, 1.3f}},
        {G::Noodles, ShelfPos(7), item},
        {G::GreenCurry, ShelfPos(0), item},
        {G::Vegetables, ShelfPos(8), item},
        {G::Egg, ShelfPos(10), item},
        {G::Chilies, ShelfPos(9), item},
        {G::Serve, PlatePos(0), {1.8f, 1.3f}},
        {G::Money, order, {2.0f, 1.3f}},
        {G::Curries, (ShelfPos(0) + ShelfPos(1)) * 0.5f, {3.0f, 1.3f}},
        // The side dishes: vegetables, dried chilies and boiled egg.
        {G::Toppings, (ShelfPos(8) + ShelfPos(10)) * 0.5f, {5.6f, 1.3f}},
        {G::Pause, pause, {1.2f, 1.2f}},
    };
    for (const Guide& g : guides) AddLessonGuide(anchor, g.at, g.size, kBoxAt, g.name == G::Order || g.name == G::Money);
}

StallParts Parts() {
    StallParts p;
    p.controller = [](eng::GameObject* play) -> StallController* { return play->AddComponent<GameKanomjeenMain>(); };
    p.stations = BuildStations;
    p.lesson = BuildLessonParts;
    p.resources = RegisterKanomjeenResources;
    return p;
}

}  // namespace

void RegisterKanomjeenResources() {
    using Res = eng::Resources;
    for (int k = 0; k < ShelfCount(); ++k) {
        Res::AddSprite(ShelfPicture(k), 120, 100, ShelfName(k));
        Res::AddSprite("Kanomjeen/Shelf/locked" + std::to_string(k), 120, 100, Shown("ล็อก", "locked"));
    }
    Res::AddSprite("Kanomjeen/Plate/on", 170, 120, Shown("จาน", "plate"));
    Res::AddSprite("Kanomjeen/Plate/off", 170, 120, Shown("ยังใช้ไม่ได้", "closed"));
    Res::AddSprite("Kanomjeen/Dish/noodle", 150, 100, ShelfName(7));
    const std::string veg = ShelfName(8), chili = ShelfName(9), egg = ShelfName(10);
    // A dish picture's name is the curry number followed by one digit for the state: 0 plain, 1
    // vegetables, 2 chilies, 3 egg, 4 finished. Curry 2 with egg is "Kanomjeen/Dish/23".
    for (int c = 0; c < 7; ++c) {
        const std::string curry = ShelfName(c), base = "Kanomjeen/Dish/" + std::to_string(c);
        Res::AddSprite(base + "0", 150, 100, curry);
        Res::AddSprite(base + "1", 150, 100, curry + " + " + veg);
        Res::AddSprite(base + "2", 150, 100, curry + " + " + chili);
        Res::AddSprite(base + "3", 150, 100, curry + " + " + egg);
        // A finished plate looks like the order it answers.
        Res::AddSprite(base + "4", 150, 100, MenuName(c));
    }
}

// The scenes get the same kLayout that PlacePos reads, which keeps the lesson's guides over the
// customers' places.
void RegisterKanomjeenScenes() { RegisterStallScenes(Def(), kLayout, Parts()); }
