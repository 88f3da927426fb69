/*
 * Supplies the stations, controller and lesson for four stalls that cook in one vessel: tom yum,
 * pad thai, fried rice and basil. The definition's index selects the concrete vessel, controller
 * and word table, with basil as the fallback, and later steps recognise the stall by the
 * controller's type. Parts packs these steps into hooks that the stall kit calls in turn:
 * resources, controller, stations and, in the lesson scene, the lesson. The building code loads
 * pictures by the same paths that RegisterWokResources registers, and positions come from shared
 * helpers, so a button, plate or clock and the lesson guide over it stay together.
 */
#include "scenes/parts/WokStall.h"

#include <cmath>
#include <string>

#include "engine/core/input.h"
#include "engine/core/particles.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Basil/BasilDish.h"
#include "game/Basil/BasilPan.h"
#include "game/Basil/GameBasilMain.h"
#include "game/Basil/Tutorial/BasilTutorial.h"
#include "game/FriedRice/FriedRiceDish.h"
#include "game/FriedRice/FriedRicePan.h"
#include "game/FriedRice/GameFriedRiceMain.h"
#include "game/FriedRice/Tutorial/FriedRiceTutorial.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Omlet/OmletPickable.h"
#include "game/PadThai/GamePadThaiMain.h"
#include "game/PadThai/Tutorial/PadThaiTutorial.h"
#include "game/PadThai/PadThaiDish.h"
#include "game/PadThai/PadThaiPan.h"
#include "game/TomYum/GameTomYumMain.h"
#include "game/TomYum/Tutorial/TomYumTutorial.h"
#include "game/TomYum/TomYumDish.h"
#include "game/TomYum/TomYumPot.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"

using eng::Vec2;
using namespace stallscene;

namespace wokscene {

namespace {
// Buttons are 1.28 wide, so this step leaves a gap of 0.08 between neighbours.
constexpr float kButtonStep = 1.36f;
constexpr float kFirstButtonX = -7.6f;
// The rows are 1.25 apart for buttons 1.1 high, which leaves 0.15 between them.
constexpr float kRowY[2] = {-3.3f, -4.55f};
}  // namespace

// With 7 ingredients the upper row holds 4: ingredient 3 ends that row at x = -3.52, ingredient 4
// starts the lower row at {-7.6, -4.55}, and ingredient 5 follows at x = -6.24.
Vec2 ButtonPos(const StallDef& def, int ingredient) {
    const int n = static_cast<int>(def.ingredients.size());
    const int top = (n + 1) / 2;  // the upper row takes the odd one
    const int row = ingredient < top ? 0 : 1;
    const int col = row == 0 ? ingredient : ingredient - top;
    return {kFirstButtonX + kButtonStep * static_cast<float>(col), kRowY[row]};
}

// The three plates stand at x = -3.35, -0.95 and 1.45; at 2.0 wide they keep 0.4 between them.
Vec2 PlatePos(int plate) { return {-3.35f + 2.4f * static_cast<float>(plate), -1.45f}; }

}  // namespace wokscene

