/*
 * Runs timed changes of values and poses, frame by frame. Each maker fills a shared TweenState
 * with a `begin` that reads the start and an `apply` that writes the progress, then hands it to
 * the current world's TweenRunner and returns a handle on the same state. TweenRunner::Step adds
 * the frame time to each live state through Advance, which handles the delay, easing, callbacks
 * and completion. A tween added to a sequence is passed over by the runner and driven by the
 * sequence's clock instead. Callbacks may kill tweens or make new ones at any point, so liveness
 * is tested again after they run.
 */
#include "engine/world/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

namespace detail {

// Shared by the handles, the runner's lists and the steps of a sequence. `begin` and `apply` get
// the state as an argument: capturing its shared pointer inside its own functions would form a
// cycle that keeps it alive for good.
struct TweenState {
    // Reads start values once the delay is over.
    std::function<void(TweenState&)> begin;
    // Puts the target where `eased` progress (0 to 1, may overshoot) puts it; `raw` is the time share.
    std::function<void(TweenState&, float eased, float raw)> apply;

    Handle<const Tracked> owner;
    // Tells "no owner was set" from "the owner is gone", since the handle tests false in both
    // cases. `targeted` does the same for `target`.
    bool owned = false;
    Handle<Object> target;
    bool targeted = false;

    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::Linear;
    float clock = 0.0f;  // seconds since it was made, delay included
    bool started = false;
    bool finished = false;
    // Once set, the runner neither advances nor keeps this state; the sequence's step holds it and
    // supplies its time.
    bool inSequence = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void(int)> onWaypoint;

    // Sequences only: the steps, ordered by start time.
    struct Step {
        float at = 0.0f;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    bool isSequence = false;
    std::vector<Step> steps;
    // Start time of the latest Append, which is where Join puts its tween. Insert, AppendInterval
    // and AppendCallback leave it alone.
    float lastAppendAt = 0.0f;

