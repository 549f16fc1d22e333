#pragma once
// Pooled spawning of effect objects. One named pool per template, with fixed limits; a copy goes back to the
// pool of its template by name. The effect spawners turn one effect record of the asset data into a placed,
// attached, mirrored and timed copy and start the attack, motion, follow and beam components it carries; hit
// effects are placed on a struck unit's body.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/world/pool.h"

namespace engine {
class CapsuleCollider;
class Object;
}  // namespace engine

class CollisionManager;
class MyControllerMono;
struct BaseAssetData;
struct ItemUseData;
struct SkillUseData;
struct UseData;
struct UseItemInfo;

class SpawnTools {
public:
    SpawnTools() = delete;

    // The settings every template's pool is made with.
    static constexpr int kCullAbove = 5;
    static constexpr int kLimitAmount = 50;
    static constexpr bool kCullDespawned = true;
    static constexpr int kCullDelay = 300;
    static constexpr int kCullMaxPerPass = 2;

    // ---- Pools
    // The pool of copies of `effectTemplate`, made on first use; null without a current world.
    static engine::Pool* Spawn(engine::Object& effectTemplate);
    // The pool settings of one template; the instance limit and first-in-first-out reuse are always on.
    static engine::PoolSettings GetTemplatePool(const engine::Object& effectTemplate, int cullAbove, int limitAmount,
                                                bool cullDespawned, int cullDelay, int cullMaxPerPass);
    // A copy's template name: its name cut before the last "(Clone)".
    static std::string GetRealTemplateName(const engine::Object& copy);
    // Returns `copy` to the pool of that template after `delay` seconds, when such a pool exists.
    static void DeSpawn(const std::string& orginTemplateName, engine::Object& copy, float delay);
    // A spawned copy as its holder was given it, to be returned by the holder later.
    static engine::PooledCopy Hold(engine::Object& copy);
    // Returns a held copy now, unless its pool has taken it back since, or handed it to another holder.
    static void DeSpawn(const engine::PooledCopy& held);
    // The template object that effect records name, from the mounted bundles; null (logged once) when missing.
    static engine::Object* FindTemplate(const std::string& templateName);

    // ---- Effect spawners; each gives the copy, or null when the record names no template
    static engine::Object* SpawnNativeSkillAssets(MyControllerMono& mono, const UseData& tempUseData, int index);
    static engine::Object* SpawnItemAssets(MyControllerMono& mono, const ItemUseData& tempItemUseData, int index,
                                           const std::string& itemUuid);
    static engine::Object* SpawnItemSkillAssets(MyControllerMono& mono, const SkillUseData& tempSkillUseData, int index,
                                                int skillUniqueId, const std::string& itemUuid, bool needParent);
    // At a world point (a grid cell): placed, scaled and timed, with no component started.
    static engine::Object* SpawnItemSkillAssets(glm::vec3 position, const SkillUseData& tempSkillUseData, int index);
    // On the target of a unit's skill, with beams between the two; the target owns the copy's components.
    static engine::Object* SpawnSkillTargetAssets(MyControllerMono& self, MyControllerMono& target,
                                                  const UseData& tempUseData, int index);
    // Hit effects on a struck unit, placed at its body's edge on the attacker's side.
    static void ShowHitTargetEffects(const std::vector<UseData>& tempTargetUseDatas, glm::vec3 selfPosition,
                                     CollisionManager* targetCollisionManager,
                                     const engine::CapsuleCollider* targetCapsuleCollider);
    // The effects of one step of a unit's walk on the grid: its effect records of the animation name kStepAnim.
    static void ShowWalkStep(MyControllerMono& walker);
    static constexpr const char* kStepAnim = "Step";
    // An item's display copy under a unit's node, for `dur` seconds.
    static void ShowItemTemplate(engine::Object* itemTemplate, engine::Object* parent, const UseItemInfo& itemUseInfo);

    // Effect copies the spawners above have handed out in this process, for the playtest's counts.
    static std::uint64_t SpawnedEffects();

    // ---- Per-spawn entries: an empty array gives the default, an index past the end takes entry 0
    static int PickMoveVelocityId(const BaseAssetData& data, int index);
    static glm::vec3 PickOffset(const BaseAssetData& data, int index);
    static glm::vec3 PickAngles(const BaseAssetData& data, int index);
    static glm::vec3 PickScale(const BaseAssetData& data, int index);
};
