/*
 * Builds the som tum stall out of world objects and hands it to the shared stall scenes.
 * RegisterSomtumScenes passes on the functions gathered in Parts(): one adds the controller, one
 * builds the mortar, grill, steamer and plates, one builds the lesson, one registers the pictures.
 * The position functions at the top are the common ground: the stations are placed by them and the
 * lesson guides ring the same spots, so moving a station moves its guide. Ingredients, salads and
 * grill items are known by index, and parallel lists, child order and picture paths all follow it.
 * The stations must be built before the lesson, which looks objects up through the controller's
 * station pointers.
 */
#include "scenes/parts/SomtumStall.h"

#include <algorithm>
#include <string>

#include "engine/core/input.h"
#include "engine/core/particles.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/ui_graphic.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallDef.h"
#include "game/Somtum/GameSomtumMain.h"
#include "game/Somtum/GameSomtumObjSetter.h"
#include "game/Somtum/SomtumDish.h"
#include "game/Somtum/SomtumMortar.h"
#include "game/Somtum/SomtumRice.h"
#include "game/Somtum/SomtumStove.h"
#include "game/Somtum/StoveSlot.h"
#include "game/Somtum/Tutorial/SomtumTutorial.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Utility/ClockHandler.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"

using eng::Vec2;
using namespace stallscene;

namespace somtumscene {

// Seven ingredients to a row, filled from the left and then downwards. Ingredient 9 is row 1,
// column 2, so it lies at x = -9.0 + 2.04 = -6.96 and y = -3.55 - 1.05 = -4.6.
Vec2 IngredientPos(int ingredient) {
    const int row = ingredient / 7, col = ingredient % 7;
    return {-9.0f + 1.02f * static_cast<float>(col), -3.55f - 1.05f * static_cast<float>(row)};
}
// The step of 1.75 against a plate width of 1.55 leaves 0.2 between touch areas; widening
// kPlateSize beyond the step would make neighbouring plates overlap.
Vec2 PlatePos(int plate) { return {-3.0f + 1.75f * static_cast<float>(plate), -1.2f}; }
// Slots 0, 1 and 2 lie at x = -1.3, 0.2 and 1.7.
Vec2 SlotPos(int slot) { return {-1.3f + 1.5f * static_cast<float>(slot), -3.0f}; }
// Same x values as the slots, 1.55 lower, so each raw item lies straight below the slot of the
// same number.
Vec2 TrayPos(int item) { return {-1.3f + 1.5f * static_cast<float>(item), -4.55f}; }
Vec2 BasketPos(int place) { return {3.1f + 1.2f * static_cast<float>(place), -4.45f}; }

}  // namespace somtumscene

