/*
 * Gathers the joint names a set of clips animates, binds them to objects under a root, then reads
 * and writes local poses through those bindings. Bind fixes the order: entry i of a pose belongs
 * to entry i of both the names and the handles, so it has to run before CurrentPose or Apply can
 * do anything.
 */
#include "engine/motion/rig.h"

#include <algorithm>

#include "engine/world/object.h"

namespace engine {

namespace {

// A parent is tested before its children, so when two objects share a name the first in
// depth-first order wins.
Object* FindByName(Object& at, const std::string& name) {
    if (at.name() == name) return &at;
    for (Object* child : at.children())
        if (Object* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

std::vector<std::string> JointNamesOf(std::span<const ClipPtr> clips) {
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        if (!clip) continue;
        for (const auto& track : clip->tracks())
            if (std::find(names.begin(), names.end(), track.joint) == names.end()) names.push_back(track.joint);
    }
    return names;
}

void Rig::Bind(Object& root, std::vector<std::string> joints) {
    names_ = std::move(joints);
    objects_.clear();
    // A name that is not found still gets an empty handle, which keeps the handles lined up with
    // names_.
    for (const auto& name : names_)
        objects_.emplace_back(FindByName(root, name));
}

std::vector<JointPose> Rig::CurrentPose() const {
    std::vector<JointPose> pose(objects_.size());
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const Object* joint = objects_[i].get();
        if (!joint) continue;
        const Transform& t = joint->transform();
        pose[i] = {t.localPosition(), t.localRotation(), t.localScale(),
                   JointPose::Position | JointPose::Rotation | JointPose::Scale};
    }
    return pose;
}

void Rig::Apply(std::span<const JointPose> pose) const {
    // With 5 poses and 3 joints, the last 2 poses are ignored.
    const std::size_t count = std::min(pose.size(), objects_.size());
    for (std::size_t i = 0; i < count; ++i) {
        Object* joint = objects_[i].get();
        if (!joint) continue;
        Transform& t = joint->transform();
        const JointPose& p = pose[i];
        if ((p.channels & JointPose::Position) && t.localPosition() != p.position) t.SetLocalPosition(p.position);
        if ((p.channels & JointPose::Rotation) && t.localRotation() != p.rotation) t.SetLocalRotation(p.rotation);
        if ((p.channels & JointPose::Scale) && t.localScale() != p.scale) t.SetLocalScale(p.scale);
    }
}

}  // namespace engine
