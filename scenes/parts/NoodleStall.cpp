/*
 * Builds the noodle stall's own parts and registers its pictures and scenes. The shared stall code
 * receives a set of hooks from Parts and uses them to add the controller, the stations and the
 * lesson to a scene. One ingredient number runs through it all: it picks the position, the
 * picture, the lock, and the slot in the pot and bowl. The lesson guides use the same position
 * functions and sizes as the stations, so moving a station moves its guide too. The controller has
 * to exist before the other hooks run, since they store their results in it.
 */
#include "scenes/parts/NoodleStall.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Noodle/GameNoodleMain.h"
#include "game/Noodle/NoodleDish.h"
#include "game/Noodle/NoodleIngre.h"
#include "game/Noodle/PotTapCount.h"
#include "game/Noodle/Tutorial/NoodleGuides.h"
#include "game/Noodle/Tutorial/NoodleTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialRef.h"
#include "scenes/parts/LessonParts.h"

using eng::Vec2;
using namespace stallscene;

namespace noodlescene {

// Ingredients for the pot stand in the lower row, the others in the upper row, which counts again
// from its own left end. Number 0 is at x -8.75 and number 1 at -7.45; the first one past the pot
// slots is at -4.9. The step of 1.3 leaves 0.1 between buttons 1.2 wide.
Vec2 IngredientPos(int i) {
    if (i < NoodleIngre::kPotSlots) return {-8.75f + 1.3f * static_cast<float>(i), -4.6f};
    return {-4.9f + 1.3f * static_cast<float>(i - NoodleIngre::kPotSlots), -3.45f};
}
// Plates 0, 1 and 2 stand at x -1.2, 1.3 and 3.8. At 2.2 wide they are 0.3 apart.
Vec2 PlatePos(int plate) { return {-1.2f + 2.5f * static_cast<float>(plate), -2.1f}; }

}  // namespace noodlescene

namespace {

using namespace noodlescene;

// These sizes are the touch areas. The lesson guides also build on the pot and plate sizes, so a
// change here moves the rings as well.
const Vec2 kButtonSize{1.2f, 0.95f};
const Vec2 kPotSize{2.4f, 1.6f};
const Vec2 kBowlSize{2.2f, 1.4f};
const Vec2 kPlateSize{2.2f, 1.3f};
const Vec2 kBasketPos{-5.75f, -1.75f};

// Buttons, pot contents and bowl contents share this one picture per ingredient.
std::string IngredientPicture(int i) { return "Noodle/Ingredient/" + std::to_string(i); }
const StallDef& Def() { return NoodleDef(); }
std::string MenuPicture(int m) { return Def().OrderPicture(m); }
std::string IngredientName(int i) {
    const IngredientDef& d = Def().ingredients[static_cast<size_t>(i)];
    return Shown(d.th, d.en);
}

// The basket travels from the pot to the bowl while it pours.
eng::AnimatorControllerPtr PourController() {
    // Built on the first call and shared by every caller afterwards. The sample function therefore
    // keeps no state of its own and works on the object it is given.
    static const eng::AnimatorControllerPtr c = [] {
        auto ctl = std::make_shared<eng::AnimatorController>();
        ctl->name = "Pour";
        ctl->AddTrigger("Reset");
        eng::AnimatorState pour;
        pour.name = "Pour";
        pour.duration = 1.5f;
        pour.sample = [](eng::GameObject& go, float t) {
            // At t = 0 the basket is 0.9 above the pot, at t = 1 the same height over the bowl's
            // x. The term 0.6 * t * (1 - t) is zero at both ends and adds 0.15 at the middle,
            // which makes a shallow arc. The z stays as it was, so the basket keeps its depth.
            const float x = kPotPos.x + (kBowlPos.x - kPotPos.x) * t;
            const float y = kPotPos.y + 0.9f + 0.6f * t * (1 - t);
            go.transform().SetPosition({x, y, go.transform().position().z});
        };
        ctl->AddState(pour);
        ctl->defaultState = "Pour";
        return ctl;
    }();
    return c;
}

// Small pictures laid over a vessel in a grid, one per slot.
void Contents(eng::Transform* group, Vec2 centre, int count, int columns, Vec2 cell, int order) {
    // Rounds up, so a part-filled last row still counts: 9 pictures in 4 columns give 3 rows. The
    // grid is centred on that full count, with slot 0 at the top left. With 4 columns of 0.56 the
    // x offsets are -0.84, -0.28, 0.28 and 0.84.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const float x = centre.x + (static_cast<float>(i % columns) - (columns - 1) * 0.5f) * cell.x;
        const float y = centre.y + ((rows - 1) * 0.5f - static_cast<float>(i / columns)) * cell.y;
        // Children are created in slot order, so child i is ingredient i. They start inactive, as
        // the vessel is empty.
        auto* go = At("In" + std::to_string(i), group, {x, y}, -0.1f);
        auto* r = Picture(go, IngredientPicture(i), order);
        r->size = {cell.x * 0.92f, cell.y * 0.88f};
        go->SetActive(false);
    }
}