namespace {

using namespace somtumscene;

// The display is 720 units high over the camera's 10.8 world units.
const Vec2 kIngredientSize{0.95f, 0.9f};
const Vec2 kPlateSize{1.55f, 1.1f};
// Used for both the grill slots and the tray items. It must stay under the step of 1.5 in SlotPos
// and TrayPos, or neighbouring touch areas overlap.
const Vec2 kSlotSize{1.35f, 1.0f};
// Food is drawn at one size wherever it lies, whatever picture it shows.
const Vec2 kFoodSize{1.0f, 0.9f};

const StallDef& Def() { return SomtumDef(); }
// The mortar's buttons, its contents and the registered pictures all loop to this count, so an
// ingredient added to the definition appears in all three.
int IngredientCount() { return static_cast<int>(Def().ingredients.size()); }
std::string IngredientName(int i) {
    const IngredientDef& d = Def().ingredients[static_cast<size_t>(i)];
    return Shown(d.th, d.en);
}
// These helpers give the path both when a picture is registered and when it is loaded, so the two
// cannot drift apart. RawPicture(1), for example, is "Somtum/Grill/1raw".
std::string IngredientPicture(int i) { return "Somtum/Ingredient/" + std::to_string(i); }
std::string LockedPicture(int i) { return "Somtum/Ingredient/locked" + std::to_string(i); }
std::string InMortarPicture(int i) { return "Somtum/InMortar/" + std::to_string(i); }
std::string TrayPicture(int k) { return "Somtum/Tray/" + std::to_string(k); }
std::string RawPicture(int k) { return "Somtum/Grill/" + std::to_string(k) + "raw"; }
std::string DonePicture(int k) { return "Somtum/Grill/" + std::to_string(k) + "done"; }
std::string BurntPicture(int k) { return "Somtum/Grill/" + std::to_string(k) + "burnt"; }
// Numbers for OrderPicture: 0 to 9 are the salads, 10 to 12 the three grilled items in tray order,
// 13 the sticky rice. Inserting a dish in the middle shifts these constants and the loops that run
// to ten.
constexpr int kFirstGrillMenu = 10;
constexpr int kStickyRiceMenu = 13;

eng::SpritePtr Sprite(const std::string& path) { return eng::Resources::LoadSprite(path); }

// A countdown badge on the clocks' canvas at a world point: the seconds left on a green badge
// while cooking, on a red one once done and counting down to burnt.
ClockHandler* BuildClock(eng::Transform* canvas, const std::string& name, Vec2 at, TimehandlerUI* timer) {
    // The position comes in world units and is scaled to the canvas, so a clock keeps its place
    // beside a station that is not on the canvas itself.
    auto* go = scenekit::Ui(name, canvas, at * kCanvasPerUnit, {52, 52});
    auto* clock = go->AddComponent<ClockHandler>();
    clock->selfImg = scenekit::AddImage(go, "Somtum/Clock/cook");
    // The order matters: the cooking badge first, the done badge second.
    clock->iconStyle = {Sprite("Somtum/Clock/cook"), Sprite("Somtum/Clock/done")};
    eng::Text* secs = scenekit::Label("Seconds", &go->transform(), "", {0, 0}, {52, 52}, 28);
    secs->color = {0.1f, 0.05f, 0, 1};
    // The timer gets its text and its badge here; a timer component added to a station without
    // this call would have neither.
    timer->timetxt = secs;
    timer->timeFormat = TimehandlerUI::TimeFormat::S;
    timer->selfClock = clock;
    // Hidden until cooking starts, since an idle station has no time to show. This comes last,
    // after the badge is fully wired.
    go->SetActive(false);
    return clock;
}

// Adds smoke to a station and leaves it idle. It loops, so once started it goes on until it is
// stopped; playOnAwake is off and Stop is called so that a new scene does not open with a smoking
// grill or steamer.
eng::ParticleSystem* BuildSmoke(eng::GameObject* on) {
    auto* ps = on->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    ps->startLifetimeMultiplier = 0.8f;
    ps->startSpeed = {0.4f, 0.8f};
    ps->startSize = {0.15f, 0.3f};
    ps->startColor = {0.9f, 0.9f, 0.9f, 0.6f};
    ps->Stop();
    return ps;
}

// Builds the ingredient buttons, the bowl with its hidden contents, and the pestle's two poses.
// Children are given stall positions just like their parents, not offsets: "Inside" lies at
// kMortarPos under a body that is at kMortarPos too.
SomtumMortar* BuildMortar(eng::Transform* play) {
    auto* station = eng::GameObject::Create("MortarStation", play);
    auto* mortar = station->AddComponent<SomtumMortar>();
    auto* buttons = eng::GameObject::Create("Ingredients", &station->transform());
    mortar->ingredientGroup = &buttons->transform();
    for (int i = 0; i < IngredientCount(); ++i) {
        const IngredientDef& d = Def().ingredients[static_cast<size_t>(i)];
        // The buttons are created in index order and are the group's only children. RefObject
        // finds an ingredient by its child number, so another object put into this group ahead of
        // them would send a lesson to the wrong button.
        auto* b = At(std::to_string(i) + "_" + d.code, mortar->ingredientGroup, IngredientPos(i));
        Touchable(b, "", kIngredientSize);
        // Each button starts with its locked picture. The two lists below hold both looks at the
        // ingredient's own index, ready for the mortar to swap.
        Picture(b, LockedPicture(i));
        mortar->ingrLock.push_back(Sprite(LockedPicture(i)));
        mortar->ingrUnlock.push_back(Sprite(IngredientPicture(i)));
    }

    auto* body = At("Mortar", &station->transform(), kMortarPos);
    // The bowl starts under the code for an empty mortar, which is none of the codes the plates
    // are given to listen for in BuildPlates.
    mortar->mortar = Touchable(body, SomtumMortar::kEmptyCode, {1.9f, 1.5f});
    mortar->mortar->selfSprite = Picture(body, "Somtum/Mortar/back", 0);
    auto* inside = At("Inside", &body->transform(), kMortarPos, -0.01f);
    mortar->insideMorTar = &inside->transform();
    for (int i = 0; i < IngredientCount(); ++i) {
        // Scattered over the bowl in three rows, so that what is in shows at a glance.
        const float x = -0.6f + 0.3f * static_cast<float>(i % 5), y = 0.25f - 0.22f * static_cast<float>(i / 5);
        // Five to a row: ingredient 7 is column 2, row 1, so it lies at x = 0, y = 0.03 from the
        // middle of the bowl. Each picture is made once and hidden, so showing an ingredient only
        // needs its object switched on.
        auto* pic = At("In" + std::to_string(i), mortar->insideMorTar, kMortarPos + Vec2{x, y}, -0.01f);
        Picture(pic, InMortarPicture(i), 1);
        pic->SetActive(false);
    }
    // One picture stands for the finished contents, whichever salad it is. It has no sprite yet,
    // and its size is fixed here so that sprites of different sizes fill the bowl alike.
    auto* done = At("Done", &body->transform(), kMortarPos + Vec2{0, 0.1f}, -0.02f);
    mortar->mortarDone = Picture(done, "", 2);
    mortar->mortarDone->size = {1.3f, 1.1f};
    done->SetActive(false);
    // Drawing order makes the bowl look deep: back 0, ingredients 1, finished salad 2, front wall
    // 3, pounding pestle 4. The front must stay above the contents and below the pestle.
    mortar->mortarFront = At("Front", &body->transform(), kMortarPos + Vec2{0, -0.45f}, -0.03f);
    Picture(mortar->mortarFront, "Somtum/Mortar/front", 3);
    // Entry s is the picture of salad s, in the same order as the codes and pictures that
    // BuildPlates lists.
    for (int s = 0; s < 10; ++s) mortar->mortarMenu.push_back(Sprite(Def().OrderPicture(s)));
    mortar->mortarFail = Sprite("Somtum/Mortar/fail");
    mortar->mortarSpecial = Sprite("Somtum/Mortar/special");

    const Vec2 pestleAt = kMortarPos + Vec2{1.35f, 0.2f};
    auto* rest = At("PestleRest", &station->transform(), pestleAt);
    Picture(rest, "Somtum/Pestle/rest", 1);
    auto* pound = At("PestlePound", &station->transform(), kMortarPos + Vec2{0.2f, 0.5f}, -0.05f);
    Picture(pound, "Somtum/Pestle/pound", 4);
    pound->SetActive(false);
    // Resting pose first, pounding pose second. Just one is visible at the start, the resting one
    // beside the bowl.
    mortar->pestle = {rest, pound};
    return mortar;
}

SomtumStove* BuildGrill(eng::Transform* play, eng::Transform* clocks) {
    // Centred on slot 1 and pushed back, with drawing order -1, so that the stove's picture lies
    // behind the food and spans slots 0 to 2.
    auto* go = At("Grill", play, {SlotPos(1).x, SlotPos(1).y}, 0.02f);
    auto* stove = go->AddComponent<SomtumStove>();
    stove->selfSprite = Picture(go, "Somtum/Stove/closed", -1);
    stove->openSprite = Sprite("Somtum/Stove/open");
    auto* slots = eng::GameObject::Create("Slots", &go->transform());
    stove->stoveGroup = &slots->transform();
    for (int i = 0; i < kSlots; ++i) {
        // As with the ingredients, a slot's child number in this group is its index, which
        // RefObject relies on.
        auto* s = At("Slot" + std::to_string(i), stove->stoveGroup, SlotPos(i));
        auto* slot = s->AddComponent<StoveSlot>();
        slot->selfListener = Touchable(s, "", kSlotSize);
        slot->selfTimer = s->AddComponent<TimehandlerUI>();
        slot->smoke = BuildSmoke(s);
        auto* food = At("Food", &s->transform(), SlotPos(i), -0.01f);
        slot->selfSprite = Picture(food, "", 1);
        slot->selfSprite->size = kFoodSize;
        // An empty slot is shown by a clear colour, not by a disabled renderer: whatever puts food
        // here has to set the colour as well as the sprite, or nothing is seen.
        slot->selfSprite->color = eng::Color::Clear();
        // Listener and slot hold the same renderer, so a change made through one shows in the
        // other.
        slot->selfListener->selfSprite = slot->selfSprite;
        // The badge sits at the slot's upper right. Guides() repeats the offset of 0.5, 0.42 for
        // the slot's clock, so change both together.
        BuildClock(clocks, "SlotClock" + std::to_string(i), SlotPos(i) + Vec2{0.5f, 0.42f}, slot->selfTimer);
    }
    auto* tray = eng::GameObject::Create("Tray", &go->transform());
    stove->itemGroup = &tray->transform();
    for (int k = 0; k < 3; ++k) {
        auto* item = At(std::string("Tray_") + kTrayNames[k], stove->itemGroup, TrayPos(k));
        // The touch code is the item's number as text, "0" to "2", and not its name. It matches
        // the place of the item in the four lists filled below, which must therefore stay equally
        // long and in the same order.
        Touchable(item, std::to_string(k), kSlotSize);
        Picture(item, TrayPicture(k), 1);
        stove->itemName.push_back(kTrayNames[k]);
        stove->itemSprite.push_back(Sprite(RawPicture(k)));
        stove->itemDoneSprite.push_back(Sprite(DonePicture(k)));
        stove->itemBurntSprite.push_back(Sprite(BurntPicture(k)));
    }
    return stove;
}

// Builds the pot with its timer and smoke, a mat and a basket picture for each place, and one
// carrier that is touched to take the rice. The basket pictures have no touch area of their own.
SomtumRice* BuildSteamer(eng::Transform* play, eng::Transform* clocks) {
    auto* go = eng::GameObject::Create("Steamer", play);
    auto* rice = go->AddComponent<SomtumRice>();
    auto* pot = At("Pot", &go->transform(), kPotPos);
    rice->potListener = Touchable(pot, "Steamer", {1.7f, 1.4f});
    Picture(pot, "Somtum/Steamer/pot", 0);
    rice->cookTimer = pot->AddComponent<TimehandlerUI>();
    rice->smoke = BuildSmoke(pot);
    // Guides() repeats this offset of 1.0, 0.5 for the steamer's clock.
    BuildClock(clocks, "SteamerClock", kPotPos + Vec2{1.0f, 0.5f}, rice->cookTimer);
    // The number of places is the component's own setting, so contPic and contEnable end up with
    // exactly contCount entries each.
    for (int i = 0; i < rice->contCount; ++i) {
        // The mat shows where a basket lands; the basket itself is clear until one is there.
        Picture(At("Mat" + std::to_string(i), &go->transform(), BasketPos(i), 0.01f), "Somtum/Steamer/place", -1);
        auto* place = At("Basket" + std::to_string(i), &go->transform(), BasketPos(i));
        eng::SpriteRenderer* pic = Picture(place, Def().OrderPicture(kStickyRiceMenu), 1);
        pic->size = kFoodSize;
        pic->color = eng::Color::Clear();
        rice->contPic.push_back(pic);
        rice->contEnable.push_back(Sprite(Def().OrderPicture(kStickyRiceMenu)));
    }
    // The carrier lies in front of the baskets and is drawn above them. Its picture is disabled at
    // the start, so the touch area is there while no basket is seen on it.
    auto* carrier = At("Carrier", &go->transform(), kBasketsPos, -0.02f);
    rice->contListener = Touchable(carrier, "StickyRice", {2.4f, 1.0f});
    rice->contListener->selfSprite = Picture(carrier, Def().OrderPicture(kStickyRiceMenu), 2);
    rice->contListener->selfSprite->size = kFoodSize;
    rice->contListener->selfSprite->SetEnabled(false);
    return rice;
}

// Builds the plates and the table of what they accept. listenItem and foodSprite are read as
// pairs, so each code pushed needs its picture pushed at the same position.
SomtumDish* BuildPlates(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<SomtumDish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    // Closed picture first, open picture second.
    dishes->dishSprite = {Sprite("Somtum/Plate/off"), Sprite("Somtum/Plate/on")};
    for (int i = 0; i < kPlates; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, "Somtum/Plate/on");
        InteractListener* l = Touchable(plate, "Dish", kPlateSize);
        auto* food = At("Food", &plate->transform(), PlatePos(i), -0.05f);
        l->selfSprite = Picture(food, "", 1);
        l->selfSprite->size = kFoodSize;
        // The food's renderer stays off while the plate is empty; its size is already set, so any
        // dish fits the plate.
        l->selfSprite->SetEnabled(false);
    }
    // A plate takes what is served from it: the ten salads, a failed or lucky one, the grilled
    // items once done. A plated dish looks like the order it answers.
    for (int s = 0; s < 10; ++s) {
        dishes->listenItem.push_back(SomtumMortar::SaladCodes()[static_cast<size_t>(s)]);
        dishes->foodSprite.push_back(Sprite(Def().OrderPicture(s)));
    }
    // After the ten salads, the failed one takes entry 10 and the special one entry 11.
    dishes->listenItem.push_back(SomtumMortar::kFailCode);
    dishes->foodSprite.push_back(Sprite("Somtum/Mortar/fail"));
    dishes->listenItem.push_back(SomtumMortar::kSpecialCode);
    dishes->foodSprite.push_back(Sprite("Somtum/Mortar/special"));
    for (int k = 0; k < 3; ++k) {
        // The code is the tray name with "Done" added, so a raw or burnt item matches no entry.
        // Item 1 becomes entry 13 and shows OrderPicture(11). Sticky rice is not in the table.
        dishes->listenItem.push_back(std::string(kTrayNames[k]) + "Done");
        dishes->foodSprite.push_back(Sprite(Def().OrderPicture(kFirstGrillMenu + k)));
    }
    return dishes;
}

