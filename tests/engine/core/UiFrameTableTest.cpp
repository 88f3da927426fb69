// What game code sees of rects across frames, pinned to exact values: the fields as Update finds
// them (before it asks anything), what size and screen-rect queries give, and the fields as each
// frame leaves them. Changes come between frames, at the end of a frame, in the frame's routines,
// from tweens and from Update itself, so each of the UI's syncs has something to bring in step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/backend_io.h"
#include "engine/core/render.h"
#include "engine/core/tween.h"
#include "tests/engine/core/UiTestUtil.h"

using namespace eng;
using namespace uitest;

namespace {

// One reading: local position and anchored position as they stood, then (when asked) size and
// screen rect; -1 where nothing was asked.
struct Row {
    // Object name (or value tag), phase tag and frame number joined by spaces, such as "k u 3" for
    // k as Update found it in frame 3. It is compared too, so renaming an object or tag changes
    // the pinned table.
    std::string label;
    // By index: 0-1 local x and y, 2-3 anchored x and y, 4-5 size, 6-9 screen rect x, y, width and
    // height. A Value row puts its number in 0 and leaves -1 in the rest.
    float v[10];
};

// The result is used without a null check, so pass only objects that carry a RectTransform. Plain
// objects such as "holder" and "mid" are never handed to it or to Rec.
RectTransform* RT(GameObject* g) { return g->GetComponent<RectTransform>(); }

// Collects the rows of one case in the order they are read. Update hooks and the case body write
// to the same list, so for each frame the "u" rows come before the "end" rows, and that order is
// part of what is pinned.
class Rec {
public:
    explicit Rec(TestDriver& d) : d_(d) {}
    std::vector<Row> rows;
    int frame = 0;

