/*
 * Finds a scene's root by exact name with a linear scan; children of the roots are not searched.
 */
#include "engine/world/scene.h"

#include <algorithm>

#include "engine/world/object.h"

namespace engine {

Object* Scene::FindRoot(std::string_view name) const {
    auto found =
        std::find_if(roots_.begin(), roots_.end(), [name](const Object* root) { return root->name() == name; });
    return found == roots_.end() ? nullptr : *found;
}

}  // namespace engine
