#include "scenes/parts/NoodleStall.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/CustomerResources.h"
#include "game/Gameplay/Disposer.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/IngameRecipe.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Noodle/GameNoodleMain.h"
#include "game/Noodle/NoodleDish.h"
#include "game/Noodle/NoodleIngre.h"
#include "game/Noodle/Tutorial/NoodleTutorial.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Utility/SpriteMouseFollowing.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"
#include "scenes/parts/RecipeBook.h"
#include "scenes/parts/StallHud.h"

using eng::Vec2;

namespace noodlescene {

Vec2 IngredientPos(int i) {
    if (i < NoodleIngre::kPotSlots) return {-8.75f + 1.3f * static_cast<float>(i), -4.55f};
    return {-4.9f + 1.3f * static_cast<float>(i - NoodleIngre::kPotSlots), -3.25f};
}
Vec2 PlatePos(int plate) { return {-1.2f + 2.5f * static_cast<float>(plate), -1.5f}; }
Vec2 PlacePos(int place) { return {-3.1f + 3.6f * static_cast<float>(place), 1.4f}; }

}  // namespace noodlescene

namespace {

using namespace noodlescene;

constexpr int kBlockerOrder = 800;
const Vec2 kPlayArea{20, 11};
const Vec2 kButtonSize{1.2f, 0.95f};
const Vec2 kPotSize{2.4f, 1.6f};
const Vec2 kBowlSize{2.2f, 1.4f};
const Vec2 kPlateSize{2.2f, 1.3f};
const Vec2 kBasketPos{-5.75f, -1.15f};

struct Names {
    const char* th;
    const char* en;
};

// Ingredient index order.
const Names kIngredient[NoodleIngre::kIngredients] = {
    {"ผัก", "vegetables"},        {"เส้นก๋วยจั๊บ", "rolled noodles"}, {"เส้นใหญ่", "flat noodles"},
    {"เส้นหมี่", "vermicelli"},      {"บะหมี่", "egg noodles"},        {"เส้นเล็ก", "thin noodles"},
    {"เกี๊ยว", "wonton"},          {"เครื่องใน", "offal"},           {"ลูกชิ้นปลา", "fish balls"},
    {"หมูสับ", "minced pork"},     {"หมูสไลซ์", "pork slices"},       {"หมูกรอบ เต้าหู้ ไข่", "crispy pork"},
    {"เครื่องต้มยำ", "tom yum"},     {"หมูแดง", "grilled pork"},      {"เป็ดพะโล้", "stewed duck"},
    {"เกี๊ยวทอด", "fried wonton"}, {"เลือดหมู", "pork blood"},       {"ซอสเย็นตาโฟ", "yentafo sauce"},
    {"น้ำซุปข้น", "thick soup"},    {"น้ำซุปใส", "clear soup"},
};

// Menu index order, as the game tables name them.
const Names kMenu[7] = {
    {"บะหมี่หมูแดง", "egg noodles, grilled pork"},   {"เส้นเล็กเป็ดพะโล้", "thin noodles, stewed duck"},
    {"เส้นหมี่น้ำใส", "vermicelli, clear soup"},      {"ก๋วยจั็บน้ำข้น", "rolled noodles, five-spice"},
    {"เส้นใหญ่เย็นตาโฟ", "yentafo"},                {"เส้นเล็กต้มยำ", "tom yum noodles"},
    {"เส้นใหญ่น้ำตก", "boat noodles"},
};

bool Thai() { return GlobalSettings::lang == "TH"; }
std::string Shown(const Names& n) { return Thai() ? UtilityScript::SetThai(n.th) : n.en; }
std::string Shown(const char* th, const char* en) { return Shown(Names{th, en}); }

std::string IngredientPicture(int i) { return "Noodle/Ingredient/" + std::to_string(i); }
std::string MenuPicture(int m) { return "Noodle/requestMenu/" + std::to_string(m); }

eng::SpriteRenderer* Picture(eng::GameObject* go, const std::string& path, int order = 0) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = path.empty() ? nullptr : eng::Resources::LoadSprite(path);
    r->sortingOrder = order;
    return r;
}