namespace {

using namespace wokscene;

constexpr int kPlates = 3;
// Shared by the loader and the registration, so that each raw frame asked for exists.
constexpr int kRawFrames = 4;
// Besides the touch area, this sets the corner where the clock sits and the size of the vessel's
// lesson guide.
const Vec2 kVesselSize{2.6f, 1.8f};
const Vec2 kButtonSize{1.28f, 1.1f};
const Vec2 kPlateSize{2.0f, 1.4f};

// The stall's index is compared, not its type, so this works before a controller or vessel has
// been built.
bool IsPot(const StallDef& def) { return def.index == TomYumDef().index; }

// Each ingredient in the vessel has its own place, spread by the golden angle over the wok's
// floor or the pot's opening, so that whatever the player puts in lies apart, each one large
// enough to read, neighbours only a little over each other. The distance from the middle is
// shuffled, so that the first ingredients of the row do not all crowd the middle.
const Vec2 kInsideSize{0.7f, 0.56f};
// Called for ingredients of the definition, so count is at least 1 and the remainder is defined.
Vec2 InsidePos(const StallDef& def, int i) {
    const int count = static_cast<int>(def.ingredients.size());
    // Multiplying by 7 gives each ingredient a ring of its own as long as the count is not a
    // multiple of 7. With 10 ingredients, numbers 0, 1, 2 and 3 get rings 0, 7, 4 and 1.
    const float n = static_cast<float>(count), ring = static_cast<float>(i * 7 % count);
    // The square root spreads the places evenly over the area instead of crowding the middle. The
    // half step keeps r above 0 and below 1: with 10 rings it runs from about 0.22 to 0.97. The
    // angle is in radians, about 137.5 degrees per ingredient.
    const float r = std::sqrt((ring + 0.5f) / n), a = 2.39996f * static_cast<float>(i);
    // The pot's opening is its rim, above its middle; the wok's floor is its middle.
    const Vec2 centre = IsPot(def) ? Vec2{0, 0.2f} : Vec2{0, 0.05f}, radius = IsPot(def) ? Vec2{1.0f, 0.22f} : Vec2{0.75f, 0.45f};
    return {centre.x + radius.x * r * std::cos(a), centre.y + radius.y * r * std::sin(a)};
}
bool IsBasil(const StallDef& def) { return def.index == BasilDef().index; }
std::string P(const StallDef& def, const std::string& what) { return def.folder + "/" + what; }
std::string IngredientName(const StallDef& def, int i) {
    const IngredientDef& g = def.ingredients[static_cast<size_t>(i)];
    return Shown(g.th, g.en);
}
std::string MenuName(const StallDef& def, int m) {
    const MenuDef& menu = def.menus[static_cast<size_t>(m)];
    return Shown(menu.th, menu.en);
}
int MenuCount(const StallDef& def) { return static_cast<int>(def.menus.size()); }
// For menu 3 this gives "Menu/menu_3_0", or "Menu/menu_3_1" when burnt. Numbers past the last menu
// are used as well: the menu count itself is the failed dish, and one more is the lucky dish.
std::string DishPicture(const StallDef& def, int n, int burnt) {
    return P(def, "Menu/menu_") + std::to_string(n) + "_" + std::to_string(burnt);
}
// The list belongs to the vessel class and is returned by reference, not copied. BuildSinglePlates
// reads it by menu number, so it must follow the order of the definition's menus and be no
// shorter.
const std::vector<std::string>& MenuWords(const StallDef& def) {
    if (IsPot(def)) return TomYumPot::Table().menus;
    if (def.index == PadThaiDef().index) return PadThaiPan::Table().menus;
    if (def.index == FriedRiceDef().index) return FriedRicePan::Table().menus;
    return BasilPan::Table().menus;
}

// The tests must pick the same stall as AddController does, because BuildStations casts the vessel
// by the controller's type without checking it.
WokVessel* AddVessel(const StallDef& def, eng::GameObject* go) {
    if (IsPot(def)) return go->AddComponent<TomYumPot>();
    if (def.index == PadThaiDef().index) return go->AddComponent<PadThaiPan>();
    if (def.index == FriedRiceDef().index) return go->AddComponent<FriedRicePan>();
    return go->AddComponent<BasilPan>();
}

std::vector<eng::SpritePtr> RawFrames(const StallDef& def, const std::string& family) {
    std::vector<eng::SpritePtr> out;
    // For the family "sauce" this loads "Raw/sauce0" to "Raw/sauce3"; the position in the list is
    // the frame number.
    for (int f = 0; f < kRawFrames; ++f) out.push_back(eng::Resources::LoadSprite(P(def, "Raw/" + family + std::to_string(f))));
    return out;
}

// The clock badge beside the vessel, on the screen over it.
ClockHandler* BuildClock(const StallDef& def) {
    eng::GameObject* canvas = scenekit::NewCanvas("VesselClock", 1);
    // The vessel's upper left corner, 1.3 left of and 0.9 above its middle, turned into canvas
    // units. That puts the badge about 87 units left and 60 up from the vessel's centre on the
    // screen.
    const Vec2 at = (kVesselPos + Vec2{-kVesselSize.x * 0.5f, kVesselSize.y * 0.5f}) * kCanvasPerUnit;
    eng::GameObject* go = scenekit::Ui("Clock", &canvas->transform(), at, {64, 64});
    auto* clock = go->AddComponent<ClockHandler>();
    // The fill runs round behind the icon.
    eng::GameObject* fill = scenekit::Ui("Fill", &go->transform(), {0, 0}, {64, 64});
    clock->selfFill = scenekit::AddImage(fill, P(def, "Clock/fillCook"));
    clock->selfImg = scenekit::AddImage(scenekit::Ui("Icon", &go->transform(), {0, 0}, {44, 44}), P(def, "Clock/cook"));
    // The icon and fill lists run in parallel: entry 0 belongs to cooking and entry 1 to done.
    clock->iconStyle = {eng::Resources::LoadSprite(P(def, "Clock/cook")), eng::Resources::LoadSprite(P(def, "Clock/done"))};
    clock->fillStyle = {eng::Resources::LoadSprite(P(def, "Clock/fillCook")), eng::Resources::LoadSprite(P(def, "Clock/fillDone"))};
    // Switched off only after its children are in place, so the whole badge starts hidden.
    go->SetActive(false);
    return clock;
}

// The root holds the vessel component and its timer and stays where it is, while the pan or pot
// below it is the part that can be touched and moved.
WokVessel* BuildVessel(const StallDef& def, eng::Transform* play) {
    auto* root = At("Vessel", play, kVesselPos);
    WokVessel* v = AddVessel(def, root);
    auto* timer = root->AddComponent<TimehandlerUI>();
    timer->timeFormat = TimehandlerUI::TimeFormat::M_S_ms;
    timer->selfClock = BuildClock(def);
    // The vessel reaches the clock through its timer, so both links are needed.
    v->selfTimer = timer;

    // Everything that travels with the vessel is a child of its touchable object.
    auto* pan = At(IsPot(def) ? "Pot" : "Frypan", &root->transform(), kVesselPos);
    Picture(pan, P(def, "Vessel"), 1);
    v->frypan = Touchable(pan, IsPot(def) ? "pot" : "frypan", kVesselSize);
    auto* inside = At("Inside", &pan->transform(), kVesselPos, -0.01f);
    v->insidePan = &inside->transform();
    const int n = static_cast<int>(def.ingredients.size());
    for (int i = 0; i < n; ++i) {
        // Child number i is ingredient number i, so the order of creation must stay that of the
        // definition. The positions are world positions, hence the vessel's own is added each
        // time.
        auto* pic = At("In" + std::to_string(i), v->insidePan, kVesselPos + InsidePos(def, i), -0.01f);
        Picture(pic, P(def, "Inside/" + std::to_string(i)), 2)->size = kInsideSize;
        // Each picture starts hidden, since the vessel begins empty.
        pic->SetActive(false);
    }
    auto* done = At("Cooking", &pan->transform(), kVesselPos, -0.02f);
    v->panDone = Picture(done, "", 3);
    // Here the renderer is switched off and the object stays active, unlike the ingredient
    // pictures above.
    v->panDone->SetEnabled(false);
    for (int s = 0; s < 2; ++s) {
        auto* tool = At(s == 0 ? "ToolRest" : "ToolStir", &pan->transform(), kVesselPos + Vec2{0.95f, s == 0 ? 0.75f : 0.35f}, -0.03f);
        Picture(tool, P(def, s == 0 ? "Tool/rest" : "Tool/stir"), 4);
        // Entry 0 is the resting tool and entry 1 the stirring one; the vessel starts with the
        // tool at rest.
        tool->SetActive(s == 0);
        v->flipper.push_back(tool);
    }
    auto* smokeGo = At("Smoke", &pan->transform(), kVesselPos + Vec2{0, 0.6f}, -0.04f);
    auto* smoke = smokeGo->AddComponent<eng::ParticleSystem>();
    // Without this the steam would start with the scene, over a vessel that is not cooking.
    smoke->playOnAwake = false;
    // Steam rises about a vessel's height and fades there, well below the counters at the top.
    smoke->startLifetime = {0.8f, 1.2f};
    smoke->startLifetimeMultiplier = 1;
    // Speed times lifetime gives the climb: from 0.6 x 0.8 = 0.48 to 0.9 x 1.2 = 1.08 units above
    // the starting point.
    smoke->startSpeed = {0.6f, 0.9f};
    smoke->startSize = {0.15f, 0.25f};
    smoke->endSizeFactor = 2;
    smoke->startColor = {1, 1, 1, 0.7f};
    smoke->endColor = eng::Color{1, 1, 1, 0};
    // With lifetimes of 0.8 to 1.2 seconds, about 11 to 17 puffs are alive at once.
    smoke->rateOverTime = 14;
    smoke->shapeRadius = 0.4f;
    v->smoke = smoke;

    // The buttons hang on the play area and not on the vessel, so they stay put when the vessel is
    // dragged.
    auto* buttons = eng::GameObject::Create("Ingredients", play);
    v->ingredientGroup = &buttons->transform();
    const eng::SpritePtr locked = eng::Resources::LoadSprite(P(def, "Button/locked"));
    for (int i = 0; i < n; ++i) {
        // The ingredient's code becomes the object's name, and the child order matches the
        // definition.
        auto* b = At(def.ingredients[static_cast<size_t>(i)].code, v->ingredientGroup, ButtonPos(def, i));
        Picture(b, P(def, "Button/" + std::to_string(i)));
        Touchable(b, "", kButtonSize);
        v->ingrUnlock.push_back(eng::Resources::LoadSprite(P(def, "Button/" + std::to_string(i))));
        // The same locked picture is added once per ingredient, so that both lists have the same
        // length and share one index.
        v->ingrLock.push_back(locked);
    }
    // The raw frames go to different members depending on the vessel: pad thai has two families,
    // sauce and flour, basil has a list of its own, and the other two use the common list.
    if (auto* pt = dynamic_cast<PadThaiPan*>(v)) {
        pt->padThaiSetter = RawFrames(def, "sauce");
        pt->friedSetter = RawFrames(def, "flour");
    } else if (auto* bp = dynamic_cast<BasilPan*>(v)) {
        bp->basilSetter = RawFrames(def, "");
    } else {
        v->setterSprite = RawFrames(def, "");
    }
    return v;
}

// The plates: the picture of the plate, and above it what lies on it.
template <class Dish>
Dish* BuildPlates(const StallDef& def, eng::Transform* play, const std::string& empty, int layers) {
    // The dish component sits on the outer object, and the plates are children of the inner group,
    // so the group's child number is the plate number.
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<Dish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    dishes->dishSprite = {eng::Resources::LoadSprite(P(def, "Plate/off")), eng::Resources::LoadSprite(P(def, "Plate/on"))};
    for (int i = 0; i < kPlates; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, P(def, "Plate/on"));
        InteractListener* l = Touchable(plate, empty, kPlateSize);
        for (int k = 0; k < layers; ++k) {
            // Each layer lies a little nearer and one sorting step higher than the one below it:
            // three layers get depths -0.05, -0.06 and -0.07 and orders 1, 2 and 3.
            auto* food = At("Food" + std::to_string(k), &plate->transform(), PlatePos(i), -0.05f - 0.01f * static_cast<float>(k));
            auto* r = Picture(food, "", 1 + k);
            // The listener knows just the lowest layer; further layers have to be reached as the
            // plate's children.
            if (k == 0) l->selfSprite = r;
            // A single layer starts switched off, while a stacked plate starts with its renderers
            // on.
            r->SetEnabled(layers > 1);
        }
    }
    return dishes;
}

