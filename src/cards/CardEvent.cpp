// A card's reaction to an event, and the conditions that card reactions and card buffs test.
#include "cards/CardEvent.h"

#include <cmath>

#include "cards/Card.h"
#include "cards/CardAction.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

using A = AttrConstan;

std::string IdList(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        if (!text.empty()) text.push_back(',');
        text.append(std::to_string(id));
    }
    return text;
}

// A record of the card's unit acting on itself, carrying the changes.
AttackData SelfRecord(int eventId, const Card& card, std::vector<int> attrs, std::vector<float> values) {
    AttackData record;
    record.fromEventId = eventId;
    record.attackerId = card.unitObjId;
    record.victimerId = card.unitObjId;
    record.itemUuid = card.itemUuid;
    record.skillEffectAttrs = std::move(attrs);
    record.skillEffectValues = std::move(values);
    return record;
}

// Eq and NotEq compare floats exactly, so they suit whole numbers better than results of a
// division. A check type outside the list fails.
bool Compare(ConditionCheckType check, float value, float checkValue) {
    switch (check) {
        case ConditionCheckType::Gt:
            return value > checkValue;
        case ConditionCheckType::Ge:
            return value >= checkValue;
        case ConditionCheckType::Lt:
            return value < checkValue;
        case ConditionCheckType::Le:
            return value <= checkValue;
        case ConditionCheckType::Eq:
            return value == checkValue;
        case ConditionCheckType::NotEq:
            return value != checkValue;
        default:
            return false;
    }
}

// The two item tests pass on equality for Eq and on a difference for the ordered checks and NotEq.
bool ItemTest(ConditionCheckType check, bool equal) {
    switch (check) {
        case ConditionCheckType::Eq:
            return equal;
        case ConditionCheckType::Gt:
        case ConditionCheckType::Ge:
        case ConditionCheckType::Lt:
        case ConditionCheckType::Le:
        case ConditionCheckType::NotEq:
            return !equal;
        default:
            return false;
    }
}

// A flag of the record as a condition: it holds with value 1 when the flag is set.
bool Flag(bool set, float& value) {
    if (!set) return false;
    value = 1;
    return true;
}

// Answers true so that it can follow a guard with &&: the guard decides whether the field counts,
// and `value` is written only if it does.
bool Read(float field, float& value) {
    value = field;
    return true;
}

}  // namespace

// ---- One card's reaction

