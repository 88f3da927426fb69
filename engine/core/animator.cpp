/*
 * Runs data-driven state machines on objects. Setting a controller compiles its transitions from
 * names to indices, then rebinds: parameter values are reset and the starting state is entered.
 * From then on the Animate phase advances each enabled animator, which moves its time, looks for a
 * transition that holds, and either enters the target or refreshes the current state's sprite and
 * sample callback. Compiled transitions, values and the state index all refer to the current
 * controller's lists, so they must be replaced together. Callbacks may swap the controller, so
 * Advance and ApplyEffect hold their own pointer to it while they work.
 */
#include "engine/core/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animate.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

namespace {

// Animators on active objects, in the order they were enabled.
LiveList<Animator>& Live() {
    static LiveList<Animator> v;
    return v;
}

const char* TypeWord(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    return "?";
}

// A trigger can only be tested for being set, and a float can't be tested for equality, where
// rounding makes exact matches unreliable. Compile drops transitions that fail here, so Holds can
// read v.i for If or Equals without looking at the type.
bool FitsType(AnimatorConditionMode m, AnimatorParameterType t) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (m) {
        case M::If: return t == T::Bool || t == T::Trigger;
        case M::IfNot: return t == T::Bool;
        case M::Greater:
        case M::Less: return t == T::Int || t == T::Float;
        case M::Equals:
        case M::NotEqual: return t == T::Int;
    }
    return false;
}

}  // namespace

// ---------- AnimatorController ----------

AnimatorController& AnimatorController::AddBool(std::string n, bool initial) {
    parameters.push_back({std::move(n), AnimatorParameterType::Bool, initial ? 1.0f : 0.0f});
    return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string n) {
    parameters.push_back({std::move(n), AnimatorParameterType::Trigger, 0});
    return *this;
}
AnimatorController& AnimatorController::AddInt(std::string n, int initial) {
    parameters.push_back({std::move(n), AnimatorParameterType::Int, static_cast<float>(initial)});
    return *this;
}
AnimatorController& AnimatorController::AddFloat(std::string n, float initial) {
    parameters.push_back({std::move(n), AnimatorParameterType::Float, initial});
    return *this;
}
AnimatorController& AnimatorController::AddState(AnimatorState s) {
    states.push_back(std::move(s));
    return *this;
}
AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
    transitions.push_back(std::move(t));
    return *this;
}
AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> when) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.hasExitTime = when.empty();  // with nothing to wait for it would fire at once
    t.conditions = std::move(when);
    return AddTransition(std::move(t));
}
AnimatorController& AnimatorController::AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> when) {
    AnimatorTransition t;
    t.to = std::move(to);
    t.conditions = std::move(when);
    return AddTransition(std::move(t));
}
// Exit time and conditions must both be met: with exitTime 0.5 on a 2 second state, the transition
// can't fire before time_ reaches 1, however early its conditions hold.
AnimatorController& AnimatorController::AddExitTransition(std::string from, std::string to, float exitTime,
                                                          std::vector<AnimatorCondition> when) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(when);
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return AddTransition(std::move(t));
}

// ---------- Animator ----------

Animator::~Animator() { Live().Remove(this, listed_); }

void Animator::Report(std::string problem) {
    // Controllers are usually given before the animator sits on an object; name it once it does.
    if (gameObject()) Log(Who() + ": " + problem);
    else pendingLog_.push_back(std::move(problem));
}

std::string Animator::Who() const {
    return "Animator on '" + (gameObject() ? gameObject()->name : std::string("?")) + "'";
}

// A null controller empties the transitions and values and leaves state_ at -1, which makes
// Advance and ApplyEffect return at once.
void Animator::SetController(AnimatorControllerPtr c) {
    controller_ = std::move(c);
    Compile();
    Rebind();
}

