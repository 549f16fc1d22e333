#pragma once
// Clips and animator controllers as content: JSON text (or the same as CBOR) in bundles, of kinds "clip" and
// "animator". A controller names its clips, which are found among the mounted assets, and its state behaviours
// by type name through a table the game fills, as components are.
//
//   clip:     {"length": 2, "wrap": "Once" | "Loop",
//              "tracks": [{"joint": "Arm", "positions": [[t, x, y, z]], "rotations": [[t, x, y, z]] (Euler degrees),
//                          "scales": [[t, x, y, z]]}],
//              "events": [{"time": 0.05, "function": "AttackStart", "int": 7, "float": 0, "string": ""}]}
//   animator: {"parameters": [{"name": "Speed", "type": "Int" | "Float" | "Bool" | "Trigger", "default": 0}],
//              "layers": [{"name": "Base", "weight": 1, "default": "Idle",
//                          "states": [{"name": "Idle", "clip": "hero_idle", "speed": 1,
//                                      "behaviours": [{"type": "IdleState", "fields": {...}}],
//                                      "transitions": [{"to": "Idle", "conditions": [["Blocked", "If", 0]],
//                                                       "exitTime": 0.9, "duration": 0.1, "offset": 0}]}]}]}
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset_catalog.h"
#include "engine/motion/animator_controller.h"

namespace engine {

class StateBehaviourRegistry;

// Finds a clip by name; by default among the mounted assets.
using ClipLookup = std::function<ClipPtr(std::string_view name)>;

// Each gives null and logs (and writes `error`) what is wrong, naming the asset.
std::shared_ptr<const AnimationClip> ParseClip(std::span<const std::uint8_t> bytes, std::string name,
                                               std::string* error = nullptr);
std::shared_ptr<const AnimatorController> ParseController(std::span<const std::uint8_t> bytes, std::string name,
                                                          std::string* error = nullptr, const ClipLookup& clips = {},
                                                          const StateBehaviourRegistry* behaviours = nullptr);

template <>
struct AssetKind<AnimationClip> {
    static constexpr std::string_view kType = "clip";
    static std::shared_ptr<const AnimationClip> Decode(const BundleEntry& entry);
};

template <>
struct AssetKind<AnimatorController> {
    static constexpr std::string_view kType = "animator";
    static std::shared_ptr<const AnimatorController> Decode(const BundleEntry& entry);
};

}  // namespace engine
