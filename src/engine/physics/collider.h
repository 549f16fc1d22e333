#pragma once
// Colliders: the shapes a scene object occupies in the collision world. The body follows the object's transform,
// layer and the collider's fields; changes are picked up before the next query or physics step, so a body that
// neither moves nor changes costs nothing. A trigger reports contacts to the components of both objects through
// OnTriggerEnter / Stay / Exit, worked out in the physics step; disabling or destroying a collider ends its
// contacts at once.
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/collision_world.h"
#include "engine/world/component.h"

namespace engine {

class Object;
class PhysicsWorld;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local frame

    // The collider's id in the collision world; 0 while it is not enabled.
    physics::BodyId bodyId() const { return body_; }
    Object& attachedObject() const { return gameObject(); }
    int layer() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape as the collision world should hold it, from the fields.
    virtual physics::Shape MakeShape() const = 0;

protected:
    Collider() = default;
    // A copy is a new collider with no body yet.
    Collider(const Collider& other);

private:
    friend class PhysicsWorld;

    PhysicsWorld* physics_ = nullptr;
    physics::BodyId body_ = physics::kNoBody;
    // What the body was last given, so that an unchanged collider costs a few comparisons.
    std::uint32_t syncedVersion_ = 0;
    int syncedLayer_ = -1;
    bool syncedTrigger_ = false;
    physics::Shape syncedShape_;

public:
    BOOST_DESCRIBE_CLASS(Collider, (), (isTrigger, center), (), ())
};

class BoxCollider : public ComponentBase<BoxCollider, Collider> {
public:
    glm::vec3 size{1.0f};
    physics::Shape MakeShape() const override;
    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (size), (), ())
};

class SphereCollider : public ComponentBase<SphereCollider, Collider> {
public:
    float radius = 0.5f;
    physics::Shape MakeShape() const override;
    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (radius), (), ())
};

// Stands along the object's y axis; `height` includes both end caps.
class CapsuleCollider : public ComponentBase<CapsuleCollider, Collider> {
public:
    float radius = 0.5f;
    float height = 2.0f;
    physics::Shape MakeShape() const override;
    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (radius, height), (), ())
};

// A rectangle of the flat world: seen only by Physics2D queries and by other flat colliders. It lies in the
// z = 0 plane whatever the object's z, turned only by the object's rotation about z.
class BoxCollider2D : public ComponentBase<BoxCollider2D, Collider> {
public:
    glm::vec2 size{1.0f};
    glm::vec2 offset{0.0f};
    physics::Shape MakeShape() const override;
    BOOST_DESCRIBE_CLASS(BoxCollider2D, (Collider), (size, offset), (), ())
};

}  // namespace engine
