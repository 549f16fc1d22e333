/*
 * Runs buffs whose AttrNames and AttrValues act as a table of special effects: damage, collision
 * state, stun, exchanging or balancing HP and SP, and converting damage types. Buffs without
 * CodeTrigger try their effects in Init and on each Update through TryTrigger. Those with
 * CodeTrigger stay idle until AttackDmgTransTo or BeDmgTransTo asks them to convert a hit. Both
 * routes pass AllowTrigger, which also pays the buff's cost, so it must not be called as a mere
 * query. Over ends the stun and settles HP and SP again after the base class has finished its own
 * ending.
 */
#include <array>
#include <utility>

#include "actors/PublicDataManager.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CheckCondition.h"
#include "combat/CombatMath.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

constexpr int kCollisionState = 9102;
// The two bases are added to a damage type to form the key looked up in AttrNames: 20000 + 902
// means key 20902, whose value is the share converted into type 902.
constexpr int kAttackDmgToBase = 20000;
constexpr int kBeDmgToBase = 30000;
constexpr int kMaxSP = 1010301;
// The damage types a special buff can convert into, in the order they are searched.
constexpr std::array<int, 15> kConvertedTypes{902, 903, 904, 905, 906, 941, 942, 943,
                                              944, 945, 946, 947, 948, 949, 991};

// The lookup's success flag is dropped, so an attribute it doesn't write reads as 0 and callers
// can't tell it from a real zero.
float LiveValue(const std::shared_ptr<BaseUnit>& unit, int attr) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unit, attr, value, 0, ValueChannel::Stat);
    return value;
}

void AddEntry(AttackData& record, int attr, float value) {
    record.skillEffectAttrs.push_back(attr);
    record.skillEffectValues.push_back(value);
}

}  // namespace

std::shared_ptr<BaseBuff> SpecialBuff::DeepClone() const {
    auto copy = std::make_shared<SpecialBuff>(*this);
    copy->TempDataClear();
    // Immunity is found out anew by each copy; a flag carried over would suppress the stun on a
    // unit that isn't immune.
    copy->isImStun = false;
    return copy;
}

void SpecialBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                       const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    if (HasEnded()) return;
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("Buff [{0}] 的参数数数量不一致", Id);
        return;
    }
    // Buffs triggered by code must not spend their cost or a trigger here; they wait for a damage
    // conversion.
    if (CodeTrigger) return;
    ReactionScope reaction(*this);
    TryTrigger();
}

void SpecialBuff::Update(float deltaTime) {
    durTime += deltaTime;
    // Tried on every update, so the pacing rests entirely on AllowTrigger.
    if (!CodeTrigger) TryTrigger();
}

bool SpecialBuff::GetSpecialValue(int inputSpecialName, float& outSpecialValue) const {
    return PairedValue(AttrNames, AttrValues, inputSpecialName, outSpecialValue);
}

// Checks run from free to costly: the base limits, the owner, the condition, and payment last, so
// a refused trigger consumes nothing. True means the cost, if there is one, has already been
// taken.
bool SpecialBuff::AllowTrigger() {
    if (!BaseBuff::AllowTrigger()) return false;
    const auto owner = Owner();
    if (!owner) return false;
    if (ConditionId != 0) {
        auto* data = DataManager::Instance();
        const auto condition = data ? data->GetAttrConditionById(ConditionId) : nullptr;
        if (!condition) {
            engine::Log::Error("Buff[{0}]'s Condition [{1}] can not found", Id, ConditionId);
            return false;
        }
        float result = 0;
        if (!condition->IsSuccess(unitObjId, releaseObjId, result, AttackData{})) return false;
    }
    const SkillData cost = UnitGeneralCalculation::ComputeConsumeAttr(owner, CsAtrrName, CsAtrrValue, "", 0, Id);
    // The cost is cut to a whole number, so 2.9 charges 2 and 0.5 becomes 0, which makes the
    // trigger free.
    const int amount = combat::Truncate(cost.attrValue);
    float have = 0;
    // No cost attribute, no positive amount, or a unit for which the attribute lookup fails all
    // mean there is nothing to pay, and the trigger is allowed.
    if (cost.attrName <= 0 || amount <= 0 ||
        !UnitGeneralCalculation::GetAttrValue(owner, cost.attrName, have, 0, ValueChannel::Stat)) {
        return true;
    }
    // Owning exactly the amount is enough: 5 held against a cost of 5 leaves 0.
    if (have >= static_cast<float>(amount)) {
        UnitGeneralCalculation::ConsumeAttr(unitObjId, cost.attrName, -static_cast<float>(amount), true);
        return true;
    }
    engine::Log::Error("buffId is [{0}],Buff need consum [{1}] [{2}],but unit only has [{3}] attr", Id, amount,
                       cost.attrName, have);
    return false;
}

