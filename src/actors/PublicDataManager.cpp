/*
 * Keeps the battle's shared registries of units, summons and colliders by integer id, and lets
 * combat code reach a unit's scene object through its id alone. Orders look the unit up first and
 * then call it, so one for an unknown unit does nothing, and those with a bool result return
 * false. The registries and data assets hang on the shared Instance; without it, additions are
 * dropped and look-ups come back null, empty or default. Colliders map to a unit's id instead of
 * the unit itself, so removing a unit also ends its collider look-ups.
 */
#include "actors/PublicDataManager.h"

#include "actors/UnitAttributes.h"
#include "combat/BaseItem.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

// Given when either unit or its path data is missing, so the pair reads as far apart and not as
// adjacent.
constexpr int kNoDistance = 999;

template <class T>
T* Lookup(const engine::OrderedMap<int, engine::Handle<T>>& map, int id) {
    // Uses find, so asking for an unknown id does not create an entry. Callers get null both for a
    // missing id and for a handle that yields null.
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

void PublicDataManager::Awake() {
    engine::Time::SetTimeScale(timeScale);
}

// ---- Unit registry

void PublicDataManager::AddController(MyControllerMono& myController) {
    // The id is the key, so it has to be final before the unit registers. Registering the same id
    // again replaces the earlier unit.
    const int id = myController.instanceID;
    engine::Log::Error("AddController By Name {0} And Id {1}", myController.gameObject().name(), id);
    if (Instance) Instance->controllerDict.insert_or_assign(id, engine::Handle<MyControllerMono>(myController));
}

MyControllerMono* PublicDataManager::FindController(int instanceID) {
    return Instance ? Lookup(Instance->controllerDict, instanceID) : nullptr;
}

void PublicDataManager::RemoveMyControllerMonoById(int instanceID) {
    // Only the unit's own entry goes. Its collider entries stay behind, but they lead to an id
    // that is no longer found.
    if (Instance) Instance->controllerDict.erase(instanceID);
}

// A card may be used only while the unit exists and is idle; any other state refuses it with a log
// entry.
bool PublicDataManager::AllowUsedCard(int unitObjId) {
    const auto* mono = FindController(unitObjId);
    if (!mono) {
        engine::Log::Error("Cannot find MyControllerMono by Id [{0}]", unitObjId);
        return false;
    }
    if (mono->CurrentCharacterState != CharacterState::Idle) {
        engine::Log::Error("Please wait MyControllerMono by Name [{0}]", mono->GetObjName());
        return false;
    }
    return true;
}

int PublicDataManager::Distance(int attackerId, int targetId) {
    const auto* attacker = FindController(attackerId);
    const auto* target = FindController(targetId);
    if (!attacker || !target || !attacker->unitPathFinding || !target->unitPathFinding) return kNoDistance;
    return CommonUtil::Distance(attacker->unitPathFinding->positions, target->unitPathFinding->positions);
}

void PublicDataManager::SetPlayer(int playerInstanceID) {
    if (Instance) Instance->playerInstanceID = playerInstanceID;
}

std::shared_ptr<PlayerUnit> PublicDataManager::GetPlayerUnit() {
    const auto* data = DataManager::Instance();
    if (!Instance || !data) return nullptr;
    // The cast gives null when the stored id belongs to a unit that is not a PlayerUnit, just as
    // when no unit is found.
    return std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(Instance->playerInstanceID));
}

// ---- Orders forwarded to a unit's scene object

bool PublicDataManager::MonoUseItem(BaseUsableItem& baseItem, int objId, const std::string& itemUuid) {
    auto* mono = FindController(objId);
    // False covers two cases: the unit is not registered, or it refused the item.
    return mono && mono->UseItem(baseItem, itemUuid);
}

void PublicDataManager::MonoUseSkillByPassive(int fromEventId, const std::shared_ptr<BaseSkill>& baseSkill, int objId,
                                              const std::string& itemUuid) {
    if (auto* mono = FindController(objId)) mono->UseSkillByPassive(fromEventId, baseSkill, itemUuid);
}

