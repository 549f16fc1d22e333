/*
 * Applies a buff's attribute entries to its owner: on Init, after a delay counted in rounds, on
 * updates, when an event arrives, or when other code asks for one entry. TryTrigger and OnEvent
 * test the condition and hand the result to TriggerEffect, which sorts the entries into damage,
 * card actions and plain attribute changes. Init has to run first, because it sets tempDelayTurn,
 * the round that UpdateByRound waits for and that SetDelay moves. CodeTriggerBuff bypasses
 * TriggerEffect and returns the entry's value to its caller.
 */
#include <algorithm>

#include "actors/PublicDataManager.h"
#include "cards/CardAction.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CombatMath.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

void Buff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    // The base Init can leave the buff already ended, in which case neither the delay nor the
    // effect may start.
    if (HasEnded()) return;
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("Buff [{0}] 的参数数数量不一致", Id);
        return;
    }
    if (Delay > 0) {
        tempDelayTurn = Delay + CurrentRound();
        return;
    }
    // A buff bound to an event applies nothing now and waits for OnEvent.
    if (EventId != 0) return;
    ReactionScope reaction(*this);
    if (CodeTrigger) triggerCount -= 1;
    TryTrigger(newStackCount);
}

bool Buff::MyAllowTrigger(const AttackData& attackData, float& conditionResult) {
    return ConditionGate(attackData, conditionResult, false);
}

void Buff::TryTrigger(int stacks) {
    const AttackData record = CreateAttackData(*this, AttackData{}, releaseObjId, unitObjId, 0);
    float conditionResult = 1;
    if (MyAllowTrigger(record, conditionResult)) TriggerEffect(record, conditionResult, stacks);
}

void Buff::TriggerEffect(const AttackData& attackData, float conditionResult, int stacks) {
    const auto owner = Owner();
    if (!owner) return;
    // Resolving effects may release the last outside reference to this buff; this one keeps its
    // members valid for the calls after the loop.
    const auto keepAlive = shared_from_this();
    const float rounded = combat::RoundHalfEven2(conditionResult);
    AttackData attrs = CreateAttackData(*this, attackData, releaseObjId, unitObjId, 0);
    AttackData damage = attrs;
    // Stops at the shorter list, because Init only logs a length mismatch and a later trigger can
    // still get here. Three names with two values apply two entries.
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        const int id = AttrNames[i];
        if (id == 0 || AttrValues[i] == 0) continue;
        const float value = EntryValue(i, stacks, ConditionId != 0, rounded, owner, "Buff [{0}] can not find attr : ");
        if (AttrConstan::AttrIsDamage(id)) {
            damage.skillEffectAttrs.push_back(id);
            damage.skillEffectValues.push_back(value);
        } else if (AttrConstan::IsCardAction(id)) {
            auto* data = DataManager::Instance();
            if (auto action = data ? data->GetCardActionById(id) : nullptr) {
                // Card actions run inside the loop, so they precede the attribute and damage
                // records resolved below. They act for the releaser, not the owner, and take a
                // whole number: 2.7 becomes 2.
                action->Execute(releaseObjId, combat::Truncate(value), true);
            }
        } else {
            attrs.skillEffectAttrs.push_back(id);
            attrs.skillEffectValues.push_back(value);
        }
    }
    if (!attrs.skillEffectAttrs.empty()) ResolveAttrs(std::move(attrs), true);
    if (!damage.skillEffectAttrs.empty()) {
        ResolveDamage(std::move(damage));
        PublicDataManager::FindHitEffectsAndShow(releaseObjId, unitObjId);
    }
    TriggerAssets();
    TriggerSuccess();
    engine::Log::Info("Buff [{0}] TriggerEffect Done", Id);
}

void Buff::Update(float deltaTime) {
    durTime += deltaTime;
    // Buffs with CodeTrigger set only age here; their effect is drawn through CodeTriggerBuff.
    if (!CodeTrigger) TryTrigger(stackCount);
}

void Buff::SetTempAttrByStack(int newStack) {
    // Restarts the delay from the current round: Delay 2 in round 5 gives round 7.
    if (Delay > 0) tempDelayTurn = Delay + CurrentRound();
    if (EventId != 0 || StackType != ::StackType::Stack || !StackEffect) return;
    const AttackData record = CreateAttackData(*this, AttackData{}, releaseObjId, unitObjId, 0);
    float conditionResult = 1;
    // Passes only the added stacks, so the stacks applied earlier are not applied again.
    if (MyAllowTrigger(record, conditionResult)) TriggerEffect(AttackData{}, conditionResult, newStack);
}

bool Buff::OnEvent(int eventId, const AttackData& attackData) {
    if (!EventGate(eventId, attackData, EventId, true)) return false;
    float conditionResult = 1;
    if (!MyAllowTrigger(attackData, conditionResult)) return false;
    TriggerEffect(attackData, conditionResult, stackCount);
    return true;
}

bool Buff::UpdateByRound() {
    // Compares for equality, so the delayed effect fires only if this is called during the target
    // round itself; a later call does nothing.
    if (Delay <= 0 || CurrentRound() != tempDelayTurn) return false;
    engine::Log::Info("Buff UpdateByRound [{0}] Turns By Id [{1}]", CurrentRound(), Id);
    ReactionScope reaction(*this);
    TryTrigger(stackCount);
    return true;
}

void Buff::SetDelay(int delay) {
    if (Delay <= 0) return;
    tempDelayTurn += delay;
    engine::Log::Info("Buff Delay [{0}] Turns By Id [{1}]", delay, Id);
}

int Buff::GetRemainDate() const {
    const int round = CurrentRound();
    // Before the first round, or without an owner, there is no countdown to read, so the
    // configured Delay is reported. Otherwise target round 7 in round 5 gives 2, and a round
    // already passed gives 0.
    if (round == 0 || unitObjId == 0) return Delay;
    return std::max(0, tempDelayTurn - round);
}

bool Buff::GetAttrValue(int inputAttrName, float& outAttrValue) const {
    return PairedValue(AttrNames, AttrValues, inputAttrName, outAttrValue);
}

bool Buff::CodeTriggerBuff(int inputAttrName, float inputValue, float& outputValue) {
    outputValue = 0;
    float entry = 0;
    if (!CodeTrigger || !GetAttrValue(inputAttrName, entry)) return false;
    // Set before the trigger check, so a refusal returns false with the entry value still in
    // outputValue; callers have to test the return value.
    outputValue = entry;
    if (!AllowTrigger()) return false;
    const auto keepAlive = shared_from_this();
    if (inputAttrName == AttrConstan::TransDmgToReleaser) {
        auto* data = DataManager::Instance();
        if (data && data->GetUnitAtRuntime(releaseObjId)) {
            // The share is cut to a whole number: entry 0.25 of input 50 is 12.5 and becomes 12.
            // The record then swaps the usual roles, with the owner dealing and the releaser
            // losing 12 HP.
            outputValue = static_cast<float>(combat::Truncate(entry * inputValue));
            AttackData record = CreateAttackData(*this, AttackData{}, unitObjId, releaseObjId, 0);
            record.skillEffectAttrs.push_back(AttrConstan::HP);
            record.skillEffectValues.push_back(-outputValue);
            ResolveDamage(std::move(record));
        } else {
            // With the releaser gone nobody takes the share: the owner's damage stays whole.
            outputValue = 0;
        }
    }
    TriggerAssets();
    TriggerSuccess();
    return true;
}
