/*
 * Runs coroutines in step with the frame. Start gives a coroutine its state and resumes it at
 * once; each co_await then records in that state what it waits for, and the two phase functions
 * resume the routines whose wait is over. Finish destroys the coroutine frame, stops its child and
 * wakes its waiters. Finished entries stay in the list until Compact, which runs at the end of a
 * phase or in StopAll.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

Scheduler& CurrentScheduler() {
    static Scheduler s;
    return s;
}

void RoutineHandle::Stop() {
    if (s_) CurrentScheduler().Stop(s_);
}

static RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }

void RoutineHandle::await_suspend(Routine::Handle h) const noexcept {
    auto* st = StateOf(h);
    st->wait = WaitKind::Routine;
    // Shared ownership keeps the awaited state readable after Compact has dropped it from the
    // list.
    st->awaited = s_;
}

bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    auto* parent = StateOf(h);
    started = CurrentScheduler().Start(parent->owner, std::move(inner));
    // The sub-routine has already run up to its first wait. If it ended there, nothing would wake
    // the parent later, so false lets the parent carry on without suspending.
    if (!started.Running()) return false;
    parent->wait = WaitKind::Routine;
    parent->awaited = started.state();
    // Finish stops the child along with its parent. Waiting on a RoutineHandle doesn't set this,
    // so there the awaited routine outlives a stopped waiter.
    parent->child = started.state();
    return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto* st = StateOf(h);
    auto& sch = CurrentScheduler();
    st->wait = WaitKind::Seconds;
    st->secondsLeft = seconds;
    st->frameAsked = sch.currentFrame;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto* st = StateOf(h);
    st->wait = WaitKind::NextFrame;
    st->frameAsked = CurrentScheduler().currentFrame;
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    auto* st = StateOf(h);
    auto& sch = CurrentScheduler();
    st->wait = WaitKind::EndOfFrame;
    // Asked for during the end-of-frame phase of frame 7, this stores 8, so the same pass can't
    // resume the routine again.
    st->frameAsked = sch.inEndOfFrame ? sch.currentFrame + 1 : sch.currentFrame;
}

bool RoutineHandle::Running() const { return s_ && !s_->done; }

RoutineHandle Scheduler::Start(Component* owner, Routine r) {
    if (!r) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = r.release();
    // Must be set before the first Resume, since the awaiters reach the state through the promise.
    s->handle.promise().state = s.get();
    s->owner = owner;
    list_.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& keep) {
    auto s = keep;  // the list may reallocate while we run
    if (s->done || s->running || !s->handle) return;
    // Cleared before resuming, because the next co_await writes the new wait while resume() runs.
    s->wait = WaitKind::None;
    s->awaited.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) {
        // Taken out first, as Finish destroys the promise that holds it.
        auto err = s->handle.promise().error;
        Finish(s);
        if (err) {
            Log("Routine ended with an exception");
            std::rethrow_exception(err);
        }
    } else if (s->stopRequested) {
        Finish(s);
    }
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Set before the rest: stopping the child runs its own wake-up loop, which must not resume
    // this routine.
    s->done = true;
    dirty_ = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    if (s->child && !s->child->done) Stop(s->child);
    s->child.reset();
    s->awaited.reset();
    // Whoever waited on this routine goes on at once, so chains finish in one frame.
    for (size_t i = 0; i < list_.size(); ++i) {
        // Indexed and copied, since Resume can start routines and reallocate the list.
        auto w = list_[i];
        if (!w->done && w->wait == WaitKind::Routine && w->awaited == s) Resume(w);
    }
}

void Scheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running) {
        // A running coroutine can't be destroyed, so it goes on to its next suspension, where
        // Resume finishes it.
        s->stopRequested = true;
        return;
    }
    Finish(s);
}

void Scheduler::StopOwnedBy(const Component* owner) {
    for (size_t i = 0; i < list_.size(); ++i) {
        auto s = list_[i];
        if (s->owner == owner && !s->done) Stop(s);
    }
}

void Scheduler::StopAll() {
    for (size_t i = 0; i < list_.size(); ++i) {
        auto s = list_[i];
        if (!s->done) Stop(s);
    }
    Compact();
}

void Scheduler::RunFramePhase(float dt, long long frame) {
    currentFrame = frame;
    const size_t n = list_.size();
    // Routines started during this pass lie beyond n and wait for the next one. The second test
    // covers a list shortened by a StopAll from a resumed routine.
    for (size_t i = 0; i < n && i < list_.size(); ++i) {
        auto s = list_[i];
        if (s->done || s->running) continue;
        switch (s->wait) {
            case WaitKind::Seconds:
                // The asking frame doesn't count. WaitSeconds(0.5f) asked in frame 10 with dt 0.2
                // leaves 0.3, 0.1, then -0.1, and resumes in frame 13.
                if (frame > s->frameAsked) {
                    s->secondsLeft -= dt;
                    if (s->secondsLeft <= 0) Resume(s);
                }
                break;
            case WaitKind::NextFrame:
                if (frame > s->frameAsked) Resume(s);
                break;
            case WaitKind::Routine:
                // Finish normally wakes waiters itself; this picks up one still waiting on a
                // routine that is done.
                if (!s->awaited || s->awaited->done) Resume(s);
                break;
            default:
                break;
        }
    }
    Compact();
}

void Scheduler::RunEndOfFramePhase(long long frame) {
    currentFrame = frame;
    inEndOfFrame = true;
    const size_t n = list_.size();
    for (size_t i = 0; i < n && i < list_.size(); ++i) {
        auto s = list_[i];
        if (!s->done && !s->running && s->wait == WaitKind::EndOfFrame && s->frameAsked <= frame) Resume(s);
    }
    inEndOfFrame = false;
    Compact();
}

void Scheduler::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(list_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace eng
