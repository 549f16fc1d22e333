/*
 * Holds two kinds of buff that react to events in different ways. The continued buff applies its
 * attributes on Init, on updates or on events, depending on its trigger type, and its events also
 * recompute how long it lasts. The stack buff applies plain attributes whenever stacks are added,
 * while its damage entries wait for an event. Both need Init first: it records the base duration
 * for one and forces the stacking settings for the other.
 */
#include <algorithm>

#include "actors/PublicDataManager.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CheckCondition.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kMissingAttr = "Buff [{0}] 找不到要修改的属性值";

}  // namespace

// ---- Continued buffs

void ContinuedBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                         const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    // Keeps the configured length, because OnEvent overwrites Duration and needs an unmodified
    // base to calculate from.
    tempDuration = Duration;
    if (HasEnded()) return;
    if (SourceAttrs.size() != AttrNames.size() || AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("Buff [{0}] 的参数数数量不一致", Id);
        return;
    }
    // The purely event-driven type must not apply anything before its first event.
    if (CTT == ContinuedTriggerType::Event) return;
    ReactionScope reaction(*this);
    TryTrigger();
}

void ContinuedBuff::Update(float deltaTime) {
    durTime += deltaTime;
    // The remaining trigger types only age here and do not reapply their attributes.
    if (CTT == ContinuedTriggerType::InitUpdate || CTT == ContinuedTriggerType::InitUpdateAndEvent) TryTrigger();
}

bool ContinuedBuff::MyAllowTrigger(const AttackData& attackData) {
    if (!AllowTrigger() || !OwnerRegistered()) return false;
    // Id 0 means unconditional, while an id that cannot be found refuses the trigger.
    if (ConditionId == 0) return true;
    auto* data = DataManager::Instance();
    const auto condition = data ? data->GetAttrConditionById(ConditionId) : nullptr;
    if (!condition) {
        engine::Log::Error("Buff[{0}]'s Condition [{1}] can not found", Id, ConditionId);
        return false;
    }
    // The number a condition yields is dropped here: it decides whether the buff fires, not how
    // strongly.
    float result = 0;
    return condition->IsSuccess(unitObjId, attackData.victimerId, result, attackData);
}

void ContinuedBuff::TryTrigger() {
    if (MyAllowTrigger(AttackData{})) TriggerEffect(AttackData{});
}

void ContinuedBuff::TriggerEffect(const AttackData& attackData) {
    const auto owner = Owner();
    if (!owner) return;
    const auto keepAlive = shared_from_this();
    AttackData record = CreateAttackData(*this, attackData, releaseObjId, unitObjId, 0);
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        if (AttrNames[i] == 0 || AttrValues[i] == 0) continue;
        record.skillEffectAttrs.push_back(AttrNames[i]);
        // Uses the full stackCount and a neutral condition factor of 1, since no condition result
        // reaches this method.
        record.skillEffectValues.push_back(EntryValue(i, stackCount, false, 1, owner, kMissingAttr));
    }
    ResolveAttrs(std::move(record), true);
    TriggerAssets();
    TriggerSuccess();
    engine::Log::Info("Buff [{0}] TriggerEffect Done", Id);
}

float ContinuedBuff::GetContinuedTime() const {
    // Returns before scaling, so the owner's modifiers cannot give a time change to a buff
    // configured without one.
    if (ContinuedTime <= 0) return 0;
    return ScaledByOwner(ContinuedTime, BuffAction::ContinuedTimeRate, BuffAction::ContinuedTimeAdd);
}

float ContinuedBuff::GetMyDuration(float temp) const {
    // A length brought to zero or below stays zero; the owner's duration bonuses must not revive
    // it.
    if (temp <= 0) return 0;
    return ScaledByOwner(temp, BuffAction::DurationRate, BuffAction::DurationAdd);
}

