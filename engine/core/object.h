#pragma once
// Game objects, their transforms and components.
//
// Ownership: a scene owns its root objects, an object owns its children and its components, each
// through the one shared_ptr; everything else holds raw pointers for the current frame or Ref<T>
// across frames (a Ref goes empty once its target is destroyed). Destroy takes effect at the end
// of the frame, so raw pointers stay valid for the rest of the frame that destroyed them.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/pool.h"
#include "engine/core/routine.h"

namespace eng {

class GameObject;
class Component;
class Scene;
class Collider2D;
class CopyMap;

// Weak handle to a component or an object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) { Reset(o.get()); }
    void Reset(T* p = nullptr) {
        p_ = p;
        if (p) w_ = std::static_pointer_cast<const void>(p->weak_from_this().lock());
        else w_.reset();
    }
    T* get() const { return (p_ && !w_.expired()) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* p_ = nullptr;
    std::weak_ptr<const void> w_;
};

using ObjRef = Ref<GameObject>;
using BindArg = std::variant<std::monostate, int, bool, float, std::string, ObjRef>;

// Per-class table of methods reachable by name: scene bindings (buttons, scroll views, input
// fields), Invoke after a delay, and routines started by a name built at run time.
class MethodTable {
public:
    using Call = std::function<void(Component&, const BindArg&)>;
    using Make = std::function<Routine(Component&)>;
    explicit MethodTable(const MethodTable* base = nullptr) : base_(base) {}

