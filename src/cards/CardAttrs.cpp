// The card attributes: live values with the card's layers, buffs and unit, base values from the skill record
// alone, and whether a unit can pay for the card.
#include <algorithm>

#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"

namespace {

using A = AttrConstan;

// The card attribute that reads 1 for each feature the card has.
struct FeatureAttr {
    int attrId;
    CardFeature feature;
};
constexpr FeatureAttr kFeatureAttrs[] = {
    {A::Card_IsExhaust, CardFeature::Exhaust},
    {A::Card_IsEthereal, CardFeature::Ethereal},
    {A::Card_IsLifeless, CardFeature::Lifeless},
    {A::Card_IsRetain, CardFeature::Retain},
    {A::Card_IsInnate, CardFeature::Innate},
    {A::Card_IsSpringBack, CardFeature::SpringBack},
    {A::Card_IsSummon, CardFeature::Summon},
    {A::Card_IsTrap, CardFeature::Trap},
    {A::Card_IsGain, CardFeature::Gain},
    {A::Card_IsDefense, CardFeature::Defense},
    {A::Card_IsCombinatorial, CardFeature::Combinatorial},
    {A::Card_IsThump, CardFeature::Thump},
    {A::Card_IsShape, CardFeature::Shape},
    {A::Card_IsTeleport, CardFeature::Teleport},
};

// Null when the id is no feature attribute. The pointer leads into the static table, so it stays
// valid after the call.
const FeatureAttr* FeatureOf(int attrId) {
    for (const auto& entry : kFeatureAttrs) {
        if (entry.attrId == attrId) return &entry;
    }
    return nullptr;
}

// Tells a missing entry from a stored 0. `value` is left alone when the id is missing, so callers
// preset it.
bool Entry(const AttrLayer& layer, int attrId, float& value) {
    const auto found = layer.find(attrId);
    if (found == layer.end()) return false;
    value = found->second;
    return true;
}

float EntryOr0(const AttrLayer& layer, int attrId) {
    float value = 0;
    Entry(layer, attrId, value);
    return value;
}

// Truncates one layer's entry on its own, before any summing: 0.6 in the battle layer and 0.6 in
// the round layer add 0 to a cost, not 1.
float TruncatedEntryOr0(const AttrLayer& layer, int attrId) {
    return static_cast<float>(combat::Truncate(EntryOr0(layer, attrId)));
}

// A missing unit reads 0, so the result can go straight into a sum. The channel lets Range read
// the same attribute in two ways and use the difference.
float LiveOr0(const std::shared_ptr<BaseUnit>& unit, int attrId, ValueChannel channel = ValueChannel::Stat) {
    float value = 0;
    if (unit) UnitGeneralCalculation::GetAttrValue(unit, attrId, value, 0, channel);
    return value;
}

// The index of the id in an effect list, or -1.
int IndexOf(const std::vector<int>& ids, int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

float ValueAt(const std::vector<float>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : 0.0f;
}

}  // namespace

namespace {

// Reads the card's attributes for one request: the owning unit and the record the calculations share.
class LiveValues {
public:
    // The owner is looked up once, from the card's unitObjId, and kept for the whole request. It
    // can be null, so code that dereferences it or needs it has to test it first.
    LiveValues(Card& card, AttackData& attackData, bool trigger)
        : card_(card), attackData_(attackData), trigger_(trigger), unit_(combat::FindUnit(card.unitObjId)) {}

