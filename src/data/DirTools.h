#pragma once
// Navigation-mesh sampling and vector angles of the real-time mode's tools, and two wrappers of the log.
#include <string_view>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

class DirTools {
public:
    DirTools() = delete;

    // The nearest point of the world's navigation mesh within maxDistance; false and the zero vector when none.
    static bool GetSamplePosition(glm::vec3 position, float maxDistance, glm::vec3& newPosition);
    // Moves the agent to the mesh point nearest to where dir x moveDistance would take it, when there is one.
    static void Teleport(engine::Transform& agent, glm::vec3 dir, float moveDistance, float maxDistance);

    static float Dot(glm::vec3 a, glm::vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The y component of a x b.
    static float Cross(glm::vec3 a, glm::vec3 b) { return a.z * b.x - a.x * b.z; }
    // The unsigned angle between a and b in degrees; 0 when either is (nearly) of zero length.
    static float UnsignedAngle(glm::vec3 a, glm::vec3 b);
    // The unsigned angle between a and b in degrees.
    static float GetAngleB2A(glm::vec3 a, glm::vec3 b);
    // The same angle, negated unless the vectors are parallel.
    static float GetAngleA2B(glm::vec3 a, glm::vec3 b);
    // The unsigned angle between a forward direction and the direction to a target, both flattened to the ground.
    static float GetAngle(glm::vec3 forward, glm::vec3 from, glm::vec3 to);
    // The same between a transform's forward direction and the direction to another transform.
    static float GetAngle(const engine::Transform& transform, const engine::Transform& tragetTrans);
    // Logs the angle whose sine is |a x b| of the normalised vectors.
    static void Cross2(glm::vec3 a, glm::vec3 b);
};

class LogUnits {
public:
    LogUnits() = delete;
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};
