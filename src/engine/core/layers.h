#pragma once
// The mask of every layer, shared by the scene queries and the cameras' culling.
#include <cstdint>

namespace engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

}  // namespace engine
