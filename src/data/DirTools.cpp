/*
 * Looks up walkable points on the current world's navigation mesh, moves transforms onto them, and
 * measures angles in degrees, with UnsignedAngle as the base of the angle functions that return a
 * value.
 */
#include "data/DirTools.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/physics/nav_mesh.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace {

// A length up to 0.00001 gives the zero vector, which avoids a division by zero.
glm::vec3 Normalised(glm::vec3 v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? glm::vec3(0) : v / length;
}

}  // namespace

bool DirTools::GetSamplePosition(glm::vec3 position, float maxDistance, glm::vec3& newPosition) {
    // Set first, so that each failing return leaves the zero vector.
    newPosition = glm::vec3(0);
    engine::World* world = engine::World::Current();
    if (world == nullptr) return false;
    const auto found = world->Service<engine::physics::NavMesh>().SamplePosition(position, maxDistance,
                                                                                 engine::physics::kWalkableArea);
    if (!found) return false;
    newPosition = *found;
    return true;
}

void DirTools::Teleport(engine::Transform& agent, glm::vec3 dir, float moveDistance, float maxDistance) {
    glm::vec3 point;
    // dir is not normalised, so its length scales the step: (2, 0, 0) with distance 3 aims 6 units
    // away.
    if (GetSamplePosition(agent.position() + dir * moveDistance, maxDistance, point)) agent.SetPosition(point);
}

float DirTools::UnsignedAngle(glm::vec3 a, glm::vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN; hence the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

float DirTools::GetAngleB2A(glm::vec3 a, glm::vec3 b) {
    const float angle = UnsignedAngle(a, b);
    const glm::vec3 n = Normalised(glm::cross(a, b));
    return glm::dot(n, glm::cross(Normalised(a), Normalised(b))) >= 0 ? angle : -angle;
}

float DirTools::GetAngleA2B(glm::vec3 a, glm::vec3 b) {
    const float angle = UnsignedAngle(a, b);
    const glm::vec3 n = Normalised(glm::cross(a, b));
    // b x a points against n: for a = (1, 0, 0) and b = (0, 0, 1) the product is -1 and the result
    // -90. Parallel vectors make n zero, so the angle keeps its sign.
    return glm::dot(n, glm::cross(Normalised(b), Normalised(a))) >= 0 ? angle : -angle;
}

float DirTools::GetAngle(glm::vec3 forward, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 ahead(forward.x, 0, forward.z);
    const glm::vec3 toTarget(to.x - from.x, 0, to.z - from.z);
    // A target straight above or below has no ground direction and gives 0.
    if (glm::length(ahead) == 0 || glm::length(toTarget) == 0) return 0;
    return UnsignedAngle(ahead, toTarget);
}

float DirTools::GetAngle(const engine::Transform& transform, const engine::Transform& tragetTrans) {
    return GetAngle(transform.forward(), transform.position(), tragetTrans.position());
}

void DirTools::Cross2(glm::vec3 a, glm::vec3 b) {
    // A sine cannot tell 60 from 120 degrees, so the logged angle stays between 0 and 90.
    const float sine = glm::length(glm::cross(Normalised(a), Normalised(b)));
    engine::Log::Info("Cross angle : {0}", std::asin(std::clamp(sine, -1.0f, 1.0f)) * 57.29578f);
}

void LogUnits::Log(std::string_view message) {
    engine::Log::Info(message);
}

void LogUnits::LogError(std::string_view message) {
    engine::Log::Error(message);
}