bool CardEvent::CheckEvent(const std::shared_ptr<Card>& card, int eventId, const AttackData& attackData,
                           engine::OrderedMap<int, float>& cardAttrForBattleDict,
                           engine::OrderedMap<int, float>& cardAttrForRoundDict) const {
    if (!card) return false;
    // An EvnetId of 0 reacts to every event.
    if (EvnetId != 0 && EvnetId != eventId) return false;
    const bool hasConditions = !ConditionIds.empty();
    float conditionValue = 0;
    if (hasConditions) {
        const auto* data = DataManager::Instance();
        const auto conditions = data ? data->GetCardEventConditionsById(ConditionIds) : nullptr;
        // A condition that cannot be found stops the whole reaction, so a broken id list never
        // applies changes unconditionally.
        if (!conditions) {
            engine::Log::Error("CardEvent[{0}]'s ConditionIds [{1}] can not found", Id, IdList(ConditionIds));
            return false;
        }
        for (const auto& condition : *conditions) {
            if (!condition) {
                engine::Log::Error("CardEvent[{0}]'s ConditionIds [{1}] someone can not found", Id,
                                   IdList(ConditionIds));
                return false;
            }
            // All conditions must hold, and the first that fails ends the reaction before anything
            // is changed. Each call overwrites conditionValue, so the last condition in the list
            // supplies the number used below. Their order therefore matters.
            if (!condition->IsSuccess(card->unitObjId, card, AttackData(attackData), conditionValue)) return false;
        }
    }
    // The deck's own copy of this card, found by the shared uuid; it may be missing, in which case
    // a change for the game still reaches the battle layer.
    const auto deckCard = CardManager::GetCardFromDeck(card->unitObjId, card->itemUuid);
    std::vector<int> attrs;
    std::vector<float> attrValues;
    std::vector<int> damages;
    std::vector<float> damageValues;
    for (std::size_t i = 0; i < AttrIds.size(); ++i) {
        const int id = AttrIds[i];
        float value = i < AttrValues.size() ? AttrValues[i] : 0.0f;
        // DoCr 1 multiplies and 2 adds the condition's number: a value of 3 with a condition value
        // of 4 becomes 12 or 7. Without conditions the number is still 0, so the guard keeps a
        // multiplication from wiping out the value.
        if (hasConditions && DoCr == 1) value *= conditionValue;
        if (hasConditions && DoCr == 2) value += conditionValue;
        switch (TempSave) {
            case AttrSaveType::SaveForGame:
                // Written twice on purpose of scope: the deck card keeps it for the game, while
                // the battle layer makes it count now, since live reads look at the battle and
                // round layers only.
                if (deckCard) CommonUtil::AddValue(deckCard->cardAttrForGameDict, id, value, true);
                CommonUtil::AddValue(cardAttrForBattleDict, id, value, true);
                break;
            case AttrSaveType::SaveForBattle:
                CommonUtil::AddValue(cardAttrForBattleDict, id, value, true);
                break;
            case AttrSaveType::SaveForRound:
                CommonUtil::AddValue(cardAttrForRoundDict, id, value, true);
                break;
            case AttrSaveType::ChangeUnitAttr:
                // Damage and plain attributes are gathered and applied after the loop, but a card
                // action starts right here. An action listed after an attribute therefore runs
                // before that attribute changes.
                if (A::AttrIsDamage(id)) {
                    damages.push_back(id);
                    damageValues.push_back(value);
                } else if (A::IsCardAction(id)) {
                    const auto* data = DataManager::Instance();
                    if (const auto action = data ? data->GetCardActionById(id) : nullptr) {
                        action->Execute(card->unitObjId, combat::Truncate(value), true);
                    }
                } else {
                    attrs.push_back(id);
                    attrValues.push_back(value);
                }
                break;
            default:
                break;
        }
    }
    // Attribute changes go out before damage, each kind as one record, so the damage is worked out
    // on a unit that already has the new attributes.
    if (!attrs.empty()) {
        UnitGeneralCalculation::ComputeAttrData(SelfRecord(eventId, *card, std::move(attrs), std::move(attrValues)), 0,
                                                true, true, true);
    }
    if (!damages.empty()) {
        UnitGeneralCalculation::ComputeDamgeData(
            SelfRecord(eventId, *card, std::move(damages), std::move(damageValues)), std::shared_ptr<BaseBuff>(), true);
    }
    return true;
}

// ---- One condition

float CardEventCondition::GetValue(float attrValue) const {
    // The attribute is the left operand of subtraction, division and modulo: attribute 5 with Temp
    // 2 gives 3 for Subtraction. Add1AndModulo fits counters that start at 0: with Temp 3 the
    // values 2, 5 and 8 give 0, so an Eq check against 0 holds on every third one.
    switch (Formula) {
        case ConditionFormula::Addition:
            return Temp + attrValue;
        case ConditionFormula::Subtraction:
            return attrValue - Temp;
        case ConditionFormula::Multiplication:
            return Temp * attrValue;
        case ConditionFormula::Division:
            return attrValue / Temp;
        case ConditionFormula::Modulo:
            return std::fmod(attrValue, Temp);
        case ConditionFormula::Add1AndModulo:
            return std::fmod(attrValue + 1, Temp);
        default:
            return attrValue;
    }
}

bool CardEventCondition::IsSuccess(int unitObjId, const std::shared_ptr<Card>& card, const AttackData& attackData,
                                   float& calculationResult) const {
    calculationResult = 0;
    // The item tests come before the switch and ignore Type and Formula. Their number is 1 even
    // when the test fails, so callers must look at the answer first.
    if (AttrId == A::Card_Item_Id) {
        calculationResult = 1;
        return ItemTest(CheckType, CheckValue == static_cast<float>(attackData.itemId));
    }
    if (AttrId == A::Card_Item_Uuid) {
        calculationResult = 1;
        return card && ItemTest(CheckType, card->itemUuid == attackData.itemUuid);
    }
    float value = 0;
    switch (Type) {
        case CECGetAttrType::Card: {
            if (!card) return false;
            // A copy, because the card writes its own uuid into the record it is given and the
            // event's record must keep the one it came with.
            AttackData record = attackData;
            if (!card->GetAttrValue(AttrId, value, record, false)) return false;
            break;
        }
        case CECGetAttrType::Unit:
            if (!UnitGeneralCalculation::GetAttrValue(unitObjId, AttrId, value, 0)) return false;
            break;
        case CECGetAttrType::AttackData: {
            // For a record value the answer of ReadAttackData is the whole test: CheckType and
            // CheckValue are not applied, so a field that reads 0 can still succeed.
            if (!ReadAttackData(card, attackData, value)) return false;
            calculationResult = value;
            return true;
        }
        default:
            return false;
    }
    value = GetValue(value);
    // The comparison sees the number after the formula, and that same number is what the reaction
    // multiplies or adds. On failure the result stays 0.
    if (!Compare(CheckType, value, CheckValue)) return false;
    calculationResult = value;
    return true;
}

