#include "scenes/parts/PorridgeStall.h"

#include <array>
#include <string>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Porridge/GamePorridgeMain.h"
#include "game/Porridge/PorridgeCup.h"
#include "game/Porridge/PorridgePicker.h"
#include "game/Porridge/Tutorial/PorridgeTutorial.h"
#include "game/Tutorial/TutorialRef.h"
#include "scenes/parts/LessonParts.h"

using eng::Vec2;
using namespace stallscene;
using C = PorridgeCup;

namespace porridgescene {

namespace {
// Where each tray stands, as (column, row): the bases and meats in the row next to the cups,
// the toppings below.
constexpr std::array<std::array<int, 2>, C::TrayCount> kTraySlot = {{
    {0, 0},  // rice
    {3, 1},  // salted radish
    {0, 1},  // ginger
    {1, 1},  // coriander
    {4, 1},  // gourd leaves
    {6, 0},  // fish
    {3, 0},  // chicken
    {4, 0},  // shrimp
    {5, 0},  // minced pork
    {5, 1},  // pork blood pudding
    {2, 1},  // egg
    {6, 1},  // pork organs
    {1, 0},  // congee
    {2, 0},  // soup
}};
}  // namespace

Vec2 TrayPos(int tray) {
    const auto& s = kTraySlot[static_cast<size_t>(tray)];
    return {-4.8f + 1.45f * static_cast<float>(s[0]), s[1] == 0 ? -3.1f : -4.55f};
}
Vec2 CupPos(int cup) { return {-3.2f + 2.7f * static_cast<float>(cup), -1.3f}; }

}  // namespace porridgescene

namespace {

using namespace porridgescene;

// Where the conversation box goes at every guide: left of customer place 2 and above the cups,
// so that it covers neither the guide, nor the cups, nor the order it speaks of.
const Vec2 kBoxAt{-3.6f, 1.38f};
const Vec2 kTraySize{1.3f, 1.1f};
const Vec2 kCupSize{2.5f, 2.3f};

// Inside a cup's rim: the base fills it (rice and congee over the soup, so rice in soup shows
// its broth round the edge), the others lie on it, each a little over the one behind. No dish
// holds two ingredients that share a place (congee: its meat, coriander, ginger, egg; blood
// soup: soup, gourd leaves, pork, blood pudding, organs; fish boiled rice: rice, coriander, fish,
// radish, soup).
constexpr std::array<int, C::TrayCount> kCupSlot = {0, 3, 3, 1, 4, 2, 2, 2, 2, 1, 4, 3, 0, 5};
struct CupPlace {
    Vec2 at, size;
    int order;
};
CupPlace CupSlot(int tray) {
    switch (kCupSlot[static_cast<size_t>(tray)]) {
        case 0: return {{0, 0.18f}, {2.05f, 0.56f}, 2};
        case 1: return {{-0.62f, 0.32f}, {0.95f, 0.74f}, 3};
        case 2: return {{-0.08f, 0.42f}, {1.0f, 0.78f}, 3};
        case 3: return {{0.5f, 0.3f}, {0.95f, 0.74f}, 3};
        case 4: return {{0.1f, 0.16f}, {0.95f, 0.74f}, 3};
        default: return {{0, 0.18f}, {2.2f, 0.62f}, 1};
    }
}

const StallDef& Def() { return PorridgeDef(); }
std::string TrayName(int n) {
    const IngredientDef& i = Def().ingredients[static_cast<size_t>(n)];
    return Shown(i.th, i.en);
}
std::string TrayPicture(int n) { return "Porridge/Tray/" + std::to_string(n); }
std::string ItemPicture(int n) { return "Porridge/Item/" + std::to_string(n); }
std::string InCupPicture(int n) { return "Porridge/InCup/" + std::to_string(n); }

PorridgePicker* BuildTrays(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Trays", play);
    auto* picker = go->AddComponent<PorridgePicker>();
    auto* items = eng::GameObject::Create("Items", &go->transform());
    auto* pics = eng::GameObject::Create("Pictures", &go->transform());
    picker->pickableGroup = &items->transform();
    picker->picGroup = &pics->transform();
    for (int n = 0; n < C::TrayCount; ++n) {
        const Vec2 p = TrayPos(n);
        auto* item = At(std::to_string(n) + "_" + Def().ingredients[static_cast<size_t>(n)].en, picker->pickableGroup, p);
        InteractListener* l = Touchable(item, Def().ingredients[static_cast<size_t>(n)].code, kTraySize);
        // Drawn behind its tray while it rests; lifted, it is drawn on top and follows the finger.
        l->selfSprite = Picture(item, ItemPicture(n), 0);
        auto* pic = At("Pic" + std::to_string(n), picker->picGroup, p, -0.1f);
        Picture(pic, TrayPicture(n), 1);
        picker->disableSprite.push_back(eng::Resources::LoadSprite("Porridge/Tray/locked"));
    }
    return picker;
}

PorridgeCup* BuildCup(eng::Transform* parent, int index) {
    auto* go = At("Cup" + std::to_string(index), parent, CupPos(index));
    InteractListener* l = Touchable(go, C::EmptyCode(), kCupSize);
    l->selfSprite = Picture(go, "Porridge/Cup");
    auto* cup = go->AddComponent<PorridgeCup>();
    cup->cup = l;
    auto* inside = eng::GameObject::Create("Inside", &go->transform());
    cup->insideCup = &inside->transform();
    const Vec2 at = CupPos(index);
    for (int n = 0; n < C::TrayCount; ++n) {
        const CupPlace place = CupSlot(n);
        auto* pic = At("In" + std::to_string(n), cup->insideCup, at + place.at, -0.05f);
        Picture(pic, InCupPicture(n), place.order)->size = place.size;
        pic->SetActive(false);
    }
    At("Rim", cup->insideCup, at, -0.02f);
    cup->cupDone = Picture(At("Done", &go->transform(), at, -0.08f), "", 1);
    cup->cupDone->size = kCupSize;
    cup->cupDone->SetEnabled(false);
    // A finished cup looks like the order it answers.
    for (size_t m = 0; m < Def().menus.size(); ++m)
        cup->foodDone.push_back(eng::Resources::LoadSprite(Def().OrderPicture(static_cast<int>(m))));
    return cup;
}

void BuildStations(StallScene& s) {
    auto* ctrl = static_cast<GamePorridgeMain*>(s.ctrl);
    ctrl->picker = BuildTrays(s.play);
    auto* cups = eng::GameObject::Create("Cups", s.play);
    for (int i = 0; i < kCups; ++i) ctrl->porridgeCup.push_back(BuildCup(&cups->transform(), i));
}

struct Guide {
    int name;
    Vec2 at, size;
};

void AddGuides(TutorialRef* anchor, const std::vector<Guide>& guides) {
    for (const Guide& g : guides) AddLessonGuide(anchor, g.at, g.size, kBoxAt);
}

// The three lessons' guides, in the order of their names, and the object they watch.
void BuildLessonParts(StallScene& s) {
    auto* ctrl = static_cast<GamePorridgeMain*>(s.ctrl);
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<PorridgeTutorial>();
    ctrl->tutorial = lesson;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, 3);
    eng::GameObject* orderGetter = OrderGetter(s, 2);