eng::GameObject* At(const std::string& name, eng::Transform* parent, Vec2 p, float z = 0) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform().SetPosition({p.x, p.y, z});
    return go;
}

InteractListener* Touchable(eng::GameObject* go, const std::string& code, Vec2 size) {
    auto* col = go->AddComponent<eng::BoxCollider2D>();
    col->size = size;
    col->isTrigger = true;
    auto* l = go->AddComponent<InteractListener>();
    l->selfText = code;
    return l;
}

// The basket travels from the pot to the bowl while it pours.
eng::AnimatorControllerPtr PourController() {
    static const eng::AnimatorControllerPtr c = [] {
        auto ctl = std::make_shared<eng::AnimatorController>();
        ctl->name = "Pour";
        ctl->AddTrigger("Reset");
        eng::AnimatorState pour;
        pour.name = "Pour";
        pour.duration = 1.5f;
        pour.sample = [](eng::GameObject& go, float t) {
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
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const float x = centre.x + (static_cast<float>(i % columns) - (columns - 1) * 0.5f) * cell.x;
        const float y = centre.y + ((rows - 1) * 0.5f - static_cast<float>(i / columns)) * cell.y;
        auto* go = At("In" + std::to_string(i), group, {x, y}, -0.1f);
        auto* r = Picture(go, IngredientPicture(i), order);
        r->size = {cell.x * 0.92f, cell.y * 0.88f};
        go->SetActive(false);
    }
}

NoodleIngre* BuildStation(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Station", play);
    auto* st = go->AddComponent<NoodleIngre>();

    auto* base = eng::GameObject::Create("Buttons", &go->transform());
    st->baseIngreGroup = &base->transform();
    auto* shelf = eng::GameObject::Create("Shelf", &go->transform());
    st->pickableGroup = &shelf->transform();
    for (int i = 0; i < NoodleIngre::kIngredients; ++i) {
        st->lockSprite.push_back(eng::Resources::LoadSprite("Noodle/Locked/" + std::to_string(i)));
        const Vec2 p = IngredientPos(i);
        if (i < NoodleIngre::kPotSlots) {
            auto* b = At(std::to_string(i) + "_" + kIngredient[i].en, st->baseIngreGroup, p);
            Touchable(b, NoodleIngre::IngredientCodes()[static_cast<size_t>(i)], kButtonSize)->selfSprite =
                Picture(b, IngredientPicture(i));
            continue;
        }
        // The lock picture covers the shelf item it stands for.
        auto* lock = At("Lock" + std::to_string(i), st->baseIngreGroup, p, -0.2f);
        Picture(lock, "", 3)->size = kButtonSize;
        auto* item = At(std::to_string(i) + "_" + kIngredient[i].en, st->pickableGroup, p);
        Touchable(item, NoodleIngre::IngredientCodes()[static_cast<size_t>(i)], kButtonSize)->selfSprite =
            Picture(item, IngredientPicture(i));
    }

    auto* potGo = At("Pot", &go->transform(), kPotPos);
    st->pot = Touchable(potGo, "Pot", kPotSize);
    st->pot->selfSprite = Picture(potGo, "Noodle/Pot");
    auto* potIn = eng::GameObject::Create("PotIngre", &go->transform());
    st->potIngre = &potIn->transform();
    Contents(st->potIngre, kPotPos + Vec2{0, -0.1f}, NoodleIngre::kPotSlots, 4, {0.56f, 0.42f}, 1);

    auto* table = At("TableScalder", &go->transform(), kBasketPos, -0.05f);
    Picture(table, "Noodle/Basket", 1);
    st->tableScalder = table;
    // What the player carries when the pot is dragged; it rests over the table basket.
    auto* basket = At("Scalder", &go->transform(), kBasketPos, -0.06f);
    st->scalder = Touchable(basket, "Scalder", {0.3f, 0.3f});
    st->scalder->selfSprite = Picture(basket, "Noodle/Basket", 1);
    auto* pour = At("ScalderAnim", &go->transform(), kPotPos + Vec2{0, 0.9f}, -0.3f);
    Picture(pour, "Noodle/Pouring", 4);
    st->scalderAnim = pour->AddComponent<eng::Animator>();
    st->scalderAnim->SetController(PourController());
    pour->SetActive(false);

    auto* bowlGo = At("Bowl", &go->transform(), kBowlPos);
    st->bowl = Touchable(bowlGo, "Bowl", kBowlSize);
    st->bowl->selfSprite = Picture(bowlGo, "Noodle/Bowl");
    auto* bowlIn = eng::GameObject::Create("BowlIngre", &bowlGo->transform());
    st->bowlIngre = &bowlIn->transform();
    Contents(st->bowlIngre, kBowlPos, NoodleIngre::kBowlSlots, 5, {0.42f, 0.3f}, 1);
    // The bowl's last child is no slot.
    auto* steam = At("Steam", st->bowlIngre, kBowlPos + Vec2{0, 0.75f}, -0.1f);
    steam->SetActive(false);
    auto* done = At("BowlDone", &bowlGo->transform(), kBowlPos, -0.15f);
    st->bowlDone = Picture(done, "", 2);
    st->bowlDone->size = {1.9f, 1.25f};
    st->bowlDone->SetEnabled(false);
    for (int m = 0; m < 7; ++m) st->foodSprite.push_back(eng::Resources::LoadSprite(MenuPicture(m)));
    st->noodleFail = eng::Resources::LoadSprite("Noodle/Bowl/fail");
    st->noodleSpecial = eng::Resources::LoadSprite("Noodle/Bowl/special");
    return st;
}

NoodleDish* BuildPlates(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<NoodleDish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    dishes->dishSprite = {eng::Resources::LoadSprite("Noodle/Plate/off"), eng::Resources::LoadSprite("Noodle/Plate/on")};
    dishes->listenItem = NoodleIngre::BowlCodes();
    for (int m = 0; m < 7; ++m) dishes->foodSprite.push_back(eng::Resources::LoadSprite(MenuPicture(m)));
    dishes->listenItem.push_back(kWildCode);
    dishes->foodSprite.push_back(eng::Resources::LoadSprite("Noodle/Bowl/fail"));
    dishes->listenItem.push_back(kSpecialCode);
    dishes->foodSprite.push_back(eng::Resources::LoadSprite("Noodle/Bowl/special"));
    for (int i = 0; i < 3; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, "Noodle/Plate/on");
        InteractListener* l = Touchable(plate, "Dish", kPlateSize);
        auto* food = At("Food", &plate->transform(), PlatePos(i), -0.05f);
        l->selfSprite = Picture(food, "", 1);
        l->selfSprite->size = {1.8f, 1.15f};
        l->selfSprite->SetEnabled(false);
    }
    return dishes;
}