// Resolves names once so that steps compare integers, not strings. The checks go on after one has
// failed, so a single pass logs each problem of a transition before dropping it. The controller's
// order is kept because Advance takes the first match.
void Animator::Compile() {
    trans_.clear();
    if (!controller_) return;
    const auto& ctl = *controller_;
    for (const auto& t : ctl.transitions) {
        Trans r;
        r.from = t.from.empty() ? -1 : FindState(t.from);
        r.to = FindState(t.to);
        r.hasExitTime = t.hasExitTime;
        r.exitTime = t.exitTime;
        r.toSelf = t.canTransitionToSelf;
        const std::string label = "transition '" + (t.from.empty() ? std::string("Any State") : t.from) + "' -> '" +
                                  t.to + "' in controller '" + ctl.name + "'";
        bool ok = true;
        if ((!t.from.empty() && r.from < 0) || r.to < 0) {
            Report(label + " names a state that does not exist; left out");
            ok = false;
        }
        if (!t.hasExitTime && t.conditions.empty()) {
            Report(label + " has neither conditions nor an exit time; left out");
            ok = false;
        }
        for (const auto& c : t.conditions) {
            int p = -1;
            for (size_t i = 0; i < ctl.parameters.size(); ++i)
                if (ctl.parameters[i].name == c.parameter) p = static_cast<int>(i);
            if (p < 0) {
                Report(label + " tests parameter '" + c.parameter + "' which does not exist; left out");
                ok = false;
            } else if (!FitsType(c.mode, ctl.parameters[static_cast<size_t>(p)].type)) {
                Report(label + " tests " + TypeWord(ctl.parameters[static_cast<size_t>(p)].type) +
                    " parameter '" + c.parameter + "' in a way that does not fit its type; left out");
                ok = false;
            }
            // p can be -1 here, but then ok is false and r is thrown away, so Holds never indexes
            // values_ with it.
            r.conds.push_back({p, c.mode, c.threshold});
        }
        if (ok) trans_.push_back(std::move(r));
    }
}

// values_ gets one entry per parameter in the controller's order, so an index from Compile or
// FindParam fits both lists. Without states, state_ stays -1 but the parameters still work.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    time_ = 0;
    shownFrame_ = -1;
    needsRebind_ = false;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        Value v;
        switch (p.type) {
            case AnimatorParameterType::Bool: v.i = p.defaultValue != 0 ? 1 : 0; break;
            case AnimatorParameterType::Trigger: v.i = 0; break;
            case AnimatorParameterType::Int: v.i = static_cast<int>(p.defaultValue); break;
            case AnimatorParameterType::Float: v.f = p.defaultValue; break;
        }
        values_.push_back(v);
    }
    if (controller_->states.empty()) return;
    int start = 0;
    if (!controller_->defaultState.empty()) {
        start = FindState(controller_->defaultState);
        if (start < 0) {
            Report("default state '" + controller_->defaultState + "' does not exist in controller '" +
                controller_->name + "'; starting in '" + controller_->states[0].name + "'");
            start = 0;
        }
    }
    Enter(start, 0);
}

int Animator::FindState(std::string_view name) const {
    if (!controller_) return -1;
    const auto& st = controller_->states;
    for (size_t i = 0; i < st.size(); ++i)
        if (st[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives an index into values_, or -1 after logging why; setters then change nothing and getters
// answer false or 0. The type must match exactly, so SetTrigger on a bool is refused.
int Animator::FindParam(std::string_view name, AnimatorParameterType want, const char* verb) const {
    if (!controller_) {
        Log(Who() + " has no controller; can't " + verb + " '" + std::string(name) + "'");
        return -1;
    }
    const auto& ps = controller_->parameters;
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].name != name) continue;
        if (ps[i].type != want) {
            Log(Who() + ": parameter '" + std::string(name) + "' is a " + TypeWord(ps[i].type) + ", not a " +
                TypeWord(want));
            return -1;
        }
        return static_cast<int>(i);
    }
    Log(Who() + ": parameter '" + std::string(name) + "' does not exist");
    return -1;
}