void BuildStations(StallScene& s) {
    // The cast is valid because the controller function in Parts() adds a GameSomtumMain; a stall
    // with another controller type must not use this function.
    auto* ctrl = static_cast<GameSomtumMain*>(s.ctrl);
    auto* clocks = scenekit::NewCanvas("StationClocks", 1);
    ctrl->somtumMortar = BuildMortar(s.play);
    ctrl->somtumStove = BuildGrill(s.play, &clocks->transform());
    ctrl->somtumRice = BuildSteamer(s.play, &clocks->transform());
    ctrl->somtumDish = BuildPlates(s.play);
    // Added last, when the controller already holds all four stations.
    s.play->gameObject()->AddComponent<GameSomtumObjSetter>();
}

// A box as wide as the lesson's does not fit between the customers at places 0 and 2, nor
// between the stations. A lesson that uses the grill and the steamer serves one customer at a
// time, so its box stands over the other place, under the bubbles and above the stations; the
// salad lessons, with both customers waiting, leave the grill and the steamer alone, so theirs
// stands over those.
// On the right it stands just under the stall's name sign.
const Vec2 kBoxLeft{-3.6f, 1.15f};
const Vec2 kBoxRight{3.6f, 1.15f};
const Vec2 kBoxLow{3.7f, -1.1f};

