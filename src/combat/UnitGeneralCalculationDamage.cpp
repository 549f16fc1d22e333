// The damage road of one hit: the skill's entries, the attacker's conversion and critical roll, the attacker's
// modifiers by damage type, the victim's conversion, defence (the card game's block), damage-taken modifiers,
// immunities and transfer, and the HP or SP loss with the kill and powerless checks.
#include <algorithm>
#include <ranges>

#include "actors/PublicDataManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/DataManager.h"
#include "data/LanguageData.h"
#include "engine/core/log.h"

namespace {

// Share of each entry left when an obstacle is in the way: 40 becomes 20.
constexpr float kObstructedShare = 0.5f;
// Weight of one attacker level in the divisor of the critical chance, so the same rating is worth
// less at a higher level.
constexpr float kCritLevelTerm = 200.0f;
// Keeps the critical chance below one half, however high a positive rating grows.
constexpr float kCritChanceFactor = 0.5f;
// Part of the physical defence that also protects against the other types of the physical range in
// ComputeDef.
constexpr float kPhysicalShare = 0.35f;
// The same for the magic range.
constexpr float kMagicShare = 0.25f;
// Enemies whose EnemyType has this value do not count as survivors in KillUnit.
constexpr int kSummonEnemyType = 11;

float LiveOr0(const std::shared_ptr<BaseUnit>& unit, int id) {
    if (!unit) return 0;
    const auto found = unit->statAttrDict.find(id);
    return found == unit->statAttrDict.end() ? 0.0f : found->second;
}

// Tells a stored 0 from a missing entry. The immunities and CertainlyCritical need this, since
// their presence alone can decide.
bool HasLive(const std::shared_ptr<BaseUnit>& unit, int id, float& value) {
    value = 0;
    if (!unit) return false;
    const auto found = unit->statAttrDict.find(id);
    if (found == unit->statAttrDict.end()) return false;
    value = found->second;
    return true;
}

int ActionId(AttrAction action, int attrId) {
    int id = 0;
    AttrConstan::ActionByAttr(action, attrId, id);
    return id;
}

float Rate(const std::shared_ptr<BaseUnit>& unit, int attrId) {
    return LiveOr0(unit, ActionId(AttrAction::Rate, attrId));
}
float Add(const std::shared_ptr<BaseUnit>& unit, int attrId) {
    return LiveOr0(unit, ActionId(AttrAction::Add, attrId));
}

// A unit's name for the damage lines; nothing to build when those lines are dropped.
std::string NameOf(const std::shared_ptr<BaseUnit>& unit, int id) {
    if (engine::Log::MinimumLevel() > engine::LogLevel::Info) return {};
    return unit ? unit->GetRoleName() : std::to_string(id);
}

std::shared_ptr<BaseItem> InventoryItemOf(const std::string& itemUuid) {
    const auto* data = DataManager::Instance();
    // Callers read null as an item without modifiers, whether the uuid was empty, unknown or
    // without a base item.
    const auto item = (data && !itemUuid.empty()) ? data->GetInventoryItemAtRuntime(itemUuid) : nullptr;
    return item ? item->GetBaseItem() : nullptr;
}

float ItemActionOr0(const std::shared_ptr<BaseUnit>& unit, ItemAction action, int itemId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValueByItemAction(action, unit, itemId, value);
    return value;
}

float SkillActionOr0(const std::shared_ptr<BaseUnit>& unit, SkillAction action, int skillId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValueBySkillAction(action, unit, skillId, value);
    return value;
}

// The damage-type map of a conversion: it sums by type and lists types in insertion order, where a type that
// cancels out leaves its place to the next new type.
class ConversionSums {
public:
    void Add(int type, float value) {
        // Zero amounts never open a slot, so a type with no damage is missing from the output.
        if (value == 0.0f) return;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].used || slots_[i].type != type) continue;
            slots_[i].value += value;
            // A type that cancels out frees its slot. After type 1 with 5, type 2 with 3 and type
            // 1 with -5, a new type 4 takes the first slot and is listed before type 2.
            if (slots_[i].value == 0.0f) {
                slots_[i].used = false;
                free_.push_back(i);
            }
            return;
        }
        // The slot freed last is refilled first. The order matters because ResolveEntries handles
        // the entries in the order they are listed.
        if (!free_.empty()) {
            slots_[free_.back()] = {type, value, true};
            free_.pop_back();
            return;
        }
        slots_.push_back({type, value, true});
    }
    void Output(std::vector<int>& types, std::vector<float>& values) const {
        types.clear();
        values.clear();
        for (const auto& slot : slots_) {
            // Freed slots stay in the vector and have to be skipped here.
            if (!slot.used) continue;
            types.push_back(slot.type);
            values.push_back(slot.value);
        }
    }