// Plain fields succeed with whatever they hold, flags only when set, and move counts only from 1
// up. Ids outside the switch are tried as buff stacks, then as damage entries, then as effects on
// the target.
bool CardEventCondition::ReadAttackData(const std::shared_ptr<Card>& card, const AttackData& data, float& value) const {
    switch (AttrId) {
        case A::AD_FinalDmg:
            return Read(static_cast<float>(data.finalDmg), value);
        case A::AD_FinalBlockDmg:
            return Read(static_cast<float>(data.finalBlockDmg), value);
        case A::AD_Item_Id:
            return Read(static_cast<float>(data.itemId), value);
        case A::AD_Skill_Id:
            return Read(static_cast<float>(data.skillId), value);
        case A::AD_Buff_Id:
            return Read(static_cast<float>(data.buffId), value);
        case A::AD_Card_Type:
            return card && Read(static_cast<float>(card->CT), value);
        case A::AD_Card_Full_Damge:
            // Full damage means that at least 1 point got through and none was blocked.
            return Flag(data.finalDmg >= 1 && data.victimerBlockDmg == 0, value);
        case A::AD_Card_SpecialSkillt_Attacker_MoveCount:
            return data.attackerMoveCount >= 1 && Read(static_cast<float>(data.attackerMoveCount), value);
        case A::AD_Card_SpecialSkillt_Victimer_MoveCount:
            return data.victimerMoveCount >= 1 && Read(static_cast<float>(data.victimerMoveCount), value);
        case A::AD_Me_Behind_Target:
            return Flag(data.meBehindTarget, value);
        case A::AD_BreakPhyBlock:
            return Flag(data.breakPhyBlock, value);
        case A::AD_Is_Kill:
            return Flag(data.kill, value);
        case A::AD_Summon_PetId:
            return Read(static_cast<float>(data.petId), value);
        case A::AD_OriginDmg:
            return Read(static_cast<float>(data.attackerDmg), value);
        case A::AD_Distance:
            return Read(static_cast<float>(data.distance), value);
        case A::AD_TargetCount:
            return Read(static_cast<float>(data.targetCount), value);
        default:
            break;
    }
    int buffId = 0;
    // One signed field carries both directions: 2 answers the add id with 2, and -3 answers the
    // dispel id with 3. The buff in the id must be the record's buff.
    if (A::IsBuffAddStackInAttackData(AttrId, buffId) && buffId == data.buffId && data.addBufSstack >= 1) {
        return Read(static_cast<float>(data.addBufSstack), value);
    }
    if (A::IsBuffDispelStackInAttackData(AttrId, buffId) && buffId == data.buffId && data.addBufSstack < 0) {
        return Read(-static_cast<float>(data.addBufSstack), value);
    }
    // Stops an unset id here, so it cannot match a 0 in the lists below.
    if (AttrId == 0) return false;
    if (A::AttrIsDamage(AttrId)) {
        // Several hits of the same damage type are summed before the formula is applied once: 4
        // and 6 with a Multiplication by 2 give 20. The flag tells a sum of 0 from no entry at
        // all.
        bool found = false;
        float sum = 0;
        for (std::size_t i = 0; i < data.skillEffectAttrs.size() && i < data.skillEffectValues.size(); ++i) {
            if (data.skillEffectAttrs[i] != AttrId) continue;
            found = true;
            sum += data.skillEffectValues[i];
        }
        return found && Read(GetValue(sum), value);
    }
    for (std::size_t i = 0; i < data.effectTargetAttrs.size() && i < data.effectTargetValues.size(); ++i) {
        // Unlike damage, only the first matching entry counts; later duplicates are not added.
        if (data.effectTargetAttrs[i] == AttrId) return Read(GetValue(data.effectTargetValues[i]), value);
    }
    return false;
}
