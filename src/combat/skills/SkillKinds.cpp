/*
 * Turns the configured columns of damage, recovery, pet, passive and summon skills into effects on
 * units. DamgeSkill and RecoverySkill share BuildEntries for their value lists and RunEffects for
 * their special effects; the caller receives entries, an empty list, or nullopt when a failed
 * condition rejects the whole list. PassiveSkill gathers attributes and a skill in Init and fires
 * that skill later from TriggerMySkill, with its counters cleared by TempDataClear. SummonSkill
 * keeps the object ids of its summons and uses them to decide whether a new one is allowed and
 * when an existing one ends.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "actors/PublicDataManager.h"
#include "battle/ActionAnalyzeManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CheckCondition.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "engine/core/log.h"
#include "engine/world/transform.h"

namespace {

constexpr int kSourceIsTarget = 1;
constexpr int kAddByRate = 1;
constexpr int kNoGrantLimit = 999;

// An index past the end reads the first entry; an empty array reads 0.
int At(const std::vector<int>& values, std::size_t i) {
    if (values.empty()) return 0;
    return i < values.size() ? values[i] : values[0];
}

// Merges a configured value with the number a condition reported. With value 10, result 3 and 2
// targets, Rate gives 30, Add 13, TargetsRate 60 and TargetsAdd 15, while other modes leave 10.
float Combine(DoCrType doCr, float value, float result, int targets) {
    const auto b = static_cast<float>(targets);
    switch (doCr) {
        case DoCrType::Rate:
            return value * result;
        case DoCrType::Add:
            return value + result;
        case DoCrType::TargetsRate:
            return value * result * b;
        case DoCrType::TargetsAdd:
            return value + result + b;
        default:
            return value;
    }
}

std::shared_ptr<CheckCondition> FindCondition(int id) {
    auto* data = DataManager::Instance();
    return data ? data->GetAttrConditionById(id) : nullptr;
}

// The value columns a damage or recovery skill builds its entries from.
struct ValueColumns {
    const std::vector<int>& ids;
    const std::vector<float>& values;
    const std::vector<int>& addTypes;
    const std::vector<int>& sourceTypes;
    const std::vector<int>& valueChannels;
    const std::vector<int>& sourceAttrs;
    bool damage;
};

// Plain entries before ExtraIndex are separate hits; conditional entries from ExtraIndex on add onto them.
SkillDataList BuildEntries(const BaseSkill& skill, const ValueColumns& columns, const UnitPtr& self,
                           const UnitPtr& target, const AttackData& attackData) {
    if (columns.ids.empty() || columns.values.empty()) {
        if (columns.damage) engine::Log::Error("DmgTypes or DmgValues is null By Skill Id {0}", skill.Id);
        return std::vector<SkillData>{};
    }
    const int count = static_cast<int>(columns.ids.size());
    if (columns.ids.size() != columns.values.size()) {
        engine::Log::Error("skill {0} data is error", skill.Name);
        return std::vector<SkillData>{};
    }
    // ExtraIndex may equal the count, which means there is no conditional tail. A larger one would
    // make a failed condition read past the columns.
    if (skill.ExtraIndex > count) {
        engine::Log::Error("ExtraIndex Is Error By Skill Id[{0}]", skill.Id);
        return std::vector<SkillData>{};
    }
    // At least one target is assumed, so TargetsRate cannot multiply a value down to zero through
    // an unset count.
    const int targets = std::max(1, attackData.targetCount);
    int built = count;
    bool conditional = false;
    float result = 0;
    if (skill.ConditionId > 0) {
        if (const auto condition = FindCondition(skill.ConditionId); !condition) {
            engine::Log::Error(columns.damage ? "DamgeSkill[{0}]'s Condition [{1}] can not found"
                                              : "RecoverySkill[{0}]'s Condition [{1}] can not found",
                               skill.Id, skill.ConditionId);
        } else if (condition->IsSuccess(BaseSkill::GetUnitObjId(self), BaseSkill::GetUnitObjId(target), result,
                                        attackData)) {
            conditional = true;
        } else if (skill.ExtraIndex == count) {
            // With ExtraIndex equal to the count the whole list hangs on the condition, so its
            // failure yields nullopt, which callers can tell from an empty list.
            return std::nullopt;
        } else {
            // A failed condition keeps just the entries before ExtraIndex: with 5 entries and
            // ExtraIndex 3, entries 0 to 2 are built. A negative ExtraIndex keeps all 5, and 0
            // keeps none.
            built = skill.ExtraIndex < 0 ? count : skill.ExtraIndex;
        }
    }
    std::vector<SkillData> entries;
    for (int i = 0; i < built; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int id = columns.ids[at];
        float value = columns.values[at];
        if (id == 0) continue;
        if (conditional && skill.DoCr != DoCrType::None && i >= skill.ExtraIndex) {
            value = Combine(skill.DoCr, value, result, targets);
        }
        if (columns.damage && !AttrConstan::AttrIsDamage(id)) {
            engine::Log::Error("[{0}]的技能伤害类型配置不正确", skill.Id);
            return entries;
        }
        // A nonzero add type turns the value into a factor on an attribute of the source: 0.5 with
        // an attribute of 200 gives 100. An entry whose source unit is null is dropped, and a
        // failed lookup leaves the value as it was.
        if (At(columns.addTypes, at) != 0) {
            const UnitPtr& source = At(columns.sourceTypes, at) == kSourceIsTarget ? target : self;
            if (!source) continue;
            float scale = 0;
            const auto channel = static_cast<ValueChannel>(At(columns.valueChannels, at));
            if (UnitGeneralCalculation::GetAttrValue(source, At(columns.sourceAttrs, at), scale, 0, channel)) {
                value *= scale;
            }
        }
        if (skill.ExtraIndex <= 0 || i < skill.ExtraIndex) {
            entries.push_back({id, value});
        } else {
            // After a plain entry of 10 for some id, a conditional 4 for the same id is merged
            // into it instead of becoming a second hit.
            CommonUtil::AddValue(entries, id, value);
        }
    }
    return entries;
}

// Runs an effect list on one target, under the skill's special condition.
void RunEffects(BaseSkill& skill, const UnitPtr& self, const UnitPtr& target, const AttackData& attackData,
                const std::vector<int>& effects, const std::vector<float>& values, int conditionId, DoCrType doCr) {
    if (effects.empty() || values.empty()) return;
    // A length mismatch is logged but does not end the call: the loop below stops at the shorter
    // list.
    if (effects.size() != values.size()) {
        engine::Log::Error("DamgeSkill {0} SpecialEffect Data Length Is Error", skill.Id);
    }
    const int targets = std::max(1, attackData.targetCount);
    float result = 0;
    if (conditionId > 0) {
        const auto condition = FindCondition(conditionId);
        if (!condition) {
            engine::Log::Error("DamgeSkill[{0}]'s Condition [{1}] can not found", skill.Id, conditionId);
            return;
        }
        if (!condition->IsSuccess(BaseSkill::GetUnitObjId(self), BaseSkill::GetUnitObjId(target), result, attackData)) {
            return;
        }
    }
    for (std::size_t i = 0; i < effects.size() && i < values.size(); ++i) {
        if (effects[i] == 0) continue;
        const float value = conditionId > 0 ? Combine(doCr, values[i], result, targets) : values[i];
        skill.ExecuteSpecialEffect(self, target, effects[i], value, attackData);
    }
}

}  // namespace

// ---- Damage and recovery

SkillDataList DamgeSkill::Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) {
    return BuildEntries(*this, {DmgTypes, DmgValues, AddTypes, SourceTypes, ValueChannels, SourceAttrs, true}, self,
                        target, attackData);
}

void DamgeSkill::ExecuteSpecialEffect(const UnitPtr& selfUnit, const UnitPtr& targetUnit,
                                      const AttackData& attackData) {
    RunEffects(*this, selfUnit, targetUnit, attackData, SpecialEffect, EffectValues, SpecialConditionId, SpDoCr);
}

// An index outside the list falls back to the first type: with types 2 and 3, index 5 answers 2.
// An empty list answers 1.
int DamgeSkill::GetHitType(int hitIndex) const {
    if (HitTypes.empty()) return 1;
    return hitIndex >= 0 && hitIndex < static_cast<int>(HitTypes.size()) ? HitTypes[hitIndex] : HitTypes[0];
}

SkillDataList RecoverySkill::Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) {
    return BuildEntries(*this, {AttrNames, ArttValues, AddTypes, SourceTypes, ValueChannels, SourceAttrs, false}, self,
                        target, attackData);
}

void RecoverySkill::ExecuteSpecialEffect(const UnitPtr& selfUnit, const UnitPtr& targetUnit,
                                         const AttackData& attackData) {
    RunEffects(*this, selfUnit, targetUnit, attackData, SpecialEffect, EffectValues, SpecialConditionId, SpDoCr);
}

SkillDataList PetSkill::Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) {
    TransmitBuff(self, target, attackData, 1);
    return std::vector<SkillData>{};
}

// ---- Passive skills

void PassiveSkill::TempDataClear() {
    BaseSkill::TempDataClear();
    mySkill.reset();
    triggerCount = 0;
    lastTriggrtTime = 0;
    attrDict = {};
    firing = false;
}

// Prepares the passive: loads the skill to fire, passes on its buffs, then gathers the granted
// attributes in attrDict. Nothing here empties attrDict, so TempDataClear has to come first when a
// passive is initialised again.
void PassiveSkill::Init(const UnitPtr& self, const UnitPtr& target) {
    if (!self) {
        engine::Log::Error("PassiveSkill [{0}]的上级单位不存在", Id);
        return;
    }
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("PassiveSkill [{0}]的参数数量不一致", Id);
        return;
    }
    auto* data = DataManager::Instance();
    if (MySkillId > 0 && data) mySkill = data->GetBaseSkillBySkillId(MySkillId, 1, true);
    TransmitBuff(self, target, AttackData{}, 1);
    if (AttrNames.empty()) return;
    int limit = kNoGrantLimit;
    if (ConditionId > 0) {
        const auto condition = FindCondition(ConditionId);
        if (!condition) {
            engine::Log::Error("PassiveSkill[{0}]'s Condition [{1}] can not found", Id, ConditionId);
            return;
        }
        float result = 0;
        // A failed condition limits the grant to the attributes before ExtraIndex; 0 or less
        // grants none.
        if (!condition->IsSuccess(GetUnitObjId(self), GetUnitObjId(target), result, AttackData{})) limit = ExtraIndex;
    }
    const auto conversion = self->GetConversion();
    for (int i = 0; i < limit && i < static_cast<int>(AttrNames.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        float value = AttrValues[at];
        const int attr = AttrNames[at];
        // In rate mode the configured number is a share of the unit's own attribute: 0.1 with 50
        // owned grants 5. A failed lookup ends the method and keeps what was already added.
        if (At(AddTypes, at) == kAddByRate) {
            float own = 0;
            if (!UnitGeneralCalculation::GetAttrValue(self, attr, own, 0, ValueChannel::AttrSkillEquip)) {
                engine::Log::Error("[{0}]找不到要修改的属性值", Name);
                return;
            }
            value *= own;
        }
        std::vector<int> ids;
        std::vector<float> values;
        if (conversion && conversion->AddRelatedAttrs(attr, value, ids, values) && !ids.empty()) {
            for (std::size_t k = 0; k < ids.size() && k < values.size(); ++k) {
                CommonUtil::AddValue(attrDict, ids[k], values[k], false);
            }
        } else {
            CommonUtil::AddValue(attrDict, attr, value, false);
        }
    }
}

void PassiveSkill::TriggerMySkill(int objId, const std::string& equipUniqueId, int inputEventId,
                                  const AttackData& attackData) {
    // The events raised by the passive's own firing do not fire it again (two passives answering each other).
    if (firing || !mySkill || inputEventId != EventId) return;
    if (TriggerTimes > 0 && triggerCount >= TriggerTimes) return;
    // A last time of 0 marks a passive that has not fired yet. The gap must exceed the interval:
    // with interval 2 and a last firing at 10, a finish time of 12 is refused and 12.5 passes.
    if (lastTriggrtTime != 0 && !(attackData.finishTime - lastTriggrtTime > TriggerInterval)) return;
    // An event caused by the passive's own skill is recognised by its uniqueId; this also covers
    // events that arrive after the firing flag has been reset.
    if (objId == attackData.attackerId && mySkill->uniqueId == attackData.skillUniqueId) {
        engine::Log::Error("PassiveSkill Cann't Trigger Self. The SkillId Is [{0}]", SkillId);
        return;
    }
    firing = true;
    PublicDataManager::MonoUseSkillByPassive(inputEventId, mySkill, objId, equipUniqueId);
    firing = false;
    triggerCount += 1;
    lastTriggrtTime = combat::GameTime();
}

// ---- Summon skills

void SummonSkill::TempDataClear() {
    BaseSkill::TempDataClear();
    summonObjIds = {};
}

// Outside the Action mode a summon is allowed without a look at the ids; in it, just when none of
// the recorded ids resolves to a summon.
bool SummonSkill::AllowSummon() const {
    if (combat::CurrentGameType() != GameType::Action) return true;
    return std::none_of(summonObjIds.begin(), summonObjIds.end(),
                        [](int id) { return PublicDataManager::GetSummonAtRuntime(id) != nullptr; });
}

bool SummonSkill::GetAnalyzeData(int dataName, float& dataValue, float defalutDataValue) const {
    const GameType type = combat::CurrentGameType();
    if (type == GameType::TurnBase || type == GameType::T_Card) {
        if (const auto* turns = TurnBaseAnalyzeManager::Instance()) {
            return turns->GetAnalyzeDataInThisRound(unitObjId, uniqueId, dataName, dataValue, defalutDataValue);
        }
    } else if (type == GameType::Action) {
        return ActionAnalyzeManager::GetAnalyzeData(uniqueId, dataName, dataValue, defalutDataValue);
    }
    dataValue = defalutDataValue;
    return false;
}

SkillDataList SummonSkill::Use(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData) {
    // The rest runs when a summon of this skill still exists in Action mode; in other cases the
    // method returns an empty list at once.
    if (AllowSummon()) return std::vector<SkillData>{};
    TransmitBuff(self, target, attackData, 1);
    float used = 0;
    GetAnalyzeData(AttrConstan::An_Total_Used, used, 0);
    // A copy is walked so that the loop does not depend on summonObjIds staying unchanged while
    // Over runs.
    for (const int id : std::vector<int>(summonObjIds)) {
        auto* summon = PublicDataManager::GetSummonAtRuntime(id);
        if (!summon || !summon->master) continue;
        if (glm::distance(summon->transform().position(), summon->master->position) > Radius) continue;
        if (MaxUseTimes >= 1 && used >= static_cast<float>(MaxUseTimes)) {
            // Zeroing the count makes the limit test fail for the remaining summons, so one call
            // ends at most one. With MaxUseTimes 3 and 3 uses, the first summon within Radius of
            // its master ends and the others stay.
            used = 0;
            summon->Over(0, 0.1f);
        }
    }
    return std::vector<SkillData>{};
}