// True for the guides whose station a low box would cover.
bool AtGrillOrSteamer(const GuideSpot& spot) {
    using K = GuideSpot::Kind;
    for (K k : {K::Tray, K::Slot, K::SlotClock, K::Steamer, K::SteamerClock, K::Baskets})
        if (spot.kind == k) return true;
    return false;
}

// Where the box stands at each guide. A guide serves the customer of the next order bubble
// guided (after the last, of the last): a station guide prepares that customer's dish.
std::vector<Vec2> BoxPlaces(const std::vector<GuideSpot>& spots) {
    // Despite its name, this is true as soon as one guide is at the grill or steamer; that single
    // guide moves the box for the whole lesson. With no guides at all it is false and an empty
    // list is returned.
    const bool allStations = std::any_of(spots.begin(), spots.end(), AtGrillOrSteamer);
    std::vector<Vec2> out(spots.size(), kBoxLow);
    if (!allStations) return out;
    const auto last = std::find_if(spots.rbegin(), spots.rend(), [](const GuideSpot& s) { return s.kind == GuideSpot::Kind::Order; });
    // Starting value for guides that follow the last order bubble. A lesson without an order guide
    // falls back to customer place 0.
    int served = last == spots.rend() ? 0 : last->First();
    // Walked from the end, because a station guide belongs to the bubble after it. For Tray, Order
    // 0, Slot, Order 2 the served places come out as 0, 0, 2, 2. The test comes before the
    // decrement, so the unsigned g stops after 0 without wrapping.
    for (size_t g = spots.size(); g-- > 0;) {
        if (spots[g].kind == GuideSpot::Kind::Order) served = spots[g].First();
        // The box goes to the side opposite the customer being served.
        out[g] = kLayout.PlacePos(served).x < 0 ? kBoxRight : kBoxLeft;
    }
    return out;
}

