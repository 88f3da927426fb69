/*
 * Builds the omelette stall's objects, wires them into the components that run them, and hands the
 * stall kit its callbacks through Parts(). BuildStations fills the controller with bowl, pans,
 * side sources and plates; BuildLessonParts then reads the side sources back from that controller,
 * so the stations have to exist first. Pictures are joined by name alone: small path helpers serve
 * both RegisterOmletResources, which registers them, and the builders, which load them. Positions
 * come from the omletscene functions, so buttons, guides and tests stay in step when one is moved.
 */
#include "scenes/parts/OmletStall.h"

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
#include "game/Omlet/GameOmletMain.h"
#include "game/Omlet/OmletBowl.h"
#include "game/Omlet/OmletDish.h"
#include "game/Omlet/OmletPan.h"
#include "game/Omlet/OmletPickable.h"
#include "game/Omlet/Tutorial/OmletTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"

using eng::Vec2;
using namespace stallscene;

namespace omletscene {

// Three rows of six left of the bowl, in ingredient order.
Vec2 IngredientPos(int ingredient) {
    // Ingredient 8 gives row 1, column 2, so it stands at (-6.4, -2.95). With indexes 0 to 16 the
    // third row holds five buttons.
    const int row = ingredient / 6, col = ingredient % 6;
    return {-8.8f + 1.2f * static_cast<float>(col), -1.75f - 1.2f * static_cast<float>(row)};
}
Vec2 PlatePos(int plate) { return {0.6f + 2.4f * static_cast<float>(plate), -1.55f}; }
Vec2 PanPos(int pan) { return {1.3f + 2.6f * static_cast<float>(pan), -4.0f}; }
// Derived from the pan, so moving a pan takes its clock along: pan 1 at (3.9, -4.0) has its clock
// at (4.85, -3.15).
Vec2 ClockPos(int pan) { return PanPos(pan) + Vec2{0.95f, 0.85f}; }
// Sources 0 to 2 form the upper row, 3 and 4 the lower one, which starts 0.3 further left; source
// 4 lands at (7.3, -4.5).
Vec2 SidePos(int source) {
    if (source < 3) return {6.4f + 1.2f * static_cast<float>(source), -3.25f};
    return {6.1f + 1.2f * static_cast<float>(source - 3), -4.5f};
}

}  // namespace omletscene

