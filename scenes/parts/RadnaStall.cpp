/*
 * Builds the rad na stall's stations and lesson guides from the menus and ingredients of RadnaDef,
 * and registers the pictures they use. RegisterRadnaScenes hands the stall scene kit a StallParts
 * bundle whose callbacks add the controller, build the stations, build the lesson and register the
 * pictures. The station builders create the objects and leave references to them in the RadnaBowl,
 * RadnaPan and RadnaDish components, which are then hung on the controller. Picture paths are the
 * link between building and registering: a path loaded here has to be spelt as it was registered.
 */
#include "scenes/parts/RadnaStall.h"

#include <string>

#include "engine/core/particles.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/ItemCode.h"
#include "game/Gameplay/StallDef.h"
#include "game/Radna/GameRadnaMain.h"
#include "game/Radna/RadnaBowl.h"
#include "game/Radna/RadnaDish.h"
#include "game/Radna/RadnaPan.h"
#include "game/Radna/Tutorial/RadnaTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"

using eng::Vec2;
using namespace stallscene;

namespace radnascene {

// Two rows left of the bowl: the noodles and meats above, then vegetables, prawns, garlic and
// the two closing liquids.
Vec2 IngredientPos(int ingredient) {
    // Ingredients 0 to 5 fill the upper row, and from 6 on the column starts again at the left.
    // Ingredient 7 is row 1, column 1, which puts it at {-7.05, -4.45}.
    const int row = ingredient < 6 ? 0 : 1;
    const int col = row == 0 ? ingredient : ingredient - 6;
    return {-8.55f + 1.5f * static_cast<float>(col), row == 0 ? -3.05f : -4.45f};
}
// Plates stand 2.6 apart: plate 0 at x = -3.0, plate 1 at -0.4, plate 2 at 2.2.
Vec2 PlatePos(int plate) { return {-3.0f + 2.6f * static_cast<float>(plate), -1.35f}; }

}  // namespace radnascene

