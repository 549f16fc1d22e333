/*
 * Two buffs that react to a condition in different ways. SlideBuff keeps its attribute changes in
 * proportion to the latest condition result: each accepted trigger sends out just the gap between
 * what is wanted now and what tempAttrDict holds. SwitchBuff has two states kept in enable: one
 * condition turns it on and applies full values, another turns it off and takes them back. Both
 * try once at the end of Init and again from OnEvent after EventGate lets the event through.
 */
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CheckCondition.h"
#include "combat/CombatMath.h"
#include "combat/buffs/BaseBuff.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

// ---- Slide buffs

std::shared_ptr<BaseBuff> SlideBuff::DeepClone() const {
    // The copy starts with a remembered result of 0 marked as present, so a first trigger whose
    // result rounds to 0 counts as no change and does nothing. A first result of 1 differs from it
    // and goes through.
    auto copy = std::make_shared<SlideBuff>(*this);
    copy->TempDataClear();
    copy->hasConditionResult = true;
    copy->lastConditionResult = 0;
    return copy;
}

void SlideBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                     const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    if (HasEnded()) return;
    // A mismatch only skips this first trigger. Later events still reach TriggerEffect, which is
    // why its loop is bounded by both lists.
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("Buff [{0}] 的参数数数量不一致", Id);
        return;
    }
    ReactionScope reaction(*this);
    TriggerEffect(0, AttackData{});
}

bool SlideBuff::MyAllowTrigger(const AttackData& attackData, float& conditionResult) {
    return ConditionGate(attackData, conditionResult, false);
}

bool SlideBuff::TriggerEffect(int eventId, const AttackData& attackData) {
    float conditionResult = 1;
    if (!MyAllowTrigger(attackData, conditionResult)) return false;
    const auto owner = Owner();
    if (!owner) return false;
    // Holds a reference for the rest of the call, so the buff outlives its own effects even if
    // resolving them drops the last other owner.
    const auto keepAlive = shared_from_this();
    const float rounded = combat::RoundHalfEven2(conditionResult);
    // The comparison uses the rounded result, so a change that rounding swallows neither resolves
    // attributes nor counts as a trigger.
    if (hasConditionResult && rounded == lastConditionResult) return false;
    // Stored before anything is resolved: a nested call that arrives with the same rounded result
    // stops at the check above instead of applying the change twice.
    lastConditionResult = rounded;
    hasConditionResult = true;
    if (!AttrNames.empty() && !AttrValues.empty()) {
        AttackData record = CreateAttackData(*this, attackData, releaseObjId, unitObjId, eventId);
        for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
            const int id = AttrNames[i];
            if (id == 0 || AttrValues[i] == 0) continue;
            const float wanted =
                EntryValue(i, stackCount, ConditionId != 0, rounded, owner, "Buff [{0}] can not find attr : ");
            const auto applied = tempAttrDict.find(id);
            // With 10 held for this attribute and 15 wanted, 5 is sent; if the wanted value then
            // drops to 8, the next trigger sends -7. An attribute not yet in the dictionary counts
            // as 0.
            const float difference = wanted - (applied == tempAttrDict.end() ? 0.0f : applied->second);
            if (difference == 0) continue;
            record.skillEffectAttrs.push_back(id);
            record.skillEffectValues.push_back(difference);
        }
        if (!record.skillEffectAttrs.empty()) ResolveAttrs(std::move(record), true);
    }
    // Reached whenever the rounded result changed, even if no attribute entry needed a correction.
    TriggerAssets();
    TriggerSuccess();
    return true;
}

bool SlideBuff::OnEvent(int eventId, const AttackData& attackData) {
    if (!EventGate(eventId, attackData, EventId, false)) return false;
    return TriggerEffect(eventId, attackData);
}

// ---- Switch buffs

void SwitchBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                      const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    if (HasEnded()) return;
    if (SourceAttrs.size() != AttrNames.size() || AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("SwitchBuff [{0}] 的参数数数量不一致", Id);
        return;
    }
    if (EnableCondiId == 0 || DisEnableCondiId == 0) {
        engine::Log::Error("SwitchBuff [{0}] 开关条件必须齐全", Id);
        return;
    }
    // The next three checks correct the settings in place and carry on, while the two above give
    // up the first switch. A switch must be able to undo its changes and flip any number of times,
    // hence temporary changes and no trigger limits.
    if (ChangeType == ::ChangeType::Forever) {
        engine::Log::Error("SwitchBuff [{0}] 的只允许有临时保存", Id);
        ChangeType = ::ChangeType::Temp;
    }
    if (TriggerTimes > 0) {
        engine::Log::Error("SwitchBuff [{0}] 的TriggerTimes 应该是无限的", Id);
        TriggerTimes = 0;
    }
    if (TriggerInterval > 0) {
        engine::Log::Error("SwitchBuff [{0}] 的TriggerInterval 应该不设限制", Id);
        TriggerInterval = 0;
    }
    ReactionScope reaction(*this);
    Switch(AttackData{}, true);
}

bool SwitchBuff::CheckCondition(int conditionId, const AttackData& attackData, float& conditionResult) {
    conditionResult = 1;
    auto* data = DataManager::Instance();
    const auto condition = data ? data->GetAttrConditionById(conditionId) : nullptr;
    if (!condition) {
        engine::Log::Error("Buff[{0}]'s Condition [{1}] can not found", Id, conditionId);
        return false;
    }
    if (condition->IsSuccess(unitObjId, attackData.victimerId, conditionResult, attackData)) return true;
    // IsSuccess may have written a partial result; failing calls hand back the neutral 1.
    conditionResult = 1;
    return false;
}

// Used for switching on only. Switching off calls CheckCondition directly, so AllowTrigger can't
// keep an enabled buff from being turned off.
bool SwitchBuff::MyAllowTrigger(int conditionId, const AttackData& attackData, float& conditionResult) {
    if (!AllowTrigger()) {
        conditionResult = 1;
        return false;
    }
    return CheckCondition(conditionId, attackData, conditionResult);
}

void SwitchBuff::TriggerEffect(float conditionResult, const AttackData& attackData) {
    const auto owner = Owner();
    if (!owner) return;
    const auto keepAlive = shared_from_this();
    const float rounded = combat::RoundHalfEven2(conditionResult);
    AttackData record = CreateAttackData(*this, attackData, releaseObjId, unitObjId, 0);
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        const int id = AttrNames[i];
        if (id == 0 || AttrValues[i] == 0) continue;
        // The full value is sent, without a comparison to earlier changes as in SlideBuff, because
        // switching off has already taken the former ones back.
        const float value =
            EntryValue(i, stackCount, EnableCondiId > 0, rounded, owner, "Buff [{0}] 找不到要修改的属性值");
        if (value == 0) continue;
        record.skillEffectAttrs.push_back(id);
        record.skillEffectValues.push_back(value);
    }
    ResolveAttrs(std::move(record), true);
    TriggerAssets();
    TriggerSuccess();
    engine::Log::Info("Buff [{0}] TriggerEffect Done", Id);
}

bool SwitchBuff::OnEvent(int eventId, const AttackData& attackData) {
    if (!EventGate(eventId, attackData, EventId, false)) return false;
    return Switch(attackData, false);
}

// Makes at most one change per call, chosen by enable. If both conditions hold all the time, the
// first call turns the buff on, the next event turns it off and the one after turns it on again.
bool SwitchBuff::Switch(const AttackData& attackData, bool atStart) {
    const auto report = [atStart](const char* text) {
        if (atStart) {
            engine::Log::Error(text);
        } else {
            engine::Log::Info(text);
        }
    };
    float conditionResult = 1;
    if (enable) {
        if (!CheckCondition(DisEnableCondiId, attackData, conditionResult)) return false;
        // The flag changes before the effects do, here and when enabling, so a nested call made
        // while they resolve sees the new state and tests the opposite condition.
        enable = false;
        // Switching off takes every change back, but the buff stays on its unit.
        TakeBackEffects(true);
        report("SwitchBuff TriggerByEventId DisEnable");
        return true;
    }
    if (!MyAllowTrigger(EnableCondiId, attackData, conditionResult)) return false;
    enable = true;
    TriggerEffect(conditionResult, attackData);
    report("SwitchBuff TriggerByEventId Enable");
    return true;
}
