// Rects, positions and layout results of a set of UI trees, pinned to exact values: how the UI
// pass gets there may change, what it gives may not.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/backend_io.h"
#include "engine/core/render.h"
#include "tests/engine/core/UiTestUtil.h"

using namespace eng;
using namespace uitest;

namespace {

// What a case shows after its frames: per named object its screen rect from the draw list's
// walk, its transform's local position as the frame left it, and its anchored position.
struct Seen {
    // The order of these fields is also the order of the values in the printed rows and in the
    // braced rows of the table, so a change here needs both to change with it.
    std::string name;
    float sx, sy, sw, sh;
    float lx, ly;
    float ax, ay;
};

// run builds a tree, steps the frames itself and fills the vector with the objects to record, in
// the order of the table's rows. Each object listed must have a RectTransform, since RunCase reads
// its anchored position without a check.
struct Case {
    const char* name;
    std::function<void(TestDriver&, std::vector<GameObject*>&)> run;
};

RectTransform* RT(GameObject* g) { return g->GetComponent<RectTransform>(); }

// Fills the parent less the given insets: offMin is added to its lower left corner and offMax to
// its upper right, so insets on the right and top are negative. The anchors are set first because
// the offsets are measured from them. The Image puts the object in the draw list, without which
// its screen rect would not be recorded.
GameObject* Stretch(const char* name, Transform* parent, Vec2 offMin, Vec2 offMax) {
    auto* go = NewUiObject(name, parent);
    auto* rt = RT(go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetOffsetMin(offMin);
    rt->SetOffsetMax(offMax);
    go->AddComponent<Image>();
    return go;
}

const std::vector<Case>& Cases() {
    // The expected rows carry object names but no case name, so a case and its results can be
    // matched by position only. Inserting, removing or moving a case needs the same change in the
    // table.
    static const std::vector<Case> cases = {
        {"centre box at 1280x720",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* b = Box("b", &c->transform(), {30, -20}, {200, 100});
             b->AddComponent<Image>();
             d.Frame();
             // The canvas object draws nothing itself, so its screen rect stays at -1; its row
             // pins the local and anchored positions. The box is centred at (640 + 30, 360 - 20),
             // so its rect starts at (570, 290).
             out = {c->gameObject(), b};
         }},
        {"stretch with offsets at 1920x1080",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             // Set before the canvas is made. The scale is 1080 / 720 = 1.5, so the canvas is 1280
             // by 720 units; the stretched rect is 1240 by 660 units at (10, 20), or 1860 by 990
             // pixels at (15, 30).
             backend::SetScreenSize(1920, 1080);
             auto* c = MakeCanvas();
             auto* s = Stretch("s", &c->transform(), {10, 20}, {-30, -40});
             d.Frame();
             out = {c->gameObject(), s};
         }},
        {"nested corners and pivots",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* p = Stretch("p", &c->transform(), {100, 50}, {-100, -50});
             // The pivot is changed after the offsets have placed the rect, here and for g below.
             // That order is part of what the case pins, so these calls should not be moved ahead
             // of Stretch.
             RT(p)->SetPivot({0, 1});
             auto* k = NewUiObject("k", &p->transform());
             RT(k)->SetAnchorMin({0, 1});
             RT(k)->SetAnchorMax({0, 1});
             RT(k)->SetPivot({0, 1});
             RT(k)->SetAnchoredPosition({15, -25});
             RT(k)->SetSizeDelta({300, 120});
             k->AddComponent<Image>();
             auto* g = Stretch("g", &k->transform(), {5, 5}, {-5, -5});
             RT(g)->SetPivot({0.25f, 0.75f});
             d.Frame();
             out = {p, k, g};
         }},
        {"moved transform becomes the anchored position",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* b = Box("b", &c->transform(), {0, 0}, {50, 50});
             b->AddComponent<Image>();
             d.Frame();
             // The frame before this has already placed the box, so the pass has to notice the
             // moved transform and carry it over to the anchored position. Both fractions are
             // exact in a float.
             b->transform().SetLocalPosition({123.5f, -45.25f, 0});
             d.Frame();
             out = {b};
         }},
        {"both moved: the anchored position wins",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* b = Box("b", &c->transform(), {10, 10}, {50, 50});
             b->AddComponent<Image>();
             d.Frame();
             // No frame runs between this write and the next, so one pass meets both changes and
             // has to choose between them.
             b->transform().SetLocalPosition({300, 300, 0});
             RT(b)->SetAnchoredPosition({-60, 70});
             d.Frame();
             out = {b};
         }},
        {"plain object between UI objects",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* mid = GameObject::Create("mid", &c->transform());
             mid->transform().SetLocalPosition({40, 30, 0});
             auto* s = Stretch("s", &mid->transform(), {0, 0}, {0, 0});
             auto* b = Box("b", &mid->transform(), {10, 0}, {20, 20});
             b->AddComponent<Image>();
             d.Frame();
             // The plain object in the middle is left out of the list, as RunCase needs a
             // RectTransform on what it records; its effect shows in the positions of its two
             // children.
             out = {s, b};
         }},
        {"scaled parent",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {100, 0}, {200, 200});
             p->AddComponent<Image>();
             // The child is square with equal offsets on both axes, so in its own setup nothing
             // tells x from y; this unequal scale on the parent does.
             p->transform().SetLocalScale({2, 0.5f, 1});
             auto* k = Box("k", &p->transform(), {25, 25}, {40, 40});
             k->AddComponent<Image>();
             d.Frame();
             out = {p, k};
         }},
        {"screen size and match change between frames",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             c->matchWidthOrHeight = 0.5f;
             auto* s = Stretch("s", &c->transform(), {20, 20}, {-20, -20});
             auto* b = Box("b", &s->transform(), {-50, 40}, {80, 60});
             b->AddComponent<Image>();
             d.Frame();
             // Each change gets a frame of its own over rects that are already laid out, so values
             // kept from an earlier size would show. Only the state after the third frame is
             // recorded.
             backend::SetScreenSize(800, 600);
             d.Frame();
             c->matchWidthOrHeight = 0;
             d.Frame();
             out = {c->gameObject(), s, b};
         }},
        {"horizontal group with a fitter",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* row = Box("row", &c->transform(), {0, 100}, {10, 80});
             // With the pivot on the left edge, the row keeps that edge in place while the fitter
             // changes its width.
             RT(row)->SetPivot({0, 0.5f});
             auto* g = row->AddComponent<HorizontalLayoutGroup>();
             g->spacing = 7;
             // Four different values, so that mixing up two sides changes the pinned numbers.
             g->padding = {3, 4, 5, 6};
             g->childAlignment = TextAnchor::MiddleCenter;
             row->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
             std::vector<GameObject*> kids;
             for (int i = 0; i < 3; ++i) {
                 auto* k = Box(("k" + std::to_string(i)).c_str(), &row->transform(), {0, 0},
                               {30.f + 10.f * static_cast<float>(i), 20});
                 k->AddComponent<Image>();
                 kids.push_back(k);
             }
             d.Frame();
             // The children are 30, 40 and 50 wide. Without the middle one the content shrinks
             // from 30 + 7 + 40 + 7 + 50 = 134 to 30 + 7 + 50 = 87 plus padding, and the last
             // child has to move up to the first.
             kids[1]->SetActive(false);
             d.Frame();
             out = {row, kids[0], kids[2]};
         }},
        {"grid in a scaled canvas",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             backend::SetScreenSize(1024, 768);
             auto* c = MakeCanvas();
             auto* grid = Stretch("grid", &c->transform(), {50, 50}, {-50, -50});
             auto* g = grid->AddComponent<GridLayoutGroup>();
             g->cellSize = {100, 60};
             g->spacing = {4, 6};
             g->startCorner = GridLayoutGroup::Corner::LowerRight;
             // A Box has no graphic of its own; the Image is what gets each cell a screen rect.
             // The 1 by 1 size is a placeholder for the group's cell size.
             for (int i = 0; i < 5; ++i) Box(("c" + std::to_string(i)).c_str(), &grid->transform(), {0, 0}, {1, 1})->AddComponent<Image>();
             d.Frame();
             out = {grid};
             // Rows follow child order after the grid's own row. The children are held by smart
             // pointers, hence get().
             for (auto& ch : grid->transform().children()) out.push_back(ch.get());
         }},
        {"nested canvas draws with its root",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* inner = Box("inner", &c->transform(), {-100, 50}, {400, 300});
             // A canvas below another is not a root, so b has to come into the draw list through
             // the outer one. This object has no graphic, so its own screen rect stays at -1.
             inner->AddComponent<Canvas>();
             auto* b = Box("b", &inner->transform(), {20, 20}, {60, 60});
             b->AddComponent<Image>();
             d.Frame();
             out = {inner, b};
         }},
        {"re-parent keeping the world position",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* a = Box("a", &c->transform(), {-200, 0}, {100, 100});
             auto* b = Box("b", &c->transform(), {200, 100}, {100, 100});
             auto* k = Box("k", &a->transform(), {10, 10}, {20, 20});
             k->AddComponent<Image>();
             d.Frame();
             // Keeping the world position means the anchored position must change: k is at (-190,
             // 10) from the canvas centre and its new parent at (200, 100), so it becomes (-390,
             // -90).
             k->transform().SetParent(&b->transform());
             d.Frame();
             out = {a, b, k};
         }},
        {"changes while hidden show when shown",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* p = Stretch("p", &c->transform(), {0, 0}, {0, 0});
             auto* k = Box("k", &p->transform(), {5, 5}, {30, 30});
             k->AddComponent<Image>();
             d.Frame();
             p->SetActive(false);
             d.Frame();
             RT(p)->SetOffsetMin({100, 100});
             RT(k)->SetAnchoredPosition({-40, 12});
             // A frame passes while the changed objects are still hidden. A pass that skipped them
             // but counted their changes as handled would show the old rects once they are
             // switched on.
             d.Frame();
             p->SetActive(true);
             d.Frame();
             out = {p, k};
         }},
        {"anchors and size changed by code between frames",
         [](TestDriver& d, std::vector<GameObject*>& out) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {0, 0}, {400, 300});
             p->AddComponent<Image>();
             auto* k = Stretch("k", &p->transform(), {10, 10}, {-10, -10});
             d.Frame();
             RT(p)->SetSizeDelta({600, 200});
             RT(k)->SetAnchorMin({0.5f, 0});
             RT(k)->SetPivot({1, 0});
             d.Frame();
             // Changes the width only; the height of 200 set before the last frame stays, so the
             // panel ends as 250 by 200 around the centre, and its stretched child has to follow
             // both resizes.
             RT(p)->SetSizeWithCurrentAnchors(Axis::Horizontal, 250);
             d.Frame();
             out = {p, k};
         }},
    };
    return cases;
}

