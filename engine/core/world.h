#pragma once
// The world: scenes, the frame loop, time, random numbers, delayed and deferred calls.
//
// One frame (World::Step), always in this order:
//   1. time advances (scaled by timeScale)
//   2. Input:    the back end's touches become this frame's input; the back key
//   3. Pointer:  press and tap dispatch to the frontmost enabled collider under the pointer
//   4. Contacts: trigger contact enter / stay / exit
//   5. Start for components not yet started, then Update for every active, enabled one
//   6. routines waiting on seconds, the next frame or another routine; then delayed Invoke calls
//   7. Animate:  tweens, animators, particles
//   8. Late:     UI layout
//   9. routines waiting for the end of the frame
//  10. outcomes of finished file writes (DiskWriter::Deliver); deferred calls (World::Defer), in the order asked
//  11. destroys
//  12. scene changes: a scene loaded at once replaces the active one; a background load advances
//      and, once done, replaces it
// A component activated during a frame gets its Start in the next frame.
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class Camera;

class Scene {
public:
    std::string name;
    bool persistent = false;
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // "a/b/c": a root named a, its child b, its child c. Inactive objects are found too.
    GameObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// A background scene load. progress runs from 0 to 1 over several frames; isDone once the new
// scene has replaced the old one. A newer request cancels this one: it never activates.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool cancelled = false;
    int framesLeft = 0;
    int framesTotal = 1;
};

enum class Phase { Input, Pointer, Contacts, Animate, Late, Count };

class World {
public:
    static World& Get();

    // --- scenes ---
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    static std::vector<std::string> SceneNames();  // every registered scene, by name
    // At once: inside a frame it happens at the frame's end, outside a frame right away.
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
    Scene* activeScene() const;
    Scene& persistentScene();
    // Looks in the active scene, then in the kept objects.
    GameObject* Find(std::string_view path) const;
    int asyncLoadFrames = 6;  // frames a background load takes before its scene activates

    // --- frame ---
    void Step(float dt);
    bool inFrame() const;
    void AddHook(Phase p, const void* key, std::function<void()> fn);

    // --- time: read here, moved only by the frame loop (and Reset) ---
    const float& deltaTime = deltaTime_;  // scaled
    const float& unscaledDeltaTime = unscaledDeltaTime_;
    float timeScale = 1;
    const float& time = time_;  // scaled, since start
    const float& realtimeSinceStartup = realtimeSinceStartup_;
    const long long& frameCount = frameCount_;

    // --- calls ---
    void Defer(std::function<void()> fn);
    void InvokeLater(Component* c, std::string_view method, float delay);
    void CancelInvokes(const Component* c, std::string_view method = {});
    bool IsInvoking(const Component* c, std::string_view method) const;

    // --- building: Awake waits until the outermost build ends ---
    void BeginBuild();
    void EndBuild();
    bool building() const;

    // Tests: drop every object and scene, reset time, clocks and counters.
    void Reset();
    size_t liveComponentCount() const;

private:
    // For objects and components.
    friend class GameObject;
    friend class Transform;
    friend void Destroy(GameObject* go);
    friend void Destroy(Component* c);
    friend void DontDestroyOnLoad(GameObject* go);
    void OnAttached(Component* c);
    void OnActivated(GameObject* go);
    void OnDeactivated(GameObject* go);
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    Scene* sceneForNewRoots() const;
    void MoveToPersistent(GameObject* go);

    World();
    ~World();
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float time_ = 0;
    float realtimeSinceStartup_ = 0;
    long long frameCount_ = 0;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Scaled frame time and friends, for game code.
struct Time {
    static float deltaTime() { return World::Get().deltaTime; }
    static float time() { return World::Get().time; }
    static float timeScale() { return World::Get().timeScale; }
    static long long frameCount() { return World::Get().frameCount; }
};

// Uniform random numbers; seedable, and the source can be replaced in tests.
struct Random {
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static void InitState(uint32_t seed);
    static void SetSource(std::function<uint32_t()> source);  // empty: back to the seeded generator
    static uint32_t NextU32();
};

// Local date and time; tests pin it.
struct Clock {
    static std::tm Now();
    static void Pin(std::optional<std::tm> fixed);
};

}  // namespace eng
