/*
 * Supplies the shared parts of a skill: opening a use, finding targets, applying event attributes,
 * handing out buffs and listing the cards its effects create. CreateActionInfo stores the acting
 * unit, and later steps combine it with uniqueId to label their analysis data and buffs. Both
 * TransmitBuff overloads check the buff condition, turn its result into a stack multiplier and end
 * in AddBuff. Use and ActionDone have no effect at this level.
 */
#include "combat/BaseSkill.h"

#include <algorithm>
#include <cstdlib>

#include "battle/ActionAnalyzeManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardAction.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CheckCondition.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

// ---- One use

void BaseSkill::CreateActionInfo(int newUnitObjId, glm::vec3 position, glm::vec3, bool, float) {
    // Has to be set before TriggrtEvent or AddAnalyzeDataData runs, since both take the acting
    // unit from this field.
    unitObjId = newUnitObjId;
    startPoint = position;
    weaponToOrigin = false;
    if (auto* turns = TurnBaseAnalyzeManager::Instance()) turns->CreateData4Once(unitObjId, "", uniqueId);
}

void BaseSkill::ActionDone() {}

void BaseSkill::AddAnalyzeDataData(int name, float value) {
    ActionAnalyzeManager::PutDataInThisRound(unitObjId, "", uniqueId, name, value);
    // The turn data is optional and skipped when no manager exists, while the action data is
    // recorded in either case.
    if (auto* turns = TurnBaseAnalyzeManager::Instance())
        turns->PutDataInThisRound(unitObjId, "", uniqueId, name, value);
}

SkillDataList BaseSkill::Use(const UnitPtr&, const UnitPtr&, const AttackData&) {
    return std::vector<SkillData>{};
}

void BaseSkill::TempDataClear() {
    // Call this before CreateActionInfo, not after: the turn data is opened under uniqueId, and a
    // new id would send later entries to a different key.
    uniqueId = AttrConstan::GetIncrementId();
}

int BaseSkill::GetActionPoint4Cs() const {
    // A skill paid with another attribute costs 0 action points, whatever its CsAtrrValue.
    return CsAtrrName == AttrConstan::ActionPoint ? CsAtrrValue : 0;
}

int BaseSkill::GetSkillRangeRadius() const {
    auto* data = DataManager::Instance();
    const auto range = data ? data->GetSkillRange(RangId) : nullptr;
    // A radius of 2.8 counts as 2; a missing range gives 0.
    return range ? combat::Truncate(range->Radius) : 0;
}

std::optional<UnitList> BaseSkill::GetTargets(const UnitPtr& self, glm::vec3& attackPosition, int rangeOffset) const {
    attackPosition = glm::vec3(0.0f);
    auto* data = DataManager::Instance();
    const auto range = self && data ? data->GetSkillRange(RangId) : nullptr;
    // This is a present but empty list, not an empty optional. Callers see the latter only if the
    // range itself returns it, so the two outcomes must be kept apart.
    if (!range) return UnitList{};
    return range->GetTargets(self, nullptr, attackPosition, rangeOffset);
}

// Follows the same fallbacks as GetTargets but searches around the given tile; self is still
// required.
std::optional<UnitList> BaseSkill::GetTargetsAroundTile(const UnitPtr& self, glm::ivec2 tile, glm::vec3& attackPosition,
                                                        int rangeOffset) const {
    attackPosition = glm::vec3(0.0f);
    auto* data = DataManager::Instance();
    const auto range = self && data ? data->GetSkillRange(RangId) : nullptr;
    if (!range) return UnitList{};
    return range->GetTargetsAroundTile(self, tile, attackPosition, rangeOffset);
}

// ---- Event attributes and buffs

void BaseSkill::TriggrtEvent(const AttackData&, int eventId) {
    // An EventId of 0 accepts any event; otherwise the ids must match exactly.
    if (EventId != 0 && EventId != eventId) {
        engine::Log::Error("Skill EventId Is [{0}], But Parameter eventId Is [{1}]", EventId, eventId);
        return;
    }
    if (EventAttrNames.empty()) return;
    AttackData record;
    // The unit is both attacker and victim, so the event attributes are resolved on the skill's
    // own user.
    record.attackerId = unitObjId;
    record.victimerId = unitObjId;
    record.skillEffectAttrs = EventAttrNames;
    record.skillEffectValues = EventArttValues;
    UnitGeneralCalculation::ComputeAttrData(std::move(record), 0, true, true, true);
}

// The sign of BuffConditionId selects the mode. With 12, condition 12 only decides yes or no and
// the multiplier stays 1. With -12 the same condition is looked up, and its result also scales the
// stacks: 3.7 gives 3, and 0.6 gives 0. An id of 0 passes without a check, while an id that can't
// be found fails.
bool BaseSkill::BuffConditionPasses(int selfObjId, int targetObjId, const AttackData& attackData,
                                    int& multiplier) const {
    multiplier = 1;
    if (BuffConditionId == 0) return true;
    const int id = std::abs(BuffConditionId);
    auto* data = DataManager::Instance();
    const auto condition = data ? data->GetAttrConditionById(id) : nullptr;
    if (!condition) {
        engine::Log::Error("Skill[{0}]'s Condition [{1}] can not found", Id, id);
        return false;
    }
    float result = 0;
    if (!condition->IsSuccess(selfObjId, targetObjId, result, attackData)) return false;
    if (BuffConditionId < 0) multiplier = combat::Truncate(result);
    return true;
}

