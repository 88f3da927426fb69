#include "engine/core/input.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/backend_io.h"
#include "engine/core/draw_list.h"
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

void backend::FeedFinger(int id, Vec2 pos, bool down) {
    auto& s = S();
    if (down) s.fed[id] = {pos, true};
    else if (auto it = s.fed.find(id); it != s.fed.end()) it->second = {pos, false};
}
void backend::FeedMouse(Vec2 pos, bool held) {
    auto& s = S();
    s.mousePos = pos;
    s.mouseHeld = held;
}
void backend::FeedBackKey() { S().backFed = true; }
void backend::FeedText(const std::string& utf8) {
    S().textFed += utf8;
    S().editsFed += utf8;
}
void backend::FeedBackspace() { S().editsFed += '\b'; }
void backend::FeedReturn() { S().editsFed += '\n'; }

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
Collider2D::Collider2D(const Collider2D& o) : Component(o), isTrigger_(o.isTrigger_), offset_(o.offset_) {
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

static bool SameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void Collider2D::SetIsTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    ShapeChanged();
}
void Collider2D::SetOffset(Vec2 v) {
    if (SameBits(v, offset_)) return;
    offset_ = v;
    ShapeChanged();
}
void BoxCollider2D::SetSize(Vec2 v) {
    if (SameBits(v, size_)) return;
    size_ = v;
    ShapeChanged();
}
void CircleCollider2D::SetRadius(float r) {
    if (std::memcmp(&r, &radius_, sizeof r) == 0) return;
    radius_ = r;
    ShapeChanged();
}
// A changed shape is logged as a move of its object, which has the contact pass work out its box again.
void Collider2D::ShapeChanged() {
    if (gameObject()) transform().Moved();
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
        p = t.localPosition();
        s = t.localScale();
        return;
    }
    Vec3 pp, ps;
    PositionAndScale(*parent, pp, ps);
    const Vec3& lp = t.localPosition();
    const Vec3& ls = t.localScale();
    p = {pp.x + ps.x * lp.x, pp.y + ps.y * lp.y, pp.z + ps.z * lp.z};
    s = {ps.x * ls.x, ps.y * ls.y, ps.z * ls.z};
}
void PositionAndScale(const Transform& t, Vec3& p, Vec3& s) { PositionAndScaleInline(t, p, s); }

// t is b's transform, passed in by callers that already hold it.
[[gnu::always_inline]] inline Rect BoxBounds(const BoxCollider2D& b, const Transform& t) {
    Vec3 p, ls;
    PositionAndScaleInline(t, p, ls);
    Vec2 s{std::abs(ls.x), std::abs(ls.y)};
    const float w = b.size().x * s.x, h = b.size().y * s.y;
    const float cx = p.x + b.offset().x * ls.x, cy = p.y + b.offset().y * ls.y;
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}
}  // namespace

Rect BoxCollider2D::Bounds() const { return BoxBounds(*this, transform()); }
bool BoxCollider2D::OverlapPoint(Vec2 w) const { return Bounds().Contains(w); }