private:
    struct Slot {
        int type = 0;
        float value = 0;
        bool used = false;
    };
    std::vector<Slot> slots_;
    // Holds the indices of the slots whose used flag is off. Both must change together, or a live
    // type would be overwritten.
    std::vector<std::size_t> free_;
};

template <class Convert>
bool DmgTypeTransTo(const std::shared_ptr<BaseUnit>& unit, const std::vector<int>& dmgTypes,
                    const std::vector<float>& dmgValues, std::vector<int>& outDmgTypes,
                    std::vector<float>& outDmgValues, Convert convert) {
    // Without a unit there is nothing to convert with, so the lists pass through unchanged.
    if (!unit) {
        outDmgTypes = dmgTypes;
        outDmgValues = dmgValues;
        return true;
    }
    if (dmgTypes.empty() || dmgValues.empty()) {
        outDmgTypes.clear();
        outDmgValues.clear();
        return false;
    }
    ConversionSums sums;
    const std::size_t count = std::min(dmgTypes.size(), dmgValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        const OutputResult result = convert(*unit, dmgTypes[i], dmgValues[i]);
        // An entry the unit does not convert keeps its type. A converted one is replaced by its
        // pairs, and equal types from different entries merge in the sums.
        if (!result.success) {
            sums.Add(dmgTypes[i], dmgValues[i]);
            continue;
        }
        const std::size_t pairs = std::min(result.outputNames.size(), result.outputValues.size());
        for (std::size_t p = 0; p < pairs; ++p)
            sums.Add(result.outputNames[p], result.outputValues[p]);
    }
    sums.Output(outDmgTypes, outDmgValues);
    return true;
}

std::string TextOf(int id) {
    const auto* data = DataManager::Instance();
    const TextInfo* text = nullptr;
    if (!data || !data->GetTextInfo(id, AttrConstan::Type_Sundry, text) || !text) return {};
    return text->Name;
}

// Totals of one damage resolution over its entries.
struct DamageSums {
    // Damage after the attacker's modifiers and before any defence.
    float raw = 0;
    float absorbed = 0;
    // Adds up only positive entries, so a negative one cannot offset the damage of another type.
    float final = 0;
    // The part taken off by an active block, apart from what defence absorbed.
    float block = 0;
    // Set when the attacker's modifiers, rounding included, lowered at least one entry.
    bool reduced = false;
};