    // Once an owner or target that was set is gone, the tween counts as ended, and it is dropped
    // without onComplete.
    bool Alive() const { return !finished && (!owned || owner) && (!targeted || target); }
    float length() const { return delay + duration; }
};

namespace {

// Runs a callback from a copy: it may replace or clear the original.
template <class F, class... A>
void Call(const F& callback, A... args) {
    // An unset callback is allowed and does nothing.
    if (!callback) return;
    F copy = callback;
    copy(args...);
}

// Declared ahead because the two functions call each other: a step of a sequence may itself be a
// sequence.
void Advance(TweenState& state, float clock);

void AdvanceSequence(TweenState& state, float local) {
    // By index: a callback may append further steps.
    for (std::size_t i = 0; i < state.steps.size() && !state.finished; ++i) {
        auto& step = state.steps[i];
        // Steps are sorted by start time, so the first one still in the future ends the walk.
        if (local < step.at) break;
        if (step.tween) {
            // The child gets the time since its own start, which includes its delay. With the
            // sequence at 2.5 s and a step at 2 s, the child moves to clock 0.5. Time beyond its
            // length is harmless, as Advance caps the child's share at 1.
            if (step.tween->Alive()) Advance(*step.tween, local - step.at);
        } else if (!step.fired) {
            // Marked before the call, for two reasons: the callback may add steps, which can move
            // the vector's storage and leave `step` dangling, and a callback that advances this
            // sequence again must not fire the same step twice.
            step.fired = true;
            Call(step.callback);
        }
    }
}

// Moves `state` to `clock` seconds after it was made, firing what it crosses.
void Advance(TweenState& state, float clock) {
    if (!state.Alive()) {
        state.finished = true;
        return;
    }
    // Stored even while the delay runs, because the runner works out the next time from it.
    state.clock = clock;
    if (clock < state.delay) return;
    // The start value is read here and not when the tween is made, so a tween that waits behind a
    // delay or earlier steps sets off from wherever the target is by then. `begin` comes before
    // onStart, so a change made in onStart does not alter the start value.
    if (!state.started) {
        state.started = true;
        if (state.begin) state.begin(state);
        Call(state.onStart);
        // onStart may have killed this tween or destroyed its target, and `apply` may write
        // through a plain pointer to that target.
        if (!state.Alive()) return;
    }
    const float local = clock - state.delay;
    // With delay 0.5, duration 2 and clock 1.5, `local` is 1 and `raw` is 0.5. A zero duration
    // gives 1 at once, which avoids the division and finishes the tween in its first advance after
    // the delay.
    const float raw = state.duration > 0.0f ? std::min(local / state.duration, 1.0f) : 1.0f;
    // Steps are driven in seconds, not by eased progress, so an ease set on the sequence itself
    // does not bend their timing.
    if (state.isSequence) {
        AdvanceSequence(state, local);
    } else if (state.apply) {
        state.apply(state, Evaluate(state.ease, raw), raw);
    }
    if (!state.Alive()) return;
    Call(state.onUpdate);
    if (!state.Alive()) return;
    if (raw >= 1.0f) {
        // Set before the callback, so that inside onComplete the tween already reads as inactive
        // and a Kill there does nothing.
        state.finished = true;
        Call(state.onComplete);
    }
}

TweenRunner* Runner() {
    World* world = World::Current();
    return world ? &world->tweens() : nullptr;
}

Tween Make(std::shared_ptr<TweenState> state) {
    TweenRunner* runner = Runner();
    // The empty handle returned here is still usable: the setters test for a state and do nothing
    // without one, so chained calls need no check.
    if (!runner) {
        Log::Error("A tween was made with no world; it will not run");
        return {};
    }
    return runner->Add(std::move(state));
}

std::shared_ptr<TweenState> NewState(float duration) {
    auto state = std::make_shared<TweenState>();
    // Negative, infinite and NaN durations become 0, so the tween jumps to its end instead of
    // never getting there.
    state->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    return state;
}

std::shared_ptr<TweenState> OnTransform(Transform& target, float duration) {
    auto state = NewState(duration);
    // The object is both target and owner. A later SetOwner replaces only the owner, so the tween
    // still ends when the object it moves is gone.
    state->target = Handle<Object>(target.gameObject());
    state->targeted = true;
    state->owner = Handle<const Tracked>(static_cast<const Tracked*>(&target.gameObject()));
    state->owned = true;
    return state;
}

template <class V>
Tween ToValue(std::function<V()> getter, std::function<void(V)> setter, V to, float duration) {
    auto state = NewState(duration);
    // Held by shared pointer because `begin` writes the start value and `apply`, a separate
    // function object, reads it.
    auto from = std::make_shared<V>();
    state->begin = [getter = std::move(getter), from](TweenState&) {
        if (getter) *from = getter();
    };
    state->apply = [setter = std::move(setter), from, to](TweenState&, float eased, float) {
        // From 10 to 20, progress 0.25 gives 12.5, and an overshooting 1.1 gives 21. Without a
        // getter the start stays a value-initialised V, which is 0 for a float.
        if (setter) setter(*from + (to - *from) * eased);
    };
    return Make(std::move(state));
}

// A small generator of its own, so that shakes are the same in every run.
class ShakeNoise {
public:
    // A zero state would stay zero under the shifts and xors in Next; adding 1 makes seed 0 start
    // from 1.
    explicit ShakeNoise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // Uniform in [-1, 1].
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The remainder runs from 0 to 20000, so 0 maps to -1, 10000 to 0 and 20000 to 1.
        return static_cast<float>(state_ % 20001u) / 10000.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace

}  // namespace detail

using detail::TweenState;

float Evaluate(Ease ease, float t) {
    constexpr float kBack = 1.70158f;
    constexpr float kBackInOut = kBack * 1.525f;
    constexpr float kPi = 3.14159265358979f;
    // Four parabolas that meet at height 1, with low points 0.75, 0.9375 and 0.984375 between the
    // bounces. For x = 0.5 the second one applies: x becomes about -0.045 and the result is about
    // 0.766.
    auto outBounce = [](float x) {
        constexpr float n = 7.5625f;
        constexpr float d = 2.75f;
        if (x < 1.0f / d) return n * x * x;
        if (x < 2.0f / d) {
            x -= 1.5f / d;
            return n * x * x + 0.75f;
        }
        if (x < 2.5f / d) {
            x -= 2.25f / d;
            return n * x * x + 0.9375f;
        }
        x -= 2.625f / d;
        return n * x * x + 0.984375f;
    };
    // The ends are returned exactly, whatever the ease, so a finished tween lands on its goal
    // without rounding error. Time outside the range is held at the nearer end.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        // The back eases leave the 0 to 1 range on purpose: at t = 0.5 InBack gives about -0.088
        // and OutBack about 1.088. Code that consumes eased progress has to cope with both.
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - outBounce(1.0f - 2.0f * t)) : 0.5f * outBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
    }
    return t;
}

// Handles.

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started, since moving the delay then would make its progress
    // jump.
    if (state_ && !state_->started) state_->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetOwner(const Object& owner) {
    if (state_) {
        state_->owner = Handle<const Tracked>(static_cast<const Tracked*>(&owner));
        state_->owned = true;
    }
    return *this;
}

Tween& Tween::SetOwner(const Component& owner) {
    if (state_) {
        state_->owner = Handle<const Tracked>(static_cast<const Tracked*>(&owner));
        state_->owned = true;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (state_) state_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (state_) state_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnWaypoint(std::function<void(int)> callback) {
    if (state_) state_->onWaypoint = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // Jumps to the end of the tween, firing what lies on the way; a tween that has not started yet
    // reads its start value and fires onStart first. The max keeps the clock from running
    // backwards.
    if (complete) detail::Advance(*state_, std::max(state_->clock, state_->length()));
    state_->finished = true;
}

bool Tween::IsActive() const {
    return state_ && state_->Alive();
}

float Tween::duration() const {
    return state_ ? state_->duration : 0.0f;
}

// Sequences.

namespace {

void AddStep(TweenState& sequence, TweenState::Step step) {
    // Stable by start time: steps at one moment run in the order they were added.
    auto at = std::upper_bound(sequence.steps.begin(), sequence.steps.end(), step.at,
                               [](float time, const TweenState::Step& other) { return time < other.at; });
    // The child's length is read once, here, so its delay has to be set before it is added for the
    // sequence to make room for it. The duration only grows: a short step placed early leaves it
    // as it is.
    const float end = step.at + (step.tween ? step.tween->length() : 0.0f);
    sequence.steps.insert(at, std::move(step));
    sequence.duration = std::max(sequence.duration, end);
}

bool Adoptable(const TweenState& sequence, const std::shared_ptr<TweenState>& child) {
    if (!child || child.get() == &sequence) return false;
    // A started tween has already read its start value, and one in two sequences would be driven
    // by two clocks.
    if (child->inSequence || child->started) {
        Log::Error("A tween that already runs or belongs to a sequence cannot join another");
        return false;
    }
    return true;
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (!state_ || !Adoptable(*state_, tween.state_)) return *this;
    tween.state_->inSequence = true;
    // Recorded before AddStep moves the end. Append of 2 s starts at 0, a Join of 3 s also starts
    // at 0 and stretches the duration to 3, and the next Append then starts at 3.
    state_->lastAppendAt = state_->duration;
    AddStep(*state_, {state_->duration, std::move(tween.state_), {}, false});
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (!state_ || !Adoptable(*state_, tween.state_)) return *this;
    tween.state_->inSequence = true;
    AddStep(*state_, {state_->lastAppendAt, std::move(tween.state_), {}, false});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no step: the gap exists only because later appends start at the longer duration.
    if (state_ && std::isfinite(seconds) && seconds > 0.0f) state_->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (state_) AddStep(*state_, {state_->duration, nullptr, std::move(callback), false});
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (!state_ || !Adoptable(*state_, tween.state_)) return *this;
    tween.state_->inSequence = true;
    AddStep(*state_, {std::max(0.0f, atSeconds), std::move(tween.state_), {}, false});
    return *this;
}

// Makers.

Tween TweenTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return detail::ToValue<float>(std::move(getter), std::move(setter), to, duration);
}

Tween TweenTo(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to, float duration) {
    return detail::ToValue<glm::vec2>(std::move(getter), std::move(setter), to, duration);
}

Tween TweenTo(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to, float duration) {
    return detail::ToValue<glm::vec3>(std::move(getter), std::move(setter), to, duration);
}

Tween TweenTo(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to, float duration) {
    return detail::ToValue<glm::vec4>(std::move(getter), std::move(setter), to, duration);
}

Tween TweenValue(float from, float to, float duration, std::function<void(float)> setter) {
    return TweenTo([from] { return from; }, std::move(setter), to, duration);
}

Tween TweenFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return TweenTo(std::move(getter), std::move(setter), to, duration);
}

Tween TweenAnchoredMove(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
                        float duration) {
    return TweenTo(std::move(getter), std::move(setter), to, duration);
}

namespace {

// A tween of one part of a transform's pose: `get` reads the start, `put` sets the pose from start and progress.
template <class V, class Get, class Put>
Tween PoseTween(Transform& target, float duration, Get get, Put put) {
    auto state = detail::OnTransform(target, duration);
    auto from = std::make_shared<V>();
    // The plain pointer is reached only from `begin` and `apply`, which Advance calls after
    // checking that the target is still there.
    Transform* pose = &target;
    state->begin = [pose, from, get](TweenState&) { *from = get(*pose); };
    state->apply = [pose, from, put](TweenState&, float eased, float) { put(*pose, *from, eased); };
    return detail::Make(std::move(state));
}

// The rotation between `from` and `to` the short way round, at `eased` (which may overshoot).
glm::quat TurnShortWay(const glm::quat& from, glm::quat to, float eased) {
    // A quaternion and its negative are the same rotation, but a negative dot product means the
    // arc between these two is the long one. The flip also keeps the angle used below within half
    // a turn.
    if (glm::dot(from, to) < 0.0f) to = -to;
    if (eased >= 0.0f && eased <= 1.0f) return glm::normalize(glm::slerp(from, to, eased));
    // Overshooting eases turn on past the goal along the same arc.
    const glm::quat step = to * glm::inverse(from);
    const float angle = glm::angle(step);
    // A turn of almost nothing has no usable axis, so any fixed one will do.
    const glm::vec3 axis = angle > 1e-6f ? glm::axis(step) : glm::vec3(0.0f, 1.0f, 0.0f);
    // For a 90 degree turn, progress 1.1 gives 99 degrees and -0.1 gives 9 degrees the other way.
    return glm::normalize(glm::angleAxis(angle * eased, axis) * from);
}

}  // namespace

Tween TweenMove(Transform& target, glm::vec3 to, float duration) {
    return PoseTween<glm::vec3>(
        target, duration, [](const Transform& pose) { return pose.position(); },
        [to](Transform& pose, const glm::vec3& from, float eased) { pose.SetPosition(from + (to - from) * eased); });
}

Tween TweenLocalMove(Transform& target, glm::vec3 to, float duration) {
    return PoseTween<glm::vec3>(
        target, duration, [](const Transform& pose) { return pose.localPosition(); },
        [to](Transform& pose, const glm::vec3& from, float eased) {
            pose.SetLocalPosition(from + (to - from) * eased);
        });
}

Tween TweenRotate(Transform& target, glm::quat to, float duration) {
    return PoseTween<glm::quat>(
        target, duration, [](const Transform& pose) { return pose.rotation(); },
        [to](Transform& pose, const glm::quat& from, float eased) { pose.SetRotation(TurnShortWay(from, to, eased)); });
}

Tween TweenRotate(Transform& target, glm::vec3 eulerDegrees, float duration) {
    return TweenRotate(target, EulerToQuat(eulerDegrees), duration);
}

Tween TweenLocalRotate(Transform& target, glm::vec3 eulerDegrees, float duration) {
    return PoseTween<glm::quat>(
        target, duration, [](const Transform& pose) { return pose.localRotation(); },
        [to = EulerToQuat(eulerDegrees)](Transform& pose, const glm::quat& from, float eased) {
            pose.SetLocalRotation(TurnShortWay(from, to, eased));
        });
}

Tween TweenScale(Transform& target, glm::vec3 to, float duration) {
    return PoseTween<glm::vec3>(
        target, duration, [](const Transform& pose) { return pose.localScale(); },
        [to](Transform& pose, const glm::vec3& from, float eased) { pose.SetLocalScale(from + (to - from) * eased); });
}

Tween TweenScale(Transform& target, float to, float duration) {
    return TweenScale(target, glm::vec3(to), duration);
}

Tween TweenPath(Transform& target, std::vector<glm::vec3> waypoints, float duration) {
    auto state = detail::OnTransform(target, duration);
    struct Walk {
        std::vector<glm::vec3> points;  // the start, then the waypoints
        std::vector<float> reach;       // distance along the path at which each point is reached
        int announced = -1;             // the last waypoint index reported
    };
    auto walk = std::make_shared<Walk>();
    walk->points.reserve(waypoints.size() + 1);
    Transform* pose = &target;
    state->begin = [pose, walk, waypoints = std::move(waypoints)](TweenState&) {
        walk->points.assign(1, pose->position());
        walk->points.insert(walk->points.end(), waypoints.begin(), waypoints.end());
        walk->reach.assign(1, 0.0f);
        for (std::size_t i = 1; i < walk->points.size(); ++i) {
            // From x = 0 with waypoints at 3 and 4, `reach` becomes 0, 3, 4.
            walk->reach.push_back(walk->reach.back() + glm::length(walk->points[i] - walk->points[i - 1]));
        }
    };
    state->apply = [pose, walk](TweenState& self, float eased, float raw) {
        const auto& points = walk->points;
        const int segments = static_cast<int>(points.size()) - 1;
        // Without waypoints nothing moves, but the tween still runs its time and completes.
        if (segments <= 0) return;
        const float total = walk->reach.back();
        // Overshooting eases are held at the ends, so the target does not leave the path.
        const float progress = std::clamp(eased, 0.0f, 1.0f);
        // Even speed over the length; a path of zero length spends equal time on each point.
        auto reached = [&](int point) {
            if (total > 0.0f) return walk->reach[static_cast<std::size_t>(point)] / total;
            return static_cast<float>(point) / static_cast<float>(segments);
        };
        int segment = 0;
        // With `reach` 0, 3, 4 the points are reached at 0, 0.75 and 1. Progress 0.5 stays in
        // segment 0 with share 2/3, giving x = 2; 0.875 falls in segment 1 with share 0.5, giving
        // 3.5.
        while (segment < segments - 1 && progress > reached(segment + 1))
            ++segment;
        const float begin = reached(segment);
        const float end = reached(segment + 1);
        // Two equal points in a row make a segment of no length; it counts as done, which avoids
        // dividing by zero.
        const float share = end > begin ? (progress - begin) / (end - begin) : 1.0f;
        const auto from = points[static_cast<std::size_t>(segment)];
        const auto to = points[static_cast<std::size_t>(segment) + 1];
        pose->SetPosition(from + (to - from) * std::clamp(share, 0.0f, 1.0f));

        // Waypoint i is the one set off towards after reaching point i (the start is point 0); arriving at the
        // last reports the number of waypoints.
        int due = 0;
        // The last waypoint also waits for the time to run out, because an overshooting ease can
        // reach progress 1 well before the end.
        while (due < segments && progress >= reached(due + 1) && (due + 1 < segments || raw >= 1.0f))
            ++due;
        // A long frame that crosses several waypoints reports each in order, and an ease that
        // swings back repeats none, as `announced` only rises. It is raised before the call, so a
        // callback that advances this tween again does not get the same index twice.
        while (walk->announced < due && self.Alive()) {
            ++walk->announced;
            detail::Call(self.onWaypoint, walk->announced);
        }
    };
    return detail::Make(std::move(state));
}

Tween TweenShake(Transform& target, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto state = detail::OnTransform(target, duration);
    struct Jolts {
        glm::vec3 start{0.0f};
        std::vector<glm::vec3> offsets;  // one a jolt; the last is zero, so it ends where it began
    };
    auto jolts = std::make_shared<Jolts>();
    Transform* pose = &target;
    // The cleaned duration from the state, not the argument, which may be negative or not finite.
    const float length = state->duration;
    // Seeds come from the world's runner, so that each run of the game shakes alike.
    TweenRunner* runner = detail::Runner();
    // Drawn when the tween is made, not when it starts, so the order of making decides which shake
    // gets which seed.
    const std::uint32_t seed = runner ? runner->NextSeed() : 1u;
    state->begin = [=](TweenState&) {
        jolts->start = pose->localPosition();
        // Vibrato is jolts per second: 10 over 0.5 s gives 5 offsets, four jolts and the closing
        // zero. With fading, the four have strengths 1, 0.8, 0.6 and 0.4.
        const int count = std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 1)) * length));
        detail::ShakeNoise noise(seed);
        // The sine of half the angle: randomness 0 gives 0, so jolts swing straight back and
        // forth, 90 gives about 0.71 and 180 gives 1.
        const float spread = std::sin(std::clamp(randomness, 0.0f, 180.0f) * 3.14159265f / 360.0f);
        // The small offset keeps an all-zero draw from being normalised, which would yield NaN.
        glm::vec3 direction = glm::normalize(glm::vec3(noise.Next(), noise.Next(), noise.Next()) + glm::vec3(1e-3f));
        jolts->offsets.clear();
        for (int i = 0; i < count - 1; ++i) {
            const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
            jolts->offsets.push_back(direction * strength * fade);
            // Each jolt swings back across the start, turned away at random by up to the randomness.
            const glm::vec3 turn(noise.Next(), noise.Next(), noise.Next());
            glm::vec3 next = -direction + turn * spread;
            direction = glm::dot(next, next) > 1e-8f ? glm::normalize(next) : -direction;
        }
        jolts->offsets.emplace_back(0.0f);
    };
    state->apply = [pose, jolts](TweenState&, float eased, float) {
        const auto& offsets = jolts->offsets;
        const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets.size());
        // With 5 offsets, progress 0.5 gives `at` 2.5, halfway from offset 1 to offset 2. The min
        // keeps progress 1, where `at` equals the size, inside the list.
        const auto index = std::min(static_cast<std::size_t>(at), offsets.size() - 1);
        const glm::vec3 from = index == 0 ? glm::vec3(0.0f) : offsets[index - 1];
        const float share = std::clamp(at - static_cast<float>(index), 0.0f, 1.0f);
        const glm::vec3 offset = eased >= 1.0f ? glm::vec3(0.0f) : from + (offsets[index] - from) * share;
        // Written from the stored start each frame, so offsets do not pile up, and other changes
        // to the local position during the shake are overwritten.
        pose->SetLocalPosition(jolts->start + offset);
    };
    return detail::Make(std::move(state));
}

