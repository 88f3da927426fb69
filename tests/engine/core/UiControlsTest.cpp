#include <gtest/gtest.h>

#include "engine/core/backend_io.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "tests/engine/core/UiTestUtil.h"

using namespace eng;
using namespace uitest;

// ---------- scroll view ----------

struct UiScrollTest : ::testing::Test {
    TestDriver d;
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Receiver* r = nullptr;
    int itemClicks = 0;
    void SetUp() override {
        canvas = MakeCanvas();
        // A 400 x 300 view at the screen's centre over a 400 x 1200 column, top edges aligned.
        auto* view = Box("view", &canvas->transform(), {0, 0}, {400, 300});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        auto* c = NewUiObject("content", &view->transform());
        content = c->GetComponent<RectTransform>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        scroll->content = content;
        scroll->horizontal = false;
        // Content centre is 600 below the view's top (screen y 510): the item spans 350..450.
        MakeButton("item", &c->transform(), {0, 490}, {400, 100}, &itemClicks);
        r = GameObject::Create("target")->AddComponent<Receiver>();
        scroll->beginDragBindings.push_back(Bind(r, "Add", 1));
        scroll->endDragBindings.push_back(Bind(r, "Add", 100));
        d.Frame();
    }
};

TEST_F(UiScrollTest, DragMovesTheContentAndInertiaCarriesOn) {
    d.PressScreen({640, 400});  // on the item
    d.Frame();
    d.MoveScreen({640, 406});  // under the drag threshold: nothing moves yet
    d.Frame();
    EXPECT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(r->sum, 0);
    for (int y = 420; y <= 500; y += 20) {
        d.MoveScreen({640, static_cast<float>(y)});
        d.Frame();
    }
    // The drag began at 420, so the content follows the 80 pixels after that.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 80);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_EQ(r->sum, 1);
    d.Release();
    d.Frame();
    EXPECT_EQ(r->sum, 101);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_GT(scroll->velocity.y, 100);
    EXPECT_EQ(scroll->velocity.x, 0);

    const float released = content->anchoredPosition().y;
    const float v0 = scroll->velocity.y;
    d.Frames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(scroll->velocity.y, v0);  // slowing down

    scroll->velocity = {0, 0};
    const float stopped = content->anchoredPosition().y;
    d.Frames(5);
    EXPECT_EQ(content->anchoredPosition().y, stopped);
    EXPECT_EQ(itemClicks, 0);  // the drag started on the item but never clicks it
}

TEST_F(UiScrollTest, PressStopsMovementAndTapsStillClick) {
    scroll->velocity = {0, 2000};
    d.Frames(2);
    EXPECT_GT(content->anchoredPosition().y, 0);
    const float y = content->anchoredPosition().y;
    Vec2 at = Centre(d.Find("Canvas/view/content/item"));
    d.PressScreen(at);
    d.Frame();
    EXPECT_EQ(scroll->velocity.y, 0);
    d.Release();
    d.Frame();
    EXPECT_EQ(content->anchoredPosition().y, y);
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(r->sum, 0);  // no drag: no bindings
}

TEST_F(UiScrollTest, CopyMadeMidDragIsNotDragging) {
    d.PressScreen({640, 300});
    d.Frame();
    d.MoveScreen({640, 340});
    d.Frame();
    ASSERT_TRUE(scroll->dragging());
    GameObject* copy = Instantiate(scroll->gameObject(), &canvas->transform());
    EXPECT_FALSE(copy->GetComponent<ScrollRect>()->dragging());
    d.Release();
    d.Frame();
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(UiScrollTest, ElasticEdgesPullBackAndClampedEdgesHold) {
    // Dragging down at the top end stretches less than the pointer moved, then springs back.
    Drag(d, {640, 400}, {640, 200});
    const float over = content->anchoredPosition().y;
    EXPECT_LT(over, 0);
    EXPECT_GT(over, -190);
    d.Seconds(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_EQ(scroll->velocity.y, 0);

    scroll->movementType = MovementType::Clamped;
    Drag(d, {640, 400}, {640, 200});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);

    // Code may place the content directly; it stays within bounds when clamped.
    content->SetAnchoredPosition({0, 5000});
    d.Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-5f);  // the bottom is showing
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 450, 1e-3f);
}

