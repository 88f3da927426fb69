#pragma once
// Resumable routines as C++20 coroutines. A routine belongs to a component: it stops when that
// component's object is deactivated or destroyed, and its frame is destroyed cleanly then.
//
//   eng::Routine Walk() { co_await eng::WaitSeconds(0.5f); co_await eng::NextFrame(); ... }
//   auto h = StartCoroutine(Walk());    // runs at once up to its first wait
//   co_await h;                         // inside another routine: wait for it to end
//   co_await Other();                   // run a sub-routine of the same owner and wait for it
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace eng {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = o.h_; o.h_ = {}; }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }
    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() { auto h = h_; h_ = {}; return h; }

    // co_await Routine: starts it as a routine of the awaiting routine's owner and waits for it.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

// A handle that can be kept, tested and stopped. Empty handles are fine to test and stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool Running() const;
    explicit operator bool() const { return static_cast<bool>(s_); }
    void Stop();
    const std::shared_ptr<RoutineState>& state() const { return s_; }

    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> s_;
};

struct Routine::Awaiter {
    Routine inner;
    RoutineHandle started;
    bool await_ready() noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), {}}; }

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The scheduler; one per world. Kept apart from the world so routines can be tested alone.
class Scheduler {
public:
    RoutineHandle Start(Component* owner, Routine r);
    void Stop(const std::shared_ptr<RoutineState>& s);
    void StopOwnedBy(const Component* owner);
    // Phases of a frame.
    void RunFramePhase(float scaledDt, long long frame);
    void RunEndOfFramePhase(long long frame);
    size_t Count() const { return list_.size(); }
    void StopAll();
    long long currentFrame = 0;
    bool inEndOfFrame = false;

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Compact();
    std::vector<std::shared_ptr<RoutineState>> list_;
    bool dirty_ = false;
};

Scheduler& CurrentScheduler();

}  // namespace eng