    // Fields only: asking a rect brings it in step, which would hide a missing sync.
    void Raw(const char* tag, std::initializer_list<GameObject*> objs) {
        for (GameObject* g : objs) rows.push_back(RawRow(g, tag));
    }
    // Fields of all first, then the queries.
    void Asked(const char* tag, std::initializer_list<GameObject*> objs) {
        // Remembers where this batch starts, so that the second loop can fill in the rows of the
        // first by index. Querying inside the first loop would let one object's query bring later
        // objects in step before their fields were read.
        const size_t first = rows.size();
        for (GameObject* g : objs) rows.push_back(RawRow(g, tag));
        size_t i = first;
        for (GameObject* g : objs) {
            const Vec2 s = RT(g)->size();
            const Rect r = RT(g)->screenRect();
            float* v = rows[i++].v;
            v[4] = s.x, v[5] = s.y, v[6] = r.x, v[7] = r.y, v[8] = r.w, v[9] = r.h;
        }
    }
    void Value(const char* tag, float x) {
        Row r{std::string(tag) + " " + std::to_string(frame), {x, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
        rows.push_back(r);
    }
    // A frame, then the fields of objs as it left them.
    void Frame(std::initializer_list<GameObject*> objs = {}) {
        // Counted up before the frame runs, so hooks called inside it label their rows with the
        // same number as the "end" rows that follow.
        ++frame;
        d_.Frame();
        Raw("end", objs);
    }
    TestDriver& driver() { return d_; }

private:
    // Reads the stored fields only. The z of the local position is not kept, so a change in depth
    // alone would not show in any row.
    Row RawRow(GameObject* g, const char* tag) const {
        const Vec3 lp = g->transform().localPosition();
        const Vec2 ap = RT(g)->anchoredPosition();
        return {g->name + " " + tag + " " + std::to_string(frame), {lp.x, lp.y, ap.x, ap.y, -1, -1, -1, -1, -1, -1}};
    }
    TestDriver& d_;
};

// Calls its hooks in Update, in the frame's routines (after Update) and at the end of the frame.
class Hooks : public Component {
public:
    // Each may stay empty and may be set after the component is added: they are tested at every
    // call, since calling an empty std::function throws. The cases' lambdas refer to locals of the
    // case, so no frame may run once the case has returned.
    std::function<void()> update, framePhase, endOfFrame;
    void Start() override {
        StartCoroutine(FramePhase());
        StartCoroutine(EndPhase());
    }
    void Update() override {
        if (update) update();
    }

private:
    Routine FramePhase() {
        for (;;) {
            // Waits before the first call as well, so the hook does not run from within Start.
            co_await NextFrame();
            if (framePhase) framePhase();
        }
    }
    Routine EndPhase() {
        for (;;) {
            co_await EndOfFrame();
            if (endOfFrame) endOfFrame();
        }
    }
};

// Adding the hooks to the canvas object keeps Update running when a case switches off a panel
// below it.
Hooks* HooksOn(Canvas* c) { return c->gameObject()->AddComponent<Hooks>(); }

// Anchors and pivot share one point, so pos is the offset from the parent's corner to the same
// corner of the rect. With anchor {1, 1} and pos {-10, -10} the rect's top-right corner sits 10
// units in from the parent's top-right corner.
GameObject* Corner(const char* name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* go = NewUiObject(name, parent);
    auto* rt = RT(go);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    go->AddComponent<Image>();
    return go;
}

// Follows the parent's size, with the offsets as insets from the lower-left and upper-right
// corners. Offsets {5, 5} and {-5, -5} in a 300 x 200 parent give 290 x 190. Stretch comes first
// because the offsets are measured from the anchors.
GameObject* Filler(const char* name, Transform* parent, Vec2 offMin, Vec2 offMax) {
    auto* go = NewUiObject(name, parent);
    auto* rt = RT(go);
    rt->Stretch();
    rt->SetOffsetMin(offMin);
    rt->SetOffsetMax(offMax);
    go->AddComponent<Image>();
    return go;
}

struct Case {
    const char* name;
    std::function<void(Rec&)> run;
};

// The pinned tables carry no case names, so a case and its table belong together by position
// alone. Adding, removing or reordering a case here needs the same change in the table, and so
// does any added or dropped reading.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"fields set between frames reach Update",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {-100, 50}, {300, 200});
             auto* k = Corner("k", &p->transform(), {1, 1}, {-10, -10}, {40, 40});
             auto* f = Filler("f", &p->transform(), {5, 5}, {-5, -5});
             // Raw and not Asked, so that a sync missed before Update shows up as stale fields
             // instead of being repaired by the reading.
             HooksOn(c)->update = [&r, p, k, f] { r.Raw("u", {p, k, f}); };
             r.Frame({p, k, f});
             r.Frame({p, k, f});
             RT(p)->SetAnchoredPosition({60, -30});
             r.Frame({p, k, f});
             // Only the width changes, 300 to 410 about the centre. The right edge moves 55 units
             // in p's space, so k, pinned to the top-right corner, has to follow by 55, and f has
             // to widen by 110, though neither was written to.
             Vec2 sd = RT(p)->sizeDelta();
             sd.x = 410;
             RT(p)->SetSizeDelta(sd);
             r.Frame({p, k, f});
             RT(k)->SetPivot({0.5f, 0.5f});
             RT(f)->SetAnchorMin({0.25f, 0});
             r.Frame({p, k, f});
             // Nothing changed before this frame: the fields have to stay exactly as the last one
             // left them.
             r.Frame({p, k, f});
         }},
        {"a move at the end of a frame reaches the next Update",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {0, 0}, {200, 200});
             auto* k = Corner("k", &p->transform(), {0, 0}, {10, 20}, {30, 30});
             auto* h = HooksOn(c);
             h->update = [&r, p, k] { r.Raw("u", {p, k}); };
             int n = 0;
             // Here n counts calls of the hook. Each write gets a call of its own, so the next
             // Update shows the effect of one change at a time: the child's local position, then
             // the parent's, then the child's anchored position.
             h->endOfFrame = [&n, p, k] {
                 ++n;
                 // k's anchor is p's lower-left corner, (-100, -100) in p's space, so this local
                 // position corresponds to an anchored position of (22.75, 113.5). The fractions
                 // are exact in binary and add no rounding.
                 if (n == 2) k->transform().SetLocalPosition({-77.25f, 13.5f, 4});
                 if (n == 3) p->transform().SetLocalPosition({321, -123, 0});
                 if (n == 4) RT(k)->SetAnchoredPosition({1, 2});
             };
             for (int i = 0; i < 6; ++i) r.Frame({p, k});
         }},
        {"a move in the frame's routines shows after the late phase",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* k = Box("k", &c->transform(), {5, 5}, {60, 60});
             auto* q = Box("q", &k->transform(), {1, 1}, {10, 10});
             auto* h = HooksOn(c);
             h->update = [&r, k, q] { r.Raw("u", {k, q}); };
             int n = 0;
             h->framePhase = [&n, k, q] {
                 ++n;
                 // k is anchored and pivoted at the centre, so its local and anchored positions
                 // carry the same numbers once in step. The next call goes the other way and
                 // writes the anchored position of the child q.
                 if (n == 2) k->transform().SetLocalPosition({200.5f, -100.25f, 0});
                 if (n == 3) RT(q)->SetAnchoredPosition({-3, 3});
             };
             for (int i = 0; i < 5; ++i) r.Frame({k, q});
         }},
        {"tweens move and scale rects over frames",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {-200, 0}, {100, 100});
             auto* k = Corner("k", &p->transform(), {1, 0}, {-5, 5}, {20, 20});
             // Asks for rects as well, because a row holds no scale: k's scaling can only be seen
             // in its screen rect.
             HooksOn(c)->update = [&r, p, k] { r.Asked("u", {p, k}); };
             r.Frame({p, k});
             TweenMoveTo(p, {150, 75, 0}, 0.1f);
             TweenScaleTo(k, {2, 0.5f, 1}, 0.05f);
             // The scale tween lasts half as long as the move, so the later frames cover a moving
             // parent over a child whose own tween has ended.
             for (int i = 0; i < 9; ++i) r.Frame({p, k});
             r.Asked("after", {p, k});
         }},
        {"screen and scaler changes between frames",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* f = Filler("f", &c->transform(), {20, 30}, {-40, -50});
             auto* k = Corner("k", &f->transform(), {1, 0}, {-8, 8}, {64, 32});
             auto* b = Corner("b", &c->transform(), {0, 1}, {12, -12}, {100, 50});
             HooksOn(c)->update = [&r, f, k, b] { r.Raw("u", {f, k, b}); };
             r.Frame({f, k, b});
             // No rect is written here: the new size has to reach f, k and b through the canvas.
             backend::SetScreenSize(1920, 1080);
             r.Frame({f, k, b});
             r.Asked("q", {f, k, b});
             backend::SetScreenSize(1000, 800);
             r.Frame({f, k, b});
             c->matchWidthOrHeight = 0.25f;
             r.Frame({f, k, b});
             // At 1000 x 800 this reference gives a width ratio of 1.25 and a height ratio of
             // 1.33, so with the match at 0.25 the weighting between the two matters.
             c->referenceResolution = {800, 600};
             r.Frame({f, k, b});
             r.Asked("q", {f, k, b});
         }},
        {"sizes asked right after a change, outside frames",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Filler("p", &c->transform(), {100, 100}, {-100, -100});
             auto* k = Filler("k", &p->transform(), {10, 10}, {-10, -10});
             auto* g = Corner("g", &k->transform(), {0.5f, 1}, {0, -4}, {50, 20});
             // No frame has run yet, so the queries themselves have to bring the chain p, k, g in
             // step. The same holds for each reading below until the one Frame call.
             r.Asked("q", {p, k, g});
             Vec2 a = RT(p)->anchorMin();
             // p now spans only the upper half of the canvas. At a canvas height of 720 its height
             // goes from 520 to 360 - 200 = 160, and that of k from 500 to 140, while g keeps its
             // fixed 20.
             a.y = 0.5f;
             RT(p)->SetAnchorMin(a);
             r.Asked("q", {p, k, g});
             backend::SetScreenSize(1600, 720);
             r.Asked("q", {p, k, g});
             c->matchWidthOrHeight = 0;
             r.Asked("q", {p, k, g});
             // Sets g's height alone, and the next line changes the parent k before anything is
             // read, so one query has to take in changes at two levels.
             RT(g)->SetSizeWithCurrentAnchors(Axis::Vertical, 33);
             RT(k)->SetOffsetMax({-30, -2});
             r.Asked("q", {p, k, g});
             g->transform().SetLocalPosition({7, 9, 0});
             r.Asked("q", {p, k, g});
             p->transform().SetLocalScale({0.5f, 2, 1});
             r.Asked("q", {p, k, g});
             r.Frame({p, k, g});
             r.Asked("q", {p, k, g});
         }},
        {"changes made in Update and asked at once",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {0, 0}, {300, 300});
             auto* k = Filler("k", &p->transform(), {0, 0}, {0, -100});
             auto* g = Corner("g", &k->transform(), {1, 1}, {0, 0}, {10, 10});
             // Three readings in one Update: what the last frame left, the state after p grew by
             // 25 (325, 350, then 375 wide), and the state after g moved. The queries may not
             // serve a size remembered from earlier in the same Update.
             HooksOn(c)->update = [&r, p, k, g] {
                 r.Asked("before", {p, k, g});
                 Vec2 sd = RT(p)->sizeDelta();
                 sd.x = sd.x + 25;
                 RT(p)->SetSizeDelta(sd);
                 r.Asked("grown", {p, k, g});
                 // The frame number makes the written x differ each time (1, 2, 3), so each frame
                 // brings a real change.
                 g->transform().SetLocalPosition({static_cast<float>(r.frame), -1, 0});
                 r.Asked("moved", {p, k, g});
             };
             for (int i = 0; i < 3; ++i) r.Frame({p, k, g});
         }},
        {"re-parenting at the end of a frame and between frames",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* a = Box("a", &c->transform(), {-300, 0}, {200, 200});
             auto* b = Corner("b", &c->transform(), {1, 1}, {-50, -50}, {120, 80});
             auto* k = Corner("k", &a->transform(), {0, 0}, {15, 25}, {20, 20});
             auto* h = HooksOn(c);
             h->update = [&r, a, b, k] { r.Raw("u", {a, b, k}); };
             int n = 0;
             h->endOfFrame = [&n, b, k] {
                 // After this k's anchor {0, 0} means the corner of the 120 x 80 rect b and no
                 // longer that of the 200 x 200 rect a. The move back below happens between frames
                 // and passes false as the second argument, where this call uses the default.
                 if (++n == 2) k->transform().SetParent(&b->transform());
             };
             for (int i = 0; i < 3; ++i) r.Frame({a, b, k});
             k->transform().SetParent(&a->transform(), false);
             r.Frame({a, b, k});
             r.Frame({a, b, k});
             r.Asked("q", {a, b, k});
         }},
        {"activation between frames",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {40, 40}, {200, 100});
             auto* k = Corner("k", &p->transform(), {0, 1}, {3, -3}, {30, 30});
             HooksOn(c)->update = [&r, p, k] { r.Raw("u", {p, k}); };
             r.Frame({p, k});
             p->SetActive(false);
             r.Frame({p, k});
             // Written while p is inactive. Rows are still recorded for inactive objects, so the
             // table pins the fields both before and after p is switched on again.
             RT(p)->SetSizeDelta({260, 140});
             RT(k)->SetAnchoredPosition({9, -9});
             r.Frame({p, k});
             p->SetActive(true);
             r.Frame({p, k});
             k->SetActive(false);
             // Here the child alone is inactive and is moved through its transform, so its
             // anchored position has to be worked out from the local one, not the other way round
             // as above.
             k->transform().SetLocalPosition({-1, -2, 0});
             r.Frame({p, k});
             k->SetActive(true);
             r.Frame({p, k});
         }},
        {"a layout that comes out the same each frame, then a longer label",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* col = Corner("col", &c->transform(), {0, 1}, {20, -20}, {200, 10});
             auto* g = col->AddComponent<VerticalLayoutGroup>();
             g->spacing = 4;
             g->padding = {6, 6, 6, 6};
             g->childControlWidth = true;
             g->childControlHeight = true;
             // The fitter replaces the height of 10 given above by padding, children and spacing:
             // 6 + l0 + 4 + l1 + 6, or 16 more than the two labels.
             col->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
             auto* l0 = NewUiObject("l0", &col->transform());
             auto* t0 = l0->AddComponent<Text>();
             t0->fontSize = 20;
             t0->text = "one";
             auto* l1 = NewUiObject("l1", &col->transform());
             auto* t1 = l1->AddComponent<Text>();
             t1->fontSize = 30;
             t1->text = "two";
             HooksOn(c)->update = [&r, col, l0, l1] { r.Raw("u", {col, l0, l1}); };
             for (int i = 0; i < 3; ++i) r.Frame({col, l0, l1});
             // Only the text changes, yet l0 gets a taller second line, l1 has to move down and
             // the column has to grow. A sync that looked for written rects alone would miss this.
             t0->text = "one<size=44>\nand more</size>";
             r.Frame({col, l0, l1});
             r.Frame({col, l0, l1});
             r.Asked("q", {col, l0, l1});
         }},
        {"two canvases, one changing",
         [](Rec& r) {
             auto* c1 = MakeCanvas("C1", 0);
             auto* c2 = MakeCanvas("C2", 5);
             auto* a = Corner("a", &c1->transform(), {0, 0}, {10, 10}, {50, 50});
             auto* b = Corner("b", &c2->transform(), {1, 1}, {-10, -10}, {50, 50});
             HooksOn(c1)->update = [&r, a, b] { r.Raw("u", {a, b}); };
             r.Frame({a, b});
             // Only the second canvas changes, so a's fields have to stay the same. The screen
             // size set below then concerns both canvases, while the match set there concerns only
             // c2.
             RT(b)->SetAnchoredPosition({-100, -60});
             r.Frame({a, b});
             c2->matchWidthOrHeight = 0;
             backend::SetScreenSize(1280, 1024);
             r.Frame({a, b});
             r.Asked("q", {a, b});
         }},
        {"a canvas under a moving plain object",
         [](Rec& r) {
             auto* holder = GameObject::Create("holder");
             holder->transform().SetLocalPosition({30, 40, 0});
             holder->transform().SetLocalScale({2, 2, 1});
             // Built by hand, as the canvas needs a parent here. The holder has no rect of its
             // own, so its moves and scales reach k only through the plain transforms above the
             // canvas.
             auto* go = NewUiObject("Canvas", &holder->transform());
             auto* c = go->AddComponent<Canvas>();
             auto* k = Corner("k", &c->transform(), {0.5f, 0.5f}, {25, -25}, {80, 40});
             HooksOn(c)->update = [&r, k] { r.Asked("u", {k}); };
             r.Frame({go, k});
             holder->transform().SetLocalPosition({-60, 10, 0});
             r.Frame({go, k});
             holder->transform().SetLocalScale({0.5f, 4, 1});
             r.Frame({go, k});
             r.Frame({go, k});
         }},
        {"a press lands where the rect went after the late phase",
         [](Rec& r) {
             auto* c = MakeCanvas();
             int clicks = 0, misses = 0;
             auto* b = MakeButton("b", &c->transform(), {-400, 0}, {80, 80}, &clicks);
             MakeButton("bg", &c->transform(), {0, 0}, {1280, 720}, &misses);
             // bg was made later and fills the screen, so it would cover b without this. A tap
             // that misses b then lands on bg and is counted in misses.
             b->transform().SetAsLastSibling();
             auto* h = HooksOn(c);
             int n = 0;
             h->endOfFrame = [&n, b] {
                 // The centre of b goes to screen (940, 560), so it spans 900..980 by 520..600. A
                 // hit test still using the old place around (240, 360) would give the tap below
                 // to bg.
                 if (++n == 2) RT(b->gameObject())->SetAnchoredPosition({300, 200});
             };
             r.Frame();
             r.Frame();
             Tap(r.driver(), {640 + 300, 360 + 200});
             // Tap drives the frames through the driver and not through Rec::Frame, so the count
             // is moved on by hand. The Value rows are labelled 4 here and 6 after the second tap.
             r.frame += 2;
             r.Value("clicks", static_cast<float>(clicks));
             r.Value("misses", static_cast<float>(misses));
             b->transform().SetLocalPosition({-200, -100, 0});
             Tap(r.driver(), {640 - 200, 360 - 100});
             r.frame += 2;
             r.Value("clicks", static_cast<float>(clicks));
             r.Value("misses", static_cast<float>(misses));
         }},
        {"a pivot changed alone between frames",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {30, -20}, {240, 160});
             auto* k = Corner("k", &p->transform(), {1, 0}, {-6, 6}, {24, 24});
             auto* m = Box("m", &p->transform(), {0, 0}, {10, 10});
             HooksOn(c)->update = [&r, p, k, m] { r.Raw("u", {p, k, m}); };
             r.Frame({p, k, m});
             // Local positions of children are measured from the parent's pivot. Moving it from
             // the centre to the top-left corner shifts k's anchor point in p's space from (120,
             // -80) to (240, -160) and the centre, where m sits, from (0, 0) to (120, -80),
             // although p's size is unchanged.
             RT(p)->SetPivot({0, 1});
             r.Frame({p, k, m});
             RT(k)->SetPivot({0.25f, 0.5f});
             r.Frame({p, k, m});
             r.Asked("q", {p, k, m});
         }},
        {"a plain object between rects moves",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* p = Box("p", &c->transform(), {-50, 50}, {300, 300});
             auto* mid = GameObject::Create("mid", &p->transform());
             mid->transform().SetLocalPosition({10, 20, 0});
             auto* k = Corner("k", &mid->transform(), {0, 0}, {4, 4}, {40, 20});
             auto* h = HooksOn(c);
             // Moving mid or p leaves k's own local fields alone, so the screen rect has to be
             // asked for to see the moves and the scale of the objects above it.
             h->update = [&r, k] { r.Asked("u", {k}); };
             int n = 0;
             h->endOfFrame = [&n, mid, p] {
                 ++n;
                 if (n == 2) mid->transform().SetLocalPosition({-35.5f, 12.25f, 0});
                 if (n == 3) mid->transform().SetLocalScale({1.5f, 0.75f, 1});
                 if (n == 4) RT(p)->SetAnchoredPosition({80, -10});
             };
             for (int i = 0; i < 6; ++i) r.Frame({k});
         }},
        {"a sibling destroyed under a row",
         [](Rec& r) {
             auto* c = MakeCanvas();
             auto* row = Box("row", &c->transform(), {0, 0}, {400, 50});
             auto* g = row->AddComponent<HorizontalLayoutGroup>();
             g->childControlWidth = true;
             g->childForceExpandWidth = true;
             auto* k0 = Box("k0", &row->transform(), {0, 0}, {10, 10});
             auto* k1 = Box("k1", &row->transform(), {0, 0}, {10, 10});
             auto* k2 = Box("k2", &row->transform(), {0, 0}, {10, 10});
             // Leaves out k1 from the start, because this hook keeps running after k1 is
             // destroyed. The lists passed to Frame drop it for the same reason.
             HooksOn(c)->update = [&r, k0, k2] { r.Raw("u", {k0, k2}); };
             r.Frame({k0, k1, k2});
             // The two children left have to share the 400 units that three shared before, without
             // any rect having been written.
             Destroy(k1);
             r.Frame({k0, k2});
             r.Frame({k0, k2});
             r.Asked("q", {k0, k2});
         }},
    };
    return cases;
}