std::vector<Seen> RunCase(const Case& c) {
    TestDriver d;
    std::vector<GameObject*> objs;
    c.run(d, objs);
    std::vector<Seen> out;
    // Built once, after the case's last frame, and searched for each object.
    const auto items = BuildUiDrawList();
    for (GameObject* g : objs) {
        // The -1 values mean that the object is not in the draw list, which keeps it apart from an
        // object drawn at zero.
        Seen s{g->name, -1, -1, -1, -1, 0, 0, 0, 0};
        for (const auto& it : items)
            if (it.object == g) {
                s.sx = it.screenRect.x, s.sy = it.screenRect.y, s.sw = it.screenRect.w, s.sh = it.screenRect.h;
                break;
            }
        s.lx = g->transform().localPosition().x, s.ly = g->transform().localPosition().y;
        s.ax = RT(g)->anchoredPosition().x, s.ay = RT(g)->anchoredPosition().y;
        out.push_back(s);
    }
    // The screen size outlives the driver, and cases that don't set one count on 1280 by 720.
    backend::SetScreenSize(1280, 720);
    return out;
}

// Exact values, as the UI gave them before its pass was reworked.
const std::vector<std::vector<Seen>>& Expected() {
    // The include below is pasted in as the body of this initialiser, so it may hold only braced
    // lists: one per case in the order of Cases(), each with one row per recorded object.
    static const std::vector<std::vector<Seen>> e = {
#include "tests/engine/core/UiRectTable.inc"
    };
    return e;
}

