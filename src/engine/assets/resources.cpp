/*
 * Joins a name onto the resources folder through SafeJoin and reads that file whole; a refused
 * path or a failed read becomes an empty vector, not an exception.
 */
#include "engine/assets/resources.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace engine {

std::vector<std::uint8_t> Resources::LoadBytes(std::string_view name) {
    const auto path = Paths::SafeJoin(Paths::ResourcesPath(), name);
    if (!path) return {};
    std::string error;
    auto bytes = ReadFileBytes(*path, &error);
    if (!bytes) {
        Log::Error("Cannot load the built-in resource [{0}]: {1}", name, error);
        return {};
    }
    return std::move(*bytes);
}

}  // namespace engine