// Inside the bowl's rim, from the back: the noodles as a nest across the middle, the greens at the
// left, the blanched meats behind, the toppings in a row in front, each a little over the last.
// Only one noodle is ever in a bowl; the meats that share a place never go in together.
void BowlContents(eng::Transform* group) {
    for (int i = 0; i < NoodleIngre::kBowlSlots; ++i) {
        // The default place is the noodles' nest; the tests below move the rest. Slots 8 and 10
        // are tested before the range from 6 on, which would otherwise claim them. Toppings start
        // at x -0.72 and step by 0.21; at 0.54 wide, each overlaps the one before.
        Vec2 at{0, 0.12f}, size{1.45f, 0.46f};
        if (i == 0) at = {-0.6f, 0.2f}, size = {0.6f, 0.48f};
        else if (i == 8) at = {0.15f, 0.3f}, size = {0.58f, 0.48f};
        else if (i == 10) at = {0.55f, 0.26f}, size = {0.58f, 0.48f};
        else if (i >= 6 && i < NoodleIngre::kPotSlots) at = {-0.22f, 0.3f}, size = {0.58f, 0.48f};
        else if (i >= NoodleIngre::kPotSlots) at = {-0.72f + 0.21f * static_cast<float>(i - NoodleIngre::kPotSlots), 0.08f}, size = {0.54f, 0.46f};
        auto* go = At("In" + std::to_string(i), group, kBowlPos + at, -0.1f);
        Picture(go, IngredientPicture(i), 1)->size = size;
        go->SetActive(false);
    }
}

// Creates the station and fills the references its component works with. The "Buttons" group gets
// exactly one child per ingredient, a button or a lock, so its child index is the ingredient
// number. The shelf group holds only the later ingredients, so its child index is that number less
// kPotSlots. Adding another child to either group would shift these.
NoodleIngre* BuildStation(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Station", play);
    auto* st = go->AddComponent<NoodleIngre>();

    auto* base = eng::GameObject::Create("Buttons", &go->transform());
    st->baseIngreGroup = &base->transform();
    auto* shelf = eng::GameObject::Create("Shelf", &go->transform());
    st->pickableGroup = &shelf->transform();
    for (int i = 0; i < NoodleIngre::kIngredients; ++i) {
        // Loaded for pot ingredients too, so that the list is indexed by ingredient number with no
        // offset.
        st->lockSprite.push_back(eng::Resources::LoadSprite("Noodle/Locked/" + std::to_string(i)));
        const Vec2 p = IngredientPos(i);
        if (i < NoodleIngre::kPotSlots) {
            auto* b = At(std::to_string(i) + "_" + Def().ingredients[static_cast<size_t>(i)].en, st->baseIngreGroup, p);
            // The touch code comes from the stall's definition, while the object's name is built
            // from the number and the English name.
            Touchable(b, Def().ingredients[static_cast<size_t>(i)].code, kButtonSize)->selfSprite =
                Picture(b, IngredientPicture(i));
            continue;
        }
        // The lock picture covers the shelf item it stands for.
        auto* lock = At("Lock" + std::to_string(i), st->baseIngreGroup, p, -0.2f);
        Picture(lock, "", 3)->size = kButtonSize;
        auto* item = At(std::to_string(i) + "_" + Def().ingredients[static_cast<size_t>(i)].en, st->pickableGroup, p);
        Touchable(item, Def().ingredients[static_cast<size_t>(i)].code, kButtonSize)->selfSprite =
            Picture(item, IngredientPicture(i));
    }

    auto* potGo = At("Pot", &go->transform(), kPotPos);
    st->pot = Touchable(potGo, "Pot", kPotSize);
    st->pot->selfSprite = Picture(potGo, "Noodle/Pot");
    // How many of its five taps the pot has had, over its top edge.
    auto* count = potGo->AddComponent<PotTapCount>();
    count->station = st;
    // Positions given to At are absolute even under a parent, hence kPotPos again here. The badge
    // starts hidden on picture 0, the first of the six that are registered.
    count->badge = Picture(At("TapCount", &potGo->transform(), kPotPos + Vec2{0, 0.98f}, -0.1f), PotTapCount::Picture(0), 2);
    count->badge->gameObject()->SetActive(false);
    auto* potIn = eng::GameObject::Create("PotIngre", &go->transform());
    st->potIngre = &potIn->transform();
    // Four columns of 0.56 take 2.24, which fits inside the pot's width of 2.4.
    Contents(st->potIngre, kPotPos + Vec2{0, -0.1f}, NoodleIngre::kPotSlots, 4, {0.56f, 0.42f}, 1);

    auto* table = At("TableScalder", &go->transform(), kBasketPos, -0.05f);
    Picture(table, "Noodle/Basket", 1);
    st->tableScalder = table;
    // What the player carries when the pot is dragged; it rests over the table basket.
    auto* basket = At("Scalder", &go->transform(), kBasketPos, -0.06f);
    // Both baskets share a place and a drawing order, so the carried one is set 0.01 nearer to
    // stay in front.
    st->scalder = Touchable(basket, "Scalder", {0.3f, 0.3f});
    st->scalder->selfSprite = Picture(basket, "Noodle/Basket", 1);
    // Starts where the pour animation begins at t = 0, so there is no jump when it is switched on.
    auto* pour = At("ScalderAnim", &go->transform(), kPotPos + Vec2{0, 0.9f}, -0.3f);
    Picture(pour, "Noodle/Pouring", 4);
    st->scalderAnim = pour->AddComponent<eng::Animator>();
    st->scalderAnim->SetController(PourController());
    pour->SetActive(false);

    auto* bowlGo = At("Bowl", &go->transform(), kBowlPos);
    // The bowl starts with the code of an empty bowl.
    st->bowl = Touchable(bowlGo, NoodleIngre::EmptyCode(), kBowlSize);
    st->bowl->selfSprite = Picture(bowlGo, "Noodle/Bowl");
    auto* bowlIn = eng::GameObject::Create("BowlIngre", &bowlGo->transform());
    st->bowlIngre = &bowlIn->transform();
    BowlContents(st->bowlIngre);
    // The bowl's last child is no slot.
    auto* steam = At("Steam", st->bowlIngre, kBowlPos + Vec2{0, 0.75f}, -0.1f);
    steam->SetActive(false);
    auto* done = At("BowlDone", &bowlGo->transform(), kBowlPos, -0.15f);
    // Order 2 puts the finished dish over the ingredients, which are drawn at order 1. It stays
    // disabled while there is no dish to show.
    st->bowlDone = Picture(done, "", 2);
    st->bowlDone->size = {1.9f, 1.25f};
    st->bowlDone->SetEnabled(false);
    // The index is the menu number, in the same order as the plates' pictures below.
    for (int m = 0; m < 7; ++m) st->foodSprite.push_back(eng::Resources::LoadSprite(MenuPicture(m)));
    st->noodleFail = eng::Resources::LoadSprite("Noodle/Bowl/fail");
    st->noodleSpecial = eng::Resources::LoadSprite("Noodle/Bowl/special");
    return st;
}

