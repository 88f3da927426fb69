/*
 * Runs the frame loop and keeps the scenes, the table of live components and the queues of
 * delayed, deferred and destroy requests. Attached components enter live_, wake at once or when
 * the outermost build ends, and are then started and updated from Step. QueueDestroy only marks
 * and queues its target; RunDestroys does the work late in the frame, when the component tables
 * are no longer being walked. Scene loads asked for inside a frame likewise wait until Step has
 * cleared inFrame_. Changes of structure raise detail::structureVersion, and the cached update
 * list is reused only while that number stands still. Random numbers and the clock come last, and
 * both can be replaced by fixed sources.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/core/datafolder.h"
#include "engine/core/input.h"
#include "engine/core/log.h"

namespace eng {

namespace {
// Created on the first call, so a registration that runs during static initialisation finds the
// map ready. std::less<> lets HasScene look up a string_view without building a string.
std::map<std::string, SceneBuilder, std::less<>>& Registry() {
    static std::map<std::string, SceneBuilder, std::less<>> r;
    return r;
}
}  // namespace

// ---------- Scene ----------

GameObject* Scene::Find(std::string_view path) const {
    // For "a/b/c" the slash is at 1, so head is "a" and "b/c" goes to Transform::Find. Without a
    // slash, substr(0, npos) takes the whole path.
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != head || r->destroyed()) continue;
        if (slash == std::string_view::npos) return r.get();
        // A root that has the right name but lacks the child does not end the search: a later root
        // of the same name is tried too.
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// ---------- World ----------

struct World::Impl {
    explicit Impl(World& world) : w(world) {}
    World& w;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    // Set only while a scene's builder runs; sceneForNewRoots then prefers it to active_.
    Scene* buildingScene_ = nullptr;
    int buildDepth_ = 0;
    // Components whose Awake waits for EndBuild. The same component may be in here twice, once
    // from OnAttached and once from OnActivated.
    std::vector<Component*> pendingAwake_;
    // Indexed by liveSlot_. A destroyed component leaves a null here until CompactLive, so
    // positions hold still while a frame walks the list.
    std::vector<Component*> live_;
    std::vector<int> liveType_;         // the class number of each of live_, read without touching it
    std::vector<Component*> unstarted_;  // of live_, those not started yet, in the same order
    // Of live_, those whose Update runs, with their places in live_, as of one shape of the tree
    // and one set of started components.
    std::vector<Component*> updating_;
    std::vector<size_t> updatingSlot_;
    // The structureVersion the cached list was made for; ~0 forces a rebuild.
    unsigned long long updatingVersion_ = ~0ull;
    size_t updatingLive_ = 0;
    bool liveDirty_ = false;
    bool inFrame_ = false;
    std::string pendingScene_;
    std::shared_ptr<AsyncLoad> async_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::shared_ptr<GameObject>> destroyObjs_;
    std::vector<std::shared_ptr<Component>> destroyComps_;
    // target tells whether the component still exists; raw is only compared with other pointers,
    // never followed.
    struct Invocation {
        std::weak_ptr<Component> target;
        const Component* raw;
        std::string method;
        float left;
        long long frameAsked;
    };
    std::vector<Invocation> invokes_;
    struct Hook {
        const void* key;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];

    void ActivateScene(const std::string& name);
    void DestroyNow(GameObject* go, bool detach = true);
    void CollectDying(GameObject& g);
    static void FetchAhead(const std::vector<std::shared_ptr<GameObject>>& list, size_t i);
    std::vector<Component*> dying_;
    std::vector<std::shared_ptr<GameObject>> unloading_;
    void DestroyComponentNow(Component* c);
    void RunHooks(Phase p);
    void RunStartAndUpdate();
    static bool Updates(const Component* c);
    void RunInvokes();
    void RunDeferred();
    void RunDestroys();
    void RunSceneChanges();
    void CompactLive();
};


World& World::Get() {
    static World w;
    return w;
}

World::World() : impl_(std::make_unique<Impl>(*this)) {
    impl_->active_ = std::make_unique<Scene>();
    impl_->persistent_ = std::make_unique<Scene>();
    impl_->persistent_->name = "DontDestroyOnLoad";
    impl_->persistent_->persistent = true;
}

// Registering a name again replaces its builder.
void World::RegisterScene(const std::string& name, SceneBuilder builder) { Registry()[name] = std::move(builder); }
bool World::HasScene(std::string_view name) { return Registry().find(name) != Registry().end(); }
std::vector<std::string> World::SceneNames() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Registry()) out.push_back(name);
    return out;
}

World::~World() = default;
Scene* World::activeScene() const { return impl_->active_.get(); }
Scene& World::persistentScene() { return *impl_->persistent_; }
bool World::inFrame() const { return impl_->inFrame_; }
bool World::building() const { return impl_->buildDepth_ > 0; }

Scene* World::sceneForNewRoots() const { return impl_->buildingScene_ ? impl_->buildingScene_ : impl_->active_.get(); }

bool World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // A background load still under way would replace the scene asked for here some frames later,
    // so it is cancelled first.
    if (impl_->async_) {
        impl_->async_->cancelled = true;
        impl_->async_.reset();
    }
    if (impl_->inFrame_) {
        // Several loads asked for in one frame leave only the last name.
        impl_->pendingScene_ = name;
    } else {
        impl_->ActivateScene(std::string(name));
    }
    return true;
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    if (impl_->async_) impl_->async_->cancelled = true;  // the newest request wins
    impl_->async_ = std::make_shared<AsyncLoad>();
    impl_->async_->sceneName = name;
    // At least 1, because RunSceneChanges divides by framesTotal.
    impl_->async_->framesTotal = std::max(1, asyncLoadFrames);
    impl_->async_->framesLeft = impl_->async_->framesTotal;
    return impl_->async_;
}

GameObject* World::Find(std::string_view path) const {
    if (GameObject* g = impl_->active_->Find(path)) return g;
    return impl_->persistent_->Find(path);
}

// A pass over a scene's roots chases pointers from each root to its list of components and on
// to them, all over the heap: each step asks for the next roots' parts early, one link further
// for the nearer ones.
void World::Impl::FetchAhead(const std::vector<std::shared_ptr<GameObject>>& list, size_t i) {
    // Reads only entries after i, so a caller may reset the entries up to i as it goes. The bounds
    // checks matter for the last few roots, where there is nothing further on to ask for.
    const size_t n = list.size();
    if (i + 8 < n) {
        const GameObject* g = list[i + 8].get();
        __builtin_prefetch(g);
        __builtin_prefetch(&g->components_);
    }
    if (i + 4 < n) __builtin_prefetch(list[i + 4]->components_.data());
    if (i + 2 < n)
        for (const auto& c : list[i + 2]->components_) __builtin_prefetch(c.get());
}

void World::Impl::ActivateScene(const std::string& name) {
    // Unload: everything of the old scene goes, kept objects stay.
    auto old = std::move(active_);
    // The new scene is in place before the old one's handlers run, so activeScene and
    // sceneForNewRoots already answer with it.
    active_ = std::make_unique<Scene>();
    active_->name = name;
    // Every handler runs before anything is freed. The whole list goes at once below, so no
    // root is taken out of it one by one; a handler may still change the list, hence the copy,
    // kept in a list of the world's own (one per nested unload) so that it is not made anew.
    const size_t from = unloading_.size();
    unloading_.insert(unloading_.end(), old->roots_.begin(), old->roots_.end());
    // Indexed afresh on each turn, since a handler that causes a nested unload may make the list
    // grow and move in memory.
    for (size_t i = from; i < unloading_.size(); ++i) {
        FetchAhead(unloading_, i);
        DestroyNow(unloading_[i].get(), false);
    }
    unloading_.resize(from);
    // Destroys asked of the old scene's objects, before the unload or during it, have happened
    // now; handled later they would look for a scene and objects already gone.
    const Scene* gone = old.get();
    // Has to come before the roots are let go: go_ is a plain pointer, and a queued component does
    // not keep its object alive.
    std::erase_if(destroyComps_, [gone](const auto& c) { return c->go_ && c->go_->scene_ == gone; });
    std::erase_if(destroyObjs_, [gone](const auto& g) { return g->scene_ == gone; });
    auto& roots = old->roots_;
    for (size_t i = 0; i < roots.size(); ++i) {
        FetchAhead(roots, i);
        roots[i].reset();
    }
    roots.clear();
    auto it = Registry().find(name);
    if (it == Registry().end()) return;
    // Clears the old scene's entries out of the tables before the builder adds new ones.
    CompactLive();
    w.BeginBuild();
    buildingScene_ = active_.get();
    it->second(*active_);
    // Cleared before EndBuild, so the Awake calls made there run with no scene under construction.
    buildingScene_ = nullptr;
    w.EndBuild();
}

void World::BeginBuild() { ++impl_->buildDepth_; }

// Only the outermost call wakes anything. The depth is already 0 when the Awake calls run, so a
// component they attach is woken directly by OnAttached instead of being queued.
void World::EndBuild() {
    if (--impl_->buildDepth_ > 0) return;
    impl_->buildDepth_ = 0;
    // Awake runs for what was built and is active, in creation order; the rest wakes when shown.
    auto pending = std::move(impl_->pendingAwake_);
    impl_->pendingAwake_.clear();
    for (Component* c : pending) {
        // The awoken_ test also drops duplicates. Inactive components leave the queue here and are
        // woken by OnActivated later.
        if (c->destroyed_ || c->awoken_ || !c->go_->activeInHierarchy()) continue;
        // Set before the call, so an Awake that leads back here cannot run a second time.
        c->awoken_ = true;
        c->Awake();
        // All conditions are tested again because Awake may have disabled, hidden or destroyed the
        // component.
        if (c->enabled_ && !c->enabledNotified_ && !c->destroyed_ && c->go_->activeInHierarchy()) {
            c->enabledNotified_ = true;
            c->OnEnable();
        }
    }
}

// live_ and liveType_ grow together and must stay the same length. The component also joins
// unstarted_, even if inactive, and stays there until its Start has run.
void World::OnAttached(Component* c) {
    c->liveSlot_ = impl_->live_.size();
    impl_->live_.push_back(c);
    impl_->liveType_.push_back(c->typeIndex_);
    impl_->unstarted_.push_back(c);
    if (building()) {
        impl_->pendingAwake_.push_back(c);
        return;
    }
    if (c->go_->activeInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && !c->destroyed_ && c->go_->activeInHierarchy()) {
            c->enabledNotified_ = true;
            c->OnEnable();
        }
    }
}

void World::OnActivated(GameObject* go) {
    if (building()) {
        go->Walk(false, [this](const GameObject& g) {
            for (auto& c : g.components_) impl_->pendingAwake_.push_back(c.get());
            return true;
        });
        return;
    }
    // The pointers are gathered before any handler runs, since Awake and OnEnable may change the
    // tree being walked.
    std::vector<Component*> comps;
    go->Walk(false, [&](const GameObject& g) {
        for (auto& c : g.components_) comps.push_back(c.get());
        return true;
    });
    for (Component* c : comps) {
        if (c->destroyed_ || !c->go_->activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->enabledNotified_ && !c->destroyed_ && c->go_->activeInHierarchy()) {
            c->enabledNotified_ = true;
            c->OnEnable();
        }
    }
}

// Stops routines but leaves delayed calls alone: RunInvokes tests only for destruction, so a call
// asked for earlier still arrives at an inactive component.
void World::OnDeactivated(GameObject* go) {
    std::vector<Component*> comps;
    go->Walk(true, [&](const GameObject& g) {
        for (auto& c : g.components_) comps.push_back(c.get());
        return true;
    });
    auto& sch = CurrentScheduler();
    for (Component* c : comps) {
        sch.StopOwnedBy(c);
        // The flag pairs the handlers: OnDisable runs only after an OnEnable, and once for each.
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
    }
}

void World::MoveToPersistent(GameObject* go) {
    ++detail::structureVersion;
    if (go->scene_ == impl_->persistent_.get()) return;
    if (go->transform_.parent_) {
        Log("DontDestroyOnLoad only works for root objects: " + go->name);
        return;
    }
    auto& from = go->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == go; });
    if (it == from.end()) return;
    // A second owner, so that the erase does not free the object before it joins the persistent
    // roots.
    auto keep = *it;
    from.erase(it);
    // The scene pointer is changed on the children as well; ActivateScene and DestroyNow both rely
    // on scene_ being right. Walk hands out const references, hence the cast.
    go->Walk(true, [this](const GameObject& g) {
        const_cast<GameObject&>(g).scene_ = impl_->persistent_.get();
        return true;
    });
    impl_->persistent_->roots_.push_back(std::move(keep));
}

void World::QueueDestroy(GameObject* go) {
    if (go->destroyed_) return;
    ++detail::structureVersion;
    // Marked at once, so later requests are ignored and Update skips its components from now on.
    // The queue shares ownership until RunDestroys.
    go->destroyed_ = true;
    impl_->destroyObjs_.push_back(go->shared_from_this());
}

void World::QueueDestroy(Component* c) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    ++detail::structureVersion;
    impl_->destroyComps_.push_back(c->shared_from_this());
}

// Runs OnDisable before OnDestroy, and OnDestroy only for a component that woke. Both flags are
// cleared before their handler is called, so a second pass over the same component runs neither
// again.
void World::Impl::DestroyComponentNow(Component* c) {
    // Only components that ever started a routine or asked for a call hold any to drop.
    if (c->startedRoutines_) CurrentScheduler().StopOwnedBy(c);
    if (c->askedInvokes_) w.CancelInvokes(c);
    if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
    }
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    c->destroyed_ = true;
    ++detail::structureVersion;
    // The slot is tested against the pointer because it may be out of date. unstarted_ and
    // updating_ still hold the pointer, so CompactLive has to run before the next
    // RunStartAndUpdate.
    if (c->liveSlot_ < live_.size() && live_[c->liveSlot_] == c) {
        live_[c->liveSlot_] = nullptr;
        liveDirty_ = true;
    }
}

// Marks the whole subtree before any handler runs, so every handler sees the entire branch as
// destroyed. Components of a parent come ahead of those of its children.
void World::Impl::CollectDying(GameObject& g) {
    g.destroyed_ = true;
    for (auto& c : g.components_) dying_.push_back(c.get());
    const auto& kids = g.transform_.children_;
    for (size_t i = 0; i < kids.size(); ++i) CollectDying(*kids[i]);
}

void World::Impl::DestroyNow(GameObject* go, bool detach) {
    auto keep = go->shared_from_this();
    // One list for every call: a handler that destroys more adds to its end and takes its own
    // part off again.
    const size_t from = dying_.size();
    CollectDying(*go);
    for (size_t i = from; i < dying_.size(); ++i) DestroyComponentNow(dying_[i]);
    dying_.resize(from);
    // Callers that pass false drop the whole list of roots themselves afterwards.
    if (!detach) return;
    // Detach from the parent or the scene; the last owner lets go here.
    auto& list = go->transform_.parent_ ? go->transform_.parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
    if (it != list.end()) list.erase(it);
    go->transform_.parent_ = nullptr;
}

// The first function added for a key in a phase stays; adding the key again does nothing, so
// systems may register repeatedly.
void World::AddHook(Phase p, const void* key, std::function<void()> fn) {
    auto& list = impl_->hooks_[static_cast<int>(p)];
    for (auto& h : list)
        if (h.key == key) return;
    list.push_back({key, std::move(fn)});
}

void World::Impl::RunHooks(Phase p) {
    auto& list = hooks_[static_cast<int>(p)];
    for (size_t i = 0; i < list.size(); ++i) list[i].fn();
}

bool World::Impl::Updates(const Component* c) {
    return c && c->started_ && !c->destroyed_ && !c->go_->destroyed_ && c->isActiveAndEnabled();
}

void World::Impl::RunStartAndUpdate() {
    // Both counts are taken before any Start runs, so components attached by a Start wait for the
    // next frame.
    const size_t n = live_.size();
    const size_t waiting = unstarted_.size();
    bool startedAny = false;
    for (size_t i = 0; i < waiting; ++i) {
        // Copied out by index, since a Start that attaches components may make unstarted_ move in
        // memory.
        Component* c = unstarted_[i];
        if (c && !c->started_ && c->awoken_ && !c->destroyed_ && !c->go_->destroyed_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            startedAny = true;
            c->Start();
        }
    }
    // Components that are inactive or disabled stay in the list and are tried again each frame.
    std::erase_if(unstarted_, [](Component* c) { return !c || c->started_; });
    const auto& noUpdate = detail::noUpdate;
    // Decides from the type number alone, without touching the component. A number past the end of
    // the table counts as not skipped.
    auto skips = [&](size_t i) {
        const auto type = static_cast<size_t>(liveType_[i]);
        return type < noUpdate.size() && noUpdate[type];
    };
    // Any one of these makes the cached list stale: a component that now has its Start behind it,
    // a changed tree, or a different number of slots.
    if (startedAny || updatingVersion_ != detail::structureVersion || updatingLive_ != n) {
        updating_.clear();
        updatingSlot_.clear();
        for (size_t i = 0; i < n && i < live_.size(); ++i)
            if (!skips(i) && Updates(live_[i])) {
                updating_.push_back(live_[i]);
                updatingSlot_.push_back(i);
            }
        updatingVersion_ = detail::structureVersion;
        updatingLive_ = n;
    }
    // While nothing changes shape the list is exact; once an Update changes it, the rest are
    // looked at one by one as they stand.
    const auto version = detail::structureVersion;
    size_t k = 0;
    const size_t m = updating_.size();
    for (; k < m && detail::structureVersion == version; ++k) {
        // Components lie all over the heap: ask for one a few places on early.
        if (k + 24 < m) __builtin_prefetch(updating_[k + 24]);
        updating_[k]->Update();
    }
    if (detail::structureVersion == version) return;
    // Forces a rebuild next frame, as the list no longer matches the tree.
    updatingVersion_ = ~0ull;
    // Goes on after the last slot updated, so nothing runs twice. With cached slots 0, 2 and 5, a
    // change made by the Update at slot 2 leaves k at 2, and the walk resumes at slot 3. Each
    // component is tested again, because an earlier one may have destroyed or disabled it.
    for (size_t i = k == 0 ? 0 : updatingSlot_[k - 1] + 1; i < n && i < live_.size(); ++i)
        if (!skips(i) && Updates(live_[i])) live_[i]->Update();
}

void World::InvokeLater(Component* c, std::string_view method, float delay) {
    impl_->invokes_.push_back({c->weak_from_this(), c, std::string(method), delay, frameCount});
}

// An empty method name cancels every delayed call of the component.
void World::CancelInvokes(const Component* c, std::string_view method) {
    std::erase_if(impl_->invokes_, [&](const Impl::Invocation& i) { return i.raw == c && (method.empty() || i.method == method); });
}

bool World::IsInvoking(const Component* c, std::string_view method) const {
    return std::any_of(impl_->invokes_.begin(), impl_->invokes_.end(),
                       [&](const Impl::Invocation& i) { return i.raw == c && (method.empty() || i.method == method); });
}

void World::Impl::RunInvokes() {
    std::vector<Invocation> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        // The countdown starts in the frame after the request. A delay of 0 asked for in frame 10
        // fires in frame 11; 0.05 at 0.02 a frame leaves 0.03, 0.01 and -0.01, so it fires in
        // frame 13. With timeScale 0 only calls already at 0 or less still fire.
        if (w.frameCount > it->frameAsked) it->left -= w.deltaTime;
        if (it->left <= 0 && w.frameCount > it->frameAsked) {
            due.push_back(std::move(*it));
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    // Called from a separate list, since the methods may add or cancel delayed calls and so change
    // invokes_. The locked pointer keeps the target alive during its own call.
    for (auto& i : due) {
        auto c = i.target.lock();
        if (!c || c->destroyed_) continue;
        if (const MethodTable* t = c->Methods()) t->Invoke(*c, i.method);
    }
}

void World::Defer(std::function<void()> fn) { impl_->deferred_.push_back(std::move(fn)); }

void World::Impl::RunDeferred() {
    // Calls queued by deferred calls run in the same pass; the bound keeps a loop from hanging us.
    for (int pass = 0; pass < 64 && !deferred_.empty(); ++pass) {
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& fn : batch) fn();
    }
}

void World::Impl::RunDestroys() {
    // Repeats because OnDisable and OnDestroy may queue further destroys. Each batch is moved out
    // first, so new requests land in a fresh list.
    while (!destroyObjs_.empty() || !destroyComps_.empty()) {
        auto comps = std::move(destroyComps_);
        destroyComps_.clear();
        for (auto& c : comps) {
            GameObject* go = c->go_;
            DestroyComponentNow(c.get());
            if (go) {
                // The object's list gives up its share here; comps still holds the component until
                // the batch ends.
                auto& list = go->components_;
                auto it = std::find(list.begin(), list.end(), c);
                if (it != list.end()) list.erase(it);
            }
        }
        auto objs = std::move(destroyObjs_);
        destroyObjs_.clear();
        for (auto& g : objs) DestroyNow(g.get());
    }
    CompactLive();
}

// Closes the gaps in place and keeps the order: A, null, C becomes A, C, with C's slot changed
// from 2 to 1. It renumbers slots, so it must not run while RunStartAndUpdate is walking them.
void World::Impl::CompactLive() {
    if (!liveDirty_) return;
    size_t n = 0;
    unstarted_.clear();
    updatingVersion_ = ~0ull;
    for (Component* c : live_)
        if (c) {
            c->liveSlot_ = n;
            liveType_[n] = c->typeIndex_;
            live_[n++] = c;
            if (!c->started_) unstarted_.push_back(c);
        }
    live_.resize(n);
    liveType_.resize(n);
    liveDirty_ = false;
}

void World::Impl::RunSceneChanges() {
    if (!pendingScene_.empty()) {
        // Taken out first, because a handler or builder run by ActivateScene may ask for another
        // scene.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        ActivateScene(name);
    }
    if (async_) {
        auto a = async_;
        if (a->cancelled) {
            async_.reset();
            return;
        }
        // With 6 frames, progress goes 0.15, 0.3 and so on to 0.75 after the fifth; the sixth
        // activates the scene and sets 1.
        if (--a->framesLeft > 0) {
            // Progress stops at 0.9 until the scene activates, as players see on the bar.
            a->progress = 0.9f * static_cast<float>(a->framesTotal - a->framesLeft) / static_cast<float>(a->framesTotal);
        } else {
            // Let go before activation, so that a background load begun by the new scene's Awake
            // is not thrown away here.
            async_.reset();
            ActivateScene(a->sceneName);
            a->progress = 1.0f;
            a->isDone = true;
        }
    }
}

void World::Step(float dt) {
    impl_->inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    // Only deltaTime and time follow timeScale; at 0 they stand still while realtimeSinceStartup
    // and frameCount go on.
    deltaTime_ = dt * timeScale;
    time_ += deltaTime_;
    realtimeSinceStartup_ += dt;
    auto& sch = CurrentScheduler();
    sch.currentFrame = frameCount;

    Input::LatchFrame();
    impl_->RunHooks(Phase::Input);
    impl_->RunHooks(Phase::Pointer);
    impl_->RunHooks(Phase::Contacts);
    impl_->RunStartAndUpdate();
    sch.RunFramePhase(deltaTime, frameCount);
    impl_->RunInvokes();
    impl_->RunHooks(Phase::Animate);
    impl_->RunHooks(Phase::Late);
    sch.RunEndOfFramePhase(frameCount);
    DiskWriter::Get().Deliver();
    impl_->RunDeferred();
    impl_->RunDestroys();
    // Cleared before scene changes, so a LoadScene called by a handler during them acts at once
    // instead of waiting another frame.
    impl_->inFrame_ = false;
    impl_->RunSceneChanges();
    // Handles destroys asked for during the scene change, so they do not linger into the next
    // frame.
    impl_->RunDestroys();
}

// Handlers still run for both scenes, over copies of the root lists. The queues are emptied only
// afterwards, which also discards whatever those handlers asked for. Hooks, registered scenes and
// the random generator are left as they are.
void World::Reset() {
    CurrentScheduler().StopAll();
    for (auto& r : std::vector(impl_->active_->roots_)) impl_->DestroyNow(r.get(), false);
    for (auto& r : std::vector(impl_->persistent_->roots_)) impl_->DestroyNow(r.get(), false);
    impl_->active_ = std::make_unique<Scene>();
    impl_->persistent_->roots_.clear();
    impl_->destroyObjs_.clear();
    impl_->destroyComps_.clear();
    impl_->deferred_.clear();
    impl_->invokes_.clear();
    impl_->pendingAwake_.clear();
    impl_->live_.clear();
    impl_->liveType_.clear();
    impl_->unstarted_.clear();
    impl_->updating_.clear();
    impl_->updatingSlot_.clear();
    impl_->updatingVersion_ = ~0ull;
    impl_->liveDirty_ = false;
    impl_->pendingScene_.clear();
    impl_->async_.reset();
    impl_->buildDepth_ = 0;
    impl_->buildingScene_ = nullptr;
    deltaTime_ = unscaledDeltaTime_ = time_ = realtimeSinceStartup_ = 0;
    timeScale = 1;
    frameCount_ = 0;
    CurrentScheduler().currentFrame = 0;
    Input::Reset();
    Physics2D::ResetState();
}

size_t World::liveComponentCount() const {
    // Nulls are slots of destroyed components that CompactLive has not removed yet.
    return static_cast<size_t>(std::count_if(impl_->live_.begin(), impl_->live_.end(), [](Component* c) { return c != nullptr; }));
}

// ---------- Random ----------

namespace {
std::mt19937& Gen() {
    // A fixed seed: without InitState, each run of the program draws the same sequence.
    static std::mt19937 g(12345u);
    return g;
}
std::function<uint32_t()>& Source() {
    static std::function<uint32_t()> s;
    return s;
}
std::optional<std::tm>& PinnedTime() {
    static std::optional<std::tm> t;
    return t;
}
}  // namespace

uint32_t Random::NextU32() { return Source() ? Source()() : static_cast<uint32_t>(Gen()()); }

// For a span of 10, 2^32 leaves a remainder of 6, so the limit is 4294967290 and the six draws
// from there up are rejected. An empty range returns without drawing, which leaves the sequence
// where it was.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the distance between two ints may not fit in an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps it uniform for spans that don't divide 2^32.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t v;
    // At most 64 draws, so a replaced source that keeps returning high numbers cannot hang the
    // loop; the last draw is then used as it is.
    int guard = 0;
    do {
        v = NextU32();
    } while (v >= limit && ++guard < 64);
    return static_cast<int>(minInclusive + static_cast<int64_t>(v % span));
}

// Keeps 24 bits, as many as a float holds exactly. The largest result is 16777215 / 16777216, just
// below 1.
float Random::value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 24); }

// Rounding can bring the result up to b itself, as the largest draw does for 1 and 2.
float Random::Range(float a, float b) { return a + (b - a) * value(); }

// Has no effect on the numbers drawn while a source set by SetSource is in use.
void Random::InitState(uint32_t seed) { Gen().seed(seed); }
void Random::SetSource(std::function<uint32_t()> s) { Source() = std::move(s); }

std::tm Clock::Now() {
    if (PinnedTime()) return *PinnedTime();
    std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}
// An empty value returns to the system clock.
void Clock::Pin(std::optional<std::tm> fixed) { PinnedTime() = fixed; }

}  // namespace eng
