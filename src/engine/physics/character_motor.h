#pragma once
// A character's capsule, moved in each physics step by the velocity and rotation its controller asks for, with
// ground probing and collision solving. The transform is the truth: each step starts from wherever the transform
// stands (grid walks tween it, set-up places it), and position, rotation and grounding always describe the
// transform as it is now, so a character placed on a tile reports stable ground at once.
//
// A step runs: BeforeMotorUpdate, ground probe (OnGroundHit, ProcessHitStability), AfterGrounding,
// UpdateRotation, UpdateVelocity, the move (OnMovementHit, ProcessHitStability for each contact,
// OnOverlapDetected when pushed out of a collider), AfterMotorUpdate. IsColliderSolid filters every collider met.
#include <cstdint>
#include <optional>
#include <span>

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/physics.h"
#include "engine/world/component.h"

namespace engine {

class CapsuleCollider;
class Transform;
class Collider;

struct MotorHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Whether a surface the character meets can be stood on; the controller may overrule the motor's verdict.
struct HitStability {
    bool isStable = false;
};

struct GroundingReport {
    bool foundAnyGround = false;
    bool isStableOnGround = false;
    glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
    glm::vec3 groundPoint{0.0f};
    float groundDistance = 0.0f;
    // The collider stood on; the motor never reports one that has been destroyed.
    Collider* groundCollider = nullptr;
};

// What drives a character: the ten calls of each motor step.
class CharacterMotorController {
public:
    virtual ~CharacterMotorController() = default;
    virtual void UpdateRotation(glm::quat& rotation, float deltaTime) {}
    virtual void UpdateVelocity(glm::vec3& velocity, float deltaTime) {}
    virtual void BeforeMotorUpdate(float deltaTime) {}
    virtual void AfterGrounding(float deltaTime) {}
    virtual void AfterMotorUpdate(float deltaTime) {}
    virtual bool IsColliderSolid(Collider& collider) { return true; }
    virtual void OnGroundHit(Collider& collider, const MotorHit& hit, HitStability& stability) {}
    virtual void OnMovementHit(Collider& collider, const MotorHit& hit, HitStability& stability) {}
    virtual void ProcessHitStability(Collider& collider, const MotorHit& hit, glm::vec3 atPosition,
                                     glm::quat atRotation, HitStability& stability) {}
    virtual void OnOverlapDetected(Collider& collider) {}
};

class CharacterMotor : public ComponentBase<CharacterMotor> {
public:
    // Settings.
    float maxStableSlopeDegrees = 60.0f;
    float groundProbeDistance = 0.05f;  // how far below the feet ground still counts while airborne
    float groundSnapDistance = 0.3f;    // how far a grounded character follows the ground down
    int maxMoveIterations = 4;
    // Layers the capsule collides with; by default those the collision matrix lets meet the object's layer.
    std::uint32_t collidableLayers = 0;
    bool useMatrixLayers = true;
    // Carried along by the stable ground it stands on when that ground moves (lifts, moving platforms).
    bool followMovingGround = false;

    CharacterMotor() = default;
    CharacterMotor(const CharacterMotor& other);

    void SetController(CharacterMotorController* controller) { controller_ = controller; }
    CharacterMotorController* controller() const { return controller_; }

    void OnEnable() override;
    void OnDisable() override;

    // One step; the physics runs this in its fixed step for every enabled motor.
    void Simulate(float deltaTime);

    // Reports.
    const GroundingReport& groundingStatus();
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 CharacterUp() const;
    glm::vec3 CharacterForward() const;
    glm::vec3 CharacterRight() const;
    float capsuleRadius() const;
    float capsuleHeight() const;
    std::uint32_t CollidableLayers() const;
    glm::vec3 baseVelocity = glm::vec3(0.0f);

    // Placing: at once, on the transform.
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
    // Resizes the capsule: radius, full height and the height of its centre above the feet.
    void SetCapsuleDimensions(float radius, float height, float yOffset);
    // Stops the ground from holding the character for `seconds` (a jump leaving the ground).
    void ForceUnground(float seconds = 0.1f);
    bool MustUnground() const { return ungroundTime_ > 0.0f; }
    void SetMovementCollisionsSolvingActivation(bool active) { solveMovement_ = active; }
    bool movementCollisionsSolving() const { return solveMovement_; }

    // The capsule at a pose, overlapping colliders written into `results` nearest first; the count is returned.
    int CharacterOverlap(glm::vec3 position, glm::quat rotation, std::span<Collider*> results, std::uint32_t mask,
                         Triggers triggers);
    // `direction` turned into the surface of `surfaceNormal`, keeping its sense about the character's up.
    glm::vec3 GetDirectionTangentToSurface(glm::vec3 direction, glm::vec3 surfaceNormal) const;
    // The velocity that carries the character from `from` to `to` within `deltaTime`.
    static glm::vec3 GetVelocityForMovePosition(glm::vec3 from, glm::vec3 to, float deltaTime);

private:
    CapsuleCollider* Capsule() const;
    PhysicsWorld* Physics() const;
    physics::BodyFilter SolidFilter(bool withCallback);
    bool Stable(Collider& collider, const MotorHit& hit, glm::vec3 at, glm::quat turn);
    std::optional<physics::RayHit> FindGround(glm::vec3 at, glm::quat turn, float reach);
    GroundingReport Report(const std::optional<physics::RayHit>& hit, glm::vec3 at, glm::quat turn, bool withCallbacks);
    glm::vec3 Move(glm::vec3 from, glm::quat turn, glm::vec3& velocity, float deltaTime);
    glm::vec3 PushOut(glm::vec3 at, glm::quat turn);
    float ScaledRadius() const;
    void CapsuleEnds(glm::vec3 at, glm::quat turn, glm::vec3& bottom, glm::vec3& top) const;
    // How far this step's snap takes the character down onto the stable ground just reported.
    float SnapDepth(bool undisturbed) const;
    // The stable ground of the last step, and where it stood then, so that a step carries the character along
    // with ground that moved.
    void RememberGround();
    void CarryWithGround(Transform& t);

    CharacterMotorController* controller_ = nullptr;
    GroundingReport grounding_;
    Handle<Collider> groundHandle_;  // tells whether the reported ground collider still exists
    Handle<Collider> carrier_;
    glm::vec3 carrierAt_{0.0f};
    std::uint32_t probedVersion_ = 0;
    bool probed_ = false;
    float ungroundTime_ = 0.0f;
    bool solveMovement_ = true;
    bool missingCapsuleLogged_ = false;
    // The world and pose after the last step, and the ground found then with the pose it was found from: a hit
    // measures the gap below that pose only.
    struct Rest {
        bool valid = false;
        std::uint64_t revision = 0;
        std::uint32_t version = 0;
        std::optional<physics::RayHit> ground;
        glm::vec3 groundFrom{0.0f};
        glm::quat groundTurn{1.0f, 0.0f, 0.0f, 0.0f};
        // On stable ground then, and the gap to it that the step left, snap and own movement included.
        bool stable = false;
        float gap = 0.0f;
    } rest_;

public:
    BOOST_DESCRIBE_CLASS(CharacterMotor, (),
                         (maxStableSlopeDegrees, groundProbeDistance, groundSnapDistance, maxMoveIterations,
                          collidableLayers, useMatrixLayers, followMovingGround),
                         (), ())
};

}  // namespace engine
