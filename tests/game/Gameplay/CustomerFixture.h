/*
 * Lets a test play a customer visit through short calls: load the stall, send an order, serve a
 * code, take the money. Load comes first because it fills the pointers the other helpers use. An
 * order then travels through the queue to the menu callback and on to a customer, while a dish
 * travels as the text of the one item, dragged by simulated pointer input. The place coordinates
 * are worked out here a second time, so they must agree with the ones the scene is built with.
 */
#pragma once
// A small stall scene for the customer tests: a stage controller with a pointer marker, the
// customer places from BuildCustomerArea, and one draggable item whose code each test sets.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/CustomerResources.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Utility/SpriteMouseFollowing.h"
#include "game/Utility/TimehandlerUI.h"
#include "scenes/SceneKit.h"

namespace fixture {

constexpr float kPlaceY = -1.5f;
// Used both to build the places and to aim at them in PlacePos, so the two stay in step.
constexpr float kSpacing = 3.0f;
// Three units below the row of places. A served or refused item is expected to come back to this
// point.
const eng::Vec2 kItemHome{0, -4.5f};

struct Config {
    // With a single place the customer can only go to index 0, which makes a test independent of
    // the random choice.
    int places = 3;
};

class CustomerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalSettings::isPause = false;
        eng::Random::SetSource({});
        RegisterCustomerResources();
    }
    // The pause flag and the random source are static, so they are put back for whichever test
    // runs next. A source that captured a test's locals must not outlive it.
    void TearDown() override {
        GlobalSettings::isPause = false;
        eng::Random::SetSource({});
    }

    // Builds and loads the scene, then runs its first frame.
    void Load(Config cfg = {}) {
        // Stored before the scene loads, because Build reads the number of places from the member.
        config = cfg;
        eng::World::RegisterScene("CustomerFixture", [this](eng::Scene&) { Build(); });
        ASSERT_TRUE(driver.LoadScene("CustomerFixture"));
        driver.Frame();
        // Same patience speed for every model, so times are exact.
        for (float& f : gc->baseMultiplier) f = 2.0f;
    }

    void Build() {
        eng::Camera* cam = scenekit::AddCamera();
        eng::GameObject* stage = eng::GameObject::Create("Stage");
        gp = stage->AddComponent<GameplayComponent>();
        gp->wildMenu = "Fail";
        gp->specialMenu = "Special";
        // This list and the two below are matched by index: Dish|B is worth 100 points and 10
        // coins. Expected scores in the tests rest on these numbers.
        gp->allMenu = {"Dish|A", "Dish|B", "Dish|C"};
        gp->allScore = {50, 100, 150};
        gp->allCoin = {5, 10, 15};

        eng::GameObject* marker = eng::GameObject::Create("Pointer");
        auto* follow = marker->AddComponent<SpriteMouseFollowing>();
        follow->camtarget = cam;
        marker->AddComponent<eng::CircleCollider2D>()->SetRadius(0.1f);
        marker->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        marker->AddComponent<eng::Rigidbody2D>();
        gp->pointer = follow;

        gc = BuildCustomerArea(nullptr, config.places, 0, kPlaceY, kSpacing);
        // Hands out queued orders oldest first. When the queue is empty the customer asks for a
        // single Dish|A, so customers who arrive unplanned still have a valid order.
        gc->menuGenerate = [this](int reqCount) {
            requested.push_back(reqCount);
            MenuData m;
            if (!orders.empty()) {
                m.menuName = orders.front();
                orders.pop_front();
            } else {
                m.menuName = {"Dish|A"};
            }
            // One null sprite per dish keeps the two lists the same length.
            m.menuSprite.assign(m.menuName.size(), nullptr);
            return m;
        };

        eng::GameObject* itemObj = eng::GameObject::Create("Item");
        itemObj->transform().SetPosition({kItemHome.x, kItemHome.y, 0});
        itemObj->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        item = itemObj->AddComponent<InteractListener>();
        item->selfText = "Dish|A";
        GameplayComponent* g = gp;
        item->onMouseDown = [g](InteractListener* l) {
            if (g->CheckPickable()) g->PickItem(l);
        };
        // A release over this item drops it if it is the one being carried. Otherwise the event is
        // passed to the carried item, if there is one.
        item->onMouseUp = [g](InteractListener* l) {
            if (g->objPicking == l) g->ReleaseItem(l);
            else if (InteractListener* carried = g->objPicking.get()) carried->MouseUpAction();
        };
        // Counts the accepted drops and sends the item home, so the same object can be served
        // again.
        item->onPlace = [this](InteractListener* l) {
            ++placed;
            l->ReturnSelf();
        };
    }

    CustomerContoller* Place(int i) const { return gc->customer[static_cast<size_t>(i)]; }
    eng::Vec2 PlacePos(int i) const {
        // Half the width of the row, which centres it on x = 0. Three places give (3 - 1) x 3 x
        // 0.5 = 3, so they stand at -3, 0 and 3.
        const float half = (static_cast<float>(config.places) - 1) * kSpacing * 0.5f;
        return {-half + kSpacing * static_cast<float>(i), kPlaceY};
    }
    TimehandlerUI* Timer(int i) const { return Place(i)->reqBox->timer; }
    // True only while drops are accepted and the order is open, so it turns false again once the
    // last dish is served.
    bool Ready(int i) const {
        auto* col = Place(i)->itemGetter->gameObject()->GetComponent<eng::Collider2D>();
        return col && col->enabled() && Place(i)->hasMenu;
    }
    int BusyCount() const {
        int n = 0;
        for (auto* c : gc->customer) n += c->isBusy ? 1 : 0;
        return n;
    }
    // Sends one customer with this order to the (single free, or random) place and waits until
    // it stands ready.
    int SendAndWait(std::vector<std::string> order) {
        // The place may be picked at random, so the models are noted first and the new customer is
        // found as the place whose model has changed.
        std::vector<eng::GameObject*> before;
        for (auto* c : gc->customer) before.push_back(c->customerObj.get());
        orders.push_back(std::move(order));
        gc->SetStop(false);
        gc->SpawnCustomer();
        int slot = -1;
        for (int i = 0; i < config.places; ++i)
            if (Place(i)->customerObj && Place(i)->customerObj.get() != before[static_cast<size_t>(i)]) slot = i;
        EXPECT_GE(slot, 0);
        // The failed check above is already recorded. Returning here keeps Ready from being asked
        // about a place that does not exist.
        if (slot < 0) return -1;
        // The limit leaves room for the 0.1 s pause and the 5 s walk.
        EXPECT_TRUE(driver.RunUntil([&] { return Ready(slot); }, 6.0f));
        driver.Frame();  // the bubble's timer takes its first frame
        return slot;
    }
    // Drags the item, carrying code, onto place i and lets the drop happen.
    void Serve(const std::string& code, int i) {
        // The code goes onto the item before the drag, so it is already there when the drop is
        // handled.
        item->selfText = code;
        driver.DragWorld(kItemHome, PlacePos(i), 8);
        driver.Frames(2);
    }
    void Pay(int i) { driver.TapAt(PlacePos(i)); }

    eng::TestDriver driver;
    Config config;
    GameplayComponent* gp = nullptr;
    GameCustomer* gc = nullptr;
    InteractListener* item = nullptr;
    std::deque<std::vector<std::string>> orders;
    std::vector<int> requested;
    int placed = 0;
};

}  // namespace fixture
