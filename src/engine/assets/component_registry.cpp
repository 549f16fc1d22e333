/*
 * Keeps the component types in a table keyed by name, filled through Register and searched by
 * Find, which copies the name to make a key.
 */
#include "engine/assets/component_registry.h"

#include "engine/core/log.h"

namespace engine {

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types_.find(std::string(name));
    return found == types_.end() ? nullptr : &found->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(types_.size());
    for (const auto& [name, type] : types_)
        names.push_back(name);
    return names;
}

void ComponentRegistry::Add(Type type) {
    if (types_.contains(type.name)) {
        Log::Error("The component type [{0}] is registered twice; the first one stays", type.name);
        return;
    }
    // The key needs a name of its own, because the type, with its name, is moved into the same
    // entry.
    std::string name = type.name;
    types_.emplace(std::move(name), std::move(type));
}

ComponentRegistry& ComponentRegistry::Main() {
    static ComponentRegistry registry;
    return registry;
}

}  // namespace engine
