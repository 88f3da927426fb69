/*
 * Builds the stage select screen: a world with a photo, clouds and a winding path of stage points,
 * and over it a canvas with the top bar, the stage panel and the upgrade panel. BuildSelectScreen
 * puts the parts together and stores references to them in StageManager, which it returns. World
 * points and canvas panels take touches separately, so invisible world colliders with higher
 * sorting orders shield the points while something is open. The tutorial variant leaves out the
 * lesson list, rewires the start button and lays numbered guides over the finished screen.
 * RegisterSelectScreenResources has to run first, since the builders load pictures and name a row
 * template by path.
 */
#include "scenes/parts/SelectScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameData.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/Localizer.h"
#include "game/Stage/SelectTutorial.h"
#include "game/Stage/StageDetail.h"
#include "game/Stage/StageManager.h"
#include "game/Stage/StagePointBlocker.h"
#include "game/Stage/StageSelector.h"
#include "game/Stage/StageUpgrade.h"
#include "game/Stage/StageUpgradeSlot.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/TutorialList.h"
#include "scenes/PersistentRoot.h"
#include "game/Utility/ParallaxBG.h"
#include "game/Utility/ScaleRatio.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/LessonParts.h"
#include "scenes/parts/StagePanel.h"

using namespace scenekit;
using eng::Vec2;