// Takes the plates as their common base and hands the same pointer back, so the caller can cast it
// to the type it built.
WokSingleDish* BuildSinglePlates(const StallDef& def, WokSingleDish* dishes) {
    // Finished dishes show as their orders do; the failed and the lucky dish as in the vessel.
    const std::vector<std::string>& words = MenuWords(def);
    // listenItem and foodSprite are filled in pairs, so the position of a code is also the
    // position of its picture.
    for (int m = 0; m < MenuCount(def); ++m) {
        dishes->listenItem.push_back(ItemCode::Vessel(words[static_cast<size_t>(m)], VesselState::Done));
        dishes->foodSprite.push_back(eng::Resources::LoadSprite(def.OrderPicture(m)));
    }
    const int n = MenuCount(def);
    // With 5 menus, entries 0 to 4 are the normal dishes, entry 5 is "Muor" with picture
    // "menu_5_0", and entry 6 is "Special" with "menu_6_0".
    for (const auto& [word, picture] : {std::pair<std::string, int>{"Muor", n}, {"Special", n + 1}}) {
        dishes->listenItem.push_back(ItemCode::Vessel(word, VesselState::Done));
        dishes->foodSprite.push_back(eng::Resources::LoadSprite(DishPicture(def, picture, 0)));
    }
    return dishes;
}