bool PublicDataManager::MonoSetPosition(int objId, glm::vec3 position) {
    auto* mono = FindController(objId);
    if (!mono) return false;
    mono->SetPosition(position);
    return true;
}

bool PublicDataManager::KillMono(int killerObjId, int victimerObjId, const AttackData& attackData) {
    // The registry's reference keeps the object reachable while its death runs, which unregisters it.
    engine::Handle<MyControllerMono> victim(FindController(victimerObjId));
    if (!victim) return false;
    // The state change comes before Over, so Over runs on a unit that has already been told to
    // die.
    victim->TransitionToState(CharacterState::Die, "", true);
    // Checked again because the transition can leave the handle empty. The kill still counts as
    // done, and the result is true either way.
    if (victim) victim->Over(killerObjId, attackData);
    return true;
}

// Changes no state; it logs the event and reports whether the victim is registered.
bool PublicDataManager::Powerless(int attackerId, int victimerObjId) {
    if (!FindController(victimerObjId)) return false;
    engine::Log::Error("[{0}] Powerless [{1}]", attackerId, victimerObjId);
    return true;
}

// True means the unit exists and the state name is known, not that a value was stored: a unit
// without unitAttributes still answers true for the names kept there.
bool PublicDataManager::MomoSetSpecialValue(const AttackData& attackData, int objId, int stateName,
                                            float specialValue) {
    auto* mono = FindController(objId);
    if (!mono) return false;
    // Values worked out by a condition may be out of any integer's range, or not a number at all.
    const int asInteger = combat::Truncate(specialValue);
    switch (stateName) {
        case AttrConstan::AirActionPoint: {
            // Works on a copy, so the caller's attack data keeps its own attributes. Names and
            // values are parallel lists, and both are replaced so that this one change is all that
            // gets computed.
            AttackData record = attackData;
            record.skillEffectAttrs = {AttrConstan::AirActionPoint};
            record.skillEffectValues = {specialValue};
            UnitGeneralCalculation::ComputeAttrData(record, 0, true, true, true);
            return true;
        }
        case AttrConstan::CharacterState:
            mono->CurrentCharacterState = static_cast<CharacterState>(asInteger);
            return true;
        case AttrConstan::CollisionState:
            mono->CurrentCollisionState = static_cast<CollisionState>(asInteger);
            return true;
        case AttrConstan::AttackState:
            if (mono->unitAttributes) {
                mono->unitAttributes->CurrentAttackType = static_cast<NewCharacterController::AttackType>(asInteger);
            }
            return true;
        case AttrConstan::HitType:
            if (mono->unitAttributes) mono->unitAttributes->CurrentHitType = static_cast<HitType>(asInteger);
            return true;
        case AttrConstan::IsInParryTime:
            // The bridge answers 0 while the window is open; the same convention writes it.
            mono->IsInParryTime = specialValue == 0;
            return true;
        case AttrConstan::Rush_CD:
            // Takes the float as it is, so fractions are kept, unlike in the states that are cast
            // to an enum.
            if (mono->unitAttributes) mono->unitAttributes->rush_cd = specialValue;
            return true;
        case AttrConstan::Stun:
            // The value itself plays no part; naming this state is enough to set it.
            mono->SetBuffState(AttrConstan::Stun);
            return true;
        default:
            return false;
    }
}

void PublicDataManager::SwitchActionToSheath(int objId) {
    if (auto* mono = FindController(objId)) mono->SwitchActionToSheath();
}

void PublicDataManager::MomoToIdle(int objId) {
    if (auto* mono = FindController(objId)) mono->ToIdleState(mono->CurrentCharacterState, false);
}