    // Ids with a calculation of their own are answered in the switch; the rest are tried as a
    // feature and then as plain layer entries. False means the card has no such value, and `value`
    // is then 0.
    bool Read(int attrId, float& value) {
        value = 0;
        switch (attrId) {
            case A::Card_Id:
                return Is(static_cast<float>(card_.Id), value);
            case A::Card_Type:
                return Is(static_cast<float>(card_.CT), value);
            case A::Card_Rarity:
                return Is(static_cast<float>(card_.CR), value);
            case A::Card_Level:
                return Is(static_cast<float>(card_.SkLevel), value);
            case A::Card_CsValue:
                return Is(Cost(), value);
            case A::Card_Dmg:
                return Damage(value);
            case A::Card_Block:
                return Block(A::DefensePhy, value);
            case A::Card_NextBlock:
                return Block(A::NextRoundDefensePhy, value);
            case A::Card_Position:
                return Is(static_cast<float>(card_.EP), value);
            case A::Card_Range:
                return Is(Range(), value);
            case A::Card_IsMove:
                // A card of another type can still answer here through a layer entry stored under
                // this id.
                return card_.CT == CardType::Move ? Is(1, value) : Layers(attrId, value);
            case A::Card_ReduceCS:
                return Is(ReducedCost(), value);
            case A::Card_TargetsCount:
                return TargetsCount(value);
            case A::Card_Origin_CsValue:
                return Is(card_.skill ? static_cast<float>(card_.skill->CsAtrrValue) : 0, value);
            case A::Card_Dmg_Type:
                return DamageType(value);
            case A::Card_UseCount_InRound:
                return Is(Statistic(false), value);
            case A::Card_UseCount_InBattle:
                return Is(Statistic(true), value);
            case A::Card_Count_ById:
                // The count is kept as an attribute of the unit, under an id built from the card's
                // Id, so without a unit it reads 0.
                return Is(LiveOr0(unit_, A::GetCardCountInHand(card_.Id)), value);
            case A::Card_AttackCountByRound:
                return Is(Neighbours(CardType::Attack), value);
            case A::Card_SkillCountByRound:
                return Is(Neighbours(CardType::Skill), value);
            default:
                break;
        }
        // A feature the card has reads 1 whatever the layers hold. Without the feature the read
        // goes on to the layers, so an entry added under the same id can still give a value.
        if (const auto* feature = FeatureOf(attrId); feature && card_.IsHaveCardFeature(feature->feature)) {
            return Is(1, value);
        }
        return Layers(attrId, value);
    }

private:
    static bool Is(float result, float& value) {
        value = result;
        return true;
    }

    // The battle layer's entry plus the round layer's.
    bool Layers(int attrId, float& value) const {
        float battle = 0;
        float round = 0;
        const bool inBattle = Entry(card_.cardAttrForBattleDict, attrId, battle);
        const bool inRound = Entry(card_.cardAttrForRoundDict, attrId, round);
        // An entry in either layer is enough for true, even when the sum is 0: +2 for the battle
        // and -2 for the round give 0 and true.
        value = battle + round;
        return inBattle || inRound;
    }

    float CardBuffOr0(int attrId) const {
        float value = 0;
        // weak_from_this().lock() gives null for a card that no shared_ptr owns, where
        // shared_from_this() would throw.
        auto self = std::static_pointer_cast<Card>(card_.weak_from_this().lock());
        UnitGeneralCalculation::GetCardBuffAttrValue(unit_, self, attrId, value, trigger_, attackData_);
        return value;
    }

    float Recomputed(int attrId, float value) const {
        return UnitGeneralCalculation::GetAttrReCompute(unit_, attrId, value, attackData_, trigger_);
    }

    // The live cost: the skill's value, the card buffs and both layers are summed, then passed
    // through the unit's consume calculation and kept at 0 or above. With base 2, a card buff of
    // -1 and a round entry of -2 the sum handed on is -1. A skill without a cost attribute costs
    // 0.
    float Cost() const {
        const auto& skill = card_.skill;
        if (!skill || skill->CsAtrrName == 0) return 0;
        // A cost in another attribute and a cost-all value skip buffs, layers and clamping and are
        // answered just as the skill record holds them.
        if (skill->CsAtrrName != A::ActionPoint || A::IsCostAll(skill->CsAtrrValue)) {
            return static_cast<float>(skill->CsAtrrValue);
        }
        float sum = static_cast<float>(skill->CsAtrrValue) + CardBuffOr0(A::ActionPoint);
        sum += TruncatedEntryOr0(card_.cardAttrForBattleDict, A::ActionPoint);
        sum += TruncatedEntryOr0(card_.cardAttrForRoundDict, A::ActionPoint);
        const auto consumed =
            UnitGeneralCalculation::ComputeConsumeAttr(unit_, A::ActionPoint, sum, card_.itemUuid, 0, 0);
        return std::max(0.0f, consumed.attrValue);
    }