// Where the som tum stall's guides stand; a guide over several buttons rings them all.
GuideLayout Guides() {
    using K = GuideSpot::Kind;
    // 1.35 + 0.15 is 1.5, exactly the step between slots, so the rings of neighbours touch but do
    // not overlap. The functions below copy this value, as they outlive the call.
    const Vec2 slot = kSlotSize + Vec2{0.15f, 0.15f};
    // Each entry turns an index into a ring around a station, a little larger than its touch area.
    // A negative index means that the lesson named none; apart from the tray, the indexed kinds
    // then use number 0. When a touch area written out in a builder changes, such as the mortar's
    // 1.9 by 1.5, its ring here must follow.
    return {
        {K::Order, [](int i) { return GuideArea{kLayout.PlacePos(i < 0 ? 0 : i) + Vec2{0, 2.0f}, {2.0f, 1.3f}}; }},
        {K::Ingredient, [](int i) { return GuideArea{IngredientPos(i < 0 ? 0 : i), kIngredientSize + Vec2{0.2f, 0.2f}}; }},
        {K::Vessel, [](int) { return GuideArea{kMortarPos, {2.2f, 1.8f}}; }},
        {K::Plate, [](int i) { return GuideArea{PlatePos(i < 0 ? 0 : i), kPlateSize + Vec2{0.2f, 0.2f}}; }},
        // No item named: the whole tray.
        {K::Tray,
         [slot](int i) {
             // From the centre of item 0 to that of item 2 is 3.0; with one item's width and the
             // margin this gives 4.55 by 1.2, centred on item 1.
             if (i < 0) return GuideArea{TrayPos(1), {TrayPos(2).x - TrayPos(0).x + kSlotSize.x + 0.2f, kSlotSize.y + 0.2f}};
             return GuideArea{TrayPos(i), slot};
         }},
        {K::Slot, [slot](int i) { return GuideArea{SlotPos(i < 0 ? 0 : i), slot}; }},
        {K::SlotClock, [](int i) { return GuideArea{SlotPos(i < 0 ? 0 : i) + Vec2{0.5f, 0.42f}, {0.9f, 0.9f}}; }},
        {K::Steamer, [](int) { return GuideArea{kPotPos, {1.9f, 1.6f}}; }},
        {K::SteamerClock, [](int) { return GuideArea{kPotPos + Vec2{1.0f, 0.5f}, {0.9f, 0.9f}}; }},
        {K::Baskets, [](int) { return GuideArea{kBasketsPos, {2.6f, 1.1f}}; }},
    };
}