bool ContinuedBuff::OnEvent(int eventId, const AttackData& attackData) {
    if (!EventGate(eventId, attackData, EventId, false)) return false;
    // Events are ignored until the buff has been active for at least CheckDurTime, as accumulated
    // by Update.
    if (durTime < CheckDurTime || !MyAllowTrigger(attackData)) return false;
    const float change = GetContinuedTime();
    // Starts from tempDuration, not from the current Duration, so this method's results do not
    // build on each other. With base 5 and change 2, Addition gives 7 and the other type 3, before
    // the owner's scaling; a change of 6 in the other type gives -1, which ends as 0.
    const float lengthened = CT == ContinuedType::Addition ? tempDuration + change : tempDuration - change;
    Duration = std::max(GetMyDuration(lengthened), 0.0f);
    // For the other trigger types the event changes only the duration.
    if (CTT == ContinuedTriggerType::Event || CTT == ContinuedTriggerType::InitUpdateAndEvent) {
        TriggerEffect(attackData);
    }
    TriggerAssets();
    TriggerSuccess();
    return true;
}

// ---- Stack buffs

void StackBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                     const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("StackBuff [{0}] 的参数数数量不一致", Id);
        return;
    }
    // These three settings replace whatever the fields held, because this kind of buff is defined
    // by stacking.
    ChangeType = ::ChangeType::Temp;
    StackType = ::StackType::Stack;
    StackEffect = true;
    if (HasEnded()) return;
    ReactionScope reaction(*this);
    SetTempAttrByStack(newStackCount);
}

void StackBuff::SetTempAttrByStack(int newStack) {
    // A buff bound to an event gets nothing when stacks arrive; OnEvent is its only way to act.
    if (EventId != 0 || !OwnerRegistered()) return;
    const auto keepAlive = shared_from_this();
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        const int id = AttrNames[i];
        const float value = AttrValues[i] * static_cast<float>(newStack);
        // Damage entries are left out because adding a stack must not hurt anyone; TriggerEffect
        // handles them.
        if (id == 0 || AttrConstan::AttrIsDamage(id) || value == 0) continue;
        // A fresh record per entry, holding only the new stacks' share: 3 per stack and two new
        // stacks add 6 to what earlier stacks already gave.
        AttackData record = CreateAttackData(*this, AttackData{}, releaseObjId, unitObjId, 0);
        record.skillEffectAttrs.push_back(id);
        record.skillEffectValues.push_back(value);
        ResolveAttrs(std::move(record), false);
    }
}

bool StackBuff::MyAllowTrigger(const AttackData& attackData, float& conditionResult) {
    return ConditionGate(attackData, conditionResult, false);
}

bool StackBuff::OnEvent(int eventId, const AttackData& attackData) {
    if (!EventGate(eventId, attackData, EventId, true)) return false;
    float conditionResult = 1;
    if (!MyAllowTrigger(attackData, conditionResult)) return false;
    TriggerEffect(conditionResult, attackData);
    TriggerAssets();
    TriggerSuccess();
    return true;
}

// The condition result is unnamed because it does not scale the damage; only the stack count does.
void StackBuff::TriggerEffect(float, const AttackData& attackData) {
    if (!OwnerRegistered()) return;
    AttackData record = CreateAttackData(*this, attackData, releaseObjId, unitObjId, 0);
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        // The counterpart of SetTempAttrByStack: it keeps only damage entries, and uses all
        // current stacks, so 4 damage at three stacks deals 12.
        if (!AttrConstan::AttrIsDamage(AttrNames[i]) || AttrValues[i] == 0) continue;
        record.skillEffectAttrs.push_back(AttrNames[i]);
        record.skillEffectValues.push_back(AttrValues[i] * static_cast<float>(stackCount));
    }
    // Without a damage entry there is neither a hit to resolve nor a hit effect to show.
    if (!record.skillEffectAttrs.empty()) {
        ResolveDamage(std::move(record));
        PublicDataManager::FindHitEffectsAndShow(releaseObjId, unitObjId);
    }
    TriggerAssets();
    TriggerSuccess();
    engine::Log::Info("Buff [{0}] TriggerEffect Done", Id);
}