namespace {

using namespace radnascene;

constexpr int kPlates = 3;
// Frames per pan dish. The labels in RegisterRadnaResources are chosen by frame number, 0 to 2,
// then 3, then the rest, so a different count needs that choice changed too.
constexpr int kCookFrames = 5;
// The display is 720 units high over the camera's 10.8 world units.
// Where the conversation box goes at every guide: left of customer place 2 and above the
// plates, so that it covers neither a guide, nor the stations, nor the order it speaks of.
const Vec2 kBoxAt{-3.3f, 1.38f};
// A dish in the bowl or on a plate: the order's picture, as large as the plate lets it be.
const Vec2 kDishSize{1.5f, 1.0f};

const StallDef& Def() { return RadnaDef(); }
int IngredientCount() { return static_cast<int>(Def().ingredients.size()); }
// The index is used unchecked, here and in MenuName, so callers loop within the definition's own
// counts.
std::string IngredientName(int k) {
    const IngredientDef& i = Def().ingredients[static_cast<size_t>(k)];
    return Shown(i.th, i.en);
}
std::string MenuName(int m) {
    const MenuDef& d = Def().menus[static_cast<size_t>(m)];
    return Shown(d.th, d.en);
}
// The dish a menu code names: "BigPorkSeiw" for "Dish|BigPorkSeiw|Done".
std::string DishName(int m) { return ItemCode::Parse(Def().menus[static_cast<size_t>(m)].code).Field(1); }
// What a plate takes: the menu code without its plate field.
std::string PlateItem(int m) { return std::string(ItemCode::PastFirstField(Def().menus[static_cast<size_t>(m)].code)); }
// A menu whose code parses with a state is a pan dish. The answer splits the menus in two: pan
// dishes get cooking frames in RegisterRadnaResources, the others get a finished picture in the
// bowl.
bool InPan(int m) { return ItemCode::Parse(Def().menus[static_cast<size_t>(m)].code).State().has_value(); }

// This path is used both to register and to load the picture, so the two can't drift apart.
// InBowlPicture does the same for the small picture inside the bowl.
std::string IngredientPicture(int k) { return "Radna/Ingredient/" + std::to_string(k); }
std::string InBowlPicture(int k) { return "Radna/InBowl/" + std::to_string(k); }

RadnaBowl* BuildBowl(eng::Transform* play) {
    auto* stationGo = eng::GameObject::Create("Station", play);
    auto* bowl = stationGo->AddComponent<RadnaBowl>();
    auto* items = eng::GameObject::Create("Ingredients", &stationGo->transform());
    bowl->ingredientGroup = &items->transform();
    for (int k = 0; k < IngredientCount(); ++k) {
        const IngredientDef& ingre = Def().ingredients[static_cast<size_t>(k)];
        auto* button = At(std::to_string(k) + "_" + ingre.code, bowl->ingredientGroup, IngredientPos(k));
        Picture(button, IngredientPicture(k));
        Touchable(button, ingre.code, {1.4f, 1.25f});
        // One entry is pushed per ingredient, in button order, so ingrLock[k] goes with button k.
        bowl->ingrLock.push_back(eng::Resources::LoadSprite("Radna/Ingredient/locked"));
    }
    // The bowl carries what lies in it: the pictures move with it.
    auto* bowlGo = At("Bowl", &stationGo->transform(), kBowlPos);
    Picture(bowlGo, "Radna/Bowl", 0);
    bowl->bowl = Touchable(bowlGo, "Bowl", {2.2f, 1.7f});
    // The child gets the same kBowlPos as its parent because these are world positions, not
    // offsets from the bowl.
    auto* inside = At("Inside", &bowlGo->transform(), kBowlPos, -0.05f);
    bowl->insideBowl = &inside->transform();
    for (int k = 0; k < IngredientCount(); ++k) {
        // Spread over the bowl so that each added ingredient shows.
        const Vec2 at = kBowlPos + Vec2{-0.8f + 0.4f * static_cast<float>(k % 5), 0.4f - 0.4f * static_cast<float>(k / 5)};
        // Five pictures go to a row: k = 7 is column 2 of row 1, which lands on the bowl's centre,
        // and k = 10 opens a third row at offset {-0.8, -0.4}. The depth changes by 0.001 per
        // picture, so no two of them share one.
        auto* pic = At("In" + std::to_string(k), bowl->insideBowl, at, -0.05f - 0.001f * static_cast<float>(k));
        Picture(pic, InBowlPicture(k), 1);
        pic->SetActive(false);
    }
    auto* done = At("Done", &bowlGo->transform(), kBowlPos, -0.1f);
    // The finished dish starts without a picture and hidden. Its size is fixed here, so that the
    // order pictures come out at the same size as on a plate.
    bowl->foodDone = Picture(done, "", 2);
    bowl->foodDone->size = kDishSize;
    done->SetActive(false);
    // This list is packed: pan dishes are left out, so its index is not the menu index. If menus 0
    // and 2 were the bowl dishes, they would be entries 0 and 1. Code that reads foodSprite has to
    // count the same way.
    for (int m = 0; m < static_cast<int>(Def().menus.size()); ++m)
        if (!InPan(m)) bowl->foodSprite.push_back(eng::Resources::LoadSprite(Def().OrderPicture(m)));
    bowl->foodFail = eng::Resources::LoadSprite("Radna/Fail");
    return bowl;
}

ClockHandler* BuildPanClock() {
    auto* canvas = scenekit::NewCanvas("PanClockCanvas", 1);
    // The clock lives on a canvas while the pan is a world object, so the world position is scaled
    // to canvas units. At 720 units for 10.8 world units, {5.25, -2.55} becomes {350, -170}.
    auto* go = scenekit::Ui("PanClock", &canvas->transform(), kClockPos * kCanvasPerUnit, {72, 72});
    auto* clock = go->AddComponent<ClockHandler>();
    clock->selfImg = scenekit::AddImage(go, "Radna/Clock/Cook");
    auto* fillGo = scenekit::Ui("Fill", &go->transform(), {0, 0}, {56, 56});
    clock->selfFill = scenekit::AddImage(fillGo, "Radna/Clock/CookFill");
    clock->selfFill->type = eng::ImageType::Filled;
    clock->selfFill->fillMethod = eng::FillMethod::Radial360;
    // iconStyle and fillStyle are parallel lists: entry 0 is the cooking look and entry 1 the
    // burning look. Keep both in the same order, or the badge and its fill would disagree.
    clock->iconStyle = {eng::Resources::LoadSprite("Radna/Clock/Cook"), eng::Resources::LoadSprite("Radna/Clock/Burn")};
    clock->fillStyle = {eng::Resources::LoadSprite("Radna/Clock/CookFill"), eng::Resources::LoadSprite("Radna/Clock/BurnFill")};
    go->SetActive(false);
    return clock;
}

RadnaPan* BuildPan(eng::Transform* play) {
    auto* panGo = At("Pan", play, kPanPos);
    Picture(panGo, "Radna/Pan", 0);
    InteractListener* listener = Touchable(panGo, "Pan", {2.4f, 1.7f});
    auto* pan = panGo->AddComponent<RadnaPan>();
    pan->selfListener = listener;
    auto* content = At("Content", &panGo->transform(), kPanPos, -0.05f);
    pan->selfSprite = Picture(content, "", 1);
    // Fully transparent, because the pan starts empty and the renderer has no picture yet. Showing
    // a dish therefore takes a colour as well as a sprite.
    pan->selfSprite->color = {0, 0, 0, 0};
    auto* timer = panGo->AddComponent<TimehandlerUI>();
    timer->timeFormat = TimehandlerUI::TimeFormat::S;
    timer->selfClock = BuildPanClock();
    pan->selfTimer = timer;
    auto* smokeGo = At("Smoke", &panGo->transform(), kPanPos + Vec2{0, 0.5f}, -0.2f);
    auto* smoke = smokeGo->AddComponent<eng::ParticleSystem>();
    // The pan starts without smoke; the pan component holds the system and has to start it.
    smoke->playOnAwake = false;
    smoke->startColor = {0.9f, 0.9f, 0.9f, 0.7f};
    // The end colour is the start grey with alpha 0, so puffs fade out instead of vanishing. At 6
    // puffs a second living 0.2 to 0.3 seconds, fewer than two are in the air on average.
    smoke->endColor = eng::Color{0.9f, 0.9f, 0.9f, 0};
    smoke->startLifetime = {0.2f, 0.3f};
    smoke->startSpeed = {0.4f, 0.6f};
    smoke->startSize = {0.25f, 0.35f};
    smoke->endSizeFactor = 2;
    smoke->rateOverTime = 6;
    smoke->shapeRadius = 0.5f;
    smoke->sortingOrder = 3;
    pan->smoke = smoke;
    return pan;
}

RadnaDish* BuildPlates(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<RadnaDish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    // Entry 0 is the closed plate and entry 1 the usable one.
    dishes->dishSprite = {eng::Resources::LoadSprite("Radna/Plate/off"), eng::Resources::LoadSprite("Radna/Plate/on")};
    // A plated dish looks like the order it answers.
    for (int m = 0; m < static_cast<int>(Def().menus.size()); ++m) {
        // Both lists are filled in the same pass over the menus, so entry m of each belongs to
        // menu m. Unlike the bowl's foodSprite this covers pan dishes too, since both kinds end on
        // a plate. For "Dish|BigPorkSeiw|Done" the plate listens for "BigPorkSeiw|Done".
        dishes->listenItem.push_back(PlateItem(m));
        dishes->foodSprite.push_back(eng::Resources::LoadSprite(Def().OrderPicture(m)));
    }
    for (int i = 0; i < kPlates; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, "Radna/Plate/on");
        InteractListener* l = Touchable(plate, "Dish", {2.0f, 1.3f});
        auto* food = At("Food", &plate->transform(), PlatePos(i), -0.05f);
        l->selfSprite = Picture(food, "", 1);
        l->selfSprite->size = kDishSize;
        // The renderer is switched off, not the object, so a plate looks empty until something
        // enables it.
        l->selfSprite->SetEnabled(false);
    }
    return dishes;
}