Vec2 CircleCollider2D::Center() const {
    Vec3 p = transform().position();
    Vec3 ls = transform().lossyScale();
    return {p.x + offset().x * ls.x, p.y + offset().y * ls.y};
}
float CircleCollider2D::WorldRadius() const {
    Vec2 s = AbsScale(transform());
    return radius_ * std::max(s.x, s.y);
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

// A collider is picked in the drawing order of its object's picture; without one, as a picture of
// the first layer at order 0.
DrawOrder KeyOf(const Collider2D* c) {
    if (auto* r = c->GetComponent<SpriteRenderer>()) return DrawOrderOf(*r);
    return {0, 0, c->transform().position().z};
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

// Live colliders that can touch, with what the pairing reads of each. Who is in it, its kind
// and whether it has a body change only with the shape of the tree; its box and trigger flag are
// kept from frame to frame and worked out again for the colliders below a transform that moved
// (or whose shape changed), so a frame in which little moves reads little.
struct ContactSet {
    unsigned long long version = ~0ull;
    unsigned long long colliders = ~0ull;
    unsigned long long build = 0;  // goes up with each new list; colliders note it beside their index
    std::vector<Collider2D*> c;
    std::vector<const GameObject*> go;
    std::vector<unsigned char> kind;  // kPlainBox, kCircle or kOther
    std::vector<unsigned char> body;
    std::vector<size_t> bodies;  // indices of those with a body
    std::vector<size_t> others;  // of kind kOther: their shape is not watched, so boxes are redone every frame
    std::vector<Rect> bounds;
    std::vector<unsigned char> trigger;
    std::vector<const Transform*> stack;  // for going through moved subtrees
};
enum : unsigned char { kPlainBox, kCircle, kOther };

}  // namespace

// The contact pass's own reach into a collider's place in the set.
struct ContactSetAccess {
    static void Place(Collider2D& c, size_t i, unsigned long long build) {
        c.contactIndex_ = i;
        c.contactBuild_ = build;
    }
    static bool PlaceIn(const Collider2D& c, unsigned long long build, size_t& i) {
        i = c.contactIndex_;
        return c.contactBuild_ == build;
    }
    // False when t was gone through already in this round of the move log.
    static bool Visit(const Transform& t, unsigned long long round) {
        if (t.visitMark_ == round) return false;
        const_cast<Transform&>(t).visitMark_ = round;
        return true;
    }
    static bool Visited(const Transform& t, unsigned long long round) { return t.visitMark_ == round; }
};

namespace {

void Refresh(ContactSet& set, size_t i) {
    set.trigger[i] = set.c[i]->isTrigger();
    set.bounds[i] = set.kind[i] == kPlainBox ? BoxBounds(*static_cast<const BoxCollider2D*>(set.c[i]), set.go[i]->transform())
                                              : set.c[i]->Bounds();
}

void Rebuild(ContactSet& set, const std::vector<Collider2D*>& all) {
    set.c.clear();
    set.go.clear();
    set.kind.clear();
    set.body.clear();
    set.bodies.clear();
    set.others.clear();
    ++set.build;
    static const int plainBox = detail::TypeIndexOf(typeid(BoxCollider2D));
    for (auto* c : all)
        if (c->usable()) {
            const size_t i = set.c.size();
            if (c->hasBody()) set.bodies.push_back(i);
            set.body.push_back(c->hasBody());
            set.c.push_back(c);
            set.go.push_back(c->gameObject());
            const unsigned char kind = c->typeIndex() == plainBox ? kPlainBox : GameObject::Is<CircleCollider2D>(c) ? kCircle : kOther;
            set.kind.push_back(kind);
            if (kind == kOther) set.others.push_back(i);
            ContactSetAccess::Place(*c, i, set.build);
        }
    set.bounds.resize(set.c.size());
    set.trigger.resize(set.c.size());
    for (size_t i = 0; i < set.c.size(); ++i) Refresh(set, i);
}

// Works out again the colliders on the moved transforms and below them, each subtree once.
void RefreshMoved(ContactSet& set) {
    auto& log = detail::moveLog;
    if (log.lost) {
        for (size_t i = 0; i < set.c.size(); ++i) Refresh(set, i);
        return;
    }
    for (const Transform* moved : log.moved) {
        if (ContactSetAccess::Visited(*moved, log.round)) continue;
        set.stack.assign(1, moved);
        while (!set.stack.empty()) {
            const Transform* t = set.stack.back();
            set.stack.pop_back();
            if (!ContactSetAccess::Visit(*t, log.round)) continue;  // gone through from a transform moved before
            t->gameObject()->ForEachComponent<Collider2D>([&](Collider2D* c) {
                size_t i;
                if (ContactSetAccess::PlaceIn(*c, set.build, i) && i < set.c.size() && set.c[i] == c) Refresh(set, i);
            });
            for (auto& child : t->children()) set.stack.push_back(&child->transform());
        }
    }
    for (size_t i : set.others) Refresh(set, i);
}

void ContactPhase() {
    auto& p = P();
    auto& log = detail::moveLog;
    log.on = true;
    if (Rigidbody2D::Count() == 0 && p.contactRefs.empty()) {
        log.NextRound();
        return;
    }
    // Kept between frames so a frame allocates nothing once they have grown.
    static ContactSet set;
    static std::vector<std::pair<Collider2D*, Collider2D*>> found;
    found.clear();
    const auto& all = Collider2D::All();
    if (set.version != detail::structureVersion || set.colliders != gColliderChanges) {
        Rebuild(set, all);
        set.version = detail::structureVersion;
        set.colliders = gColliderChanges;
    } else {
        RefreshMoved(set);
    }
    log.NextRound();
    const size_t n = set.c.size();
    // First the colliders whose box meets the body's (every one of them when the body is a
    // circle, and every circle): a tight pass over the kept boxes alone, whose branch is
    // almost never taken. The rest of the tests then run on those few.
    static std::vector<size_t> near;
    const Rect* box = set.bounds.data();
    const unsigned char* kind = set.kind.data();
    for (size_t i : set.bodies) {
        const bool circleA = set.kind[i] == kCircle;
        const bool triggerA = set.trigger[i];
        const GameObject* goA = set.go[i];
        near.clear();
        if (circleA) {
            for (size_t j = 0; j < n; ++j) near.push_back(j);
        } else {
            const Rect ra = set.bounds[i];
            const float right = ra.x + ra.w, top = ra.y + ra.h;
            for (size_t j = 0; j < n; ++j) {
                const Rect& rb = box[j];
                const bool meets = (ra.x <= rb.x + rb.w) & (rb.x <= right) & (ra.y <= rb.y + rb.h) & (rb.y <= top);
                if (__builtin_expect(meets | (kind[j] == kCircle), 0)) near.push_back(j);
            }
        }
        for (size_t j : near) {
            if (i == j) continue;
            if (set.go[j] == goA) continue;
            if (!triggerA && !set.trigger[j]) continue;
            if (set.body[j] && j < i) continue;  // pair already seen from the other side
            if ((circleA || set.kind[j] == kCircle) && !set.c[i]->Overlaps(*set.c[j])) continue;
            Collider2D* a = set.c[i];
            Collider2D* b = set.c[j];
            found.push_back(a < b ? std::pair{a, b} : std::pair{b, a});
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
    DrawOrder bestKey{};
    for (auto* c : Collider2D::All()) {
        if (!c->usable() || !c->OverlapPoint(world)) continue;
        DrawOrder k = KeyOf(c);
        if (!best || DrawnBefore(bestKey, k)) {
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
