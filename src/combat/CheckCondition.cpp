/*
 * Evaluates one configured condition: it gathers up to two operands, combines them by a formula
 * and compares the result with CheckValue. Operands come from unit controllers, a runtime card or
 * the attack record, whose quantities are chosen by id. An empty optional keeps a missing quantity
 * apart from a real 0. A missing unit or card value fails the condition at once, while a missing
 * record quantity goes on as 0. The computed number is handed back even when the comparison fails.
 */
#include "combat/CheckCondition.h"

#include <cmath>
#include <optional>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "data/AttrConstan.h"

namespace {

// An unset flag is reported as missing rather than as 0, so GetAttackDataValue returns false for
// it.
std::optional<float> Flag(bool set) {
    return set ? std::optional<float>(1.0f) : std::nullopt;
}

// A count of 0 is treated as missing, so a unit that did not move has no move count at all.
std::optional<float> AtLeastOne(int value) {
    return value >= 1 ? std::optional<float>(static_cast<float>(value)) : std::nullopt;
}

// The fixed quantities 90001-90019 of a record; nothing for any other id.
std::optional<float> FixedQuantity(int id, const AttackData& data) {
    // A negative stack change marks a removal; additions carry a positive one.
    const bool debuffRemoved = data.isDebuff && data.addBufSstack < 0;
    switch (id) {
        case AttrConstan::AD_FinalDmg:
            // Plain numbers like this one are present even at 0, unlike the flags and move counts
            // below.
            return static_cast<float>(data.finalDmg);
        case AttrConstan::AD_FinalBlockDmg:
            return static_cast<float>(data.finalBlockDmg);
        case AttrConstan::AD_Item_Id:
            return static_cast<float>(data.itemId);
        case AttrConstan::AD_Skill_Id:
            return static_cast<float>(data.skillId);
        case AttrConstan::AD_Buff_Id:
            return static_cast<float>(data.buffId);
        case AttrConstan::AD_Card_Type: {
            // The card type is not in the record itself, so it is looked up by the attacker and
            // the item uuid, and is missing when no such card is found.
            const auto card = CardManager::GetCardAtRuntime(data.attackerId, data.itemUuid);
            return card ? std::optional<float>(static_cast<float>(card->CT)) : std::nullopt;
        }
        case AttrConstan::AD_Card_Full_Damge:
            // Full damage means at least 1 point got through and the victim blocked none.
            return Flag(data.finalDmg >= 1 && data.victimerBlockDmg == 0);
        case AttrConstan::AD_Card_SpecialSkillt_Attacker_MoveCount:
            return AtLeastOne(data.attackerMoveCount);
        case AttrConstan::AD_Card_SpecialSkillt_Victimer_MoveCount:
            return AtLeastOne(data.victimerMoveCount);
        case AttrConstan::AD_Del_DeBuff:
            return Flag(debuffRemoved);
        case AttrConstan::AD_Del_DeBuff_Stack:
            return debuffRemoved ? std::optional<float>(static_cast<float>(-data.addBufSstack)) : std::nullopt;
        case AttrConstan::AD_Add_DeBuff:
            return Flag(data.isDebuff && data.addBufSstack >= 1);
        case AttrConstan::AD_Me_Behind_Target:
            return Flag(data.meBehindTarget);
        case AttrConstan::AD_BreakPhyBlock:
            return Flag(data.breakPhyBlock);
        case AttrConstan::AD_Is_Kill:
            return Flag(data.kill);
        case AttrConstan::AD_Summon_PetId:
            return static_cast<float>(data.petId);
        case AttrConstan::AD_OriginDmg:
            return static_cast<float>(data.attackerDmg);
        case AttrConstan::AD_Distance:
            return static_cast<float>(data.distance);
        case AttrConstan::AD_TargetCount:
            return static_cast<float>(data.targetCount);
        default:
            return std::nullopt;
    }
}

// Tries the id families in a fixed order: fixed quantities, stacks added, stacks dispelled,
// damage, then effect values. A fixed id without a value goes on through the later tests, but a
// matching stack id stops there. For a record of buff 250 with a change of -3, the dispel id of
// 250 gives 3 and its add id gives nothing.
std::optional<float> RecordQuantity(int id, const AttackData& data) {
    if (auto fixed = FixedQuantity(id, data)) return fixed;
    int buffId = 0;
    if (AttrConstan::IsBuffAddStackInAttackData(id, buffId)) {
        if (data.buffId == buffId && data.addBufSstack >= 1) return static_cast<float>(data.addBufSstack);
        return std::nullopt;
    }
    if (AttrConstan::IsBuffDispelStackInAttackData(id, buffId)) {
        if (data.buffId == buffId && data.addBufSstack < 0) return static_cast<float>(-data.addBufSstack);
        return std::nullopt;
    }
    float value = 0;
    if (AttrConstan::AttrIsDamage(id)) {
        return data.GetSkillEffectAttr(id, value) ? std::optional<float>(value) : std::nullopt;
    }
    return data.GetEffectTargetValue(id, value) ? std::optional<float>(value) : std::nullopt;
}

// A missing controller and an attribute it cannot answer look the same to the caller: no value.
std::optional<float> MonoAttr(const MyControllerMono* mono, int attrId) {
    float value = 0;
    if (!mono || !mono->GetAttrValue(attrId, value, 0)) return std::nullopt;
    return value;
}

}  // namespace