namespace selectscreen {

namespace {

constexpr int kPlaces = GameData::kPlaceCount;
constexpr int kUpgradeIcons = 10;
constexpr float kCameraSize = 5.4f;
constexpr float kCanvasPerUnit = 360.f / kCameraSize;  // canvas units per world unit at 16:9
const char* const kRowTemplate = "Stage/UpgradeSlot";
const eng::Color kInk{0.3f, 0.15f, 0.05f, 1};
const eng::Color kPlain{0.45f, 0.4f, 0.35f, 1};
const eng::Color kRaised{0.95f, 0.6f, 0.1f, 1};

// Bottom-left to top-right, clear of the top bar and the two bottom corner buttons.
const Vec2 kPath[kStagePoints] = {{-6.5f, -2.9f}, {-5.2f, -1.6f}, {-6.6f, 0.4f}, {-4.4f, 2.2f}, {-2.0f, 1.0f},
                                  {0.0f, -1.2f},  {2.2f, -2.8f},  {4.0f, -0.8f}, {5.6f, 1.4f},  {7.4f, 3.0f}};
// Where the path enters the screen; piece 0 runs from here to the first stage.
const Vec2 kPathStart{-8.4f, -3.6f};

// Press order in the world: path and points < the panels' blocker < the conversation blocker.
constexpr int kPointOrder = 10;
// The gaps between these values matter: a stage point uses orders from 5 (its path piece) to 12
// (stars and focus mark), and both blockers must stay above that.
constexpr int kPanelBlockOrder = 500;
constexpr int kConverBlockOrder = 600;

// Label i belongs to "upgradeIcon/<i>". If kUpgradeIcons grows without new labels here, the
// missing entries are null pointers that then go to AddSprite.
const char* const kIconLabels[kUpgradeIcons] = {"score up", "score", "coin up", "coin", "wait up",
                                                "wait",     "cook up", "cook",  "cook up", "cook"};

// Returns its argument, so a label can be created, coloured and stored or localized in one
// expression.
eng::Text* Ink(eng::Text* t, eng::Color c = kInk) {
    t->color = c;
    return t;
}

// 360 / 5.4 is about 66.67 canvas units per world unit, so the first stage at {-6.5, -2.9} lies
// near {-433, -193} on the canvas.
Vec2 ToCanvas(Vec2 world) { return world * kCanvasPerUnit; }

eng::SpriteRenderer* Sprite(eng::GameObject* go, const std::string& path, int order, Vec2 size = {0, 0}) {
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Resources::LoadSprite(path);
    sr->sortingOrder = order;
    sr->size = size;
    return sr;
}

eng::GameObject* WorldBlocker(const std::string& name, int order) {
    auto* go = eng::GameObject::Create(name);
    go->transform().SetLocalPosition({0, 0, -1});
    go->AddComponent<eng::BoxCollider2D>()->SetSize({20, 11});
    Sprite(go, "", order)->color = {0, 0, 0, 0};
    return go;
}

// A row of the upgrade panel; the rows of the list are tapped, those of the box only shown.
StageUpgradeSlot* BuildSlotRow(eng::GameObject& root, bool tappable) {
    eng::RectOf(&root)->SetSizeDelta({720, 100});
    auto* row = root.AddComponent<StageUpgradeSlot>();
    row->bgImg = AddImage(&root, "UI/Upgrade/SlotBG1");
    auto* rt = &root.transform();
    row->upgradeIcon = AddImage(Ui("Icon", rt, {-300, 0}, {80, 80}), "upgradeIcon/1");
    // The icon lets touches through, so that in a tappable row they reach the button on the root.
    row->upgradeIcon->raycastTarget = false;
    // Names of two lines stay inside the row, above the level.
    row->topicTxt = Ink(Label("Topic", rt, "", {-140, 16}, {230, 56}, 20));
    row->upgradeLv = Ink(Label("Level", rt, "Lv.0", {-140, -31}, {220, 30}, 22));
    row->effectTopic = Ink(Label("EffectTopic", rt, "", {70, 20}, {200, 44}, 24));
    row->effectValue = Ink(Label("EffectValue", rt, "", {70, -24}, {200, 44}, 30));
    AddImage(Ui("Coin", rt, {210, 0}, {40, 40}), "UI/Select/Coin")->raycastTarget = false;
    row->costTxt = Ink(Label("Cost", rt, "", {285, 0}, {120, 50}, 28));
    row->colors = {kPlain, kInk, kRaised};
    // The method is bound by name, so a rename of DoCallback has to be repeated here. A row that
    // is only shown gets no button, and its background stops taking touches as well.
    if (tappable) root.AddComponent<eng::Button>()->AddBinding(row, "DoCallback");
    else row->bgImg->raycastTarget = false;
    return row;
}

// A half-black sheet over the parent, hidden at the start. Callers create it before the panel it
// belongs to, so that it comes earlier among the siblings and the panel lies over it.
eng::GameObject* Blocker(const std::string& name, eng::Transform* parent) {
    auto* go = Fill(name, parent);
    AddImage(go, "", {0, 0, 0, 0.5f});
    go->SetActive(false);
    return go;
}

// A panel that fades and keeps its object: hidden by its group only.
eng::CanvasGroup* FadingGroup(eng::GameObject* go) {
    // Whatever state AddGroup leaves the object in, it ends up active, so a component on it, such
    // as StageUpgrade, isn't switched off with the picture.
    auto* group = AddGroup(go, false);
    go->SetActive(true);
    return group;
}

StageUpgrade* BuildUpgradePanel(eng::Transform* parent, CurrencyDisplay* currency) {
    auto* blocker = Blocker("UpgradeBlocker", parent);
    auto* go = Fill("UpgradePanel", parent);
    auto* upgrade = go->AddComponent<StageUpgrade>();
    upgrade->selfCanvas = FadingGroup(go);
    upgrade->blockInteract = blocker;
    upgrade->currency = currency;
    // A template name, not an object: the rows are made later from what
    // RegisterSelectScreenResources registered under it.
    upgrade->upgradeObj = kRowTemplate;
    upgrade->bgSprite = {eng::Resources::LoadSprite("UI/Upgrade/SlotBG0"), eng::Resources::LoadSprite("UI/Upgrade/SlotBG1")};

    auto* window = Ui("Window", &go->transform(), {0, -10}, {900, 600});
    AddImage(window, "UI/Upgrade/Window");
    auto* wt = &window->transform();
    upgrade->gameIcon = AddImage(Ui("GameIcon", wt, {-380, 242}, {90, 90}), "StageIcon/0");
    upgrade->gameIcon->preserveAspect = true;
    Localized(Ink(Label("Title", wt, "", {0, 240}, {500, 60}, 40)), "อัปเกรดร้าน", "UPGRADE");
    // The area is 460 high: four rows of 100 with gaps of 12 take 436, while a fifth would need
    // 548.
    auto* rows = Ui("Slots", wt, {0, -60}, {800, 460});  // below the stall's icon
    auto* layout = rows->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    upgrade->upgradeGroup = &rows->transform();
    AddButton("CloseBtn", wt, {420, 270}, {64, 64}, "UI/Upgrade/Close")->AddBinding(upgrade, "SetShow", false);

    // The confirmation box: the slot now and at its next level.
    auto* boxGo = Fill("ConfirmBox", &go->transform());
    AddImage(boxGo, "", {0, 0, 0, 0.4f});
    // The box is a child of the panel with a group of its own, so it can fade in and out while the
    // panel stays open.
    upgrade->confirmBox = FadingGroup(boxGo);
    auto* boxWin = Ui("Window", &boxGo->transform(), {0, 0}, {820, 480});
    AddImage(boxWin, "UI/Upgrade/Confirm");
    auto* bt = &boxWin->transform();
    // Both rows come from the same builder as the list's rows, so the comparison looks like the
    // list; false makes them display only.
    upgrade->nowSlot = BuildSlotRow(*Ui("NowSlot", bt, {0, 130}, {720, 100}), false);
    AddImage(Ui("Arrow", bt, {0, 50}, {60, 50}), "UI/Upgrade/Arrow")->raycastTarget = false;
    upgrade->nextSlot = BuildSlotRow(*Ui("NextSlot", bt, {0, -30}, {720, 100}), false);
    // The blank caption gives the button a "Label" child, which the next line finds and localizes.
    // That lookup is used unchecked, here and for the cancel button, so the child's name must stay
    // as it is.
    upgrade->purchaseBtn = AddButton("PurchaseBtn", bt, {150, -170}, {240, 80}, "UI/Upgrade/Buy", " ");
    Localized(upgrade->purchaseBtn->transform().Find("Label")->gameObject()->GetComponent<eng::Text>(), "ซื้อ", "BUY");
    upgrade->purchaseBtn->AddBinding(upgrade, "PurchaseUpgrade");
    auto* cancel = AddButton("CancelBtn", bt, {-150, -170}, {240, 80}, "UI/Upgrade/Cancel", " ");
    Localized(cancel->transform().Find("Label")->gameObject()->GetComponent<eng::Text>(), "ยกเลิก", "CANCEL");
    cancel->AddBinding(upgrade, "CloseUpgradeBox");
    return upgrade;
}

void BuildWorld(StageManager* manager) {
    auto* photoGo = eng::GameObject::Create("Photo");
    photoGo->transform().SetLocalPosition({0, 0, 5});
    // Order -100 keeps the photo behind the clouds at -90 and the path at 5. Its size is the whole
    // 16:9 view: 10.8 high, 19.2 wide.
    manager->photo = Sprite(photoGo, "SelectBG/Default", -100, {19.2f, 10.8f});
    // Pushed in place order, so photoSprite[p] is the photo of place p.
    for (int p = 0; p < kPlaces; ++p) manager->photoSprite.push_back(eng::Resources::LoadSprite("SelectBG/" + std::to_string(p)));

    // Entry 0 is the lit path and entry 1 the unlit one, so the index does not read as an on flag.
    const std::vector<eng::SpritePtr> pathSprite = {eng::Resources::LoadSprite("StageSelect/PathOn"),
                                                    eng::Resources::LoadSprite("StageSelect/PathOff")};
    auto* pathGroup = eng::GameObject::Create("PathGroup");
    auto* points = eng::GameObject::Create("StagePoints");
    manager->pointGroup = &points->transform();
    // kPath has kStagePoints entries. Raising that count without adding positions would leave the
    // new stages at {0, 0}, in the middle of the screen.
    for (int i = 0; i < kStagePoints; ++i) {
        // Each stage owns the piece of path that leads to it: piece i runs from point i - 1 to
        // point i.
        const Vec2 from = i == 0 ? kPathStart : kPath[i - 1];
        const Vec2 to = kPath[i];
        const Vec2 d = to - from;
        auto* piece = eng::GameObject::Create("Path" + std::to_string(i), &pathGroup->transform());
        piece->transform().SetLocalPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 1});
        // The piece is a strip centred between its ends, turned by the angle in degrees and as
        // long as the distance. Piece 0 covers {1.9, 0.7}: centre {-7.45, -3.25}, angle about 20
        // degrees, length about 2.02.
        piece->transform().localRotationZ = std::atan2(d.y, d.x) * 57.29578f;
        auto* pathSr = Sprite(piece, "StageSelect/PathOff", kPointOrder - 5, {std::sqrt(d.x * d.x + d.y * d.y), 0.35f});

