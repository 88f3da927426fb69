#pragma once
// Animators: a small state machine described in data, stepped in the Animate phase.
//
// An AnimatorController is plain data built by scene or template code and shared read-only by
// every Animator that uses it; each Animator keeps its own parameter values, state and time.
//
// Each step (scaled frame time x speed x the state's speed):
//   1. the current state's time advances;
//   2. transitions are tried, any-state ones first, then the current state's, each list in the
//      order given; the first whose conditions all hold (and whose exit time is reached, when it
//      has one) is taken: the triggers it tests are consumed and the target state starts at
//      time 0. At most one transition per step, so two states can't ping-pong within a frame;
//   3. the state's effect is applied (its frame sprite, its sample callback).
// A trigger stays set until a transition consumes it or ResetTrigger clears it.
// Unknown parameters and states are refused with a log line; nothing changes then.
//
// Deactivating the object (or disabling the animator) stops it; when it comes back it starts
// over in the default state with the default parameter values, unless keepStateOnDisable.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/live_list.h"
#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bool: non-zero is true; int: truncated; triggers start clear
};

enum class AnimatorConditionMode {
    If,        // bool true, trigger set
    IfNot,     // bool false
    Greater,   // int or float
    Less,      // int or float
    Equals,    // int
    NotEqual,  // int
};

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    static AnimatorCondition IsSet(std::string p) { return {std::move(p), AnimatorConditionMode::If, 0}; }
    static AnimatorCondition IsClear(std::string p) { return {std::move(p), AnimatorConditionMode::IfNot, 0}; }
    static AnimatorCondition Greater(std::string p, float v) { return {std::move(p), AnimatorConditionMode::Greater, v}; }
    static AnimatorCondition Less(std::string p, float v) { return {std::move(p), AnimatorConditionMode::Less, v}; }
    static AnimatorCondition Equals(std::string p, int v) {
        return {std::move(p), AnimatorConditionMode::Equals, static_cast<float>(v)};
    }
    static AnimatorCondition NotEqual(std::string p, int v) {
        return {std::move(p), AnimatorConditionMode::NotEqual, static_cast<float>(v)};
    }
};

struct AnimatorTransition {
    std::string from{};  // empty: any state
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the state being left (1 = one full pass)
    // Any-state transitions only: whether it may restart the state it leads to. Off by default,
    // so a bool condition that stays true doesn't restart the state every frame.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name{};
    float duration = 1;  // seconds of one pass at speed 1; 0 or less: finished at once
    bool loop = false;
    float speed = 1;
    // Effect on the object: these sprites, spread evenly over one pass, are shown by the
    // SpriteRenderer at rendererPath below the animator's object (empty: on the object itself).
    // No frames: the renderer is left alone.
    std::vector<SpritePtr> frames{};
    std::string rendererPath{};
    std::function<void(GameObject&)> onEnter{};
    std::function<void(GameObject&, float passTime)> sample{};  // each step, passTime in 0..1
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    AnimatorController& AddBool(std::string n, bool initial = false);
    AnimatorController& AddTrigger(std::string n);
    AnimatorController& AddInt(std::string n, int initial = 0);
    AnimatorController& AddFloat(std::string n, float initial = 0);
    AnimatorController& AddState(AnimatorState s);
    AnimatorController& AddTransition(AnimatorTransition t);
    // Shorthands: on conditions, or at the end of the state's pass (exit time 1) when none.
    AnimatorController& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> when = {});
    AnimatorController& AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> when);
    AnimatorController& AddExitTransition(std::string from, std::string to, float exitTime = 1,
                                          std::vector<AnimatorCondition> when = {});
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerPtr c) { SetController(std::move(c)); }
    Animator(const Animator&) = default;
    ~Animator() override;

    float speed = 1;
    bool useUnscaledTime = false;
    bool keepStateOnDisable = false;

    // Starts in the default state with default parameters. Broken transitions (unknown states or
    // parameters, a test that doesn't fit the parameter's type) are logged once and left out.
    void SetController(AnimatorControllerPtr c);
    const AnimatorControllerPtr& controller() const { return controller_; }
    void Rebind();  // back to the default state and parameter values

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to the state at once (at normalizedTime of its pass); no transition is needed.
    void Play(std::string_view stateName, float normalizedTime = 0);
    bool HasState(std::string_view stateName) const;
    const std::string& GetCurrentStateName() const;  // empty without a controller
    bool IsInState(std::string_view stateName) const;
    // Passes of the current state so far: 0.5 halfway through the first, above 1 once a
    // non-looping state has finished (it holds its last frame), 1 at once for a zero duration.
    float GetNormalizedTime() const;
    float stateTime() const { return time_; }  // seconds in the current state, before speeds

    // One step by hand; the Animate phase calls it with the frame time.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cond {
        int param;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Trans {
        int from;  // -1: any state
        int to;
        std::vector<Cond> conds;
        bool hasExitTime;
        float exitTime;
        bool toSelf;
    };
    struct Value {
        int i = 0;  // bools and triggers too
        float f = 0;
    };
    int FindParam(std::string_view name, AnimatorParameterType want, const char* verb) const;
    int FindState(std::string_view name) const;
    void Compile();
    void Enter(int state, float normalizedTime);
    bool Holds(const Trans& t) const;
    void ApplyEffect();
    std::string Who() const;
    void Report(std::string problem);

    AnimatorControllerPtr controller_;
    std::vector<Trans> trans_;
    std::vector<Value> values_;
    int state_ = -1;
    float time_ = 0;
    int shownFrame_ = -1;
    bool needsRebind_ = false;
    bool enterPending_ = false;  // entered before the animator sat on an object
    std::vector<std::string> pendingLog_;
    ListSlot listed_;  // among the animators that step
};

}  // namespace eng