namespace {

using namespace omletscene;

constexpr int kPlates = 3;
// Frames 0 to 4 are frying, 5 is done and 6 is burnt; the labels chosen in RegisterOmletResources
// rest on this split.
constexpr int kCookFrames = 7;
// Where the conversation box goes at every guide: over the empty customer places 0 and 1, above
// the plates and the ingredients, clear of the lesson customer at place 2 and of the counter.
const Vec2 kBoxAt{-3.3f, 1.38f};
// These names become parts of picture paths. The first kRecipes entries also fill the bowl's
// eggMenu in this order, so inserting or moving one shifts the indexes there. FriedEgg, at index
// 8, gets pictures but no place in eggMenu; EggFail and Special go to fields of their own.
const char* const kMixes[] = {"PennataEgg", "MincePorkEgg", "DecorEgg", "MinceShrimpEgg", "StirEgg", "WaterEgg",
                              "MixEgg", "NormalEgg", "FriedEgg", "EggFail", "Special"};
constexpr int kRecipes = 8;
// Entry p belongs to side item 3 + p, which is where its label is taken from.
const char* const kPasteNames[] = {"Sauce", "ShrimpPaste"};

const StallDef& Def() { return OmletDef(); }
// Counts the buttons, the pictures inside the bowl and the registered sprites alike; the stall
// definition must hold at least this many ingredients.
constexpr int kBowlIngredients = 17;
std::string IngredientName(int k) {
    const IngredientDef& i = Def().ingredients[static_cast<size_t>(k)];
    return Shown(i.th, i.en);
}
std::string IngredientPicture(int k) { return "Omlet/Ingredient/" + std::to_string(k); }
std::string InBowlPicture(int k) { return "Omlet/InBowl/" + std::to_string(k); }
std::string MixPicture(const std::string& mix) { return "Omlet/Mix/" + mix; }
std::string SidePicture(int k) { return "Omlet/Side/" + std::to_string(k); }

// Each egg kind's name as the menus show it; the two outcomes of an unmatched bowl.
std::string MixName(const std::string& mix) {
    // Looks at every third menu, 0, 3 and so on up to 24, so the definition needs at least 25
    // menus. The first one whose code contains the mix supplies the name.
    for (int k = 0; k < 9; ++k) {
        const MenuDef& m = Def().menus[static_cast<size_t>(3 * k)];
        if (ItemCode::HasInnerField(m.code, mix)) return Shown(m.th, m.en);
    }
    // Reached when none of the nine menus matched. Any name other than EggFail, not just Special,
    // ends with the last label.
    if (mix == "EggFail") return Shown("ผิดสูตร", "spoilt egg");
    return Shown("ไข่พิเศษ", "special egg");
}

// Sorting orders stack the bowl from the bottom up: bowl 0, egg 1, ingredients 2, finished mix 3,
// whisk 4. The ingredient pictures, the finished mix and the beating whisk start inactive, so a
// fresh bowl shows the plain egg picture and the resting whisk.
OmletBowl* BuildBowl(eng::Transform* play) {
    auto* stationGo = eng::GameObject::Create("Station", play);
    auto* bowl = stationGo->AddComponent<OmletBowl>();
    auto* items = eng::GameObject::Create("Ingredients", &stationGo->transform());
    bowl->ingredientGroup = &items->transform();
    for (int k = 0; k < kBowlIngredients; ++k) {
        const IngredientDef& ingre = Def().ingredients[static_cast<size_t>(k)];
        auto* button = At(std::to_string(k) + "_" + ingre.code, bowl->ingredientGroup, IngredientPos(k));
        Picture(button, IngredientPicture(k));
        // Kept just under the 1.2 spacing of IngredientPos, which leaves gaps of 0.05 across and
        // 0.1 down between neighbouring buttons.
        Touchable(button, ingre.code, {1.15f, 1.1f});
    }
    bowl->ingrLock = eng::Resources::LoadSprite("Omlet/Ingredient/locked");
    auto* bowlGo = At("Bowl", &stationGo->transform(), kBowlPos);
    Picture(bowlGo, "Omlet/Bowl", 0);
    bowl->bowl = Touchable(bowlGo, "Bowl", {1.9f, 1.5f});
    // Children are given the full position again, not an offset from the bowl.
    auto* egg = At("Egg", &bowlGo->transform(), kBowlPos, -0.04f);
    bowl->eggSprite = Picture(egg, "Omlet/Egg/normal", 1);
    bowl->eggNormal = eng::Resources::LoadSprite("Omlet/Egg/normal");
    bowl->eggStired = {eng::Resources::LoadSprite("Omlet/Egg/stir0"), eng::Resources::LoadSprite("Omlet/Egg/stir1")};
    auto* inside = At("Inside", &bowlGo->transform(), kBowlPos, -0.05f);
    bowl->insideBowl = &inside->transform();
    // Child k of insideBowl is ingredient k. From 1 on they run in rows of five: ingredient 8
    // gives column 2, row 1, an offset of (0, 0.05) from the bowl's centre, while 16 starts a
    // fourth row at (-0.6, -0.55).
    for (int k = 0; k < kBowlIngredients; ++k) {
        // The egg lies in the middle; the others spread around it.
        const Vec2 at = k == 0 ? kBowlPos
                               : kBowlPos + Vec2{-0.6f + 0.3f * static_cast<float>((k - 1) % 5), 0.35f - 0.3f * static_cast<float>((k - 1) / 5)};
        // All of these share sorting order 2; the extra 0.001 per index gives each overlapping
        // picture its own depth.
        auto* pic = At("In" + std::to_string(k), bowl->insideBowl, at, -0.05f - 0.001f * static_cast<float>(k));
        Picture(pic, InBowlPicture(k), 2);
        pic->SetActive(false);
    }
    auto* done = At("Done", &bowlGo->transform(), kBowlPos, -0.1f);
    bowl->eggDone = Picture(done, "", 3);
    // Equals the 150 by 110 pixels of the mix pictures at 100 pixels a unit.
    bowl->eggDone->size = {1.5f, 1.1f};
    done->SetActive(false);
    for (int r = 0; r < kRecipes; ++r) bowl->eggMenu.push_back(eng::Resources::LoadSprite(MixPicture(kMixes[r])));
    bowl->eggFail = eng::Resources::LoadSprite(MixPicture("EggFail"));
    bowl->eggSpecial = eng::Resources::LoadSprite(MixPicture("Special"));
    // The whisk beside the bowl: at rest, or beating while the bowl is tapped.
    for (const char* look : {"rest", "beat"}) {
        auto* whisk = At(std::string("Whisk_") + look, &stationGo->transform(), kBowlPos + Vec2{0.85f, 0.6f}, -0.2f);
        Picture(whisk, std::string("Omlet/Whisk/") + look, 4);
        bowl->mixer.push_back(whisk);
    }
    // Index 1 is the beating whisk because the loop above adds the resting one first. Both stand
    // on the same spot, so one of them has to be hidden.
    bowl->mixer[1]->SetActive(false);
    return bowl;
}

ClockHandler* BuildPanClock(int pan) {
    auto* canvas = scenekit::NewCanvas("PanClockCanvas" + std::to_string(pan), 1);
    const Vec2 at = ClockPos(pan);
    // The badge lives on a canvas, so the world position is scaled by kCanvasPerUnit to land
    // beside its pan.
    auto* go = scenekit::Ui("PanClock", &canvas->transform(), at * kCanvasPerUnit, {56, 56});
    auto* clock = go->AddComponent<ClockHandler>();
    clock->selfImg = scenekit::AddImage(go, "Omlet/Clock/Cook");
    auto* fillGo = scenekit::Ui("Fill", &go->transform(), {0, 0}, {44, 44});
    clock->selfFill = scenekit::AddImage(fillGo, "Omlet/Clock/CookFill");
    clock->selfFill->type = eng::ImageType::Filled;
    clock->selfFill->fillMethod = eng::FillMethod::Radial360;
    // Both style lists share their indexes, 0 for cooking and 1 for burning; keep icon and fill in
    // the same order.
    clock->iconStyle = {eng::Resources::LoadSprite("Omlet/Clock/Cook"), eng::Resources::LoadSprite("Omlet/Clock/Burn")};
    clock->fillStyle = {eng::Resources::LoadSprite("Omlet/Clock/CookFill"), eng::Resources::LoadSprite("Omlet/Clock/BurnFill")};
    go->SetActive(false);
    return clock;
}

// Listener, pan and timer sit on the same object, while the food picture and the smoke are
// children of it. The pan reaches them through the pointers set here, and the timer in turn holds
// the clock badge.
OmletPan* BuildPan(eng::Transform* play, int i) {
    const Vec2 at = PanPos(i);
    auto* panGo = At("Pan" + std::to_string(i), play, at);
    Picture(panGo, "Omlet/Pan", 0);
    InteractListener* listener = Touchable(panGo, "Pan", {2.3f, 1.5f});
    auto* pan = panGo->AddComponent<OmletPan>();
    pan->selfListener = listener;
    auto* content = At("Content", &panGo->transform(), at, -0.05f);
    pan->selfSprite = Picture(content, "", 1);
    pan->selfSprite->size = {1.6f, 1.1f};
    // Fully transparent: the food picture stays active but cannot be seen until its colour is
    // changed.
    pan->selfSprite->color = {0, 0, 0, 0};
    pan->failSprite = eng::Resources::LoadSprite("Omlet/PanFail");
    auto* timer = panGo->AddComponent<TimehandlerUI>();
    timer->timeFormat = TimehandlerUI::TimeFormat::S;
    timer->selfClock = BuildPanClock(i);
    pan->selfTimer = timer;
    auto* smokeGo = At("Smoke", &panGo->transform(), at + Vec2{0, 0.5f}, -0.2f);
    auto* smoke = smokeGo->AddComponent<eng::ParticleSystem>();
    // Keeps a pan from smoking as soon as the scene starts; the smoke has to be started
    // explicitly.
    smoke->playOnAwake = false;
    smoke->startColor = {0.9f, 0.9f, 0.9f, 0.7f};
    smoke->endColor = eng::Color{0.9f, 0.9f, 0.9f, 0};
    smoke->startLifetime = {0.2f, 0.3f};
    smoke->startSpeed = {0.4f, 0.6f};
    smoke->startSize = {0.25f, 0.35f};
    smoke->endSizeFactor = 2;
    // With lifetimes of 0.2 to 0.3 seconds, six puffs a second leave about 1.5 alive on average, a
    // thin wisp.
    smoke->rateOverTime = 6;
    smoke->shapeRadius = 0.5f;
    smoke->sortingOrder = 3;
    pan->smoke = smoke;
    return pan;
}

// Sources are added in kSideCodes order and BuildLessonParts fetches them with GetChild by that
// index, so nothing else may come before them in the group.
OmletPickable* BuildSides(eng::Transform* play) {
    auto* go = eng::GameObject::Create("SideItems", play);
    auto* sides = go->AddComponent<OmletPickable>();
    auto* group = eng::GameObject::Create("PickableGroup", &go->transform());
    sides->pickableGroup = &group->transform();
    for (int k = 0; k < 5; ++k) {
        auto* source = At(kSideCodes[k], sides->pickableGroup, SidePos(k));
        Picture(source, SidePicture(k), 5);
        Touchable(source, kSideCodes[k], {1.1f, 1.1f});
    }
    return sides;
}

OmletDish* BuildPlates(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<OmletDish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    dishes->dishSprite = {eng::Resources::LoadSprite("Omlet/Plate/off"), eng::Resources::LoadSprite("Omlet/Plate/on")};
    for (int i = 0; i < kPlates; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, "Omlet/Plate/on");
        Touchable(plate, OmletDish::kEmpty, {2.0f, 1.2f});
        // The rice under the egg, the paste's cup beside them.
        const Vec2 offsets[] = {{-0.15f, 0}, {0.1f, 0.05f}, {0.65f, -0.25f}};
        // Each size is that layer's picture at 100 pixels a unit: Dish0 is 130 by 80, Dish1 110 by
        // 70, Dish2 55 by 50. Change them together with the registration.
        const Vec2 sizes[] = {{1.3f, 0.8f}, {1.1f, 0.7f}, {0.55f, 0.5f}};
        for (int L = 0; L < 3; ++L) {
            // Child L shows the Dish pictures of the same number: rice 0, egg 1, paste 2. Depth
            // and sorting order both rise with L, so the egg covers the rice.
            auto* layer = At("Layer" + std::to_string(L), &plate->transform(), PlatePos(i) + offsets[L], -0.05f - 0.01f * static_cast<float>(L));
            eng::SpriteRenderer* r = Picture(layer, "", 1 + L);
            r->size = sizes[L];
        }
    }
    return dishes;
}