TEST_F(UiScrollTest, ContentMovedThroughItsTransformIsSeen) {
    // A routine sliding the strip writes localPosition; the scroll view follows it.
    scroll->movementType = MovementType::Unrestricted;
    content->Sync();
    Vec3 lp = content->transform().localPosition();
    content->transform().SetLocalPosition({lp.x, lp.y + 250, lp.z});
    d.Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 250.f / 900.f, 1e-5f);
}

// ---------- scroll bar ----------

struct UiScrollbarTest : ::testing::Test {
    TestDriver d;
    Scrollbar* bar = nullptr;
    Receiver* r = nullptr;
    std::vector<float> seen;
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        auto* go = Box("bar", &canvas->transform(), {0, 0}, {200, 20});  // x 540..740
        go->AddComponent<Image>();
        bar = go->AddComponent<Scrollbar>();
        auto* handle = NewUiObject("handle", &go->transform());
        handle->AddComponent<Image>();
        auto* hr = handle->GetComponent<RectTransform>();
        hr->SetSizeDelta({0, 0});
        bar->handleRect = hr;
        bar->SetSize(0.2f);
        r = GameObject::Create("target")->AddComponent<Receiver>();
        bar->valueBindings.push_back(BindValue(r, "Value"));
        bar->valueBindings.push_back(Bind(r, "Ping"));
        bar->onValueChanged = [this](float v) { seen.push_back(v); };
        d.Frame();
    }
};

TEST_F(UiScrollbarTest, PressJumpsAndDraggingTheHandleChangesTheValue) {
    EXPECT_FLOAT_EQ(d.Find("Canvas/bar/handle")->GetComponent<RectTransform>()->screenRect().w, 40);
    d.PressScreen({640, 360});
    d.Frame();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FLOAT_EQ(r->lastFloat, 0.5f);
    EXPECT_EQ(r->pings, 1);
    // The handle now spans 620..660; dragging it moves it by the pointer's travel, no threshold.
    d.MoveScreen({644, 360});
    d.Frame();
    EXPECT_FLOAT_EQ(bar->value(), 0.525f);
    d.MoveScreen({900, 360});
    d.Frame();
    EXPECT_FLOAT_EQ(bar->value(), 1);
    d.Release();
    d.Frame();
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.525f, 1}));
    Rect h = d.Find("Canvas/bar/handle")->GetComponent<RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(h.x, 700);

    // Code sets it quietly or with notice; unusable bars ignore the pointer.
    bar->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(seen.size(), 3u);
    bar->SetValue(0.75f);
    EXPECT_EQ(seen.back(), 0.75f);
    bar->interactable = false;
    Drag(d, {540, 360}, {740, 360});
    EXPECT_EQ(bar->value(), 0.75f);
}