// A plate turns a code into a picture through two parallel lists, listenItem and foodSprite.
// Entries 0 to 6 are the menus, 7 is the failed bowl and 8 the special one. The lists line up only
// while BowlCodes gives seven codes, so a new menu means changing both loops that count to 7.
NoodleDish* BuildPlates(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<NoodleDish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    // Entry 0 is the closed plate and entry 1 the open one.
    dishes->dishSprite = {eng::Resources::LoadSprite("Noodle/Plate/off"), eng::Resources::LoadSprite("Noodle/Plate/on")};
    dishes->listenItem = NoodleIngre::BowlCodes();
    for (int m = 0; m < 7; ++m) dishes->foodSprite.push_back(eng::Resources::LoadSprite(MenuPicture(m)));
    dishes->listenItem.push_back(Def().wildCode);
    dishes->foodSprite.push_back(eng::Resources::LoadSprite("Noodle/Bowl/fail"));
    dishes->listenItem.push_back(Def().specialCode);
    dishes->foodSprite.push_back(eng::Resources::LoadSprite("Noodle/Bowl/special"));
    for (int i = 0; i < 3; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, "Noodle/Plate/on");
        InteractListener* l = Touchable(plate, "Dish", kPlateSize);
        auto* food = At("Food", &plate->transform(), PlatePos(i), -0.05f);
        // Here selfSprite is the food and not the plate, so changing it leaves the plate's own
        // picture alone. The food starts disabled because the plate is empty.
        l->selfSprite = Picture(food, "", 1);
        l->selfSprite->size = {1.8f, 1.15f};
        l->selfSprite->SetEnabled(false);
    }
    return dishes;
}