void BuildStations(StallScene& s) {
    // The cast holds because the controller callback in Parts() creates a GameOmletMain; change
    // the two together.
    auto* ctrl = static_cast<GameOmletMain*>(s.ctrl);
    ctrl->omletBowl = BuildBowl(s.play);
    for (int i = 0; i < kPans; ++i) ctrl->omletPan.push_back(BuildPan(s.play, i));
    ctrl->omletPickable = BuildSides(s.play);
    ctrl->omletDish = BuildPlates(s.play);
}


// Where the omelette stall's guides stand.
GuideLayout Guides() {
    using K = GuideSpot::Kind;
    // Each entry turns a guide's index into an area a little larger than the thing it marks, such
    // as 1.25 by 1.2 around a 1.15 by 1.1 ingredient button. Pan, clock and plate guides ignore
    // the index and stand at number 0, the order guide at customer place 2.
    return {
        {K::Order, [](int) { return GuideArea{PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f}}; }},
        {K::Ingredient, [](int i) { return GuideArea{IngredientPos(i), {1.25f, 1.2f}}; }},
        {K::SideItem, [](int i) { return GuideArea{SidePos(i), {1.2f, 1.2f}}; }},
        {K::Bowl, [](int) { return GuideArea{kBowlPos, {2.0f, 1.6f}}; }},
        {K::Vessel, [](int) { return GuideArea{PanPos(0), {2.4f, 1.6f}}; }},
        {K::Clock, [](int) { return GuideArea{ClockPos(0), {1.0f, 1.0f}}; }},
        {K::Plate, [](int) { return GuideArea{PlatePos(0), {2.1f, 1.3f}}; }},
    };
}