bool Animator::HasParameter(std::string_view name) const {
    if (!controller_) return false;
    for (const auto& p : controller_->parameters)
        if (p.name == name) return true;
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindParam(name, AnimatorParameterType::Bool, "set"); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = FindParam(name, AnimatorParameterType::Bool, "read");
    return i >= 0 && values_[static_cast<size_t>(i)].i != 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = FindParam(name, AnimatorParameterType::Trigger, "set"); i >= 0) values_[static_cast<size_t>(i)].i = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindParam(name, AnimatorParameterType::Trigger, "reset"); i >= 0) values_[static_cast<size_t>(i)].i = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int i = FindParam(name, AnimatorParameterType::Trigger, "read");
    return i >= 0 && values_[static_cast<size_t>(i)].i != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParam(name, AnimatorParameterType::Int, "set"); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = FindParam(name, AnimatorParameterType::Int, "read");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindParam(name, AnimatorParameterType::Float, "set"); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = FindParam(name, AnimatorParameterType::Float, "read");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

bool Animator::HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }

// Parameters and set triggers stay as they are, and playing the current state restarts it and runs
// onEnter again. A time above 1 is accepted: on a 2 second loop, 1.25 puts time_ at 2.5, a quarter
// into the second pass.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        Log(Who() + " has no controller; can't play '" + std::string(stateName) + "'");
        return;
    }
    int s = FindState(stateName);
    if (s < 0) {
        Log(Who() + ": state '" + std::string(stateName) + "' could not be found in controller '" + controller_->name +
            "'");
        return;
    }
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
    Enter(s, normalizedTime);
}

// The reference points into the controller, or to a static empty string when there is no state;
// copy the name if it must outlive a change of controller.
const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    return controller_->states[static_cast<size_t>(state_)].name;
}

bool Animator::IsInState(std::string_view stateName) const {
    return controller_ && state_ >= 0 && GetCurrentStateName() == stateName;
}

float Animator::GetNormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const float d = controller_->states[static_cast<size_t>(state_)].duration;
    if (!(d > 0)) return 1;
    return time_ / d;
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    const AnimatorState& st = controller_->states[static_cast<size_t>(state)];
    // Stored in seconds: 0.5 of a 2 second pass becomes 1. Without a positive duration it is 0,
    // and GetNormalizedTime reports the state as finished anyway.
    time_ = st.duration > 0 ? normalizedTime * st.duration : 0;
    // Forces ApplyEffect to write the sprite even when the new state starts at the frame index the
    // old one was showing.
    shownFrame_ = -1;
    // Without an object there is nothing to show and no argument for onEnter, so both wait until
    // OnEnable calls Enter again.
    enterPending_ = !gameObject();
    if (enterPending_) return;
    ApplyEffect();
    // The callback may replace the controller or jump elsewhere; it has the last word.
    if (st.onEnter) {
        // Keeps st, and the function being run, alive if onEnter sets another controller.
        auto keep = controller_;
        st.onEnter(*gameObject());
    }
}