// Turns the victim's converted entries into the damage that gets through, entry by entry.
DamageSums ResolveEntries(AttackData& attackData, const std::shared_ptr<BaseUnit>& attacker,
                          const std::shared_ptr<BaseUnit>& victim, bool direct) {
    DamageSums sums;
    std::vector<int> types;
    std::vector<float> values;
    UnitGeneralCalculation::BeDmgTypeTransTo(victim, attackData.skillEffectAttrs, attackData.skillEffectValues, types,
                                             values);
    // If the conversion leaves nothing, the totals stay 0 and attackHit is not set here.
    if (types.empty() || values.empty()) return sums;
    attackData.attackHit = true;
    const bool cardGame = combat::IsCardGame();
    const float onlyOne = LiveOr0(victim, AttrConstan::OnlyTakeOneDmg);
    const float blockShare = LiveOr0(victim, AttrConstan::DefOfBlock);
    const bool self = attackData.attackerId == attackData.victimerId;
    const std::string victimName = NameOf(victim, attackData.victimerId);
    const std::string attackerName = NameOf(attacker, attackData.attackerId);
    const std::size_t count = std::min(types.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int t = types[i];
        float c = values[i];
        if (c > 0 && !direct) {
            // GetDmgByType writes an itemId into the record it gets, so it works on a copy and the
            // real record keeps its own.
            AttackData copy = attackData;
            const float d = UnitGeneralCalculation::GetDmgByType(attacker, t, c, copy, true);
            if (c > d) sums.reduced = true;
            c = d;
        }
        // The cap comes before defence, so defence can still absorb the single point.
        if (c > 1 && onlyOne > 0) c = 1;
        float def = UnitGeneralCalculation::ComputeDef(victim, t);
        if (cardGame) {
            // In the card game one block value answers all types except pure damage, which passes
            // it entirely.
            def = t == AttrConstan::DmgPure ? 0.0f : UnitGeneralCalculation::ComputeDefByGameTypeCard(victim);
        }
        // Splits the entry: damage 10 against defence 4 gives 4 absorbed and a rest of 6.
        const float absorbed = std::min(c, def);
        const float rest = c >= def ? c - def : 0.0f;
        int takenId = 0;
        const bool typed = AttrConstan::GetBeDmgByDmgType(t, takenId);
        const float addT = typed ? Add(victim, takenId) : 0.0f;
        const float rateT = typed ? Rate(victim, takenId) : 0.0f;
        // If the type's own damage-taken id is already the general one, the general terms are
        // zeroed so that they do not count twice.
        const bool general = takenId == AttrConstan::BeDmg;
        const float addAll = general ? 0.0f : Add(victim, AttrConstan::BeDmg);
        const float rateAll = general ? 0.0f : Rate(victim, AttrConstan::BeDmg);
        const float fromSelf = self ? LiveOr0(victim, ActionId(AttrAction::FromSelf, AttrConstan::BeDmg)) : 0.0f;
        float m = 0;
        if (!attackData.block) {
            // The rates are summed and scale only the rest, while the adds go in whole: a rest of
            // 6 with a general add of 1 and rate 0.5 gives 6 + 1 + 3 = 10.
            m = rest + addAll + addT + rest * (rateAll + rateT + fromSelf);
            if (m > 0)
                engine::Log::Info("[{0}] got [{2}] damage from [{1}], type is [{3}]", victimName, attackerName, m, t);
        } else {
            // The blocked share comes off before the rates apply: a rest of 10 with a share of 0.6
            // leaves 4 and books 6 in sums.block.
            const float r = rest - blockShare * rest;
            m = r + addAll + addT + r * (rateAll + rateT + fromSelf);
            sums.block += blockShare * rest;
            if (m > 0) {
                engine::Log::Info("[{0}] got [{2}] damage from [{1}], type is [{3}], reduce [{4}] SP", victimName,
                                  attackerName, m, t, m);
            }
        }
        values[i] = m;
        sums.raw += c;
        sums.absorbed += absorbed;
        if (m > 0) sums.final += m;
    }
    // From here on the record holds the victim's converted types and what each entry did, no
    // longer the attacker's entries.
    attackData.skillEffectAttrs = std::move(types);
    attackData.skillEffectValues = std::move(values);
    return sums;
}

// Immunities that leave the victim untouched; answers whether the record is done.
bool IsImmune(AttackData& attackData, const std::shared_ptr<BaseUnit>& victim, const DamageSums& sums) {
    float limit = 0;
    // A value above 0 means immunity here. The figures are filled in on the spot because the
    // caller returns at once and skips its own bookkeeping.
    if (LiveOr0(victim, AttrConstan::AllowBeDamage) > 0) {
        attackData.attackerDmg = combat::Truncate(sums.raw);
        attackData.victimerBlockDmg = combat::Truncate(sums.absorbed);
        attackData.breakPhyBlock = sums.absorbed > 0;
        UnitGeneralCalculation::TriggrEventBuff(victim, AttrConstan::Event_ImmunityDamage, attackData);
        UnitGeneralCalculation::AnalyzeDataDataAttackData(attackData);
        return true;
    }
    // The presence of the entry is enough and its value is not used. A critical hit or a record
    // with tempSave set gets past it.
    if (!attackData.tempSave && !attackData.critical && HasLive(victim, AttrConstan::ImDmgByNotCrit, limit))
        return true;
    // Both limits are compared with the total of the hit and are strict: with a high limit of 50,
    // 51 is stopped and 50 goes through; with a low limit of 5, 4 is stopped and 5 goes through.
    if (HasLive(victim, AttrConstan::ImDmgByHigh, limit) && sums.final > limit) return true;
    if (HasLive(victim, AttrConstan::ImDmgByLow, limit) && sums.final < limit) return true;
    return false;
}

}  // namespace

// ---- Entries and conversions

bool UnitGeneralCalculation::TransSkillData(const std::vector<SkillData>& skillDatas, std::vector<int>& attrNames,
                                            std::vector<float>& attrValues, int hitIndex) {
    attrNames.clear();
    attrValues.clear();
    if (skillDatas.empty()) return false;
    // The index -1 means the whole list with fractions kept; any other index selects a single
    // entry.
    if (hitIndex == -1) {
        for (const auto& data : skillDatas) {
            attrNames.push_back(data.attrName);
            attrValues.push_back(data.attrValue);
        }
        return true;
    }
    // An index outside the list falls back to the first entry, so a hit beyond the skill's last
    // entry still has a value: index 5 of 3 entries reads entry 0.
    const std::size_t index = (hitIndex < 0 || static_cast<std::size_t>(hitIndex) >= skillDatas.size())
                                  ? 0
                                  : static_cast<std::size_t>(hitIndex);
    attrNames.push_back(skillDatas[index].attrName);
    // A single hit is cut to a whole number, unlike the full list above.
    attrValues.push_back(static_cast<float>(combat::Truncate(skillDatas[index].attrValue)));
    return true;
}

