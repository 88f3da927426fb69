#include "game/Utility/FadeEffect.h"

#include <algorithm>

#include "engine/core/ui_rect.h"

void FadeEffect::SetFadeTarget(bool isIn) {
    if (!thisCanvas) thisCanvas = GetComponent<eng::CanvasGroup>();
    if (!thisCanvas) return;
    isFadeIn = isIn;
    if (isFadeIn) {
        if (!gameObject()->activeSelf()) {
            gameObject()->SetActive(true);
            thisCanvas->alpha = 0;
        }
        alphaTarget = 1;
    } else {
        alphaTarget = 0;
    }
    fadeRoutine.Stop();
    fadeRoutine = {};
    if (!gameObject()->activeInHierarchy()) {
        // No routine can run here. A panel shown under a hidden parent takes its full opacity
        // so it is not invisible once the parent shows; hiding a hidden panel changes nothing.
        if (isFadeIn) thisCanvas->alpha = alphaTarget;
        return;
    }
    fadeRoutine = StartCoroutine(FadeRoutine());
}

eng::Routine FadeEffect::FadeRoutine() {
    for (;;) {
        if (thisCanvas->alpha == alphaTarget) {
            fadeRoutine = {};
            co_return;
        }
        if (isFadeIn) thisCanvas->alpha = std::min(thisCanvas->alpha + 0.2f, alphaTarget);
        else thisCanvas->alpha = std::max(thisCanvas->alpha - 0.2f, alphaTarget);
        co_await eng::EndOfFrame();
    }
}

void FadeEffect::RemapCopy(const eng::CopyMap& m) {
    m(thisCanvas, fadeRoutine);
}