bool Animator::Holds(const Trans& t) const {
    // Normalized time isn't wrapped for loops, so an exit time of 1 holds from the end of the
    // first pass onward, not just at the moment of passing it.
    if (t.hasExitTime && GetNormalizedTime() < t.exitTime) return false;
    for (const Cond& c : t.conds) {
        const Value& v = values_[static_cast<size_t>(c.param)];
        const bool isFloat = controller_->parameters[static_cast<size_t>(c.param)].type == AnimatorParameterType::Float;
        const float num = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.i != 0; break;
            case AnimatorConditionMode::IfNot: ok = v.i == 0; break;
            case AnimatorConditionMode::Greater: ok = num > c.threshold; break;
            case AnimatorConditionMode::Less: ok = num < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// When a long loop's time is wrapped, one duration is added back so that an exit time of 1 still
// counts as reached: with duration 0.5, 512.1 becomes 0.1 + 0.5 = 0.6, which is 1.2 passes.
void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    auto keep = controller_;  // a callback may swap the controller under us
    const AnimatorState& st = keep->states[static_cast<size_t>(state_)];
    const float rate = speed * st.speed;
    // A zero, negative or non-finite step leaves the time alone, but transitions are still tried
    // below, so an animator at speed 0 keeps reacting to its parameters.
    if (std::isfinite(seconds) && seconds > 0 && std::isfinite(rate) && rate > 0) time_ += seconds * rate;
    // A looping state's time stays within a few passes so float precision holds up for hours.
    if (st.loop && st.duration > 0 && time_ >= st.duration * 1024) time_ = std::fmod(time_, st.duration) + st.duration;

    const int from = state_;
    const Trans* taken = nullptr;
    // Pass 0 tries any-state transitions only and pass 1 those leaving the current state, so an
    // any-state match wins wherever it sits in the list.
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (const Trans& t : trans_) {
            const bool any = t.from < 0;
            if (pass == 0 ? !any : (any || t.from != from)) continue;
            if (any && t.to == from && !t.toSelf) continue;
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (taken) {
        // Must come before Enter, whose callback may set the same trigger anew, or swap the
        // controller and so rebuild trans_ and values_, leaving taken dangling. Triggers that only
        // other transitions test stay set.
        for (const Cond& c : taken->conds)
            if (keep->parameters[static_cast<size_t>(c.param)].type == AnimatorParameterType::Trigger)
                values_[static_cast<size_t>(c.param)].i = 0;
        Enter(taken->to, 0);
        return;
    }
    ApplyEffect();
}

void Animator::ApplyEffect() {
    if (!controller_ || state_ < 0 || !gameObject()) return;
    auto keep = controller_;
    const AnimatorState& st = keep->states[static_cast<size_t>(state_)];
    const float nt = GetNormalizedTime();
    float pass = 1;
    // A loop keeps the fraction (2.25 gives 0.25), any other state stops at 1, and one without a
    // duration is at 1 from the start.
    if (st.duration > 0) pass = st.loop ? nt - std::floor(nt) : std::min(nt, 1.0f);
    if (!st.frames.empty()) {
        const int n = static_cast<int>(st.frames.size());
        // With 4 frames, 0.6 gives 2.4 and so index 2. At pass 1 the product is 4, one past the
        // end, and the clamp holds the last frame.
        const int idx = std::clamp(static_cast<int>(pass * static_cast<float>(n)), 0, n - 1);
        if (idx != shownFrame_) {
            // The sprite is written only when the index changes, so one set by other code stays
            // until then. A renderer that isn't found is not looked for again before then either.
            shownFrame_ = idx;
            GameObject* host = gameObject();
            if (!st.rendererPath.empty()) {
                Transform* t = host->transform().Find(st.rendererPath);
                host = t ? t->gameObject() : nullptr;
            }
            if (SpriteRenderer* r = host ? host->GetComponent<SpriteRenderer>() : nullptr) r->sprite = st.frames[static_cast<size_t>(idx)];
        }
    }
    if (st.sample) st.sample(*gameObject(), pass);
}

// On the first enable needsRebind_ is still false, so a state or parameters set beforehand
// survive. After a disable, Rebind enters the starting state with the object present, which clears
// enterPending_ and keeps the last line from entering twice.
void Animator::OnEnable() {
    detail::InstallAnimatePhase();
    for (auto& line : pendingLog_) Log(Who() + ": " + line);
    pendingLog_.clear();
    Live().Add(this, listed_);
    if (needsRebind_ && !keepStateOnDisable) Rebind();
    needsRebind_ = false;
    // Passing the current normalized time keeps an offset given to Play before there was an
    // object.
    if (enterPending_ && controller_ && state_ >= 0) Enter(state_, GetNormalizedTime());
}

void Animator::OnDisable() {
    needsRebind_ = true;
    Live().Remove(this, listed_);
}

namespace detail {

// One animator's callback can destroy or disable another, so each is checked right before its own
// step.
void StepAnimators() {
    auto& w = World::Get();
    Live().Walk([&](Animator* a) {
        if (a->destroyed() || !a->isActiveAndEnabled()) return;
        a->Advance(a->useUnscaledTime ? w.unscaledDeltaTime : w.deltaTime);
    });
}

}  // namespace detail

}  // namespace eng
