/*
 * Ties the collider components to the PhysicsWorld of their object's world. Enabling looks that
 * world up and adds the collider, disabling keeps the pointer for a later return, and destroying
 * removes the collider and clears it. Each MakeShape turns its component's fields into a plain
 * Shape, unscaled and with negative sizes made positive.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/world/object.h"

namespace engine {

// The physics pointer and the synced state keep their defaults, so a copy joins the physics
// through its own OnEnable.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

int Collider::layer() const {
    return gameObject().layer();
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}

bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

void Collider::OnEnable() {
    physics_ = &PhysicsWorld::Of(gameObject().world());
    physics_->Add(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Disable(*this);
}

void Collider::OnDestroy() {
    // Null when the collider was never enabled.
    if (physics_) physics_->Remove(*this);
    physics_ = nullptr;
}

physics::Shape BoxCollider::MakeShape() const {
    physics::Shape shape;
    shape.kind = physics::ShapeKind::Box;
    shape.halfExtents = glm::abs(size) * 0.5f;
    shape.center = center;
    return shape;
}

physics::Shape SphereCollider::MakeShape() const {
    physics::Shape shape;
    shape.kind = physics::ShapeKind::Sphere;
    shape.radius = std::fabs(radius);
    shape.center = center;
    return shape;
}

physics::Shape CapsuleCollider::MakeShape() const {
    physics::Shape shape;
    shape.kind = physics::ShapeKind::Capsule;
    shape.radius = std::fabs(radius);
    shape.height = std::fabs(height);
    shape.center = center;
    return shape;
}

physics::Shape BoxCollider2D::MakeShape() const {
    physics::Shape shape;
    shape.kind = physics::ShapeKind::FlatBox;
    shape.halfExtents = glm::vec3(glm::abs(size) * 0.5f, 0.0f);
    shape.center = glm::vec3(offset, 0.0f);
    return shape;
}

}  // namespace engine
