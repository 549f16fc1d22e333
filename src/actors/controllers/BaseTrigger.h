#pragma once
// Triggers that turn shapes in the scene into hits between units. Weapon triggers sit on a character's weapon
// nodes and strike when an attack's clip opens a hit window; marker triggers tie a collider to the unit that owns
// it, so that any trigger touching it finds that unit (ColliderTrigger), or so that trap summons can name it
// (TriggerTrap).
#include <array>
#include <limits>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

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
