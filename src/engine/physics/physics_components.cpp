/*
 * Each Register call pairs a C++ type with a string literal, so renaming a class here does not
 * change its registered name unless the string is edited too.
 */
#include "engine/physics/physics_components.h"

#include "engine/assets/component_registry.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CharacterMotor>("CharacterMotor");
}

}  // namespace engine