void BaseSkill::TransmitBuff(const UnitPtr& self, const UnitPtr& target, int eventId, const AttackData& attackData) {
    // Unlike EventId in TriggrtEvent, a BuffEventId of 0 is refused here: such skills hand out
    // their buffs through the overload without an event.
    if (BuffEventId == 0 || BuffEventId != eventId) {
        engine::Log::Error("Skill EventId Is [{0}], But Parameter eventId Is [{1}]", BuffEventId, eventId);
        return;
    }
    int multiplier = 1;
    if (!BuffConditionPasses(GetUnitObjId(self), GetUnitObjId(target), attackData, multiplier)) return;
    AddBuff(self, target, attackData, multiplier);
}

void BaseSkill::TransmitBuff(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData, int rate) {
    if (BuffEventId > 0) {
        engine::Log::Error("Cannot TransmitBuff, The Skill EventId Is [{0}]", BuffEventId);
        return;
    }
    if (!self) {
        engine::Log::Error("TransmitBuff The self Is Null");
        return;
    }
    int multiplier = 1;
    if (!BuffConditionPasses(GetUnitObjId(self), GetUnitObjId(target), attackData, multiplier)) return;
    // The factors multiply: rate 2, multiplier 3 and a BuffStacks entry of 2 ask for 12 stacks.
    AddBuff(self, target, attackData, rate * multiplier);
}

// BuffIds leads, and the other two lists may be shorter: a missing stack entry means 1 and a
// missing transmit entry means 0. Transmit 0 gives the buff to self and 1 to target; entries with
// other values are skipped. In both cases self is passed as the releaser.
void BaseSkill::AddBuff(const UnitPtr& self, const UnitPtr& target, const AttackData& attackData, int conditionResult) {
    auto* data = DataManager::Instance();
    if (BuffIds.empty() || !data) return;
    for (std::size_t i = 0; i < BuffIds.size(); ++i) {
        const int stacks = i < BuffStacks.size() ? BuffStacks[i] : 1;
        const int transmit = i < Transmits.size() ? Transmits[i] : 0;
        std::shared_ptr<BaseBuff> buff;
        if (!data->GetBaseBuff(BuffIds[i], buff, true)) continue;
        if (transmit != 0 && transmit != 1) continue;
        const UnitPtr& receiver = transmit == 1 ? target : self;
        const int added = DataManager::AddBaseBuff(receiver, GetUnitObjId(self), buff, conditionResult * stacks,
                                                   uniqueId, attackData.itemUuid, 0);
        // Only buffs that really gained stacks enter the analysis, with the number added and not
        // the number requested.
        if (added <= 0) continue;
        AddAnalyzeDataData(AttrConstan::An_Total_BuffAddCount(buff->Id), 1);
        AddAnalyzeDataData(AttrConstan::An_Total_BuffAddStack(buff->Id), static_cast<float>(added));
    }
}

// ---- Created cards and helpers

std::vector<int> BaseSkill::GetChildCardIds() const {
    std::vector<int> childCards;
    // SpecialEffect is read from the two derived types, so any other kind of skill yields an empty
    // list.
    if (const auto* damage = dynamic_cast<const DamgeSkill*>(this)) {
        GetChildCardIds(childCards, damage->SpecialEffect);
    } else if (const auto* recovery = dynamic_cast<const RecoverySkill*>(this)) {
        GetChildCardIds(childCards, recovery->SpecialEffect);
    }
    return childCards;
}

void BaseSkill::GetChildCardIds(std::vector<int>& childCards, const std::vector<int>& specialEffects) {
    auto* data = DataManager::Instance();
    if (!data) return;
    for (const int effect : specialEffects) {
        if (!AttrConstan::IsCardAction(effect)) continue;
        const auto action = data->GetCardActionById(effect);
        if (!action || action->CardId == 0) continue;
        // Each card id is kept once, in order of first appearance, even when several effects
        // create the same card.
        if (!CommonUtil::Contains(childCards, action->CardId)) childCards.push_back(action->CardId);
    }
}

int BaseSkill::GetUnitObjId(const UnitPtr& baseUnit) {
    // Null maps to 0, so a missing target can still be passed on as an id.
    return baseUnit ? baseUnit->objInstanceId : 0;
}

// Copies only where the attack came from. Attacker, victim and effect lists keep their defaults,
// so the caller must fill them in before resolving the record.
AttackData BaseSkill::CreateAttackData(const AttackData& oldAttackData) {
    AttackData record;
    record.fromEventId = oldAttackData.fromEventId;
    record.itemUuid = oldAttackData.itemUuid;
    record.skillUniqueId = oldAttackData.skillUniqueId;
    record.itemId = oldAttackData.itemId;
    return record;
}