// Turns a lesson's description of an object into the object in this scene. The controller's
// station pointers are used without a check, so BuildStations must have run.
eng::GameObject* RefObject(StallScene& s, const SomtumRefSpot& spot) {
    using K = SomtumRefSpot::Kind;
    auto* ctrl = static_cast<GameSomtumMain*>(s.ctrl);
    // Finds an object by its child number. A missing group or a number past the last child gives
    // null.
    const auto child = [&spot](eng::Transform* group) -> eng::GameObject* {
        return group && spot.index < group->childCount() ? group->GetChild(spot.index)->gameObject() : nullptr;
    };
    switch (spot.kind) {
        case K::None:
            return nullptr;
        case K::OrderGetter: {
            // Goes from the customer's place to its controller and on to the object that receives
            // the dish; a gap at any of these steps gives null.
            eng::GameObject* place = child(s.customers->customerGroup);
            auto* c = place ? place->GetComponent<CustomerContoller>() : nullptr;
            return c && c->itemGetter ? c->itemGetter->gameObject() : nullptr;
        }
        case K::TrayItem:
            return child(ctrl->somtumStove->itemGroup);
        case K::Slot:
            return child(ctrl->somtumStove->stoveGroup);
        case K::Plate:
            return child(ctrl->somtumDish->dishGroup);
        case K::Ingredient:
            return child(ctrl->somtumMortar->ingredientGroup);
        case K::Steamer:
            return ctrl->somtumRice->potListener ? ctrl->somtumRice->potListener->gameObject() : nullptr;
    }
    // Reached when the kind matches no case. Leaving out a default lets compilers warn when a new
    // kind is added but not handled.
    return nullptr;
}