// SelfAttrName is read here as a record quantity id, not as a unit attribute.
bool CheckCondition::GetAttackDataValue(const AttackData& attackData, float& calculationResult) const {
    const auto value = RecordQuantity(SelfAttrName, attackData);
    calculationResult = value.value_or(0.0f);
    return value.has_value();
}

bool CheckCondition::IsSuccess(int selfObjId, int targetObjId, float& calculationResult,
                               const AttackData& attackData) const {
    calculationResult = 0;
    float first = 0;
    float second = 0;
    // Either controller may be null; that matters only if the chosen target type reads from it.
    const auto* self = PublicDataManager::FindController(selfObjId);
    const auto* target = PublicDataManager::FindController(targetObjId);
    switch (TargetType) {
        case ConditionTargetType::Self: {
            const auto value = MonoAttr(self, SelfAttrName);
            if (!value) return false;
            first = calculationResult = *value;
            break;
        }
        case ConditionTargetType::Target: {
            const auto value = MonoAttr(target, TargetAttrName);
            if (!value) return false;
            // Only the second operand is filled and the first stays 0, so Addition passes the
            // target's value through unchanged.
            second = calculationResult = *value;
            break;
        }
        case ConditionTargetType::Both: {
            const auto own = MonoAttr(self, SelfAttrName);
            const auto other = MonoAttr(target, TargetAttrName);
            if (!own || !other) return false;
            first = *own;
            second = *other;
            break;
        }
        case ConditionTargetType::AttackData:
            // The returned flag is ignored on purpose of the flow: a missing quantity becomes 0,
            // so a check such as Lt 1 can still succeed.
            GetAttackDataValue(attackData, calculationResult);
            first = calculationResult;
            break;
        case ConditionTargetType::Card: {
            const auto card = CardManager::GetCardAtRuntime(selfObjId, attackData.itemUuid);
            float value = 0;
            // The card works on a copy, so the caller's record stays unchanged.
            AttackData record = attackData;
            if (!card || !card->GetAttrValue(SelfAttrName, value, record, false)) return false;
            first = calculationResult = value;
            break;
        }
        case ConditionTargetType::DoubleSelf: {
            const auto own = MonoAttr(self, SelfAttrName);
            const auto other = MonoAttr(self, TargetAttrName);
            if (!own || !other) return false;
            first = *own;
            second = *other;
            break;
        }
        case ConditionTargetType::BothOnlySelf: {
            const auto own = MonoAttr(self, SelfAttrName);
            if (!own) return false;
            first = calculationResult = *own;
            // TargetAttrName is the operand itself here, not an attribute id: an own value of 40
            // with TargetAttrName 10 gives 30 under Subtraction.
            second = static_cast<float>(TargetAttrName);
            break;
        }
        default:
            break;
    }
    // Both modulo formulas divide by the configured number and ignore the second operand, whatever
    // the target type.
    const auto divisor = static_cast<float>(TargetAttrName);
    switch (Formula) {
        case ConditionFormula::Addition:
            calculationResult = first + second;
            break;
        case ConditionFormula::Subtraction:
            calculationResult = first - second;
            break;
        case ConditionFormula::Multiplication:
            calculationResult = first * second;
            break;
        case ConditionFormula::Division:
            // A second operand of 0 gives infinity or NaN, and NaN passes only the Any and NotEq
            // checks.
            calculationResult = first / second;
            break;
        case ConditionFormula::Modulo:
            calculationResult = std::fmod(first, divisor);
            break;
        case ConditionFormula::Add1AndModulo:
            // Adding 1 first suits a counter that starts at 0: with a divisor of 3, a value of 2
            // gives 0, and so does 5.
            calculationResult = std::fmod(first + 1, divisor);
            break;
        // Without a formula the value stored while gathering operands stands. The two cases that
        // read a pair of attributes store none, so their result stays 0.
        default:
            break;
    }
    switch (CheckType) {
        case ConditionCheckType::Any:
            // Succeeds for any number, but only after the operands were found, so a missing
            // attribute has already returned false.
            return true;
        case ConditionCheckType::Gt:
            return calculationResult > CheckValue;
        case ConditionCheckType::Ge:
            return calculationResult >= CheckValue;
        case ConditionCheckType::Lt:
            return calculationResult < CheckValue;
        case ConditionCheckType::Le:
            return calculationResult <= CheckValue;
        case ConditionCheckType::Eq:
            // An exact float comparison: it suits whole numbers, while a fraction from a division
            // may miss by rounding.
            return calculationResult == CheckValue;
        case ConditionCheckType::NotEq:
            return calculationResult != CheckValue;
        default:
            return false;
    }
}
