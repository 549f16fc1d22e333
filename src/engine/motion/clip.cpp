/*
 * Keeps keyframes and events in time order and turns played time into joint poses. Tracks are
 * sorted as they are added, which the binary search in ValueAt relies on. LocalTime maps seconds
 * since the start into the clip, Sample writes and marks the channels that have keys, and
 * BlendPose mixes two such poses by those marks.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <class T>
void SortKeys(std::vector<Keyframe<T>>& keys) {
    // Stable, so two keys at the same time keep their given order and can form a jump: the
    // approach runs to the first, the way on starts from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float w) {
    return a + (b - a) * w;
}

glm::quat Mix(glm::quat a, glm::quat b, float w) {
    // slerp turns along the shorter arc; normalising removes the rounding error left in the
    // length.
    return glm::normalize(glm::slerp(a, b, w));
}

// The value at time t: held before the first and after the last key, interpolated between.
template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float t) {
    // Needs at least one key; Sample skips empty channels before calling.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns leave a key on both sides of t. With keys at 0, 1 and 3 s, t = 1.5 gives
    // prev 1, next 3 and w 0.25.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const auto& k) { return x < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    const float w = span > 0.0f ? (t - prev->time) / span : 1.0f;
    return Mix(prev->value, next->value, w);
}

}  // namespace

void BlendPose(JointPose& from, const JointPose& to, float w) {
    if (to.channels & JointPose::Position) from.position = Mix(from.position, to.position, w);
    if (to.channels & JointPose::Rotation) from.rotation = Mix(from.rotation, to.rotation, w);
    if (to.channels & JointPose::Scale) from.scale = Mix(from.scale, to.scale, w);
    // A channel that only `to` sets was mixed from whatever value `from` held, and counts as set
    // from here on.
    from.channels |= to.channels;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(std::max(0.0f, length)), wrap_(wrap) {}

void AnimationClip::AddTrack(JointTrack track) {
    SortKeys(track.positions);
    SortKeys(track.rotations);
    SortKeys(track.scales);
    tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, length_);
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::LocalTime(float playedSeconds) const {
    if (length_ <= 0.0f) return 0.0f;
    if (loops()) {
        // fmod keeps the sign of the played time: in a 2 s loop 5 s gives 1, -0.5 s gives 1.5, and
        // exactly 2 s is 0 again.
        const float t = std::fmod(playedSeconds, length_);
        return t < 0.0f ? t + length_ : t;
    }
    return std::clamp(playedSeconds, 0.0f, length_);
}

void AnimationClip::Sample(float localTime, std::span<const int> jointIndex, std::span<JointPose> pose) const {
    const std::size_t count = std::min(jointIndex.size(), tracks_.size());
    for (std::size_t t = 0; t < count; ++t) {
        const int joint = jointIndex[t];
        if (joint < 0 || static_cast<std::size_t>(joint) >= pose.size()) continue;
        const JointTrack& track = tracks_[t];
        JointPose& out = pose[joint];
        if (!track.positions.empty()) {
            out.position = ValueAt(track.positions, localTime);
            out.channels |= JointPose::Position;
        }
        if (!track.rotations.empty()) {
            out.rotation = ValueAt(track.rotations, localTime);
            out.channels |= JointPose::Rotation;
        }
        if (!track.scales.empty()) {
            out.scale = ValueAt(track.scales, localTime);
            out.channels |= JointPose::Scale;
        }
    }
}

}  // namespace engine