// The side items each lesson unlocks, as its reference objects 1 on (lesson 4 has only the
// preserved vegetables).
std::vector<int> LessonSides(int stage) {
    if (stage == 0) return {0, 1, 3, 4};
    if (stage == 4) return {2};
    return {0, 1};
}

// Each lesson's guides, in the order the lesson names them, and the objects it watches.
void BuildLessonParts(StallScene& s) {
    auto* ctrl = static_cast<GameOmletMain*>(s.ctrl);
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<OmletTutorial>();
    ctrl->tutorial = lesson;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, OmletTutorial::kLessons);
    PlaceLessonBox(layout, kBoxAt);
    eng::GameObject* orderGetter = OrderGetter(s, 2);
    eng::Transform* sources = ctrl->omletPickable->pickableGroup;
    for (int stage = 0; stage < OmletTutorial::kLessons; ++stage) {
        TutorialRef* anchor = lessonparts::Anchor(layout, stage);
        anchor->refObj = {eng::ObjRef(orderGetter)};
        // A source's place in refObj follows the lesson's list, not its own index. In lesson 0,
        // object 1 is the rice and object 4 the shrimp paste, whereas in lesson 4 object 1 is
        // source 2.
        for (int k : LessonSides(stage)) anchor->refObj.push_back(eng::ObjRef(sources->GetChild(k)->gameObject()));
        for (const GuideSpot& spot : OmletTutorial::GuideSpots(stage)) {
            const GuideArea a = PlaceGuide(Guides(), spot);
            AddLessonGuide(anchor, a.at, a.size, kBoxAt, spot.kind == GuideSpot::Kind::Order);
        }
    }
}