bool UnitGeneralCalculation::AttackDmgTypeTransTo(const std::shared_ptr<BaseUnit>& attacker,
                                                  const std::vector<int>& dmgTypes, const std::vector<float>& dmgValues,
                                                  std::vector<int>& outDmgTypes, std::vector<float>& outDmgValues) {
    return DmgTypeTransTo(attacker, dmgTypes, dmgValues, outDmgTypes, outDmgValues,
                          [](BaseUnit& unit, int type, float value) { return unit.AttackDmgTransTo(type, value); });
}

bool UnitGeneralCalculation::BeDmgTypeTransTo(const std::shared_ptr<BaseUnit>& victimer,
                                              const std::vector<int>& dmgTypes, const std::vector<float>& dmgValues,
                                              std::vector<int>& outDmgTypes, std::vector<float>& outDmgValues) {
    return DmgTypeTransTo(victimer, dmgTypes, dmgValues, outDmgTypes, outDmgValues,
                          [](BaseUnit& unit, int type, float value) { return unit.BeDmgTransTo(type, value); });
}

// ---- Critical hits

bool UnitGeneralCalculation::GetCriticalRate(const std::shared_ptr<BaseUnit>& attacker, float& criticalDamageRate,
                                             const std::string& itemUuid, int skillId) {
    // Reset first, so a caller that ignores the answer multiplies by 0 and adds nothing.
    criticalDamageRate = 0;
    if (combat::IsCardGame()) return false;
    float bonusChance = 0;
    float bonusMultiple = 0;
    // Item and skill bonuses exclude each other: with an itemUuid set, the skill's bonuses are not
    // read even if the item is not found.
    if (!itemUuid.empty()) {
        if (const auto item = InventoryItemOf(itemUuid)) {
            bonusChance = ItemActionOr0(attacker, ItemAction::CritChance, item->Id);
            bonusMultiple = ItemActionOr0(attacker, ItemAction::CritMultiple, item->Id);
        }
    } else if (skillId > 0) {
        bonusChance = SkillActionOr0(attacker, SkillAction::CritChance, skillId);
        bonusMultiple = SkillActionOr0(attacker, SkillAction::CritMultiple, skillId);
    }
    float certain = 0;
    // Having the entry at all makes the hit critical, without a roll.
    bool critical = HasLive(attacker, AttrConstan::CertainlyCritical, certain);
    if (!critical) {
        const float crit = LiveOr0(attacker, AttrConstan::Critical) + bonusChance;
        // A rating of 300 at level 1 gives 300 / (300 + 200 + 1) * 0.5, about 0.299. The 1 in the
        // divisor prevents a division by zero when rating and level are both 0.
        const float chance =
            crit / (crit + LiveOr0(attacker, AttrConstan::Level) * kCritLevelTerm + 1) * kCritChanceFactor;
        const int roll = CommonUtil::Random(1, 101);
        // The chance is scaled to the range of the roll: at 0.299 a roll of 29 is critical and a
        // roll of 30 is not.
        critical = chance * 100 >= static_cast<float>(roll);
        engine::Log::Info("ItemId:[{0}], SkillId:[{1}], RealCritcalChance Is [{2}]", itemUuid, skillId, chance);
    }
    engine::Log::Info("ItemId:[{0}], SkillId:[{1}], isCritical Is [{2}]", itemUuid, skillId, critical);
    if (critical) {
        // The result is the extra share on top of the hit, not a full factor: 0.5 * (1 + 0.2) +
        // 0.1 + 0.3 = 1.0 doubles the damage.
        criticalDamageRate = LiveOr0(attacker, AttrConstan::MultipleByCriticalHit) *
                                 (1 + Rate(attacker, AttrConstan::MultipleByCriticalHit)) +
                             Add(attacker, AttrConstan::MultipleByCriticalHit) + bonusMultiple;
    }
    return critical;
}

float UnitGeneralCalculation::ComputeCriticalDamage(const std::shared_ptr<BaseUnit>& unit, int dmgType,
                                                    const std::string& itemUuid, int skillId) {
    float extra = 0;
    if (!itemUuid.empty()) {
        if (const auto item = InventoryItemOf(itemUuid)) extra = ItemActionOr0(unit, ItemAction::CritDmgAdd, item->Id);
    } else if (skillId > 0) {
        extra = SkillActionOr0(unit, SkillAction::DmgAdd, skillId);
    }
    // This is a flat amount per entry. A critical hit with two damage types receives the
    // DmgCriticalHit add twice.
    return extra + Add(unit, AttrConstan::DmgCriticalHit) + Add(unit, dmgType);
}