        auto* point = eng::GameObject::Create("Stage" + std::to_string(i), &points->transform());
        point->transform().SetLocalPosition({to.x, to.y, 0});
        auto* sr = Sprite(point, "StageSelect/Point", kPointOrder, {1.2f, 1.2f});
        auto* col = point->AddComponent<eng::CircleCollider2D>();
        col->SetRadius(0.6f);
        col->SetEnabled(false);  // only playable stages take taps
        point->AddComponent<InteractListener>()->selfSprite = sr;
        auto* sel = point->AddComponent<StageSelector>();
        // The selector holds its path piece, so the stage and the way to it can change their look
        // together.
        sel->selfPath = pathSr;
        sel->pathSprite = pathSprite;

        auto* number = eng::GameObject::Create("Number", &point->transform());
        // Pictures count from 1 while stages count from 0: stage 0 shows "StageSelect/Num1".
        Sprite(number, "StageSelect/Num" + std::to_string(i + 1), kPointOrder + 1);
        sel->stageNumber = number;
        auto* flag = eng::GameObject::Create("Flag", &point->transform());
        flag->transform().SetLocalPosition({0, 0.15f, 0});
        Sprite(flag, "StageSelect/Flag", kPointOrder + 1);
        // Flag, focus mark and stars start hidden; the selector keeps references to them so that
        // they can be shown later.
        flag->SetActive(false);
        sel->flag = flag;
        auto* focus = eng::GameObject::Create("Focus", &point->transform());
        focus->transform().SetLocalPosition({0, 1.0f, 0});
        Sprite(focus, "StageSelect/Focus", kPointOrder + 2);
        focus->SetActive(false);
        sel->focusFlag = focus;
        auto* stars = eng::GameObject::Create("Stars", &point->transform());
        stars->transform().SetLocalPosition({0, -0.85f, 0});
        for (int k = 0; k < 3; ++k) {
            auto* star = eng::GameObject::Create("Star" + std::to_string(k + 1), &stars->transform());
            // The three stars stand at x = -0.42, 0 and 0.42, the middle one 0.08 lower, which
            // gives a shallow arc under the point.
            star->transform().SetLocalPosition({-0.42f + 0.42f * k, k == 1 ? -0.08f : 0.f, 0});
            Sprite(star, "StageSelect/Star", kPointOrder + 2);
            star->SetActive(false);
        }
        // The group is hidden as well as its stars, so showing a star takes both: the group and
        // that star must be active.
        stars->SetActive(false);
        sel->starGroup = &stars->transform();
    }
}

