/*
 * Works out where UI rects sit on screen and keeps transforms in step with their anchored
 * positions. A query such as screenRect() climbs the parent rects to the root canvas, places that
 * canvas from the screen size and its scaler, then positions each rect against its parent on the
 * way back down. Sizes, links and screen rects are kept until a shared counter or a scaler input
 * differs, so anchors, pivots, positions and size deltas must change through the setters that
 * raise those counters. Canvases also enter themselves in one shared list, while the group queries
 * walk the parents afresh on each call.
 */
#include "engine/core/ui_rect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/ui.h"

namespace eng {

// ---------- UiBehaviour ----------

UiBehaviour::UiBehaviour() { Ui::Install(); }
// Copying bypasses the default constructor, so the hook has to be requested here as well.
UiBehaviour::UiBehaviour(const UiBehaviour& o) : Component(o) { Ui::Install(); }

RectTransform* UiBehaviour::rectTransform() const { return RectOf(gameObject()); }

GameObject* NewUiObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<RectTransform>();
    return go;
}

RectTransform* RectOf(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

// ---------- Canvas ----------

namespace {
// Climbs to the very top instead of stopping at the first hit, so the outermost canvas wins: for
// canvas A holding canvas B holding go, the answer is A. A canvas on go itself counts too.
const Canvas* RootCanvasOf(const GameObject* go) {
    const Canvas* found = nullptr;
    for (const GameObject* g = go; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        if (auto* c = g->GetComponent<Canvas>()) found = c;
    return found;
}
GameObject* ParentObject(const GameObject* go) {
    Transform* p = go->transform().parent();
    return p ? p->gameObject() : nullptr;
}
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

namespace {
// A gone canvas leaves a hole until the list is next read, as colliders do.
bool gCanvasesHoled = false;
// A function-local static is built on first use, so a canvas made during static initialisation
// elsewhere still finds the list ready.
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> c;
    return c;
}
}  // namespace

Canvas::Canvas() {
    slot_ = Canvases().size();
    Canvases().push_back(this);
}
// The settings are listed by hand, so a new public field must be added here to survive a copy. The
// slot and the cached root and scale are deliberately not copied: the copy has its own place in
// the list and may hang elsewhere in the tree.
Canvas::Canvas(const Canvas& o)
    : Cloneable<Canvas, UiBehaviour>(o),
      sortingOrder(o.sortingOrder),
      referenceResolution(o.referenceResolution),
      matchWidthOrHeight(o.matchWidthOrHeight),
      referencePixelsPerUnit(o.referencePixelsPerUnit) {
    slot_ = Canvases().size();
    Canvases().push_back(this);
}
Canvas::~Canvas() {
    auto& all = Canvases();
    if (slot_ < all.size() && all[slot_] == this) {
        // Emptied, not erased: erasing would shift the later canvases and make their slot_ values
        // wrong.
        all[slot_] = nullptr;
        gCanvasesHoled = true;
    }
}
// Squeezes out the holes in place, keeping the order and renumbering each slot_. The result is the
// live list, not a snapshot: making a canvas while looping over it may reallocate it, and one
// destroyed meanwhile leaves a null entry.
const std::vector<Canvas*>& Canvas::All() {
    auto& all = Canvases();
    if (gCanvasesHoled) {
        size_t n = 0;
        for (Canvas* c : all)
            if (c) {
                c->slot_ = n;
                all[n++] = c;
            }
        all.resize(n);
        gCanvasesHoled = false;
    }
    return all;
}

void Canvas::Awake() { RectOf(gameObject()); }

bool Canvas::isRootCanvas() const {
    if (rootVersion_ != detail::structureVersion) {
        root_ = gameObject() && RootCanvasOf(gameObject()) == this;
        rootVersion_ = detail::structureVersion;
    }
    return root_;
}

// Blends the width and height ratios as logarithms, so that doubling and halving cancel out. With
// a 1280 x 720 reference, a 2560 x 360 screen and a match of 0.5, the logs are 1 and -1, their
// blend is 0 and the factor is 1; a plain average of 2 and 0.5 would give 1.25.
float Canvas::scaleFactor() const {
    if (Screen::width() == scaleW_ && Screen::height() == scaleH_ && referenceResolution == scaleRef_ &&
        matchWidthOrHeight == scaleMatch_)
        return scale_;
    scaleW_ = Screen::width();
    scaleH_ = Screen::height();
    scaleRef_ = referenceResolution;
    scaleMatch_ = matchWidthOrHeight;
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return scale_ = 1;
    const float lw = std::log2(sw / referenceResolution.x);
    const float lh = std::log2(sh / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float f = std::exp2(lw + (lh - lw) * m);
    // A zero-sized screen makes a logarithm minus infinity and the result 0 or not a number.
    // Falling back to 1 keeps the factor positive and finite, which the divisions in size() and
    // ScreenToCanvas rely on.
    return scale_ = f > 0 && std::isfinite(f) ? f : 1;
}

Vec2 Canvas::size() const {
    const float f = scaleFactor();
    return {static_cast<float>(Screen::width()) / f, static_cast<float>(Screen::height()) / f};
}

void Canvas::PlaceTransform() const {
    Transform& t = transform();
    const float f = scaleFactor();
    const Vec3 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f,
                      t.position().z};
    if (Transform* p = t.parent()) {
        t.SetPosition(centre);
        // Dividing by the parent's scale cancels it, so the canvas ends up with a lossy scale of f
        // even below a scaled object.
        const Vec3 ps = p->lossyScale();
        t.SetLocalScale({SafeDiv(f, ps.x), SafeDiv(f, ps.y), t.localScale().z});
    } else {
        t.SetLocalPosition(centre);
        t.SetLocalScale({f, f, t.localScale().z});
    }
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        // With both anchors on one point the size delta is the whole size.
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(size());
        rt->SetAnchoredPosition({0, 0});
        // Marks the pair as in step, so SyncAgainst will not take this placement for a move by
        // game code if the object later stops being a root canvas.
        rt->lastAnchored_ = rt->anchoredPosition_;
        rt->lastLocal_ = t.localPosition().xy();
    }
}

// On a 1920 x 1080 screen with the default scaler the factor is 1.5, so the top-right corner
// (1920, 1080) becomes (640, 360).
Vec2 ScreenToCanvas(const Canvas& c, Vec2 s) {
    const float f = c.scaleFactor();
    return {(s.x - static_cast<float>(Screen::width()) * 0.5f) / f, (s.y - static_cast<float>(Screen::height()) * 0.5f) / f};
}
Vec2 CanvasToScreen(const Canvas& c, Vec2 p) {
    const float f = c.scaleFactor();
    return {p.x * f + static_cast<float>(Screen::width()) * 0.5f, p.y * f + static_cast<float>(Screen::height()) * 0.5f};
}
Vec2 WorldToCanvas(const Canvas& c, Vec3 world) {
    Camera* cam = Camera::main();
    Vec2 s = cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
    return ScreenToCanvas(c, s);
}
Vec3 CanvasToWorld(const Canvas& c, Vec2 p, float worldZ) {
    Vec2 s = CanvasToScreen(c, p);
    Camera* cam = Camera::main();
    Vec3 w = cam ? cam->ScreenToWorldPoint({s.x, s.y, 0}) : Vec3{s.x, s.y, 0};
    // The depth passed to the camera only serves the conversion; the caller's z replaces whatever
    // came back.
    w.z = worldZ;
    return w;
}

// ---------- RectTransform ----------

static const Canvas* CanvasRootOn(const GameObject* go) {
    auto* c = go->GetComponent<Canvas>();
    // A nested canvas yields null here and is therefore laid out like an ordinary rect.
    return c && c->isRootCanvas() ? c : nullptr;
}

Canvas* RectTransform::canvas() const {
    if (!gameObject()) return nullptr;
    if (canvasVersion_ != detail::structureVersion) {
        canvas_ = const_cast<Canvas*>(RootCanvasOf(gameObject()));
        canvasVersion_ = detail::structureVersion;
    }
    return canvas_;
}

// Worked out again only after the tree changed shape; adding the rect a parent canvas lacks
// changes it once more, so the version is taken after.
void RectTransform::Link() const {
    // Needs a game object; callers check for one first.
    if (linkVersion_ == detail::structureVersion) return;
    rootHere_ = CanvasRootOn(gameObject());
    // Stays null when the parent has no rect and is no root canvas. The chain then ends here, and
    // callers use a zero-size parent even if there are rects further up.
    parentRect_ = nullptr;
    if (GameObject* p = ParentObject(gameObject())) {
        if (auto* rt = p->GetComponent<RectTransform>()) parentRect_ = rt;
        // A canvas built in this frame may not have woken yet to add its own.
        else if (CanvasRootOn(p)) parentRect_ = RectOf(p);
    }
    if (linkVersion_ == detail::structureVersion) return;  // worked out inside RectOf already
    linkVersion_ = detail::structureVersion;
}

void RectTransform::RemapCopy(const CopyMap&) {
    // The copied pointers refer to the source's tree. Setting the versions to all ones makes the
    // next query look them up again.
    linkVersion_ = canvasVersion_ = ~0ull;
    rootHere_ = nullptr;
    parentRect_ = nullptr;
    canvas_ = nullptr;
    sizeFrom_ = {};
    screenFrom_ = {};
}

const Canvas* RectTransform::rootHere() const {
    Link();
    return rootHere_;
}

RectTransform* RectTransform::parentRect() const {
    if (!gameObject()) return nullptr;
    Link();
    return parentRect_;
}

namespace detail {
bool UiInputs::Held(unsigned long long rectsNow, unsigned long long movesNow) const {
    // The shape is compared first, so a canvas pointer kept from an older tree is not followed.
    // The scaler's fields are public and raise no counter, hence the comparison by value.
    return shape == structureVersion && rects == rectsNow && moves == movesNow && w == Screen::width() &&
           h == Screen::height() && (!canvas || (canvas->referenceResolution == ref && canvas->matchWidthOrHeight == match));
}
void UiInputs::Take(unsigned long long shapeThen, unsigned long long rectsThen, unsigned long long movesThen, const Canvas* c) {
    shape = shapeThen;
    rects = rectsThen;
    moves = movesThen;
    w = Screen::width();
    h = Screen::height();
    canvas = c;
    if (c) {
        ref = c->referenceResolution;
        match = c->matchWidthOrHeight;
    }
}
}  // namespace detail

Vec2 RectTransform::size() const {
    if (!gameObject()) return sizeDelta_;
    // Moves cannot affect a size, so 0 stands in for that counter both here and in Take below.
    if (sizeFrom_.Held(detail::rectSizeVersion, 0)) return size_;
    // Taken before: working the size out may add a missing rect, which changes the tree's shape.
    const auto shape = detail::structureVersion, rects = detail::rectSizeVersion;
    const Canvas* top = nullptr;
    if (const Canvas* c = rootHere()) {
        size_ = c->size();
        top = c;
    } else {
        // Read directly because rootHere() has just refreshed the links.
        const RectTransform* p = parentRect_;
        const Vec2 ps = p ? p->size() : Vec2{0, 0};
        // With a parent 1280 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is
        // 1280 * 0.5 + 20 = 660.
        size_ = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
        // Valid only after p->size() above, which brings the parent's record up to date.
        top = p ? p->sizeFrom_.canvas : nullptr;
    }
    sizeFrom_.Take(shape, rects, 0, top);
    return size_;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

void RectTransform::SyncSelf(Vec2 ps, Vec2 pp) const {
    if (const Canvas* c = rootHere()) {
        c->PlaceTransform();
        return;
    }
    SyncAgainst(ps, pp);
}

void RectTransform::SyncAgainst(Vec2 ps, Vec2 pp) const {
    auto* self = const_cast<RectTransform*>(this);
    // The anchors' reference point measured from the parent's pivot. For a parent 1280 wide with
    // pivot 0.5 and both anchors at 1, ref.x is -640 + 1280 = 640; an anchored x of -20 then gives
    // a local x of 620.
    const Vec2 ref{-ps.x * pp.x + ps.x * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
                   -ps.y * pp.y + ps.y * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
    Transform& t = transform();
    Vec3 lp = t.localPosition();
    // Only the transform moved since the last sync, so its position is turned back into an
    // anchored one. Comparing with the saved pair is what tells such a move from a new
    // anchoredPosition.
    if (anchoredPosition_ == lastAnchored_ && lp.xy() != lastLocal_)
        self->SetAnchoredPosition({lp.x - ref.x, lp.y - ref.y});
    // Written even when neither value changed, because a resized parent or new anchors shift ref
    // and the rect has to follow.
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    t.SetLocalPosition(lp);
    lastAnchored_ = anchoredPosition_;
    lastLocal_ = lp.xy();
}

void RectTransform::Sync() const {
    if (gameObject()) SyncChain();
}

// From the top down: the root canvas or the topmost rect first. Gives the rect's size, so each
// one above is sized once.
Vec2 RectTransform::SyncChain() const {
    // Ends the climb: nothing above a root canvas is synced, as its placement depends on the
    // screen.
    if (const Canvas* c = rootHere()) {
        SyncSelf({0, 0}, {0, 0});
        return c->size();
    }
    const RectTransform* p = parentRect_;
    const Vec2 ps = p ? p->SyncChain() : Vec2{0, 0};
    SyncAgainst(ps, p ? p->pivot_ : Vec2{0, 0});
    return SizeIn(ps);
}

// Kept while nothing that a sync or the transforms above could change has changed. The counters
// are taken after the sync, whose own writes leave the chain in step; not when it changed the
// tree's shape (a canvas adding its rect), as the next sync may then do more.
Rect RectTransform::screenRect() const {
    if (gameObject() && screenFrom_.Held(detail::rectVersion, detail::moveVersion)) return screen_;
    const auto shape = detail::structureVersion;
    Sync();
    // Also refreshes sizeFrom_ by way of rect() and size(), which the Take below reads its canvas
    // from.
    screen_ = ScreenRectNow();
    if (gameObject() && detail::structureVersion == shape)
        screenFrom_.Take(shape, detail::rectVersion, detail::moveVersion, sizeFrom_.canvas);
    else
        screenFrom_.Drop();
    return screen_;
}

Rect RectTransform::ScreenRectNow() const {
    const Vec3 pos = transform().position();
    const Vec3 ls = transform().lossyScale();
    const Rect r = rect();
    // Uses position and scale only; rotation is not applied to the corners. A negative scale
    // reverses the edges: at x 100, a local span of -50 to 50 scaled by -1 runs from 150 to 50,
    // and the swaps below keep width and height from going negative.
    float x0 = pos.x + r.x * ls.x, x1 = pos.x + (r.x + r.w) * ls.x;
    float y0 = pos.y + r.y * ls.y, y1 = pos.y + (r.y + r.h) * ls.y;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::canvasRect() const {
    Rect s = screenRect();
    const Canvas* c = canvas();
    // Without a canvas the result stays in screen pixels.
    const float f = c ? c->scaleFactor() : 1;
    return {s.x / f, s.y / f, s.w / f, s.h / f};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    const RectTransform* p = parentRect();
    const Vec2 ps = p ? p->size() : Vec2{0, 0};
    // Solves the size formula for the delta: under a parent 1280 wide with anchors 0 and 1, a
    // width of 1000 needs a delta of -280. The anchored position is untouched, so the rect grows
    // or shrinks about its pivot.
    if (axis == Axis::Horizontal) SetSizeDelta({s - ps.x * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
    else SetSizeDelta({sizeDelta_.x, s - ps.y * (anchorMax_.y - anchorMin_.y)});
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves one corner and holds the opposite one. With anchored x 10, delta 100 and pivot 0.5 the
// offsets are -40 and 60; setting the minimum to -20 gives delta 80 and anchored x 20, which
// leaves the maximum at 60.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 o = offsetMin();
    const Vec2 d{v.x - o.x, v.y - o.y};
    SetSizeDelta({sizeDelta_.x - d.x, sizeDelta_.y - d.y});
    SetAnchoredPosition({anchoredPosition_.x + d.x * (1 - pivot_.x), anchoredPosition_.y + d.y * (1 - pivot_.y)});
}
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 o = offsetMax();
    const Vec2 d{v.x - o.x, v.y - o.y};
    SetSizeDelta({sizeDelta_.x + d.x, sizeDelta_.y + d.y});
    // The mirror case: the pivot takes its own share of the growth, so the bottom-left corner
    // stays put.
    SetAnchoredPosition({anchoredPosition_.x + d.x * pivot_.x, anchoredPosition_.y + d.y * pivot_.y});
}
void RectTransform::Stretch() {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

// ---------- groups ----------

namespace {
// Visits enabled groups from the object upwards. A disabled group is skipped together with its
// ignoreParentGroups, and the stop takes effect only after all groups on the same object have been
// seen.
template <class Fn>
void ForGroups(const GameObject& go, Fn fn) {
    for (const GameObject* g = &go; g; g = ParentObject(g)) {
        bool stop = false;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            fn(*cg);
            stop = stop || cg->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float GroupAlpha(const GameObject& go) {
    float a = 1;
    // Each alpha is clamped before multiplying, so a group set to 2 cannot make up for a parent at
    // 0.5.
    ForGroups(go, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}
// One enabled group that says no is enough, whatever the others say; with no groups the answer is
// true.
bool GroupsInteractable(const GameObject& go) {
    bool on = true;
    ForGroups(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}
bool GroupsBlockRaycasts(const GameObject& go) {
    bool on = true;
    ForGroups(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace eng