OmletPickable* BuildRiceSource(const StallDef& def, eng::Transform* play) {
    auto* go = eng::GameObject::Create("SideItems", play);
    auto* sides = go->AddComponent<OmletPickable>();
    auto* group = eng::GameObject::Create("Sources", &go->transform());
    sides->pickableGroup = &group->transform();
    // The first child of the group; BuildLessonParts takes child 0 as the side item to watch, so
    // anything added must come after it.
    auto* rice = At("Rice", sides->pickableGroup, kRicePos);
    Picture(rice, P(def, "Rice"), 2);
    rice->AddComponent<BasilRice>();
    // The touch code comes from BasilDish itself, so the source and the plates use the same word.
    Touchable(rice, BasilDish::RiceCode(), {1.5f, 1.3f});
    return sides;
}

// Links each controller to its vessel and plates. The unchecked casts hold because AddVessel and
// AddController choose by the same index. If the hook made no controller, the vessel is still
// built but nothing is linked to it.
void BuildStations(const StallDef& def, StallScene& s) {
    WokVessel* vessel = BuildVessel(def, s.play);
    if (auto* c = dynamic_cast<GameTomYumMain*>(s.ctrl)) {
        c->tomYumPot = static_cast<TomYumPot*>(vessel);
        c->tomYumDish = static_cast<TomYumDish*>(BuildSinglePlates(def, BuildPlates<TomYumDish>(def, s.play, "Dish", 1)));
    } else if (auto* c2 = dynamic_cast<GamePadThaiMain*>(s.ctrl)) {
        c2->padThaiPan = static_cast<PadThaiPan*>(vessel);
        c2->padThaiDish = static_cast<PadThaiDish*>(BuildSinglePlates(def, BuildPlates<PadThaiDish>(def, s.play, "Dish", 1)));
    } else if (auto* c3 = dynamic_cast<GameFriedRiceMain*>(s.ctrl)) {
        c3->friedRicePan = static_cast<FriedRicePan*>(vessel);
        c3->friedRiceDish = static_cast<FriedRiceDish*>(BuildSinglePlates(def, BuildPlates<FriedRiceDish>(def, s.play, "Dish", 1)));
    } else if (auto* c4 = dynamic_cast<GameBasilMain*>(s.ctrl)) {
        c4->basilPan = static_cast<BasilPan*>(vessel);
        // A basil plate gets three layers, where the other stalls' plates get one, and therefore
        // skips BuildSinglePlates.
        BasilDish* plates = BuildPlates<BasilDish>(def, s.play, BasilDish::Empty(), 3);
        plates->riceSprite = eng::Resources::LoadSprite(P(def, "Dish/rice"));
        // Taken from the controller, so the pan must be assigned there first.
        plates->basilPan = c4->basilPan;
        c4->basilDish = plates;
        c4->pickable = BuildRiceSource(def, s.play);
    }
}

