#pragma once
// Puts the collider and motor components in a table of component types, under their class names.
namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
