#include "engine/core/input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/world.h"

namespace eng {

namespace {
struct FedFinger {
    Vec2 pos;
    bool down;
};
struct State {
    std::map<int, FedFinger> fed;  // fingers the back end reports now
    bool mouseHeld = false;
    Vec2 mousePos;
    bool backFed = false;
    std::string textFed;
    std::string editsFed;

    std::vector<Touch> touches;  // this frame
    std::map<int, Vec2> prevDown;
    bool mouseNow = false, mouseBefore = false;
    Vec2 pointer;
    bool backNow = false;
    std::string textNow;
    std::string editsNow;
    int backspacesNow = 0;
    bool returnNow = false;
    bool multiTouch = true;
};
State& S() {
    static State s;
    return s;
}
constexpr int kMouseFinger = -1;
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    if (i < 0 || i >= static_cast<int>(t.size())) return {};
    return t[i];
}
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }
Vec3 Input::mousePosition() { return {S().pointer.x, S().pointer.y, 0}; }
bool Input::GetMouseButton(int b) { return b == 0 && S().mouseNow; }
bool Input::GetMouseButtonDown(int b) { return b == 0 && S().mouseNow && !S().mouseBefore; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && !S().mouseNow && S().mouseBefore; }
bool Input::backKeyDown() { return S().backNow; }
const std::string& Input::textEntered() { return S().textNow; }
const std::string& Input::textEdits() { return S().editsNow; }
int Input::backspaceCount() { return S().backspacesNow; }
bool Input::returnPressed() { return S().returnNow; }

void Input::FeedFinger(int id, Vec2 pos, bool down) {
    auto& s = S();
    if (down) s.fed[id] = {pos, true};
    else if (auto it = s.fed.find(id); it != s.fed.end()) it->second = {pos, false};
}
void Input::FeedMouse(Vec2 pos, bool held) {
    auto& s = S();
    s.mousePos = pos;
    s.mouseHeld = held;
}
void Input::FeedBackKey() { S().backFed = true; }
void Input::FeedText(const std::string& utf8) {
    S().textFed += utf8;
    S().editsFed += utf8;
}
void Input::FeedBackspace() { S().editsFed += '\b'; }
void Input::FeedReturn() { S().editsFed += '\n'; }

void Input::Reset() {
    bool mt = S().multiTouch;
    S() = State{};
    S().multiTouch = mt;
}

void Input::LatchFrame() {
    auto& s = S();
    // The mouse is one more finger; the back end must not also feed touches it turned into mouse
    // events, or a finger would count twice.
    std::map<int, FedFinger> now = s.fed;
    if (s.mouseHeld) now[kMouseFinger] = {s.mousePos, true};
    else if (s.prevDown.count(kMouseFinger)) now[kMouseFinger] = {s.mousePos, false};

    s.touches.clear();
    std::map<int, Vec2> downNow;
    for (auto& [id, f] : now) {
        auto prev = s.prevDown.find(id);
        Touch t;
        t.fingerId = id;
        t.position = f.pos;
        if (f.down) {
            if (prev == s.prevDown.end()) t.phase = TouchPhase::Began;
            else t.phase = (prev->second == f.pos) ? TouchPhase::Stationary : TouchPhase::Moved;
            downNow[id] = f.pos;
            s.touches.push_back(t);
        } else if (prev != s.prevDown.end()) {
            t.phase = TouchPhase::Ended;
            s.touches.push_back(t);
        }
    }
    if (!s.multiTouch && s.touches.size() > 1) s.touches.resize(1);
    // Lifted fingers are forgotten once reported.
    for (auto it = s.fed.begin(); it != s.fed.end();) it = it->second.down ? std::next(it) : s.fed.erase(it);
    s.prevDown = std::move(downNow);

    s.mouseBefore = s.mouseNow;
    bool anyDown = !s.prevDown.empty();
    s.mouseNow = anyDown;
    if (!s.touches.empty()) s.pointer = s.touches.front().position;
    else s.pointer = s.mousePos;
    if (s.mouseHeld) s.pointer = s.mousePos;
    s.backNow = s.backFed;
    s.backFed = false;
    s.textNow = std::move(s.textFed);
    s.textFed.clear();
    s.editsNow = std::move(s.editsFed);
    s.editsFed.clear();
    s.backspacesNow = static_cast<int>(std::count(s.editsNow.begin(), s.editsNow.end(), '\b'));
    s.returnNow = s.editsNow.find('\n') != std::string::npos;
}