void BuildStations(StallScene& s) {
    // The cast has no check at run time. It holds because the controller callback in Parts adds a
    // GameRadnaMain; change the two together.
    auto* ctrl = static_cast<GameRadnaMain*>(s.ctrl);
    ctrl->radnaBowl = BuildBowl(s.play);
    ctrl->radnaPan = BuildPan(s.play);
    ctrl->radnaDish = BuildPlates(s.play);
}

// Where the rad na stall's guides stand.
GuideLayout Guides() {
    using K = GuideSpot::Kind;
    // Each kind maps to a function from an index to an area in world units. Only ingredients use
    // the index; the other kinds point at one fixed target, such as plate 0 or customer place 2.
    // Areas on stations are slightly larger than the touch areas they frame: 2.5 by 1.8 around the
    // pan's 2.4 by 1.7.
    return {
        {K::Order, [](int) { return GuideArea{PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f}}; }},
        {K::Ingredient, [](int i) { return GuideArea{IngredientPos(i), {1.5f, 1.3f}}; }},
        {K::Plate, [](int) { return GuideArea{PlatePos(0), {2.1f, 1.4f}}; }},
        {K::Vessel, [](int) { return GuideArea{kPanPos, {2.5f, 1.8f}}; }},
        {K::Clock, [](int) { return GuideArea{kClockPos, {1.2f, 1.2f}}; }},
        {K::Customer, [](int) { return GuideArea{PlacePos(2), {1.8f, 2.4f}}; }},
    };
}

