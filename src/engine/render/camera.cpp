/*
 * Links cameras to the current world: enabling and disabling moves them in and out of its render
 * registry, and each projection is built on demand from the transform and the Screen service.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

glm::vec2 Screen::Size() {
    World* world = World::Current();
    return world != nullptr ? world->Service<Screen>().size : Screen{}.size;
}

void Screen::SetSize(glm::vec2 size) {
    // At least one pixel each way, so an empty window gives no zero size to divide by.
    if (World* world = World::Current()) world->Service<Screen>().size = glm::max(size, glm::vec2(1.0f));
}

void Camera::OnEnable() {
    RenderRegistry::Add(gameObject().world().Service<RenderRegistry>().cameras, this);
}

void Camera::OnDisable() {
    RenderRegistry::Remove(gameObject().world().Service<RenderRegistry>().cameras, this);
}

// Every call rebuilds the matrices, inversions included; keep the result when converting many
// points.
CameraProjection Camera::Projection() const {
    const Transform& pose = transform();
    return CameraProjection(lens, pose.position(), pose.rotation(), Screen::Size());
}

CameraRecord Camera::Record() const {
    CameraRecord record;
    record.lens = lens;
    record.position = transform().position();
    record.rotation = transform().rotation();
    record.cullingMask = cullingMask;
    record.clear = clearFlags;
    record.background = backgroundColour;
    record.depth = depth;
    return record;
}

std::vector<Camera*> Camera::AllCameras() {
    RenderRegistry* registry = RenderRegistry::Current();
    if (registry == nullptr) return {};
    // Sorting a copy leaves the registry's order alone; the stable sort keeps that order among
    // equal depths.
    std::vector<Camera*> cameras = registry->cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace engine
