/*
 * Plays named clips on a figure's joints. Enabling registers the component with the world's
 * AnimationSystem, Play binds the rig and maps clip tracks to joints, and Evaluate then advances
 * time, poses the rig and sends the events passed on the way. A serial number raised by each
 * successful Play lets Evaluate notice that an event handler has started another playback.
 */
#include "engine/motion/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/animation_system.h"
#include "engine/motion/animator.h"
#include "engine/world/object.h"

namespace engine {

// Only the setup is copied; the clip being played, its time and the rig binding are not carried
// over.
Animation::Animation(const Animation& other)
    : ComponentBase<Animation>(other),
      clips(other.clips),
      clipAssets(other.clipAssets),
      defaultClip(other.defaultClip),
      playAutomatically(other.playAutomatically),
      speed(other.speed) {}

void Animation::Awake() {
    for (const auto& ref : clipAssets) {
        if (auto clip = ref.Get()) {
            clips.push_back(std::move(clip));
        } else {
            Log::Error("Animation of [{0}]: no clip [{1}]", gameObject().name(), ref.name);
        }
    }
}

void Animation::OnEnable() {
    AnimationSystem::Of(gameObject().world()).Add(*this);
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void Animation::OnDisable() {
    AnimationSystem::Of(gameObject().world()).Remove(*this);
    // Enabling again doesn't resume the old clip; it starts the default clip if automatic play is
    // on.
    playing_ = false;
}

ClipPtr Animation::Find(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip && clip->name() == name) return clip;
    return nullptr;
}

bool Animation::Play(std::string_view name, WrapMode wrap) {
    // The one-argument Play clears the wrap override, so the override must be set after it.
    if (!Play(name)) return false;
    wrap_ = wrap;
    return true;
}

bool Animation::Loops() const {
    // Needs a current clip, as LocalTime does; Evaluate checks for one before calling either.
    return wrap_ ? *wrap_ == WrapMode::Loop : current_->loops();
}

float Animation::LocalTime() const {
    if (!wrap_ || *wrap_ == current_->wrap()) return current_->LocalTime(time_);
    const float length = current_->length();
    // The length test also keeps a zero length out of fmod. For a 2 second clip at time 5, Once
    // holds at 2 and Loop gives 1.
    if (*wrap_ == WrapMode::Once || length <= 0.0f) return std::min(time_, length);
    return std::fmod(time_, length);
}

bool Animation::Play(std::string_view name) {
    ClipPtr clip = Find(name);
    // A failed lookup returns before any state changes, so the clip already playing goes on.
    if (!clip) {
        Log::Error("Animation of [{0}] has no clip [{1}]", gameObject().name(), name);
        return false;
    }
    // Bound at each play: the clip list may have changed since the last.
    rig_.Bind(gameObject(), JointNamesOf(clips));
    current_ = std::move(clip);
    wrap_.reset();
    time_ = 0.0f;
    fresh_ = true;
    playing_ = true;
    ++serial_;
    jointIndex_.clear();
    // One entry per track, in track order, with -1 where the rig has no such joint.
    for (const auto& track : current_->tracks()) {
        const auto& names = rig_.joints();
        const auto found = std::find(names.begin(), names.end(), track.joint);
        jointIndex_.push_back(found == names.end() ? -1 : static_cast<int>(found - names.begin()));
    }
    return true;
}

void Animation::Stop() {
    playing_ = false;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && current_ && current_->name() == name;
}

void Animation::Evaluate(float deltaSeconds) {
    if (!playing_ || !current_) return;
    // Handlers below may call Play and replace current_, so this call keeps its own clip and
    // serial.
    const ClipPtr clip = current_;
    const std::uint32_t serial = serial_;
    const float from = time_;
    // A negative step or speed counts as zero, so time never runs backwards.
    time_ += std::max(0.0f, deltaSeconds) * std::max(0.0f, speed);
    // Events are gathered first and sent after the pose is applied, so handlers meet the figure in
    // its new pose.
    std::vector<const AnimationEvent*> crossed;
    clip->ForEachCrossedEvent(from, time_, fresh_, [&](const AnimationEvent& e, float) { crossed.push_back(&e); });
    fresh_ = false;
    pose_.assign(rig_.joints().size(), JointPose{});
    clip->Sample(LocalTime(), jointIndex_, pose_);
    rig_.Apply(pose_);
    for (const AnimationEvent* e : crossed) {
        // An event that plays another clip, stops this one or switches the figure off ends this clip's events.
        if (serial != serial_ || !playing_ || !isActiveAndEnabled()) break;
        DispatchAnimationEvent(gameObject(), *e);
    }
    // The serial test keeps the old clip's end from stopping a clip that a handler has just
    // started.
    if (serial == serial_ && !Loops() && time_ >= clip->length()) playing_ = false;
}

}  // namespace engine
