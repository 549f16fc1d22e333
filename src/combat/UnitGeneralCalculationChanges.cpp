// Attribute changes other than damage: heals, grants and take-backs within the attributes' limits, recovery
// skills, and the cost of a use.
#include "actors/PublicDataManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/DataManager.h"
#include "data/LanguageData.h"

namespace {

float LiveOr0(const std::shared_ptr<BaseUnit>& unit, int id) {
    // A null unit reads as 0, which lets ComputeConsumeAttr work out a cost without a unit.
    if (!unit) return 0;
    const auto found = unit->statAttrDict.find(id);
    return found == unit->statAttrDict.end() ? 0.0f : found->second;
}

bool Refuses(const std::shared_ptr<BaseUnit>& unit, AttrAction action, int attrId) {
    float value = 0;
    // Only a live value above 0 refuses; a missing entry, 0 or a negative value lets the change
    // through.
    return UnitGeneralCalculation::GetAttrValueByAttrAction(action, unit, attrId, value, 0) && value > 0;
}

std::string FailText() {
    const auto* data = DataManager::Instance();
    const TextInfo* text = nullptr;
    // With no manager or no text the result is empty, and the caller goes on with the empty
    // string.
    if (!data || !data->GetTextInfo(AttrConstan::Fail, AttrConstan::Type_Sundry, text) || !text) return {};
    return text->Name;
}

// A loss of HP kills at 0, however it came about; the kill stays on the record once set.
void CheckKill(AttackData& attackData, const std::shared_ptr<BaseUnit>& victim) {
    // Run this after the HP change, since it reads the live value. The fraction is cut off first,
    // so 0.6 HP counts as 0 and kills.
    const bool died = UnitGeneralCalculation::KillUnit(attackData.attackerId, attackData.victimerId,
                                                       combat::Truncate(LiveOr0(victim, AttrConstan::HP)));
    attackData.kill = attackData.kill || died;
}

// Applies one requested change and answers the change made.
float ApplyChange(AttackData& attackData, const std::shared_ptr<BaseUnit>& attacker,
                  const std::shared_ptr<BaseUnit>& victim, int id, float value, bool allowMaxLimit,
                  bool allowMinLimit) {
    if (value > 0) return UnitGeneralCalculation::SetAttrValueByMax(victim, id, value, allowMaxLimit);
    // Zero must stop here, because SetAttrValueByMin logs an error for any input that is not
    // negative.
    if (value == 0) return 0;
    const float change = UnitGeneralCalculation::SetAttrValueByMin(victim, id, value, 0, allowMinLimit);
    // A change made without the minimum limit skips the kill and powerless checks.
    if (id == AttrConstan::HP && allowMinLimit) {
        CheckKill(attackData, victim);
    } else if (id == AttrConstan::SP && allowMinLimit) {
        attackData.disabled = UnitGeneralCalculation::Powerless(attacker, victim);
    } else if (id == AttrConstan::MaxHP) {
        const float maxHp = LiveOr0(victim, AttrConstan::MaxHP);
        // Lowering MaxHP pulls HP down with it. At HP 80 and MaxHP 100, a change of -30 leaves
        // both at 70. The returned -30 covers MaxHP alone, and the check after it is needed
        // because MaxHP may have dropped to 0.
        if (LiveOr0(victim, AttrConstan::HP) > maxHp) {
            UnitGeneralCalculation::ReplaceAttrValue(victim, AttrConstan::HP, maxHp);
            CheckKill(attackData, victim);
        }
    }
    return change;
}

}  // namespace