// Applies every effect found in the table, in a fixed order. The exchange comes before the
// balance, and the balance reads live values, so it works on HP and SP as the exchange left them.
// A buff that holds none of these entries doesn't report a trigger.
void SpecialBuff::TryTrigger() {
    if (!AllowTrigger()) return;
    const auto keepAlive = shared_from_this();
    const AttackData record = CreateAttackData(*this, AttackData{}, releaseObjId, unitObjId, 0);
    bool acted = TriggerDamge(record);
    float value = 0;
    if (GetSpecialValue(kCollisionState, value)) {
        PublicDataManager::MomoSetSpecialValue(record, unitObjId, kCollisionState, value);
        acted = true;
    }
    if (GetSpecialValue(AttrConstan::Stun, value)) {
        if (LiveValue(Owner(), AttrConstan::ImStun) > 0) {
            // Once immunity has been seen, the flag stays set for the life of this copy: later
            // triggers no longer apply the stun, and Over doesn't send the unit to idle.
            isImStun = true;
        } else if (!isImStun) {
            PublicDataManager::MomoSetSpecialValue(record, unitObjId, AttrConstan::Stun, value);
        }
        acted = true;
    }
    float share = 0;
    const bool exchanges = GetSpecialValue(AttrConstan::ExchangeByHS, share);
    if (exchanges) ExchangeHS(share, record);
    const bool balances = GetSpecialValue(AttrConstan::BalanceHS, value);
    if (balances) {
        const auto owner = Owner();
        float maxHP = 0;
        float maxSP = 0;
        UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction::Max, owner, AttrConstan::HP, maxHP, 0);
        UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction::Max, owner, AttrConstan::SP, maxSP, 0);
        const float hp = LiveValue(owner, AttrConstan::HP);
        const float sp = LiveValue(owner, AttrConstan::SP);
        // With HP 90 of 100 and SP 20 of 60, mean is 80 and current is 55. The entries are then
        // -20 for maximum HP, +20 for maximum SP, -25 for HP (counted from 80, not 90) and +35 for
        // SP.
        const auto mean = static_cast<float>(combat::Truncate((maxHP + maxSP) * 0.5f));
        const auto current = static_cast<float>(combat::Truncate((hp + sp) * 0.5f));
        // Lowering the maximum first pulls HP down to it; the HP entry, resolved after it, starts from there so
        // that HP still lands on the mean.
        const float hpAfterMaxima = mean < maxHP && hp > mean ? mean : hp;
        AttackData balance = record;
        AddEntry(balance, AttrConstan::MaxHP, mean - maxHP);
        AddEntry(balance, kMaxSP, mean - maxSP);
        AddEntry(balance, AttrConstan::HP, current - hpAfterMaxima);
        AddEntry(balance, AttrConstan::SP, current - sp);
        AttackData resolved = UnitGeneralCalculation::ComputeAttrData(std::move(balance), 0, true, false, false);
        // Only the maxima are taken back at the end; HP and SP stay where the balance put them.
        AttackData maxima = resolved;
        maxima.effectTargetAttrs.clear();
        maxima.effectTargetValues.clear();
        for (std::size_t i = 0; i < resolved.effectTargetAttrs.size() && i < resolved.effectTargetValues.size(); ++i) {
            const int attr = resolved.effectTargetAttrs[i];
            if (attr != AttrConstan::MaxHP && attr != kMaxSP) continue;
            maxima.effectTargetAttrs.push_back(attr);
            maxima.effectTargetValues.push_back(resolved.effectTargetValues[i]);
        }
        AddTempData(maxima);
    }
    if (acted || exchanges || balances) TriggerSuccess();
}

// Moves a share of each pool into the other. HP 100, SP 40 and share 0.5 give a = 20 and b = 50,
// so HP changes by -30 and SP by +30; the requested changes cancel out. With share 1 the two
// values swap, and a second call swaps them back. Both pools are read before either is changed.
void SpecialBuff::ExchangeHS(float share, const AttackData& record) {
    const auto owner = Owner();
    const float hp = LiveValue(owner, AttrConstan::HP);
    const float sp = LiveValue(owner, AttrConstan::SP);
    const auto a = static_cast<float>(combat::Truncate(share * sp));
    const auto b = static_cast<float>(combat::Truncate(hp * share));
    AttackData exchange = record;
    AddEntry(exchange, AttrConstan::HP, a - b);
    AddEntry(exchange, AttrConstan::SP, b - a);
    UnitGeneralCalculation::ComputeAttrData(std::move(exchange), 0, true, false, false);
}