    template <class T>
    MethodTable& Method(const std::string& name, void (T::*fn)()) {
        calls_[name] = {0, [fn](Component& c, const BindArg&) { (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    template <class T, class A>
    MethodTable& Method(const std::string& name, void (T::*fn)(A)) {
        using D = std::decay_t<A>;
        constexpr int kind = ArgIndex<D>();
        calls_[name] = {kind, [fn](Component& c, const BindArg& a) {
                            if constexpr (std::is_same_v<D, ObjRef>) (static_cast<T&>(c).*fn)(std::get<ObjRef>(a));
                            else if constexpr (std::is_pointer_v<D>) (static_cast<T&>(c).*fn)(PtrArg<D>(a));
                            else (static_cast<T&>(c).*fn)(std::get<D>(a));
                        }};
        return *this;
    }
    template <class T>
    MethodTable& Coroutine(const std::string& name, eng::Routine (T::*fn)()) {
        makes_[name] = [fn](Component& c) { return (static_cast<T&>(c).*fn)(); };
        return *this;
    }

    // False (and a log line) when there is no such method or the argument is of the wrong kind.
    bool Invoke(Component& c, std::string_view name, const BindArg& arg = {}) const;
    bool Has(std::string_view name) const;
    std::optional<eng::Routine> MakeRoutine(Component& c, std::string_view name) const;

private:
    template <class D>
    static constexpr int ArgIndex() {
        if constexpr (std::is_same_v<D, int>) return 1;
        else if constexpr (std::is_same_v<D, bool>) return 2;
        else if constexpr (std::is_same_v<D, float>) return 3;
        else if constexpr (std::is_same_v<D, std::string>) return 4;
        else return 5;  // object (ObjRef or pointer to a component / object)
    }
    template <class P>
    static P PtrArg(const BindArg& a);
    struct Entry {
        int kind;
        Call call;
    };
    const Entry* Find(std::string_view name) const;
    const MethodTable* base_;
    std::unordered_map<std::string, Entry> calls_;
    std::unordered_map<std::string, Make> makes_;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : go_(owner) {}
    GameObject* gameObject() const { return go_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Vec3& localScale() const { return localScale_; }
    // A value that differs in any bit counts as a move (see detail::moveVersion).
    void SetLocalPosition(const Vec3& v) {
        if (!SameBits(v, localPosition_)) {
            localPosition_ = v;
            Moved();
        }
    }
    void SetLocalScale(const Vec3& v) {
        if (!SameBits(v, localScale_)) {
            localScale_ = v;
            Moved();
        }
    }
    float localRotationZ = 0;  // degrees; drawn, not applied to children

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Transform* parent() const { return parent_; }
    // Keeps the world position by default, like a re-parent in an editor.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;  // nullptr (and a log line) out of range
    Transform* Find(std::string_view path) const;  // "a/b/c" below this transform
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    friend class Collider2D;
    friend struct ContactSetAccess;
    static bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
    void Moved();
    // Read by the contact pass for every collider each frame: kept together at the front.
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    GameObject* go_;
    unsigned long long movedMark_ = 0;  // the move log's round this transform was last logged in
    unsigned long long visitMark_ = 0;  // the move log's round its subtree was last gone through
    std::vector<std::shared_ptr<GameObject>> children_;
};

namespace detail {
// Goes up whenever the shape of the tree may have changed: a parent, a sibling order, an
// activation or enabling, a component added, going or gone. Caches of answers that depend on
// it (a collider's body, the root canvases) compare against it.
inline unsigned long long structureVersion = 0;
// Goes up whenever a transform's local position or scale takes a new value (or its world
// position is set), so caches of world positions and rects can tell that nothing moved.
inline unsigned long long moveVersion = 0;
// The transforms moved since the one reader (the contact pass) last looked, each once. Kept only
// while that reader is on. A logged transform that goes away, or a log grown past its bound,
// marks the whole log as lost: the reader then starts afresh and never follows a stale pointer.
struct MoveLog {
    bool on = false;
    bool lost = false;
    unsigned long long round = 1;
    std::vector<Transform*> moved;
    // Forget what was logged and begin the next round.
    void NextRound() {
        moved.clear();
        lost = false;
        ++round;
    }
};
inline MoveLog moveLog;
inline constexpr size_t kMoveLogBound = 1 << 16;
// Per component class number: 1 when the class has no Update of its own, so the frame loop
// leaves it out. Known from the class when AddComponent first makes one; a class first met
// otherwise counts as having one, which costs an empty call and nothing else.
inline std::vector<signed char> noUpdate;
template <class T>
constexpr bool OwnsUpdate();

// An object's list of components is short; lists of up to 8 take their storage from pools of
// their own sizes too, so that an object and all it holds leave the general heap alone.
template <class T>
struct ListAllocator {
    using value_type = T;
    ListAllocator() = default;
    template <class U>
    ListAllocator(const ListAllocator<U>&) {}
    T* allocate(size_t n) {
        if (kPooled && n <= 8) return static_cast<T*>(PoolFor(n).Take());
        return std::allocator<T>{}.allocate(n);
    }
    void deallocate(T* p, size_t n) {
        if (kPooled && n <= 8) PoolFor(n).Give(p);
        else std::allocator<T>{}.deallocate(p, n);
    }
    template <class U>
    bool operator==(const ListAllocator<U>&) const { return true; }

private:
    template <size_t N>
    struct Cells {
        alignas(T) unsigned char bytes[N * sizeof(T)];
    };
    static BlockPool& PoolFor(size_t n) {
        if (n <= 1) return PoolOf<Cells<1>>();
        if (n <= 2) return PoolOf<Cells<2>>();
        if (n <= 4) return PoolOf<Cells<4>>();
        return PoolOf<Cells<8>>();
    }
};
}  // namespace detail

using ComponentList = std::vector<std::shared_ptr<Component>, detail::ListAllocator<std::shared_ptr<Component>>>;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // New object under parent (or a root of the scene being built / the active scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject();

    std::string name;
    int layer = 0;
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const {
        return activeVersion_ == detail::structureVersion ? activeInHierarchy_ : WorkOutActive();
    }
    void SetActive(bool on);
    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = detail::MakePooled<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), !detail::OwnsUpdate<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (Is<T>(c.get()) && !IsDead(c.get())) return As<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // Every live component of type T, in order, without building a list.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (Is<T>(c) && !IsDead(c)) fn(As<T>(c));
        }
    }
    // Whether c is a T: one table look-up once the pair of types has been seen.
    template <class T>
    static bool Is(const Component* c);
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);  // an interface beside Component
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& g) {
            g.ForEachComponent<T>([&](T* t) { out.push_back(t); });
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent_ ? g->transform_.parent_->go_ : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const ComponentList& components() const { return components_; }
    void AddComponentShared(std::shared_ptr<Component> c) { Attach(std::move(c)); }

    // Pre-order walk of this object and its descendants; fn returns false to stop.
    void Walk(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;
    std::string Path() const;  // "root/child/grandchild"

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class Component;
    explicit GameObject(std::string n);
    struct Made;
    void Attach(std::shared_ptr<Component> c, bool noUpdate = false);
    static bool IsDead(const Component* c);
    bool WalkImpl(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;
    bool WorkOutActive() const;

    Transform transform_;
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool destroyed_ = false;  // destroy asked; gone at the end of the frame
    mutable bool activeInHierarchy_ = false;  // as of activeVersion_
    mutable unsigned long long activeVersion_ = ~0ull;
    ComponentList components_;
};

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) : std::enable_shared_from_this<Component>() {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return go_; }
    Transform& transform() const { return go_->transform(); }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }
    bool destroyed() const { return destroyed_; }

    // Life cycle, called by the world.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Pointer and contact events.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