// Each lesson's guides, in the order the lesson names them, and the objects it watches or opens.
void BuildLessonParts(StallScene& s) {
    auto* ctrl = static_cast<GameSomtumMain*>(s.ctrl);
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<SomtumTutorial>();
    ctrl->tutorial = lesson;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, SomtumTutorial::kLessons);
    // The opening lines come before any customer and speak of the whole stall.
    PlaceLessonBox(layout, kBoxRight);
    const GuideLayout guides = Guides();
    for (int stage = 0; stage < SomtumTutorial::kLessons; ++stage) {
        TutorialRef* anchor = lessonparts::Anchor(layout, stage);
        // Emptied first, so the list holds this lesson's objects and nothing else. An object that
        // was not found is still pushed as null, which keeps the later ones at the positions the
        // lesson expects.
        anchor->refObj.clear();
        for (const SomtumRefSpot& spot : SomtumTutorial::RefSpots(stage)) anchor->refObj.push_back(eng::ObjRef(RefObject(s, spot)));
        const std::vector<GuideSpot> spots = SomtumTutorial::GuideSpots(stage);
        // One box position for each guide, at the same index as in spots.
        const std::vector<Vec2> boxAt = BoxPlaces(spots);
        for (size_t g = 0; g < spots.size(); ++g) {
            const GuideArea a = PlaceGuide(guides, spots[g]);
            const bool atOrder = spots[g].kind == GuideSpot::Kind::Order;
            eng::GameObject* guide = AddLessonGuide(anchor, a.at, a.size, boxAt[g], atOrder);
            // The pointer goes on the side of its guide away from the box.
            eng::Transform* pointer = guide ? guide->transform().Find("Pointer") : nullptr;
            // Acts only if the box is to the right and the pointer is on the right as well; then x
            // is mirrored and height and depth stay. With plate 0 at x = -3.0 and the box at 3.7,
            // a pointer on the right moves to the left. With the box on the left the pointer is
            // not touched.
            if (pointer && boxAt[g].x > a.at.x && pointer->localPosition().x > 0) {
                const eng::Vec3 p = pointer->localPosition();
                pointer->SetLocalPosition({-p.x, p.y, p.z});
            }
        }
    }
}