// ---- Modifiers and defence

float UnitGeneralCalculation::GetDmgByType(const std::shared_ptr<BaseUnit>& attacker, int dmgType, float dmgValue,
                                           AttackData& attackData, bool isTriggerBuff) {
    float v = dmgValue;
    // Without an attacker, or with this flag above 0, the value goes back unmodified and
    // unrounded.
    if (!attacker || LiveOr0(attacker, AttrConstan::AllowNotHasAttackRate) > 0) return v;
    if (!attackData.itemUuid.empty()) {
        if (const auto item = InventoryItemOf(attackData.itemUuid)) {
            // Recorded for the calls that receive this record later, such as the card's. Callers
            // that must keep their own itemId pass a copy.
            attackData.itemId = item->Id;
            // The rates all scale the incoming value: 20 with type rate 0.1, type add 2, item rate
            // 0.25 and item add 1 gives 20 + 2 + 2 + 5 + 1 = 30.
            v = v + v * Rate(attacker, dmgType) + Add(attacker, dmgType) +
                v * ItemActionOr0(attacker, ItemAction::DmgRate, item->Id) +
                ItemActionOr0(attacker, ItemAction::DmgAdd, item->Id);
        }
        const auto card = combat::IsCardGame()
                              ? CardManager::GetCardAtRuntime(attacker->objInstanceId, attackData.itemUuid)
                              : nullptr;
        if (card) {
            attackData.itemId = card->Id;
            // When the type is the general Dmg itself, the typed terms would repeat the general
            // ones, so they are left out.
            const bool typed = dmgType != AttrConstan::Dmg;
            const auto cardValue = [&](int id) {
                float value = 0;
                card->GetAttrValue(id, value, attackData, isTriggerBuff);
                return value;
            };
            const auto cardBuff = [&](int id) {
                float value = 0;
                GetCardBuffAttrValue(attacker, card, id, value, isTriggerBuff, attackData);
                return value;
            };
            const int addAll = ActionId(AttrAction::Add, AttrConstan::Dmg);
            const int rateAll = ActionId(AttrAction::Rate, AttrConstan::Dmg);
            const int addT = ActionId(AttrAction::Add, dmgType);
            const int rateT = ActionId(AttrAction::Rate, dmgType);
            // Starts from v, so anything the inventory item added above is scaled again by the
            // card's rate.
            float e = v + ItemActionOr0(attacker, ItemAction::DmgAdd, card->Id) + cardValue(AttrConstan::Dmg);
            if (typed) e += cardValue(dmgType);
            e += LiveOr0(attacker, AttrConstan::Strength);
            // Grows with the distance in the record: 3 per step at distance 4 adds 12.
            e += LiveOr0(attacker, AttrConstan::DamageByDistance) * static_cast<float>(attackData.distance);
            e += cardBuff(AttrConstan::Dmg);
            if (typed) e += cardBuff(dmgType);
            e += cardBuff(addAll) + LiveOr0(attacker, addAll);
            if (typed) e += cardBuff(addT) + LiveOr0(attacker, addT);
            float r =
                ItemActionOr0(attacker, ItemAction::DmgRate, card->Id) + cardBuff(rateAll) + LiveOr0(attacker, rateAll);
            if (typed) r += cardBuff(rateT) + LiveOr0(attacker, rateT);
            // The rates are summed and applied once, after all additions: e = 20 with rates of
            // 0.25 and 0.25 gives 30.
            v = e * (1 + r);
        }
    } else if (attackData.skillId > 0) {
        v = v + v * SkillActionOr0(attacker, SkillAction::DmgRate, attackData.skillId) +
            SkillActionOr0(attacker, SkillAction::DmgAdd, attackData.skillId);
    }
    // Modifiers can reduce damage to 0 but not below, so a hit cannot become a heal.
    return CommonUtil::Round(std::max(v, 0.0f), 0);
}