void PublicDataManager::GetBaseSkill(int objId, const std::string& animName, std::string& itemUuid,
                                     int& skillUniqueId) {
    // Both outputs are reset first, so an unknown unit yields an empty uuid and skill id 0 instead
    // of what the caller had in them.
    itemUuid.clear();
    skillUniqueId = 0;
    if (auto* mono = FindController(objId)) skillUniqueId = mono->FindNativeSkillUniqueIdByAnimName(animName, itemUuid);
}

// ---- Summons

void PublicDataManager::AddSummon(int myInstanceID, TrapSummon& baseSummon) {
    // This registry is separate from the runtime one below. A trap added here is found by
    // FindSummon, but GetTrapsAtRuntime does not see it unless it is also added there.
    if (Instance) Instance->summonDict.insert_or_assign(myInstanceID, engine::Handle<TrapSummon>(baseSummon));
}

TrapSummon* PublicDataManager::FindSummon(int instanceID) {
    return Instance ? Lookup(Instance->summonDict, instanceID) : nullptr;
}

void PublicDataManager::AddSummonAtRuntime(int instanceId, BaseSummon& summon) {
    if (Instance) Instance->runtimeSummonDict.insert_or_assign(instanceId, engine::Handle<BaseSummon>(summon));
}

BaseSummon* PublicDataManager::GetSummonAtRuntime(int instanceId) {
    return Instance ? Lookup(Instance->runtimeSummonDict, instanceId) : nullptr;
}

void PublicDataManager::DelSummonAtRuntime(int instanceId) {
    // Removes the entry only; the summon object is not touched, and neither is an entry in
    // summonDict.
    if (Instance) Instance->runtimeSummonDict.erase(instanceId);
}

std::vector<ObjSummon*> PublicDataManager::GetObjSummonsAtRuntime() {
    std::vector<ObjSummon*> found;
    if (!Instance) return found;
    for (const auto& [id, summon] : Instance->runtimeSummonDict) {
        // Casting a null pointer gives null, so entries whose object is gone are skipped along
        // with summons of other kinds. The pointers returned do not keep their objects alive, so
        // they are for immediate use.
        if (auto* objSummon = dynamic_cast<ObjSummon*>(summon.get())) found.push_back(objSummon);
    }
    return found;
}

std::vector<TrapSummon*> PublicDataManager::GetTrapsAtRuntime() {
    std::vector<TrapSummon*> found;
    if (!Instance) return found;
    for (const auto& [id, summon] : Instance->runtimeSummonDict) {
        auto* trap = dynamic_cast<TrapSummon*>(summon.get());
        // Traps that have finished but are still registered are left out; the ObjSummon list above
        // applies no such test.
        if (trap && !trap->IsOver()) found.push_back(trap);
    }
    return found;
}

// ---- Colliders and flying weapons

void PublicDataManager::AddColliderMono(const engine::Collider* collider, const MyControllerMono* myControllerMono) {
    if (!collider || !myControllerMono) {
        engine::Log::Error("AddColliderMono The Value Is Null");
        return;
    }
    // Stores the unit's id instead of a pointer, so the entry cannot dangle when the unit goes
    // away. A unit may register several colliders, and registering a collider again moves it to
    // the new unit.
    if (Instance) Instance->colliderMonoDict.insert_or_assign(collider->GetInstanceID(), myControllerMono->instanceID);
}

MyControllerMono* PublicDataManager::FindMonoByColliderId(int colliderInstanceID) {
    if (!Instance) return nullptr;
    const auto found = Instance->colliderMonoDict.find(colliderInstanceID);
    // The second look-up goes through the unit registry, so a collider whose unit was removed
    // gives null.
    return found == Instance->colliderMonoDict.end() ? nullptr : FindController(found->second);
}

// ---- Data look-ups

ObjMoveVelocitys PublicDataManager::FindDataById(int id) {
    if (!Instance || !Instance->objMoveVelocityData) return {};
    return Instance->objMoveVelocityData->FindDataById(id);
}

