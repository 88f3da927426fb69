/*
 * Pins down the order in which component handlers run through loading, activation, updates,
 * destruction, scene changes and copying. Probes write each call as tag and handler name into one
 * shared list, which a test clears before the step it checks and then compares whole. Switcher and
 * Unloader run an action given by the test from inside a handler, to change the world in the
 * middle of a frame or an unload. Other tests cover transforms, missing scenes and background
 * loads.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"

using namespace eng;

namespace {
// Shared by the tests here and cleared in SetUp. Comparing the whole list makes an extra call fail
// as surely as a missing one.
std::vector<std::string> gCalls;

// The tag is read when a handler runs. While a scene is being built Awake waits, so a tag set
// right after AddComponent is in its line; in a live scene Awake runs inside AddComponent and logs
// the default p.
class Probe : public Component {
public:
    std::string tag = "p";
    void Awake() override { gCalls.push_back(tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag + ".Start"); }
    void Update() override { gCalls.push_back(tag + ".Update"); }
    void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};

// Shows another object during its Update.
class Shower : public Component {
public:
    GameObject* target = nullptr;
    void Update() override {
        if (target && !target->activeSelf()) target->SetActive(true);
    }
};

// Holds references of every kind Instantiate remaps, and its own routine.
class Holder : public Cloneable<Holder> {
public:
    GameObject* child = nullptr;
    GameObject* outside = nullptr;
    Ref<Holder> self;
    std::vector<Transform*> parts;
    RoutineHandle running;
    // Never ends by itself, so the original's handle still reports running when the test looks at
    // it after the copy.
    Routine Forever() {
        while (true) co_await NextFrame();
    }
    // Each reference field has to be passed here. Those into the copied tree, self included, turn
    // to the copy; those outside it stay; the routine handle is emptied.
    void RemapCopy(const CopyMap& m) override { m(child, outside, self, parts, running); }
};

struct LifecycleTest : ::testing::Test {
    void SetUp() override { gCalls.clear(); }
    TestDriver d;
};
}  // namespace

TEST_F(LifecycleTest, AwakeWaitsForTheBuildAndForActivation) {
    World::RegisterScene("LifeA", [](Scene&) {
        auto* a = GameObject::Create("a");
        a->AddComponent<Probe>()->tag = "a";
        auto* b = GameObject::Create("b");
        // Hidden before it gets its Probe, so no handler of b runs during the load.
        b->SetActive(false);
        b->AddComponent<Probe>()->tag = "b";
    });
    ASSERT_TRUE(d.LoadScene("LifeA"));
    // Fields set after AddComponent are in place before Awake; the hidden one sleeps.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    gCalls.clear();
    d.Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "a.Update"}));
    gCalls.clear();
    d.Find("b")->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    gCalls.clear();
    d.Frame();
    // b starts before a updates, although a is first in the tree: the frame runs the waiting Start
    // before the Updates.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ObjectShownMidFrameStartsNextFrame) {
    World::RegisterScene("LifeB", [](Scene&) {
        auto* hidden = GameObject::Create("hidden");
        hidden->SetActive(false);
        hidden->AddComponent<Probe>()->tag = "h";
        GameObject::Create("shower")->AddComponent<Shower>()->target = hidden;
    });
    d.LoadScene("LifeB");
    d.Frame();
    // Shown during the updates: Awake and OnEnable run at once, Start and Update wait for the next
    // frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    gCalls.clear();
    d.Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"h.Start", "h.Update"}));
}

// An Update that calls the one it overrides, down to Component's.
class CallsBase : public Cloneable<CallsBase> {
public:
    int frames = 0;
    void Update() override {
        Component::Update();
        ++frames;
    }
};
class CallsItsParent : public CallsBase {
public:
    void Update() override { CallsBase::Update(); }
};
class NoUpdate : public Component {};

TEST_F(LifecycleTest, AnUpdateThatCallsTheBaseRunsEveryFrame) {
    World::RegisterScene("LifeBase", [](Scene&) {
        auto* g = GameObject::Create("g");
        g->AddComponent<NoUpdate>();
        g->AddComponent<CallsBase>();
        g->AddComponent<CallsItsParent>();
    });
    ASSERT_TRUE(d.LoadScene("LifeBase"));
    d.Frame();
    GameObject* copy = Instantiate(d.Find("g"));
    // Set to zero so that the copy counts only its own 30 frames. The originals have one more, 31,
    // from the frame before it was made.
    copy->GetComponent<CallsBase>()->frames = 0;
    for (int i = 0; i < 30; ++i) d.Frame();
    // Finds CallsItsParent too, as it derives from CallsBase, hence two.
    auto counters = d.Find("g")->GetComponents<CallsBase>();
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters[0]->frames, 31);
    EXPECT_EQ(counters[1]->frames, 31);
    EXPECT_EQ(copy->GetComponent<CallsBase>()->frames, 30);
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameAndRefsEmpty) {
    World::RegisterScene("LifeC", [](Scene&) { GameObject::Create("x")->AddComponent<Probe>()->tag = "x"; });
    d.LoadScene("LifeC");
    d.Frame();
    GameObject* x = d.Find("x");
    // Neither reference keeps x alive: both turn empty once it is destroyed.
    Ref<Probe> ref(x->GetComponent<Probe>());
    ObjRef objRef(x);
    gCalls.clear();
    Destroy(x);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    d.Frame();
    // No x.Update in the list: destroyed between frames, x gets only its two closing calls in the
    // next one.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(d.Find("x"), nullptr);
}

TEST_F(LifecycleTest, SceneChangeKeepsPersistentObjects) {
    World::RegisterScene("LifeD", [](Scene&) {
        auto* keep = GameObject::Create("keep");
        keep->AddComponent<Probe>()->tag = "k";
        DontDestroyOnLoad(keep);
        GameObject::Create("gone")->AddComponent<Probe>()->tag = "g";
        GameObject::Create("gone2")->AddComponent<Probe>()->tag = "g2";
    });
    World::RegisterScene("LifeE", [](Scene&) { GameObject::Create("next"); });
    d.LoadScene("LifeD");
    d.Frame();
    gCalls.clear();
    d.LoadScene("LifeE");
    // No line for k: the kept object is neither disabled nor destroyed. The others go in the order
    // they were made, each one disabled and destroyed before the next.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"g.OnDisable", "g.OnDestroy", "g2.OnDisable", "g2.OnDestroy"}));
    EXPECT_NE(d.Find("keep"), nullptr);
    EXPECT_EQ(d.Find("gone"), nullptr);
    EXPECT_NE(d.Find("next"), nullptr);
}

TEST_F(LifecycleTest, TransformHierarchyAndKeepWorldPosition) {
    World::RegisterScene("LifeF", [](Scene&) {
        auto* p = GameObject::Create("p");
        p->transform().SetLocalPosition({10, 0, 0});
        p->transform().SetLocalScale({2, 2, 1});
        auto* c = GameObject::Create("c", &p->transform());
        c->transform().SetLocalPosition({1, 1, 0});
        GameObject::Create("other")->transform().SetLocalPosition({-5, 0, 0});
    });
    d.LoadScene("LifeF");
    auto* c = d.Find("p/c");
    ASSERT_NE(c, nullptr);
    // 10 + 2 x 1 = 12 and 0 + 2 x 1 = 2: the parent's scale stretches the child's local position.
    EXPECT_EQ(c->transform().position(), Vec3(12, 2, 0));
    // The true keeps the world position, so the local x becomes 12 - (-5) = 17. The new parent has
    // scale 1, so the child takes over the 2 it had from p.
    c->transform().SetParent(&d.Find("other")->transform(), true);
    EXPECT_EQ(c->transform().position(), Vec3(12, 2, 0));
    EXPECT_EQ(c->transform().localPosition(), Vec3(17, 2, 0));
    EXPECT_EQ(c->transform().localScale(), Vec3(2, 2, 1));
    EXPECT_NE(d.Find("other/c"), nullptr);
    EXPECT_EQ(d.Find("p")->transform().childCount(), 0);
    // A cycle is refused.
    d.Find("other")->transform().SetParent(&c->transform());
    // other is already the parent of c, so putting it under c is turned down with a log line and
    // it stays at the top.
    EXPECT_TRUE(LogSink::Contains("cycle"));
    EXPECT_EQ(d.Find("other")->transform().parent(), nullptr);
    // p has no children left; an index past the end gives null.
    EXPECT_EQ(d.Find("p")->transform().GetChild(3), nullptr);
}

TEST_F(LifecycleTest, MissingSceneIsALogLine) {
    EXPECT_FALSE(d.LoadScene("NoSuchScene"));
    EXPECT_TRUE(LogSink::Contains("NoSuchScene"));
    EXPECT_EQ(World::Get().LoadSceneAsync("NoSuchScene"), nullptr);
}

TEST_F(LifecycleTest, BackgroundLoadNewestRequestWins) {
    int builtA = 0, builtB = 0;
    World::RegisterScene("AsyncA", [&](Scene&) { ++builtA; });
    World::RegisterScene("AsyncB", [&](Scene&) { ++builtB; });
    auto& w = World::Get();
    w.asyncLoadFrames = 4;
    auto a = w.LoadSceneAsync("AsyncA");
    d.Frames(2);
    // Two of the four frames have passed: under way, but not done.
    EXPECT_GT(a->progress, 0.f);
    EXPECT_LT(a->progress, 1.f);
    // Asked for while A is still loading, so A is cancelled and its builder never runs. The ten
    // frames that follow are more than the four a load is set to take.
    auto b = w.LoadSceneAsync("AsyncB");
    d.Frames(10);
    EXPECT_TRUE(a->cancelled);
    EXPECT_FALSE(a->isDone);
    EXPECT_TRUE(b->isDone);
    EXPECT_EQ(b->progress, 1.f);
    EXPECT_EQ(builtA, 0);
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(w.activeScene()->name, "AsyncB");
}

namespace {
// Changes what comes after it in the same frame's updates.
class Switcher : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Logged before the action, so s.Update stands ahead of whatever the action causes.
        gCalls.push_back("s.Update");
        if (onUpdate) {
            onUpdate();
            // Cleared after one run, so later frames only log.
            onUpdate = nullptr;
        }
    }
};
}  // namespace

TEST_F(LifecycleTest, AnUpdateChangesWhichLaterComponentsUpdateThatFrame) {
    struct Case {
        const char* name;
        std::function<void(GameObject* b, Probe* pb, Probe* pc)> act;
        std::vector<std::string> frame;
    };
    // Disabling and hiding act at once, so b loses its update. Destroying also costs b its update,
    // but the closing calls wait until c has had its turn. The added component wakes at once, but
    // neither starts nor updates in that frame.
    const std::vector<Case> cases = {
        {"nothing", [](GameObject*, Probe*, Probe*) {}, {"s.Update", "b.Update", "c.Update"}},
        {"later disabled", [](GameObject*, Probe* pb, Probe*) { pb->SetEnabled(false); },
         {"s.Update", "b.OnDisable", "c.Update"}},
        {"later hidden", [](GameObject* b, Probe*, Probe*) { b->SetActive(false); },
         {"s.Update", "b.OnDisable", "c.Update"}},
        {"later destroyed", [](GameObject*, Probe* pb, Probe*) { Destroy(pb); },
         {"s.Update", "c.Update", "b.OnDisable", "b.OnDestroy"}},
        // Awake runs inside AddComponent, before the tag is set.
        {"component added", [](GameObject* b, Probe*, Probe*) { b->AddComponent<Probe>(); },
         {"s.Update", "p.Awake", "p.OnEnable", "b.Update", "c.Update"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        World::RegisterScene("LifeSwitch", [](Scene&) {
            GameObject::Create("s")->AddComponent<Switcher>();
            GameObject::Create("b")->AddComponent<Probe>()->tag = "b";
            GameObject::Create("c")->AddComponent<Probe>()->tag = "c";
        });
        ASSERT_TRUE(d.LoadScene("LifeSwitch"));
        // Gets the Starts out of the way, so the checked frame holds only the updates and what the
        // action changes.
        d.Frames(2);
        GameObject* b = d.Find("b");
        Probe* pb = b->GetComponent<Probe>();
        Probe* pc = d.Find("c")->GetComponent<Probe>();
        // Captures the case and the objects by reference; it runs in the Frame below, while they
        // are still in scope.
        d.Find("s")->GetComponent<Switcher>()->onUpdate = [&] { k.act(b, pb, pc); };
        gCalls.clear();
        d.Frame();
        EXPECT_EQ(gCalls, k.frame);
    }
}

TEST_F(LifecycleTest, AnUpdateSwitchesOnALaterComponentThatUpdatesTheSameFrame) {
    World::RegisterScene("LifeSwitchOn", [](Scene&) {
        GameObject::Create("s")->AddComponent<Switcher>();
        GameObject::Create("b")->AddComponent<Probe>()->tag = "b";
    });
    ASSERT_TRUE(d.LoadScene("LifeSwitchOn"));
    d.Frames(2);
    Probe* pb = d.Find("b")->GetComponent<Probe>();
    // It has started before it is switched off, so on its return it gets no second Start and can
    // update in the same frame, unlike an object that wakes for the first time.
    pb->SetEnabled(false);
    d.Frames(2);
    gCalls.clear();
    d.Find("s")->GetComponent<Switcher>()->onUpdate = [pb] { pb->SetEnabled(true); };
    d.Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Update", "b.OnEnable", "b.Update"}));
    gCalls.clear();
    d.Frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Update", "b.Update"}));
}

namespace {
// On its way out, asks for more to go and looks at what the unload has not reached yet.
class Unloader : public Component {
public:
    // Set by the test; runs inside the handler, after the handler's own line is logged.
    std::function<void()> onDestroy;
    void OnDestroy() override {
        gCalls.push_back("u.OnDestroy");
        if (onDestroy) onDestroy();
    }
};
}  // namespace

TEST_F(LifecycleTest, UnloadRunsEveryHandlerInTreeOrderBeforeFreeingAnything) {
    World::RegisterScene("LifeTree", [](Scene&) {
        auto* a = GameObject::Create("a");
        a->AddComponent<Probe>()->tag = "a";
        GameObject::Create("a1", &a->transform())->AddComponent<Probe>()->tag = "a1";
        a->AddComponent<Unloader>();
        auto* b = GameObject::Create("b");
        b->AddComponent<Probe>()->tag = "b";
        b->AddComponent<Probe>()->tag = "b2";
        GameObject::Create("c")->AddComponent<Probe>()->tag = "c";
    });
    World::RegisterScene("LifeAfter", [](Scene&) { GameObject::Create("after"); });
    d.LoadScene("LifeTree");
    d.Frame();
    ObjRef a(d.Find("a")), b(d.Find("b")), c(d.Find("c"));
    Ref<Probe> b2(b->GetComponents<Probe>()[1]);
    Ref<Probe> lastProbe(c->GetComponent<Probe>());
    bool allThere = false;
    d.Find("a")->GetComponent<Unloader>()->onDestroy = [&] {
        // a.OnDestroy has already run by now, yet all the references must still hold: objects are
        // freed only after the last handler.
        allThere = a && b && c && b2 && lastProbe;
        // Destroys asked of what the unload takes anyway.
        Destroy(b.get());
        Destroy(b2.get());
        Destroy(c->GetComponent<Probe>());
    };
    // Still pending when the unload begins, so c must wait for its place in the tree and get its
    // calls only once.
    Destroy(c.get());  // asked before the unload, outside a frame
    gCalls.clear();
    ASSERT_TRUE(d.LoadScene("LifeAfter"));
    EXPECT_TRUE(allThere);
    // An object's own components come before its children, so u goes before a1; then b with both
    // its probes, then c.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "u.OnDestroy", "a1.OnDisable",
                                                "a1.OnDestroy", "b.OnDisable", "b.OnDestroy", "b2.OnDisable",
                                                "b2.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(a || b || c || b2 || lastProbe);
    gCalls.clear();
    d.Frames(2);
    // None of the destroys asked for above may be left over to run in a later frame.
    EXPECT_TRUE(gCalls.empty());
    EXPECT_NE(d.Find("after"), nullptr);
    EXPECT_EQ(World::Get().liveComponentCount(), 0u);
}

// Past the short lists an object usually holds, and back.
TEST_F(LifecycleTest, AnObjectWithManyComponentsKeepsTheirOrderAsSomeGo) {
    World::RegisterScene("LifeMany", [](Scene&) {
        auto* g = GameObject::Create("many");
        for (int i = 0; i < 12; ++i) g->AddComponent<Probe>()->tag = std::to_string(i);
    });
    d.LoadScene("LifeMany");
    d.Frame();
    GameObject* g = d.Find("many");
    auto probes = g->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 12u);
    // Takes the first, a run from the middle and the last, which leaves 1, 2, 3 and 10.
    for (int i : {0, 4, 5, 6, 7, 8, 9, 11}) Destroy(probes[static_cast<size_t>(i)]);
    d.Frame();
    std::string left;
    for (Probe* p : g->GetComponents<Probe>()) left += p->tag + " ";
    EXPECT_EQ(left, "1 2 3 10 ");
    auto copy = g->components();
    EXPECT_EQ(copy.size(), 4u);
    // 4 + 9 = 13, and new components go to the end, so 10 keeps index 3.
    for (int i = 0; i < 9; ++i) g->AddComponent<Probe>()->tag = "n";
    EXPECT_EQ(g->components().size(), 13u);
    EXPECT_EQ(static_cast<Probe*>(g->components()[3].get())->tag, "10");
}

TEST_F(LifecycleTest, ACopyPointsIntoItselfKeepsWhatLiesOutsideAndRunsNoRoutineOfTheOriginal) {
    World::RegisterScene("LifeCopy", [](Scene&) {
        auto* g = GameObject::Create("g");
        auto* h = g->AddComponent<Holder>();
        h->child = GameObject::Create("c", &g->transform());
        h->outside = GameObject::Create("o");
        h->self = h;
        // One entry inside the copied tree and one outside, so the list must be remapped entry by
        // entry.
        h->parts = {&h->child->transform(), &h->outside->transform()};
    });
    ASSERT_TRUE(d.LoadScene("LifeCopy"));
    d.Frame();
    auto* original = d.Find("g")->GetComponent<Holder>();
    // Started before the copy is made, so there is a live handle that the copy must not take over.
    original->running = original->StartCoroutine(original->Forever());
    GameObject* copy = Instantiate(original->gameObject());
    auto* h = copy->GetComponent<Holder>();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->child, copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(h->outside, d.Find("o"));
    EXPECT_EQ(h->self.get(), h);
    EXPECT_EQ(h->parts, (std::vector<Transform*>{&h->child->transform(), &d.Find("o")->transform()}));
    EXPECT_FALSE(h->running);
    d.Frame();
    EXPECT_TRUE(original->running.Running());
}