StallParts Parts() {
    StallParts p;
    p.controller = [](eng::GameObject* play) -> StallController* { return play->AddComponent<GameOmletMain>(); };
    p.stations = BuildStations;
    p.lesson = BuildLessonParts;
    p.resources = RegisterOmletResources;
    return p;
}

}  // namespace

// Every path loaded by the builders must be registered here under exactly the same name. Labels
// are made into text during the call, so they keep the language of that moment until it runs
// again.
void RegisterOmletResources() {
    using Res = eng::Resources;
    for (int k = 0; k < kBowlIngredients; ++k) {
        Res::AddSprite(IngredientPicture(k), 115, 110, IngredientName(k));
        Res::AddSprite(InBowlPicture(k), 36, 36, IngredientName(k));
    }
    Res::AddSprite("Omlet/Ingredient/locked", 115, 110, Shown("ล็อก", "locked"));
    Res::AddSprite("Omlet/Bowl", 190, 150, Shown("ชามตีไข่", "bowl"));
    Res::AddSprite("Omlet/Egg/normal", 70, 50, Shown("ไข่", "egg"));
    Res::AddSprite("Omlet/Egg/stir0", 90, 60, Shown("ไข่ตี", "beaten egg"));
    Res::AddSprite("Omlet/Egg/stir1", 90, 60, Shown("ไข่ตี", "beaten egg"));
    Res::AddSprite("Omlet/Whisk/rest", 60, 60, " ");
    Res::AddSprite("Omlet/Whisk/beat", 60, 60, " ");
    Res::AddSprite("Omlet/Pan", 230, 150, Shown("กระทะ", "pan"));
    Res::AddSprite("Omlet/PanFail", 160, 110, Shown("ผิดสูตร", "spoilt"));
    Res::AddSprite("Omlet/Plate/on", 200, 120, Shown("จาน", "plate"));
    Res::AddSprite("Omlet/Plate/off", 200, 120, Shown("ยังใช้ไม่ได้", "closed"));
    for (const char* c : {"Cook", "CookFill", "Burn", "BurnFill"}) Res::AddSprite(std::string("Omlet/Clock/") + c, 56, 56, " ");
    // Both lists follow the order of kSideCodes. The setter labels below start at index 1 and the
    // paste labels at index 3, so reordering would mislabel those too.
    const char* sideTh[] = {"ข้าวสวย", "น้ำมัน", "ตั้งฉ่าย", "น้ำจิ้ม", "น้ำพริกกะปิ"};
    const char* sideEn[] = {"rice", "oil", "preserved vegetables", "dipping sauce", "shrimp paste"};
    for (int k = 0; k < 5; ++k) Res::AddSprite(SidePicture(k), 110, 110, Shown(sideTh[k], sideEn[k]));
    for (int k = 0; k < 2; ++k) {
        const std::string base = k == 0 ? "Oil" : "Tangshai";
        // For k = 1 this registers Omlet/Setter/Tangshai/0 and /1, labelled with side name 2.
        for (int a = 0; a < 2; ++a) Res::AddSprite("Omlet/Setter/" + base + "/" + std::to_string(a), 160, 110, Shown(sideTh[1 + k], sideEn[1 + k]));
    }
    // Each mix: finished in the bowl, five raw frames in the pan, done, burnt; its layer on a plate.
    for (const char* mix : kMixes) {
        const std::string name = MixName(mix);
        Res::AddSprite(MixPicture(mix), 150, 110, name);
        for (int f = 0; f < kCookFrames; ++f) {
            // Frame 2 reads "frying 3/5" in English, frame 5 carries the mix's own name, and frame
            // 6 reads "burnt".
            const std::string label = f < 5 ? Shown("กำลังทอด", "frying") + " " + std::to_string(f + 1) + "/5"
                                    : f == 5 ? name
                                             : Shown("ไหม้", "burnt");
            Res::AddSprite("Omlet/" + std::string(mix) + "/" + std::to_string(f), 160, 110, label);
        }
        Res::AddSprite("Omlet/Dish1/" + std::string(mix), 110, 70, name);
    }
    Res::AddSprite("Omlet/Dish0/Rice", 130, 80, Shown(sideTh[0], sideEn[0]));
    for (int p = 0; p < 2; ++p) Res::AddSprite(std::string("Omlet/Dish2/") + kPasteNames[p], 55, 50, Shown(sideTh[3 + p], sideEn[3 + p]));
}

// kLayout is the one in omletscene, visible here through the using directive inside the unnamed
// namespace above.
void RegisterOmletScenes() { RegisterStallScenes(Def(), kLayout, Parts()); }