void BuildBin(eng::Transform* play) {
    auto* go = At("Bin", play, kBinPos);
    auto* bin = go->AddComponent<Disposer>();
    InteractListener* l = Touchable(go, "Bin", {1.4f, 1.4f});
    l->selfSprite = Picture(go, "Noodle/Bin/closed");
    bin->binListener = l;
    bin->binSprite = {eng::Resources::LoadSprite("Noodle/Bin/closed"), eng::Resources::LoadSprite("Noodle/Bin/open")};
}

InteractListener* BuildCookieJar(eng::Transform* play) {
    auto* go = At("CookieJar", play, kCookiePos);
    InteractListener* l = Touchable(go, "Cookies", {1.0f, 1.0f});
    l->selfSprite = Picture(go, "Noodle/Cookie");
    l->selfSprite->color = eng::Color::Clear();  // the display shows the jar; this is what is dragged
    return l;
}

SpriteMouseFollowing* BuildPointer(eng::Camera* cam) {
    auto* go = eng::GameObject::Create("Pointer");
    auto* col = go->AddComponent<eng::CircleCollider2D>();
    col->radius = 0.1f;
    col->isTrigger = true;
    go->AddComponent<eng::Rigidbody2D>();
    auto* marker = go->AddComponent<SpriteMouseFollowing>();
    marker->camtarget = cam;
    marker->image = Picture(go, "Noodle/Pointer", 5);
    go->SetActive(false);
    return marker;
}