    const Vec2 order = PlacePos(2) + Vec2{0, 2.0f};
    const Vec2 orderSize{2.0f, 1.3f};
    const auto tray = [](auto name, int n) { return Guide{static_cast<int>(name), TrayPos(n), {1.4f, 1.2f}}; };
    const auto cup = [](auto name) { return Guide{static_cast<int>(name), CupPos(0), kCupSize + Vec2{0.1f, 0.1f}}; };
    const auto at = [&](auto name) { return Guide{static_cast<int>(name), order, orderSize}; };
    {
        using G = PorridgeGuide0;
        AddGuides(lessonparts::Anchor(layout, 0),
                  {at(G::Order), tray(G::Congee, C::Congee), tray(G::Pork, C::MincedPork), tray(G::Egg, C::Egg),
                   tray(G::Ginger, C::Ginger), tray(G::Coriander, C::Coriander), cup(G::Serve), at(G::Money)});
    }
    {
        using G = PorridgeGuide1;
        AddGuides(lessonparts::Anchor(layout, 1),
                  {at(G::Order), tray(G::Soup, C::Soup), tray(G::Pork, C::MincedPork),
                   tray(G::BloodPudding, C::BloodPudding), tray(G::Organs, C::PorkOrgans),
                   tray(G::GourdLeaves, C::GourdLeaves), cup(G::ServeSoup), tray(G::Rice, C::Rice), cup(G::ServeRice)});
    }
    {
        using G = PorridgeGuide2;
        AddGuides(lessonparts::Anchor(layout, 2),
                  {at(G::Order), tray(G::Rice, C::Rice), tray(G::Soup, C::Soup), tray(G::Fish, C::Fish),
                   tray(G::Radish, C::Radish), tray(G::Coriander, C::Coriander), cup(G::Serve)});
    }
    for (int stage = 0; stage < 3; ++stage) {
        TutorialRef* anchor = lessonparts::Anchor(layout, stage);
        anchor->refObj.assign(static_cast<size_t>(PorridgeRef::Count), eng::ObjRef());
        anchor->refObj[static_cast<size_t>(PorridgeRef::OrderGetter)] = eng::ObjRef(orderGetter);
    }
}

StallParts Parts() {
    StallParts p;
    p.controller = [](eng::GameObject* play) -> StallController* { return play->AddComponent<GamePorridgeMain>(); };
    p.stations = BuildStations;
    p.lesson = BuildLessonParts;
    p.resources = RegisterPorridgeResources;
    return p;
}

}  // namespace

void RegisterPorridgeResources() {
    using Res = eng::Resources;
    for (int n = 0; n < C::TrayCount; ++n) {
        Res::AddSprite(TrayPicture(n), 130, 110, TrayName(n));
        Res::AddSprite(ItemPicture(n), 110, 90, TrayName(n));
        const bool base = n == C::Rice || n == C::Congee;
        Res::AddSprite(InCupPicture(n), base ? 235 : 115, 72, TrayName(n));
    }
    Res::AddSprite("Porridge/Tray/locked", 130, 110, Shown("ล็อก", "locked"));
    Res::AddSprite("Porridge/Cup", 250, 230, " ");
}

void RegisterPorridgeScenes() { RegisterStallScenes(Def(), kLayout, Parts()); }
