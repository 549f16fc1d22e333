#pragma once
// Records that the bundles hold as entries of their own kind (`T::kAssetType`), each named by the templates that
// use it: a unit's effect records (UsedAssetsData) and the motion and hit records (PlayerActionData,
// ActionWeaponData, ObjMoveVelocityData, CustomBeHitData).
#include <memory>

namespace engine {
struct BundleEntry;
}  // namespace engine

// The record of such an entry; null, logged with the entry's name and the reason, when the entry is not one.
template <class T>
std::shared_ptr<const T> DecodeNamedRecord(const engine::BundleEntry& entry);
