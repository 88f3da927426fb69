/*
 * Keeps the object tree and its components: world positions worked out through the parents,
 * re-parenting, activation, calls by name, and the copying of live subtrees. Changes of parent,
 * sibling order, activation, enabling and attachment raise detail::structureVersion, which makes
 * the remembered active states stale; moves raise detail::moveVersion and may enter the move log.
 * Activation changes, new components, delayed calls and destruction are handed on to World, while
 * routines go to the current scheduler. A copy takes two passes over one CopyMap: CloneTree builds
 * the objects and notes each pair, then RemapTree turns references inside the subtree to their
 * copies.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/routine_state.h"
#include "engine/core/world.h"

namespace eng {

// ---------- MethodTable ----------

const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
    // The class's own table is searched before its base's, so a name registered again in a derived
    // class hides the base entry.
    for (const MethodTable* t = this; t; t = t->base_) {
        auto it = t->calls_.find(std::string(name));
        if (it != t->calls_.end()) return &it->second;
    }
    return nullptr;
}

bool MethodTable::Has(std::string_view name) const { return Find(name) != nullptr; }

bool MethodTable::Invoke(Component& c, std::string_view name, const BindArg& arg) const {
    const Entry* e = Find(name);
    if (!e) {
        Log("No method '" + std::string(name) + "' on " + c.TypeName());
        return false;
    }
    // The variant's index is the argument kind: 0 none, 1 int, 2 bool, 3 float, 4 string, 5
    // object. The match is exact, so an int given to a float method (1 against 3) is refused, and
    // std::get inside the call can't throw.
    const int given = static_cast<int>(arg.index());
    if (e->kind != given) {
        Log("Method '" + std::string(name) + "' on " + c.TypeName() + " called with the wrong argument");
        return false;
    }
    e->call(c, arg);
    return true;
}

std::optional<Routine> MethodTable::MakeRoutine(Component& c, std::string_view name) const {
    // Routines live in makes_, apart from calls_, so a name registered only through Coroutine is
    // found here but not by Has or Invoke.
    for (const MethodTable* t = this; t; t = t->base_) {
        auto it = t->makes_.find(std::string(name));
        if (it != t->makes_.end()) return it->second(c);
    }
    return std::nullopt;
}

// ---------- Transform ----------

Vec3 Transform::position() const {
    // Parent scale stretches the local offset; rotation plays no part. With a parent at x 10 and
    // scale 2, local x 3 gives 10 + 2 * 3 = 16.
    if (!parent_) return localPosition_;
    Vec3 p = parent_->position();
    Vec3 s = parent_->lossyScale();
    return {p.x + s.x * localPosition_.x, p.y + s.y * localPosition_.y, p.z + s.z * localPosition_.z};
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 s = parent_->lossyScale();
    return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

void Transform::Moved() {
    ++detail::moveVersion;
    auto& log = detail::moveLog;
    // Marking with the round number keeps a transform from being logged twice, and NextRound
    // clears every mark at once by raising the number.
    if (!log.on || movedMark_ == log.round) return;
    movedMark_ = log.round;
    if (log.moved.size() >= detail::kMoveLogBound) log.lost = true;
    else log.moved.push_back(this);
}

// An axis the parent has scaled to 0 can't be inverted; it gets 0 rather than an infinity or NaN
// that would spread to the children.
static float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    // The inverse of position(): for a parent at x 10 with scale 2, world x 16 is stored as (16 -
    // 10) / 2 = 3.
    Vec3 p = parent_->position();
    Vec3 s = parent_->lossyScale();
    SetLocalPosition({SafeDiv(world.x - p.x, s.x), SafeDiv(world.y - p.y, s.y), SafeDiv(world.z - p.z, s.z)});
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) {
        Log("Transform child out of bounds: " + std::to_string(i) + " of " + go_->name);
        return nullptr;
    }
    return &children_[i]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Goes down one name per turn, taking the first direct child that matches, active or not. An
    // empty path gives this transform itself; a missing name makes cur null and ends the loop.
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name == part) { next = &c->transform_; break; }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    // Roots have no parent, so their order is kept in the scene's own list.
    const auto& list = parent_ ? parent_->children_ : go_->scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int i) {
    ++detail::structureVersion;
    auto& list = parent_ ? parent_->children_ : go_->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go_; });
    if (it == list.end()) return;
    // A second owner for the moment: without it, erase would drop the list's shared_ptr and could
    // destroy the object.
    auto keep = *it;
    list.erase(it);
    // The index counts after the removal: in A B C D, moving A to 2 gives B C A D. Anything past
    // the end becomes last, which SetAsLastSibling relies on.
    i = std::clamp(i, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + i, std::move(keep));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so parenting a transform to itself is refused along
    // with parenting it below its own descendants.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) {
            Log("SetParent would make a cycle: " + go_->name);
            return;
        }
    // Must be read before parent_ changes, since both are worked out through the old parent.
    const Vec3 worldPos = position();
    const Vec3 worldScale = lossyScale();
    std::shared_ptr<GameObject> self;
    auto& from = parent_ ? parent_->children_ : go_->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == go_; });
    if (it != from.end()) {
        // Holds the object alive between leaving the old list and joining the new one.
        self = *it;
        from.erase(it);
    } else {
        self = go_->shared_from_this();
    }
    // Asked while parent_ is still the old one. The answer is remembered under the current
    // structureVersion, so the raise below has to follow it, or nowActive would repeat this value.
    const bool wasActive = go_->activeInHierarchy();
    parent_ = newParent;
    ++detail::structureVersion;
    // An object that becomes a root goes to the scene for new roots, which need not be the one it
    // came from.
    Scene* scene = newParent ? newParent->go_->scene_ : World::Get().sceneForNewRoots();
    if (newParent) newParent->children_.push_back(std::move(self));
    else scene->roots_.push_back(std::move(self));
    // The whole subtree changes scene, inactive objects included, since each object stores its own
    // scene pointer.
    go_->Walk(true, [scene](const GameObject& g) {
        const_cast<GameObject&>(g).scene_ = scene;
        return true;
    });
    if (worldPositionStays) {
        SetPosition(worldPos);
        if (parent_) {
            Vec3 ps = parent_->lossyScale();
            // Divides out the new parent's scale: world scale 1 under a parent of scale 2 becomes
            // local 0.5.
            SetLocalScale({SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)});
        } else {
            SetLocalScale(worldScale);
        }
    }
    // Last, so that the world hears of the change with the parent, scene and position already
    // settled. Only a real change is reported; moving between two active parents sends nothing.
    const bool nowActive = go_->activeInHierarchy();
    if (wasActive && !nowActive) World::Get().OnDeactivated(go_);
    if (!wasActive && nowActive) World::Get().OnActivated(go_);
}

// ---------- GameObject ----------

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}
GameObject::~GameObject() {
    // The move log may hold this transform: it can no longer be followed.
    if (transform_.movedMark_ == detail::moveLog.round) detail::moveLog.lost = true;
}

// An object and its count of owners in one block of the objects' own pool, like components.
struct GameObject::Made final : GameObject {
    // GameObject's constructor is private; this nested type can reach it and offers a public one
    // for the pool to call.
    explicit Made(std::string n) : GameObject(std::move(n)) {}
};

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::shared_ptr<GameObject> go = detail::MakePooled<Made>(std::move(name));
    GameObject* raw = go.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        raw->scene_ = parent->go_->scene_;
        parent->children_.push_back(std::move(go));
    } else {
        Scene* s = World::Get().sceneForNewRoots();
        raw->scene_ = s;
        s->roots_.push_back(std::move(go));
    }
    // The pointer stays good after the move above because the parent's or scene's list now owns
    // the object.
    return raw;
}

// Remembered until the tree changes shape; the parent's answer is remembered too, so after a
// change each object works its answer out once.
bool GameObject::WorkOutActive() const {
    const GameObject* parent = transform_.parent_ ? transform_.parent_->go_ : nullptr;
    activeInHierarchy_ = active_ && (!parent || parent->activeInHierarchy());
    activeVersion_ = detail::structureVersion;
    return activeInHierarchy_;
}

void GameObject::SetActive(bool on) {
    if (on == active_) return;
    // Compares the state in the hierarchy, not the object's own flag: switching an object under an
    // inactive parent changes active_ but reports nothing to the world.
    const bool wasActive = activeInHierarchy();
    active_ = on;
    ++detail::structureVersion;
    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) World::Get().OnDeactivated(this);
    if (!wasActive && nowActive) World::Get().OnActivated(this);
}

namespace detail {
int TypeIndexOf(const std::type_info& t) {
    static std::unordered_map<std::type_index, int> numbers;
    // The size is taken before the insertion, so new classes get 0, 1, 2 and so on; a class
    // already known keeps its number.
    auto [it, fresh] = numbers.try_emplace(std::type_index(t), static_cast<int>(numbers.size()));
    return it->second;
}
}  // namespace detail

void GameObject::Attach(std::shared_ptr<Component> c, bool noUpdate) {
    c->go_ = this;
    // typeid of the dereferenced component gives its real class, even when it arrives as a plain
    // Component pointer from a clone. Is<T> uses this number for its table, so it is set before
    // the world sees the component.
    c->typeIndex_ = detail::TypeIndexOf(typeid(*c));
    if (noUpdate) {
        const auto i = static_cast<size_t>(c->typeIndex_);
        // Grown with 0, meaning "has an Update", for the classes in between: number 5 with a table
        // of 2 makes 6 entries, and only the last becomes 1.
        if (i >= detail::noUpdate.size()) detail::noUpdate.resize(i + 1, 0);
        detail::noUpdate[i] = 1;
    }
    ++detail::structureVersion;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    World::Get().OnAttached(raw);
}

// Defined here because Component is only declared at the point where GameObject's templates call
// this.
bool GameObject::IsDead(const Component* c) { return c->destroyed_; }

bool GameObject::WalkImpl(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
    // Skipping returns true: an inactive branch is left out while its siblings are still visited.
    // False means fn asked to stop, and ends the whole walk.
    if (!includeInactive && !active_) return true;
    if (!fn(*this)) return false;
    // By index with the size read afresh each turn, so a child that fn appends doesn't invalidate
    // the loop and is visited too.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        if (!transform_.children_[i]->WalkImpl(includeInactive, fn)) return false;
    return true;
}

void GameObject::Walk(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
    // The ancestors are checked once here; below this point each object's own flag is enough.
    if (!includeInactive && !activeInHierarchy()) return;
    WalkImpl(includeInactive, fn);
}

std::string GameObject::Path() const {
    std::string p = name;
    for (Transform* t = transform_.parent_; t; t = t->parent_) p = t->go_->name + "/" + p;
    return p;
}

// ---------- Component ----------

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    ++detail::structureVersion;
    enabled_ = on;
    // Before Awake, or on an inactive object, only the flag changes and no callback runs.
    // CloneTree relies on this when it sets the flag on a copy with no object yet.
    if (!go_ || !awoken_ || !go_->activeInHierarchy()) return;
    if (on && !enabledNotified_) {
        // Set before the call, so that an OnEnable which disables its own component still gets the
        // matching OnDisable.
        enabledNotified_ = true;
        OnEnable();
    } else if (!on && enabledNotified_) {
        enabledNotified_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine r) {
    // The component's own enabled flag isn't asked: a disabled component on an active object can
    // start routines.
    if (!go_ || !go_->activeInHierarchy() || destroyed_) {
        Log("Coroutine couldn't be started because the game object '" + (go_ ? go_->name : std::string("?")) +
            "' is inactive!");
        return {};
    }
    startedRoutines_ = true;
    return CurrentScheduler().Start(this, std::move(r));
}

RoutineHandle Component::StartCoroutine(std::string_view name) {
    const MethodTable* t = Methods();
    std::optional<Routine> r = t ? t->MakeRoutine(*this, name) : std::nullopt;
    if (!r) {
        Log("Coroutine '" + std::string(name) + "' couldn't be started: no such routine on " + TypeName());
        return {};
    }
    return StartCoroutine(std::move(*r));
}

void Component::StopCoroutine(RoutineHandle& h) { h.Stop(); }
void Component::StopAllCoroutines() { CurrentScheduler().StopOwnedBy(this); }

void Component::Invoke(std::string_view method, float delay) {
    const MethodTable* t = Methods();
    // Checked at the time of asking, so an unknown name is logged now and not after the delay. A
    // name registered only as a routine counts as unknown.
    if (!t || !t->Has(method)) {
        Log("Trying to Invoke method: " + TypeName() + "." + std::string(method) + " couldn't be called.");
        return;
    }
    askedInvokes_ = true;
    World::Get().InvokeLater(this, method, delay);
}
void Component::CancelInvoke() { World::Get().CancelInvokes(this); }
void Component::CancelInvoke(std::string_view method) { World::Get().CancelInvokes(this, method); }
bool Component::IsInvoking(std::string_view method) const { return World::Get().IsInvoking(this, method); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : mangled;
    // The demangler allocates with malloc and leaves the buffer to the caller; freeing null after
    // a failure does nothing.
    std::free(d);
    auto colon = out.rfind("::");
    // Keeps what follows the last "::", so "eng::Transform" would read "Transform".
    return colon == std::string::npos ? out : out.substr(colon + 2);
}

// ---------- free functions ----------

void Destroy(GameObject* go) {
    if (go) World::Get().QueueDestroy(go);
}
void Destroy(Component* c) {
    if (c) World::Get().QueueDestroy(c);
}
void DontDestroyOnLoad(GameObject* go) {
    if (go) World::Get().MoveToPersistent(go);
}

static std::function<void(const std::string&)>& UncopyableHandler() {
    // Built on first use, so a handler can be set even while other statics are still being
    // initialized.
    static std::function<void(const std::string&)> handler;
    return handler;
}

void OnUncopyable(std::function<void(const std::string& message)> handler) {
    UncopyableHandler() = std::move(handler);
}

void CopyMap::Add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
void CopyMap::Add(const Component* original, Component* copy) { components_[original] = copy; }
GameObject* CopyMap::CopyOf(const GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : static_cast<GameObject*>(it->second);
}
// The maps hold void pointers, so a component must go in and come out as exactly Component*; the
// parameter types convert a derived pointer before its address is used as a key.
Component* CopyMap::CopyOf(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : static_cast<Component*>(it->second);
}
void CopyMap::Remap(RoutineHandle& h) const {
    // Only handles whose owner was itself copied are emptied; a handle to a routine owned outside
    // the subtree stays.
    if (h.state() && CopyOf(h.state()->owner)) h = {};
}

static GameObject* CloneTree(const GameObject* src, Transform* parent, CopyMap& map) {
    GameObject* dst = GameObject::Create(src->name, parent);
    map.Add(src, dst);
    dst->layer = src->layer;
    // Local values are copied, so under another parent the copy keeps its offset from that parent,
    // not its place in the world.
    dst->transform().SetLocalPosition(src->transform().localPosition());
    dst->transform().SetLocalScale(src->transform().localScale());
    dst->transform().localRotationZ = src->transform().localRotationZ;
    // Done before any component or child is added, so they join an object that is already
    // inactive.
    if (!src->activeSelf()) dst->SetActive(false);
    for (auto& c : src->components()) {
        if (c->destroyed()) continue;
        auto copy = c->Clone();
        if (!copy) {
            // Only this component is dropped; the object, its other components and its children
            // are still copied.
            const std::string message = "Instantiate: " + c->TypeName() + " can't be copied; left out of " + src->name;
            Log(message);
            if (UncopyableHandler()) UncopyableHandler()(message);
            continue;
        }
        copy->SetEnabled(c->enabled());
        // Noted before the move below, which leaves copy empty.
        map.Add(c.get(), copy.get());
        dst->AddComponentShared(std::move(copy));
    }
    for (auto& ch : src->transform().children()) CloneTree(ch.get(), &dst->transform(), map);
    return dst;
}

static void RemapTree(GameObject& copy, const CopyMap& map) {
    for (auto& c : copy.components()) c->RemapCopy(map);
    for (auto& ch : copy.transform().children()) RemapTree(*ch, map);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log("Instantiate: the object to copy is missing");
        return nullptr;
    }
    auto& w = World::Get();
    w.BeginBuild();
    CopyMap map;
    GameObject* copy = CloneTree(original, parent, map);
    // Needs the finished map: a component on the first child may refer to the second, whose copy
    // doesn't exist while the first is being cloned.
    RemapTree(*copy, map);
    w.EndBuild();
    return copy;
}

}  // namespace eng