    // Routines owned by this component.
    RoutineHandle StartCoroutine(Routine r);
    RoutineHandle StartCoroutine(std::string_view name);  // from Methods(); unknown names are logged
    void StopCoroutine(RoutineHandle& h);
    void StopAllCoroutines();
    // A method of Methods() by name after a delay in scaled seconds.
    void Invoke(std::string_view method, float delay);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    template <class T>
    T* GetComponent() const { return go_->GetComponent<T>(); }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const { return go_->GetComponentInChildren<T>(includeInactive); }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return go_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const { return go_->GetComponentInParent<T>(); }

    virtual const MethodTable* Methods() const { return nullptr; }
    // Copy for Instantiate(live object); a component that can't be copied returns nullptr.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }
    // On the copy, once the whole subtree is copied and before Awake: references into the
    // copied subtree turn to their copies (a component holding any reference lists them all).
    virtual void RemapCopy(const CopyMap&) {}
    // Bytes of the whole object from its start (dynamic_cast<const void*>): tests scan a copy
    // for addresses left pointing into the original.
    virtual size_t footprint() const { return sizeof(Component); }
    std::string TypeName() const;

    // Dense number of this component's own class, given when it is attached.
    int typeIndex() const { return typeIndex_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* go_ = nullptr;
    int typeIndex_ = -1;
    size_t liveSlot_ = 0;  // place in the world's list of live components
    bool startedRoutines_ = false;
    bool askedInvokes_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledNotified_ = false;  // OnEnable sent and not yet matched by OnDisable
};

// Components that can be copied by Instantiate(live object) derive through this.
template <class T, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return detail::MakePooled<T>(static_cast<const T&>(*this));
    }
    size_t footprint() const override { return sizeof(T); }
};

namespace detail {
// Whether T, or a class between it and Component, declares an Update.
template <class T>
constexpr bool OwnsUpdate() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
}
// Per queried type T: for each component class number, 1 when it is a T, 0 when not, -1 unknown.
template <class T>
inline std::vector<signed char> isTable;
int TypeIndexOf(const std::type_info& t);
}  // namespace detail

template <class T>
bool GameObject::Is(const Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return true;
    } else {
        if (c->typeIndex() < 0) return dynamic_cast<const T*>(c) != nullptr;  // not attached yet
        auto& table = detail::isTable<T>;
        const auto i = static_cast<size_t>(c->typeIndex());
        if (i < table.size() && table[i] >= 0) return table[i] != 0;
        if (i >= table.size()) table.resize(i + 1, -1);
        table[i] = dynamic_cast<const T*>(c) ? 1 : 0;
        return table[i] != 0;
    }
}

// The originals of one Instantiate and their copies. Remapping a reference to something outside
// the copied subtree leaves it as it was.
class CopyMap {
public:
    void Add(const GameObject* original, GameObject* copy);
    void Add(const Component* original, Component* copy);
    GameObject* CopyOf(const GameObject* original) const;  // nullptr outside the subtree
    Component* CopyOf(const Component* original) const;

    template <class... Ts>
    void operator()(Ts&... refs) const { (Remap(refs), ...); }
    template <class T>
    void Remap(T*& p) const {
        if (!p) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (GameObject* c = CopyOf(p)) p = c;
        } else if constexpr (std::is_same_v<T, Transform>) {
            if (GameObject* c = CopyOf(p->gameObject())) p = &c->transform();
        } else {
            static_assert(std::is_base_of_v<Component, T>, "a reference Instantiate can remap");
            if (Component* c = CopyOf(static_cast<const Component*>(p))) p = static_cast<T*>(c);
        }
    }
    template <class T>
    void Remap(Ref<T>& r) const {
        T* p = r.get();
        Remap(p);
        r.Reset(p);
    }
    template <class T, class A>
    void Remap(std::vector<T, A>& v) const {
        for (auto& e : v) Remap(e);
    }
    // Routines are not copied: a handle to one of the original's is let go.
    void Remap(RoutineHandle& h) const;

private:
    std::unordered_map<const void*, void*> objects_, components_;
};

// Destroy at the end of the frame.
void Destroy(GameObject* go);
void Destroy(Component* c);
// Keep across scene changes.
void DontDestroyOnLoad(GameObject* go);

// Copy a live object (components that implement Clone) under parent.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Told of each component Instantiate leaves out because it can't be copied (after the log
// line); tests make it a failure. Empty by default.
void OnUncopyable(std::function<void(const std::string& message)> handler);

template <class P>
P MethodTable::PtrArg(const BindArg& a) {
    using T = std::remove_pointer_t<P>;
    GameObject* g = std::get<ObjRef>(a).get();
    if constexpr (std::is_same_v<T, GameObject>) return g;
    else return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace eng