float UnitGeneralCalculation::ComputeDef(const std::shared_ptr<BaseUnit>& unit, int dmgType) {
    if (dmgType == AttrConstan::DmgPhysical) return GetDefByDmgType(unit, dmgType);
    // Relies on the numeric order of the type ids. Renumbering them, or adding a type inside the
    // range, changes which defence applies. An own defence of 10 and a physical one of 20 give 10
    // + 7 = 17.
    if (dmgType > AttrConstan::DmgPhysical && dmgType <= AttrConstan::DmgPoison) {
        return GetDefByDmgType(unit, dmgType) + kPhysicalShare * GetDefByDmgType(unit, AttrConstan::DmgPhysical);
    }
    if (dmgType == AttrConstan::DmgMagic) return GetDefByDmgType(unit, dmgType);
    // The same scheme with the magic share: 10 and a magic defence of 20 give 15.
    if (dmgType > AttrConstan::DmgMagic && dmgType <= AttrConstan::DmgChaos) {
        return GetDefByDmgType(unit, dmgType) + kMagicShare * GetDefByDmgType(unit, AttrConstan::DmgMagic);
    }
    // Types outside both ranges meet no defence.
    return 0;
}

float UnitGeneralCalculation::ComputeDefByGameTypeCard(const std::shared_ptr<BaseUnit>& unit) {
    // The damage type plays no part: the card game has a single block value, read from the
    // physical defence.
    return GetDefByDmgType(unit, AttrConstan::DmgPhysical);
}

// ---- Resolutions

AttackData UnitGeneralCalculation::ComputeDamgeData(AttackData attackData, const std::shared_ptr<BaseSkill>& skill) {
    if (!skill) {
        attackData.result = AttackResult::Fail_CanNotFindSkill;
        return attackData;
    }
    attackData.result = AttackResult::Success;
    attackData.skillUniqueId = skill->uniqueId;
    attackData.skillId = skill->SkillId;
    attackData.hit = true;
    const auto attacker = combat::FindUnit(attackData.attackerId);
    const auto victim = combat::FindUnit(attackData.victimerId);
    if (!victim) {
        attackData.result = AttackResult::Fail_CanNotFindVictimer;
        return attackData;
    }
    // Runs after the skill's ids are in the record, because the record is passed to it.
    const auto list = skill->Use(attacker, victim, attackData);
    std::vector<int> types;
    std::vector<float> values;
    if (!list || !TransSkillData(*list, types, values, attackData.hitIndex)) {
        attackData.result = AttackResult::Fail_CanNotFindSkillData;
        return attackData;
    }
    std::vector<int> convertedTypes;
    std::vector<float> convertedValues;
    // Has to come before the critical step, which looks up its flat damage by the converted type.
    AttackDmgTypeTransTo(attacker, types, values, convertedTypes, convertedValues);
    float multiple = 0;
    // One roll decides for the whole hit, so its entries are all critical or none is.
    const bool critical = GetCriticalRate(attacker, multiple, attackData.itemUuid, skill->SkillId);
    if (!convertedTypes.empty() && !convertedValues.empty()) {
        attackData.attackHit = true;
        const bool obstructed = attackData.hasObstacle && LiveOr0(attacker, AttrConstan::AllowIgnoreObstacles) == 0;
        for (std::size_t i = 0; i < convertedValues.size() && i < convertedTypes.size(); ++i) {
            float& v = convertedValues[i];
            // Halved before the critical step, so the flat critical damage is not halved: 40
            // becomes 20, and with multiple 0.5 and a flat 3 ends at 33.
            if (obstructed) v *= kObstructedShare;
            if (critical) {
                v = v + v * multiple +
                    ComputeCriticalDamage(attacker, convertedTypes[i], attackData.itemUuid, skill->SkillId);
            }
        }
    }
    attackData.critical = critical;
    attackData.skillEffectAttrs = std::move(convertedTypes);
    attackData.skillEffectValues = std::move(convertedValues);
    // Passing false for direct makes ResolveEntries apply the attacker's modifiers, which have not
    // been used up to here.
    return ComputeDamgeData(std::move(attackData), nullptr, false);
}

