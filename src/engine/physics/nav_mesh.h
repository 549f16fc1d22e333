#pragma once
// A navigation mesh baked from walkable geometry, for finding the nearest walkable point to a position. One
// lives in each world (World::Service<NavMesh>()); an unbaked mesh finds nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::physics {

// Triangles to bake, wound counter-clockwise when seen from outside.
struct NavMeshSource {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices a triangle

    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    // The six faces of a box; only faces gentle enough to walk on become mesh.
    void AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
};

struct NavMeshSettings {
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.0f;
};

// Area mask bit 0 is the walkable area every baked polygon belongs to.
inline constexpr std::uint32_t kWalkableArea = 1u;
inline constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh; false (logged) when nothing walkable came of the source, which leaves the mesh empty.
    bool Bake(const NavMeshSource& source, const NavMeshSettings& settings = {});
    void Clear();
    bool empty() const;

    // The nearest point of the mesh within `maxDistance` of `position` on the areas of `areaMask`.
    std::optional<glm::vec3> SamplePosition(glm::vec3 position, float maxDistance,
                                            std::uint32_t areaMask = kAllAreas) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
