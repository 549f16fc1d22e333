/*
 * Applies one skill to the units that touch an area and tells both sides that a trap went off.
 * Init arms the area by storing the spawner, choosing the skill and emptying the per-unit counts;
 * until then both collider callbacks do nothing. Enter and stay events share CheckCollider, which
 * filters by layer, counts the contact, runs UseSkill and then fires the trap events. UseSkill
 * splits into a damage path and a recovery path.
 */
#include "actors/controllers/EffectTrigger.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"

// Keeps a skill that Init has already taken; otherwise the lookup uses the current skillId and
// skillLv fields.
void EffectTrigger::Start() {
    if (!skill) TakeSkill();
}

void EffectTrigger::Init(int masterObjId, int newSkillId, int newSkillLv) {
    const DataManager* data = DataManager::Instance();
    master = data ? data->GetUnitAtRuntime(masterObjId) : nullptr;
    skillId = newSkillId;
    skillLv = newSkillLv;
    unitTriggerTimes.clear();
    init = true;
    // A pooled area spawned again for another skill or level must not keep applying the old one, and one first
    // armed without a skill takes one as soon as it is armed with one.
    TakeSkill();
}

void EffectTrigger::TakeSkill() {
    // A level of 0 or less is looked up as 1, and the comparison uses the raised level too, so a
    // held level 1 skill is kept when skillLv is 0.
    const int level = std::max(skillLv, 1);
    if (skill && skill->SkillId == skillId && skill->Level == level) return;
    DataManager* data = DataManager::Instance();
    skill = data ? data->GetBaseSkillBySkillId(skillId, level, true) : nullptr;
}

void EffectTrigger::OnTriggerEnter(engine::Collider& other) {
    if (init) CheckCollider(other);
}

void EffectTrigger::OnTriggerStay(engine::Collider& other) {
    if (init) CheckCollider(other);
}

void EffectTrigger::CheckCollider(engine::Collider& other) {
    const int otherLayer = other.gameObject().layer();
    // The mask is compared for equality: layer 8 gives 256 and passes if the field is exactly 256,
    // so a mask with several bits matches no layer. The range check comes first because shifting a
    // 32-bit value by 32 or more is undefined.
    if (otherLayer < 0 || otherLayer > 31 || (1u << static_cast<unsigned>(otherLayer)) != layer) return;
    engine::Log::Info("CheckCollider Collider Name By [{0}]", other.gameObject().name());
    const auto* mono = other.gameObject().GetComponent<MyControllerMono>();
    if (!mono) {
        engine::Log::Info("EffectTrigger [{0}] Need Script MyControllerMono", gameObject().name());
        return;
    }
    const int unitId = mono->instanceID;
    // With a limit of 3, the first contact stores 1, the next two raise it to 3 and the fourth
    // returns here. The count rises before the skill runs, so a contact whose skill fails still
    // uses up one turn.
    if (auto found = unitTriggerTimes.find(unitId); found != unitTriggerTimes.end()) {
        if (found->second >= triggrtTimes) return;
        found.value() += 1;
    } else {
        unitTriggerTimes.insert({unitId, 1});
    }
    const DataManager* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(unitId) : nullptr;
    UseSkill(unit);
    // These events follow even when UseSkill gave up early. The unit's own events carry an empty
    // record, while the spawner's name both sides.
    UnitGeneralCalculation::TriggerPassiveSkill(unit, AttrConstan::Event_Trigger_Trap, AttackData{});
    UnitGeneralCalculation::TriggrEventBuff(unit, AttrConstan::Event_Trigger_Trap, AttackData{});
    if (!master) return;
    AttackData record;
    record.attackerId = master->objInstanceId;
    record.victimerId = unitId;
    UnitGeneralCalculation::TriggerPassiveSkill(master, AttrConstan::Event_Trigger_Trap, record);
    UnitGeneralCalculation::TriggrEventBuff(master, AttrConstan::Event_Trigger_Trap, record);
}

void EffectTrigger::UseSkill(const std::shared_ptr<BaseUnit>& unit) {
    if (!skill) {
        engine::Log::Error("ObjSummon UseSkill BaseSkill Is Null By Id [{0}]", skillId);
        return;
    }
    const int unitId = unit ? unit->objInstanceId : 0;
    if (!unit || !PublicDataManager::FindController(unitId)) {
        engine::Log::Error("MyControllerMono Is Null By Id [{0}]", unitId);
        return;
    }
    AttackData record;
    record.attackerId = master ? master->objInstanceId : 0;
    record.victimerId = unitId;
    record.targetCount = 1;
    if (const auto damage = std::dynamic_pointer_cast<DamgeSkill>(skill)) {
        const auto entries = damage->Use(master, unit, record);
        if (!entries || entries->empty()) return;
        // The spawner's trap bonus goes to DmgTrap entries alone: with a bonus of 20, such an
        // entry of 50 becomes 70 and another entry of 50 stays 50. Without a spawner the bonus
        // stays 0.
        int trapAddId = 0;
        float trapAdd = 0;
        if (master && AttrConstan::ActionByAttr(AttrAction::Add, AttrConstan::DmgTrap, trapAddId)) {
            UnitGeneralCalculation::GetAttrValue(master, trapAddId, trapAdd, 0, ValueChannel::Stat);
        }
        for (const SkillData& entry : *entries) {
            record.skillEffectAttrs.push_back(entry.attrName);
            record.skillEffectValues.push_back(entry.attrName == AttrConstan::DmgTrap ? entry.attrValue + trapAdd
                                                                                      : entry.attrValue);
        }
        const AttackData result = UnitGeneralCalculation::ComputeDamgeData(record, nullptr, false);
        damage->ExecuteSpecialEffect(master, unit, result);
        damage->TransmitBuff(master, unit, result, 1);
        PublicDataManager::FindHitEffectsAndShow(record.attackerId, unitId);
    } else if (const auto recovery = std::dynamic_pointer_cast<RecoverySkill>(skill)) {
        const AttackData result = UnitGeneralCalculation::ComputeRecoveryData(record, recovery, true, true);
        recovery->TransmitBuff(master, unit, result, 1);
        recovery->ExecuteSpecialEffect(master, unit, result);
    }
}
