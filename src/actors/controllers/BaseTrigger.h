#pragma once
// Triggers that turn shapes in the scene into hits between units. Weapon triggers sit on a character's weapon
// nodes and strike when an attack's clip opens a hit window; marker triggers tie a collider to the unit that owns
// it, so that any trigger touching it finds that unit (ColliderTrigger), or so that trap summons can name it
// (TriggerTrap).
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "data/ActionWeaponData.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

class AttackAnimEvent;
class CollisionManager;
class MyControllerMono;

class BaseTrigger : public engine::Component {
public:
    // Records the parent the trigger starts under, then runs the kind's own start-up.
    void Start() override;
    virtual void BaseStart() = 0;
    // Back under the recorded parent with a zero local pose and unit scale.
    void GoToParent();

    // The owning unit's scene object.
    engine::Handle<MyControllerMono> actionController;
    engine::Handle<engine::Object> parent;

    BOOST_DESCRIBE_CLASS(BaseTrigger, (), (actionController), (), ())
};

// A weapon node's shape, queried for the other side's hit boxes when an attack event opens a hit window.
class BaseWeaponTrigger : public BaseTrigger {
public:
    static constexpr int kQueryBufferSize = 16;

    void BaseStart() override;
    // Fills `colliders` with what the shape touches now.
    virtual void GetColliders() = 0;
    // The radius scaled by the mean local scale of the owner and of its collider registry.
    float GetTempRadius() const;
    // One event-driven pass of hits with the extra action hits, extra part hits and extra passes the caller worked
    // out; the number of hits and parries applied.
    int TriggerAttack(const AttackAnimEvent& attackAnimEvent, int actionHitAdd, int partHitAdd, int extraPasses);
    int TriggerAttack();

    glm::vec3 weaponScale{1.0f};
    float weaponRadius = 0;
    engine::Handle<CollisionManager> collisionManager;
    glm::vec3 lastStartPoint{-std::numeric_limits<float>::infinity()};
    glm::vec3 lastCententPoint{-std::numeric_limits<float>::infinity()};
    glm::vec3 lastEndPoint{-std::numeric_limits<float>::infinity()};
    float frameWeaponRadius = 0;
    int objLayer = 0;
    std::vector<engine::Collider*> colliders;
    std::array<engine::Collider*, kQueryBufferSize> tempOverlapColliders{};

    BOOST_DESCRIBE_CLASS(BaseWeaponTrigger, (BaseTrigger), (weaponRadius), (), ())

protected:
    // The other side's layers: enemies for a hero's weapon, heroes for anything else.
    std::uint32_t TargetMask() const;
    // Appends the first `count` query results that are not listed yet.
    void AppendFound(int count);
    // The shared start-up of the three shapes: owner, registry and layer.
    bool StartShape(const char* ownerMessage);
    // The target's parry of a blocked hit: the attacker is told, and hurt when the target has a parry skill.
    static void AnswerParry(MyControllerMono& attacker, MyControllerMono& target, const HitSetting& hitSetting,
                            bool reportSkill);
    static bool DecideParry(MyControllerMono& attacker, MyControllerMono& target, const engine::Collider& collider,
                            bool shieldNeeded);

private:
    // One damaging hit of the event-driven pass; false when no skill could be found.
    bool Strike(MyControllerMono& attacker, MyControllerMono& target, const HitSetting& hitSetting, bool isBlock,
                int hitNumber, int actionLimit);
};

// A box at `cententPoint`, world-aligned.
class BoxWeaponTrigger : public engine::ComponentBase<BoxWeaponTrigger, BaseWeaponTrigger> {
public:
    void BaseStart() override;
    void GetColliders() override;
    void Overlap(glm::vec3 center, glm::vec3 halfExtents, std::uint32_t mask);

    engine::Handle<engine::Object> cententPoint;
    glm::vec3 half{0.5f};

    BOOST_DESCRIBE_CLASS(BoxWeaponTrigger, (BaseWeaponTrigger), (cententPoint, half), (), ())
};

// A capsule from `startPoint` to `endPoint`.
class CapsuleWeaponTrigger : public engine::ComponentBase<CapsuleWeaponTrigger, BaseWeaponTrigger> {
public:
    void BaseStart() override;
    void GetColliders() override;
    void Overlap(glm::vec3 start, glm::vec3 end, float radius, std::uint32_t mask);

    engine::Handle<engine::Object> startPoint;
    engine::Handle<engine::Object> endPoint;

    BOOST_DESCRIBE_CLASS(CapsuleWeaponTrigger, (BaseWeaponTrigger), (startPoint, endPoint), (), ())
};

// A sphere at `cententPoint`.
class SphereWeaponTrigger : public engine::ComponentBase<SphereWeaponTrigger, BaseWeaponTrigger> {
public:
    void BaseStart() override;
    void GetColliders() override;
    void Overlap(glm::vec3 center, float radius, std::uint32_t mask);

    engine::Handle<engine::Object> cententPoint;

    BOOST_DESCRIBE_CLASS(SphereWeaponTrigger, (BaseWeaponTrigger), (cententPoint), (), ())
};

// An enemy's contact weapon: hits what its trigger collider touches while the enemy attacks.
class WeaponTrigger : public engine::ComponentBase<WeaponTrigger, BaseWeaponTrigger> {
public:
    void Start() override;
    void GetColliders() override {}
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void SetCollisionManager(CollisionManager* manager);
    void SetCollider(engine::Collider* collider);
    void SetRadius(float value);

    bool canRay = false;
    HitSetting hitSetting;
    float radius = 1;
    engine::Handle<engine::Collider> sphereCollider;
    float tempRadius = 1;

    BOOST_DESCRIBE_CLASS(WeaponTrigger, (BaseWeaponTrigger), (canRay, hitSetting, radius), (), ())

protected:
    bool OwnerAttacking() const;
    // One contact hit within the action's limit.
    void Contact(engine::Collider& other);
    // The hit of a self-acting weapon: damage without a required skill, the reaction, and the special effects on
    // the hit that reaches `specialOn`.
    void SelfActingHit(MyControllerMono& attacker, MyControllerMono& target, bool isBlock, int count, int specialOn,
                       bool invincibility);
};

// The hero's weapon: checks a sphere every frame while the hero attacks.
class PlayerWeaponTrigger : public engine::ComponentBase<PlayerWeaponTrigger, WeaponTrigger> {
public:
    void Start() override;
    void Update() override;

    float playerTempRadius = 0.3f;
    engine::Handle<engine::Object> centerPoint;
    bool isPlayerWeapon = false;

    BOOST_DESCRIBE_CLASS(PlayerWeaponTrigger, (WeaponTrigger), (playerTempRadius, centerPoint), (), ())
};

// Registers the collider on its object as belonging to the owning unit.
class ColliderTrigger : public engine::ComponentBase<ColliderTrigger, BaseTrigger> {
public:
    void BaseStart() override;

    BOOST_DESCRIBE_CLASS(ColliderTrigger, (BaseTrigger), (), (), ())
};

// Names the owning unit of its collider for the trap summons.
class TriggerTrap : public engine::ComponentBase<TriggerTrap, BaseTrigger> {
public:
    void BaseStart() override {}

    BOOST_DESCRIBE_CLASS(TriggerTrap, (BaseTrigger), (), (), ())
};
