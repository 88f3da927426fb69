/*
 * Builds the map screen: a strip of places that scrolls sideways, the coin bar, the stall shop,
 * and either the map tutorial or the settings and help menus. BuildMap assembles it around a
 * PlaceSelector, which is given the scroll view, the strip, the coin bar, the shop and the name of
 * the place template. Places are not created here; BuildPlace is just registered as the recipe for
 * one. RegisterMapResources has to run first, since sprites and the template are looked up by
 * name, and buttons reach their targets through method names bound as strings.
 */
#include "scenes/parts/MapParts.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"
#include "engine/core/ui.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Main/CurrencyDisplay.h"
#include "game/Main/GameData.h"
#include "game/Main/MainMapUI.h"
#include "game/Main/RuleViewer.h"
#include "game/Stage/MapPlace.h"
#include "game/Stage/MapTutorial.h"
#include "game/Stage/PlaceSelector.h"
#include "game/Stage/StoreShopManager.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Utility/MenuToggle.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/SettingsPanel.h"
#include "scenes/parts/LessonParts.h"
#include "scenes/parts/MetaButtons.h"

using namespace scenekit;
using eng::Vec2;

namespace mapparts {

namespace {

// Sets the strip's width, the number of shop dots and the range of registered pictures. PlaceNames
// and StallNames have to return at least this many entries.
constexpr int kPlaces = GameData::kPlaceCount;
constexpr float kPlaceHeight = 500;
// The view the strip scrolls in: one 16:9 screen, so the strip's elastic ends sit exactly at
// the first and the last place.
constexpr float kViewWidth = 1280;


// Scales x and y alike and keeps z at 1, so reading back x alone is enough to know the current
// size.
void SetScaleX(eng::GameObject& go, float s) { go.transform().SetLocalScale({s, s, 1}); }

// The buy plate grows in on "isShow" and shrinks away without it.
eng::AnimatorControllerPtr BuyPlateController() {
    // Built once and shared by all buy plates. That works because the states hold nothing about a
    // single plate: the current size is read from the object being animated.
    static const eng::AnimatorControllerPtr c = [] {
        auto ctl = std::make_shared<eng::AnimatorController>();
        ctl->name = "BuyPlate";
        ctl->AddBool("isShow");
        eng::AnimatorState hidden;
        hidden.name = "Hidden";
        hidden.duration = 0.2f;
        // Takes the smaller of the current size and a ramp falling from 1 to 0. A plate already at
        // 0 therefore stays there instead of flashing up when this state begins, and one caught at
        // 0.4 while growing holds that size until t passes 0.6, then shrinks.
        hidden.sample = [](eng::GameObject& go, float t) {
            SetScaleX(go, std::min(go.transform().localScale().x, 1 - t));
        };
        eng::AnimatorState shown;
        shown.name = "Shown";
        shown.duration = 0.2f;
        // The mirror case: the larger of the current size and a rising ramp, so a plate caught at
        // 0.4 while shrinking waits until t reaches 0.4 and then grows to 1 without a jump.
        shown.sample = [](eng::GameObject& go, float t) { SetScaleX(go, std::max(go.transform().localScale().x, t)); };
        ctl->AddState(hidden).AddState(shown);
        ctl->AddTransition("Hidden", "Shown", {eng::AnimatorCondition::IsSet("isShow")});
        ctl->AddTransition("Shown", "Hidden", {eng::AnimatorCondition::IsClear("isShow")});
        ctl->defaultState = "Hidden";
        return ctl;
    }();
    return c;
}

// The new stall pops up over the place.
eng::AnimatorControllerPtr OpeningController() {
    static const eng::AnimatorControllerPtr c = [] {
        auto ctl = std::make_shared<eng::AnimatorController>();
        ctl->name = "Opening";
        eng::AnimatorState open;
        open.name = "Open";
        open.duration = 0.6f;
        // Starts at 0.3 and ends at 1. OutBack runs past its end value before settling, so the
        // stall swells slightly beyond full size on the way.
        open.sample = [](eng::GameObject& go, float t) { SetScaleX(go, 0.3f + 0.7f * eng::Evaluate(eng::Ease::OutBack, t)); };
        ctl->AddState(open);
        return ctl;
    }();
    return c;
}

// Fills in one place from the template. Building, name plate and opening pictures are left blank
// here, as they depend on which place it becomes; sign, buy plate and opening picture start
// inactive. MapPlace gets a pointer to the parts it has to change later.
void BuildPlace(eng::GameObject& root) {
    eng::RectOf(&root)->SetSizeDelta({kPlaceWidth, kPlaceHeight});
    auto* t = &root.transform();
    AddImage(&root, "", {1, 1, 1, 0});  // the tap area
    auto* place = root.AddComponent<MapPlace>();

    // Child 0: the tutorial's pointer at this place.
    auto* guide = Ui("PointGuide", t, {0, 225}, {90, 90});
    // The pointer takes no raycasts, so a press on it still counts as a press on the place
    // beneath.
    AddImage(guide, "Map/pointGuide")->raycastTarget = false;
    guide->SetActive(false);

    place->placeImg = AddImage(Ui("Building", t, {0, 40}, {340, 300}), "");
    place->namePlate = AddImage(Ui("NamePlate", t, {0, -175}, {320, 80}), "");

    auto* sign = Ui("StorePlate", t, {0, -95}, {300, 64});
    AddImage(sign, "Map/storePlate")->raycastTarget = false;
    place->storeName = Label("StoreName", &sign->transform(), "", {0, 0}, {290, 60}, 28);
    place->storeName->color = {1, 0.96f, 0.86f, 1};  // light on the dark sign
    sign->SetActive(false);
    place->storePlate = sign;

    place->placeButton = root.AddComponent<eng::Button>();
    // The button sits on the clear root, so that the whole place can be tapped, but its press
    // feedback is drawn on the building, the part that can be seen.
    place->placeButton->targetGraphic = place->placeImg;
    place->placeButton->AddBinding(place, "OnSelect");

    auto* buy = Ui("BuyPlate", t, {0, 20}, {220, 110});
    AddImage(buy, "Map/buyPlate");
    Localized(Label("Label", &buy->transform(), "", {0, 0}, {200, 90}, 34), "ซื้อ", "BUY");
    // Calls the same method as a tap on the place, so both ways of choosing it lead to one
    // handler.
    buy->AddComponent<eng::Button>()->AddBinding(place, "OnSelect");
    // Starts at zero size to agree with the controller's Hidden state, which lets a plate shrink
    // but not grow. At full size it would be seen shrinking away the first time it is activated.
    buy->transform().SetLocalScale({0, 0, 1});
    place->buyPlateAnim = buy->AddComponent<eng::Animator>(BuyPlateController());
    buy->SetActive(false);

    auto* anim = Ui("OpenAnim", t, {0, 0}, {kPlaceWidth, kPlaceHeight});
    // The opening pictures have the same positions and sizes as Building and NamePlate above, so
    // at scale 1 they cover them exactly and no shift shows when the animation is switched off.
    place->animPlace = AddImage(Ui("AnimPlace", &anim->transform(), {0, 40}, {340, 300}), "");
    place->animPlace->raycastTarget = false;
    place->animName = AddImage(Ui("AnimName", &anim->transform(), {0, -175}, {320, 80}), "");
    place->animName->raycastTarget = false;
    anim->AddComponent<eng::Animator>(OpeningController());
    anim->SetActive(false);
    place->animObj = anim;
}

CurrencyDisplay* BuildCurrency(eng::Transform* parent) {
    auto* bar = Ui("Currency", parent, {-440, 315}, {360, 64});
    AddImage(bar, "Map/currencyBar");
    auto* display = bar->AddComponent<CurrencyDisplay>();
    AddImage(Ui("CoinIcon", &bar->transform(), {-150, 0}, {48, 48}), "Map/coin");
    display->moneyText = Label("Coin", &bar->transform(), "0", {-60, 0}, {130, 56}, 28, eng::TextAnchor::MiddleLeft);
    AddImage(Ui("CookieIcon", &bar->transform(), {40, 0}, {48, 48}), "Map/cookie");
    display->cookieText = Label("Cookie", &bar->transform(), "0", {120, 0}, {100, 56}, 28, eng::TextAnchor::MiddleLeft);
    // The caller gets the display unconnected; BuildMap passes this one object to both the
    // selector and MainMapUI, so both work on the same bar.
    return display;
}

StoreShopManager* BuildShop() {
    // Canvas orders on this screen rise from the map at 0 through the shop at 10 and the tutorial
    // at 20 to help at 40. The tutorial can thus talk over an open shop.
    auto* canvas = NewCanvas("ShopCanvas", 10);
    auto* holder = Fill("Shop", &canvas->transform());
    auto* shop = holder->AddComponent<StoreShopManager>();
    // A dark sheet created before the panel, so it lies behind the shop window but over the map.
    // It is a sibling of the panel and has to be switched on and off separately from the panel's
    // fade.
    shop->blocker = Fill("Blocker", &holder->transform());
    AddImage(shop->blocker, "", {0, 0, 0, 0.6f});
    shop->blocker->SetActive(false);

    // Faded, never deactivated: the purchase runs on the shop.
    auto* panel = Fill("Panel", &holder->transform());
    shop->selfCanvas = panel->AddComponent<eng::CanvasGroup>();
    shop->selfCanvas->alpha = 0;
    shop->selfCanvas->interactable = false;
    shop->selfCanvas->blocksRaycasts = false;

    // Below the top buttons that stay over every panel.
    auto* window = Ui("Window", &panel->transform(), {0, -25}, {900, 560});
    // The window is 560 high and centred at -25, so its top edge is at 255, clear of the top
    // buttons, which end at 283.
    AddImage(window, "Store/panel");
    auto* w = &window->transform();
    shop->storeName = Label("Title", w, "", {0, 215}, {700, 64}, 40);
    shop->storeName->color = {0.35f, 0.15f, 0.05f, 1};
    shop->storeImage = AddImage(Ui("StoreImage", w, {-130, 35}, {400, 260}), "");
    // The stall pictures are registered at 400 by 270 while this frame is 400 by 260. Keeping the
    // aspect shrinks them to about 385 by 260 instead of squashing them.
    shop->storeImage->preserveAspect = true;
    AddImage(Ui("PriceIcon", w, {-230, -125}, {48, 48}), "Map/coin");
    shop->priceText = Label("Price", w, "", {-110, -125}, {200, 56}, 34, eng::TextAnchor::MiddleLeft);
    shop->priceText->color = {0.3f, 0.12f, 0.05f, 1};

    shop->placeImage = AddImage(Ui("PlaceIcon", w, {250, 90}, {160, 160}), "");
    auto* tag = AddImage(Ui("ExtraTag", w, {250, -20}, {180, 50}), "Store/extraTag");
    shop->extraPriceText = Label("ExtraPrice", w, "", {260, -80}, {200, 50}, 30);
    shop->extraPriceText->color = {0.3f, 0.12f, 0.05f, 1};
    AddImage(Ui("ExtraIcon", w, {170, -80}, {40, 40}), "Map/coin");

    shop->purchaseBtn = AddButton("PurchaseBtn", w, {0, -195}, {260, 80}, "Store/buyButton", " ");
    Localized(ButtonLabel(shop->purchaseBtn), "ซื้อ", "Buy")->fontSize = 36;
    shop->purchaseBtn->AddBinding(shop, "PurchaseStore");
    // Lies on the same spot as the purchase button and, being wider and created later, covers it
    // when shown. It starts hidden.
    auto* notEnough = AddImage(Ui("NotEnough", w, {0, -195}, {320, 80}), "Store/notEnough");
    notEnough->gameObject()->SetActive(false);
    // The two lists are paired by index: 0 is the place fee tag, 1 the "not enough" sign. The
    // images start with the Thai pictures and the second list holds the English ones, so an entry
    // added to one list needs its partner in the other.
    shop->localizeImg = {tag, notEnough};
    shop->localizeSprite = {eng::Resources::LoadSprite("Store/extraTag_EN"), eng::Resources::LoadSprite("Store/notEnough_EN")};

    shop->prevBtn = AddButton("PrevBtn", w, {-410, 50}, {80, 80}, "Store/prev");
    shop->prevBtn->AddBinding(shop, "Prev");
    shop->nextBtn = AddButton("NextBtn", w, {410, 50}, {80, 80}, "Store/next");
    shop->nextBtn->AddBinding(shop, "Next");
    eng::Button* close = AddButton("CloseBtn", w, {415, 235}, {70, 70}, "Store/close");
    close->AddBinding(shop, "Close");

    auto* dots = Ui("Dots", w, {0, -252}, {500, 30});
    auto* row = dots->AddComponent<eng::HorizontalLayoutGroup>();
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    row->spacing = 14;
    // One dot per place, with child k standing for place k. The positions are all zero because the
    // layout group spreads the dots out and centres the row.
    for (int k = 0; k < kPlaces; ++k) AddImage(Ui("Dot" + std::to_string(k), &dots->transform(), {0, 0}, {24, 24}), "Store/dot_off");
    shop->dotsGroup = &dots->transform();
    // Index 0 is an unlit dot, index 1 the lit one.
    shop->dotSprite = {eng::Resources::LoadSprite("Store/dot_off"), eng::Resources::LoadSprite("Store/dot_on")};
    return shop;
}

MapTutorial* BuildTutorial(eng::Transform* strip) {
    auto* canvas = NewCanvas("TutorialCanvas", 20);
    auto* holder = Fill("Tutorial", &canvas->transform());
    // The component sits on the holder, outside the panel with the canvas group, so the tutorial
    // object is separate from what gets faded.
    auto* tutorial = holder->AddComponent<MapTutorial>();
    auto* panel = Fill("Panel", &holder->transform());
    tutorial->selfCanvas = panel->AddComponent<eng::CanvasGroup>();
    // Created before the conversation box, so it can catch presses over the whole screen while the
    // box above it still takes its own.
    tutorial->blocker = Fill("Blocker", &panel->transform());
    AddImage(tutorial->blocker, "", {0, 0, 0, 0});
    tutorial->blocker->SetActive(false);
    tutorial->converBox = lessonparts::BuildConversationBox(&panel->transform(), 0.03f);
    // Under the coin bar, so the purse stays in sight while the player buys.
    tutorial->naviPos = &Ui("NaviPos", &panel->transform(), {0, 190}, {10, 10})->transform();
    // The tutorial gets the strip itself, the object that moves when the map scrolls. At NaviPos,
    // y 190, a box 180 high reaches up to 280, just below the coin bar's lower edge at 283.
    tutorial->scrollContent = strip;
    return tutorial;
}

}  // namespace

// Entry i of both name lists describes the same place. The names are read at the moment of the
// call and written into the pictures as labels, so a change in the names shows up after calling
// this again.
void RegisterPlaceNames() {
    const auto places = PlaceNames();
    const auto stalls = StallNames();
    for (int i = 0; i < kPlaces; ++i) {
        const std::string n = std::to_string(i);
        const std::string& place = places[static_cast<size_t>(i)];
        eng::Resources::AddSprite("Map/nameplate/" + n, 320, 80, place);
        eng::Resources::AddSprite("Map/nameplate_lock/" + n, 320, 80, place);
        eng::Resources::AddSprite("Map/building/" + n, 340, 300, place + " stalls");
        // An empty lot: the buy plate over it says it is for sale.
        eng::Resources::AddSprite("Map/building_lock/" + n, 340, 300, " ");
        eng::Resources::AddSprite("Map/buildingIcon/" + n, 160, 160, place);
        eng::Resources::AddSprite("Store/" + n, 400, 270, stalls[static_cast<size_t>(i)] + " stall");
    }
}

void RegisterMapResources() {
    // Lesson and settings pictures are needed here as well: the map tutorial uses the conversation
    // box and BuildMap opens the settings panel.
    lessonparts::RegisterLessonResources();
    settingspanel::RegisterSettingsResources();
    eng::Resources::AddSprite("Map/BG", 1280, 720, "city map");
    RegisterPlaceNames();
    eng::Resources::AddSprite("Map/buyPlate", 220, 110, " ");
    eng::Resources::AddSprite("Map/storePlate", 300, 64, "sign");
    eng::Resources::AddSprite("Map/pointGuide", 90, 90, "here");
    eng::Resources::AddSprite("Map/currencyBar", 360, 64, " ");
    eng::Resources::AddSprite("Map/menu", 150, 64, " ");
    eng::Resources::AddSprite("Map/menuOpen", 150, 64, " ");
    eng::Resources::AddSprite("Map/menuPage", 64, 64, " ");
    eng::Resources::AddSprite("Map/menuClose", 64, 64, "X");
    eng::Resources::AddSprite("Map/coin", 48, 48, "coin");
    eng::Resources::AddSprite("Map/cookie", 48, 48, "cookie");
    eng::Resources::AddSprite("Store/panel", 900, 600, "stall shop");
    eng::Resources::AddSprite("Store/buyButton", 260, 80, " ");
    // The plain name holds the Thai picture and the _EN name the English one; BuildShop loads them
    // by exactly these names.
    eng::Resources::AddSprite("Store/notEnough", 320, 80, "เงินไม่พอ");
    eng::Resources::AddSprite("Store/notEnough_EN", 340, 80, "Not enough coins");
    eng::Resources::AddSprite("Store/extraTag", 180, 50, "ค่าทำเล");
    eng::Resources::AddSprite("Store/extraTag_EN", 200, 50, "Place fee");
    eng::Resources::AddSprite("Store/prev", 80, 80, "<");
    eng::Resources::AddSprite("Store/next", 80, 80, ">");
    eng::Resources::AddSprite("Store/close", 70, 70, "X");
    eng::Resources::AddSprite("Store/dot_off", 24, 24, "o");
    eng::Resources::AddSprite("Store/dot_on", 24, 24, "O");
    eng::Resources::RegisterTemplate(kPlaceTemplate, BuildPlace);
    RegisterMetaButtonResources();
}

// How to play, a few pages behind a menu button on the map.
void BuildHelpMenu(eng::Transform* buttons) {
    // The menu component lives on the canvas, which stays active, while the content below it is
    // switched off. The open button is placed in the given parent instead, so it belongs to the
    // map and not to this canvas.
    auto* canvas = NewCanvas("HelpCanvas", 40);
    auto* ct = &canvas->transform();
    auto* menu = canvas->AddComponent<MenuToggle>();
    eng::Button* open = AddButton("MenuBtn", buttons, {415, 315}, {150, 64}, "Map/menu", " ");
    Localized(ButtonLabel(open), "วิธีเล่น", "How to play");
    // One press makes both calls, the toggle first and the help pages second.
    open->AddBinding(menu, "ToggleMenu");
    open->AddBinding(menu, "ShowHelp");
    menu->menuToggle = open->gameObject()->GetComponent<eng::Image>();
    // Index 0 is the picture for the closed menu, index 1 for the open one.
    menu->menuSprite = {eng::Resources::LoadSprite("Map/menu"), eng::Resources::LoadSprite("Map/menuOpen")};

    auto* content = Fill("Menu", ct);
    AddImage(content, "", {0, 0, 0, 0.55f});
    auto* help = Ui("Help", &content->transform(), {0, 0}, {860, 460});
    AddImage(help, "", {0.95f, 0.9f, 0.78f, 1});
    auto* ht = &help->transform();
    Localized(Label("Title", ht, "", {0, 180}, {600, 60}, 38), "วิธีเล่น", "How to play")->color = {0.3f, 0.15f, 0.05f, 1};
    const struct {
        const char* th;
        const char* en;
    } pages[] = {
        {"ลูกค้าสั่งอาหารในกรอบคำพูด แตะหรือลากวัตถุดิบตามสูตรเพื่อทำอาหาร แล้วลากอาหารที่เสร็จไปให้ลูกค้า",
         "Customers show their order in a bubble. Cook it by tapping or dragging in the recipe's ingredients, "
         "then drag the finished dish onto the customer."},
        {"แตะเงินที่ลูกค้าวางไว้เพื่อเก็บ เสิร์ฟก่อนลูกค้าหมดความอดทน เสิร์ฟถูกติดกันจะได้คอมโบและคะแนนเพิ่ม",
         "Tap the money a served customer shows to collect it. Serve before their patience runs out; right dishes "
         "in a row make a combo and more points."},
        {"ทำให้ถึงเป้าของด่านเพื่อรับดาว 1 ถึง 3 ดวง ใช้เหรียญซื้อร้านใหม่ บูสเตอร์ และอัปเกรด",
         "Reach the stage's goal to win one to three stars. Spend coins on new stalls, boosters and upgrades."},
    };
    // The bound has to match the number of entries in pages. The x positions come out as -80, 0
    // and 80, one number button per page.
    for (int i = 0; i < 3; ++i) {
        auto* page = Ui("Page" + std::to_string(i + 1), ht, {0, 20}, {720, 220});
        auto* text = Localized(Label("Text", &page->transform(), "", {0, 0}, {720, 220}, 30), pages[i].th, pages[i].en);
        text->color = {0.2f, 0.12f, 0.05f, 1};
        // A dark frame round the page's own number, shown with the page, marks where the reader is.
        AddImage(Ui("Chosen", &page->transform(), {-80.f + 80 * i, -190}, {80, 80}), "", {0.15f, 0.4f, 0.2f, 1});
        page->SetActive(i == 0);
        menu->helpPages.push_back(page);
        // The page is centred at y 20, so the frame at its own y of -190 lands at -170, level with
        // this button. At 80 against 64 it shows as a border of 8 all round, and the button,
        // created after it, is drawn on top.
        eng::Button* dot = AddButton("PageBtn" + std::to_string(i + 1), ht, {-80.f + 80 * i, -170}, {64, 64}, "Map/menuPage",
                                     std::to_string(i + 1));
        // The number passed is the page's index in helpPages, so pages and buttons have to be
        // added in the same order.
        dot->AddBinding(menu, "SetHelpPage", i);
    }
    AddButton("CloseBtn", ht, {395, 195}, {64, 64}, "Map/menuClose")->AddBinding(menu, "SetToggle", false);
    menu->helpContent = help;
    menu->menuContent = content;
    help->SetActive(false);
    content->SetActive(false);
}

// Puts the screen together and returns the pieces a scene needs to reach. With isTutorial set, the
// map gets the tutorial and goes without settings and help; otherwise it is the other way round
// and the layout's tutorial is left unset.
MapLayout BuildMap(bool isTutorial) {
    MapLayout out;
    AddCamera();
    auto* canvas = NewCanvas("MapCanvas", 0);
    auto* selector = canvas->AddComponent<PlaceSelector>();
    out.selector = selector;

    auto* panel = Fill("MapPanel", &canvas->transform());
    selector->selfCanvas = AddGroup(panel, true);
    AddImage(Fill("BG", &panel->transform()), "Map/BG");

    // The drag area is the whole screen; the strip scrolls in a 16:9 view at its centre.
    auto* scrollGo = Fill("Scroll", &panel->transform());
    AddImage(scrollGo, "", {1, 1, 1, 0});
    auto* scroll = scrollGo->AddComponent<eng::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = eng::MovementType::Elastic;
    auto* view = Ui("Viewport", &scrollGo->transform(), {0, 0}, {kViewWidth, 720});
    scroll->viewport = eng::RectOf(view);

    // Place k sits k place widths right of the strip's pivot; the padding lets the first and
    // the last place reach the middle of the view.
    const float pad = (kViewWidth - kPlaceWidth) / 2;
    // Works out as 1280 plus one place width for each place after the first. The strip can
    // therefore scroll exactly from the first place centred to the last place centred.
    const float width = 2 * pad + kPlaces * kPlaceWidth;
    auto* strip = Ui("Strip", &view->transform(), {0, -10}, {width, kPlaceHeight});
    auto* stripRect = eng::RectOf(strip);
    // The padding plus half a place is always 640, half the view, so the pivot lies at the centre
    // of place 0. Moving the strip to x = -k * kPlaceWidth then centres place k.
    stripRect->SetPivot({(pad + kPlaceWidth / 2) / width, 0.5f});
    // No spacing is set between the places: a gap would put place k further right than k place
    // widths and upset both the width and the centring above.
    auto* row = strip->AddComponent<eng::HorizontalLayoutGroup>();
    row->padding.left = pad;
    row->padding.right = pad;
    row->childAlignment = eng::TextAnchor::MiddleLeft;
    strip->SetActive(false);  // shown once the places exist
    scroll->content = stripRect;

    selector->snapListener = scrollGo->AddComponent<InteractListener>();
    // Both ends of a drag are reported to the selector, with the scroll object as the argument, so
    // it can settle the strip on a place once the finger is lifted.
    scroll->beginDragBindings.push_back(eng::Bind(selector, "BeginDrag", eng::ObjRef(scrollGo)));
    scroll->endDragBindings.push_back(eng::Bind(selector, "SnapList", eng::ObjRef(scrollGo)));
    selector->scroll = scroll;
    // A template name, not an object; the selector makes the places from it under placeGroup.
    selector->placeObj = kPlaceTemplate;
    selector->placeGroup = stripRect;
    selector->isTutorial = isTutorial;

    CurrencyDisplay* currency = BuildCurrency(&panel->transform());
    selector->currency = currency;
    auto* mapUi = eng::GameObject::Create("MapUI", &canvas->transform())->AddComponent<MainMapUI>();
    mapUi->currency = {currency};

    // The top buttons lie on the map itself, under every panel: an open panel dims them and
    // takes their presses, so no second panel opens over it.
    if (!isTutorial) {
        auto* top = &Fill("TopButtons", &panel->transform())->transform();
        // The settings button spans x 500 to 630 and the help button 340 to 490, so they stand 10
        // apart and inside the right edge at 640.
        settingspanel::AddOpenButton(settingspanel::BuildSettings({}, false), top, {565, 315}, {130, 64});
        BuildHelpMenu(top);
    }
    AddMetaButtons(&panel->transform());

    // Built before the tutorial, because both the selector and the tutorial are given a pointer to
    // it.
    out.shop = BuildShop();
    selector->shopManager = out.shop;
    if (isTutorial) {
        out.tutorial = BuildTutorial(&strip->transform());
        selector->turorial = out.tutorial;
        out.tutorial->shop = out.shop;
        // Looked up by name among the panel's children, so this has to come after AddMetaButtons
        // has filled the panel. If there is no such child, the tutorial's rules pointer is left as
        // it was.
        if (eng::Transform* rules = panel->transform().Find("RuleViewer"))
            out.tutorial->rules = rules->gameObject()->GetComponent<RuleViewer>();
    }
    return out;
}

}  // namespace mapparts
