/*
 * Builds a playable scene in code and gives tests shortcuts to open it, configure a stage and
 * serve dishes without pointer input. OpenStall stores the options, registers BuildStall as a
 * scene and loads it; BuildStall creates and wires the objects, and the Start methods of the
 * source, vessel and plate then hang their callbacks on their listeners. The stations share state
 * through the selfText codes of those listeners and through objPicking, the controller's carried
 * item. SetUpStage and Serve work on the live controller, so OpenStall has to succeed before
 * either is called.
 */
#pragma once
// A tiny stall for framework tests: one endless source, one vessel, one plate, a bin, the cookie
// jar, the pointer marker, a stand-in display and (optionally) one customer place.
//
//   Source (tap)  -> Vessel "Egg|Raw"; tap the vessel -> "Egg|Done"
//   Vessel (drag) -> Plate "Dish|Egg|Done"; Plate (drag) -> customer / bin
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui_rect.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/ComboCounter.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/CustomerResources.h"
#include "game/Gameplay/Disposer.h"
#include "game/Gameplay/ParticleDestroy.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/MenuData.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/SoundResources.h"
#include "game/Utility/SpriteMouseFollowing.h"
#include "game/Utility/TimehandlerUI.h"

namespace stall_fixture {

inline const eng::Vec2 kSourcePos{-5, -3};
inline const eng::Vec2 kVesselPos{-3, -3};
inline const eng::Vec2 kPlatePos{0, -3};
inline const eng::Vec2 kBinPos{3, -3};
inline const eng::Vec2 kCookiePos{5, -3};
inline const eng::Vec2 kEmptyPos{0, 3.5f};  // nothing there
// The text the plate holds after taking a cooked egg: "Dish|" joined to the vessel's "Egg|Done".
// SetUpStage prices this code and the customer place orders it, so the three must stay in step.
inline const std::string kMenu = "Dish|Egg|Done";

// Null while no controller is alive. The station callbacks test for that; SetUpStage and Serve
// count on an open stall.
inline GameplayComponent* GC() { return GameplayComponent::main.get(); }

// The returned listener belongs to go. With the default size the boxes of the source at x -5 and
// the vessel at x -3 end at -4.5 and begin at -3.5, so one pointer position does not touch both.
inline InteractListener* AddListener(eng::GameObject* go, const std::string& code, eng::Vec2 size = {1, 1}) {
    auto* col = go->AddComponent<eng::BoxCollider2D>();
    col->SetSize(size);
    col->SetIsTrigger(true);
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    auto* l = go->AddComponent<InteractListener>();
    l->selfText = code;
    l->selfSprite = sr;
    return l;
}

// The source: a tap puts a raw egg into the vessel.
class FixtureSource : public eng::Component {
public:
    // Start dereferences this pointer, so BuildStall assigns it right after adding the component,
    // before Start runs.
    InteractListener* self = nullptr;
    InteractListener* vessel = nullptr;
    void Start() override {
        self->onTap = [this](InteractListener*) {
            // Only an empty vessel is filled, so further taps on the source leave a raw or cooked
            // egg as it is.
            if (vessel->selfText == "Empty") vessel->selfText = "Egg|Raw";
        };
    }
};

// The vessel: a tap cooks its egg; a cooked egg can be dragged and placed on the plate.
class FixtureVessel : public eng::Component {
public:
    InteractListener* self = nullptr;
    // Counts onPlace calls, so a test can tell that the egg was handed over once and not merely
    // that the vessel is empty.
    int placed = 0;
    void Start() override {
        self->selfText = "Empty";
        self->onTap = [this](InteractListener*) {
            // The exact match makes a tap on an empty or already cooked vessel do nothing.
            if (self->selfText == "Egg|Raw") self->selfText = "Egg|Done";
        };
        // A raw or empty vessel does not lift, and nothing is picked while the controller already
        // reports that it cannot pick.
        self->onMouseDown = [this](InteractListener* l) {
            auto* gc = GC();
            if (gc && gc->CheckPickable() && l->selfText == "Egg|Done") gc->PickItem(l);
        };
        // The listener that gets the mouse-up need not be the carried one. The vessel releases
        // itself, and as it accepts no items it forwards the event to anything else being carried.
        self->onMouseUp = [this](InteractListener* l) {
            auto* gc = GC();
            if (!gc || !gc->objPicking) return;
            if (gc->objPicking.get() == l) gc->ReleaseItem(l);
            else gc->objPicking->MouseUpAction();
        };
        // Resetting the text to "Empty" is what lets the next source tap fill the vessel again;
        // ReturnSelf then handles its position.
        self->onPlace = [this](InteractListener* l) {
            ++placed;
            l->selfText = "Empty";
            l->ReturnSelf();
        };
    }
};

// The plate: takes a cooked vessel's content, refuses other plates, goes to customers or the bin.
class FixturePlate : public eng::Component {
public:
    InteractListener* self = nullptr;
    // Raised before any check, so it also counts mouse-ups that arrive with nothing carried.
    int drops = 0;
    int exits = 0;
    // Read once in Start; changing it afterwards has no effect. When false, onExit is left unset
    // by the plate and exits stays 0.
    bool setExit = true;
    void Start() override {
        self->selfText = "Dish";
        self->onStay = [](InteractListener* l) {
            if (auto* gc = GC()) gc->PointingItem(l);
        };
        if (setExit)
            self->onExit = [this](InteractListener* l) {
                ++exits;
                if (auto* gc = GC()) gc->UnpointItem(l);
            };
        self->onMouseDown = [](InteractListener* l) {
            auto* gc = GC();
            // The bare code "Dish" means an empty plate, which cannot be lifted.
            if (gc && gc->CheckPickable() && l->selfText != "Dish") gc->PickItem(l);
        };
        // Three outcomes: the plate is itself carried and is released; an empty plate takes a
        // finished item that is not a dish; or the drop is refused and the event goes on to the
        // carried item. A second plate, a raw egg or an already filled plate ends in the last
        // case.
        self->onMouseUp = [this](InteractListener* l) {
            ++drops;
            auto* gc = GC();
            if (!gc || !gc->objPicking) return;
            InteractListener* carried = gc->objPicking.get();
            if (carried == l) {
                gc->ReleaseItem(l);
            } else if (carried->selfText.find("Dish") == std::string::npos &&
                       carried->selfText.ends_with("|Done") && l->selfText == "Dish") {
                // Copy the text before PlaceItem, since the vessel's onPlace overwrites it with
                // "Empty". "Egg|Done" becomes "Dish|Egg|Done" here.
                l->selfText = "Dish|" + carried->selfText;
                gc->PlaceItem(carried);
            } else {
                carried->MouseUpAction();
            }
        };
        self->onPlace = [](InteractListener* l) {
            l->selfText = "Dish";
            l->ReturnSelf();
        };
    }
};

struct Options {
    bool customers = false;  // one customer place through the spawner
    bool plateSetsExit = true;
};
// The scene builder receives only the scene, so the options reach it through this variable. It
// must be set before the scene is loaded.
inline Options gOptions;

inline void BuildStall(eng::Scene&) {
    auto* camGo = eng::GameObject::Create("Main Camera");
    camGo->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 5.4f;

    auto* pcamGo = eng::GameObject::Create("PointerCamera");
    pcamGo->transform().SetLocalPosition({0, 0, -10});
    auto* pcam = pcamGo->AddComponent<eng::Camera>();
    // Keeps "Main Camera" as the main one; this camera serves the pointer marker.
    pcam->isMain = false;
    pcam->orthographicSize = 5.4f;

    auto* ptr = eng::GameObject::Create("Pointer");
    auto* pcol = ptr->AddComponent<eng::BoxCollider2D>();
    pcol->SetSize({0.2f, 0.2f});
    pcol->SetIsTrigger(true);
    ptr->AddComponent<eng::Rigidbody2D>();
    auto* psr = ptr->AddComponent<eng::SpriteRenderer>();
    auto* marker = ptr->AddComponent<SpriteMouseFollowing>();
    marker->camtarget = pcam;
    marker->image = psr;
    ptr->SetActive(false);

    auto* sound = eng::GameObject::Create("Sound");
    auto* bgm = sound->AddComponent<eng::AudioSource>();
    bgm->loop = true;
    auto* sfx = sound->AddComponent<eng::AudioSource>();
    auto* sc = sound->AddComponent<SoundController>();
    sc->bgm = bgm;
    sc->sfx = sfx;
    sc->bgmClip = LoadMusicClips();

    eng::GameObject::Create("Profile")->AddComponent<PlayerData>();

    auto* uiGo = eng::GameObject::Create("UI");
    auto* ui = uiGo->AddComponent<GameUIControl>();
    ui->selfCanvas = uiGo->AddComponent<eng::CanvasGroup>();
    auto* timerGo = eng::GameObject::Create("Timer", &uiGo->transform());
    ui->timer = timerGo->AddComponent<TimehandlerUI>();
    ui->comboCounter = eng::GameObject::Create("Combo", &uiGo->transform())->AddComponent<ComboCounter>();
    ui->blockBG = eng::GameObject::Create("PauseBlock", &uiGo->transform());
    ui->blockBG->SetActive(false);

    auto* blocker = eng::GameObject::Create("Blocker");

    auto place = [](const char* name, eng::Vec2 at) {
        auto* go = eng::GameObject::Create(name);
        go->transform().SetLocalPosition({at.x, at.y, 0});
        return go;
    };
    // The vessel comes before the source because the source stores a pointer to the vessel's
    // listener.
    auto* vesselGo = place("Vessel", kVesselPos);
    auto* vessel = vesselGo->AddComponent<FixtureVessel>();
    vessel->self = AddListener(vesselGo, "Empty");
    auto* sourceGo = place("Source", kSourcePos);
    auto* source = sourceGo->AddComponent<FixtureSource>();
    source->self = AddListener(sourceGo, "Source");
    source->vessel = vessel->self;
    auto* plateGo = place("Plate", kPlatePos);
    auto* plate = plateGo->AddComponent<FixturePlate>();
    plate->self = AddListener(plateGo, "Dish");
    // Has to be set before the plate's Start, which decides there whether to hook onExit.
    plate->setExit = gOptions.plateSetsExit;
    auto* binGo = place("Bin", kBinPos);
    auto* bin = binGo->AddComponent<Disposer>();
    bin->binListener = AddListener(binGo, "Bin");
    bin->binSprite = {std::make_shared<eng::Sprite>(eng::Sprite{"Bin/closed", "closed"}),
                      std::make_shared<eng::Sprite>(eng::Sprite{"Bin/open", "open"})};
    auto* cookieGo = place("Cookie", kCookiePos);
    auto* cookie = AddListener(cookieGo, "Cookies");
    // The jar is invisible, but its collider and listener stay in place.
    cookie->selfSprite->color = eng::Color::Clear();

    // Created after the UI, marker, jar and blocker because it is given pointers to each of them.
    auto* ctrl = eng::GameObject::Create("Controller")->AddComponent<GameplayComponent>();
    ctrl->ui = ui;
    ctrl->pointer = marker;
    ctrl->cookiesItem = cookie;
    ctrl->blocker = blocker;
    // Neither this text nor the special one below occurs in the fixture's dish codes, so ordinary
    // dishes stay ordinary.
    ctrl->wildMenu = "Fail";
    ctrl->specialMenu = "Special";

    if (gOptions.customers) {
        auto* area = eng::GameObject::Create("Customers");
        GameCustomer* gcust = BuildCustomerArea(&area->transform(), 1, 0, 1.5f, 3);
        // Returns reqCount copies of the same dish, with names and sprites kept at equal length.
        // The sprites are null, and a count of 0 gives two empty lists.
        gcust->menuGenerate = [](int reqCount) {
            MenuData m;
            for (int i = 0; i < reqCount; ++i) {
                m.menuName.push_back(kMenu);
                m.menuSprite.push_back(nullptr);
            }
            return m;
        };
    }
}

// The stall controller's part of the set-up, done by hand.
inline void SetUpStage(int mode = 0, int goal = 100, std::vector<bool> restrict = {false, false, false},
                       std::vector<int> stars = {100, 200, 300}, float scoreUp = 1, float coinUp = 1) {
    auto* gc = GC();
    gc->SetPlayTime(60);
    gc->SetGoal(mode, goal, restrict);
    gc->SetStarPoint(stars);
    // The three lists are parallel: the egg dish is worth 100 points and 5 coins, the ham dish 50
    // and 3. No station here makes ham, so that code has to be set by hand, for example through
    // Serve.
    gc->allMenu = {kMenu, "Dish|Ham|Done"};
    gc->allScore = {100, 50};
    gc->allCoin = {5, 3};
    gc->SetUpgrades(scoreUp, coinUp);
}

// A customer place reduced to what the stage controller reads when a dish is served: the
// patience timer of its bubble and its perfect flag.
inline CustomerContoller* MakeServedCustomer(float patienceLeft, bool perfect = true, float fullPatience = 100) {
    auto* go = eng::GameObject::Create("ServedCustomer");
    auto* c = go->AddComponent<CustomerContoller>();
    auto* box = eng::GameObject::Create("ServedBubble", &go->transform())->AddComponent<RequestBoxControl>();
    box->timer = eng::GameObject::Create("ServedTimer", &go->transform())->AddComponent<TimehandlerUI>();
    // Full patience and what is left of it are written directly instead of letting time run: 30
    // with the default full value of 100 means 30 of 100 left.
    box->waitTime = fullPatience;
    box->timer->curtime = patienceLeft;
    c->reqBox = box;
    c->isPerfect = perfect;
    return c;
}

// Carries an item with this code (the plate) and serves it to customer.
inline void Serve(CustomerContoller* customer, const std::string& code, bool isCorrect, bool isDone = true) {
    auto* gc = GC();
    // Needs an object named "Plate" in the open scene, as the result of Find is used at once.
    InteractListener* plate = eng::World::Get().Find("Plate")->GetComponent<InteractListener>();
    plate->selfText = code;
    // SentItem takes no item argument, so the plate must already be the carried one. Picking it
    // directly skips the plate's own mouse-down checks, so even the bare "Dish" can be served.
    gc->PickItem(plate);
    gc->SentItem(customer, isCorrect, isDone);
}

// Registers the fixture scene (and what it loads) and opens it.
inline bool OpenStall(eng::TestDriver& d, Options o = {}) {
    gOptions = o;
    // Clear first and register afterwards; the other order would drop what was just registered.
    // Both come before the load because BuildStall asks for music clips and may build a customer
    // area.
    eng::Resources::Clear();
    RegisterSoundResources();
    RegisterCustomerResources();
    // These are static and outlive a test, so values left by an earlier one are reset here.
    GlobalSettings::isPause = false;
    GlobalSettings::stageSel = 0;
    GlobalSettings::stageID = 0;
    eng::World::RegisterScene("FwStall", BuildStall);
    if (!d.LoadScene("FwStall")) return false;
    d.Frame();
    // False means that the scene did not load or that no controller came up, so callers should
    // assert on it.
    return GC() != nullptr;
}

inline bool EndsWith(const std::string& s, const std::string& tail) { return s.ends_with(tail); }

// The underscore makes the key match a whole last part: "Cancel" counts a name ending in "_Cancel"
// but not one ending in "SoftCancel". A name without the underscore is not counted either.
inline int CountSound(const std::vector<std::string>& played, const std::string& key) {
    int n = 0;
    for (auto& p : played)
        if (EndsWith(p, "_" + key)) ++n;
    return n;
}

}  // namespace stall_fixture
