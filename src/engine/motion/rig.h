#pragma once
// A jointed figure seen by its clips: the objects below a root that carry the joint names the clips animate.
// Figures of one rig share clips because clips name joints, never objects.
#include <span>
#include <string>
#include <vector>

#include "engine/motion/clip.h"
#include "engine/world/handle.h"

namespace engine {

class Object;

// The joint names the clips animate, each once, in the order first met.
std::vector<std::string> JointNamesOf(std::span<const ClipPtr> clips);

class Rig {
public:
    // Finds each joint by name at or below `root`, depth first; a joint that is not there stays unbound.
    void Bind(Object& root, std::vector<std::string> joints);
    const std::vector<std::string>& joints() const { return names_; }
    // The local poses of the bound joints as they stand now (all channels set).
    std::vector<JointPose> CurrentPose() const;
    // Writes the channels each entry sets onto its joint; unchanged values are not written again.
    void Apply(std::span<const JointPose> pose) const;

private:
    std::vector<std::string> names_;
    std::vector<Handle<Object>> objects_;
};

}  // namespace engine