// Two layers of clouds drifting over the stall's photo, each with its copy so the sky never ends.
void BuildClouds() {
    auto* sky = eng::GameObject::Create("Clouds");
    sky->transform().SetLocalPosition({0, 3.4f, 0});
    const struct {
        float x, y, speed;
    } layers[] = {{-4.0f, 0.6f, 0.004f}, {3.0f, 0.0f, 0.0025f}};
    std::vector<float> speeds;
    for (const auto& l : layers) {
        // The number of speeds gathered so far doubles as the layer's number, giving Layer0 and
        // Layer1. A speed is pushed as its layer is finished, which keeps the list in the same
        // order as the children.
        auto* layer = eng::GameObject::Create("Layer" + std::to_string(speeds.size()), &sky->transform());
        layer->transform().SetLocalPosition({0, 0, 0});
        auto* cloud = eng::GameObject::Create("Cloud", &layer->transform());
        cloud->transform().SetLocalPosition({l.x, l.y, 0});
        Sprite(cloud, "StageSelect/Cloud", -90)->color = {1, 1, 1, 0.8f};
        speeds.push_back(l.speed);
    }
    auto* parallax = sky->AddComponent<ParallaxBG>();
    parallax->bgObjectSpeed = speeds;
    // The width of the 16:9 view, the same as the photo's.
    parallax->screenWidth = 19.2f;
    parallax->speedScale = 0.25f;
}

struct GuideSpot {
    Vec2 pos, size, box;  // canvas units; box: where the dialogue box's centre goes
};

// Where the dialogue box sits, clear of the guide it talks about: low on the screen while the
// guide is in the upper half of the stage panel, high while it is in the lower half. The box with
// its speaker card reaches 100 below its centre and 120 above it.
constexpr Vec2 kBoxLow{0, -255};
// Counting its speaker card, the box covers y from 80 to 300 here and from -355 to -135 when low,
// so both positions stay within the 720 high canvas.
constexpr Vec2 kBoxHigh{0, 180};

// The restriction a rule line speaks of: the first stage has none on its panel, so the guide
// carries the picture and the words itself.
struct RuleShown {
    // Index into the list from GuideSpots, which is also the index in guideObj.
    int guide;
    const char* picture;
    const char* th;
    const char* en;
};
const RuleShown kRulesShown[] = {
    {2, "UI/Stage/Rule0", "ห้ามทำอาหารไหม้", "No burnt food"},
    {3, "SelectTutorial/RuleThrow", "ห้ามทิ้งอาหาร", "No food thrown away"},
    {4, "UI/Stage/Rule1", "ห้ามเสิร์ฟผิดเมนู", "No wrong dish"},
};
// Shared by guides 2, 3 and 4, the ones kRulesShown fills with a picture and words. Reordering
// GuideSpots means renumbering that table.
constexpr Vec2 kRuleSpot{0, -30}, kRuleSize{330, 86};

