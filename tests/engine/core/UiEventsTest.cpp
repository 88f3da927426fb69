#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/core/UiTestUtil.h"

using namespace eng;
using namespace uitest;

struct UiEventsTest : ::testing::Test {
    TestDriver d;
    Canvas* canvas = nullptr;
    int backClicks = 0, frontClicks = 0;
    Button* back = nullptr;
    Button* front = nullptr;
    void SetUp() override {
        canvas = MakeCanvas();
        back = MakeButton("back", &canvas->transform(), {0, 0}, {200, 100}, &backClicks);
        front = MakeButton("front", &canvas->transform(), {50, 0}, {200, 100}, &frontClicks);
        d.Frame();
    }
};

TEST_F(UiEventsTest, ClickReachesTheTopmostTarget) {
    Tap(d, {640, 360});  // both overlap here; front is later in the tree
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap(d, {560, 360});  // only back
    EXPECT_EQ(backClicks, 1);
    Tap(d, {100, 100});  // nothing
    EXPECT_EQ(backClicks + frontClicks, 2);

    // A graphic that is no raycast target lets the press through.
    front->GetComponent<Image>()->raycastTarget = false;
    Tap(d, {640, 360});
    EXPECT_EQ(backClicks, 2);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiEventsTest, HigherCanvasOrderWinsOverTreeOrder) {
    Canvas* overlay = MakeCanvas("Overlay", 10);
    int overlayClicks = 0;
    MakeButton("ok", &overlay->transform(), {0, 0}, {100, 100}, &overlayClicks);
    canvas->sortingOrder = 20;  // now the first canvas is on top again
    Tap(d, {640, 360});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(overlayClicks, 0);
    canvas->sortingOrder = 0;
    Tap(d, {640, 360});
    EXPECT_EQ(overlayClicks, 1);
}

TEST_F(UiEventsTest, ModalPanelStopsClicksBehindIt) {
    auto* modal = NewUiObject("modal", &canvas->transform());
    modal->GetComponent<RectTransform>()->Stretch();
    auto* group = modal->AddComponent<CanvasGroup>();
    modal->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    int okClicks = 0;
    MakeButton("ok", &modal->transform(), {0, -200}, {100, 50}, &okClicks);

    Tap(d, {640, 360});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_TRUE(UiUnderPointer());
    Tap(d, {640, 160});
    EXPECT_EQ(okClicks, 1);

    // Hidden and letting touches through: the buttons behind work again, the modal's do not.
    group->alpha = 0;
    group->blocksRaycasts = false;
    Tap(d, {640, 360});
    EXPECT_EQ(frontClicks, 1);
    Tap(d, {640, 160});
    EXPECT_EQ(okClicks, 1);
    d.MoveScreen({640, 160});
    d.Frame();
    EXPECT_FALSE(UiUnderPointer());

    // Transparent but still blocking: nothing behind is reached (the group decides, not the alpha).
    group->blocksRaycasts = true;
    Tap(d, {640, 360});
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiEventsTest, NoClickWhenReleasedElsewhereOrSwitchedOffMeanwhile) {
    d.PressScreen({640, 360});
    d.Frame();
    d.MoveScreen({100, 100});
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_EQ(frontClicks, 0);

    // Off the button and back onto it before release still clicks.
    d.PressScreen({640, 360});
    d.Frame();
    d.MoveScreen({100, 100});
    d.Frame();
    d.MoveScreen({650, 360});
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_EQ(frontClicks, 1);

    d.PressScreen({640, 360});
    d.Frame();
    front->interactable = false;
    d.Release();
    d.Frame();
    EXPECT_EQ(frontClicks, 1);

    front->interactable = true;
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    d.PressScreen({640, 360});
    d.Frame();
    group->interactable = false;
    d.Release();
    d.Frame();
    EXPECT_EQ(frontClicks, 1);

    // Non-interactable buttons still catch the press: the one behind gets nothing.
    Tap(d, {640, 360});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // Deactivated between press and release.
    group->interactable = true;
    d.PressScreen({640, 360});
    d.Frame();
    front->gameObject()->SetActive(false);
    d.Release();
    d.Frame();
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiEventsTest, LabelOnAButtonPassesTheClickUp) {
    auto* label = Box("label", &front->transform(), {0, 0}, {200, 100})->AddComponent<Text>();
    label->raycastTarget = true;
    label->text = "OK";
    ASSERT_TRUE(d.TapOn("Canvas/front/label"));
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiEventsTest, MaskClipsPresses) {
    auto* view = Box("view", &canvas->transform(), {-400, 0}, {100, 100});
    view->AddComponent<RectMask2D>();
    int inside = 0;
    MakeButton("wide", &view->transform(), {0, 0}, {300, 100}, &inside);
    Tap(d, {240, 360});  // inside the mask
    EXPECT_EQ(inside, 1);
    Tap(d, {340, 360});  // on the button but outside the mask
    EXPECT_EQ(inside, 1);
}

TEST_F(UiEventsTest, BindingsDeliverFixedArgumentsAndLogUnknownNames) {
    auto* target = GameObject::Create("target");
    auto* r = target->AddComponent<Receiver>();
    auto* plain = target->AddComponent<Camera>();  // a component without a method table
    front->AddBinding(r, "Add", 5);
    front->AddBinding(r, "Flag", true);
    front->AddBinding(r, "Take", ObjRef(back->gameObject()));
    front->AddBinding(r, "Nope");
    front->AddBinding(r, "Add", std::string("wrong kind"));
    front->AddBinding(plain, "Ping");
    front->AddBinding(r, "Ping");
    const size_t mark = d.LogMark();
    Tap(d, {640, 360});
    EXPECT_EQ(r->sum, 5);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->got, back->gameObject());
    EXPECT_EQ(r->pings, 1);  // later bindings still run
    EXPECT_EQ(frontClicks, 1);
    auto lines = d.LogSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No method 'Nope' on Receiver"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No method 'Ping' on Camera"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Method 'Add' on Receiver called with the wrong argument"), lines.end());

    // A destroyed target is a log line too.
    Destroy(target);
    d.Frame();
    Tap(d, {640, 360});
    EXPECT_EQ(frontClicks, 2);
    EXPECT_TRUE(LogSink::Contains("UI binding 'Add' has no target"));
}

TEST_F(UiEventsTest, ClonedButtonKeepsItsBindings) {
    auto* r = GameObject::Create("target")->AddComponent<Receiver>();
    front->AddBinding(r, "Add", 2);
    GameObject* copy = Instantiate(front->gameObject(), &canvas->transform());
    copy->name = "copy";
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
    d.Frame();
    ASSERT_TRUE(d.TapOn("Canvas/copy"));
    EXPECT_EQ(r->sum, 2);
    EXPECT_EQ(frontClicks, 1);  // the copied std::function too
}
