/*
 * Works out one camera's matrices on construction and answers conversions and rays from them.
 * Screen points go through viewport fractions, and viewport points reach the world along a ray, so
 * one path serves both projections. The projections are left-handed with clip depth from -1 to 1,
 * which the ray code relies on.
 */
#include "engine/render/camera_math.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr float kMinimumExtent = 1e-6f;

// Camera space to world and back; the camera's local axes are its world axes turned by its rotation.
glm::mat4 PoseMatrix(glm::vec3 position, glm::quat rotation) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

}  // namespace

glm::mat4 LensProjection(const CameraLens& lens, float aspect) {
    // The perspective matrix needs a near plane in front of the eye, so zero or negative values
    // are raised.
    const float nearClip = std::max(lens.nearClip, kMinimumExtent);
    const float farClip = std::max(lens.farClip, nearClip + kMinimumExtent);
    aspect = std::max(aspect, kMinimumExtent);
    if (lens.projection == ProjectionKind::Orthographic) {
        // The size is half the height: size 5 at aspect 2 shows 20 by 10 units.
        const float halfHeight = lens.orthographicSize;
        const float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    // At 180 degrees the tangent of the half angle has no finite value, so the angle stops short
    // of it.
    const float fov = std::clamp(lens.fieldOfView, 0.01f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearClip, farClip);
}

// The steps depend on one another in order: pixels, aspect, projection, combined matrix, inverse.
// The rotation is normalised first because a quaternion of another length would not give a pure
// turn.
CameraProjection::CameraProjection(const CameraLens& lens, glm::vec3 position, glm::quat rotation, glm::vec2 screenSize)
    : lens_(lens), position_(position), rotation_(glm::normalize(rotation)) {
    pixels_ = {lens.viewport.x * screenSize.x, lens.viewport.y * screenSize.y, lens.viewport.width * screenSize.x,
               lens.viewport.height * screenSize.y};
    // A rectangle with no height takes aspect 1 instead of dividing by zero.
    aspect_ = pixels_.height > kMinimumExtent ? pixels_.width / pixels_.height : 1.0f;
    view_ = glm::inverse(PoseMatrix(position_, rotation_));
    projection_ = LensProjection(lens_, aspect_);
    viewProjection_ = projection_ * view_;
    inverseViewProjection_ = glm::inverse(viewProjection_);
}

glm::vec3 CameraProjection::Forward() const {
    return rotation_ * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 CameraProjection::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    // Depth comes from view space, so it is in world units and negative behind the camera.
    const float depth = (view_ * glm::vec4(world, 1.0f)).z;
    // Guards the division for points level with the eye.
    const float w = std::abs(clip.w) > kMinimumExtent ? clip.w : kMinimumExtent;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, depth};
}

glm::vec3 CameraProjection::ViewportToWorldPoint(glm::vec3 viewport) const {
    // Pick the clip-space depth whose view-space distance is viewport.z: for both projections a point on the
    // ray through the viewport point at that distance along the camera's forward axis.
    const Ray ray = ViewportPointToRay({viewport.x, viewport.y});
    const glm::vec3 forward = Forward();
    const float along = glm::dot(ray.direction, forward);
    const float nearDistance = glm::dot(ray.origin - position_, forward);
    // Travel is longer than depth for slanted rays: depth 10 with the near plane at 0.3 and along
    // 0.5 gives 9.7 / 0.5 = 19.4.
    const float travel = along > kMinimumExtent ? (viewport.z - nearDistance) / along : 0.0f;
    return ray.GetPoint(travel);
}

glm::vec3 CameraProjection::ScreenToViewportPoint(glm::vec3 screen) const {
    const float width = std::max(pixels_.width, kMinimumExtent);
    const float height = std::max(pixels_.height, kMinimumExtent);
    // With a rectangle starting at pixel 640 and 640 wide, screen x 960 becomes 0.5.
    return {(screen.x - pixels_.x) / width, (screen.y - pixels_.y) / height, screen.z};
}

glm::vec3 CameraProjection::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {pixels_.x + viewport.x * pixels_.width, pixels_.y + viewport.y * pixels_.height, viewport.z};
}

glm::vec3 CameraProjection::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 CameraProjection::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ViewportPointToRay(glm::vec2 viewport) const {
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    const glm::vec4 nearPoint = inverseViewProjection_ * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverseViewProjection_ * glm::vec4(ndc, 1.0f, 1.0f);
    // Dividing by w undoes the perspective; the ray therefore starts on the near plane, not at the
    // eye.
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    const glm::vec3 along = b - a;
    const float length = glm::length(along);
    return {a, length > kMinimumExtent ? along / length : Forward()};
}

Ray CameraProjection::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 viewport = ScreenToViewportPoint({screen, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

bool CameraProjection::ContainsScreenPoint(glm::vec2 screen) const {
    // Half-open edges keep a pixel on the border of two adjoining cameras from belonging to both.
    return screen.x >= pixels_.x && screen.x < pixels_.x + pixels_.width && screen.y >= pixels_.y &&
           screen.y < pixels_.y + pixels_.height;
}

}  // namespace engine