eng::GameObject* BuildBlocker() {
    auto* go = eng::GameObject::Create("PlayBlocker");
    go->transform().localPosition = {0, 0, -1};
    go->AddComponent<eng::BoxCollider2D>()->size = kPlayArea;
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sortingOrder = kBlockerOrder;
    r->color = {0, 0, 0, 0};
    go->SetActive(false);
    return go;
}

// Where a guide is drawn and where the conversation box goes while it is shown, so that the box
// never covers what the guide points at: over the customers for the counter, at the bottom for
// the customers and the plates.
struct GuideAt {
    Vec2 pos, size, box;
};

const Vec2 kBoxHigh{0.3f, 0.95f};   // the box over the customers' feet
const Vec2 kBoxLow{-2.6f, -3.7f};   // the box over the shelf rows

GuideAt Order() { return {PlacePos(2) + Vec2{0, 2.0f}, {2.0f, 1.3f}, {-1.2f, -3.7f}}; }
GuideAt Item(int i) { return {IngredientPos(i), {1.3f, 1.05f}, kBoxHigh}; }
GuideAt PotGuide() { return {kPotPos, kPotSize + Vec2{0.1f, 0.1f}, kBoxLow + Vec2{2.6f, 0}}; }
GuideAt BowlToPlate() { return {(kBowlPos + PlatePos(0)) * 0.5f, {5.1f, 1.5f}, kBoxLow + Vec2{2.6f, 0}}; }
GuideAt PlateToCustomer() { return {PlatePos(0), kPlateSize + Vec2{0.1f, 0.1f}, kBoxLow}; }

void Guide(TutorialRef* anchor, const GuideAt& g) { lessonparts::AddGuide(anchor, g.pos, g.size, g.box - g.pos); }

// Guides of each lesson, in the order its steps name them.
std::vector<GuideAt> LessonGuides(int lesson) {
    switch (lesson) {
        case 0:
            return {Order(), Item(4), Item(0),  Item(6),  PotGuide(), Item(13), Item(19),
                    BowlToPlate(), PlateToCustomer(), Item(3), Item(8), Item(9), BowlToPlate(), PlateToCustomer()};
        case 1:
            return {Order(), Item(5), Item(0), Item(7), PotGuide(), Item(14), Item(18), BowlToPlate(), PlateToCustomer()};
        case 2:
            return {Order(), Item(1), Item(0), Item(7), PotGuide(), Item(11), Item(18), BowlToPlate(), PlateToCustomer()};
        case 3:
            return {Order(),  Item(2),  Item(0),  Item(8),      Item(7),          PotGuide(),
                    Item(15), Item(17), Item(19), BowlToPlate(), PlateToCustomer()};
        case 4:
            return {Order(),  Item(5),  Item(0),  Item(8),      Item(7),          PotGuide(),
                    Item(15), Item(12), Item(19), BowlToPlate(), PlateToCustomer()};
        default:
            return {Order(),    Item(2),  Item(0),  Item(8),  Item(7),      Item(10),
                    PotGuide(), Item(15), Item(16), Item(19), BowlToPlate(), PlateToCustomer()};
    }
}

void BuildLessonParts(GameNoodleMain* ctrl, GameCustomer* customers) {
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<NoodleTutorial>();
    ctrl->tutorial = lesson;
    constexpr int kLessons = 6;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, kLessons);
    CustomerContoller* place2 = customers->customerGroup->GetChild(2)->gameObject()->GetComponent<CustomerContoller>();
    for (int n = 0; n < kLessons; ++n) {
        TutorialRef* anchor = lessonparts::Anchor(layout, n);
        anchor->refObj = {eng::ObjRef(place2->itemGetter->gameObject())};
        for (const GuideAt& g : LessonGuides(n)) Guide(anchor, g);
    }
}

}  // namespace