Sequence MakeSequence() {
    auto state = detail::NewState(0.0f);
    state->isSequence = true;
    // Passes a copy of the pointer, as the Sequence returned below shares the state. The duration
    // is still 0, so steps should be added before the runner next steps, or the sequence completes
    // at once.
    Tween made = detail::Make(state);
    return made ? Sequence(std::move(state)) : Sequence();
}

Tween Delay(float seconds, std::function<void()> callback) {
    // The wait is the tween's duration, with nothing to apply, and the callback is its onComplete;
    // calling OnComplete on the returned handle replaces it.
    auto state = detail::NewState(seconds);
    state->onComplete = std::move(callback);
    return detail::Make(std::move(state));
}

void KillTweens(const Object& owner, bool complete) {
    if (TweenRunner* runner = detail::Runner()) runner->KillOwnedBy(owner, complete);
}

void KillTweens(const Component& owner, bool complete) {
    if (TweenRunner* runner = detail::Runner()) runner->KillOwnedBy(owner, complete);
}

// The runner.

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

Tween TweenRunner::Add(std::shared_ptr<detail::TweenState> state) {
    added_.push_back(state);
    return Tween(std::move(state));
}

void TweenRunner::Step(float delta) {
    // Tweens made before this phase take part; those made during it wait for the next frame.
    for (auto& state : added_)
        running_.push_back(std::move(state));
    added_.clear();
    for (std::size_t i = 0; i < running_.size(); ++i) {
        // Holds a reference of its own, so the state outlives whatever its callbacks do. New
        // tweens go to `added_`, so this list does not grow during the loop.
        const auto state = running_[i];
        if (state->inSequence || !state->Alive()) continue;
        detail::Advance(*state, state->clock + delta);
    }
    // Tweens that joined a sequence leave here too; the sequence's steps keep them alive.
    std::erase_if(running_, [](const auto& state) { return state->inSequence || !state->Alive(); });
}

void TweenRunner::KillOwnedBy(const Tracked& owner, bool complete) {
    const Tracked* who = &owner;
    auto kill = [&](const std::vector<std::shared_ptr<detail::TweenState>>& list) {
        // A copy: completing a tween may make new ones.
        for (const auto& state : std::vector(list)) {
            if (!state->Alive() || state->inSequence) continue;
            // Matches a tween that belongs to the owner or moves it. Addresses are compared as
            // Tracked pointers, so objects and components go through the same test.
            const bool mine = (state->owned && state->owner.get() == who) ||
                              (state->targeted && static_cast<const Tracked*>(state->target.get()) == who);
            if (!mine) continue;
            if (complete) detail::Advance(*state, std::max(state->clock, state->length()));
            state->finished = true;
        }
    };
    kill(running_);
    // Copied only after the first pass, so a matching tween made by a completion in that pass is
    // killed here as well.
    kill(added_);
}

// Tweens still waiting for their first step are included, and a sequence counts as one however
// many steps it has.
std::size_t TweenRunner::count() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& s) { return s->Alive() && !s->inSequence; }) +
        std::count_if(added_.begin(), added_.end(), [](const auto& s) { return s->Alive() && !s->inSequence; }));
}

}  // namespace engine
