#pragma once
// Named-clip playback without a state machine: a list of clips, one playing at a time, with an is-playing
// query. A clip that holds stops playing when it reaches its end and keeps its last pose; a loop plays until
// stopped. Clip events go to the object's receiving components, as an animator's do.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/motion/clip.h"
#include "engine/motion/motion_assets.h"
#include "engine/motion/rig.h"
#include "engine/world/component.h"

namespace engine {

class Animation : public ComponentBase<Animation> {
public:
    std::vector<ClipPtr> clips;
    // Clip assets a template names; added to `clips` when the player wakes.
    std::vector<AssetRef<AnimationClip>> clipAssets;
    std::string defaultClip;  // played when enabled, with playAutomatically
    bool playAutomatically = true;
    float speed = 1.0f;

    Animation() = default;
    Animation(const Animation& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the named clip from its beginning; false (logged) for a name not in the list.
    bool Play(std::string_view name);
    bool Play() { return Play(defaultClip); }
    // The same, with the wrap mode of this play in place of the clip's own.
    bool Play(std::string_view name, WrapMode wrap);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_; }
    const ClipPtr& current() const { return current_; }
    // Seconds since the current clip started.
    float time() const { return time_; }

    // Advances play; the world does this each frame in its animation phase.
    void Evaluate(float deltaSeconds);

private:
    ClipPtr Find(std::string_view name) const;

    bool Loops() const;
    float LocalTime() const;

    ClipPtr current_;
    std::optional<WrapMode> wrap_;
    float time_ = 0.0f;
    bool fresh_ = false;
    bool playing_ = false;
    std::uint32_t serial_ = 0;
    Rig rig_;
    std::vector<int> jointIndex_;
    std::vector<JointPose> pose_;

public:
    BOOST_DESCRIBE_CLASS(Animation, (), (clipAssets, defaultClip, playAutomatically, speed), (), ())
};

}  // namespace engine