AttackData UnitGeneralCalculation::ComputeAttrData(AttackData attackData, float criticalDamageRate, bool direct,
                                                   bool allowMaxLimit, bool allowMinLimit) {
    attackData.hit = true;
    const auto attacker = combat::FindUnit(attackData.attackerId);
    const auto victim = combat::FindUnit(attackData.victimerId);
    // Only the victim is required; the attacker may be null from here on.
    if (!victim) {
        attackData.result = AttackResult::Fail_CanNotFindVictimer;
        return attackData;
    }
    if (!attackData.skillEffectAttrs.empty() && !attackData.skillEffectValues.empty()) {
        std::vector<int> appliedAttrs;
        std::vector<float> appliedValues;
        const bool self = attacker && attacker == victim;
        // The two lists are paired by index, and entries beyond the shorter one are ignored.
        const std::size_t count = std::min(attackData.skillEffectAttrs.size(), attackData.skillEffectValues.size());
        for (std::size_t i = 0; i < count; ++i) {
            const int id = attackData.skillEffectAttrs[i];
            const float v = attackData.skillEffectValues[i];
            // The modifiers read here are the victim's own. With direct set the values are taken
            // as finished, which ComputeRecoveryData needs because it has already applied the
            // attacker's modifiers.
            float value = direct ? v : GetAttrReCompute(victim, id, v, attackData, true);
            // The critical bonus scales the entry as it came in, not the recomputed one: 10
            // recomputed to 14 with a rate of 0.5 gives 19.
            if (attackData.critical) value += v * criticalDamageRate;
            // A unit never lowers its own block.
            if (self && id == AttrConstan::DefensePhy && value < 0) value = 0;
            // Refusals count only while the matching limit is on. A refused gain shows the fail
            // text, a refused loss is silent.
            if (value > 0 && allowMaxLimit && Refuses(victim, AttrAction::AllowNotAdd, id)) {
                PublicDataManager::SpawnString(FailText(), attackData.victimerId, false);
                value = 0;
            } else if (value < 0 && allowMinLimit && Refuses(victim, AttrAction::AllowNotReduce, id)) {
                value = 0;
            }
            // The record owns its arrays: the refused value stays with this copy alone.
            attackData.skillEffectValues[i] = value;
            const float change = ApplyChange(attackData, attacker, victim, id, value, allowMaxLimit, allowMinLimit);
            // Only changes that took effect are listed, so an index here need not match the index
            // in skillEffectAttrs.
            if (change != 0) {
                appliedAttrs.push_back(id);
                appliedValues.push_back(change);
            }
            // The test uses the change made, not the value requested, so block gained against a
            // full cap raises no event.
            if (id == AttrConstan::DefensePhy && change > 0) {
                victim->TriggerPassiveSkills(AttrConstan::Event_DefensePhy, attackData);
                TriggrEventBuff(victim, AttrConstan::Event_DefensePhy, attackData);
            }
        }
        attackData.effectTargetAttrs = std::move(appliedAttrs);
        attackData.effectTargetValues = std::move(appliedValues);
    }
    attackData.finishTime = combat::GameTime();
    // Comes last, so the record passed on already carries the applied lists, the kill flag and the
    // finish time.
    AnalyzeDataDataAttackData(attackData);
    return attackData;
}

AttackData UnitGeneralCalculation::ComputeRecoveryData(AttackData attackData, const std::shared_ptr<BaseSkill>& skill,
                                                       bool isTriggerBuff, bool doNext) {
    if (!skill) {
        attackData.result = AttackResult::Fail_CanNotFindSkill;
        return attackData;
    }
    const auto attacker = combat::FindUnit(attackData.attackerId);
    const auto victim = combat::FindUnit(attackData.victimerId);
    if (!victim) {
        attackData.result = AttackResult::Fail_CanNotFindVictimer;
        return attackData;
    }
    // Set early so that Use receives a filled record; a failure below overwrites it.
    attackData.result = AttackResult::Success;
    attackData.skillUniqueId = skill->uniqueId;
    attackData.hit = true;
    attackData.skillId = skill->SkillId;
    const auto list = skill->Use(attacker, victim, attackData);
    std::vector<int> ids;
    std::vector<float> values;
    // The index -1 takes all entries and keeps their fractions.
    if (!list || !TransSkillData(*list, ids, values, -1)) {
        attackData.result = AttackResult::Fail_CanNotFindSkillData;
        return attackData;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        values[i] = GetAttrReCompute(attacker, ids[i], values[i], attackData, isTriggerBuff);
    }
    attackData.skillEffectAttrs = std::move(ids);
    attackData.skillEffectValues = std::move(values);
    float multiple = 0;
    // The card game never rolls here, so critical is false and multiple stays 0.
    attackData.critical =
        !combat::IsCardGame() && GetCriticalRate(attacker, multiple, attackData.itemUuid, skill->SkillId);
    if (!attackData.critical) multiple = 0;
    // Without doNext the caller gets the computed values and nothing has been applied to the
    // victim.
    if (!doNext) return attackData;
    // The first true is direct; passing false would run the values through the modifiers a second
    // time.
    return ComputeAttrData(std::move(attackData), multiple, true, true, true);
}

