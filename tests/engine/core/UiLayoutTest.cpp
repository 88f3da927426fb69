/*
 * Builds small UI trees in code and checks where layout groups and size fitters put and size them.
 * The fixture gives each test a driver and a canvas of its own; a test adds a group, a fitter and
 * children, then has the layout done either by d.Frame() or at once by
 * LayoutRebuilder::ForceRebuild. Changes to a tree are followed by one of these before the rects
 * are read. Child rects are mostly read through FromTopLeft, so expected values count down from
 * the parent's top edge.
 */
#include <gtest/gtest.h>

#include "engine/core/backend_io.h"

#include "tests/engine/core/UiTestUtil.h"

using namespace eng;
using namespace uitest;

struct UiLayoutTest : ::testing::Test {
    TestDriver d;
    Canvas* canvas = nullptr;
    void SetUp() override { canvas = MakeCanvas(); }
    // Canvas-unit rect of a child relative to its parent's top-left corner: (left, top, w, h).
    static Rect FromTopLeft(GameObject* child) {
        Rect p = child->GetComponent<RectTransform>()->parentRect()->canvasRect();
        Rect c = child->GetComponent<RectTransform>()->canvasRect();
        // Canvas rects start at the bottom left with y going up, so the distance down from the top
        // is the parent's top edge minus the child's top edge, not a difference of the two y
        // values.
        return {c.x - p.x, (p.y + p.h) - (c.y + c.h), c.w, c.h};
    }
};

TEST_F(UiLayoutTest, VerticalGroupStacksActiveChildrenAndTheContentGrows) {
    auto* list = Box("list", &canvas->transform(), {0, 0}, {300, 50});
    auto* rt = list->GetComponent<RectTransform>();
    // With the pivot on the top edge, a change of height by the fitter moves the bottom edge and
    // leaves the top where it was.
    rt->SetPivot({0.5f, 1});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {5, 5, 5, 5};
    group->childAlignment = TextAnchor::UpperCenter;
    auto* fit = list->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    GameObject* a = Box("a", &list->transform(), {0, 0}, {100, 30});
    GameObject* off = Box("off", &list->transform(), {0, 0}, {100, 30});
    // An inactive child takes neither a slot nor a spacing; it sits between a and b in child
    // order, which matters once it is switched on below.
    off->SetActive(false);
    GameObject* free = Box("free", &list->transform(), {77, 77}, {10, 10});
    // Keeps this active child out of both the stacking and the summed height. If it counted, b
    // would start 20 lower (10 high plus 10 spacing) and the position {77, 77} would be
    // overwritten.
    free->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* b = Box("b", &list->transform(), {0, 0}, {200, 40});
    d.Frame();  // laid out in the late phase

    EXPECT_FLOAT_EQ(rt->height(), 5 + 30 + 10 + 40 + 5);
    // Padding of 5 plus half the slack: 5 + (290 - 100) / 2 = 100 for a, and 5 + (290 - 200) / 2 =
    // 50 for b.
    EXPECT_EQ(FromTopLeft(a).x, 100);  // centred in the 290 wide inner area
    EXPECT_EQ(FromTopLeft(a).y, 5);
    EXPECT_EQ(FromTopLeft(b).x, 50);
    EXPECT_EQ(FromTopLeft(b).y, 45);
    EXPECT_EQ(free->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{77, 77}));

    // A child added by code is placed at once on request; the fitter follows.
    GameObject* c = Box("c", &list->transform(), {0, 0}, {100, 20});
    LayoutRebuilder::ForceRebuild(rt);
    // Below a and b: 5 + 30 + 10 + 40 + 10 = 95. Adding its own 20 and the bottom padding of 5
    // gives the height of 120.
    EXPECT_EQ(FromTopLeft(c).y, 95);
    EXPECT_FLOAT_EQ(rt->height(), 120);
    off->SetActive(true);
    d.Frame();
    EXPECT_FLOAT_EQ(rt->height(), 160);
    // Now active, it takes its place by child order, right after a at 5 + 30 + 10, and adds 30 +
    // 10 to the height.
    EXPECT_EQ(FromTopLeft(off).y, 45);
}

