/*
 * Feeds mouse presses, fingers and moving trigger bodies through headless frames and counts the
 * callbacks that Clicks receives. SetUp loads four boxes and runs one frame, and several tests add
 * a marker body to that scene; the parameterised move test builds its own. Contacts are worked out
 * during a frame, so a moved or switched object shows in the counts only after d.Frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/backend_io.h"
#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

namespace {
// Each side of a contact gets its own callback, so a Clicks on the marker counts all its targets
// together. It is not Cloneable, so Instantiate leaves it out.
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

// The renderer is given no picture; its sortingOrder is there to rank the box for presses.
GameObject* Box(const char* name, Vec3 pos, int order, Vec2 size = {2, 2}) {
    auto* g = GameObject::Create(name);
    g->transform().SetLocalPosition(pos);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    g->AddComponent<SpriteRenderer>()->sortingOrder = order;
    g->AddComponent<Clicks>();
    return g;
}

struct InputTest : ::testing::Test {
    TestDriver d;
    void SetUp() override {
        // back covers x -1 to 1 and front -0.5 to 1.5, so x 0.6 and 0.25 hit both and -0.8 hits
        // back alone. nearer and farther cover the same square and tie on order, which leaves z to
        // decide.
        World::RegisterScene("InputScene", [](Scene&) {
            GameObject::Create("cam")->AddComponent<Camera>()->transform().SetLocalPosition({0, 0, -10});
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
    // Far from all the boxes: the touch counts without a target. A second held frame must not add
    // another, and the count is read again two frames after the release.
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

// Order 5 beats 0 at x 0.6. At x 5 both orders are 0, and z -1 is nearer to the camera at -10 than
// z 1.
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
    // Switched off between press and release: the pressed object still hears the release, but the
    // tap is lost.
    d.Find("front")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    d.Release();
    d.Frame();
    EXPECT_EQ(C("front")->down, 1);
    EXPECT_EQ(C("front")->up, 1);
    EXPECT_EQ(C("front")->tap, 0);
    d.Find("front")->GetComponent<BoxCollider2D>()->SetEnabled(true);
    // The collider is on again, so here it is the release at x -20 that costs the tap.
    d.DragWorld({0.6f, 0}, {-20, 0});
    EXPECT_EQ(C("front")->down, 2);
    EXPECT_EQ(C("front")->tap, 0);
}

TEST_F(InputTest, ContactStayAndExitWithATriggerBody) {
    auto* marker = GameObject::Create("marker");
    marker->transform().SetLocalPosition({-20, 0, 0});
    auto* col = marker->AddComponent<CircleCollider2D>();
    col->SetIsTrigger(true);
    col->SetRadius(0.1f);
    marker->AddComponent<Rigidbody2D>();
    marker->AddComponent<Clicks>();
    d.Frame();
    // The circle now covers -0.9 to -0.7, inside back and short of front's edge at -0.5.
    marker->transform().SetLocalPosition({-0.8f, 0, 0});
    d.Frames(3);
    EXPECT_EQ(C("back")->enter, 1);
    // Three stays in three frames: the frame that enters reports a stay too.
    EXPECT_EQ(C("back")->stay, 3);
    EXPECT_EQ(C("front")->stay, 0);
    marker->transform().SetLocalPosition({-20, 0, 0});
    d.Frame();
    EXPECT_EQ(C("back")->exit, 1);
    EXPECT_EQ(marker->GetComponent<Clicks>()->exit, 1);
    // Hiding the marker ends the contact for the target too.
    marker->transform().SetLocalPosition({-0.8f, 0, 0});
    d.Frame();
    marker->SetActive(false);
    d.Frame();
    EXPECT_EQ(C("back")->exit, 2);
}

// A contact held unchanged over many frames keeps reporting, and still ends for both sides when
// one target is switched off, while the other goes on.
TEST_F(InputTest, LongContactsStayEachFrameAndEndWhenATargetIsSwitchedOff) {
    auto* marker = GameObject::Create("marker");
    marker->transform().SetLocalPosition({0.25f, 0, 0});  // inside both back and front
    auto* col = marker->AddComponent<CircleCollider2D>();
    col->SetIsTrigger(true);
    col->SetRadius(0.1f);
    marker->AddComponent<Rigidbody2D>();
    auto* clicks = marker->AddComponent<Clicks>();
    d.Frames(30);
    EXPECT_EQ(C("back")->enter, 1);
    EXPECT_EQ(C("front")->enter, 1);
    EXPECT_EQ(C("back")->stay, 30);
    EXPECT_EQ(C("front")->stay, 30);
    // 30 frames times two targets.
    EXPECT_EQ(clicks->stay, 60);
    d.Find("front")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    d.Frames(2);
    EXPECT_EQ(C("front")->exit, 1);
    // The frame that ends the contact gives no stay, so front keeps its 30 while back goes on to
    // 32.
    EXPECT_EQ(C("front")->stay, 30);
    EXPECT_EQ(clicks->exit, 1);
    EXPECT_EQ(C("back")->exit, 0);
    EXPECT_EQ(C("back")->stay, 32);
}

TEST_F(InputTest, MultiTouchSwitchKeepsOneFinger) {
    backend::FeedFinger(1, {100, 100}, true);
    backend::FeedFinger(2, {200, 100}, true);
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    // Both fingers are still down; the switch alone drops the count to one.
    Input::SetMultiTouchEnabled(false);
    d.Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::SetMultiTouchEnabled(true);
    backend::FeedFinger(1, {100, 100}, false);
    backend::FeedFinger(2, {200, 100}, false);
    d.Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, CopiedObjectsTakePresses) {
    GameObject* copy = Instantiate(d.Find("nearer"));
    copy->transform().SetLocalPosition({-5, 3, 0});
    d.Frame();
    // The tap lands on a collider with no Clicks beside it, so it must pass without a handler.
    d.TapAt({-5, 3});
    EXPECT_EQ(copy->GetComponent<Clicks>(), nullptr);  // Clicks can't be copied, the collider can
    EXPECT_EQ(Physics2D::ColliderAt({-5, 3}), copy->GetComponent<BoxCollider2D>());
}

// The contact pass keeps every collider's box between frames and works out again only those
// below something that moved. Each case changes one thing between frames, without changing the
// shape of the tree, that brings a trigger body at (-20, 0) under "rig" under "base" onto the
// 2 x 2 box "back" at the origin.
namespace {
// change gets the three nested objects and the target. It must bring body and target together by
// transforms or shapes alone: parents, components and trigger flags stay as they are.
struct MoveCase {
    const char* name;
    std::function<void(GameObject* base, GameObject* rig, GameObject* body, GameObject* back)> change;
};
// GoogleTest finds this by argument-dependent lookup to print a case by name, so it must stay in
// MoveCase's namespace.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

struct ContactMoveTest : ::testing::TestWithParam<MoveCase> {
    TestDriver d;
};
}  // namespace

TEST_P(ContactMoveTest, ABoxKeptFromLastFrameIsWorkedOutAgainWhenItsTransformOrShapeChanges) {
    World::RegisterScene("Moves", [](Scene&) {
        GameObject::Create("cam")->AddComponent<Camera>();
        auto* back = GameObject::Create("back");
        back->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        back->AddComponent<Clicks>();
        auto* base = GameObject::Create("base");
        auto* rig = GameObject::Create("rig", &base->transform());
        auto* body = GameObject::Create("body", &rig->transform());
        body->transform().SetLocalPosition({-20, 0, 0});
        body->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        body->AddComponent<Rigidbody2D>();
    });
    d.LoadScene("Moves");
    // Quiet frames first, so that there are boxes from an earlier frame to keep. No contact may
    // exist yet.
    d.Frames(3);
    auto* back = d.Find("back");
    auto* clicks = back->GetComponent<Clicks>();
    ASSERT_EQ(clicks->enter, 0);
    GetParam().change(d.Find("base"), d.Find("base/rig"), d.Find("base/rig/body"), back);
    d.Frame();
    EXPECT_EQ(clicks->enter, 1);
    // Moving it away again is seen too.
    d.Find("base")->transform().SetLocalPosition({500, 0, 0});
    // Each case leaves the body under base, so base at x 500 carries it off whatever the case
    // changed.
    d.Frame();
    EXPECT_EQ(clicks->exit, 1);
}

// Where the body ends up: a parent at 20 puts it at x 0, a grandparent at 19.5 at -0.5, and a
// parent scaled by 0.01 at -0.2. Grown to 42 wide it stays at -20 but reaches from -41 to 1; with
// an offset of 20 only its box lands on 0. In the last case the target goes to the body instead.
INSTANTIATE_TEST_SUITE_P(
    Moves, ContactMoveTest,
    ::testing::Values(
        MoveCase{"body moved", [](auto*, auto*, GameObject* body, auto*) { body->transform().SetLocalPosition({0.5f, 0, 0}); }},
        MoveCase{"body placed in the world", [](auto*, auto*, GameObject* body, auto*) { body->transform().SetPosition({0.5f, 0.5f, 0}); }},
        MoveCase{"parent moved", [](auto*, GameObject* rig, auto*, auto*) { rig->transform().SetLocalPosition({20, 0, 0}); }},
        MoveCase{"grandparent moved", [](GameObject* base, auto*, auto*, auto*) { base->transform().SetLocalPosition({19.5f, 0, 0}); }},
        MoveCase{"parent shrunk", [](auto*, GameObject* rig, auto*, auto*) { rig->transform().SetLocalScale({0.01f, 1, 1}); }},
        MoveCase{"child then parent moved", [](auto*, GameObject* rig, GameObject* body, auto*) {
                     // Neither move is enough alone: each leaves the body at x -10, and only both
                     // give -10 + 10 = 0. The next case makes the same two moves in the other
                     // order, as the result must not depend on which comes first.
                     body->transform().SetLocalPosition({-10, 0, 0});
                     rig->transform().SetLocalPosition({10, 0, 0});
                 }},
        MoveCase{"parent then child moved", [](auto*, GameObject* rig, GameObject* body, auto*) {
                     rig->transform().SetLocalPosition({10, 0, 0});
                     body->transform().SetLocalPosition({-10, 0, 0});
                 }},
        MoveCase{"body grown", [](auto*, auto*, GameObject* body, auto*) { body->GetComponent<BoxCollider2D>()->SetSize({42, 1}); }},
        MoveCase{"body offset", [](auto*, auto*, GameObject* body, auto*) { body->GetComponent<BoxCollider2D>()->SetOffset({20, 0}); }},
        MoveCase{"target moved", [](auto*, auto*, auto*, GameObject* back) { back->transform().SetLocalPosition({-20, 0.5f, 0}); }}));

// More moves in one frame than the log keeps: every box is worked out again.
TEST_F(InputTest, MoreMovesThanTheLogKeepsStillFindContacts) {
    auto* marker = GameObject::Create("marker");
    marker->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    marker->AddComponent<Rigidbody2D>();
    marker->transform().SetLocalPosition({-20, 0, 0});
    std::vector<GameObject*> crowd;
    // The <= makes one more object than the bound, so the crowd's moves alone overflow the log.
    for (size_t i = 0; i <= detail::kMoveLogBound; ++i) crowd.push_back(GameObject::Create("crowd"));
    d.Frame();
    for (size_t i = 0; i < crowd.size(); ++i) crowd[i]->transform().SetLocalPosition({100, static_cast<float>(i), 0});
    // Moved last, after the crowd has already passed the bound, so the marker can't count on a
    // place in the log.
    marker->transform().SetLocalPosition({-0.8f, 0, 0});
    d.Frame();
    EXPECT_EQ(C("back")->enter, 1);
}

// Whether a pair is a trigger contact is read again when a flag changes, not only the boxes.
TEST_F(InputTest, ATargetBecomingATriggerStartsItsContact) {
    auto* marker = GameObject::Create("marker");
    marker->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});  // solid, inside "back"
    marker->transform().SetLocalPosition({-0.8f, 0, 0});
    marker->AddComponent<Rigidbody2D>();
    d.Frames(2);
    // Both colliders are solid, so their overlap is no trigger contact.
    EXPECT_EQ(C("back")->enter, 0);
    // Nothing moves here; the flag alone must start the contact.
    d.Find("back")->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    d.Frame();
    EXPECT_EQ(C("back")->enter, 1);
}

// A moved object destroyed before the next contact pass is never followed (ASan build).
TEST_F(InputTest, AMovedObjectDestroyedInTheSameFrameIsForgotten) {
    auto* marker = GameObject::Create("marker");
    marker->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    marker->AddComponent<Rigidbody2D>();
    d.Frame();
    auto* gone = GameObject::Create("gone");
    gone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    d.Frame();
    // Moved first and destroyed after, so the move belongs to an object that is about to go.
    gone->transform().SetLocalPosition({-0.8f, 0, 0});
    Destroy(gone);
    marker->transform().SetLocalPosition({-0.8f, 0, 0});
    d.Frames(2);
    // The one enter is the marker's: its own move in that frame must still count.
    EXPECT_EQ(C("back")->enter, 1);
    EXPECT_EQ(d.Find("gone"), nullptr);
}