// Each lesson's guides, in the order the lesson names them, and the object it watches.
void BuildLessonParts(StallScene& s) {
    auto* ctrl = static_cast<GameRadnaMain*>(s.ctrl);
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<RadnaTutorial>();
    ctrl->tutorial = lesson;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, RadnaTutorial::kLessons);
    PlaceLessonBox(layout, kBoxAt);
    // Place 2 again, the place whose order and customer the guides point at. Moving the lesson to
    // another place means changing Guides as well.
    eng::GameObject* orderGetter = OrderGetter(s, 2);
    for (int stage = 0; stage < RadnaTutorial::kLessons; ++stage) {
        TutorialRef* anchor = lessonparts::Anchor(layout, stage);
        // The list gets its full length first, because entries are then written by their RadnaRef
        // number. Entries not set here stay empty references.
        anchor->refObj.assign(static_cast<size_t>(RadnaRef::Count), eng::ObjRef());
        anchor->refObj[static_cast<size_t>(RadnaRef::OrderGetter)] = eng::ObjRef(orderGetter);
        for (const GuideSpot& spot : RadnaTutorial::GuideSpots(stage)) {
            const GuideArea a = PlaceGuide(Guides(), spot);
            AddLessonGuide(anchor, a.at, a.size, kBoxAt);
        }
    }
}

StallParts Parts() {
    StallParts p;
    p.controller = [](eng::GameObject* play) -> StallController* { return play->AddComponent<GameRadnaMain>(); };
    p.stations = BuildStations;
    p.lesson = BuildLessonParts;
    p.resources = RegisterRadnaResources;
    return p;
}

}  // namespace

void RegisterRadnaResources() {
    using Res = eng::Resources;
    for (int k = 0; k < IngredientCount(); ++k) {
        Res::AddSprite(IngredientPicture(k), 140, 125, IngredientName(k));
        Res::AddSprite(InBowlPicture(k), 44, 44, IngredientName(k));
    }
    Res::AddSprite("Radna/Ingredient/locked", 140, 125, Shown("ล็อก", "locked"));
    Res::AddSprite("Radna/Bowl", 220, 170, Shown("ชาม", "bowl"));
    Res::AddSprite("Radna/Fail", 160, 120, Shown("ผิดสูตร", "spoilt"));
    Res::AddSprite("Radna/Pan", 240, 170, Shown("กระทะ", "pan"));
    Res::AddSprite("Radna/Plate/on", 200, 130, Shown("จาน", "plate"));
    Res::AddSprite("Radna/Plate/off", 200, 130, Shown("ยังใช้ไม่ได้", "closed"));
    // The blank label keeps words off the clock, whose pictures lie on top of each other.
    for (const char* c : {"Cook", "CookFill", "Burn", "BurnFill"}) Res::AddSprite(std::string("Radna/Clock/") + c, 72, 72, " ");
    // The pan's pictures of each stir-fry: three raw frames, done (the dish as ordered), burnt.
    for (int m = 0; m < static_cast<int>(Def().menus.size()); ++m) {
        // Bowl dishes have no cooking frames; the bowl shows them by their order picture.
        if (!InPan(m)) continue;
        const std::string base = "Radna/" + DishName(m) + "/";
        for (int f = 0; f < kCookFrames; ++f) {
            // For "BigPorkSeiw", frame 1 is registered as "Radna/BigPorkSeiw/1" and reads "frying
            // 2/3" in English; frame 3 carries the menu's name and frame 4 the burnt label.
            const std::string label = f < 3 ? Shown("กำลังผัด", "frying") + " " + std::to_string(f + 1) + "/3"
                                    : f == 3 ? MenuName(m)
                                             : Shown("ไหม้", "burnt");
            Res::AddSprite(base + std::to_string(f), 170, 120, label);
        }
    }
}

void RegisterRadnaScenes() { RegisterStallScenes(Def(), kLayout, Parts()); }