AttackData UnitGeneralCalculation::ComputeDamgeData(AttackData attackData, const std::shared_ptr<BaseBuff>& buff,
                                                    bool direct) {
    attackData.hit = true;
    // The buff is optional; damage from a skill arrives here with null.
    if (buff) attackData.AddBuffUniqueId(buff->uniqueId, attackData);
    const auto attacker = combat::FindUnit(attackData.attackerId);
    const auto victim = combat::FindUnit(attackData.victimerId);
    const DamageSums sums = ResolveEntries(attackData, attacker, victim, direct);
    attackData.attackDamageReduced = sums.reduced;
    if (combat::IsCardGame() && sums.absorbed > 0) {
        // Block is spent by the amount it absorbed. This happens before the immunity checks, so it
        // is used up even if no HP is lost.
        SetAttrValueByMin(victim, AttrConstan::DefensePhy, -CommonUtil::Round(sums.absorbed, 0), 0, true);
    }
    // There was damage but none of it got through, so the victim shows a successful block.
    if (sums.final == 0 && sums.raw > 0)
        PublicDataManager::SpawnAttrNumber(AttrConstan::SuccessfulBlock, 0, attackData.victimerId);
    float final = sums.final;
    if (final > 0) {
        // An immune hit ends here, before the transfer, the loss and the closing fields below.
        if (IsImmune(attackData, victim, sums)) return attackData;
        float transferred = 0;
        TriggerBuff(victim, AttrConstan::TransDmgToReleaser, transferred, final, 0);
        // Only the remainder hits the victim: 30 with 10 transferred leaves 20.
        final -= transferred;
        const float loss = CommonUtil::Round(final, 0);
        // While blocking, the hit is paid in SP instead of HP, so it cannot kill here but may
        // leave the victim powerless.
        if (attackData.block) {
            const float change = SetAttrValueByMin(victim, AttrConstan::SP, -loss, 0, true);
            if (combat::Truncate(change) != 0) {
                attackData.effectTargetAttrs = {AttrConstan::SP};
                attackData.effectTargetValues = {change};
                attackData.disabled = Powerless(attacker, victim);
            }
        } else {
            const float change = SetAttrValueByMin(victim, AttrConstan::HP, -loss, 0, true);
            if (change != 0) {
                attackData.effectTargetAttrs = {AttrConstan::HP};
                attackData.effectTargetValues = {change};
                // HP is read after the loss has been applied. The answer is false when the victim
                // had a life left and was revived.
                const bool died = KillUnit(attackData.attackerId, attackData.victimerId,
                                           combat::Truncate(LiveOr0(victim, AttrConstan::HP)));
                attackData.kill = attackData.kill || died;
            }
        }
    }
    // This is the damage dealt and may exceed the HP really lost, which is kept in
    // effectTargetValues.
    attackData.finalDmg = combat::Truncate(final);
    attackData.finalBlockDmg = combat::Truncate(sums.block);
    attackData.attackerDmg = combat::Truncate(sums.raw);
    attackData.victimerBlockDmg = combat::Truncate(sums.absorbed);
    attackData.finishTime = combat::GameTime();
    // True only if defence absorbed something and damage still came through.
    attackData.breakPhyBlock = sums.absorbed > 0 && final > 0;
    AnalyzeDataDataAttackData(attackData);
    return attackData;
}

AttackData UnitGeneralCalculation::ComputeDamgeDataByParry(AttackData attackData,
                                                           const std::shared_ptr<BaseSkill>& skill) {
    if (!skill) {
        attackData.result = AttackResult::Fail_CanNotFindSkill;
        return attackData;
    }
    attackData.result = AttackResult::Success;
    attackData.skillUniqueId = skill->uniqueId;
    attackData.skillId = skill->SkillId;
    attackData.targetCount = 1;
    attackData.hit = true;
    const auto attacker = combat::FindUnit(attackData.attackerId);
    const auto victim = combat::FindUnit(attackData.victimerId);
    if (!victim) {
        attackData.result = AttackResult::Fail_CanNotFindVictimer;
        return attackData;
    }
    const auto list = skill->Use(attacker, victim, attackData);
    // Takes the first entry alone, whatever hitIndex says, and writes it straight into the record.
    if (!list || !TransSkillData(*list, attackData.skillEffectAttrs, attackData.skillEffectValues, 0)) {
        attackData.result = AttackResult::Fail_CanNotFindSkillData;
        return attackData;
    }
    // The attacker's Dmg is the base and is added once without modifiers: 5 plus an entry modified
    // to 12 makes 17. Conversions, criticals and defence have no part in this path.
    float total = LiveOr0(attacker, AttrConstan::Dmg);
    const std::string victimName = NameOf(victim, attackData.victimerId);
    const std::string attackerName = NameOf(attacker, attackData.attackerId);
    for (std::size_t i = 0; i < attackData.skillEffectValues.size(); ++i) {
        // The copy takes the itemId that GetDmgByType may write, so the record that is returned
        // keeps its own.
        AttackData copy = attackData;
        const int type = attackData.skillEffectAttrs[i];
        const float d = GetDmgByType(attacker, type, attackData.skillEffectValues[i], copy, true);
        attackData.skillEffectValues[i] = d;
        engine::Log::Info("[{0}] got [{2}] damage from [{1}], damage type is [{3}]", victimName, attackerName, d, type);
        total += d;
    }
    const float loss = CommonUtil::Round(total, 0);
    const float change = SetAttrValueByMin(victim, AttrConstan::HP, -loss, 0, true);
    // If HP did not change by at least a whole point, there is no kill check and finalDmg is left
    // alone.
    if (combat::Truncate(change) != 0) {
        attackData.effectTargetAttrs = {AttrConstan::HP};
        attackData.effectTargetValues = {change};
        const bool died =
            KillUnit(attackData.attackerId, attackData.victimerId, combat::Truncate(LiveOr0(victim, AttrConstan::HP)));
        attackData.kill = attackData.kill || died;
        attackData.finalDmg = combat::Truncate(loss);
    }
    attackData.finishTime = combat::GameTime();
    AnalyzeDataDataAttackData(attackData);
    return attackData;
}

