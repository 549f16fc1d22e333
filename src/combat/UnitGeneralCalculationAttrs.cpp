// Attribute access: reads on a value channel, the modifiers kept as packed ids in the live values, limited
// writes, and the re-computation of a change by the modifiers of its source.
#include <algorithm>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

// Upper limit in SetAttrValueByMin for a unit with no live Max entry. A float holds it exactly and
// it fits an int, so truncating it there changes nothing.
constexpr float kMinSideDefaultMax = 9999999.0f;

// The live value of an id, present or absent.
bool Live(const BaseUnit& unit, int id, float& value) {
    const auto found = unit.statAttrDict.find(id);
    if (found == unit.statAttrDict.end()) {
        // Absence writes 0, so the caller's variable never keeps an old value. A default set
        // before the call is lost too, which is why GetAttrValueByAttrAction assigns its own
        // default afterwards.
        value = 0;
        return false;
    }
    value = found->second;
    return true;
}

// For sums and rates, where a missing entry and a stored 0 mean the same. Where presence itself
// decides, as with a Max entry, use Live and its answer.
float LiveOr0(const BaseUnit& unit, int id) {
    float value = 0;
    Live(unit, id, value);
    return value;
}

int AttrActionId(AttrAction action, int attrId) {
    int id = 0;
    // The answer of ActionByAttr is dropped, so id starts at 0 to be defined whatever happens.
    AttrConstan::ActionByAttr(action, attrId, id);
    return id;
}

float ItemActionOr0(const std::shared_ptr<BaseUnit>& unit, ItemAction action, int itemId) {
    float value = 0;
    // The getter writes 0 before it looks anything up, so a null unit or a missing entry adds
    // nothing to the caller's sum.
    UnitGeneralCalculation::GetAttrValueByItemAction(action, unit, itemId, value);
    return value;
}

float CardBuffOr0(const std::shared_ptr<BaseUnit>& unit, const std::shared_ptr<Card>& card, int attrId,
                  bool isTriggerBuff, const AttackData& attackData) {
    float value = 0;
    // Goes through the static getter, so the result holds the card's buffs and the unit's item
    // event buffs together.
    UnitGeneralCalculation::GetCardBuffAttrValue(unit, card, attrId, value, isTriggerBuff, attackData);
    return value;
}

// The card-game part of a change made with a card or item: the card's own value, its buffs and the unit's
// additions and rates of the attribute.
float ReComputeByCard(const std::shared_ptr<BaseUnit>& attacker, int attrId, float a, const AttackData& attackData,
                      bool isTriggerBuff) {
    // The additions are gathered in a first and the rates in r, then multiplied once. With a = 10,
    // an item add of 2, an own value of 3, a unit add of 1 and rates of 0.25 and 0.25, the result
    // is 16 * 1.5 = 24.
    const int itemId = attackData.itemId;
    a += ItemActionOr0(attacker, ItemAction::EffectAdd, itemId);
    const auto card = CardManager::GetCardAtRuntime(attacker->objInstanceId, attackData.itemUuid);
    // With no runtime card only the item's own add and rate count; the unit's Add and Rate entries
    // for the attribute are not read.
    if (!card) return a * (1 + ItemActionOr0(attacker, ItemAction::EffectRate, itemId));
    // The range takes only buffs here, not the card's own value.
    if (attrId == AttrConstan::Card_Range) {
        a += CardBuffOr0(attacker, card, attrId, isTriggerBuff, attackData);
    } else {
        float own = 0;
        // The card gets a copy, so nothing it writes to the record can reach the caller's const
        // one.
        AttackData record = attackData;
        card->GetAttrValue(attrId, own, record, isTriggerBuff);
        a += own + CardBuffOr0(attacker, card, attrId, isTriggerBuff, attackData);
        // Agility is a flat addition to block and goes in before the rate, so the rate scales it
        // as well.
        if (attrId == AttrConstan::NextRoundDefensePhy || attrId == AttrConstan::DefensePhy) {
            a += LiveOr0(*attacker, AttrConstan::Agility);
        }
    }
    const int addId = AttrActionId(AttrAction::Add, attrId);
    const int rateId = AttrActionId(AttrAction::Rate, attrId);
    // The same packed id is looked up twice, among the buffs on the card and in the unit's live
    // values, and both results count.
    a += CardBuffOr0(attacker, card, addId, isTriggerBuff, attackData) + LiveOr0(*attacker, addId);
    const float r = CardBuffOr0(attacker, card, rateId, isTriggerBuff, attackData) + LiveOr0(*attacker, rateId) +
                    ItemActionOr0(attacker, ItemAction::EffectRate, itemId);
    return a * (1 + r);
}

}  // namespace