void RegisterNoodleResources() {
    using R = eng::Resources;
    for (int i = 0; i < NoodleIngre::kIngredients; ++i) {
        R::AddSprite(IngredientPicture(i), 120, 95, Shown(kIngredient[i]));
        R::AddSprite("Noodle/Locked/" + std::to_string(i), 120, 95, Shown("ล็อก", "locked"));
    }
    for (int m = 0; m < 7; ++m) R::AddSprite(MenuPicture(m), 60, 60, Shown(kMenu[m]));
    R::AddSprite("Noodle/Bowl/fail", 190, 125, Shown("ก๋วยเตี๋ยวเสีย", "failed bowl"));
    R::AddSprite("Noodle/Bowl/special", 190, 125, Shown("ชามพิเศษ", "special bowl"));
    R::AddSprite("Noodle/Pot", 240, 160, Shown("หม้อลวก", "pot"));
    R::AddSprite("Noodle/Basket", 80, 80, Shown("ตะกร้อ", "basket"));
    R::AddSprite("Noodle/Pouring", 100, 100, Shown("ตะกร้อ", "basket"));
    R::AddSprite("Noodle/Bowl", 220, 140, Shown("ชาม", "bowl"));
    R::AddSprite("Noodle/Plate/on", 220, 130, Shown("จาน", "plate"));
    R::AddSprite("Noodle/Plate/off", 220, 130, Shown("ปิด", "closed"));
    R::AddSprite("Noodle/Bin/closed", 140, 140, Shown("ถังขยะ", "bin"));
    R::AddSprite("Noodle/Bin/open", 140, 140, Shown("ถังขยะ (เปิด)", "bin (open)"));
    R::AddSprite("Noodle/Cookie", 100, 100, Shown("คุกกี้", "cookie"));
    R::AddSprite("Noodle/Pointer", 30, 30, "+");
    R::AddSprite("Noodle/Counter", 1920, 300, Shown("ร้านก๋วยเตี๋ยว", "noodle stall"));
    R::AddSprite("Noodle/Background", 1920, 1080, " ");
}

GameNoodleMain* BuildNoodleStall(bool lesson) {
    RegisterNoodleResources();
    eng::Camera* cam = scenekit::AddCamera();
    if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();

    Picture(At("Background", nullptr, {0, 0}, 5), "Noodle/Background", -10);
    Picture(At("Counter", nullptr, {0, -3.2f}, 4), "Noodle/Counter", -5);

    auto* stageGo = eng::GameObject::Create("StageController");
    auto* gc = stageGo->AddComponent<GameplayComponent>();
    gc->wildMenu = kWildCode;
    gc->specialMenu = kSpecialCode;
    gc->pointer = BuildPointer(cam);
    gc->blocker = BuildBlocker();

    // The stall controller's object is the parent of the whole play area.
    auto* playGo = eng::GameObject::Create("Noodle");
    auto* ctrl = playGo->AddComponent<GameNoodleMain>();
    ctrl->isTutorial = lesson;
    eng::Transform* play = &playGo->transform();
    ctrl->noodleIngre = BuildStation(play);
    ctrl->noodleDish = BuildPlates(play);
    BuildBin(play);
    gc->cookiesItem = BuildCookieJar(play);
    GameCustomer* customers = BuildCustomerArea(play, 3, PlacePos(1).x, PlacePos(1).y, PlacePos(1).x - PlacePos(0).x);

    GameUIControl* ui = BuildStallHud(nullptr, gc);
    // The book opens from the pause panel, so it is reached while the stage is paused.
    BuildRecipeBook(&ui->blockBG->transform());

    if (lesson) BuildLessonParts(ctrl, customers);
    return ctrl;
}