// ---------- colliders ----------

namespace {
// Live colliders in the order made; a gone one leaves a hole until the list is next read, so
// that taking one out costs nothing and the order stays.
bool gCollidersHoled = false;
unsigned long long gColliderChanges = 0;  // goes up when one is made or goes
std::vector<Collider2D*>& Colliders() {
    static std::vector<Collider2D*> c;
    return c;
}
}  // namespace

Collider2D::Collider2D() {
    ++gColliderChanges;
    slot_ = Colliders().size();
    Colliders().push_back(this);
    Physics2D::Install();
}
// Copies made by Instantiate must take part in presses and contacts too.
Collider2D::Collider2D(const Collider2D& o) : Component(o), isTrigger(o.isTrigger), offset(o.offset) {
    ++gColliderChanges;
    slot_ = Colliders().size();
    Colliders().push_back(this);
    Physics2D::Install();
}
Collider2D::~Collider2D() {
    ++gColliderChanges;
    auto& all = Colliders();
    if (slot_ < all.size() && all[slot_] == this) {
        all[slot_] = nullptr;
        gCollidersHoled = true;
    }
}
const std::vector<Collider2D*>& Collider2D::All() {
    auto& all = Colliders();
    if (gCollidersHoled) {
        size_t n = 0;
        for (Collider2D* c : all)
            if (c) {
                c->slot_ = n;
                all[n++] = c;
            }
        all.resize(n);
        gCollidersHoled = false;
    }
    return all;
}

bool Collider2D::hasBody() const {
    if (bodyVersion_ != detail::structureVersion) {
        hasBody_ = GetComponentInParent<Rigidbody2D>() != nullptr;
        bodyVersion_ = detail::structureVersion;
    }
    return hasBody_;
}

namespace {
size_t gBodies = 0;
}
Rigidbody2D::Rigidbody2D() {
    ++gBodies;
    ++detail::structureVersion;
}
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o) : Cloneable<Rigidbody2D>(o) {
    ++gBodies;
    ++detail::structureVersion;
}
Rigidbody2D::~Rigidbody2D() {
    --gBodies;
    ++detail::structureVersion;
}
size_t Rigidbody2D::Count() { return gBodies; }

static Vec2 AbsScale(const Transform& t) {
    Vec3 s = t.lossyScale();
    return {std::abs(s.x), std::abs(s.y)};
}

namespace {
// World position and lossy scale in one climb, with the arithmetic of position() and lossyScale().
void PositionAndScale(const Transform& t, Vec3& p, Vec3& s);
[[gnu::always_inline]] inline void PositionAndScaleInline(const Transform& t, Vec3& p, Vec3& s) {
    const Transform* parent = t.parent();
    if (!parent) {
        p = t.localPosition;
        s = t.localScale;
        return;
    }
    Vec3 pp, ps;
    PositionAndScale(*parent, pp, ps);
    const Vec3& lp = t.localPosition;
    const Vec3& ls = t.localScale;
    p = {pp.x + ps.x * lp.x, pp.y + ps.y * lp.y, pp.z + ps.z * lp.z};
    s = {ps.x * ls.x, ps.y * ls.y, ps.z * ls.z};
}
void PositionAndScale(const Transform& t, Vec3& p, Vec3& s) { PositionAndScaleInline(t, p, s); }

// t is b's transform, passed in by callers that already hold it.
[[gnu::always_inline]] inline Rect BoxBounds(const BoxCollider2D& b, const Transform& t) {
    Vec3 p, ls;
    PositionAndScaleInline(t, p, ls);
    Vec2 s{std::abs(ls.x), std::abs(ls.y)};
    const float w = b.size.x * s.x, h = b.size.y * s.y;
    const float cx = p.x + b.offset.x * ls.x, cy = p.y + b.offset.y * ls.y;
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}
}  // namespace