// Guides 0 to 9 of the tutorial, over the screen as BuildSelectScreen lays it out.
std::vector<GuideSpot> GuideSpots() {
    // Taken from kPath, so the first guide follows stage 0 if it is moved. The other spots are
    // plain canvas positions and have to be adjusted by hand when the layout changes.
    const Vec2 stage0 = ToCanvas(kPath[0]);
    return {
        {stage0, {110, 110}, {-40, 40}},            // stage 0
        {{-20, 100}, {900, 76}, kBoxLow},           // mission and goals
        {kRuleSpot, kRuleSize, kBoxLow},            // no burnt food
        {kRuleSpot, kRuleSize, kBoxLow},            // no food thrown away
        {kRuleSpot, kRuleSize, kBoxLow},            // no wrong dish
        {{220, 40}, {260, 60}, kBoxLow},            // play time
        {{-60, -140}, {760, 180}, kBoxHigh},        // boosters
        {{560, -300}, {160, 120}, kBoxHigh},        // the upgrade button
        {{420, 260}, {90, 90}, kBoxLow},            // the upgrade panel's close button, after its lines
        {{260, -270}, {290, 110}, kBoxHigh},        // the start button
    };
}

// Needs the stage panel and the upgrade panel already built, because some guide entries are those
// panels themselves. The finished tutorial is also handed to the manager.
SelectTutorial* BuildTutorial(StageManager* manager, StageDetail* detail, StageUpgrade* upgrade) {
    auto* canvas = NewCanvas("TutorialCanvas", 60);
    auto* ct = &canvas->transform();
    auto* overlay = Fill("Overlay", ct);
    // Invisible, but it spreads over the whole canvas above the screen; the guides and the field
    // blocker are its children.
    AddImage(overlay, "", {0, 0, 0, 0});
    auto* tutorial = overlay->AddComponent<SelectTutorial>();
    tutorial->selfCanvas = overlay->AddComponent<eng::CanvasGroup>();
    auto* field = Fill("FieldBlocker", &overlay->transform());
    AddImage(field, "", {0, 0, 0, 0.25f});
    field->SetActive(false);
    tutorial->fieldBlocker = field;

    // The list gets its length first, because entries are written by number: the drawn guides from
    // 0, the panels and the Thai mission under SelectTutorial's constants. Entries that nothing
    // fills stay null. There must be no more spots than entries.
    tutorial->guideObj.assign(15, nullptr);
    const std::vector<GuideSpot> spots = GuideSpots();
    for (size_t g = 0; g < spots.size(); ++g) {
        auto* guide = Ui("Guide" + std::to_string(g), &overlay->transform(), spots[g].pos, spots[g].size);
        // BoxPos is a child of the guide, so the box's canvas position is turned into an offset
        // from it. For guide 1 that is {0, -255} minus {-20, 100}, which gives {20, -355}.
        Ui("BoxPos", &guide->transform(), spots[g].box - spots[g].pos, {10, 10});
        // A light wash over the guided item: it shows through.
        AddImage(Fill("Frame", &guide->transform()), "SelectTutorial/Frame", {1, 1, 1, 0.35f})->raycastTarget = false;
        guide->SetActive(false);
        tutorial->guideObj[g] = guide;
    }
    // Counts the ten drawn guides, not the panel entries written into guideObj below.
    tutorial->guideCount = static_cast<int>(spots.size());
    for (const RuleShown& r : kRulesShown) {
        // The spot is 330 wide, so the icon's centre lies at -165 + 43 = -122, which leaves 11
        // between its left side and the edge. The words start 3 to the right of the icon and end
        // 22 before the right edge.
        auto* shown = Ui("Rule", &tutorial->guideObj[static_cast<size_t>(r.guide)]->transform(), {-kRuleSize.x * 0.5f + 43, 0}, {64, 64});
        AddImage(shown, r.picture)->raycastTarget = false;
        Localized(Ink(Label("What", &shown->transform(), "", {150, 0}, {230, 44}, 24, eng::TextAnchor::MiddleLeft)), r.th, r.en);
    }
    // These entries refer to the real panels, not to frames on the overlay, so switching such an
    // entry on or off acts on the panel itself.
    tutorial->guideObj[SelectTutorial::kUpgradePanel] = upgrade->gameObject();
    tutorial->guideObj[SelectTutorial::kStagePanel] = detail->gameObject();
    // Thai only: the mission's name under the goals, on the stage panel itself.
    auto* mission = Ui("MissionTH", &detail->transform().Find("Window")->gameObject()->transform(), {-385, 155}, {150, 40});
    AddImage(mission, "SelectTutorial/MissionTH")->raycastTarget = false;
    mission->SetActive(false);
    tutorial->guideObj[SelectTutorial::kThaiMission] = mission;

    // Placed beside the overlay, not inside it, so the overlay's canvas group has no hold on the
    // conversation box.
    tutorial->converBox = lessonparts::BuildConversationBox(ct);
    // Ranks above the panels' blocker, and starts inactive so that the world takes taps until the
    // tutorial switches it on.
    auto* blocker = WorldBlocker("ConverBlocker", kConverBlockOrder);
    blocker->SetActive(false);
    tutorial->blocker = blocker;
    tutorial->fieldCol = nullptr;
    manager->tutorialGuide = tutorial;
    return tutorial;
}

