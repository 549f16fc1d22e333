#pragma once
// A character's collider registry: its weapon, hit-box, block-box and body nodes by collider type, the weapon
// triggers bound to the character, and the bookkeeping of the running action (its item and skill, the hits each
// target took in the whole action and in the current hit part, extra hits, opened windows and closed parts).
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/ActionWeaponData.h"
#include "data/AssetEnums.h"
#include "engine/core/ordered_map.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class Collider;
class Object;
class Transform;
}  // namespace engine

class BaseTrigger;
class BaseWeaponTrigger;

class CollisionManager : public engine::ComponentBase<CollisionManager> {
public:
    using ColliderType = ::ColliderType;

    // One node of the character.
    struct ColliderInfo {
        ColliderType type = ColliderType::None;
        engine::Handle<engine::Object> node;
        engine::Handle<engine::Collider> collider;
        engine::Handle<BaseTrigger> trigger;
        BOOST_DESCRIBE_CLASS(ColliderInfo, (), (type, node, collider, trigger), (), ())
    };
    struct WeaponInfo {
        ColliderType type = ColliderType::None;
        engine::Handle<BaseWeaponTrigger> node;
        BOOST_DESCRIBE_CLASS(WeaponInfo, (), (type, node), (), ())
    };

    // Indexes the nodes and binds the weapon triggers to the character, before any trigger starts.
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // ---- Look-ups
    // The node of every weapon entry; empty when there is none. A missing node gives a null slot.
    std::vector<engine::Object*> GetTransformsByWeapons() const;
    // The nodes of a type; empty when the type has no entry. A missing node gives a null slot.
    std::vector<engine::Object*> GetTransformsByType(ColliderType type) const;
    // The registry's own entries of a type; null when there are none.
    const std::vector<ColliderInfo>* GetColliderInfos(ColliderType type) const;
    // The first node of a type; else the character itself, or for None the character's parent.
    engine::Transform* GetTransformByType(ColliderType type) const;
    BaseTrigger* GetBaseTriggerByType(ColliderType type) const;
    // The triggers of the requested nodes as T, the pairs 51 to 53 standing for both their nodes; a trigger of
    // another class leaves a null slot. Empty when no entry matches.
    template <class T>
    std::vector<T*> GetBaseWeaponTrigger(ColliderType type) const;
    // The editor's weapon records of a type; nothing when the editor set none at all.
    std::optional<std::vector<WeaponInfo>> GetWeaponInfos(ColliderType type) const;

    // ---- Bookkeeping of the running action
    void SetUnitObjId(int id) { unitObjId = id; }
    void EnterBlock();
    void ExitBlock() { enterBlockTime = -1; }
    float GetEnterBlockTime() const { return enterBlockTime; }
    int AddTriggerTimes() { return ++triggerTimes; }
    int GetTriggerTimes() const { return triggerTimes; }
    int AddStopTimes() { return ++stopTimes; }
    int GetStopTimes() const { return stopTimes; }
    // Replaces the target's count.
    void AddActionHitCount(int targetObjId, int count) { actionHitCountDict.insert_or_assign(targetObjId, count); }
    int FindActionHitCount(int targetObjId) const;
    void AddActionPartHitCount(int targetObjId, int count) {
        actionPartHitTimesDict.insert_or_assign(targetObjId, count);
    }
    int FindActionPartHitCount(int targetObjId) const;
    int GetCountByEventId(int animEventId) const;
    // The hit of the running action's damage skill at the current hit index; false without such a skill.
    bool FindHitSetting(HitSetting& hitSetting) const;
    void CleanData();
    // Closes the current hit part: its statistics, one more stop, the part's counts forgotten.
    void ActionStop(int animEventId);
    // Closes the action: the last part's statistics, then every count, the item, the skill and the animation.
    void ActionEnd(int animEventId);

    std::vector<ColliderInfo> colliderList;
    std::vector<WeaponInfo> weaponList;
    engine::OrderedMap<ColliderType, std::vector<ColliderInfo>> colliderDict;
    std::vector<ColliderInfo> weapons;
    std::string currentAnimName;
    std::string currentItemUuid;
    int currentSkillUniqueId = 0;
    int currentActionHitAdd = 0;
    engine::OrderedMap<int, int> eventAddCountDict;
    float enterBlockTime = -1;
    int triggerTimes = 0;
    int stopTimes = 0;
    engine::OrderedMap<int, int> actionHitCountDict;
    engine::OrderedMap<int, int> actionPartHitTimesDict;
    int unitObjId = 0;

    BOOST_DESCRIBE_CLASS(CollisionManager, (), (colliderList, weaponList), (), ())

private:
    // The hit-part statistics of an event on the action's card, item or skill.
    void AddActionHitCount(int animEventId);
};

template <class T>
std::vector<T*> CollisionManager::GetBaseWeaponTrigger(ColliderType type) const {
    std::vector<ColliderType> expanded;
    switch (type) {
        case ColliderType::WeaponBothHands:
            expanded = {ColliderType::WeaponHR, ColliderType::WeaponHL};
            break;
        case ColliderType::WeaponBothLegs:
            expanded = {ColliderType::WeaponFR, ColliderType::WeaponFL};
            break;
        case ColliderType::WeaponBothFists:
            expanded = {ColliderType::WeaponFistR, ColliderType::WeaponFistL};
            break;
        default:
            expanded = {type};
            break;
    }
    std::vector<T*> found;
    for (ColliderType each : expanded) {
        const auto* entries = GetColliderInfos(each);
        if (!entries) continue;
        for (const auto& entry : *entries)
            found.push_back(dynamic_cast<T*>(entry.trigger.get()));
    }
    return found;
}