Rect BoxCollider2D::Bounds() const { return BoxBounds(*this, transform()); }
bool BoxCollider2D::OverlapPoint(Vec2 w) const { return Bounds().Contains(w); }

Vec2 CircleCollider2D::Center() const {
    Vec3 p = transform().position();
    Vec3 ls = transform().lossyScale();
    return {p.x + offset.x * ls.x, p.y + offset.y * ls.y};
}
float CircleCollider2D::WorldRadius() const {
    Vec2 s = AbsScale(transform());
    return radius * std::max(s.x, s.y);
}
Rect CircleCollider2D::Bounds() const {
    Vec2 c = Center();
    float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}
bool CircleCollider2D::OverlapPoint(Vec2 w) const {
    Vec2 c = Center();
    float r = WorldRadius();
    float dx = w.x - c.x, dy = w.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

bool Collider2D::Overlaps(const Collider2D& o) const {
    auto* ca = GameObject::Is<CircleCollider2D>(this) ? static_cast<const CircleCollider2D*>(this) : nullptr;
    auto* cb = GameObject::Is<CircleCollider2D>(&o) ? static_cast<const CircleCollider2D*>(&o) : nullptr;
    if (ca && cb) {
        Vec2 a = ca->Center(), b = cb->Center();
        float r = ca->WorldRadius() + cb->WorldRadius();
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy <= r * r;
    }
    if (ca || cb) {
        auto* circle = ca ? ca : cb;
        const Collider2D* box = ca ? &o : this;
        Rect r = box->Bounds();
        Vec2 c = circle->Center();
        float qx = std::clamp(c.x, r.x, r.x + r.w), qy = std::clamp(c.y, r.y, r.y + r.h);
        float dx = c.x - qx, dy = c.y - qy, rad = circle->WorldRadius();
        return dx * dx + dy * dy <= rad * rad;
    }
    Rect a = Bounds(), b = o.Bounds();
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// ---------- press, tap, contacts ----------

namespace {
struct PhysicsState {
    Ref<Collider2D> pressed;
    std::vector<std::pair<Collider2D*, Collider2D*>> contacts;  // sorted
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> contactRefs;
};
PhysicsState& P() {
    static PhysicsState p;
    return p;
}

struct SortKey {
    int layer, order;
    float z;
};
SortKey KeyOf(const Collider2D* c) {
    SortKey k{0, 0, c->transform().position().z};
    if (auto* r = c->GetComponent<SpriteRenderer>()) {
        k.layer = SortingLayers::IndexOf(r->sortingLayerName);
        k.order = r->sortingOrder;
    }
    return k;
}
bool InFront(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    return a.z < b.z;
}

// The components a dispatch goes to, taken before the first handler runs (a handler may add
// components); one list for every dispatch, nested ones working above the part of the one outside.
// Components stay where they are until the frame's end, so the pointers hold for the dispatch.
std::vector<Component*>& Receivers() {
    static std::vector<Component*> r;
    return r;
}

template <class Fn>
void SendTo(Component* c, Fn fn) {
    if (!c || c->destroyed()) return;
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    auto& to = Receivers();
    const size_t from = to.size();
    for (auto& comp : go->components()) to.push_back(comp.get());
    for (size_t i = from; i < to.size(); ++i)
        if (!to[i]->destroyed() && to[i]->enabled()) fn(to[i]);
    to.resize(from);
}

Vec2 PointerWorld() {
    Camera* cam = Camera::main();
    if (!cam) return {};
    Vec3 w = cam->ScreenToWorldPoint(Input::mousePosition());
    return w.xy();
}

void PointerPhase() {
    auto& p = P();
    if (Input::GetMouseButtonDown(0)) {
        Collider2D* hit = Physics2D::ColliderAt(PointerWorld());
        p.pressed.Reset(hit);
        if (hit) SendTo(hit, [](Component* c) { c->OnMouseDown(); });
    } else if (Input::GetMouseButtonUp(0)) {
        Collider2D* was = p.pressed.get();
        p.pressed.Reset();
        if (was && !was->destroyed()) {
            SendTo(was, [](Component* c) { c->OnMouseUp(); });
            // Tapped only if still switched on and still under the finger.
            if (was->usable() && Physics2D::ColliderAt(PointerWorld()) == was)
                SendTo(was, [](Component* c) { c->OnMouseUpAsButton(); });
        }
    }
}

// Live colliders that can touch, with what the pairing reads of each, as of one shape of the
// tree: being usable and having a body change only with it.
struct ContactSet {
    unsigned long long version = ~0ull;
    unsigned long long colliders = ~0ull;
    std::vector<Collider2D*> c;
    std::vector<const GameObject*> go;
    std::vector<unsigned char> kind;  // kPlainBox, kCircle or kOther
    std::vector<unsigned char> body;
    std::vector<size_t> bodies;  // indices of those with a body
    // This frame's boxes and trigger flags, by the same index.
    std::vector<Rect> bounds;
    std::vector<unsigned char> trigger;
};
enum : unsigned char { kPlainBox, kCircle, kOther };
constexpr size_t kAhead = 24;

void ContactPhase() {
    auto& p = P();
    if (Rigidbody2D::Count() == 0 && p.contactRefs.empty()) return;
    // Kept between frames so a frame allocates nothing once they have grown.
    static ContactSet set;
    static std::vector<std::pair<Collider2D*, Collider2D*>> found;
    found.clear();
    const auto& all = Collider2D::All();
    if (set.version != detail::structureVersion || set.colliders != gColliderChanges) {
        set.c.clear();
        set.go.clear();
        set.kind.clear();
        set.body.clear();
        set.bodies.clear();
        static const int plainBox = detail::TypeIndexOf(typeid(BoxCollider2D));
        for (auto* c : all)
            if (c->usable()) {
                if (c->hasBody()) set.bodies.push_back(set.c.size());
                set.body.push_back(c->hasBody());
                set.c.push_back(c);
                set.go.push_back(c->gameObject());
                set.kind.push_back(c->typeIndex() == plainBox             ? kPlainBox
                                   : GameObject::Is<CircleCollider2D>(c) ? kCircle
                                                                         : kOther);
            }
        set.version = detail::structureVersion;
        set.colliders = gColliderChanges;
    }
    const size_t n = set.c.size();
    auto boundsOf = [&](size_t i) {
        return set.kind[i] == kPlainBox ? BoxBounds(*static_cast<const BoxCollider2D*>(set.c[i]), set.go[i]->transform())
                                         : set.c[i]->Bounds();
    };
    auto overlap = [](const Rect& ra, const Rect& rb) {
        return ra.x <= rb.x + rb.w && rb.x <= ra.x + ra.w && ra.y <= rb.y + rb.h && rb.y <= ra.y + ra.h;
    };
    // The colliders lie all over the heap: the loops ask for those a few places on early.
    // A collider's fields and its transform's each may straddle two cache lines: both are asked for.
    auto prefetch = [&](size_t i) {
        if (i + kAhead >= n) return;
        const auto* c = reinterpret_cast<const char*>(set.c[i + kAhead]);
        __builtin_prefetch(c);
        __builtin_prefetch(c + sizeof(BoxCollider2D) - 1);
        const Transform& t = set.go[i + kAhead]->transform();
        __builtin_prefetch(&t.localPosition);
        __builtin_prefetch(reinterpret_cast<const char*>(&t.localPosition) + 40);
    };
    if (set.bodies.size() == 1) {
        // The usual case: every other collider's box is needed once, so none is kept.
        const size_t i = set.bodies.front();
        Collider2D* a = set.c[i];
        const bool circleA = set.kind[i] == kCircle;
        const bool triggerA = a->isTrigger;
        const GameObject* goA = set.go[i];
        const Rect ra = circleA ? Rect{} : boundsOf(i);
        for (size_t j = 0; j < n; ++j) {
            prefetch(j);
            if (i == j || set.go[j] == goA) continue;
            Collider2D* b = set.c[j];
            if (!triggerA && !b->isTrigger) continue;
            if (!circleA && set.kind[j] != kCircle) {
                if (!overlap(ra, boundsOf(j))) continue;
            } else if (!a->Overlaps(*b)) {
                continue;
            }
            found.push_back(a < b ? std::pair{a, b} : std::pair{b, a});
        }
    } else if (!set.bodies.empty()) {
        set.bounds.resize(n);
        set.trigger.resize(n);
        for (size_t i = 0; i < n; ++i) {
            prefetch(i);
            set.trigger[i] = set.c[i]->isTrigger;
            if (set.kind[i] != kCircle) set.bounds[i] = boundsOf(i);
        }
        for (size_t i : set.bodies) {
            const bool circleA = set.kind[i] == kCircle;
            const bool triggerA = set.trigger[i];
            const GameObject* goA = set.go[i];
            const Rect ra = set.bounds[i];
            for (size_t j = 0; j < n; ++j) {
                if (i == j) continue;
                if (set.go[j] == goA) continue;
                if (!triggerA && !set.trigger[j]) continue;
                if (set.body[j] && j < i) continue;  // pair already seen from the other side
                if (!circleA && set.kind[j] != kCircle) {
                    if (!overlap(ra, set.bounds[j])) continue;
                } else if (!set.c[i]->Overlaps(*set.c[j])) {
                    continue;
                }
                Collider2D* a = set.c[i];
                Collider2D* b = set.c[j];
                found.push_back(a < b ? std::pair{a, b} : std::pair{b, a});
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    const auto& now = found;
    auto inNow = [&](const std::pair<Collider2D*, Collider2D*>& k) { return std::binary_search(now.begin(), now.end(), k); };
    // Exits first (including pairs where one side was switched off or hidden), then enter / stay.
    // The same pairs as last frame, all still there, keep their handles.
    bool same = now == p.contacts && p.contactRefs.size() == now.size();
    for (size_t i = 0; same && i < now.size(); ++i)
        same = p.contactRefs[i].first == now[i].first && p.contactRefs[i].second == now[i].second;
    static std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> refs;
    refs.clear();
    size_t kept = 0;  // while the same: pairs gone through, whose handles are last frame's
    for (auto& [ra, rb] : p.contactRefs) {
        Collider2D* a = ra.get();
        Collider2D* b = rb.get();
        if (!a || !b) continue;
        auto key = a < b ? std::pair{a, b} : std::pair{b, a};
        if (inNow(key)) continue;
        SendTo(a, [b](Component* c) { c->OnTriggerExit2D(b); });
        SendTo(b, [a](Component* c) { c->OnTriggerExit2D(a); });
    }
    for (auto& key : now) {
        Collider2D* a = key.first;
        Collider2D* b = key.second;
        if (!a->usable() || !b->usable()) {
            if (same) refs.assign(p.contactRefs.begin(), p.contactRefs.begin() + static_cast<std::ptrdiff_t>(std::min(kept, p.contactRefs.size())));
            same = false;
            continue;
        }
        if (same) ++kept;
        else refs.emplace_back(Ref<Collider2D>(a), Ref<Collider2D>(b));
        if (!std::binary_search(p.contacts.begin(), p.contacts.end(), key)) {
            SendTo(a, [b](Component* c) { c->OnTriggerEnter2D(b); });
            SendTo(b, [a](Component* c) { c->OnTriggerEnter2D(a); });
        }
        SendTo(a, [b](Component* c) { c->OnTriggerStay2D(b); });
        SendTo(b, [a](Component* c) { c->OnTriggerStay2D(a); });
    }
    if (same) return;
    p.contacts = now;
    std::swap(p.contactRefs, refs);
}

int gInstallKey;
}  // namespace

Collider2D* Physics2D::ColliderAt(Vec2 world) {
    Collider2D* best = nullptr;
    SortKey bestKey{};
    for (auto* c : Collider2D::All()) {
        if (!c->usable() || !c->OverlapPoint(world)) continue;
        SortKey k = KeyOf(c);
        if (!best || InFront(k, bestKey)) {
            best = c;
            bestKey = k;
        }
    }
    return best;
}

Collider2D* Physics2D::pressed() { return P().pressed.get(); }
void Physics2D::ResetState() { P() = PhysicsState{}; }

void Physics2D::Install() {
    auto& w = World::Get();
    w.AddHook(Phase::Pointer, &gInstallKey, [] { PointerPhase(); });
    w.AddHook(Phase::Contacts, &gInstallKey, [] { ContactPhase(); });
}

}  // namespace eng