// The class chosen here decides which branch BuildStations and AddLessonClass take later.
StallController* AddController(const StallDef& def, eng::GameObject* play) {
    if (IsPot(def)) return play->AddComponent<GameTomYumMain>();
    if (def.index == PadThaiDef().index) return play->AddComponent<GamePadThaiMain>();
    if (def.index == FriedRiceDef().index) return play->AddComponent<GameFriedRiceMain>();
    return play->AddComponent<GameBasilMain>();
}

// Where the conversation box goes at every guide: above the plates, left of customer place 2, so
// that it covers neither a guide, the vessel, nor the order it speaks of.
const Vec2 kBoxAt{-3.3f, 1.38f};

// Where the wok stalls' guides stand.
GuideLayout Guides(const StallDef& def) {
    using K = GuideSpot::Kind;
    // The ingredient entry keeps this pointer and works out its button when a guide is placed, so
    // the definition must still be alive then.
    const StallDef* d = &def;
    // Each kind of spot maps a number to an area; kinds with a single target ignore the number. A
    // negative plate number stands for plate 0. The clock's area uses the same vessel corner as
    // BuildClock, so the two must change together.
    return {
        {K::Order, [](int) { return GuideArea{PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f}}; }},
        {K::Ingredient, [d](int i) { return GuideArea{ButtonPos(*d, i), {1.4f, 1.2f}}; }},
        {K::Vessel, [](int) { return GuideArea{kVesselPos, kVesselSize}; }},
        {K::Clock, [](int) { return GuideArea{kVesselPos + Vec2{-kVesselSize.x * 0.5f, kVesselSize.y * 0.5f}, {1.2f, 1.2f}}; }},
        {K::Plate, [](int p) { return GuideArea{PlatePos(p < 0 ? 0 : p), kPlateSize}; }},
        {K::Customer, [](int) { return GuideArea{PlacePos(2), {1.8f, 2.4f}}; }},
        {K::SideItem, [](int) { return GuideArea{kRicePos, {1.6f, 1.4f}}; }},
    };
}

