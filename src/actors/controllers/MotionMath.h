#pragma once
// Facing helpers of the character controllers: rotations that look along a direction (forward is +z), that
// take one axis onto another, and the spherical blend of two directions.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace motion_math {

// A vector counts as zero when its squared length is below this.
inline constexpr float kZeroSquared = 1e-10f;

inline bool IsZero(glm::vec3 v) {
    return glm::dot(v, v) < kZeroSquared;
}

// `v` normalised; zero when its length is at most 1e-5.
inline glm::vec3 SafeNormalize(glm::vec3 v) {
    const float length = glm::length(v);
    return length <= 1e-5f ? glm::vec3(0.0f) : v / length;
}

// The rotation whose +z is `forward` and whose +y leans towards `up`; identity for a zero forward.
inline glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 ahead = SafeNormalize(forward);
    if (IsZero(ahead)) return glm::quat(1, 0, 0, 0);
    glm::vec3 side = glm::cross(up, ahead);
    if (IsZero(side)) side = glm::cross(glm::vec3(0, 0, 1), ahead);
    if (IsZero(side)) side = glm::vec3(1, 0, 0);
    side = glm::normalize(side);
    const glm::vec3 above = glm::cross(ahead, side);
    return glm::quat_cast(glm::mat3(side, above, ahead));
}

// The shortest rotation that takes direction `from` onto direction `to`.
inline glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 a = SafeNormalize(from);
    const glm::vec3 b = SafeNormalize(to);
    if (IsZero(a) || IsZero(b)) return glm::quat(1, 0, 0, 0);
    const float cosine = glm::dot(a, b);
    if (cosine < -0.999999f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (IsZero(axis)) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1 + cosine, axis.x, axis.y, axis.z));
}

// The spherical blend of two directions by `t`, lengths blended linearly.
inline glm::vec3 SlerpDirection(glm::vec3 from, glm::vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength <= 1e-5f || toLength <= 1e-5f) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    if (angle < 1e-5f) return a * length;
    const glm::quat turn = FromToRotation(a, b);
    const glm::vec3 axis = glm::axis(turn);
    return glm::angleAxis(angle * t, axis) * a * length;
}

}  // namespace motion_math