// Where a guide is drawn and where the conversation box goes while it is shown. The box always
// stands over the two places the lessons leave empty: clear of the counter (pot, bowl, plates,
// shelves), of the lesson customer at place 2 and its order, and of the display's panels.
const Vec2 kBoxAt{-3.5f, 0.225f};
// The plating guide spans the bowl and plate 0; the serving guide stands on the plate.
GuideLayout Guides() {
    using K = GuideSpot::Kind;
    // Gives each kind of guide its area. Only ingredients use the index; the others have one fixed
    // spot. The order area belongs to customer place 2, the same place whose order getter the
    // lesson parts ask for, so change both together.
    return {
        // The whole order bubble (3.5 by 1.6), so that the ring goes round all of it and a press
        // anywhere on it goes on.
        {K::Order, [](int) { return GuideArea{PlacePos(2) + Vec2{0, 2.0f}, {3.5f, 1.6f}}; }},
        {K::Ingredient, [](int i) { return GuideArea{IngredientPos(i), {1.3f, 1.05f}}; }},
        {K::Vessel, [](int) { return GuideArea{kPotPos, kPotSize + Vec2{0.1f, 0.1f}}; }},
        {K::Plating, [](int) { return GuideArea{(kBowlPos + PlatePos(0)) * 0.5f, {5.1f, 1.35f}}; }},
        {K::Serving, [](int) { return GuideArea{PlatePos(0), kPlateSize + Vec2{0.1f, 0}}; }},
    };
}

// The cast holds because the controller hook in Parts creates a GameNoodleMain.
void BuildStations(StallScene& s) {
    auto* ctrl = static_cast<GameNoodleMain*>(s.ctrl);
    ctrl->noodleIngre = BuildStation(s.play);
    ctrl->noodleDish = BuildPlates(s.play);
}

// Builds the tutorial and its six lessons. The layout comes first, since the box and the anchors
// are taken from it. Each anchor then gets its reference list and the guides named for that lesson
// number.
void BuildLessonParts(StallScene& s) {
    auto* ctrl = static_cast<GameNoodleMain*>(s.ctrl);
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<NoodleTutorial>();
    ctrl->tutorial = lesson;
    constexpr int kLessons = 6;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, kLessons);
    PlaceLessonBox(layout, kBoxAt);
    eng::GameObject* orderGetter = OrderGetter(s, 2);
    const GuideLayout guides = Guides();
    for (int n = 0; n < kLessons; ++n) {
        TutorialRef* anchor = lessonparts::Anchor(layout, n);
        // Sized to the whole enum before the write below, because entries are found by enum value.
        // The ones not set here stay empty references.
        anchor->refObj.assign(static_cast<size_t>(NoodleRef::Count), eng::ObjRef());
        anchor->refObj[static_cast<size_t>(NoodleRef::OrderGetter)] = eng::ObjRef(orderGetter);
        for (const GuideSpot& g : NoodleLessonGuides(n)) {
            const GuideArea a = PlaceGuide(guides, g);
            AddLessonGuide(anchor, a.at, a.size, kBoxAt, g.kind == GuideSpot::Kind::Order);
        }
    }
}

// Only hands over functions; nothing is built until the stall code calls them.
StallParts Parts() {
    StallParts p;
    p.controller = [](eng::GameObject* play) -> StallController* { return play->AddComponent<GameNoodleMain>(); };
    p.stations = BuildStations;
    p.lesson = BuildLessonParts;
    p.resources = RegisterNoodleResources;
    return p;
}

}  // namespace

// Picture sizes follow the station sizes at 100 to the unit: the 2.4 by 1.6 pot is 240 by 160, and
// a 1.2 by 0.95 button is 120 by 95. Change a size in both places. Words go through Shown as this
// runs.
void RegisterNoodleResources() {
    using R = eng::Resources;
    for (int i = 0; i < NoodleIngre::kIngredients; ++i) {
        R::AddSprite(IngredientPicture(i), 120, 95, IngredientName(i));
        R::AddSprite("Noodle/Locked/" + std::to_string(i), 120, 95, Shown("ล็อก", "locked"));
    }
    R::AddSprite("Noodle/Bowl/fail", 190, 125, Shown("ผิดสูตร", "failed bowl"));
    R::AddSprite("Noodle/Bowl/special", 190, 125, Shown("ชามพิเศษ", "special bowl"));
    R::AddSprite("Noodle/Pot", 240, 160, Shown("หม้อลวก", "pot"));
    // Six pictures, for 0 to 5 taps.
    for (int n = 0; n <= 5; ++n) R::AddSprite(PotTapCount::Picture(n), 150, 36, " ");
    R::AddSprite("Noodle/Basket", 80, 80, Shown("ตะกร้อ", "basket"));
    R::AddSprite("Noodle/Pouring", 100, 100, Shown("ตะกร้อ", "basket"));
    R::AddSprite("Noodle/Bowl", 220, 140, Shown("ชาม", "bowl"));
    R::AddSprite("Noodle/Plate/on", 220, 130, Shown("จาน", "plate"));
    R::AddSprite("Noodle/Plate/off", 220, 130, Shown("ยังใช้ไม่ได้", "closed"));
}

// Passes on the stall's definition, the layout and the hooks, which is all that the shared
// registration takes from this stall.
void RegisterNoodleScenes() { RegisterStallScenes(Def(), kLayout, Parts()); }