// Gathers the damage entries of the table into one record and resolves them together. False tells
// TryTrigger that the table held none.
bool SpecialBuff::TriggerDamge(const AttackData& attackData) {
    AttackData record = CreateAttackData(*this, attackData, releaseObjId, unitObjId, 0);
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        if (AttrConstan::AttrIsDamage(AttrNames[i])) AddEntry(record, AttrNames[i], AttrValues[i]);
    }
    if (record.skillEffectAttrs.empty()) return false;
    ResolveDamage(std::move(record));
    return true;
}

bool SpecialBuff::AttackDmgTransTo(int inputAttrName, float inputAttrValue, OutputResult& outputResult) {
    return DmgTransTo(kAttackDmgToBase, inputAttrName, inputAttrValue, outputResult);
}

bool SpecialBuff::BeDmgTransTo(int inputAttrName, float inputAttrValue, OutputResult& outputResult) {
    return DmgTransTo(kBeDmgToBase, inputAttrName, inputAttrValue, outputResult);
}

bool SpecialBuff::DmgTransTo(int specialBase, int inputAttrName, float inputAttrValue, OutputResult& outputResult) {
    outputResult = {};
    // AllowTrigger stands last because it pays the cost: a hit that isn't damage, or a buff not
    // driven by code, is turned away before anything is spent.
    if (!CodeTrigger || !AttrConstan::AttrIsDamage(inputAttrName) || !AllowTrigger()) return false;
    int newType = 0;
    float share = 0;
    // The first match in the order of kConvertedTypes wins, whatever the order in AttrNames; one
    // conversion per call.
    for (const int type : kConvertedTypes) {
        if (GetSpecialValue(specialBase + type, share)) {
            newType = type;
            break;
        }
    }
    if (newType == 0) return false;
    outputResult.success = true;
    // A share of 1 or more replaces the type and scales the hit: 1.2 on 100 gives 120 of the new
    // type. Below 1 the hit is split: 0.3 on 100 leaves 70 of the old type and adds 30 of the new.
    if (share >= 1) {
        outputResult.outputNames = {newType};
        outputResult.outputValues = {share * inputAttrValue};
    } else {
        outputResult.outputNames = {inputAttrName, newType};
        outputResult.outputValues = {(1 - share) * inputAttrValue, share * inputAttrValue};
    }
    TriggerAssets();
    TriggerSuccess();
    return true;
}

void SpecialBuff::Over(bool) {
    const auto keepAlive = shared_from_this();
    // The base ending runs first, so the maxima read below are those that hold after it. The
    // argument is ignored and true is passed on.
    BaseBuff::Over(true);
    float value = 0;
    if (GetSpecialValue(AttrConstan::Stun, value) && !isImStun) PublicDataManager::MomoToIdle(unitObjId);
    const auto owner = Owner();
    if (!owner) return;
    const AttackData record = CreateAttackData(*this, AttackData{}, releaseObjId, unitObjId, 0);
    float share = 0;
    const bool exchanges = GetSpecialValue(AttrConstan::ExchangeByHS, share);
    if (exchanges) ExchangeHS(share, record);
    if (!GetSpecialValue(AttrConstan::BalanceHS, value)) return;
    float maxHP = 0;
    float maxSP = 0;
    UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction::Max, owner, AttrConstan::HP, maxHP, 0);
    UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction::Max, owner, AttrConstan::SP, maxSP, 0);
    const float hp = LiveValue(owner, AttrConstan::HP);
    const float sp = LiveValue(owner, AttrConstan::SP);
    AttackData back = record;
    // Both pools lie below their maxima, so there is no excess to trim or move.
    if (hp < maxHP && sp < maxSP) return;
    if (hp > maxHP && sp > maxSP) {
        AddEntry(back, AttrConstan::SP, maxSP - sp);
        AddEntry(back, AttrConstan::HP, maxHP - hp);
    } else if (sp > maxSP && hp < maxHP) {
        // Excess in one pool is moved to the other. With SP 80 of 60 and HP 50 of 100, SP changes
        // by -20 and HP by +20. The next branch does the same in the other direction.
        AddEntry(back, AttrConstan::SP, maxSP - sp);
        AddEntry(back, AttrConstan::HP, sp - maxSP);
    } else if (hp > maxHP && sp < maxSP) {
        AddEntry(back, AttrConstan::HP, maxHP - hp);
        AddEntry(back, AttrConstan::SP, hp - maxHP);
    } else {
        if (exchanges) ExchangeHS(share, record);
        return;
    }
    UnitGeneralCalculation::ComputeAttrData(std::move(back), 0, true, false, false);
}