    // How much cheaper the card is now than its skill record says: base 2 and live 1 give 1. It is
    // negative when the card has become dearer, so base 1 and live 3 give -2.
    float ReducedCost() const {
        const auto& skill = card_.skill;
        if (!skill || skill->CsAtrrName == 0) return 0;
        // The nested cost read gets a record of its own with the trigger off, so it leaves the
        // caller's record alone. Cost never asks for the reduced cost, so the nesting ends after
        // one level.
        AttackData fresh;
        fresh.attackerId = card_.unitObjId;
        fresh.itemUuid = card_.itemUuid;
        float cost = 0;
        LiveValues(card_, fresh, false).Read(A::Card_CsValue, cost);
        return static_cast<float>(skill->CsAtrrValue) - cost;
    }

    // Previews the damage with no target: the skill's Use builds the entries, TransSkillData turns
    // them into ids and values for the record's hit index, and only the first pair goes through
    // the damage calculation. A skill of another kind, or one that yields no pair, has no damage
    // value and answers false.
    bool Damage(float& value) const {
        auto* damage = dynamic_cast<DamgeSkill*>(card_.skill.get());
        if (!damage) return false;
        const auto entries = damage->Use(unit_, nullptr, attackData_);
        std::vector<int> ids;
        std::vector<float> values;
        if (!entries || !UnitGeneralCalculation::TransSkillData(*entries, ids, values, attackData_.hitIndex) ||
            ids.empty() || values.empty()) {
            return false;
        }
        value = std::max(0.0f, UnitGeneralCalculation::GetDmgByType(unit_, ids[0], values[0], attackData_, trigger_));
        return true;
    }

    // The special-effect value of the id, recomputed, plus the layers' entries; false when the list lacks it.
    bool SpecialEffectBlock(const std::vector<int>& effects, const std::vector<float>& values, int attrId,
                            float& value) const {
        // An id in the list without a matching value counts as 0 before the recomputation; only an
        // id missing from the list makes this answer false and sends Block on to its next source.
        const int at = IndexOf(effects, attrId);
        if (at < 0) return false;
        value = Recomputed(attrId, ValueAt(values, at)) + EntryOr0(card_.cardAttrForBattleDict, attrId) +
                EntryOr0(card_.cardAttrForRoundDict, attrId);
        return true;
    }

    // The sources are tried in order and the first that knows the id wins. A damage skill looks in
    // its special effects, then the layers; a recovery skill in the entries of its Use, then for
    // DefensePhy alone in its special effects, then the layers; any other skill in the layers
    // only.
    bool Block(int attrId, float& value) const {
        if (auto* damage = dynamic_cast<DamgeSkill*>(card_.skill.get())) {
            if (damage->SpecialEffect.empty()) return false;
            if (SpecialEffectBlock(damage->SpecialEffect, damage->EffectValues, attrId, value)) return true;
            return Layers(attrId, value);
        }
        auto* recovery = dynamic_cast<RecoverySkill*>(card_.skill.get());
        if (!recovery) return Layers(attrId, value);
        const auto entries = recovery->Use(unit_, nullptr, attackData_);
        std::vector<int> ids;
        std::vector<float> values;
        const bool hasData = entries && UnitGeneralCalculation::TransSkillData(*entries, ids, values, -1);
        // The two lists may differ in length, so the loop stops at the shorter one. Entries ahead
        // of the match are recomputed too, with the same shared record and trigger flag.
        for (std::size_t i = 0; hasData && i < ids.size() && i < values.size(); ++i) {
            const float recomputed = Recomputed(ids[i], values[i]);
            if (ids[i] == attrId) {
                // The clamp comes before the truncation, so a block pushed below zero by debuffs
                // reads 0.
                value = static_cast<float>(combat::Truncate(std::max(0.0f, recomputed)));
                return true;
            }
        }
        if (attrId == A::DefensePhy &&
            SpecialEffectBlock(recovery->SpecialEffect, recovery->EffectValues, attrId, value)) {
            return true;
        }
        if (!hasData) return false;
        return Layers(attrId, value);
    }

