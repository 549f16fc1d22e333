#pragma once
// The physics of a world: its colliders in one collision world, stepped in the world's fixed step (character
// motors move first, then trigger contacts are worked out and delivered), and the scene queries the game asks:
// casts and overlaps by layer mask in a stable order, answered with colliders.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/layers.h"
#include "engine/physics/collision_world.h"
#include "engine/world/handle.h"

namespace engine {

class CharacterMotor;
class Collider;
class Object;
class Transform;
class World;

using physics::Triggers;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    Transform* transform() const;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of `world`, hooked into its fixed step on first use.
    static PhysicsWorld& Of(World& world);
    // The physics of the current world; null when there is no world.
    static PhysicsWorld* Current();

    physics::CollisionWorld& collision() { return collision_; }
    const physics::CollisionWorld& collision() const { return collision_; }

    // Brings every collider whose transform, layer or fields changed up to date. Queries do this themselves.
    void Sync();
    // Brings poses and layers up to date, not the colliders' fields: for a character motor between its own
    // casts within one step, where only poses are expected to move.
    void SyncPoses();
    // What a character motor's step begins with: everything within a physics step that has no collider changed
    // through MarkFieldsChanged, poses only; otherwise Sync.
    void SyncForMotor();
    // Tells the motors of the running step that a collider's fields changed (a capsule resized).
    void MarkFieldsChanged() { fieldsChanged_ = true; }
    // One physics step: motors, then contacts, then their callbacks.
    void Step(float deltaSeconds);

    Collider* ColliderOf(physics::BodyId body) const;

    void SetLayersCollide(int a, int b, bool collide) { collision_.SetLayersCollide(a, b, collide); }
    bool LayersCollide(int a, int b) const { return collision_.LayersCollide(a, b); }

    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance, std::uint32_t mask,
                 Triggers triggers);
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t mask,
                                       Triggers triggers);
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                    std::uint32_t mask, Triggers triggers);
    bool CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit* hit,
                     float maxDistance, std::uint32_t mask, Triggers triggers);
    int OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, std::uint32_t mask,
                      Triggers triggers);
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::span<Collider*> results,
                   std::uint32_t mask, Triggers triggers);
    int OverlapCapsule(glm::vec3 point1, glm::vec3 point2, float radius, std::span<Collider*> results,
                       std::uint32_t mask, Triggers triggers);

    bool Raycast2D(glm::vec2 origin, glm::vec2 direction, RaycastHit* hit, float maxDistance, std::uint32_t mask);
    Collider* OverlapPoint2D(glm::vec2 point, std::uint32_t mask);
    int OverlapCircle2D(glm::vec2 center, float radius, std::span<Collider*> results, std::uint32_t mask);
    int OverlapBox2D(glm::vec2 center, glm::vec2 size, float angleDegrees, std::span<Collider*> results,
                     std::uint32_t mask);

    void Add(Collider& collider);
    void Disable(Collider& collider);
    void Remove(Collider& collider);
    void AddMotor(CharacterMotor& motor);
    void RemoveMotor(CharacterMotor& motor);
    // Sends ended or ongoing contacts to the components of both objects.
    void Deliver(const std::vector<physics::Contact>& contacts);

private:
    bool Fill(const std::optional<physics::RayHit>& found, RaycastHit* hit);
    int Fill(std::span<const physics::BodyId> bodies, int count, std::span<Collider*> results);
    void SyncOne(Collider& collider);
    void SyncAll();

    physics::CollisionWorld collision_;
    std::vector<Handle<Collider>> colliders_;  // in the order they were enabled
    std::unordered_map<physics::BodyId, Handle<Collider>> bodies_;
    std::vector<Handle<CharacterMotor>> motors_;
    std::vector<physics::BodyId> scratch_;
    // Transform::changeCount() when every pose and layer was last brought up to date.
    std::uint64_t syncedChanges_ = ~std::uint64_t{0};
    bool hooked_ = false;
    bool stepping_ = false;
    bool fieldsChanged_ = false;
};

// The scene queries of the current world. Without a world they find nothing.
struct Physics {
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfiniteDistance,
                        std::uint32_t mask = kAllLayers, Triggers triggers = Triggers::Hit);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                        std::uint32_t mask = kAllLayers, Triggers triggers = Triggers::Hit);
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                              float maxDistance = kInfiniteDistance, std::uint32_t mask = kAllLayers,
                                              Triggers triggers = Triggers::Hit);
    static bool Linecast(glm::vec3 from, glm::vec3 to, RaycastHit& hit, std::uint32_t mask = kAllLayers,
                         Triggers triggers = Triggers::Hit);
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfiniteDistance, std::uint32_t mask = kAllLayers,
                           Triggers triggers = Triggers::Hit);
    static bool CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                            float maxDistance = kInfiniteDistance, std::uint32_t mask = kAllLayers,
                            Triggers triggers = Triggers::Hit);
    // Fill the caller's buffer (16 or 96 entries, say), nearest first; the answer is the count written.
    static int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                     std::uint32_t mask = kAllLayers, Triggers triggers = Triggers::Hit);
    static int OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                  glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                  std::uint32_t mask = kAllLayers, Triggers triggers = Triggers::Hit);
    static int OverlapCapsuleNonAlloc(glm::vec3 point1, glm::vec3 point2, float radius, std::span<Collider*> results,
                                      std::uint32_t mask = kAllLayers, Triggers triggers = Triggers::Hit);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void SyncTransforms();
};

// The queries of the flat world (BoxCollider2D only).
struct Physics2D {
    static bool Raycast(glm::vec2 origin, glm::vec2 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                        std::uint32_t mask = kAllLayers);
    static Collider* OverlapPoint(glm::vec2 point, std::uint32_t mask = kAllLayers);
    static int OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider*> results,
                                     std::uint32_t mask = kAllLayers);
    static int OverlapBoxNonAlloc(glm::vec2 center, glm::vec2 size, float angleDegrees, std::span<Collider*> results,
                                  std::uint32_t mask = kAllLayers);
};

}  // namespace engine
