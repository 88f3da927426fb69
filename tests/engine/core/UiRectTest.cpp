/*
 * Checks how UI rects come out of anchors, pivots, offsets and screen size, and what is built on
 * them: the draw list, group alpha, root canvas order and conversion between world and canvas
 * points. Nearly all tests read results straight after setting properties, without a frame, so
 * rects and lists have to be up to date on request. Rects have their origin at the bottom left
 * with y going up; canvas units times the scale factor give screen pixels. The screen size is
 * shared state outside the fixture, so tests that change it put 1280 by 720 back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/backend_io.h"
#include "engine/core/render.h"
#include "tests/engine/core/UiTestUtil.h"

using namespace eng;
using namespace uitest;

namespace {
// The tolerance absorbs rounding from anchor fractions and scale factors. A failure is reported at
// a line in here, so calls made in a loop need a SCOPED_TRACE to tell which round failed.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}
}  // namespace

// Makes no canvas, unlike a fixture with a fixed screen, because some tests set the screen size
// first or need several canvases.
struct UiRectTest : ::testing::Test {
    TestDriver d;
};

TEST_F(UiRectTest, AnchorsAndStretchFollowTheAspectRatio) {
    struct Case {
        int w, h;
        float canvasW, scale;
    };
    // The canvas stays 720 units high and its width follows the aspect ratio: 2160 by 1080 gives a
    // scale of 1080 / 720 = 1.5 and a width of 2160 / 1.5 = 1440.
    const Case cases[] = {{1280, 720, 1280, 1}, {1440, 720, 1440, 1}, {2560, 1440, 1280, 2}, {2160, 1080, 1440, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Clears the previous round's canvas. Pointers into the world must not be carried from one
        // round to the next, so they are all local to the loop body.
        World::Get().Reset();
        backend::SetScreenSize(c.w, c.h);
        Canvas* canvas = MakeCanvas();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(canvas->size().x, c.canvasW);
        EXPECT_FLOAT_EQ(canvas->size().y, 720);

        // A bar stretched across the top, 10 in from the sides and the top.
        auto* bar = NewUiObject("bar", &canvas->transform())->GetComponent<RectTransform>();
        bar->SetAnchorMin({0, 1});
        bar->SetAnchorMax({1, 1});
        bar->SetPivot({0.5f, 1});
        // On a stretched axis this is the difference from the anchor span, so -20 leaves 10 free
        // on each side; on the other axis, where the anchors meet, it is the height itself.
        bar->SetSizeDelta({-20, 100});
        bar->SetAnchoredPosition({0, -10});
        // The top edge is at 720 - 10 = 710, and 100 below it is the bottom at 610.
        ExpectRect(bar->canvasRect(), 10, 610, c.canvasW - 20, 100);
        ExpectRect(bar->screenRect(), 10 * c.scale, 610 * c.scale, (c.canvasW - 20) * c.scale, 100 * c.scale);
        EXPECT_FLOAT_EQ(bar->width(), c.canvasW - 20);

        // A badge in the bottom-right corner.
        auto* badge = NewUiObject("badge", &canvas->transform())->GetComponent<RectTransform>();
        badge->SetAnchorMin({1, 0});
        badge->SetAnchorMax({1, 0});
        badge->SetPivot({1, 0});
        badge->SetAnchoredPosition({-5, 5});
        badge->SetSizeDelta({50, 50});
        // The pivot is the badge's own lower right corner, 5 in from the canvas corner, so its
        // left edge is at the canvas width less 5 and 50.
        ExpectRect(badge->canvasRect(), c.canvasW - 55, 5, 50, 50);

        // A child centred in the bar, and one filling it.
        auto* dot = Box("dot", &bar->transform(), {0, 0}, {20, 20})->GetComponent<RectTransform>();
        // The bar's centre is at 610 + 50 = 660, and half the dot's height below it is 650.
        ExpectRect(dot->canvasRect(), c.canvasW / 2 - 10, 650, 20, 20);
        auto* fill = NewUiObject("fill", &bar->transform())->GetComponent<RectTransform>();
        fill->Stretch();
        ExpectRect(fill->canvasRect(), 10, 610, c.canvasW - 20, 100);
    }
    backend::SetScreenSize(1280, 720);
}

TEST_F(UiRectTest, SizeWithCurrentAnchorsKeepsTheOtherAxis) {
    Canvas* canvas = MakeCanvas();
    auto* panel = NewUiObject("panel", &canvas->transform())->GetComponent<RectTransform>();
    panel->SetAnchorMin({0, 0.25f});
    panel->SetAnchorMax({1, 0.75f});
    panel->SetSizeDelta({0, 0});
    EXPECT_FLOAT_EQ(panel->width(), 1280);
    // The anchors still span the full 1280, so reaching 300 takes a size delta of 300 - 1280 =
    // -980 on this axis. The height stays at the anchors' share, half of 720.
    panel->SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(panel->width(), 300);
    EXPECT_FLOAT_EQ(panel->height(), 360);
    ExpectRect(panel->canvasRect(), 490, 180, 300, 360);
}

TEST_F(UiRectTest, TransformAndAnchoredPositionStayInStep) {
    Canvas* canvas = MakeCanvas();
    auto* parent = NewUiObject("parent", &canvas->transform())->GetComponent<RectTransform>();
    parent->SetAnchorMin({0, 0});
    parent->SetAnchorMax({0, 0});
    parent->SetPivot({0, 0});
    parent->SetSizeDelta({400, 200});
    parent->SetAnchoredPosition({100, 50});
    auto* child = NewUiObject("child", &parent->transform())->GetComponent<RectTransform>();
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({20, 20});
    child->SetAnchoredPosition({-30, -40});

    // World position is the pivot in screen pixels.
    child->Sync();
    EXPECT_EQ(child->transform().position(), (Vec3{470, 210, 0}));
    EXPECT_EQ(child->transform().localPosition(), (Vec3{370, 160, 0}));

    // Code that moves the transform moves the rect.
    child->transform().SetLocalPosition({200, 100, 0});
    // The pivot is now at (100 + 200, 50 + 100) = (300, 150), and the rect starts half its size
    // before that. Measured from the corner at (500, 250), the anchored position is (-200, -100).
    ExpectRect(child->canvasRect(), 290, 140, 20, 20);
    EXPECT_EQ(child->anchoredPosition(), (Vec2{-200, -100}));

    // A resized parent keeps the anchored offset from its top-right corner.
    parent->SetSizeDelta({500, 300});
    // The corner moved to (600, 350), so the pivot follows to (400, 250): the anchored position is
    // what is kept, not the local one.
    ExpectRect(child->canvasRect(), 390, 240, 20, 20);

    // Re-parenting that keeps the world position keeps the screen rect.
    auto* other = Box("other", &canvas->transform(), {0, 0}, {100, 100})->GetComponent<RectTransform>();
    child->transform().SetParent(&other->transform());
    ExpectRect(child->canvasRect(), 390, 240, 20, 20);

    // Both changed: the anchored position wins.
    child->transform().SetLocalPosition({1, 1, 0});
    child->SetAnchoredPosition({0, 0});
    // The child is still anchored to its parent's top right corner, now at (690, 410), so the rect
    // starts at (680, 400). Had the transform won, it would be near the parent's centre, at (631,
    // 351).
    ExpectRect(child->canvasRect(), 680, 400, 20, 20);
}

TEST_F(UiRectTest, GroupAlphaMultipliesAndInteractableInherits) {
    Canvas* canvas = MakeCanvas();
    auto* outer = Box("outer", &canvas->transform(), {0, 0}, {400, 400});
    auto* og = outer->AddComponent<CanvasGroup>();
    og->alpha = 0.5f;
    auto* inner = Box("inner", &outer->transform(), {0, 0}, {200, 200});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Button* b = MakeButton("b", &inner->transform(), {0, 0}, {50, 50}, nullptr);
    // Takes the button's state colouring out, so the colour read below depends on the image and
    // the groups alone.
    b->transition = Selectable::Transition::None;
    b->GetComponent<Image>()->color = {1, 0, 0, 0.8f};

    auto items = BuildUiDrawList();
    ASSERT_EQ(items.size(), 1u);
    // The image's own 0.8 times both groups' 0.5. GroupAlpha leaves the image's colour out and
    // gives 0.25.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(items[0].color.r, 1);
    EXPECT_FLOAT_EQ(GroupAlpha(*b->gameObject()), 0.25f);

    EXPECT_TRUE(b->IsInteractable());
    og->interactable = false;
    EXPECT_FALSE(b->IsInteractable());
    auto* ig = inner->GetComponent<CanvasGroup>();
    // Cuts the chain at the inner group for both properties: the outer group's block on
    // interaction no longer reaches the button, and only the inner 0.5 is left of the alpha.
    ig->ignoreParentGroups = true;
    EXPECT_TRUE(b->IsInteractable());
    EXPECT_FLOAT_EQ(GroupAlpha(*b->gameObject()), 0.5f);
    ig->ignoreParentGroups = false;
    // The outer group still has interactable set to false here, so the button can respond only
    // because the disabled group is skipped.
    og->SetEnabled(false);  // a switched-off group counts for nothing
    EXPECT_TRUE(b->IsInteractable());

    // A fully transparent group draws nothing.
    og->SetEnabled(true);
    og->alpha = 0;
    EXPECT_TRUE(BuildUiDrawList().empty());
}

TEST_F(UiRectTest, DrawListOrdersCanvasesThenTree) {
    // Made first but with the higher sorting order, so its image must come last in the list.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* base = MakeCanvas("Base", 0);
    Box("t", &top->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    auto* a = Box("a", &base->transform(), {0, 0}, {10, 10});
    a->AddComponent<Image>();
    auto* label = Box("label", &a->transform(), {0, 0}, {10, 10})->AddComponent<Text>();
    label->text = "<b>Hi</b> there";
    Box("b", &base->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    auto* hidden = Box("hidden", &base->transform(), {0, 0}, {10, 10});
    hidden->AddComponent<Image>();
    hidden->SetActive(false);

    auto items = BuildUiDrawList();
    std::vector<std::string> names;
    for (auto& it : items) names.push_back(it.object->name);
    // Within a canvas a parent comes before its children and these before the next sibling; the
    // inactive object is missing.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "label", "b", "t"}));
    // The ASSERT checks on the sizes stop the test before a line or run that isn't there is
    // indexed.
    ASSERT_EQ(items[1].kind, UiDrawItem::Kind::Text);
    ASSERT_EQ(items[1].lines.size(), 1u);
    ASSERT_EQ(items[1].lines[0].runs.size(), 2u);
    EXPECT_TRUE(items[1].lines[0].runs[0].bold);
    // The space after the closing tag belongs to the second run and must not be trimmed, or the
    // two words would join.
    EXPECT_EQ(items[1].lines[0].runs[1].text, " there");
}

// Which canvases are roots, in draw order: sorting order, then the active scene's tree order,
// then kept objects; nested, switched-off and disabled ones are not, and the list follows changes.
TEST_F(UiRectTest, RootCanvasesFollowTheTreeAndItsChanges) {
    auto names = [] {
        std::vector<std::string> out;
        for (Canvas* c : Ui::RootCanvases()) out.push_back(c->gameObject()->name);
        return out;
    };
    Canvas* kept = MakeCanvas("Kept", 0);
    // Made first, yet listed after the scene's canvases of equal sorting order because it is kept
    // across scenes. Sorting order still comes first, so Front with 3 follows it.
    DontDestroyOnLoad(kept->gameObject());
    auto* holder = GameObject::Create("holder");
    auto* deep = GameObject::Create("deep", &holder->transform());
    // Plain objects above a canvas don't make it nested; only another canvas does, so this one is
    // a root in its holder's place in the tree.
    NewUiObject("Deep", &deep->transform())->AddComponent<Canvas>();
    Canvas* second = MakeCanvas("Second", 0);
    Canvas* front = MakeCanvas("Front", 3);
    NewUiObject("Nested", &second->transform())->AddComponent<Canvas>();
    Canvas* off = MakeCanvas("Off", 0);
    off->gameObject()->SetActive(false);
    Canvas* disabled = MakeCanvas("Disabled", 0);
    disabled->SetEnabled(false);
    // Not a root in either state of the canvas above it: it is missing while that one is disabled
    // and also after it is enabled below.
    NewUiObject("UnderDisabled", &disabled->transform())->AddComponent<Canvas>();
    EXPECT_EQ(names(), (std::vector<std::string>{"Deep", "Second", "Kept", "Front"}));

    // Moving a plain ancestor reorders the canvases below it: Deep now follows Second but stays
    // ahead of the kept one.
    holder->transform().SetAsLastSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"Second", "Deep", "Kept", "Front"}));
    deep->SetActive(false);
    off->gameObject()->SetActive(true);
    disabled->SetEnabled(true);
    front->sortingOrder = -1;
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Second", "Off", "Disabled", "Kept"}));
    Destroy(second->gameObject());
    // A destroyed canvas leaves the list at once, before any frame has run, and the frame after it
    // changes nothing more.
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Off", "Disabled", "Kept"}));
    d.Frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Front", "Off", "Disabled", "Kept"}));
}

TEST_F(UiRectTest, DriverFindsTheCentreOfUiElements) {
    Canvas* canvas = MakeCanvas();
    Box("thing", &canvas->transform(), {100, -60}, {40, 40});
    Vec2 p;
    ASSERT_TRUE(d.ScreenPointOf("Canvas/thing", p));
    // The screen centre (640, 360) plus the box's offset (100, -60); at this size one canvas unit
    // is one pixel.
    EXPECT_EQ(p, (Vec2{740, 300}));
}

TEST_F(UiRectTest, WorldAndCanvasPointsRoundTrip) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform().SetLocalPosition({0, 0, -10});
    // At twice the reference size the scale factor is 2, so a result in pixels instead of canvas
    // units would be off by that factor.
    backend::SetScreenSize(2560, 1440);
    Canvas* canvas = MakeCanvas();
    EXPECT_EQ(WorldToCanvas(*canvas, {0, 0, 0}), (Vec2{0, 0}));
    const Vec2 top = WorldToCanvas(*canvas, {0, 5, 0});
    // Canvas points count from the centre, so the top of the view is half of 720. That makes 360 /
    // 5 = 72 canvas units per world unit.
    EXPECT_NEAR(top.y, 360, 1e-3f);
    const Vec3 back = CanvasToWorld(*canvas, {320, -180});
    // 320 / 72 is about 4.444, written here through the half width of the view; -180 / 72 is -2.5.
    EXPECT_NEAR(back.x, 5 * 16.f / 9.f / 2, 1e-4f);
    EXPECT_NEAR(back.y, -2.5f, 1e-4f);
    EXPECT_EQ(back.z, 0);
    backend::SetScreenSize(1280, 720);
}

TEST_F(UiRectTest, FillAmountIsClampedAndNativeSizeCollapsesAnchors) {
    Canvas* canvas = MakeCanvas();
    auto* img = NewUiObject("img", &canvas->transform())->AddComponent<Image>();
    img->type = ImageType::Filled;
    // NaN has to be handled on its own, since each comparison with it is false and a plain clamp
    // would let it through.
    const std::pair<float, float> table[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {NAN, 0}, {INFINITY, 1}};
    for (auto [in, want] : table) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->fillAmount(), want) << in;
    }
    img->SetFillAmount(0);
    EXPECT_TRUE(BuildUiDrawList().empty());  // an empty fill draws nothing
    img->SetFillAmount(0.5f);
    ASSERT_EQ(BuildUiDrawList().size(), 1u);
    EXPECT_EQ(BuildUiDrawList()[0].fillAmount, 0.5f);

    auto sprite = std::make_shared<Sprite>();
    sprite->width = 64;
    sprite->height = 32;
    sprite->pixelsPerUnit = 200;
    img->sprite = sprite;
    auto* rt = img->rectTransform();
    // Spreads the anchors first, so that SetNativeSize has something to collapse; with anchors
    // apart, the size would depend on the parent.
    rt->Stretch();
    img->SetNativeSize();
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    // 64 by 32 pixels at 200 pixels per unit come out halved, which is the pixel size times 100 /
    // 200.
    EXPECT_EQ(rt->size(), (Vec2{32, 16}));

    // Aspect kept inside a wide rect: centred by the pivot.
    rt->SetSizeDelta({100, 16});
    img->preserveAspect = true;
    // A copy, not a reference, because the list it is taken from is gone at the end of this
    // statement.
    const auto item = BuildUiDrawList()[0];
    EXPECT_FLOAT_EQ(item.drawRect.w, 32);
    // The sprite is twice as wide as high, so a height of 16 allows 32 of the 100 units; the 68
    // left over are split by the centred pivot, 34 on the left.
    EXPECT_FLOAT_EQ(item.drawRect.x, item.screenRect.x + 34);
}
