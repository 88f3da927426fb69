/*
 * Builds a complete stall scene from a stall definition, a layout and a set of hooks, and
 * registers scene builders that do this when a scene opens. Pictures are registered first, since
 * the building steps load them by path. Then come the camera, backdrop, stage component, play
 * area, stations, customers, display and recipe book, with the lesson last. The StallScene value
 * gathers pointers to what has been built so far, and each hook reads its parents and neighbours
 * from it, so the order of the steps decides what a hook can use.
 */
#include "scenes/parts/StallScene.h"

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/CustomerResources.h"
#include "game/Gameplay/Disposer.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/IngameRecipe.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/StallController.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/BGSetter.h"
#include "game/Main/GameData.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Utility/SpriteMouseFollowing.h"
#include "game/Utility/UtilityScript.h"
#include "scenes/PersistentRoot.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"
#include "scenes/parts/RecipeBook.h"
#include "scenes/parts/StallHud.h"

using eng::Vec2;

namespace stallscene {

namespace {

// Press order in the world: stall objects < pause blocker < lesson field blocker (900).
constexpr int kBlockerOrder = 800;
// Slightly taller than the 10.8 world units the camera shows, so the blocker's collider reaches
// past the top and bottom edges.
const Vec2 kPlayArea{20, 11};
// Used both to register the sky and overlay pictures and to load them, so the two loops stay in
// step.
constexpr int kSkies = 3;
constexpr int kPlaces = GameData::kPlaceCount;

std::string Path(const StallDef& def, const std::string& what) { return def.folder + "/" + what; }

void BuildBin(const StallDef& def, eng::Transform* play, Vec2 at) {
    auto* go = At("Bin", play, at);
    auto* bin = go->AddComponent<Disposer>();
    InteractListener* l = Touchable(go, "Bin", {1.4f, 1.4f});
    l->selfSprite = Picture(go, Path(def, "Bin/closed"));
    bin->binListener = l;
    // Index 0 is the closed picture, which the bin also starts with, and index 1 the open one.
    bin->binSprite = {eng::Resources::LoadSprite(Path(def, "Bin/closed")),
                      eng::Resources::LoadSprite(Path(def, "Bin/open"))};
}

InteractListener* BuildCookieJar(const StallDef& def, eng::Transform* play, Vec2 at) {
    auto* go = At("CookieJar", play, at);
    InteractListener* l = Touchable(go, "Cookies", {1.0f, 1.0f});
    l->selfSprite = Picture(go, Path(def, "Cookie"));
    l->selfSprite->color = eng::Color::Clear();  // the display shows the jar; this is what is dragged
    return l;
}

SpriteMouseFollowing* BuildPointer(const StallDef& def, eng::Camera* cam) {
    auto* go = eng::GameObject::Create("Pointer");
    auto* col = go->AddComponent<eng::CircleCollider2D>();
    col->SetRadius(0.1f);
    // The pointer carries the rigid body, while Touchable gives its objects a trigger collider
    // without one.
    col->SetIsTrigger(true);
    go->AddComponent<eng::Rigidbody2D>();
    auto* marker = go->AddComponent<SpriteMouseFollowing>();
    marker->camtarget = cam;
    marker->image = Picture(go, Path(def, "Pointer"), 5);
    go->SetActive(false);
    return marker;
}

eng::GameObject* BuildBlocker() {
    auto* go = eng::GameObject::Create("PlayBlocker");
    go->transform().SetLocalPosition({0, 0, -1});
    go->AddComponent<eng::BoxCollider2D>()->SetSize(kPlayArea);
    // The renderer has no picture and zero alpha; it is here to carry the sorting order that
    // places the blocker above the stall objects for presses.
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sortingOrder = kBlockerOrder;
    r->color = {0, 0, 0, 0};
    go->SetActive(false);
    return go;
}

// The backdrop of the stall's place: skies, the street (the floating market has its own) and
// the place's buildings, which BGSetter picks at the first frame.
BGSetter* BuildBackdrop(const StallDef& def) {
    // The depths passed below are world depths, because At sets a world position; the 5 given here
    // is not added to the children.
    auto* back = At("Background", nullptr, {0, 0}, 5);
    auto* bg = back->AddComponent<BGSetter>();
    for (int s = 0; s < kSkies; ++s) {
        auto* sky = At("Sky" + std::to_string(s), &back->transform(), {0, 2.7f}, 0.3f);
        Picture(sky, "StageBG/Sky/" + std::to_string(s), -12);
        sky->SetActive(s == 0);
        // skyObj and overlaySprite grow together, so one index names a sky and the overlay that
        // belongs to it.
        bg->skyObj.push_back(sky);
        bg->overlaySprite.push_back(eng::Resources::LoadSprite("StageBG/Overlay/" + std::to_string(s)));
    }
    // Left without a picture of its own: the buildings come from the "StageBG/<place>" templates
    // that RegisterStallResources sets up.
    bg->buildings = &At("Buildings", &back->transform(), {0, 1.6f}, 0.2f)->transform();
    for (int s = 0; s < 2; ++s) {
        auto* street = At("Street" + std::to_string(s), &back->transform(), {0, -1.2f}, 0.1f);
        Picture(street, "StageBG/Street/" + std::to_string(s), -10);
        street->SetActive(s == 0);
        bg->streetObj.push_back(street);
    }
    bg->skyOverlay = Picture(At("SkyOverlay", &back->transform(), {0, 2.7f}, 0.05f), "", -9);
    // The sorting orders stack the backdrop from back to front: wall -13, sky -12, buildings -11,
    // street -10, overlay -9. The counter at -5 and the sign at -4 lie in front of them all.
    Picture(At("Wall", &back->transform(), {0, 0}, 0.4f), Path(def, "Background"), -13);
    return bg;
}

}  // namespace

// Adds a new renderer at each call, so call it once per object. The path has to be registered
// before this runs.
eng::SpriteRenderer* Picture(eng::GameObject* go, const std::string& path, int order) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Resources::LoadSprite(path);
    r->sortingOrder = order;
    return r;
}