// Looks in three steps: the registered instance, then an object named "GameSystem" that may not
// have set the instance yet, then a newly built persistent root. The result can still be null, so
// callers must check it.
GameSystem* SceneSystem() {
    if (GameSystem::instance) return GameSystem::instance.get();
    eng::GameObject* go = eng::World::Get().Find("GameSystem");
    if (!go) go = BuildPersistentRoot();
    return go ? go->GetComponent<GameSystem>() : nullptr;
}

}  // namespace

// An index out of range gives {0, 0}, which is also a real position, the centre of the view; a
// caller can't tell the two apart.
Vec2 StagePointPos(int i) { return i >= 0 && i < kStagePoints ? kPath[i] : Vec2{}; }

void RegisterPlacePhotos() {
    const auto places = PlaceNames();
    // The loop runs to kPlaces, so PlaceNames has to return at least that many names.
    for (int p = 0; p < kPlaces; ++p)
        eng::Resources::AddSprite("SelectBG/" + std::to_string(p), 1920, 1080, places[static_cast<size_t>(p)]);
}

void RegisterSelectScreenResources() {
    // The screen also uses pictures of the persistent root, the stage panel and the lessons, so
    // theirs are registered along with its own.
    RegisterPersistentResources();
    RegisterStagePanelResources();
    lessonparts::RegisterLessonResources();
    eng::Resources::AddSprite("SelectBG/Default", 1920, 1080, "select");
    RegisterPlacePhotos();
    eng::Resources::AddSprite("StageSelect/Point", 120, 120, " ");  // its number says it
    for (int i = 1; i <= kStagePoints; ++i)
        eng::Resources::AddSprite("StageSelect/Num" + std::to_string(i), 60, 60, std::to_string(i));
    eng::Resources::AddSprite("StageSelect/Flag", 80, 90, "flag");
    eng::Resources::AddSprite("StageSelect/Cloud", 260, 110, " ");
    eng::Resources::AddSprite("StageSelect/Focus", 70, 70, "next");
    eng::Resources::AddSprite("StageSelect/Star", 40, 40, "star");
    // Wordless: on a big screen the strip is wide enough for a placeholder word.
    eng::Resources::AddSprite("StageSelect/PathOn", 100, 35, " ");
    eng::Resources::AddSprite("StageSelect/PathOff", 100, 35, " ");

    eng::Resources::AddSprite("UI/Select/Back", 80, 80, "back");
    eng::Resources::AddSprite("UI/Select/StarBox", 200, 70, "stars");
    eng::Resources::AddSprite("UI/Select/NameBox", 300, 64, " ");  // the stall's name is written on it
    eng::Resources::AddSprite("UI/Select/StarIcon", 50, 50, "star");
    eng::Resources::AddSprite("UI/Select/CoinBox", 220, 60, " ");  // the value is written on it
    eng::Resources::AddSprite("UI/Select/Coin", 40, 40, "coin");
    eng::Resources::AddSprite("UI/Select/Cookie", 40, 40, "cookie");
    // Ranking and Lessons come as a pair, the plain path in Thai and the one ending in _EN in
    // English.
    eng::Resources::AddSprite("UI/Select/Ranking", 130, 80, "อันดับ");
    eng::Resources::AddSprite("UI/Select/Ranking_EN", 130, 80, "ranking");
    eng::Resources::AddSprite("UI/Select/Lessons", 150, 110, "บทเรียน");
    eng::Resources::AddSprite("UI/Select/Lessons_EN", 150, 110, "lessons");
    eng::Resources::AddSprite("UI/Select/Upgrade", 150, 110, "upgrade");
    eng::Resources::AddSprite("UI/Upgrade/Window", 900, 600, "upgrade");
    eng::Resources::AddSprite("UI/Upgrade/SlotBG0", 720, 100, "slot");
    eng::Resources::AddSprite("UI/Upgrade/SlotBG1", 720, 100, "slot up");
    // Light rows, so the grey of a slot not yet raised and the ink read on them.
    SetPlainLook("UI/Upgrade/SlotBG0", kLightCard);
    SetPlainLook("UI/Upgrade/SlotBG1", {0.86f, 0.95f, 0.8f, 1});
    eng::Resources::AddSprite("UI/Upgrade/Close", 64, 64, "close");
    eng::Resources::AddSprite("UI/Upgrade/Confirm", 820, 480, "upgrade?");
    eng::Resources::AddSprite("UI/Upgrade/Arrow", 60, 50, "next");
    eng::Resources::AddSprite("UI/Upgrade/Buy", 240, 80, "buy");
    eng::Resources::AddSprite("UI/Upgrade/Cancel", 240, 80, "cancel");
    for (int i = 0; i < kUpgradeIcons; ++i)
        eng::Resources::AddSprite("upgradeIcon/" + std::to_string(i), 80, 80, kIconLabels[i]);
    eng::Resources::AddSprite("SelectTutorial/Frame", 100, 100, "");
    eng::Resources::AddSprite("SelectTutorial/RuleThrow", 64, 64, " ");
    eng::Resources::AddSprite("SelectTutorial/MissionTH", 200, 44, "ภารกิจ");
    // Rows made from the template are the tappable ones; the confirmation box builds its two rows
    // directly instead.
    eng::Resources::RegisterTemplate(kRowTemplate, [](eng::GameObject& root) { BuildSlotRow(root, true); });
}

