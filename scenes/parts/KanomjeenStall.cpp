#include "scenes/parts/KanomjeenStall.h"

#include <string>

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
#include "game/Gameplay/RecipeTable.h"
#include "game/Kanomjeen/GameKanomjeenMain.h"
#include "game/Kanomjeen/KanomjeenDish.h"
#include "game/Kanomjeen/KanomjeenPicker.h"
#include "game/Kanomjeen/Tutorial/KanomjeenTutorial.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Tutorial/TutorialRef.h"
#include "game/Utility/SpriteMouseFollowing.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"
#include "scenes/parts/RecipeBook.h"
#include "scenes/parts/StallHud.h"

using eng::Vec2;

namespace kanomjeenscene {

Vec2 ShelfPos(int item) {
    if (item < 7) return {-4.8f + 1.45f * static_cast<float>(item), -3.1f};
    return {-4.2f + 2.0f * static_cast<float>(item - 7), -4.55f};
}
Vec2 PlatePos(int plate) { return {-3.0f + 2.6f * static_cast<float>(plate), -1.35f}; }
Vec2 PlacePos(int place) { return {-3.1f + 3.6f * static_cast<float>(place), 1.4f}; }

}  // namespace kanomjeenscene

namespace {

using namespace kanomjeenscene;

// Press order in the world: stall objects < pause blocker < lesson field blocker (900).
constexpr int kBlockerOrder = 800;
const Vec2 kPlayArea{20, 11};

struct ShelfItem {
    const char* code;
    const char* en;
    const char* th;
};

// Shelf index order; the toppings' third field is the suffix of their plate picture.
const ShelfItem kShelf[] = {
    {"2_0_greenCurry", "green curry", "แกงเขียวหวาน"},
    {"2_1_namPrik", "sweet chilli paste", "น้ำพริก"},
    {"2_2_saoNam", "shrimp & pineapple", "ซาวน้ำ"},
    {"2_3_namyaKati", "red curry", "น้ำยากะทิ"},
    {"2_4_namNgau", "spicy pork sauce", "น้ำเงี้ยว"},
    {"2_5_namyaPah", "clear fish curry", "น้ำยาป่า"},
    {"2_6_namyaPaktai", "fish curry", "น้ำยาปักษ์ใต้"},
    {"1_noodle", "rice noodles", "เส้นขนมจีน"},
    {"3_vegetable", "fresh vegetables", "ผักสด"},
    {"4_chili_2", "dried chilies", "พริกแห้ง"},
    {"4_egg_3", "boiled egg", "ไข่ต้ม"},
};
constexpr int kShelfCount = 11;

bool Thai() { return GlobalSettings::lang == "TH"; }

// Thai labels go through the Thai fix-up like every Thai scene label.
std::string Shown(const std::string& th, const std::string& en) { return Thai() ? UtilityScript::SetThai(th) : en; }

std::string ShelfName(int k) { return Shown(kShelf[k].th, kShelf[k].en); }

std::string MenuName(int c) {
    const auto& book = RecipeTable::Entries(0);
    if (c < 0 || c >= static_cast<int>(book.size())) return "?";
    return Shown(book[static_cast<size_t>(c)].thName, book[static_cast<size_t>(c)].enName);
}

eng::SpriteRenderer* Picture(eng::GameObject* go, const std::string& path, int order = 0) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Resources::LoadSprite(path);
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

KanomjeenPicker* BuildShelf(eng::Transform* play) {
    auto* shelfGo = eng::GameObject::Create("Shelf", play);
    auto* picker = shelfGo->AddComponent<KanomjeenPicker>();
    auto* items = eng::GameObject::Create("Items", &shelfGo->transform());
    auto* pics = eng::GameObject::Create("Pictures", &shelfGo->transform());
    picker->pickableGroup = &items->transform();
    picker->picGroup = &pics->transform();
    for (int k = 0; k < kShelfCount; ++k) {
        const Vec2 p = ShelfPos(k);
        auto* item = At(std::to_string(k) + "_" + kShelf[k].en, picker->pickableGroup, p);
        Touchable(item, kShelf[k].code, {1.3f, 1.1f});
        auto* pic = At("Pic" + std::to_string(k), picker->picGroup, p, 0.1f);
        Picture(pic, "Kanomjeen/Shelf/" + std::to_string(k));
        picker->disableSprite.push_back(eng::Resources::LoadSprite("Kanomjeen/Shelf/locked" + std::to_string(k)));
    }
    return picker;
}

KanomjeenDish* BuildPlates(eng::Transform* play) {
    auto* go = eng::GameObject::Create("Plates", play);
    auto* dishes = go->AddComponent<KanomjeenDish>();
    auto* group = eng::GameObject::Create("DishGroup", &go->transform());
    dishes->dishGroup = &group->transform();
    dishes->dishSprite = {eng::Resources::LoadSprite("Kanomjeen/Plate/off"), eng::Resources::LoadSprite("Kanomjeen/Plate/on")};
    dishes->noodleOnDish = eng::Resources::LoadSprite("Kanomjeen/Dish/noodle");
    for (int i = 0; i < 3; ++i) {
        auto* plate = At("Plate" + std::to_string(i), dishes->dishGroup, PlatePos(i));
        Picture(plate, "Kanomjeen/Plate/on");
        InteractListener* l = Touchable(plate, "Dish|0|-1|Empty", {1.7f, 1.2f});
        auto* food = At("Food", &plate->transform(), PlatePos(i), -0.05f);
        l->selfSprite = Picture(food, "");
        l->selfSprite->SetEnabled(false);
    }
    return dishes;
}

void BuildBin(eng::Transform* play) {
    auto* go = At("Bin", play, kBinPos);
    auto* bin = go->AddComponent<Disposer>();
    InteractListener* l = Touchable(go, "Bin", {1.4f, 1.4f});
    l->selfSprite = Picture(go, "Kanomjeen/Bin/closed");
    bin->binListener = l;
    bin->binSprite = {eng::Resources::LoadSprite("Kanomjeen/Bin/closed"), eng::Resources::LoadSprite("Kanomjeen/Bin/open")};
}

InteractListener* BuildCookieJar(eng::Transform* play) {
    auto* go = At("CookieJar", play, kCookiePos);
    InteractListener* l = Touchable(go, "Cookies", {1.0f, 1.0f});
    l->selfSprite = Picture(go, "Kanomjeen/Cookie");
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
    marker->image = Picture(go, "Kanomjeen/Pointer", 5);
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

// The lesson's guides (numbered by the steps that show them) and the objects it watches.
void BuildLessonParts(GameKanomjeenMain* ctrl, GameCustomer* customers, GameUIControl* ui, IngameRecipe* book) {
    auto* lessonGo = eng::GameObject::Create("Lesson");
    auto* lesson = lessonGo->AddComponent<KanomjeenTutorial>();
    ctrl->tutorial = lesson;
    lessonparts::LessonLayout layout = lessonparts::BuildLesson(lesson, 1);
    TutorialRef* anchor = lessonparts::Anchor(layout, 0);

    CustomerContoller* place2 = customers->customerGroup->GetChild(2)->gameObject()->GetComponent<CustomerContoller>();
    eng::GameObject* recipeClose = book->gameObject()->transform().Find("RecipePanel/Page/CloseBtn")->gameObject();
    eng::GameObject* resume = ui->blockBG->transform().Find("Window/ResumeBtn")->gameObject();
    anchor->refObj = {eng::ObjRef(place2->itemGetter->gameObject()), eng::ObjRef(),
                      eng::ObjRef(ui->selfCanvas->gameObject()), eng::ObjRef(ui->blockBG),
                      eng::ObjRef(book->selfCanvas->gameObject()), eng::ObjRef(recipeClose), eng::ObjRef(resume)};
    // Until the lesson's tour of the recipe book is over, neither closes.
    recipeClose->GetComponent<eng::Button>()->interactable = false;
    resume->GetComponent<eng::Button>()->interactable = false;
    // The display comes up when the lesson reaches the pause button.
    ui->selfCanvas->alpha = 0;

    const Vec2 order = PlacePos(2) + Vec2{0, 2.0f};
    const Vec2 pause{8.85f, 4.8f};  // the pause button, (590, 320) on the 1280 x 720 display
    const Vec2 down{0, 2.2f};
    lessonparts::AddGuide(anchor, order, {2.0f, 1.3f}, {-4.0f, -0.5f});                           // 0 the order
    lessonparts::AddGuide(anchor, ShelfPos(7), {1.4f, 1.2f}, down + Vec2{0, 1.2f});               // 1 rice noodles
    lessonparts::AddGuide(anchor, ShelfPos(0), {1.4f, 1.2f}, down + Vec2{2, 1.2f});               // 2 green curry
    lessonparts::AddGuide(anchor, ShelfPos(8), {1.4f, 1.2f}, down + Vec2{0, 1.2f});               // 3 vegetables
    lessonparts::AddGuide(anchor, ShelfPos(10), {1.4f, 1.2f}, down + Vec2{-1, 1.2f});             // 4 boiled egg
    lessonparts::AddGuide(anchor, ShelfPos(9), {1.4f, 1.2f}, down + Vec2{0, 1.2f});               // 5 dried chilies
    lessonparts::AddGuide(anchor, PlatePos(0), {1.8f, 1.3f}, {0, -2.6f});                         // 6 plate to customer
    lessonparts::AddGuide(anchor, order, {2.0f, 1.3f}, {-4.0f, -0.5f});                           // 7 the money
    lessonparts::AddGuide(anchor, (ShelfPos(0) + ShelfPos(1)) * 0.5f, {3.0f, 1.3f}, {2, 3.0f});  // 8 the curries
    lessonparts::AddGuide(anchor, (ShelfPos(9) + ShelfPos(10)) * 0.5f, {3.6f, 1.3f}, {0, 3.4f}); // 9 the toppings
    lessonparts::AddGuide(anchor, pause, {1.2f, 1.2f}, {-4.5f, -2.0f});                           // 10 pause button
}

}  // namespace

void RegisterKanomjeenResources() {
    using R = eng::Resources;
    for (int k = 0; k < kShelfCount; ++k) {
        R::AddSprite("Kanomjeen/Shelf/" + std::to_string(k), 120, 100, ShelfName(k));
        R::AddSprite("Kanomjeen/Shelf/locked" + std::to_string(k), 120, 100, Shown("ล็อก", "locked"));
    }
    R::AddSprite("Kanomjeen/Plate/on", 170, 120, Shown("จาน", "plate"));
    R::AddSprite("Kanomjeen/Plate/off", 170, 120, Shown("ยังใช้ไม่ได้", "closed"));
    R::AddSprite("Kanomjeen/Dish/noodle", 150, 100, ShelfName(7));
    const std::string veg = ShelfName(8), chili = ShelfName(9), egg = ShelfName(10);
    for (int c = 0; c < 7; ++c) {
        const std::string curry = ShelfName(c), base = "Kanomjeen/Dish/" + std::to_string(c);
        R::AddSprite(base + "0", 150, 100, curry);
        R::AddSprite(base + "1", 150, 100, curry + " + " + veg);
        R::AddSprite(base + "2", 150, 100, curry + " + " + chili);
        R::AddSprite(base + "3", 150, 100, curry + " + " + egg);
        R::AddSprite(base + "4", 150, 100, MenuName(c));
        R::AddSprite("Kanomjeen/requestMenu/" + std::to_string(c), 60, 60, MenuName(c));
    }
    R::AddSprite("Kanomjeen/Bin/closed", 140, 140, Shown("ถังขยะ", "bin"));
    R::AddSprite("Kanomjeen/Bin/open", 140, 140, Shown("ถังขยะ (เปิด)", "bin (open)"));
    R::AddSprite("Kanomjeen/Cookie", 100, 100, Shown("คุกกี้", "cookie"));
    R::AddSprite("Kanomjeen/Pointer", 30, 30, "+");
    R::AddSprite("Kanomjeen/Counter", 1920, 260, Shown("ร้านขนมจีน", "khanom chin stall"));
    R::AddSprite("Kanomjeen/Background", 1920, 1080, " ");
}

GameKanomjeenMain* BuildKanomjeenStall(bool lesson) {
    RegisterKanomjeenResources();
    eng::Camera* cam = scenekit::AddCamera();
    if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();

    auto* back = At("Background", nullptr, {0, 0}, 5);
    Picture(back, "Kanomjeen/Background", -10);
    Picture(At("Counter", nullptr, {0, -2.6f}, 4), "Kanomjeen/Counter", -5);

    auto* stageGo = eng::GameObject::Create("StageController");
    auto* gc = stageGo->AddComponent<GameplayComponent>();
    gc->wildMenu = kWildCode;
    gc->specialMenu = kSpecialCode;
    gc->pointer = BuildPointer(cam);
    gc->blocker = BuildBlocker();

    // The stall controller's object is the parent of the whole play area.
    auto* playGo = eng::GameObject::Create("Kanomjeen");
    auto* ctrl = playGo->AddComponent<GameKanomjeenMain>();
    ctrl->isTutorial = lesson;
    eng::Transform* play = &playGo->transform();
    ctrl->kanomjeenPicker = BuildShelf(play);
    ctrl->kanomjeenDish = BuildPlates(play);
    BuildBin(play);
    gc->cookiesItem = BuildCookieJar(play);
    GameCustomer* customers = BuildCustomerArea(play, 3, PlacePos(1).x, PlacePos(1).y, PlacePos(1).x - PlacePos(0).x);

    GameUIControl* ui = BuildStallHud(nullptr, gc);
    // The book opens from the pause panel, so it is reached while the stage is paused.
    IngameRecipe* book = BuildRecipeBook(&ui->blockBG->transform());

    if (lesson) BuildLessonParts(ctrl, customers, ui, book);
    return ctrl;
}
