/*
 * Indexes a unit's collider entries by type and keeps the state of the action being played: its
 * item, skill, animation name and counters. Awake builds the index and links weapon triggers back
 * to this registry, so lookups by type find no entry before it has run. ActionStop closes one part
 * of an action and moves stopTimes on, which FindHitSetting uses to pick the hit type; ActionEnd
 * records the last part and clears the state for the next action.
 */
#include "actors/anim/CollisionManager.h"

#include "actors/MyControllerMono.h"
#include "actors/anim/Controller.h"
#include "actors/controllers/BaseTrigger.h"
#include "combat/ActionInterfaces.h"
#include "combat/BaseSkill.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

// The base nodes serve the best-point window and stay out of the weapon list.
bool IsWeaponBase(ColliderType type) {
    return type == ColliderType::WeaponFrontBase || type == ColliderType::WeaponBodyBase;
}

}  // namespace

void CollisionManager::Awake() {
    // A repeated call rebuilds both lists from colliderList and adds no duplicates.
    colliderDict.clear();
    weapons.clear();
    for (const auto& entry : colliderList) {
        if (!entry.node) {
            engine::Log::Error("[{0}]'s ColliderType[{1}] Node Is Null", gameObject().name(), entry.type);
        }
        // An entry without a node is logged but still stored, so readers of the lists must expect
        // null nodes.
        colliderDict[entry.type].push_back(entry);
        auto* weapon = dynamic_cast<BaseWeaponTrigger*>(entry.trigger.get());
        if (!weapon) continue;
        weapon->collisionManager = this;
        const auto* wrapper = GetComponent<Controller>();
        weapon->actionController = wrapper ? wrapper->myController : nullptr;
        if (!IsWeaponBase(entry.type)) weapons.push_back(entry);
    }
}

void CollisionManager::RemapReferences(const engine::CloneMap& map) {
    ComponentBase::RemapReferences(map);
    // Points the copied entries at the clone's own objects. The index and the weapon list are not
    // remapped; Awake derives them from colliderList and so has to run after this.
    for (auto& entry : colliderList) {
        entry.node.Remap(map);
        entry.collider.Remap(map);
        entry.trigger.Remap(map);
    }
    for (auto& entry : weaponList)
        entry.node.Remap(map);
}

std::vector<engine::Object*> CollisionManager::GetTransformsByWeapons() const {
    std::vector<engine::Object*> nodes;
    nodes.reserve(weapons.size());
    for (const auto& entry : weapons)
        nodes.push_back(entry.node.get());
    return nodes;
}

std::vector<engine::Object*> CollisionManager::GetTransformsByType(ColliderType type) const {
    std::vector<engine::Object*> nodes;
    if (const auto* entries = GetColliderInfos(type)) {
        for (const auto& entry : *entries)
            nodes.push_back(entry.node.get());
    }
    return nodes;
}

// The pointer leads into the index and holds only until Awake clears it; null means the type has
// no entry.
const std::vector<CollisionManager::ColliderInfo>* CollisionManager::GetColliderInfos(ColliderType type) const {
    const auto found = colliderDict.find(type);
    return found == colliderDict.end() ? nullptr : &found->second;
}

engine::Transform* CollisionManager::GetTransformByType(ColliderType type) const {
    if (const auto* entries = GetColliderInfos(type)) {
        for (const auto& entry : *entries) {
            if (entry.node) return &entry.node->transform();
        }
    }
    // Reached when the type has no entry with a node: None falls back to the parent, other types
    // to this object's own transform.
    if (type == ColliderType::None) return transform().parent();
    return &transform();
}

BaseTrigger* CollisionManager::GetBaseTriggerByType(ColliderType type) const {
    if (const auto* entries = GetColliderInfos(type)) {
        for (const auto& entry : *entries) {
            if (entry.trigger) return entry.trigger.get();
        }
    }
    return nullptr;
}

std::optional<std::vector<CollisionManager::WeaponInfo>> CollisionManager::GetWeaponInfos(ColliderType type) const {
    // An empty optional says no weapons are listed at all; an empty vector says none has this
    // type.
    if (weaponList.empty()) return std::nullopt;
    std::vector<WeaponInfo> found;
    for (const auto& entry : weaponList) {
        if (entry.type == type) found.push_back(entry);
    }
    return found;
}

void CollisionManager::EnterBlock() {
    enterBlockTime = engine::Time::time();
}

int CollisionManager::FindActionHitCount(int targetObjId) const {
    const auto found = actionHitCountDict.find(targetObjId);
    return found == actionHitCountDict.end() ? 0 : found->second;
}

int CollisionManager::FindActionPartHitCount(int targetObjId) const {
    const auto found = actionPartHitTimesDict.find(targetObjId);
    return found == actionPartHitTimesDict.end() ? 0 : found->second;
}

int CollisionManager::GetCountByEventId(int animEventId) const {
    const auto found = eventAddCountDict.find(animEventId);
    return found == eventAddCountDict.end() ? 0 : found->second;
}

bool CollisionManager::FindHitSetting(HitSetting& hitSetting) const {
    hitSetting = HitSetting{};
    // Filled before the lookup, so item and skill are set even when false is returned.
    hitSetting.itemUuid = currentItemUuid;
    hitSetting.skillUniqueId = currentSkillUniqueId;
    auto* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(currentSkillUniqueId) : nullptr;
    const auto* damage = dynamic_cast<const DamgeSkill*>(skill.get());
    if (!damage) return false;
    // stopTimes counts the parts already closed, so the first part has index 0 and the one after
    // two stops index 2.
    hitSetting.hitIndex = stopTimes;
    hitSetting.hitType = static_cast<HitType>(damage->GetHitType(stopTimes));
    hitSetting.invincibleDur = damage->InvDur;
    return true;
}

void CollisionManager::CleanData() {
    actionHitCountDict.clear();
    actionPartHitTimesDict.clear();
    eventAddCountDict.clear();
    triggerTimes = 0;
    stopTimes = 0;
    currentItemUuid.clear();
    currentSkillUniqueId = 0;
    currentActionHitAdd = 0;
}

void CollisionManager::ActionStop(int animEventId) {
    AddActionHitCount(animEventId);
    ++stopTimes;
    // Only the per-part counts restart; the per-action counts last until CleanData.
    actionPartHitTimesDict.clear();
}

void CollisionManager::ActionEnd(int animEventId) {
    // Recording must come before CleanData, which clears the item, the skill and the event counts
    // it reads.
    AddActionHitCount(animEventId);
    CleanData();
    currentAnimName.clear();
}

void CollisionManager::AddActionHitCount(int animEventId) {
    const auto analyzeData = UnitGeneralCalculation::GetAnalyzeData(unitObjId, currentItemUuid, currentSkillUniqueId);
    if (!analyzeData) return;
    // An event with an added count of 2 records 3, one with none records 1.
    UnitGeneralCalculation::AddAnalyzeDataData(analyzeData.get(), AttrConstan::An_Total_ActionHit,
                                               static_cast<float>(1 + GetCountByEventId(animEventId)));
}