eng::GameObject* At(const std::string& name, eng::Transform* parent, Vec2 p, float z) {
    auto* go = eng::GameObject::Create(name, parent);
    // This is a world position even under a parent, so callers pass the full position of a child
    // and not its offset.
    go->transform().SetPosition({p.x, p.y, z});
    return go;
}

InteractListener* Touchable(eng::GameObject* go, const std::string& code, Vec2 size) {
    auto* col = go->AddComponent<eng::BoxCollider2D>();
    col->SetSize(size);
    // As a trigger the collider reports contact without pushing anything away.
    col->SetIsTrigger(true);
    auto* l = go->AddComponent<InteractListener>();
    l->selfText = code;
    return l;
}

void PointUnderBubble(eng::GameObject* guide) {
    if (!guide) return;
    // The guide stands at the bubble's centre; the bubble is 1.6 high, the pointer 0.8.
    if (eng::Transform* pointer = guide->transform().Find("Pointer")) pointer->SetLocalPosition({1.25f, -1.2f, 0});
}

void PlaceLessonBox(const lessonparts::LessonLayout& layout, eng::Vec2 world) {
    // For example, world {-3.3, 1.38} becomes about {-220, 92} in canvas units. A layout without a
    // box is left alone.
    if (layout.converBox) eng::RectOf(layout.converBox->gameObject())->SetAnchoredPosition(world * kCanvasPerUnit);
}

eng::GameObject* OrderGetter(const StallScene& scene, int place) {
    // Places are numbered by child order in the customer group. A scene without customers, or a
    // place past the last child, gives nullptr; place itself must be zero or more.
    if (!scene.customers || !scene.customers->customerGroup || place >= scene.customers->customerGroup->childCount()) return nullptr;
    auto* c = scene.customers->customerGroup->GetChild(place)->gameObject()->GetComponent<CustomerContoller>();
    return c && c->itemGetter ? c->itemGetter->gameObject() : nullptr;
}

eng::GameObject* AddLessonGuide(TutorialRef* anchor, eng::Vec2 at, eng::Vec2 size, eng::Vec2 boxAt, bool atOrder) {
    // AddGuide takes the box as an offset from the guide. With the guide at {1, 1} and the box
    // wanted at {-3.3, 1.38}, the offset is {-4.3, 0.38}.
    eng::GameObject* guide = lessonparts::AddGuide(anchor, at, size, boxAt - at);
    if (atOrder) PointUnderBubble(guide);
    return guide;
}

std::string Shown(const std::string& th, const std::string& en) {
    // The language is read at the moment of the call, so a label keeps the language it was
    // registered in until it is registered again.
    return GlobalSettings::lang == "TH" ? UtilityScript::SetThai(th) : en;
}

