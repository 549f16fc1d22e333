/*
 * Wraps the camera's point conversions and adds a ray and plane intersection for interface
 * rectangles. Both interface conversions go through OnPlane and differ in the space of their
 * result and in what they do on a miss.
 */
#include "data/PositionConvert.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/world/transform.h"

namespace {

std::optional<glm::vec3> OnPlane(const engine::Camera& camera, const engine::Transform& rt, glm::vec2 screenPoint) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const glm::vec3 normal = rt.forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // With the ray from z = -10 along +z and the plane at z = 5, this is 15 / 1 = 15. A normal
    // facing the other way gives -15 / -1, the same distance.
    const float distance = glm::dot(rt.position() - ray.origin, normal) / facing;
    if (distance < 0) return std::nullopt;
    return ray.GetPoint(distance);
}

}  // namespace

glm::vec2 PositionConvert::WorldPointToScreenPoint(const engine::Camera& camera, glm::vec3 worldPoint) {
    const glm::vec3 screen = camera.WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

glm::vec3 PositionConvert::ScreenPointToWorldPoint(const engine::Camera& camera, glm::vec2 screenPoint, float planeZ) {
    return camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeZ});
}

glm::vec2 PositionConvert::UIPointToScreenPoint(const engine::Camera& uiCamera, glm::vec3 worldPoint) {
    return WorldPointToScreenPoint(uiCamera, worldPoint);
}

glm::vec3 PositionConvert::ScreenPointToUIPoint(const engine::Camera& uiCamera, const engine::Transform& rt,
                                                glm::vec2 screenPoint) {
    return OnPlane(uiCamera, rt, screenPoint).value_or(glm::vec3(0));
}

glm::vec2 PositionConvert::ScreenPointToUILocalPoint(const engine::Camera& uiCamera, const engine::Transform& parentRT,
                                                     glm::vec2 screenPoint) {
    const auto point = OnPlane(uiCamera, parentRT, screenPoint);
    // Answered before the transform, which would turn a zero world point into some other local
    // point.
    if (!point) return {0, 0};
    const glm::vec3 local = parentRT.InverseTransformPoint(*point);
    return {local.x, local.y};
}
