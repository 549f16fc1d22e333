#pragma once
// Keyframed animation of a jointed rig: position, rotation and scale tracks of joints named by text, so that
// figures built on the same rig share one clip, and events that call a method by name at a moment of the clip.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class WrapMode { Once = 0, Loop = 1 };  // Once holds the last frame

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

struct JointTrack {
    std::string joint;
    std::vector<Keyframe<glm::vec3>> positions;
    std::vector<Keyframe<glm::quat>> rotations;
    std::vector<Keyframe<glm::vec3>> scales;
};

// A call to `function` on the components of the animated object when the clip passes `time` (seconds).
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// The local pose of one joint; `channels` says which parts a clip set.
struct JointPose {
    enum Channel : unsigned { Position = 1u, Rotation = 2u, Scale = 4u };
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    unsigned channels = 0;
};

// Mixes `to` into `from` by weight w, channel by channel; channels `to` does not set stay as they are.
void BlendPose(JointPose& from, const JointPose& to, float w);

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrap);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrap() const { return wrap_; }
    bool loops() const { return wrap_ == WrapMode::Loop; }

    void AddTrack(JointTrack track);
    // Events are kept in time order (stable for equal times); times are held within the clip.
    void AddEvent(AnimationEvent event);
    const std::vector<JointTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The clip's own time for a time since the clip started: wrapped for a loop, held at the end otherwise.
    float LocalTime(float playedSeconds) const;
    // Writes the pose at clip time `localTime` into `pose[jointIndex[t]]` for each track t (-1 skips a track).
    void Sample(float localTime, std::span<const int> jointIndex, std::span<JointPose> pose) const;

    // Calls `visit(event, playedSecondsAtEvent)` for each event crossed when play moves from `fromSeconds` to
    // `toSeconds` (seconds since the clip started), in time order and once per crossing; with `includeStart`
    // an event exactly at `fromSeconds` counts as well.
    template <class Visit>
    void ForEachCrossedEvent(float fromSeconds, float toSeconds, bool includeStart, Visit&& visit) const;

private:
    std::string name_;
    float length_ = 0.0f;
    WrapMode wrap_ = WrapMode::Once;
    std::vector<JointTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Most loops one long frame may cross before the rest are skipped.
inline constexpr int kMaxLoopsPerStep = 64;

template <class Visit>
void AnimationClip::ForEachCrossedEvent(float fromSeconds, float toSeconds, bool includeStart, Visit&& visit) const {
    if (events_.empty() || toSeconds < fromSeconds) return;
    const auto crossed = [&](float at) {
        return (at > fromSeconds || (includeStart && at == fromSeconds)) && at <= toSeconds;
    };
    if (!loops() || length_ <= 0.0f) {
        for (const auto& e : events_)
            if (crossed(e.time)) visit(e, e.time);
        return;
    }
    // The cycle before the first one holds an event at the very end of a loop that ends at `fromSeconds`.
    int first = static_cast<int>(fromSeconds / length_) - 1;
    const int last = static_cast<int>(toSeconds / length_);
    if (last - first >= kMaxLoopsPerStep) first = last - kMaxLoopsPerStep + 1;
    for (int cycle = first; cycle <= last; ++cycle) {
        const float base = static_cast<float>(cycle) * length_;
        for (const auto& e : events_) {
            const float at = base + e.time;
            if (at >= 0.0f && crossed(at)) visit(e, at);
        }
    }
}

}  // namespace engine