TEST_F(UiLayoutTest, HorizontalGroupAlignsAndControlsSizeWhenAsked) {
    auto* row = Box("row", &canvas->transform(), {0, 0}, {500, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childAlignment = TextAnchor::MiddleRight;
    GameObject* a = Box("a", &row->transform(), {0, 0}, {100, 40});
    GameObject* b = Box("b", &row->transform(), {0, 0}, {50, 60});
    LayoutRebuilder::ForceRebuild(row->GetComponent<RectTransform>());
    // The block is 100 + 20 + 50 = 170 wide, so aligned right in 500 it starts at 330, and b
    // follows at 330 + 100 + 20. Each child is centred vertically by itself: (100 - 40) / 2 = 30
    // and (100 - 60) / 2 = 20.
    EXPECT_EQ(R(FromTopLeft(a)), R({330, 30, 100, 40}));
    EXPECT_EQ(R(FromTopLeft(b)), R({450, 20, 50, 60}));
    EXPECT_EQ(group->PreferredSize(), (Vec2{170, 60}));

    group->childControlHeight = true;
    group->childForceExpandHeight = true;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    b->AddComponent<LayoutElement>()->preferredWidth = 80;
    LayoutRebuilder::ForceRebuild(row->GetComponent<RectTransform>());
    // a prefers 0 wide; the 400 left over is shared.
    EXPECT_EQ(R(FromTopLeft(a)), R({0, 0, 200, 100}));
    // Preferred widths 0 + 80 and the spacing of 20 leave 500 - 100 = 400, so each child gets 200
    // on top of its preference: 200 for a and 280 for b, which starts at 200 + 20.
    EXPECT_EQ(R(FromTopLeft(b)), R({220, 0, 280, 100}));
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheStartCorner) {
    auto* grid = Box("grid", &canvas->transform(), {0, 0}, {200, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box(("c" + std::to_string(i)).c_str(), &grid->transform(), {0, 0}, {1, 1}));
    d.Frame();
    // Five cells in two columns need three rows, the last one half filled; the starting height of
    // 10 is replaced.
    EXPECT_FLOAT_EQ(grid->GetComponent<RectTransform>()->height(), 3 * 40 + 2 * 5);
    EXPECT_EQ(R(FromTopLeft(cells[0])), R({0, 0, 50, 40}));
    EXPECT_EQ(R(FromTopLeft(cells[1])), R({60, 0, 50, 40}));
    EXPECT_EQ(R(FromTopLeft(cells[4])), R({0, 90, 50, 40}));
    EXPECT_EQ(g->PreferredSize(), (Vec2{110, 130}));

    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    // The corner decides the order in which cells are filled, the alignment where the 110 wide
    // block stands in the 200 wide grid. At the right it spans 90 to 200, so the first cell is at
    // 150 and the second to its left at 90.
    g->childAlignment = TextAnchor::UpperRight;
    d.Frame();
    EXPECT_EQ(R(FromTopLeft(cells[0])), R({150, 0, 50, 40}));
    EXPECT_EQ(R(FromTopLeft(cells[1])), R({90, 0, 50, 40}));
}

TEST_F(UiLayoutTest, ScrollContentGrowsWithItsChildren) {
    auto* view = Box("view", &canvas->transform(), {0, 0}, {300, 200});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = NewUiObject("content", &view->transform());
    auto* crt = content->GetComponent<RectTransform>();
    crt->SetAnchorMin({0, 1});
    crt->SetAnchorMax({1, 1});
    // Anchored to the view's top edge with a top pivot, the content hangs down from there, and a
    // positive anchored y means scrolled up by that much.
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 0});
    content->AddComponent<VerticalLayoutGroup>()->spacing = 0;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = crt;
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    for (int i = 0; i < 10; ++i) Box("row", &content->transform(), {0, 0}, {300, 50});
    d.Frame();
    EXPECT_FLOAT_EQ(crt->height(), 500);
    // Zero is the bottom end of the scroll range. The content is 500 high in a 200 high view, so
    // it moves up by the difference, 300.
    scroll->SetNormalizedPosition({0, 0});
    d.Frame();
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 300);
}

TEST_F(UiLayoutTest, TextPreferredSizeDrivesAFitter) {
    auto* label = Box("label", &canvas->transform(), {0, 0}, {10, 10});
    auto* t = label->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "<b>ab</b>cd\n<size=40>x</size>";
    auto* fit = label->AddComponent<ContentSizeFitter>();
    // Tags take no room: the first line measures as "abcd" at size 20, and the wider of the two
    // lines sets the width, 40 against 20 for the single character at size 40.
    fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    d.Frame();
    auto* rt = label->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rt->width(), 40);   // four characters at half of 20
    EXPECT_FLOAT_EQ(rt->height(), 72);  // 1.2 x (20 + 40)

    backend::SetTextMeasurer([](const Text&, const std::vector<TextLine>& lines) {
        return Vec2{7, static_cast<float>(lines.size())};
    });
    d.Frame();
    // The measurer is set through a free function and not on the driver, so it is put back here.
    // No frame runs after that, so the size read below is still the one the replaced measurer
    // gave: 7 wide and one unit for each of the two lines.
    backend::SetTextMeasurer(nullptr);
    EXPECT_EQ(rt->size(), (Vec2{7, 2}));
}
