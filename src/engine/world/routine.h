#pragma once
// Timed sequences as C++20 coroutines, read top to bottom:
//
//     Routine Door::Open(float delay) {
//         co_await Seconds(delay);
//         animator->Play("Open");
//         co_await WaitUntil([this] { return !animator->IsPlaying("Open"); });
//     }
//     ...
//     StartRoutine(Open(0.5f));
//
// A routine belongs to the component that starts it. It runs at once up to its first wait, then resumes in the
// routine phase of later frames. It stops when its owner is disabled, deactivated or destroyed; a step that is
// running when that happens (a routine that hides its own object) finishes first, up to its next wait.
//
// Take arguments by value. A coroutine keeps its parameters in its frame for as long as it waits: a reference or
// a string_view parameter dangles as soon as the caller's variable goes away. Lambdas that are coroutines
// should capture nothing; pass what they need as parameters instead.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(frame_); }
    bool done() const { return !frame_ || frame_.done(); }

    // Awaiting a routine runs it as a nested step: the outer one goes on once the inner one has finished.
    struct NestedAwaiter {
        Frame child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Frame parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & noexcept { return {frame_}; }
    NestedAwaiter operator co_await() && noexcept { return {frame_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    void Reset();

    Frame frame_;
};

// Names one started routine, for StopRoutine. An empty handle names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {

enum class WaitKind { None = 0, NextFrame = 1, ScaledUntil = 2, RealtimeUntil = 3, Condition = 4 };

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> condition;
};

// Suspends the awaiting routine with the given wait; used by the awaitables below.
void Suspend(Routine::Frame frame, Wait wait);

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) { Suspend(frame, std::move(wait)); }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Waits `seconds` of scaled game time; 0 or less resumes on the next frame.
detail::WaitAwaiter Seconds(float seconds);
// Waits `seconds` of real time, whatever the time scale.
detail::WaitAwaiter SecondsRealtime(float seconds);
// Resumes in the next frame's routine phase.
detail::WaitAwaiter NextFrame();
// Resumes in the first routine phase of a later frame in which `condition` holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

// Runs every routine of one world.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine if `owner` started it and it still runs.
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over; called once a frame by the world.
    void Step(double gameTime, double realTime, std::int64_t frame);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t count() const;

private:
    friend void detail::Suspend(Routine::Frame, detail::Wait);
    void Resume(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    void Sweep();

    struct Tasks;
    std::unique_ptr<Tasks> tasks_;
};

}  // namespace engine
