#pragma once
// Built-in resources: files shipped in the packaged data folder's "resources" folder, read whole by name
// ("Data/gamedata").
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // The bytes of the named resource; empty, with one logged message naming it, when it is missing, cannot
    // be read or its name would leave the resources folder.
    static std::vector<std::uint8_t> LoadBytes(std::string_view name);
};

}  // namespace engine