bool UnitGeneralCalculation::GetAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrName, float& value,
                                          float defalutValue, ValueChannel channel) {
    float read = 0;
    // The value is read into a local, so a failed read cannot leave a half-made result in the
    // caller's variable. Attribute id 0 counts as no attribute.
    if (unit && attrName != 0 && unit->GetAttr(attrName, read, channel)) {
        value = read;
        return true;
    }
    // A failed read still writes the default, so a caller may ignore the answer and use the value.
    value = defalutValue;
    return false;
}

bool UnitGeneralCalculation::GetAttrValue(int unitObjId, int attrName, float& value, float defalutValue,
                                          ValueChannel channel) {
    // The null check of the other overload also covers an id for which no unit is found.
    return GetAttrValue(combat::FindUnit(unitObjId), attrName, value, defalutValue, channel);
}

bool UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction action, const std::shared_ptr<BaseUnit>& unit,
                                                      int attrId, float& outputValue, float defalutValue) {
    int id = 0;
    // An entry stored as 0 is a hit and is returned as 0; only a missing entry, a null unit or an
    // id that cannot be packed leads to the default.
    if (unit && AttrConstan::ActionByAttr(action, attrId, id) && Live(*unit, id, outputValue)) return true;
    outputValue = defalutValue;
    return false;
}

bool UnitGeneralCalculation::GetAttrValueBySkillAction(SkillAction action, const std::shared_ptr<BaseUnit>& unit,
                                                       int skillId, float& outputValue) {
    int id = 0;
    outputValue = 0;
    // The order of the tests matters: the live values are searched only once the unit exists and
    // the id has been packed.
    return unit && AttrConstan::ActionBySkill(action, skillId, id) && Live(*unit, id, outputValue);
}

bool UnitGeneralCalculation::GetAttrValueByItemAction(ItemAction action, const std::shared_ptr<BaseUnit>& unit,
                                                      int itemId, float& outputValue) {
    int id = 0;
    outputValue = 0;
    return unit && AttrConstan::ActionByItem(action, itemId, id) && Live(*unit, id, outputValue);
}

bool UnitGeneralCalculation::GetAttrValueByBuffAction(BuffAction action, const std::shared_ptr<BaseUnit>& unit,
                                                      int buffId, float& outputValue) {
    int id = 0;
    outputValue = 0;
    return unit && AttrConstan::ActionByBuff(action, buffId, id) && Live(*unit, id, outputValue);
}

bool UnitGeneralCalculation::GetAttrValueByPercent(const std::shared_ptr<BaseUnit>& unit, int attrName, int maxAttrName,
                                                   float& percent) {
    // The result is a fraction, not a number out of 100: 30 of 120 gives 0.25. It is not clamped,
    // so a value above its maximum gives more than 1.
    percent = 0;
    float value = 0;
    float maxValue = 0;
    if (!unit || attrName == 0 || maxAttrName == 0) return false;
    // Both entries must be present. A missing current value is a failure and is not read as 0
    // percent.
    if (!Live(*unit, attrName, value) || !Live(*unit, maxAttrName, maxValue)) return false;
    // A maximum of 0 has no fraction.
    if (maxValue == 0.0f) return false;
    percent = value / maxValue;
    return true;
}

float UnitGeneralCalculation::GetDefByDmgType(const std::shared_ptr<BaseUnit>& unit, int dmgType) {
    int defId = 0;
    if (!unit || !AttrConstan::GetDefByDmgType(dmgType, defId)) return 0;
    const float value = LiveOr0(*unit, defId);
    // The card game uses the live value as it stands. Its Add and Rate modifiers are applied by
    // ReComputeByCard while a change is being computed.
    if (combat::IsCardGame()) return value;
    // The flat add is not scaled by the rate: a defence of 20 with rate 0.5 and add 3 gives 20 *
    // 1.5 + 3 = 33.
    return value * (1 + LiveOr0(*unit, AttrActionId(AttrAction::Rate, defId))) +
           LiveOr0(*unit, AttrActionId(AttrAction::Add, defId));
}

float UnitGeneralCalculation::GetAttackSpeed(const std::shared_ptr<BaseUnit>& unit, int skillId) {
    if (combat::CurrentGameType() != GameType::Action || !unit) return 1;
    float speed = 0;
    // A stored 0 is treated like a missing entry and gives the neutral speed 1.
    if (!Live(*unit, AttrConstan::AttackSpeed, speed) || speed == 0.0f) return 1;
    float rate = 0;
    // The skill's rate is added, not multiplied: speed 1.2 with rate 0.3 gives 1.5.
    if (GetAttrValueBySkillAction(SkillAction::AnimSpeedRate, unit, skillId, rate)) return speed + rate;
    return speed;
}

