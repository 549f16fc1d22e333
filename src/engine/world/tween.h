#pragma once
// Tweens: values and poses that move towards a goal over scaled game time. Each tween may have an owner, an
// object or a component, whose destruction kills it; deactivation does not, so a tween on a hidden window
// finishes. A tween of a transform is owned by that transform's object unless given another owner.
//
// A new tween first advances in the next tween phase (the world's frame order runs it after Update), never
// inside the call that made it: a zero-length tween completes there, not at once. Start values are read when
// the delay is over, so chained tweens start from where the previous one left off.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Component;
class Object;
class Tracked;
class Transform;

namespace detail {
struct TweenState;
}

enum class Ease {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InBack = 7,
    OutBack = 8,
    InOutBack = 9,
    InBounce = 10,
    OutBounce = 11,
    InOutBounce = 12,
    InSine = 13,
    OutSine = 14,
    InOutSine = 15,
};

// The eased progress for raw progress `t` in [0, 1]; 0 maps to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

// A handle to a tween. Every call on a handle whose tween ended is ignored.
class Sequence;
Sequence MakeSequence();

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Seconds of scaled time before it starts moving.
    Tween& SetDelay(float seconds);
    Tween& SetOwner(const Object& owner);
    Tween& SetOwner(const Component& owner);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Path tweens: called with the index of each waypoint the target sets off towards (0 as it leaves its start),
    // and with the number of waypoints on arriving at the last one. Each index fires once, in order, also when
    // one frame crosses several.
    Tween& OnWaypoint(std::function<void(int)> callback);

    // Ends the tween; with `complete` it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);
    // Still running or waiting to run.
    bool IsActive() const;
    // The length without delay, in seconds.
    float duration() const;

    explicit operator bool() const { return IsActive(); }

protected:
    friend class TweenRunner;
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TweenState> state_;
};

// Tweens and callbacks on one timeline. An appended tween starts when everything before it has ended; a joined
// tween starts with the tween appended last. A tween added to a sequence belongs to it and runs only in it.
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Places a tween at a time from the sequence's start.
    Sequence& Insert(float atSeconds, Tween tween);

private:
    friend Sequence MakeSequence();
    explicit Sequence(std::shared_ptr<detail::TweenState> state) : Tween(std::move(state)) {}
};

// Generic tweens through a getter and a setter; the start value is read when the tween starts.
Tween TweenTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween TweenTo(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to, float duration);
Tween TweenTo(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to, float duration);
Tween TweenTo(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to, float duration);
// A value from `from` to `to`, handed to `setter` each frame.
Tween TweenValue(float from, float to, float duration, std::function<void(float)> setter);
// An opacity (a canvas group's alpha, a sprite's colour) through its getter and setter.
Tween TweenFade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
// An anchored position of an interface rectangle, through its getter and setter.
Tween TweenAnchoredMove(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
                        float duration);

Tween TweenMove(Transform& target, glm::vec3 to, float duration);
Tween TweenLocalMove(Transform& target, glm::vec3 to, float duration);
// Turns the world rotation the shortest way to the given Euler angles (degrees) or rotation.
Tween TweenRotate(Transform& target, glm::vec3 eulerDegrees, float duration);
Tween TweenRotate(Transform& target, glm::quat to, float duration);
Tween TweenLocalRotate(Transform& target, glm::vec3 eulerDegrees, float duration);
Tween TweenScale(Transform& target, glm::vec3 to, float duration);
Tween TweenScale(Transform& target, float to, float duration);
// Moves through `waypoints` (world space) in straight segments at even speed, taking `duration` in all.
Tween TweenPath(Transform& target, std::vector<glm::vec3> waypoints, float duration);
// Shakes the local position around its start and ends exactly there. `vibrato` is the number of jolts a second,
// `randomness` (0-180 degrees) how far each jolt may turn away from the opposite of the last.
Tween TweenShake(Transform& target, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Sequence MakeSequence();
// Calls `callback` after `seconds` of scaled time.
Tween Delay(float seconds, std::function<void()> callback);

// Kills every tween owned by the object (or component); with `complete` each first jumps to its end.
void KillTweens(const Object& owner, bool complete = false);
void KillTweens(const Component& owner, bool complete = false);

// Runs the tweens of one world.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    Tween Add(std::shared_ptr<detail::TweenState> state);
    void Step(float delta);
    void KillOwnedBy(const Tracked& owner, bool complete);
    std::size_t count() const;
    // A fresh seed for the noise of a shake.
    std::uint32_t NextSeed() { return nextSeed_++; }

private:
    std::vector<std::shared_ptr<detail::TweenState>> running_;
    std::vector<std::shared_ptr<detail::TweenState>> added_;
    std::uint32_t nextSeed_ = 1;
};

}  // namespace engine