// The order of the steps matters: the manager exists before the parts that are stored in it, and
// the guard and the tutorial are wired last, because they refer to panels built on the way.
StageManager* BuildSelectScreen(bool isTutorial) {
    eng::Camera* cam = AddCamera(kCameraSize);
    GameSystem* gs = SceneSystem();
    AddTapEffect(cam);
    BuildClouds();

    auto* manager = eng::GameObject::Create("StageManager")->AddComponent<StageManager>();
    manager->isTutorial = isTutorial;
    BuildWorld(manager);
    auto* pointBlocker = WorldBlocker("PointBlocker", kPanelBlockOrder);
    auto* guard = pointBlocker->AddComponent<StagePointBlocker>();
    guard->selfCol = pointBlocker->GetComponent<eng::Collider2D>();
    // Off at the start, so the stage points can be tapped. The guard gets its lists further down,
    // once the panels exist.
    guard->selfCol->SetEnabled(false);

    auto* canvas = NewCanvas("SelectCanvas");
    auto* ct = &canvas->transform();
    auto* main = Fill("MainPanel", ct);
    // Groups the whole top bar and the corner buttons; the stage panel receives it through its
    // options and can act on them together.
    auto* mainGroup = main->AddComponent<eng::CanvasGroup>();
    auto* mt = &main->transform();

    eng::Button* back = AddButton("BackBtn", mt, {-590, 315}, {80, 80}, "UI/Select/Back");
    // Without a game system the button is still drawn, but pressing it does nothing.
    if (gs) back->AddBinding(gs, "GotoScene", std::string("MapScene"));
    auto* starBox = Ui("StarBox", mt, {-420, 315}, {200, 70});
    AddImage(starBox, "UI/Select/StarBox");
    AddImage(Ui("Icon", &starBox->transform(), {-65, 0}, {50, 50}), "UI/Select/StarIcon");
    manager->starText = Ink(Label("StarText", &starBox->transform(), "0", {25, 0}, {140, 60}, 30), {1, 1, 1, 1});

    // The stall this screen is for, in the player's language.
    auto* nameBox = Ui("StallName", mt, {-155, 315}, {300, 64});
    AddImage(nameBox, "UI/Select/NameBox");
    const std::vector<std::string> stalls = GameData::GetGameName();
    // The tutorial shows stall 0 whatever was selected before. A selection outside the name list
    // leaves the name empty instead of reading past its end.
    const int stall = isTutorial ? 0 : GlobalSettings::stageSel;
    Ink(Label("Name", &nameBox->transform(), stall >= 0 && stall < static_cast<int>(stalls.size()) ? stalls[static_cast<size_t>(stall)] : "",
              {0, 0}, {280, 56}, 30));

    auto* currencyGo = Ui("Currency", mt, {240, 315}, {460, 70});
    auto* currency = currencyGo->AddComponent<CurrencyDisplay>();
    AddImage(Ui("CoinBox", &currencyGo->transform(), {-120, 0}, {220, 60}), "UI/Select/CoinBox");
    AddImage(Ui("CoinIcon", &currencyGo->transform(), {-200, 0}, {40, 40}), "UI/Select/Coin");
    currency->moneyText = Label("MoneyText", &currencyGo->transform(), "0", {-100, 0}, {160, 50}, 28);
    AddImage(Ui("CookieBox", &currencyGo->transform(), {120, 0}, {220, 60}), "UI/Select/CoinBox");
    AddImage(Ui("CookieIcon", &currencyGo->transform(), {40, 0}, {40, 40}), "UI/Select/Cookie");
    currency->cookieText = Label("CookieText", &currencyGo->transform(), "0", {140, 0}, {160, 50}, 28);
    // The upgrade panel below gets this same display, so a purchase there and the manager both
    // work on one pair of numbers.
    manager->currency = currency;

    manager->rankingImg = AddImage(Ui("RankingImg", mt, {560, 315}, {130, 80}), "UI/Select/Ranking");
    // The top bar is built with the Thai pictures; the manager receives the English ones to swap
    // in.
    manager->rankingEN = eng::Resources::LoadSprite("UI/Select/Ranking_EN");
    manager->tutorialEN = eng::Resources::LoadSprite("UI/Select/Lessons_EN");
    eng::Button* upgradeBtn = AddButton("UpgradeBtn", mt, {560, -300}, {150, 110}, "UI/Select/Upgrade");

    // Collects the dimmers whose state the guard follows; which ones exist depends on the variant.
    std::vector<eng::ObjRef> watch;
    if (!isTutorial) {
        eng::Button* lessons = AddButton("TutorialBtn", mt, {-560, -300}, {150, 110}, "UI/Select/Lessons");
        manager->tutorialImg = lessons->gameObject()->GetComponent<eng::Image>();
        auto* listBlocker = Blocker("LessonBlocker", ct);
        TutorialList* list = lessonparts::BuildTutorialList(ct);
        list->blocker = listBlocker;
        lessons->AddBinding(list, "SetShow", true);
        manager->tutorial = list;
        watch.push_back(eng::ObjRef(listBlocker));
    }

    StagePanelOptions options;
    options.mainCanvas = mainGroup;
    options.backBtn = back->gameObject();
    // The tutorial makes the panel let touches through to the upgrade button: no dimmer then.
    options.withBlocker = !isTutorial;
    StageDetail* detail = BuildStagePanel(ct, options);
    manager->stageDetail = detail;
    // The tutorial's panel is built without a dimmer, and an empty reference has no place in the
    // list.
    if (detail->blockInteract) watch.push_back(eng::ObjRef(detail->blockInteract));

    StageUpgrade* upgrade = BuildUpgradePanel(ct, currency);
    manager->stageUpgrade = upgrade;
    // Narrower screens than 16:9 shrink the two windows to fit.
    auto* fit = canvas->AddComponent<ScaleRatio>();
    // Both panels name their inner frame "Window", and a panel without one is skipped. Scaling the
    // frame and not the panel leaves the full-screen parts at full size.
    for (eng::Component* panel : {static_cast<eng::Component*>(detail), static_cast<eng::Component*>(upgrade)})
        if (eng::Transform* w = panel->transform().Find("Window")) fit->objScaleTrans.push_back(eng::ObjRef(w->gameObject()));
    upgradeBtn->AddBinding(upgrade, "SetShow", true);
    watch.push_back(eng::ObjRef(upgrade->blockInteract));
    // The guard follows dimmers by object and the two fading panels by group. The groups are
    // needed because a faded panel's object can stay active, so its active state says nothing
    // about being open.
    guard->watchObjects = watch;
    guard->watchPanels = {detail->selfCanvas, upgrade->selfCanvas};

    if (isTutorial) {
        // The start button leads into the first lesson, and the panel stays until it is pressed.
        eng::GameObject* start = detail->transform().Find("Window/StartBtn")->gameObject();
        auto* startBtn = start->GetComponent<eng::Button>();
        // The binding made by BuildStagePanel is dropped first; otherwise a press would run it as
        // well as EnterNextTutorial.
        startBtn->clickBindings.clear();
        startBtn->AddBinding(manager, "EnterNextTutorial");
        detail->transform().Find("Window/CloseBtn")->gameObject()->SetActive(false);
        // Its conversation blocker keeps the stage points from taps while it talks.
        BuildTutorial(manager, detail, upgrade);
    }
    return manager;
}

}  // namespace selectscreen
