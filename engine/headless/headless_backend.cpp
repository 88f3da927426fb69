/*
 * Stands in for the window in the game loop. PumpEvents feeds the test's pointer to the input and
 * starts the cost clock; Present reports that cost, keeps the draw lists on request and moves
 * played one-shots into sounds.
 */
#include "engine/headless/headless_backend.h"

#include <ctime>

#include "engine/core/audio.h"
#include "engine/core/backend_io.h"
#include "engine/core/input.h"

namespace eng {

namespace {
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

bool HeadlessBackend::PumpEvents() {
    backend::FeedMouse(pointer, held || pressed);
    pressed = false;
    if (frameCost) stepStart_ = ThreadSeconds();
    return true;
}

void HeadlessBackend::Present() {
    // Reported first, so that building the draw lists below is not counted.
    if (frameCost) frameCost(ThreadSeconds() - stepStart_);
    if (recordDraws) {
        drawn.world = BuildWorldDrawList();
        drawn.ui = BuildUiDrawList();
        drawn.uiLabels = UiPlaceholderLabels(drawn.ui, Screen::width(), Screen::height());
    }
    for (AudioSource* s : backend::AudioSources()) {
        if (!s->clip && s->oneShotCount() == 0) continue;
        if (s->isPlaying() && s->clip) backend::AdvanceSamples(*s, static_cast<int>(frameTime * static_cast<float>(s->clip->frequency)));
        // Shots of a muted source are taken as well, so they can't surface after it is unmuted.
        for (auto& o : backend::TakeOneShots(*s))
            if (!s->mute) sounds.push_back(o.clip->path);
    }
}

}  // namespace eng
