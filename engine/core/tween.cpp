/*
 * Moves or rescales objects over time. Each maker gets a state from Make, fills in its start and
 * end values, and passes it to Keep, which puts it on the one shared list and returns a weak
 * handle. StepTweens walks that list, writing values from Sample on the way and ending each tween
 * through Finish. Tweens that end are first marked done and erased later, because callbacks can
 * make or kill tweens while the list is being walked.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/animate.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

enum class TweenKind { MoveFrom, MoveTo, ScaleTo, Punch, Shake };

// The list owns the state and handles only watch it, so once it is erased a handle's calls do
// nothing.
struct TweenState {
    ObjRef target;
    TweenKind kind = TweenKind::MoveTo;
    Vec3 start, end;  // punch and shake: both the scale they began with
    Vec3 amount;      // punch size or shake strength
    std::vector<Vec3> points;  // shake offsets, one per jitter, fading to zero
    int vibrato = 1;
    float duration = 0;
    float elapsed = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool done = false;
    std::function<void()> onComplete;

    // The target is tested too, because done is not set until the next step after a target goes
    // away.
    bool alive() const { return !done && target && !target->destroyed(); }
    bool scaleChannel() const { return kind != TweenKind::MoveFrom && kind != TweenKind::MoveTo; }
    // For these kinds end is the rest value, so writing it undoes the tween's effect; for the
    // others it would jump to the goal.
    bool returnsHome() const { return kind == TweenKind::MoveFrom || kind == TweenKind::Punch || kind == TweenKind::Shake; }
};

namespace {

constexpr uint32_t kShakeSalt = 0x5a4e3u;

std::vector<std::shared_ptr<TweenState>>& All() {
    static std::vector<std::shared_ptr<TweenState>> v;
    return v;
}
// While set, Compact erases nothing: StepTweens walks by index up to a count taken beforehand, and
// erasing would shift entries or leave that count too large.
bool gStepping = false;

void Set(TweenState& s, Vec3 v) {
    GameObject* g = s.target.get();
    if (!g) return;
    if (s.scaleChannel()) g->transform().SetLocalScale(v);
    else g->transform().SetLocalPosition(v);
}

// Expects t in [0, 1). StepTweens calls it only while elapsed is below duration, so a zero
// duration is never divided by.
Vec3 Sample(const TweenState& s, float t) {
    switch (s.kind) {
        case TweenKind::MoveFrom:
        case TweenKind::MoveTo:
        case TweenKind::ScaleTo: return s.start + (s.end - s.start) * Evaluate(s.ease, t);
        case TweenKind::Punch: {
            // With vibrato 3 at t = 0.5 the sine is -1 and the fade 0.5, giving start - amount /
            // 2. A single swing is not faded, so it reaches the full amount halfway.
            const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(s.vibrato) * t);
            const float fade = s.vibrato > 1 ? 1 - t : 1.0f;
            return s.start + s.amount * (swing * fade);
        }
        case TweenKind::Shake: {
            const size_t segs = s.points.size() - 1;
            const float at = t * static_cast<float>(segs);
            // With 11 points there are 10 segments; t = 0.25 gives at = 2.5, halfway between
            // points 2 and 3. The cap keeps i + 1 inside the list.
            const size_t i = std::min(static_cast<size_t>(at), segs - 1);
            const float f = at - static_cast<float>(i);
            return s.start + Vec3::Lerp(s.points[i], s.points[i + 1], f);
        }
    }
    return s.end;
}

// Ends it: exact end value, done, then on-complete (which may start new tweens).
void Finish(TweenState& s) {
    // The caller must hold its own shared pointer, as the callback may get this state erased from
    // the list. Done is set before the call, so a callback that kills or replaces this tween finds
    // it already ended.
    Set(s, s.end);
    s.done = true;
    if (s.onComplete) {
        auto fn = std::move(s.onComplete);
        s.onComplete = nullptr;
        fn();
    }
}

void Compact() {
    if (!gStepping) std::erase_if(All(), [](const auto& s) { return s->done; });
}

std::shared_ptr<TweenState> Make(GameObject* target, TweenKind kind, float seconds, bool replace) {
    if (!target) {
        Log("Tween: the target object is missing");
        return nullptr;
    }
    if (target->destroyed()) {
        Log("Tween: '" + target->name + "' is being destroyed; not tweened");
        return nullptr;
    }
    detail::InstallAnimatePhase();
    auto s = std::make_shared<TweenState>();
    s->target = ObjRef(target);
    s->kind = kind;
    // A zero duration ends the tween on its first step after any delay.
    s->duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    if (replace) {
        for (auto& o : All()) {
            if (o->done || o->target.get() != target || o->scaleChannel() != s->scaleChannel()) continue;
            // Makers read the current value only after Make returns, so this must come first: a
            // punch replaced at scale 1.3 with rest scale 1 lets the new one start from 1.
            if (o->returnsHome()) Set(*o, o->end);
            o->done = true;
        }
        Compact();
    }
    return s;
}

TweenHandle Keep(std::shared_ptr<TweenState> s) {
    if (!s) return {};
    All().push_back(s);
    return TweenHandle(std::move(s));
}

}  // namespace

float Evaluate(Ease e, float t) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { const float u = 1 - t; return 1 - u * u * u; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 2 - 2 * t;
            return 1 - u * u * u / 2;
        }
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        // Overshoots before settling: t = 0.5 already gives about 1.088.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// ---------- handle ----------

bool TweenHandle::IsActive() const {
    auto s = s_.lock();
    return s && s->alive();
}

void TweenHandle::Kill(bool complete) {
    auto s = s_.lock();
    if (!s || s->done) return;
    // With no target left to write to, a completing kill only stops the tween and skips its
    // callback.
    if (complete && s->target) Finish(*s);
    else s->done = true;
    Compact();
}

float TweenHandle::Elapsed() const {
    auto s = s_.lock();
    // Reads 0 again once the finished tween has left the list.
    return s ? s->elapsed : 0.0f;
}

TweenHandle& TweenHandle::SetEase(Ease e) {
    if (auto s = s_.lock()) s->ease = e;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    // Holds one callback; a later call replaces the earlier one.
    if (auto s = s_.lock(); s && !s->done) s->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto s = s_.lock()) s->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto s = s_.lock()) s->unscaled = unscaled;
    return *this;
}

// ---------- makers ----------

TweenHandle TweenMoveFrom(GameObject* target, Vec3 fromOffset, float seconds, bool replace) {
    auto s = Make(target, TweenKind::MoveFrom, seconds, replace);
    if (!s) return {};
    Transform& t = target->transform();
    s->end = t.localPosition();
    s->start = s->end + fromOffset;
    // Written now rather than at the first step, so the object waits at the offset position during
    // any delay.
    t.SetLocalPosition(s->start);
    return Keep(std::move(s));
}

TweenHandle TweenMoveTo(GameObject* target, Vec3 localTo, float seconds, bool replace) {
    auto s = Make(target, TweenKind::MoveTo, seconds, replace);
    if (!s) return {};
    // Taken when the tween is made, not when a delay runs out.
    s->start = target->transform().localPosition();
    s->end = localTo;
    return Keep(std::move(s));
}

TweenHandle TweenScaleTo(GameObject* target, Vec3 scaleTo, float seconds, bool replace) {
    auto s = Make(target, TweenKind::ScaleTo, seconds, replace);
    if (!s) return {};
    s->start = target->transform().localScale();
    s->end = scaleTo;
    return Keep(std::move(s));
}

TweenHandle TweenPunchScale(GameObject* target, Vec3 punch, float seconds, int vibrato, bool replace) {
    auto s = Make(target, TweenKind::Punch, seconds, replace);
    if (!s) return {};
    s->start = s->end = target->transform().localScale();
    s->amount = punch;
    s->vibrato = std::clamp(vibrato, 1, 100);
    return Keep(std::move(s));
}

TweenHandle TweenShakeScale(GameObject* target, Vec3 strength, float seconds, int vibrato, bool replace) {
    auto s = Make(target, TweenKind::Shake, seconds, replace);
    if (!s) return {};
    s->start = s->end = target->transform().localScale();
    s->amount = strength;
    s->vibrato = std::clamp(vibrato, 1, 100);
    const float wanted = std::round(static_cast<float>(s->vibrato) * s->duration);
    // Vibrato 10 over 0.5 seconds gives 5 segments. Clamping before the cast keeps a huge product
    // from overflowing the int.
    const int segs = static_cast<int>(std::clamp(wanted, 2.0f, 1000.0f));
    detail::Pcg32 rng;
    rng.Seed(detail::FrameSeed(kShakeSalt, target->Path()));
    s->points.assign(static_cast<size_t>(segs) + 1, Vec3{});
    // The first and last points stay zero, so the shake leaves and rejoins the rest scale without
    // a jump. With 5 segments the fades are 0.8, 0.6, 0.4 and 0.2.
    for (int i = 1; i < segs; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(segs);
        s->points[static_cast<size_t>(i)] = {strength.x * rng.Range(-1, 1) * fade, strength.y * rng.Range(-1, 1) * fade,
                                             strength.z * rng.Range(-1, 1) * fade};
    }
    return Keep(std::move(s));
}

// ---------- queries ----------

void TweenKillAll(GameObject* target, bool complete) {
    if (!target) return;
    // On-complete calls may add or kill tweens, so walk a copy.
    auto list = All();
    for (auto& s : list) {
        // Checked for each entry in turn, since an earlier callback may have ended it. Tweens made
        // by callbacks are not in the copy and keep running.
        if (s->done || s->target.get() != target) continue;
        if (complete) Finish(*s);
        else s->done = true;
    }
    Compact();
}

void TweenKillAll(bool complete) {
    auto list = All();
    for (auto& s : list) {
        if (s->done) continue;
        if (complete && s->target) Finish(*s);
        else s->done = true;
    }
    Compact();
}

bool TweenIsTweening(const GameObject* target) {
    if (!target) return false;
    // Delayed and paused tweens count too.
    return std::any_of(All().begin(), All().end(),
                       [&](const auto& s) { return s->alive() && s->target.get() == target; });
}

int TweenActiveCount() {
    return static_cast<int>(std::count_if(All().begin(), All().end(), [](const auto& s) { return s->alive(); }));
}

namespace detail {

void StepTweens() {
    auto& w = World::Get();
    auto& all = All();
    gStepping = true;
    const size_t n = all.size();  // tweens made during this step start next frame
    for (size_t i = 0; i < n; ++i) {
        auto s = all[i];  // a copy: on-complete may grow the list
        if (s->done) continue;
        GameObject* g = s->target.get();
        if (!g || g->destroyed()) {
            s->done = true;
            // Dropping the callback also releases whatever it captured.
            s->onComplete = nullptr;
            continue;
        }
        // Skipped before the delay is touched, so a pause holds the delay as well as the elapsed
        // time.
        if (!g->activeInHierarchy()) continue;
        float dt = s->unscaled ? w.unscaledDeltaTime : w.deltaTime;
        if (!std::isfinite(dt) || dt < 0) dt = 0;
        if (s->delay > 0) {
            s->delay -= dt;
            if (s->delay > 0) continue;
            // Time left over from the delay goes into the motion: a delay of 0.1 with a frame of
            // 0.25 advances the tween by 0.15.
            dt = -s->delay;
            s->delay = 0;
        }
        s->elapsed += dt;
        if (s->elapsed >= s->duration) {
            // Capped before Finish so that a callback asking for Elapsed gets exactly the
            // duration.
            s->elapsed = s->duration;
            Finish(*s);
        } else {
            Set(*s, Sample(*s, s->elapsed / s->duration));
        }
    }
    gStepping = false;
    // Also clears tweens that callbacks killed during the walk, which Compact had to leave in
    // place.
    std::erase_if(all, [](const auto& s) { return s->done || !s->target; });
}

}  // namespace detail

}  // namespace eng
