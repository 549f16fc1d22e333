/*
 * Runs coroutines as tasks in a list. Start wraps a routine in a task and runs it to its first
 * wait; a wait goes through Suspend, which records on the task what to wait for and which frame to
 * resume. Step, called once a frame, resumes the tasks that are due. An ended task is only marked
 * at first, and Sweep takes it off the list once Step has finished walking it.
 */
#include "engine/world/routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

namespace detail {

// Held by unique_ptr because promises keep raw pointers to it, which must survive growth of the
// list.
struct RoutineTask {
    std::uint64_t id = 0;
    // Only compared by address here, never dereferenced.
    const Component* owner = nullptr;
    // Owns the outermost frame; destroying it also destroys nested routines held in that frame.
    Routine root;
    // The innermost frame, the one that waits.
    std::coroutine_handle<> leaf;
    Wait wait;
    // Frame number in which the current wait began; Step resumes the task only in a later one.
    std::int64_t waitFrame = 0;
    // True while the routine is on the call stack, when its frame must not be destroyed.
    bool running = false;
    bool over = false;
};

}  // namespace detail

struct RoutineScheduler::Tasks {
    std::vector<std::unique_ptr<detail::RoutineTask>> list;
    std::uint64_t nextId = 1;
    bool sweepDue = false;
};

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Reset();
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

void Routine::Reset() {
    if (frame_) frame_.destroy();
    frame_ = {};
}

// A finished nested routine hands control straight to the one awaiting it, within the same frame.
// An outermost one returns to whoever resumed it and stays suspended at its end, which is what
// makes done() true.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    if (promise.continuation) {
        if (promise.task) promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        // Rethrown only to learn its type. The routine then reaches its final suspend as usual, so
        // an outer routine awaiting it carries on as if it had succeeded.
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {0}", error.what());
    } catch (...) {
        Log::Error("A routine failed");
    }
}

// The child inherits the task, becomes its leaf and starts at once, so a later wait inside it
// suspends the whole chain and Step resumes the child directly.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Frame parent) noexcept {
    promise_type& outer = parent.promise();
    promise_type& inner = child.promise();
    inner.task = outer.task;
    inner.continuation = parent;
    if (outer.task) outer.task->leaf = child;
    return child;
}

namespace detail {

void Suspend(Routine::Frame frame, Wait wait) {
    RoutineTask* task = frame.promise().task;
    if (!task) {
        Log::Error("A routine waited without being started; it will never resume");
        return;
    }
    const World* world = World::Current();
    task->leaf = frame;
    task->wait = std::move(wait);
    // Stamping the frame keeps a routine from resuming twice in one Step: a wait begun in frame 10
    // is first looked at in frame 11.
    task->waitFrame = world ? world->clock().frameCount() : 0;
}

}  // namespace detail

namespace {

double GameNow() {
    const World* world = World::Current();
    return world ? world->clock().preciseTime() : 0.0;
}

double RealNow() {
    const World* world = World::Current();
    return world ? world->clock().preciseRealTime() : 0.0;
}

}  // namespace

// The deadline is fixed when this is called, not when it is awaited: at game time 10.0,
// Seconds(0.5) falls due at 10.5.
detail::WaitAwaiter Seconds(float seconds) {
    return {{detail::WaitKind::ScaledUntil, GameNow() + std::max(0.0f, seconds), {}}};
}

detail::WaitAwaiter SecondsRealtime(float seconds) {
    return {{detail::WaitKind::RealtimeUntil, RealNow() + std::max(0.0f, seconds), {}}};
}

detail::WaitAwaiter NextFrame() {
    return {{detail::WaitKind::NextFrame, 0.0, {}}};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{detail::WaitKind::Condition, 0.0, std::move(condition)}};
}

RoutineScheduler::RoutineScheduler() : tasks_(std::make_unique<Tasks>()) {}

RoutineScheduler::~RoutineScheduler() {
    // Frames go first, newest first, while the list they belong to still exists.
    while (!tasks_->list.empty())
        tasks_->list.pop_back();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    auto made = std::make_unique<detail::RoutineTask>();
    detail::RoutineTask& task = *made;
    task.id = tasks_->nextId++;
    task.owner = &owner;
    task.leaf = routine.frame_;
    // Must come before the move below, which leaves `routine` without a frame.
    routine.frame_.promise().task = &task;
    task.root = std::move(routine);
    tasks_->list.push_back(std::move(made));
    // The routine may already have ended when the handle is returned; IsRunning then says false.
    const RoutineHandle handle(task.id);
    Resume(task);
    return handle;
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
    task.running = true;
    // Drops the finished wait together with whatever its condition captured.
    task.wait = {};
    task.leaf.resume();
    task.running = false;
    // `over` is set here if the routine was stopped during its own step; now that it has
    // suspended, Finish can free the frame.
    if (task.root.done() || task.over) Finish(task);
}

// The entry stays in the list until Sweep, so the indexes Step is using do not shift.
void RoutineScheduler::Finish(detail::RoutineTask& task) {
    task.over = true;
    tasks_->sweepDue = true;
    // A frame on the call stack is destroyed once it has suspended: the scheduler comes back here then.
    if (!task.running) task.root = Routine();
}

// An empty handle matches nothing, since ids start at 1.
void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    for (const auto& task : tasks_->list) {
        if (task->id == handle.id_ && task->owner == &owner && !task->over) Finish(*task);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& task : tasks_->list) {
        if (task->owner == &owner && !task->over) Finish(*task);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(tasks_->list.begin(), tasks_->list.end(),
                       [&handle](const auto& task) { return task->id == handle.id_ && !task->over; });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_->list.begin(), tasks_->list.end(), [](const auto& task) { return !task->over; }));
}

void RoutineScheduler::Step(double gameTime, double realTime, std::int64_t frame) {
    // By index: a resumed routine may start others, which run at once and wait for a later frame.
    const std::size_t count = tasks_->list.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineTask& task = *tasks_->list[i];
        if (task.over || task.running || task.waitFrame >= frame) continue;
        bool due = false;
        switch (task.wait.kind) {
            // None is what Resume leaves when a routine suspends without going through Suspend.
            case detail::WaitKind::None:
            case detail::WaitKind::NextFrame:
                due = true;
                break;
            case detail::WaitKind::ScaledUntil:
                due = gameTime >= task.wait.until;
                break;
            case detail::WaitKind::RealtimeUntil:
                due = realTime >= task.wait.until;
                break;
            case detail::WaitKind::Condition:
                // An empty condition counts as met.
                due = !task.wait.condition || task.wait.condition();
                break;
        }
        // The condition may have stopped this very routine.
        if (due && !task.over) Resume(task);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (!tasks_->sweepDue) return;
    // Cleared before anything is destroyed, so a routine stopped by a destructor below requests
    // another sweep.
    tasks_->sweepDue = false;
    std::vector<std::unique_ptr<detail::RoutineTask>> ended;
    auto& list = tasks_->list;
    for (auto& task : list) {
        // A task still running is left in place; Resume calls Finish on it again, which sets the
        // flag anew.
        if (task->over && !task->running) ended.push_back(std::move(task));
    }
    std::erase(list, nullptr);
    // Destroying a frame may run destructors that stop or start routines; the list is whole again by now.
    ended.clear();
}

}  // namespace engine