// The stall's own pieces for the shared scene builder. The controller type chosen here is the one
// BuildStations, RefObject and BuildLessonParts cast to.
StallParts Parts() {
    StallParts p;
    p.controller = [](eng::GameObject* play) -> StallController* { return play->AddComponent<GameSomtumMain>(); };
    p.stations = BuildStations;
    p.lesson = BuildLessonParts;
    p.resources = RegisterSomtumResources;
    return p;
}

}  // namespace

// Registers the pictures under the paths the builders load. Most station pictures are sized at 100
// to a world unit of touch area: a plate of 1.55 by 1.1 has a picture of 155 by 110. The names are
// worked out when this runs, so a change of language shows only after it has run again.
void RegisterSomtumResources() {
    using Res = eng::Resources;
    for (int i = 0; i < IngredientCount(); ++i) {
        Res::AddSprite(IngredientPicture(i), 95, 90, IngredientName(i));
        Res::AddSprite(LockedPicture(i), 95, 90, Shown("ล็อก", "locked"));
        Res::AddSprite(InMortarPicture(i), 34, 24, IngredientName(i));
    }
    Res::AddSprite("Somtum/Mortar/back", 190, 150, Shown("ครก", "mortar"));
    Res::AddSprite("Somtum/Mortar/front", 190, 50, " ");
    Res::AddSprite("Somtum/Mortar/fail", 150, 100, Shown("ผิดสูตร", "failed salad"));
    Res::AddSprite("Somtum/Mortar/special", 150, 100, Shown("ตำพิเศษ", "special salad"));
    Res::AddSprite("Somtum/Pestle/rest", 40, 120, Shown("สาก", "pestle"));
    Res::AddSprite("Somtum/Pestle/pound", 40, 120, Shown("สาก", "pestle"));
    Res::AddSprite("Somtum/Stove/closed", 470, 130, Shown("เตาปิด", "grill (off)"));
    Res::AddSprite("Somtum/Stove/open", 470, 130, " ");
    // These six lists are read with the tray index k and must keep the order of kTrayNames: a
    // swapped entry would put the wrong name on an item.
    const char* rawTh[] = {"ปีกไก่ดิบ", "ปีกบนดิบ", "ปลาดุกดิบ"};
    const char* rawEn[] = {"raw wings", "raw drumettes", "raw catfish"};
    const char* doneTh[] = {"ปีกไก่ย่างสุก", "ปีกบนย่างสุก", "ปลาดุกย่างสุก"};
    const char* doneEn[] = {"grilled wings", "grilled drumettes", "grilled catfish"};
    const char* burntTh[] = {"ปีกไก่ไหม้", "ปีกบนไหม้", "ปลาดุกไหม้"};
    const char* burntEn[] = {"burnt wings", "burnt drumettes", "burnt catfish"};
    for (int k = 0; k < 3; ++k) {
        Res::AddSprite(TrayPicture(k), 135, 100, Shown(rawTh[k], rawEn[k]));
        Res::AddSprite(RawPicture(k), 120, 85, Shown(rawTh[k], rawEn[k]));
        Res::AddSprite(DonePicture(k), 120, 85, Shown(doneTh[k], doneEn[k]));
        Res::AddSprite(BurntPicture(k), 120, 85, Shown(burntTh[k], burntEn[k]));
    }
    Res::AddSprite("Somtum/Steamer/pot", 170, 140, Shown("หวดนึ่งข้าว", "rice steamer"));
    Res::AddSprite("Somtum/Steamer/place", 110, 90, " ");
    Res::AddSprite("Somtum/Plate/on", 155, 110, Shown("จาน", "plate"));
    Res::AddSprite("Somtum/Plate/off", 155, 110, Shown("ยังใช้ไม่ได้", "closed"));
    Res::AddSprite("Somtum/Clock/cook", 52, 52, " ");
    Res::AddSprite("Somtum/Clock/done", 52, 52, " ");
}

// kLayout is the layout that Guides() and BoxPlaces() read the customers' places from, so the
// scenes must be registered with the same one or the guides would miss the customers.
void RegisterSomtumScenes() { RegisterStallScenes(Def(), kLayout, Parts()); }