bool UnitGeneralCalculation::GetCardBuffAttrValue(const std::shared_ptr<BaseUnit>& unit,
                                                  const std::shared_ptr<Card>& card, int attrId, float& attrValue,
                                                  bool isTriggerBuff, const AttackData& attackData) {
    attrValue = 0;
    if (!unit) return false;
    float a = 0;
    float b = 0;
    const bool hasA = unit->GetCardBuffAttrValue(card, attrId, a, isTriggerBuff, attackData);
    const bool hasB = unit->GetItemEventBuffAttrValue(attrId, b, attackData);
    // Each part counts only if its call reported a value, and one reported part is enough for the
    // method to answer true.
    if (hasA) attrValue += a;
    if (hasB) attrValue += b;
    return hasA || hasB;
}

bool UnitGeneralCalculation::GetItemEventBuffAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrId,
                                                       float& attrValue, const AttackData& attackData) {
    // Reads the item event part alone, without the card buffs that GetCardBuffAttrValue adds to
    // it.
    attrValue = 0;
    return unit && unit->GetItemEventBuffAttrValue(attrId, attrValue, attackData);
}

bool UnitGeneralCalculation::TriggerBuff(const std::shared_ptr<BaseUnit>& unit, int inputAttrName, float& outputValue,
                                         float inputValue, float defalutOutValue) {
    if (!unit) {
        // The default is what a null unit yields. ComputeDamgeData passes 0 for the damage
        // transfer, so without a victim nothing is transferred.
        outputValue = defalutOutValue;
        return false;
    }
    return unit->TriggerBuff(inputAttrName, outputValue, inputValue, defalutOutValue);
}

float UnitGeneralCalculation::GetAttrReCompute(const std::shared_ptr<BaseUnit>& attacker, int attrId, float attrValue,
                                               const AttackData& attackData, bool isTriggerBuff) {
    // Keeps the unmodified input, because the buff, inventory item and skill rates below all scale
    // this value and not the running result.
    const float v = attrValue;
    // Attributes that are not origin attributes come back untouched and unrounded.
    if (!attacker || !AttrConstan::IsOriginAttr(attrId)) return v;
    // This flag on the attacker switches off all modifiers for the two block attributes, the
    // buff's included.
    if ((attrId == AttrConstan::NextRoundDefensePhy || attrId == AttrConstan::DefensePhy) &&
        LiveOr0(*attacker, AttrConstan::AllowNotHasDefenesRate) > 0) {
        return v;
    }
    float a = v;
    // The buff's part stacks with the item or skill part below. With v = 10, buff rate 0.2 and add
    // 1, a is 13; skill rate 0.5 and add 2 then give 13 + 5 + 2 = 20.
    if (attackData.buffId > 0) {
        float rate = 0;
        float add = 0;
        GetAttrValueByBuffAction(BuffAction::EffectRate, attacker, attackData.buffId, rate);
        GetAttrValueByBuffAction(BuffAction::EffectAdd, attacker, attackData.buffId, add);
        a = v + v * rate + add;
    }
    // An item takes precedence over a skill. Once itemUuid is set the skill's modifiers are
    // skipped, even if no item is found for it.
    if (!attackData.itemUuid.empty()) {
        const auto* data = DataManager::Instance();
        const auto item = data ? data->GetInventoryItemAtRuntime(attackData.itemUuid) : nullptr;
        if (item && item->GetBaseItem()) {
            const int itemId = item->GetBaseItem()->Id;
            a += v * ItemActionOr0(attacker, ItemAction::EffectRate, itemId) +
                 ItemActionOr0(attacker, ItemAction::EffectAdd, itemId);
        }
        // This step works on the running result, so its rates also scale what the buff and the
        // inventory item added. It uses the itemId of the record, not the one looked up above.
        if (combat::IsCardGame()) a = ReComputeByCard(attacker, attrId, a, attackData, isTriggerBuff);
    } else if (attackData.skillId > 0) {
        float rate = 0;
        float add = 0;
        GetAttrValueBySkillAction(SkillAction::EffectRate, attacker, attackData.skillId, rate);
        GetAttrValueBySkillAction(SkillAction::EffectAdd, attacker, attackData.skillId, add);
        a += v * rate + add;
    }
    // Adds keep their sign on losses: v = -10 with only a buff add of 3 comes out as -7.
    return CommonUtil::Round(a, 0);
}

