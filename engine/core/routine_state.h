#pragma once
// What the scheduler keeps for each routine; only the engine's own sources see it.
#include <memory>

#include "engine/core/routine.h"

namespace eng {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Routine };

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::weak_ptr<Component> ownerAlive;
    WaitKind wait = WaitKind::None;
    float secondsLeft = 0;
    long long frameAsked = 0;
    std::shared_ptr<RoutineState> awaited;
    std::shared_ptr<RoutineState> child;  // a sub-routine started by co_await Routine: stops with us
    bool running = false;      // inside resume() right now
    bool done = false;         // finished or stopped
    bool stopRequested = false;
};

}  // namespace eng
