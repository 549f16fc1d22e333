/*
 * Ties two component classes to the name strings under which the registry that is passed in knows
 * them.
 */
#include "engine/motion/motion_components.h"

#include "engine/assets/component_registry.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"

namespace engine {

void RegisterMotionComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<Animation>("Animation");
}

}  // namespace engine