std::vector<Row> RunCase(const Case& c) {
    TestDriver d;
    Rec r(d);
    c.run(r);
    // Cases change the screen size, which lives in the backend and not in the driver. Setting it
    // back lets the next case start from 1280 x 720, the size its coordinates assume.
    backend::SetScreenSize(1280, 720);
    // rows is a member of a local, so without std::move it would be copied.
    return std::move(r.rows);
}

// Exact values, as the UI gave them before rect sizes were cached and syncs skipped.
const std::vector<std::vector<Row>>& Expected() {
    // The included file is pasted between these braces, so it may hold nothing but initializers:
    // one braced list of rows per case, in the order of Cases().
    static const std::vector<std::vector<Row>> e = {
#include "tests/engine/core/UiFrameTable.inc"
    };
    return e;
}

TEST(UiFrameTableTest, EveryCaseSeesThePinnedFieldsAndRects) {
    uitest::CheckPinned(
        "UI_FRAME_TABLE_PRINT", Cases(), Expected(), RunCase,
        [](const Row& row) {
            // Prints a row as an initializer that can go straight into the table. %a writes
            // hexadecimal floats, which keep each value exactly: 0.5 comes out as 0x1p-1.
            std::printf("  {\"%s\", {", row.label.c_str());
            for (int k = 0; k < 10; ++k) std::printf("%s%a", k ? ", " : "", row.v[k]);
            std::printf("}},\n");
        },
        [](const Row& got, const Row& want) {
            SCOPED_TRACE(want.label);
            EXPECT_EQ(got.label, want.label);
            // Compared with no tolerance, so a change in the order of arithmetic that alters the
            // last bit fails too. EXPECT and not ASSERT lets all ten values of a row be reported,
            // with the trace naming the row.
            for (int j = 0; j < 10; ++j) EXPECT_EQ(got.v[j], want.v[j]) << "value " << j;
        });
}

}  // namespace
