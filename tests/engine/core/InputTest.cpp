#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

namespace {
class Clicks : public Component {
public:
    int down = 0, up = 0, tap = 0, enter = 0, stay = 0, exit = 0;
    void OnMouseDown() override { ++down; }
    void OnMouseUp() override { ++up; }
    void OnMouseUpAsButton() override { ++tap; }
    void OnTriggerEnter2D(Collider2D*) override { ++enter; }
    void OnTriggerStay2D(Collider2D*) override { ++stay; }
    void OnTriggerExit2D(Collider2D*) override { ++exit; }
};

GameObject* Box(const char* name, Vec3 pos, int order, Vec2 size = {2, 2}) {
    auto* g = GameObject::Create(name);
    g->transform().localPosition = pos;
    g->AddComponent<BoxCollider2D>()->size = size;
    g->AddComponent<SpriteRenderer>()->sortingOrder = order;
    g->AddComponent<Clicks>();
    return g;
}

struct InputTest : ::testing::Test {
    TestDriver d;
    void SetUp() override {
        World::RegisterScene("InputScene", [](Scene&) {
            GameObject::Create("cam")->AddComponent<Camera>()->transform().localPosition = {0, 0, -10};
            Box("back", {0, 0, 0}, 0);
            Box("front", {0.5f, 0, 0}, 5);
            Box("nearer", {5, 0, -1}, 0);
            Box("farther", {5, 0, 1}, 0);
        });
        d.LoadScene("InputScene");
        d.Frame();
    }
    Clicks* C(const char* n) { return d.Find(n)->GetComponent<Clicks>(); }
};
}  // namespace

TEST_F(InputTest, HeldMouseIsExactlyOneTouch) {
    EXPECT_EQ(Input::touchCount(), 0);
    d.PressAt({-20, -20});
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    d.Release();
    d.Frame();
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressGoesToFrontmostBySortingThenZ) {
    d.TapAt({0.6f, 0});
    EXPECT_EQ(C("front")->down, 1);
    EXPECT_EQ(C("front")->tap, 1);
    EXPECT_EQ(C("back")->down, 0);
    d.TapAt({5, 0});
    EXPECT_EQ(C("nearer")->tap, 1);
    EXPECT_EQ(C("farther")->tap, 0);
    // Switched off: the one behind takes it.
    d.Find("front")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    d.TapAt({0.6f, 0});
    EXPECT_EQ(C("back")->tap, 1);
}

TEST_F(InputTest, NoTapWhenColliderSwitchedOffOrReleasedElsewhere) {
    d.PressAt({0.6f, 0});
    d.Frame();
    d.Find("front")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    d.Release();
    d.Frame();
    EXPECT_EQ(C("front")->down, 1);
    EXPECT_EQ(C("front")->up, 1);
    EXPECT_EQ(C("front")->tap, 0);
    d.Find("front")->GetComponent<BoxCollider2D>()->SetEnabled(true);
    d.DragWorld({0.6f, 0}, {-20, 0});
    EXPECT_EQ(C("front")->down, 2);
    EXPECT_EQ(C("front")->tap, 0);
}

TEST_F(InputTest, ContactStayAndExitWithATriggerBody) {
    auto* marker = GameObject::Create("marker");
    marker->transform().localPosition = {-20, 0, 0};
    auto* col = marker->AddComponent<CircleCollider2D>();
    col->isTrigger = true;
    col->radius = 0.1f;
    marker->AddComponent<Rigidbody2D>();
    marker->AddComponent<Clicks>();
    d.Frame();
    marker->transform().localPosition = {-0.8f, 0, 0};
    d.Frames(3);
    EXPECT_EQ(C("back")->enter, 1);
    EXPECT_EQ(C("back")->stay, 3);
    EXPECT_EQ(C("front")->stay, 0);
    marker->transform().localPosition = {-20, 0, 0};
    d.Frame();
    EXPECT_EQ(C("back")->exit, 1);
    EXPECT_EQ(marker->GetComponent<Clicks>()->exit, 1);
    // Hiding the marker ends the contact for the target too.
    marker->transform().localPosition = {-0.8f, 0, 0};
    d.Frame();
    marker->SetActive(false);
    d.Frame();
    EXPECT_EQ(C("back")->exit, 2);
}

// A contact held unchanged over many frames keeps reporting, and still ends for both sides when
// one target is switched off, while the other goes on.
TEST_F(InputTest, LongContactsStayEachFrameAndEndWhenATargetIsSwitchedOff) {
    auto* marker = GameObject::Create("marker");
    marker->transform().localPosition = {0.25f, 0, 0};  // inside both back and front
    auto* col = marker->AddComponent<CircleCollider2D>();
    col->isTrigger = true;
    col->radius = 0.1f;
    marker->AddComponent<Rigidbody2D>();
    auto* clicks = marker->AddComponent<Clicks>();
    d.Frames(30);
    EXPECT_EQ(C("back")->enter, 1);
    EXPECT_EQ(C("front")->enter, 1);
    EXPECT_EQ(C("back")->stay, 30);
    EXPECT_EQ(C("front")->stay, 30);
    EXPECT_EQ(clicks->stay, 60);
    d.Find("front")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    d.Frames(2);
    EXPECT_EQ(C("front")->exit, 1);
    EXPECT_EQ(C("front")->stay, 30);
    EXPECT_EQ(clicks->exit, 1);
    EXPECT_EQ(C("back")->exit, 0);
    EXPECT_EQ(C("back")->stay, 32);
}

TEST_F(InputTest, MultiTouchSwitchKeepsOneFinger) {
    Input::FeedFinger(1, {100, 100}, true);
    Input::FeedFinger(2, {200, 100}, true);
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    Input::SetMultiTouchEnabled(false);
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::SetMultiTouchEnabled(true);
    Input::FeedFinger(1, {100, 100}, false);
    Input::FeedFinger(2, {200, 100}, false);
    d.Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, CopiedObjectsTakePresses) {
    GameObject* copy = Instantiate(d.Find("nearer"));
    copy->transform().localPosition = {-5, 3, 0};
    d.Frame();
    d.TapAt({-5, 3});
    EXPECT_EQ(copy->GetComponent<Clicks>(), nullptr);  // Clicks can't be copied, the collider can
    EXPECT_EQ(Physics2D::ColliderAt({-5, 3}), copy->GetComponent<BoxCollider2D>());
}