void RegisterStallResources(const StallDef& def) {
    using R = eng::Resources;
    for (size_t m = 0; m < def.menus.size(); ++m)
        R::AddSprite(def.OrderPicture(static_cast<int>(m)), 60, 60, Shown(def.menus[m].th, def.menus[m].en));
    R::AddSprite(Path(def, "Bin/closed"), 140, 140, Shown("ถังขยะ", "bin"));
    R::AddSprite(Path(def, "Bin/open"), 140, 140, Shown("ถังขยะ (เปิด)", "bin (open)"));
    R::AddSprite(Path(def, "Cookie"), 100, 100, Shown("คุกกี้", "cookie"));
    R::AddSprite(Path(def, "Pointer"), 30, 30, "+");
    R::AddSprite(Path(def, "Counter"), 1920, 260, " ");
    R::AddSprite(Path(def, "Sign"), 240, 64, Shown(GameData::GetHint(def.index), GameData::GetHint(def.index)));
    R::AddSprite(Path(def, "Background"), 1920, 1080, " ");
    for (int s = 0; s < kSkies; ++s) {
        R::AddSprite("StageBG/Sky/" + std::to_string(s), 1920, 500, " ");
        R::AddSprite("StageBG/Overlay/" + std::to_string(s), 1920, 500, " ");
    }
    for (int s = 0; s < 2; ++s) R::AddSprite("StageBG/Street/" + std::to_string(s), 1920, 300, " ");
    const std::vector<std::string> places = GameData::GetPlaceName();
    // Starts at -1 so that "StageBG/-1" exists too. That entry, and a place beyond the end of the
    // name list, gets a blank label.
    for (int p = -1; p < kPlaces; ++p) {
        const std::string path = "StageBG/" + std::to_string(p);
        const std::string name = p >= 0 && static_cast<size_t>(p) < places.size() ? places[static_cast<size_t>(p)] : " ";
        R::AddSprite(path + "/Buildings", 1920, 360, name);
        // The path is captured by value because the template runs later, when this loop's string
        // is gone.
        R::RegisterTemplate(path, [path](eng::GameObject& root) { Picture(&root, path + "/Buildings", -11); });
    }
    RegisterRecipeBookResources();
}

StallScene BuildStallScene(const StallDef& def, const StallLayout& layout, const StallParts& parts, bool lesson) {
    // Repeated at each build although RegisterStallScenes has done it already, so that the labels
    // follow the language now in use.
    RegisterStallResources(def);
    if (parts.resources) parts.resources();
    StallScene s;
    // Only the address is kept, so the definition must outlive the scene.
    s.def = &def;
    s.cam = scenekit::AddCamera();
    // The persistent objects are built here only when neither the instance nor an object of that
    // name exists, which keeps a second set from appearing when stalls are opened one after
    // another.
    if (!GameSystem::instance && !eng::World::Get().Find("GameSystem")) BuildPersistentRoot();

    s.backdrop = BuildBackdrop(def);
    Picture(At("Counter", nullptr, layout.counterPos, 4), Path(def, "Counter"), -5);
    Picture(At("Sign", nullptr, layout.signPos, 4), Path(def, "Sign"), -4);

    auto* stageGo = eng::GameObject::Create("StageController");
    s.gc = stageGo->AddComponent<GameplayComponent>();
    s.gc->wildMenu = def.wildCode;
    s.gc->specialMenu = def.specialCode;
    s.gc->pointer = BuildPointer(def, s.cam);
    s.gc->blocker = BuildBlocker();

    // The stall controller's object is the parent of the whole play area.
    auto* playGo = eng::GameObject::Create(def.folder);
    s.play = &playGo->transform();
    s.ctrl = parts.controller ? parts.controller(playGo) : nullptr;
    // Set before the stations hook runs, so the hook can already tell a lesson from normal play.
    if (s.ctrl) s.ctrl->isTutorial = lesson;
    // At this point the camera, stage component, controller and play area are ready, but
    // customers, ui and book are still null; a station must not reach for them here.
    if (parts.stations) parts.stations(s);
    BuildBin(def, s.play, layout.binPos);
    s.gc->cookiesItem = BuildCookieJar(def, s.play, layout.cookiePos);
    // The x handed over is that of place 1, not place 0: with the default layout -3.1 + 3.6 = 0.5.
    s.customers = BuildCustomerArea(s.play, def.places, layout.PlacePos(1).x, layout.firstPlace.y, layout.placeStep);

    // Needs the stage component, which receives the pause calls, and must come before the book,
    // which hangs on the display's pause panel.
    s.ui = BuildStallHud(nullptr, s.gc);
    // The book opens from the pause panel, so it is reached while the stage is paused.
    s.book = BuildRecipeBook(&s.ui->blockBG->transform());

    // Runs last because lessons refer to customers, stations and the display.
    if (lesson && parts.lesson) parts.lesson(s);
    return s;
}

void RegisterStallScenes(const StallDef& def, const StallLayout& layout, const StallParts& parts) {
    RegisterPersistentResources();
    RegisterStallHudResources();
    RegisterCustomerResources();
    RegisterStallResources(def);
    if (parts.resources) parts.resources();
    lessonparts::RegisterLessonResources();
    // The scene builders run long after this call, so they hold a pointer to the definition, which
    // must stay alive, and their own copies of the layout and hooks.
    const StallDef* d = &def;
    eng::World::RegisterScene(def.PlayScene(), [d, layout, parts](eng::Scene&) { BuildStallScene(*d, layout, parts, false); });
    // A stall whose lessons are not written yet has no lesson scene: its stages open the play scene.
    if (parts.lesson)
        eng::World::RegisterScene(def.LessonScene(), [d, layout, parts](eng::Scene&) { BuildStallScene(*d, layout, parts, true); });
}

}  // namespace stallscene
