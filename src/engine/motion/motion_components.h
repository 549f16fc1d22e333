#pragma once
// Puts the animator and the named-clip player in a table of component types, under their class names.
namespace engine {

class ComponentRegistry;

void RegisterMotionComponents(ComponentRegistry& registry);

}  // namespace engine