// ---- Death and powerlessness

bool UnitGeneralCalculation::KillUnit(int killerObjId, int victimerId, int currentHP) {
    const auto victim = combat::FindUnit(victimerId);
    // A unit dies once: a dying unit's further checks (a take-back at 0 HP, a second entry) change nothing.
    if (currentHP > 0 || !victim || victim->IsDying()) return false;
    // A life is spent before deciding, so a unit with 2 lives is left with 1 and revives, while
    // one with 1 life dies.
    SetAttrValueByMin(victim, AttrConstan::Life, -1, 0, true);
    if (LiveOr0(victim, AttrConstan::Life) > 0) {
        PublicDataManager::SpawnString(TextOf(AttrConstan::Reborn), victimerId, true);
        victim->DelBuff(201, 301, 999);
        ReplaceAttrValue(victim, AttrConstan::HP, LiveOr0(victim, AttrConstan::MaxHP));
        // A revived unit does not count as killed, so the record's kill flag is not set by this
        // fall.
        return false;
    }
    // Units with this flag fall together: while another enemy that is not of the summoned type
    // still has HP, the death is put off.
    if (LiveOr0(victim, AttrConstan::DoubleStart) > 0) {
        auto* data = DataManager::Instance();
        const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
        if (units) {
            const auto isOtherEnemy = [&](const std::shared_ptr<BaseUnit>& unit) {
                return unit && unit != victim && std::dynamic_pointer_cast<EnemyUnit>(unit);
            };
            for (const auto& unit : *units) {
                if (!isOtherEnemy(unit)) continue;
                float type = 0;
                const bool summoned = HasLive(unit, AttrConstan::EnemyType, type) && type == kSummonEnemyType;
                // The victim stays at its current HP without being marked as dying, so a later
                // call can still finish it.
                if (!summoned && LiveOr0(unit, AttrConstan::HP) > 0) return false;
            }
            // No such enemy is left standing, so the ones whose death was put off are finished
            // now, last in the list first.
            for (const auto& unit : *units | std::views::reverse) {
                if (!isOtherEnemy(unit) || LiveOr0(unit, AttrConstan::DoubleStart) <= 0) continue;
                // Only a unit at exactly 0 HP has been waiting, and TryOrderDeath must agree
                // before its death is carried out.
                if (LiveOr0(unit, AttrConstan::HP) != 0.0f || !unit->TryOrderDeath()) continue;
                // Marked before the kill is sent, so a further KillUnit check on this unit stops
                // at its first test.
                unit->MarkDying();
                PublicDataManager::KillMono(killerObjId, unit->objInstanceId, AttackData{});
            }
        }
    }
    PublicDataManager::SpawnString(TextOf(AttrConstan::Die), victimerId, false);
    engine::Log::Info("{0} go die", victim->characterName);
    // From here on IsDying stops any further check on the victim. The kill itself is reported
    // through the answer.
    victim->MarkDying();
    return true;
}

bool UnitGeneralCalculation::Powerless(const std::shared_ptr<BaseUnit>& attackUnit,
                                       const std::shared_ptr<BaseUnit>& unit) {
    float threshold = 0;
    // A unit without a PowerlessBySP entry cannot be made powerless.
    if (!unit || !HasLive(unit, AttrConstan::PowerlessBySP, threshold)) return false;
    float fraction = 0;
    // The threshold is a fraction of MaxSP and is inclusive: at 0.2, a unit with 20 of 100 SP is
    // powerless and one with 21 is not. A missing or zero MaxSP answers false.
    if (!GetAttrValueByPercent(unit, AttrConstan::SP, AttrConstan::MaxSP, fraction) || threshold < fraction)
        return false;
    // An absent attacker is passed on as id 0.
    PublicDataManager::Powerless(attackUnit ? attackUnit->objInstanceId : 0, unit->objInstanceId);
    return true;
}