    // The live radius. A move skill grows by what the unit's MoveSpeed has gained over its Attrs
    // channel: radius 3 with speed 5 against 4 gives 4. Other skills add the unit's range, the
    // card buffs and the truncated layer entries.
    float Range() const {
        const auto& skill = card_.skill;
        const float radius = skill ? static_cast<float>(skill->GetSkillRangeRadius()) : 0.0f;
        if (dynamic_cast<MoveSkill*>(skill.get())) {
            const float bonus = LiveOr0(unit_, A::MoveSpeed) - LiveOr0(unit_, A::MoveSpeed, ValueChannel::Attrs);
            return std::max(0.0f, radius + bonus);
        }
        float sum = radius + LiveOr0(unit_, A::Card_Range) + CardBuffOr0(A::Card_Range);
        sum += TruncatedEntryOr0(card_.cardAttrForBattleDict, A::Card_Range);
        sum += TruncatedEntryOr0(card_.cardAttrForRoundDict, A::Card_Range);
        // A skill with a reach of its own never drops below 1: radius 2 with -3 in changes gives
        // 1. A skill of radius 0 keeps the plain sum.
        if (radius > 0 && sum <= 0) return 1;
        return sum;
    }

    bool TargetsCount(float& value) const {
        if (!unit_ || !card_.skill) return false;
        // GetTargets takes the change of the radius, not the radius itself: a live range of 4 on a
        // skill of radius 3 passes 1.
        const int offset = combat::Truncate(Range() - static_cast<float>(card_.skill->GetSkillRangeRadius()));
        glm::vec3 position{0.0f};
        const auto targets = card_.skill->GetTargets(unit_, position, offset);
        // No target list counts as zero targets and is still a valid answer; only a missing unit
        // or skill makes the read fail.
        value = targets ? static_cast<float>(targets->size()) : 0.0f;
        return true;
    }

    bool DamageType(float& value) const {
        auto* damage = dynamic_cast<DamgeSkill*>(card_.skill.get());
        if (!damage || damage->DmgTypes.empty()) return false;
        value = static_cast<float>(damage->DmgTypes[0]);
        return true;
    }

    // Uses are looked up under the card's InstanceKey, for the whole battle or this round. Without
    // a running turn loop the count is 0.
    float Statistic(bool inBattle) const {
        auto* turnLoop = TurnBaseAnalyzeManager::Instance();
        float value = 0;
        if (!turnLoop) return value;
        if (inBattle) {
            turnLoop->GetAnalyzeDataInBattle(card_.unitObjId, card_.InstanceKey(), value, 0);
        } else {
            turnLoop->GetAnalyzeDataInThisRound(card_.unitObjId, card_.InstanceKey(), value, 0);
        }
        return value;
    }

    // The count is taken around this card's place in the hand, so `index` must be up to date when
    // it is read.
    float Neighbours(CardType ct) const {
        return static_cast<float>(CardManager::GetCardCountByRoundInHand(card_.unitObjId, card_.index, ct));
    }