// What BuildLessonParts needs from a lesson class without knowing its type: the component, the
// number of stages, and the static function that lists a stage's guide spots.
struct WokLesson {
    WokTutorial* lesson = nullptr;
    int anchors = 0;
    std::vector<GuideSpot> (*spots)(int) = nullptr;
};

// Adds the lesson component and also links it to the controller, so that each can be found from
// the other side of the scene.
WokLesson AddLessonClass(eng::GameObject* go, StallController* ctrl) {
    if (auto* c = dynamic_cast<GameTomYumMain*>(ctrl)) {
        auto* l = go->AddComponent<TomYumTutorial>();
        c->tutorial = l;
        return {l, TomYumTutorial::kLessons, &TomYumTutorial::GuideSpots};
    }
    if (auto* c = dynamic_cast<GamePadThaiMain*>(ctrl)) {
        auto* l = go->AddComponent<PadThaiTutorial>();
        c->tutorial = l;
        return {l, PadThaiTutorial::kLessons, &PadThaiTutorial::GuideSpots};
    }
    if (auto* c = dynamic_cast<GameFriedRiceMain*>(ctrl)) {
        auto* l = go->AddComponent<FriedRiceTutorial>();
        c->tutorial = l;
        return {l, FriedRiceTutorial::kLessons, &FriedRiceTutorial::GuideSpots};
    }
    // Reached when the three checks above have failed; AddController then has made a basil
    // controller, which is why this cast needs no test.
    auto* c = static_cast<GameBasilMain*>(ctrl);
    auto* l = go->AddComponent<BasilTutorial>();
    c->tutorial = l;
    return {l, BasilTutorial::kLessons, &BasilTutorial::GuideSpots};
}

// Each lesson's guides, in the order the lesson names them, and the objects it watches.
void BuildLessonParts(const StallDef& def, StallScene& s) {
    auto* lessonGo = eng::GameObject::Create("Lesson");
    const WokLesson w = AddLessonClass(lessonGo, s.ctrl);
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(w.lesson, w.anchors);
    PlaceLessonBox(layout, kBoxAt);
    // Place 2 is also where the order and customer guides stand, so the watched customer and the
    // marked one are the same.
    eng::GameObject* orderGetter = OrderGetter(s, 2);
    // Stays null except in the basil stall, the one with a side item.
    eng::GameObject* side = nullptr;
    if (auto* basil = dynamic_cast<GameBasilMain*>(s.ctrl))
        if (basil->pickable && basil->pickable->pickableGroup && basil->pickable->pickableGroup->childCount() > 0)
            side = basil->pickable->pickableGroup->GetChild(0)->gameObject();
    const GuideLayout guides = Guides(def);
    for (int stage = 0; stage < w.anchors; ++stage) {
        TutorialRef* anchor = lessonparts::Anchor(layout, stage);
        // The list is indexed by WokRef, so it is given its full length first, with empty
        // references in the slots a stall does not use.
        anchor->refObj.assign(static_cast<size_t>(WokRef::Count), eng::ObjRef());
        anchor->refObj[static_cast<size_t>(WokRef::OrderGetter)] = eng::ObjRef(orderGetter);
        if (side) anchor->refObj[static_cast<size_t>(WokRef::SideItem)] = eng::ObjRef(side);
        // The guides are added in the order the lesson lists its spots, and that order has to be
        // kept because the lesson refers to them by it.
        for (const GuideSpot& spot : w.spots(stage)) {
            const GuideArea a = PlaceGuide(guides, spot);
            // The box goes to the same place for every guide; an order guide also gets its pointer
            // moved below the bubble.
            AddLessonGuide(anchor, a.at, a.size, kBoxAt, spot.kind == GuideSpot::Kind::Order);
        }
    }
}

StallParts Parts(const StallDef& def) {
    // The hooks outlive this call, so they capture a pointer to the definition, not the local
    // reference.
    const StallDef* d = &def;
    StallParts p;
    p.controller = [d](eng::GameObject* play) { return AddController(*d, play); };
    p.stations = [d](StallScene& s) { BuildStations(*d, s); };
    p.lesson = [d](StallScene& s) { BuildLessonParts(*d, s); };
    p.resources = [d] { RegisterWokResources(*d); };
    return p;
}

}  // namespace