TEST(UiRectTableTest, EveryCaseGivesThePinnedRectsAndPositions) {
    uitest::CheckPinned(
        "UI_RECT_TABLE_PRINT", Cases(), Expected(), RunCase,
        [](const Seen& s) {
            // Hexadecimal floats keep each value to the last bit, and the row can be pasted into
            // the table as it is printed; 123.5 comes out as 0x1.eep+6. A decimal format with
            // fewer digits could fail the exact comparison below.
            std::printf("  {\"%s\", %a, %a, %a, %a, %a, %a, %a, %a},\n", s.name.c_str(), s.sx, s.sy, s.sw, s.sh, s.lx, s.ly,
                        s.ax, s.ay);
        },
        [](const Seen& got, const Seen& want) {
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got.name, want.name);
            // Compared exactly, not with a tolerance: a change in the order of the arithmetic that
            // alters the last bit fails here. EXPECT rather than ASSERT lets one run report all
            // fields that differ.
            EXPECT_EQ(got.sx, want.sx);
            EXPECT_EQ(got.sy, want.sy);
            EXPECT_EQ(got.sw, want.sw);
            EXPECT_EQ(got.sh, want.sh);
            EXPECT_EQ(got.lx, want.lx);
            EXPECT_EQ(got.ly, want.ly);
            EXPECT_EQ(got.ax, want.ax);
            EXPECT_EQ(got.ay, want.ay);
        });
}

}  // namespace