SkillData UnitGeneralCalculation::ComputeConsumeAttr(const std::shared_ptr<BaseUnit>& unit, int consumeName,
                                                     float consumeValue, const std::string& itemUuid, int skillId,
                                                     int buffId) {
    const float v = consumeValue;
    float general = 0;
    float rate = 0;
    float add = 0;
    // Only one source prices the use: the item first, then the skill, then the buff. Nothing is
    // paid here; the method only answers the cost.
    if (!itemUuid.empty()) {
        const auto* data = DataManager::Instance();
        const auto inventoryItem = data ? data->GetInventoryItemAtRuntime(itemUuid) : nullptr;
        int itemId = inventoryItem && inventoryItem->GetBaseItem() ? inventoryItem->GetBaseItem()->Id : 0;
        // A uuid unknown to the inventory may still belong to one of the unit's runtime cards,
        // whose id then serves as the item id.
        if (itemId == 0 && unit) {
            if (const auto card = CardManager::GetCardAtRuntime(unit->objInstanceId, itemUuid)) itemId = card->Id;
        }
        // An item that cannot be resolved leaves the cost as it is; the skill and buff are not
        // tried in its place.
        if (itemId == 0) return {consumeName, v};
        general = LiveOr0(unit, AttrConstan::ItemConsume);
        GetAttrValueByItemAction(ItemAction::ConsumeRate, unit, itemId, rate);
        GetAttrValueByItemAction(ItemAction::ConsumeAdd, unit, itemId, add);
    } else if (skillId > 0) {
        general = LiveOr0(unit, AttrConstan::SkillConsume);
        GetAttrValueBySkillAction(SkillAction::ConsumeRate, unit, skillId, rate);
        GetAttrValueBySkillAction(SkillAction::ConsumeAdd, unit, skillId, add);
    } else if (buffId > 0) {
        general = LiveOr0(unit, AttrConstan::BuffConsume);
        GetAttrValueByBuffAction(BuffAction::ConsumeRate, unit, buffId, rate);
        GetAttrValueByBuffAction(BuffAction::ConsumeAdd, unit, buffId, add);
    } else {
        return {consumeName, v};
    }
    // The general and specific rates are summed before scaling: a cost of 10 with general 0.5,
    // rate -0.2 and add 1 is 10 + 3 + 1 = 14. Reductions stop at 0, so a use never turns into a
    // gain.
    return {consumeName, std::max(0.0f, v + v * (general + rate) + add)};
}

AttackData UnitGeneralCalculation::ConsumeAttr(int unitId, int attrName, float attrValue, bool isCsAttr) {
    AttackData record;
    // The unit is both attacker and victim of its own payment, so a death here names it as its own
    // killer.
    record.attackerId = unitId;
    record.victimerId = unitId;
    record.isCsAttr = isCsAttr;
    const auto unit = combat::FindUnit(unitId);
    if (!unit) {
        record.result = AttackResult::Fail_CanNotFindVictimer;
        return record;
    }
    float change = 0;
    // The sign selects the direction: a cost must come in negative, a positive value is a gain.
    // Zero changes nothing and still produces a record.
    if (attrValue > 0) {
        change = SetAttrValueByMax(unit, attrName, attrValue, true);
    } else if (attrValue < 0) {
        change = SetAttrValueByMin(unit, attrName, attrValue, 0, true);
    }
    if (change != 0) {
        record.effectTargetAttrs = {attrName};
        record.effectTargetValues = {change};
    }
    // Paying the last HP kills like any other loss.
    if (attrName == AttrConstan::HP && change < 0) CheckKill(record, unit);
    // Follows the kill check, so the record already shows whether the payment was fatal.
    AnalyzeDataDataAttackData(record);
    return record;
}