    // References to the caller's card and record: the reader must not outlive the call that made
    // it, and whatever the calculations write to the record is seen by the caller.
    Card& card_;
    AttackData& attackData_;
    bool trigger_;
    std::shared_ptr<BaseUnit> unit_;
};

}  // namespace

bool Card::GetAttrValue(int attrId, float& attrValue, AttackData& attackData, bool trigger) {
    // The caller's record is changed: its item uuid becomes this card's before anything is
    // calculated. Code that still needs the old uuid has to pass a copy.
    attackData.itemUuid = itemUuid;
    return LiveValues(*this, attackData, trigger).Read(attrId, attrValue);
}

// Works in two stages. Attributes held by the card itself are answered first and need no skill;
// cost, damage, block and range then come from the skill record, without buffs or layers. On false
// `attrValue` is 0.
bool Card::GetOriginAttrValue(int attrId, float& attrValue, bool newSkill) {
    attrValue = 0;
    std::shared_ptr<BaseSkill> record = skill;
    // With `newSkill` the record is looked up again by skill id and level instead of using the one
    // the card holds. If that finds nothing, the attributes of the second stage answer false.
    if (newSkill) {
        auto* data = DataManager::Instance();
        record = data ? data->GetBaseSkillBySkillId(SkillId, SkLevel, false) : nullptr;
    }
    const auto set = [&attrValue](float value) {
        attrValue = value;
        return true;
    };
    switch (attrId) {
        case A::Card_Id:
            return set(static_cast<float>(Id));
        case A::Card_Type:
            return set(static_cast<float>(CT));
        case A::Card_Rarity:
            return set(static_cast<float>(CR));
        case A::Card_Level:
            return set(static_cast<float>(SkLevel));
        case A::Card_Position:
            return set(static_cast<float>(EP));
        case A::Card_Origin_CsValue:
            return set(skill ? static_cast<float>(skill->CsAtrrValue) : 0);
        case A::Card_IsMove:
            // `set` runs only when the test before it holds, so a false answer leaves the 0 from
            // the start.
            return CT == CardType::Move && set(1);
        default:
            break;
    }
    // A feature attribute is settled here either way; unlike the live read, layer entries do not
    // count.
    if (const auto* feature = FeatureOf(attrId)) return IsHaveCardFeature(feature->feature) && set(1);
    if (!record) return false;
    auto* damage = dynamic_cast<DamgeSkill*>(record.get());
    auto* recovery = dynamic_cast<RecoverySkill*>(record.get());
    switch (attrId) {
        case A::Card_CsValue:
            if (record->CsAtrrName == 0) return set(0);
            // Only action point costs have a base cost here; a cost in another attribute answers
            // false, while the live read returns its number.
            if (record->CsAtrrName != A::ActionPoint) return false;
            if (A::IsCostAll(record->CsAtrrValue)) return set(static_cast<float>(record->CsAtrrValue));
            return set(std::max(0.0f, static_cast<float>(record->CsAtrrValue)));
        case A::Card_Dmg:
            if (!damage) return false;
            return set(damage->DmgValues.empty() ? 0.0f : damage->DmgValues[0]);
        case A::Card_Block:
        case A::Card_NextBlock: {
            const int blockId = attrId == A::Card_Block ? A::DefensePhy : A::NextRoundDefensePhy;
            if (damage) {
                const int at = IndexOf(damage->SpecialEffect, blockId);
                return at >= 0 && set(ValueAt(damage->EffectValues, at));
            }
            if (recovery) {
                // A recovery skill that depends on a condition shows a base block of 0, as a valid
                // answer, whatever its value list says.
                if (recovery->ConditionId > 0) return set(0);
                const int at = IndexOf(recovery->AttrNames, blockId);
                return at >= 0 && set(ValueAt(recovery->ArttValues, at));
            }
            return false;
        }
        case A::Card_Range:
            return set(static_cast<float>(record->GetSkillRangeRadius()));
        case A::Card_Dmg_Type:
            return damage && !damage->DmgTypes.empty() && set(static_cast<float>(damage->DmgTypes[0]));
        default:
            return false;
    }
}

// Tests the needs first, then the price, and reports the first failure. It only compares; paying
// is left to the caller.
UseResult Card::CanUseCard(const std::shared_ptr<BaseUnit>& unit) {
    for (std::size_t i = 0; i < NeedAttrName.size() && i < NeedAttrValue.size(); ++i) {
        float live = 0;
        // A needed attribute that cannot be read does not block the card; only a value that was
        // read and is too low does. Needs without a paired value are skipped.
        if (UnitGeneralCalculation::GetAttrValue(unit, NeedAttrName[i], live, 0) &&
            live < static_cast<float>(NeedAttrValue[i])) {
            return UseResult::Fail_NeedNotEnough;
        }
    }
    if (!skill || skill->CsAtrrName == 0) return UseResult::Allow_Use;
    float cost = 0;
    // Action points use the card's own live cost, with card buffs and layers; any other attribute
    // takes the record's value through the unit's consume calculation alone.
    if (skill->CsAtrrName == A::ActionPoint) {
        AttackData record;
        GetAttrValue(A::Card_CsValue, cost, record, false);
    } else {
        cost = UnitGeneralCalculation::ComputeConsumeAttr(unit, skill->CsAtrrName,
                                                          static_cast<float>(skill->CsAtrrValue), itemUuid, 0, 0)
                   .attrValue;
    }
    float live = 0;
    // A unit that lacks the attribute to pay with gets its own result, distinct from having too
    // little of it.
    if (!UnitGeneralCalculation::GetAttrValue(unit, skill->CsAtrrName, live, 0)) return UseResult::Fail_Unknow;
    // The cost is truncated before the comparison, so a fractional cost of 1.5 can be met with 1.
    if (live < static_cast<float>(combat::Truncate(cost))) return UseResult::Fail_CsNotEnough;
    return UseResult::Allow_Use;
}