HitSetting PublicDataManager::FindDatasById(int id, std::vector<VelocitySet>& velocitySets) {
    // Cleared before the checks, so steps from an earlier call do not survive when there is no
    // data.
    velocitySets.clear();
    if (!Instance || !Instance->objMoveVelocityData) return {};
    return Instance->objMoveVelocityData->GetDatasById(id, velocitySets);
}

bool PublicDataManager::FindBeHitDataBySkillId(int skillId, BeHitData& beHitData) {
    // Reset first, so missing data leaves a default record and not the caller's old one. The
    // chained tests below stop at the first missing part.
    beHitData = {};
    return Instance && Instance->CustomBeHitData &&
           Instance->CustomBeHitData->FindBeHitDataBySkillId(skillId, beHitData);
}

std::vector<VelocitySet> PublicDataManager::FindHitVelocityData(const std::string& animName, float xRate, float yRate) {
    const auto actions = Instance && !animName.empty() ? Instance->publicActionData.Get() : nullptr;
    if (!actions) return {};
    HitData hitData;
    if (!actions->FindHitData(animName, hitData, 1) || hitData.list.empty()) return {};
    // The steps are copied and scaled for this caller. Durations stay the same, so the rates
    // change the distance: a velocity of 4 with xRate 0.5 becomes 2 and covers half the way in the
    // same time. The z component is not scaled.
    std::vector<VelocitySet> steps = hitData.list;
    for (auto& step : steps) {
        step.velocity.x *= xRate;
        step.velocity.y *= yRate;
    }
    return steps;
}

UsebleCategory PublicDataManager::GetUsebleCategory(const BaseUsableItem* baseItem) {
    // The category follows from the runtime type, with equipment tested before props. A null item
    // fails both casts and ends as None, so callers need no check of their own.
    if (dynamic_cast<const Equipment*>(baseItem)) return UsebleCategory::Equipment;
    const auto* prop = dynamic_cast<const Prop*>(baseItem);
    if (!prop) return UsebleCategory::None;
    switch (prop->Pt) {
        case PropType::Potion:
            return UsebleCategory::Prop_Potion;
        case PropType::Food:
            return UsebleCategory::Prop_Food;
        case PropType::MagicItem:
            return UsebleCategory::Prop_MagicItem;
        case PropType::Enchantment:
            return UsebleCategory::Prop_Enchantment;
        default:
            return UsebleCategory::None;
    }
}

// Null here means that the asset is not loaded. FindUseDatasByAnim treats null and an empty list
// alike and goes on to the unit's native effects.
std::unique_ptr<std::vector<ItemUseData>> PublicDataManager::GetItemCategoryData(UsebleCategory category, int itemId) {
    if (!Instance || !Instance->itemUseAssetsData) return nullptr;
    return Instance->itemUseAssetsData->GetItemCategoryData(category, itemId);
}

std::vector<SkillUseData> PublicDataManager::GetSkillUseDatas(int skillId) {
    if (!Instance || !Instance->itemUseAssetsData) return {};
    return Instance->itemUseAssetsData->GetSkillUseDatas(skillId);
}

std::vector<SkillUseData> PublicDataManager::GetSkillUseDatas(int skillId, int skillLevel, int index) {
    if (!Instance || !Instance->itemUseAssetsData) return {};
    return Instance->itemUseAssetsData->GetSkillUseDatas(skillId, skillLevel, index);
}

std::vector<SkillUseData> PublicDataManager::GetBuffUseDatas(int id) {
    if (!Instance || !Instance->itemUseAssetsData) return {};
    return Instance->itemUseAssetsData->GetBuffUseDatas(id);
}

// Wraps an item's record so that it can go through the same spawning path as a skill's. The
// animation name and skill id come from the caller, since they are not taken from the item record.
UseData PublicDataManager::ToUseData(const ItemUseData& itemUseData, const std::string& actName, int skillUniqueId) {
    UseData useData;
    useData.actName = actName;
    useData.destroy = itemUseData.destroy;
    useData.skillUniqueId = skillUniqueId;
    useData.index = 0;
    useData.data = itemUseData.data;
    return useData;
}