TEST_F(UiScrollbarTest, StepsAndDirection) {
    bar->numberOfSteps = 5;
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    bar->numberOfSteps = 0;
    bar->direction = ScrollbarDirection::RightToLeft;
    d.PressScreen({560, 360});  // near the left end: value near 1 when reversed
    d.Frame();
    d.Release();
    d.Frame();
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

// ---------- input field ----------

struct UiInputTest : ::testing::Test {
    TestDriver d;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    Receiver* r = nullptr;
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        auto* go = Box("name", &canvas->transform(), {0, 100}, {300, 60});
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        shown = Box("text", &go->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        hint = Box("hint", &go->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        hint->text = "Your name";
        field->textComponent = shown;
        field->placeholder = hint;
        r = GameObject::Create("target")->AddComponent<Receiver>();
        field->endEditBindings.push_back(BindValue(r, "Done"));
        d.Frame();
    }
};

TEST_F(UiInputTest, TypesThaiWithinTheLimitAndEndsOnReturn) {
    field->characterLimit = 4;
    d.Type("ก");  // not focused: ignored
    d.Frame();
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(d.TapOn("Canvas/name"));
    EXPECT_TRUE(field->isFocused());

    d.Type("สวัสดี");  // six code points, three bytes each
    d.Frame();
    EXPECT_EQ(field->text(), "สวัส");
    EXPECT_EQ(field->text().size(), 12u);
    EXPECT_EQ(shown->text, "สวัส");
    EXPECT_FALSE(hint->enabled());

    backend::FeedBackspace();
    d.Type("x");  // after the backspace, in order
    d.Frame();
    EXPECT_EQ(field->text(), "สวัx");
    EXPECT_EQ(r->texts, 0);

    backend::FeedReturn();
    d.Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(r->texts, 1);
    EXPECT_EQ(r->lastText, "สวัx");

    // Backspaces empty the field and no further; the placeholder comes back.
    ASSERT_TRUE(d.TapOn("Canvas/name"));
    for (int i = 0; i < 6; ++i) backend::FeedBackspace();
    d.Frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(UiInputTest, CaretFollowsTheTextWhileFocused) {
    auto* caretGo = Box("caret", &field->transform(), {0, 0}, {4, 40});
    Graphic* caret = caretGo->AddComponent<Image>();
    field->caret = caret;
    field->SetText("");  // the field looks again
    EXPECT_FALSE(caret->enabled());
    ASSERT_TRUE(d.TapOn("Canvas/name"));
    EXPECT_TRUE(caret->enabled());
    const float empty = caret->rectTransform()->anchoredPosition().x;
    d.Type("abc");
    d.Frame();
    EXPECT_GT(caret->rectTransform()->anchoredPosition().x, empty);
    EXPECT_EQ(shown->text, "abc");  // the caret is no part of the text
    // A text wider than its label keeps the caret at the label's edge.
    d.Type(std::string(80, 'w'));
    d.Frame();
    EXPECT_LE(caret->rectTransform()->anchoredPosition().x, 150 + 2 + 0.01f);
    backend::FeedReturn();
    d.Frame();
    EXPECT_FALSE(caret->enabled());
}

TEST_F(UiInputTest, PressElsewhereEndsTheEditAndValidationFilters) {
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        if (c >= '0' && c <= '9') return 0;
        return c == 'a' ? U'A' : c;
    };
    std::vector<std::string> changes;
    field->onValueChanged = [&](const std::string& s) { changes.push_back(s); };
    ASSERT_TRUE(d.TapOn("Canvas/name"));
    d.Type("a1b<i>\x01");
    d.Frame();
    EXPECT_EQ(field->text(), "Ab<i>");
    EXPECT_EQ(shown->VisibleText(), "Ab<i>");  // typed mark-up stays text
    EXPECT_EQ(changes, (std::vector<std::string>{"Ab<i>"}));

    // Malformed bytes are dropped whole, never half a character.
    d.Type(std::string("\xE0\xB8") + "c" + "\xFF");
    d.Frame();
    EXPECT_EQ(field->text(), "Ab<i>c");

    Tap(d, {100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(r->lastText, "Ab<i>c");
    d.Type("zzz");
    d.Frame();
    EXPECT_EQ(field->text(), "Ab<i>c");
}

TEST_F(UiInputTest, SetTextCutsAtCharactersAndUnusableFieldsDoNotFocus) {
    field->characterLimit = 3;
    field->SetText("กขคง");
    EXPECT_EQ(field->text(), "กขค");
    field->interactable = false;
    ASSERT_TRUE(d.TapOn("Canvas/name"));
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    ASSERT_TRUE(d.TapOn("Canvas/name"));
    EXPECT_TRUE(field->isFocused());
    // Hidden while focused: focus goes quietly.
    field->gameObject()->SetActive(false);
    d.Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(r->texts, 0);
}