// Runs through the resources hook at each scene build, which renews the labels in the current
// language.
void RegisterWokResources(const StallDef& def) {
    using Res = eng::Resources;
    const bool pot = IsPot(def);
    const int n = static_cast<int>(def.ingredients.size());
    for (int i = 0; i < n; ++i) {
        const std::string name = IngredientName(def, i);
        // Narrower than a button's step, so that neighbouring names keep a gap between them.
        Res::AddSprite(P(def, "Button/" + std::to_string(i)), 108, 105, name);
        Res::AddSprite(P(def, "Inside/" + std::to_string(i)), 70, 56, name);
    }
    // Unlike the named buttons this one fills the full 1.28 button width, as its short label needs
    // no extra gap.
    Res::AddSprite(P(def, "Button/locked"), 128, 105, Shown("ล็อก", "locked"));
    Res::AddSprite(P(def, "Vessel"), 260, 180, pot ? Shown("หม้อ", "pot") : Shown("กระทะ", "wok"));
    Res::AddSprite(P(def, "Tool/rest"), 60, 90, pot ? Shown("ทัพพี", "ladle") : Shown("ตะหลิว", "turner"));
    Res::AddSprite(P(def, "Tool/stir"), 60, 90, pot ? Shown("คน", "stir") : Shown("ผัด", "stir"));
    const std::string cooking = pot ? Shown("กำลังต้ม", "boiling") : Shown("กำลังผัด", "frying");
    // All three families are registered for each stall, whichever its vessel loads. The number of
    // dots tells the frames apart: frame 0 shows one and frame 3 shows four.
    for (const std::string family : {"", "sauce", "flour"})
        for (int f = 0; f < kRawFrames; ++f)
            Res::AddSprite(P(def, "Raw/" + family + std::to_string(f)), 220, 150, cooking + " " + std::string(f + 1, '.'));
    const int menus = MenuCount(def);
    // Two more than the menus: with 5 menus, number 5 is the failed dish and number 6 the lucky
    // one, matching the numbers BuildSinglePlates uses.
    for (int m = 0; m < menus + 2; ++m) {
        const std::string name = m < menus ? MenuName(def, m) : m == menus ? Shown("ผิดสูตร", "failed dish") : Shown("เมนูพิเศษ", "lucky dish");
        Res::AddSprite(DishPicture(def, m, 0), 220, 150, name);
        // Registered for the failed and lucky dishes as well, so each number has a burnt picture.
        Res::AddSprite(DishPicture(def, m, 1), 220, 150, Shown("ไหม้", "burnt") + ": " + name);
    }
    Res::AddSprite(P(def, "Plate/on"), 190, 130, Shown("จาน", "plate"));
    Res::AddSprite(P(def, "Plate/off"), 190, 130, Shown("ยังใช้ไม่ได้", "closed"));
    Res::AddSprite(P(def, "Clock/cook"), 64, 64, Shown("สุก", "cook"));
    Res::AddSprite(P(def, "Clock/done"), 64, 64, Shown("ไหม้", "burn"));
    Res::AddSprite(P(def, "Clock/fillCook"), 52, 52, " ");
    Res::AddSprite(P(def, "Clock/fillDone"), 52, 52, " ");
    // The rice source and the rice layer are built for the basil stall alone, so the others do not
    // need these pictures.
    if (IsBasil(def)) {
        Res::AddSprite(P(def, "Rice"), 150, 130, Shown("ข้าวสวย", "rice"));
        Res::AddSprite(P(def, "Dish/rice"), 170, 110, Shown("ข้าวสวย", "rice"));
        // A finished plate looks like the order it answers.
        for (int m = 0; m < menus + 2; ++m)
            Res::AddSprite(P(def, "basilDish/") + std::to_string(m), 170, 110,
                           m < menus ? MenuName(def, m) : m == menus ? Shown("ผิดสูตร", "failed dish") : Shown("เมนูพิเศษ", "lucky dish"));
    }
}

// Parts fills in the lesson hook for each wok stall, so this call registers both a play scene and
// a lesson scene.
void RegisterWokScenes(const StallDef& def) { RegisterStallScenes(def, kLayout, Parts(def)); }
