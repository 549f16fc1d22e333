#include "engine/world/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/world/object.h"

namespace engine {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;
constexpr float kRadians = 3.14159265358979f / 180.0f;

// Brings an angle into [0, 360); -0 becomes 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped + 0.0f;
}

// A quaternion that can be normalised into a rotation; a zero one would fill the pose with NaN.
bool IsRotation(const glm::quat& q) {
    const float length = glm::dot(q, q);
    return std::isfinite(length) && length > 1e-12f;
}

}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 half = degrees * (kRadians * 0.5f);
    const glm::quat aboutX(std::cos(half.x), std::sin(half.x), 0.0f, 0.0f);
    const glm::quat aboutY(std::cos(half.y), 0.0f, std::sin(half.y), 0.0f);
    const glm::quat aboutZ(std::cos(half.z), 0.0f, 0.0f, std::sin(half.z));
    return aboutY * aboutX * aboutZ;
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    const glm::quat q = glm::normalize(rotation);
    // Entries of the rotation matrix (row, column) that R = Ry * Rx * Rz pins down.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // -sin x
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999995f) {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);         // sin y cos x
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);  // cos y cos x
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);         // cos x sin z
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);  // cos x cos z
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: only y + z (or y - z) is known; put it all in y.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        y = std::atan2(-m20, m00);
    }
    return {WrapDegrees(x * kDegrees), WrapDegrees(y * kDegrees), WrapDegrees(z * kDegrees)};
}

Transform* Transform::parent() const {
    Object* up = object_->parent();
    return up ? &up->transform() : nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (!IsRotation(rotation)) {
        Log::Error("Object {0} was given an empty rotation; it keeps its own", object_->name());
        return;
    }
    localRotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    localPosition_ = position;
    SetLocalRotation(rotation);
    Invalidate();
}

void Transform::Invalidate() {
    // A stale pose has only stale poses below it (refreshing one refreshes its ancestors first), and its version
    // moved on when it went stale, so there is nothing more to do.
    if (stale_) return;
    stale_ = true;
    ++version_;
    ++changes_;
    for (Object* child : object_->children())
        child->transform().Invalidate();
}

void Transform::Refresh() const {
    if (!stale_) return;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    if (const Transform* up = parent()) {
        world_ = up->localToWorldMatrix() * local;
        worldRotation_ = glm::normalize(up->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    stale_ = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    Refresh();
    return world_;
}

glm::vec3 Transform::position() const {
    Refresh();
    return glm::vec3(world_[3]);
}

glm::quat Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? up->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* up = parent();
    SetLocalPosition(up ? up->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* up = parent();
    SetLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    const Transform* up = parent();
    if (!up) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    SetLocalPositionAndRotation(up->InverseTransformPoint(position), glm::inverse(up->rotation()) * rotation);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 offset = target - position();
    if (glm::dot(offset, offset) < 1e-12f) return;
    const glm::vec3 ahead = glm::normalize(offset);
    glm::vec3 side = glm::cross(worldUp, ahead);
    if (glm::dot(side, side) < 1e-12f) {
        // Looking along the up vector: keep the current right as far as it is square to the new forward.
        const glm::vec3 current = right();
        side = current - ahead * glm::dot(current, ahead);
        if (glm::dot(side, side) < 1e-12f) side = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), ahead);
    }
    side = glm::normalize(side);
    const glm::vec3 above = glm::cross(ahead, side);
    SetRotation(glm::quat_cast(glm::mat3(side, above, ahead)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

}  // namespace engine
