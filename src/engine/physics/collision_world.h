#pragma once
// The collision world: shaped bodies on 32 layers, casts and overlaps by layer mask in a stable order, and
// trigger contacts worked out once per physics step. Plain values in and out; the collision library stays in
// the .cpp. Bodies that do not move cost one comparison per step: their bounds are refreshed only when moved.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::physics {

// A body's id; ids are handed out in increasing order from 1 and never reused.
using BodyId = std::int32_t;
inline constexpr BodyId kNoBody = 0;
inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
// Half the depth of a flat box along z: flat boxes lie around the z = 0 plane.
inline constexpr float kFlatBoxHalfDepth = 0.5f;

enum class ShapeKind { Box = 0, Sphere = 1, Capsule = 2, FlatBox = 3 };
// Whether a query reports trigger bodies.
enum class Triggers { Hit = 0, Ignore = 1 };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};  // box; a flat box reads x and y
    float radius = 0.5f;          // sphere and capsule
    float height = 2.0f;          // capsule, end caps included, along the body's y axis
    glm::vec3 center{0.0f};       // offset of the shape in the body's frame, before scaling
};

struct BodyDesc {
    Shape shape;
    int layer = 0;
    bool isTrigger = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    // Breaks ties between bodies at equal distances in query results (the owner's instance id, say); the body id
    // when 0.
    std::int64_t order = 0;
};

struct RayHit {
    BodyId body = kNoBody;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

enum class ContactPhase { Enter = 0, Stay = 1, Exit = 2 };

// One trigger contact of a step. `trigger` is the trigger body (the lower id when both are triggers).
struct Contact {
    ContactPhase phase = ContactPhase::Enter;
    BodyId trigger = kNoBody;
    BodyId other = kNoBody;
};

// Extra test a caller may put on every candidate body of a query (a character skips its own capsule).
using BodyFilter = std::function<bool(BodyId)>;

struct QueryOptions {
    std::uint32_t mask = kAllLayers;
    Triggers triggers = Triggers::Hit;
    const BodyFilter* filter = nullptr;
};

struct StepStats {
    int boundsRefreshed = 0;  // bodies whose bounds were recomputed in the last step
    int triggerTests = 0;     // trigger bodies tested for contacts
};

class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    BodyId Add(const BodyDesc& desc);
    // Removing or disabling a body ends its contacts at once; the ended contacts are returned (phase Exit).
    std::vector<Contact> Remove(BodyId body);
    std::vector<Contact> SetEnabled(BodyId body, bool enabled);
    bool Contains(BodyId body) const;
    bool IsEnabled(BodyId body) const;
    // The description as last set; null for an unknown body.
    const BodyDesc* Find(BodyId body) const;

    // A moved body's bounds are refreshed before the next query or step, not here.
    void SetPose(BodyId body, glm::vec3 position, glm::quat rotation, glm::vec3 scale);
    void SetShape(BodyId body, const Shape& shape);
    void SetLayer(BodyId body, int layer);
    void SetTrigger(BodyId body, bool isTrigger);

    // The layer collision matrix: whether bodies on two layers meet in trigger contacts and character moves.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // The layers that meet `layer`, as a mask.
    std::uint32_t CollisionMask(int layer) const;

    // Refreshes the bounds of moved bodies and works out trigger contacts: Enter for new pairs, Stay for every
    // pair still touching (also when nothing moved), Exit for pairs that parted. Ordered by trigger, then other.
    std::vector<Contact> Step();
    const StepStats& LastStepStats() const { return stats_; }
    // Moves on with every change to any body or to the matrix: equal revisions mean an unchanged world.
    std::uint64_t revision() const;

    // Casts. A ray that starts exactly on a surface hits it at distance 0; one that starts inside a body does not
    // hit that body. Equal distances go by the bodies' order keys.
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  const QueryOptions& options = {}) const;
    // Every body along the ray, nearest first.
    std::vector<RayHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                   const QueryOptions& options = {}) const;
    std::optional<RayHit> Linecast(glm::vec3 from, glm::vec3 to, const QueryOptions& options = {}) const;
    std::optional<RayHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                     const QueryOptions& options = {}) const;
    std::optional<RayHit> CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction,
                                      float maxDistance, const QueryOptions& options = {}) const;

    // Overlaps fill `out` with the bodies touching the shape, nearest centre first (ties by order key), and answer
    // how many were written; bodies beyond the buffer's size are not reported.
    int OverlapSphere(glm::vec3 center, float radius, std::span<BodyId> out, const QueryOptions& options = {}) const;
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::span<BodyId> out,
                   const QueryOptions& options = {}) const;
    int OverlapCapsule(glm::vec3 point1, glm::vec3 point2, float radius, std::span<BodyId> out,
                       const QueryOptions& options = {}) const;
    // How deep a capsule at this pose sits in each body it touches, for pushing a character out.
    struct Penetration {
        BodyId body = kNoBody;
        glm::vec3 normal{0.0f};  // points from the body towards the capsule
        float depth = 0.0f;
    };
    std::vector<Penetration> CapsulePenetrations(glm::vec3 point1, glm::vec3 point2, float radius,
                                                 const QueryOptions& options = {}) const;

    // Queries of the flat world: they see only flat boxes, which see only each other.
    std::optional<RayHit> Raycast2D(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                    const QueryOptions& options = {}) const;
    int OverlapCircle2D(glm::vec2 center, float radius, std::span<BodyId> out, const QueryOptions& options = {}) const;
    int OverlapBox2D(glm::vec2 center, glm::vec2 halfExtents, float angleDegrees, std::span<BodyId> out,
                     const QueryOptions& options = {}) const;
    BodyId OverlapPoint2D(glm::vec2 point, const QueryOptions& options = {}) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::array<std::uint32_t, kLayerCount> matrix_;
    StepStats stats_;
};

}  // namespace engine::physics
