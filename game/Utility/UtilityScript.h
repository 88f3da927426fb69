#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace eng

// Shared helpers every scene uses. Texts are UTF-8.
struct UtilityScript {
    // Shows or hides a panel: opacity (faded or at once), then interactivity and input blocking,
    // then, with setObject, the panel's object itself, all in the same call.
    static void SetCanvasActive(eng::CanvasGroup* canvas, bool isActive, bool setObject, bool addEffect);
    static void SetCanvasActive(eng::CanvasGroup* canvas, bool isActive, bool setObject);
    static void SetCanvasActive(eng::CanvasGroup* canvas, bool isActive);
    // Fades the panel towards fully shown or hidden, through the FadeEffect on its object.
    static void AddFadeInCanvas(eng::CanvasGroup* canvas, bool isFadeIn);

    // Walks target in a straight line onto toTarget (which may move meanwhile) in 1 / speed
    // seconds of unpaused time; the caller starts it. Ends early if either object goes away.
    static eng::Routine MoveTo(eng::GameObject* target, eng::Transform* toTarget, float speed, bool setParent);

    // Puts target at its position + fromVector (world units) and tweens it back over speed seconds.
    static eng::TweenHandle TweenMoveFrom(eng::GameObject* target, eng::Vec3 fromVector, float speed);

    // Splits at every occurrence of the whole separator; empty parts are kept.
    // An absent text gives the single part "null".
    static std::vector<std::string> UnpackString(const std::optional<std::string>& packstring,
                                                 const std::string& separator);

    // Lowers tone marks and THANTHAKHAT that sit directly on a consonant to the
    // font's private-use glyphs (U+F705..U+F709). Bytes that are not valid UTF-8
    // are carried through untouched.
    static std::string SetThai(const std::string& str);

    // Current local date and time, as FormatTime writes it.
    static std::string GetNowTime();

    // "Tue May 14 13:45:07 2024": the classic C locale's date-and-time form.
    static std::string FormatTime(const std::tm& time);
};
