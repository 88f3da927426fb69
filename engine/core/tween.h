#pragma once
// Tweens of an object's local position and local scale.
//
// A tween belongs to its target object:
//   - it advances in the Animate phase with scaled frame time (SetUnscaled for real time),
//     starting with the frame it was made in when made before that phase;
//   - while the target is inactive in the hierarchy it is paused and resumes where it stood;
//   - once the target is destroyed it is killed without its on-complete call.
// The last step sets the exact end value, then calls on-complete.
//
// Each target has two channels, position and scale. A new tween on a channel replaces the one
// running there (pass replace = false to let them run side by side). Replacing a tween that
// returns to where it began (move-from, punch, shake) first puts the value back at its rest
// value, so repeated calls can't leave the object off its place; a replaced move-to or scale-to
// stays where it got to and the new tween goes on from there.
//
// Easing: move and scale-to use Ease::OutQuad unless SetEase says otherwise. Punch and shake have
// their own envelopes and ignore the ease.
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
};
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of t in [0, 1]; 0 at 0 and 1 at 1 for every ease.
float Evaluate(Ease e, float t);

struct TweenState;

// A weak handle: empty, finished, killed or orphaned handles are safe to use.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> s) : s_(s) {}

    bool IsActive() const;  // neither finished nor killed
    explicit operator bool() const { return IsActive(); }
    // Stops it where it stands; with complete, jumps to the end value and calls on-complete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    float Elapsed() const;  // seconds advanced so far (delay not counted)

    // Settings; meant for right after the tween is made, before its first step.
    TweenHandle& SetEase(Ease e);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetUnscaled(bool unscaled = true);

private:
    std::weak_ptr<TweenState> s_;
};

// Jumps the target to its local position + fromOffset at once, then moves it back there.
TweenHandle TweenMoveFrom(GameObject* target, Vec3 fromOffset, float seconds, bool replace = true);
TweenHandle TweenMoveTo(GameObject* target, Vec3 localTo, float seconds, bool replace = true);
TweenHandle TweenScaleTo(GameObject* target, Vec3 scaleTo, float seconds, bool replace = true);
// Out to scale + punch and back, vibrato swings that shrink towards the end (1: one out and back).
TweenHandle TweenPunchScale(GameObject* target, Vec3 punch, float seconds, int vibrato = 1, bool replace = true);
// Random jitter of up to strength on each axis that fades out; ends on the scale it began with.
// vibrato: jitters per second (at least two in all). The jitter is seeded from the frame and the
// object's path, not from Random, so the same frames shake the same way (see animate.h).
TweenHandle TweenShakeScale(GameObject* target, Vec3 strength, float seconds, int vibrato = 10, bool replace = true);

// Every tween of the target (or of every target); with complete, each jumps to its end first.
void TweenKillAll(GameObject* target, bool complete = false);
void TweenKillAll(bool complete = false);
bool TweenIsTweening(const GameObject* target);
int TweenActiveCount();

}  // namespace eng