bool UnitGeneralCalculation::AddAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrName, float addValue) {
    if (!unit) return false;
    // No limit is applied here. Callers that need the minimum or maximum kept go through
    // SetAttrValueByMin or SetAttrValueByMax.
    unit->AddStatAttr(attrName, addValue);
    return true;
}

bool UnitGeneralCalculation::ReplaceAttrValue(const std::shared_ptr<BaseUnit>& unit, int attrName, float addValue) {
    if (!unit) return false;
    // addValue is the new value itself, not a difference, and no limit is checked.
    unit->ReplaceStatAttr(attrName, addValue);
    engine::Log::Info("{0} Replace {1} is {2}", unit->characterName, attrName, addValue);
    return true;
}

float UnitGeneralCalculation::SetAttrValueByMin(const std::shared_ptr<BaseUnit>& unit, int attrId, float inputAttrValue,
                                                int defalutMinValue, bool allowLimit) {
    // A wrong sign is logged but does not stop the call.
    if (inputAttrValue >= 0) engine::Log::Error("SetAttrValueByMin InputAttrValue Cann't >= 0");
    if (!unit) return 0;
    if (allowLimit && AttrConstan::IsLimitMinByAttrId(attrId)) {
        // The limits work on whole numbers, so the returned change is measured from the value
        // without its fraction.
        const int cur = attrId != 0 ? combat::Truncate(LiveOr0(*unit, attrId)) : 0;
        float minValue = 0;
        float maxValue = kMinSideDefaultMax;
        GetAttrValueByAttrAction(AttrAction::Min, unit, attrId, minValue, 0);
        GetAttrValueByAttrAction(AttrAction::Max, unit, attrId, maxValue, kMinSideDefaultMax);
        const float next = static_cast<float>(cur) + inputAttrValue;
        // The answer is the change that took place: 5 with an input of -8 and a minimum of 0 is
        // set to 0 and returns -5, not -8.
        if (next < minValue) {
            const int floor = combat::Truncate(std::max(minValue, static_cast<float>(defalutMinValue)));
            ReplaceAttrValue(unit, attrId, static_cast<float>(floor));
            return static_cast<float>(floor - cur);
        }
        const int maxWhole = combat::Truncate(maxValue);
        // A loss can still end above a maximum that has dropped meanwhile. At 50 with a maximum of
        // 40, an input of -5 sets 40 and returns -10.
        if (next > static_cast<float>(maxWhole)) {
            ReplaceAttrValue(unit, attrId, static_cast<float>(maxWhole));
            return static_cast<float>(maxWhole - cur);
        }
    }
    // Origin attributes change by whole numbers only; others, such as rates, keep their fraction.
    const float change =
        AttrConstan::IsOriginAttr(attrId) ? static_cast<float>(combat::Truncate(inputAttrValue)) : inputAttrValue;
    if (!AddAttrValue(unit, attrId, change)) return 0;
    return change;
}

float UnitGeneralCalculation::SetAttrValueByMax(const std::shared_ptr<BaseUnit>& unit, int attrId, float inputAttrValue,
                                                bool allowLimit) {
    if (inputAttrValue <= 0) engine::Log::Error("SetAttrValueByMax InputAttrValue Cann't <= 0");
    if (!unit) return 0;
    float maxValue = 0;
    // A cap applies only if the unit has a live Max entry; without one the value may grow freely.
    if (allowLimit && AttrConstan::IsOriginAttr(attrId) &&
        GetAttrValueByAttrAction(AttrAction::Max, unit, attrId, maxValue, 0)) {
        const int cur = combat::Truncate(LiveOr0(*unit, attrId));
        const int maxWhole = combat::Truncate(maxValue);
        // At 95 of 100 an input of 10 sets 100 and returns 5. A unit already above its maximum is
        // brought down to it, so the answer can be negative: 110 of 100 with an input of 5 returns
        // -10.
        if (static_cast<float>(cur) + inputAttrValue > static_cast<float>(maxWhole)) {
            ReplaceAttrValue(unit, attrId, static_cast<float>(maxWhole));
            return static_cast<float>(maxWhole - cur);
        }
    }
    const float change =
        AttrConstan::IsOriginAttr(attrId) ? static_cast<float>(combat::Truncate(inputAttrValue)) : inputAttrValue;
    if (!AddAttrValue(unit, attrId, change)) return 0;
    return change;
}
