// A unit's life (creation, start-up, per-frame tick and end) and its attributes: the derived ids, the value
// channels and the live values.
#include "combat/BaseUnit.h"

#include <array>
#include <utility>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardManager.h"
#include "combat/BaseRole.h"
#include "combat/BaseSkill.h"
#include "combat/CalculationSupport.h"
#include "combat/InventoryData.h"
#include "combat/UnitBlocks.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

// Both ends belong to the range. GetDerivedFamilyAttr answers an id between them from the turn
// statistics, so no channel of the unit is consulted for it.
constexpr int kStatisticsFirst = 91001;
constexpr int kStatisticsLast = 97199;
constexpr int kBigCardCost = 3;
constexpr int kAllUnitsRadius = 20;

// The start values the live values are built from, and the id each is stored under.
constexpr std::array<std::pair<int, int>, 59> kStatAttrs = {{
    {AttrConstan::MaxHP, AttrConstan::MaxHP},
    {AttrConstan::MaxMP, AttrConstan::MaxMP},
    {AttrConstan::MaxSP, AttrConstan::MaxSP},
    {AttrConstan::HP, AttrConstan::HP},
    {AttrConstan::MP, AttrConstan::MP},
    {AttrConstan::SP, AttrConstan::SP},
    {AttrConstan::MoveSpeed, AttrConstan::MoveSpeed},
    {AttrConstan::AttackSpeed, AttrConstan::AttackSpeed},
    {AttrConstan::Constitution, AttrConstan::Constitution},
    {AttrConstan::Strength, AttrConstan::Strength},
    {AttrConstan::Agility, AttrConstan::Agility},
    {AttrConstan::Intelligence, AttrConstan::Intelligence},
    {AttrConstan::Willpower, AttrConstan::Willpower},
    {AttrConstan::Lucky, AttrConstan::Lucky},
    {AttrConstan::AirMoveSpeed, AttrConstan::AirMoveSpeed},
    {AttrConstan::MaxAirActionPoint, AttrConstan::MaxAirActionPoint},
    {AttrConstan::AirActionPoint, AttrConstan::AirActionPoint},
    {AttrConstan::Occupation, AttrConstan::Occupation},
    {AttrConstan::InitActionPoint, AttrConstan::InitActionPoint},
    {AttrConstan::InitHandCardCount, AttrConstan::HandCardMax},
    {AttrConstan::InitDrawCardCount, AttrConstan::DrawCardMax},
    {AttrConstan::InitPlayCardCount, AttrConstan::PlayCardMax},
    {AttrConstan::InitSaveCardCount, AttrConstan::SaveCardMax},
    {AttrConstan::InitSummonCount, AttrConstan::SummonMax},
    {AttrConstan::InitTrapCount, AttrConstan::TrapMax},
    {AttrConstan::Attack, AttrConstan::Attack},
    {AttrConstan::MagicAttack, AttrConstan::MagicAttack},
    {AttrConstan::DefensePhy, AttrConstan::DefensePhy},
    {AttrConstan::DefenseMagic, AttrConstan::DefenseMagic},
    {AttrConstan::Critical, AttrConstan::Critical},
    {AttrConstan::MultipleByCriticalHit, AttrConstan::MultipleByCriticalHit},
    {AttrConstan::DodgeChance, AttrConstan::DodgeChance},
    {AttrConstan::BlockChance, AttrConstan::BlockChance},
    {AttrConstan::BlockAmount, AttrConstan::BlockAmount},
    {AttrConstan::DefensePiercing, AttrConstan::DefensePiercing},
    {AttrConstan::DefenseRangedAttack, AttrConstan::DefenseRangedAttack},
    {AttrConstan::DefenseFire, AttrConstan::DefenseFire},
    {AttrConstan::DefenseLightning, AttrConstan::DefenseLightning},
    {AttrConstan::DefenseCold, AttrConstan::DefenseCold},
    {AttrConstan::DefenseWind, AttrConstan::DefenseWind},
    {AttrConstan::DefensePoison, AttrConstan::DefensePoison},
    {AttrConstan::DefenseThunder, AttrConstan::DefenseThunder},
    {AttrConstan::DefenseHoly, AttrConstan::DefenseHoly},
    {AttrConstan::DefenseArcane, AttrConstan::DefenseArcane},
    {AttrConstan::DefenseChaos, AttrConstan::DefenseChaos},
    {AttrConstan::DefenseTrap, AttrConstan::DefenseTrap},
    {AttrConstan::DmgPhysical, AttrConstan::DmgPhysical},
    {AttrConstan::DmgPierce, AttrConstan::DmgPierce},
    {AttrConstan::DmgRanged, AttrConstan::DmgRanged},
    {AttrConstan::DmgFire, AttrConstan::DmgFire},
    {AttrConstan::DmgLightning, AttrConstan::DmgLightning},
    {AttrConstan::DmgCold, AttrConstan::DmgCold},
    {AttrConstan::DmgWind, AttrConstan::DmgWind},
    {AttrConstan::DmgPoison, AttrConstan::DmgPoison},
    {AttrConstan::DmgThunder, AttrConstan::DmgThunder},
    {AttrConstan::DmgHoly, AttrConstan::DmgHoly},
    {AttrConstan::DmgArcane, AttrConstan::DmgArcane},
    {AttrConstan::DmgChaos, AttrConstan::DmgChaos},
    {AttrConstan::DmgTrap, AttrConstan::DmgTrap},
}};

// Reads a live value without inserting it. A missing id counts as 0, which matches AddStatAttr: it
// does not create an entry for 0.
float Live(const BaseUnit& unit, int id) {
    const auto found = unit.statAttrDict.find(id);
    return found == unit.statAttrDict.end() ? 0.0f : found->second;
}

// Live value over live maximum; 0 when there is no maximum.
float Fraction(const BaseUnit& unit, int id, int maxId) {
    // With HP 30 and MaxHP 120 the result is 0.25. The test for 0 keeps a unit without a maximum
    // from dividing by zero; the result is not clamped to the range 0 to 1.
    const float maxValue = Live(unit, maxId);
    return maxValue == 0.0f ? 0.0f : Live(unit, id) / maxValue;
}

float Count(int count) {
    return static_cast<float>(count);
}

// May be null, so callers test it and fall back to 0 for the round, the event time and the
// statistics.
const TurnBaseAnalyzeManager* TurnLoop() {
    return TurnBaseAnalyzeManager::Instance();
}

// Grid entries around the unit whose scene object matches.
template <class Pred>
int CountAround(int unitObjId, int range, Pred pred) {
    // Grid ids without a controller are skipped before the predicate runs, so predicates may take
    // the controller by reference without a test of their own.
    int count = 0;
    for (int id : SqGrid::GetAnyBodyByRound(unitObjId, range)) {
        const auto* controller = PublicDataManager::FindController(id);
        if (controller && pred(*controller)) ++count;
    }
    return count;
}

}  // namespace

// ---- Attributes

bool BaseUnit::GetAttr(int attrName, float& attrValue, ValueChannel) {
    // Derived ids come first and ignore the channel, so an id answered here hides a stored value
    // of the same id. The overrides for heroes and enemies call this first and turn to ReadChannel
    // only on false.
    if (GetDerivedAttr(attrName, attrValue) || GetDerivedFamilyAttr(attrName, attrValue)) return true;
    attrValue = 0;
    return false;
}

// Computes ids that have no stored value, from the live values, the cards, the scene and the turn
// loop. On false attrValue is left untouched, and GetAttr goes on to the id families.
bool BaseUnit::GetDerivedAttr(int attrName, float& attrValue) {
    const int id = objInstanceId;
    const auto* turnLoop = TurnLoop();
    const int round = turnLoop ? turnLoop->round : 0;
    switch (attrName) {
        case AttrConstan::LostHP:
            attrValue = Live(*this, AttrConstan::MaxHP) - Live(*this, AttrConstan::HP);
            return true;
        case AttrConstan::Round:
            attrValue = Count(round);
            return true;
        case AttrConstan::RoundModulo2:
            // Round 7 gives 1 and round 8 gives 0, so a condition can tell odd rounds from even
            // ones.
            attrValue = Count(round % 2);
            return true;
        case AttrConstan::EventTime:
            attrValue = Count(turnLoop ? static_cast<int>(turnLoop->et) : 0);
            return true;
        case AttrConstan::CardCountInHand:
            attrValue = Count(CardManager::GetCardCountInHand(id));
            return true;
        case AttrConstan::CurseCardCountInHand:
        case AttrConstan::AttackCardCountInHand:
        case AttrConstan::SkillCardCountInHand:
        case AttrConstan::PowerCardCountInHand:
        case AttrConstan::CurseCardCountInAll:
        case AttrConstan::AttackCardCountInAll:
        case AttrConstan::SkillCardCountInAll:
        case AttrConstan::PowerCardCountInAll: {
            const bool inHand = attrName <= AttrConstan::PowerCardCountInHand;
            // The arithmetic needs the ids in a fixed layout: curse, attack, skill and power 1 to
            // 4 after CardCountInHand, and the counts over all positions 10 further on.
            // CardCountInHand + 12 thus gives kind 2, the attack cards. Keep the ids and this
            // array in the same order; place 0 only fills the gap.
            const int kind = attrName - (inHand ? AttrConstan::CardCountInHand : AttrConstan::CardCountInHand + 10);
            constexpr std::array<CardType, 5> kinds = {CardType::All, CardType::Curse, CardType::Attack,
                                                       CardType::Skill, CardType::Power};
            attrValue = Count(CardManager::GetTypeCardCountInPosition(
                id, kinds[static_cast<std::size_t>(kind)], inHand ? EventPosition::YourHand : EventPosition::All));
            return true;
        }
        case AttrConstan::LifelessCardCountInHand:
            attrValue =
                Count(CardManager::GetTypeCardCountInPosition(id, CardFeature::Lifeless, EventPosition::YourHand));
            return true;
        case AttrConstan::YourSummonCount:
        case AttrConstan::YourTrapCount: {
            // A unit without a scene controller has 0 summons and traps. The id still counts as
            // answered, so the lookup ends here.
            const auto* controller = PublicDataManager::FindController(id);
            const bool pets = attrName == AttrConstan::YourSummonCount;
            attrValue =
                controller
                    ? Count(static_cast<int>(pets ? controller->GetPetIds().size() : controller->GetTrapIds().size()))
                    : 0.0f;
            return true;
        }
        case AttrConstan::YourAroundSummonCount:
            attrValue =
                Count(CountAround(id, 1, [](const MyControllerMono& c) { return c.GetPetSummon() != nullptr; }));
            return true;
        case AttrConstan::YourBigCardCount:
            attrValue = Count(CardManager::GetBigCardCountInPosition(id, EventPosition::YourHand, kBigCardCost));
            return true;
        case AttrConstan::YourDeckCardCount:
            attrValue = Count(CardManager::GetDeckCardCount(id));
            return true;
        case AttrConstan::YourHandCardCount:
            attrValue = Count(CardManager::GetHandCardCount(id));
            return true;
        case AttrConstan::YourHandCardCount2:
            attrValue = Count(CardManager::GetHandCardCount2(id));
            return true;
        case AttrConstan::An_Total_GainBuff_Count:
            attrValue = Count(GetGainBuffCount());
            return true;
        case AttrConstan::An_Total_DeBuff_Count:
            attrValue = Count(GetDeBuffCount());
            return true;
        case AttrConstan::PercentHP:
            attrValue = Fraction(*this, AttrConstan::HP, AttrConstan::MaxHP);
            return true;
        case AttrConstan::PercentMP:
            attrValue = Fraction(*this, AttrConstan::MP, AttrConstan::MaxMP);
            return true;
        case AttrConstan::PercentSP:
            attrValue = Fraction(*this, AttrConstan::SP, AttrConstan::MaxSP);
            return true;
        case AttrConstan::LostPerHP:
        case AttrConstan::LostPerMP:
        case AttrConstan::LostPerSP: {
            // With no maximum there is nothing to have lost.
            const int valueId = attrName == AttrConstan::LostPerHP   ? AttrConstan::HP
                                : attrName == AttrConstan::LostPerMP ? AttrConstan::MP
                                                                     : AttrConstan::SP;
            // Needs the id of each maximum to lie exactly 3 below its lost-share id. With HP 30 of
            // 120 the result is 1 - 0.25 = 0.75. The test for 0 is needed because Fraction gives 0
            // without a maximum, which would otherwise read as everything lost.
            const int maxId = attrName - 3;
            attrValue = Live(*this, maxId) == 0.0f ? 0.0f : 1 - Fraction(*this, valueId, maxId);
            return true;
        }
        default:
            return false;
    }
}

// Handles ids that belong to a range or carry a parameter, such as a card id or a radius. The
// tests run in order and the first match wins, so a new family must not overlap one tested
// earlier.
bool BaseUnit::GetDerivedFamilyAttr(int attrName, float& attrValue) {
    const int id = objInstanceId;
    const auto* turnLoop = TurnLoop();
    if (attrName >= kStatisticsFirst && attrName <= kStatisticsLast) {
        attrValue = 0;
        // Without a turn loop a statistic is 0 but still answered, so the caller does not look for
        // it in the stored channels.
        if (!turnLoop) return true;
        // Last round's damage is the damage statistic of the round before this one.
        if (attrName == AttrConstan::An_Total_Last_Round_Dmg) {
            // In round 4 this reads the damage recorded for round 3, under the ordinary damage id;
            // the last-round id is not itself looked up as a record.
            turnLoop->GetAnalyzeDataInThisRound(id, AttrConstan::An_Total_Dmg, turnLoop->round - 1, attrValue);
        } else {
            turnLoop->GetAnalyzeDataInThisRound(id, attrName, attrValue, 0);
        }
        return true;
    }
    // The predicates below hand back the card id packed into the attribute id. The hand and
    // overall counts ask the card manager with it, while the round and battle counts use it as the
    // key of a statistic.
    int cardId = 0;
    if (AttrConstan::IsCardCountInHand(attrName, cardId)) {
        attrValue = Count(CardManager::GetCardCountInPosition(id, cardId, EventPosition::YourHand));
        return true;
    }
    if (AttrConstan::IsCardCountInAll(attrName, cardId)) {
        attrValue = Count(CardManager::GetCardCountInPosition(id, cardId, EventPosition::All));
        return true;
    }
    if (AttrConstan::IsCardCountInRound(attrName, cardId)) {
        attrValue = 0;
        if (turnLoop) turnLoop->GetAnalyzeDataInThisRound(id, cardId, attrValue, 0);
        return true;
    }
    if (AttrConstan::IsCardCountInBattle(attrName, cardId)) {
        attrValue = 0;
        if (turnLoop) turnLoop->GetAnalyzeDataInBattle(id, cardId, attrValue, 0);
        return true;
    }
    if (AttrConstan::IsBuffActionGetStack(attrName)) {
        // Starts at 0, so a buff the unit does not hold gives 0 stacks if the lookup writes
        // nothing.
        int stacks = 0;
        GetBuffStackInUnit(attrName, stacks);
        attrValue = Count(stacks);
        return true;
    }
    int summonId = 0;
    int range = 0;
    if (AttrConstan::IsGetSummonCountByAround(attrName, summonId, range)) {
        // Both the role id and the summon's pet id must match. GetPetSummon is tested before it is
        // read, since grid entries need not be summons.
        attrValue = Count(CountAround(id, range, [summonId](const MyControllerMono& c) {
            return c.roleId == summonId && c.GetPetSummon() && c.GetPetSummon()->petId == summonId;
        }));
        return true;
    }
    // Four consecutive ids stand for radius 1 to 4: Around_One_Enemies + 2 asks for radius 3. The
    // allies below follow the same layout, so the three ids after each base id must stay reserved.
    if (attrName >= AttrConstan::Around_One_Enemies && attrName <= AttrConstan::Around_One_Enemies + 3) {
        attrValue = Count(static_cast<int>(
            SqGrid::GetEnemiesCountByRound(id, attrName - AttrConstan::Around_One_Enemies + 1).size()));
        return true;
    }
    if (attrName >= AttrConstan::Around_One_Allies && attrName <= AttrConstan::Around_One_Allies + 3) {
        attrValue = Count(
            static_cast<int>(SqGrid::GetAlliesCountByRound(id, attrName - AttrConstan::Around_One_Allies + 1).size()));
        return true;
    }
    if (attrName == AttrConstan::Around_All_Units) {
        attrValue = Count(static_cast<int>(SqGrid::GetAnyBodyByRound(id, kAllUnitsRadius).size()));
        return true;
    }
    return false;
}

// Reads a stored value from one channel. Stat looks at the live map alone; the others combine the
// attribute row with the skill and equipment layers, where a null layer counts as empty. The
// result tells whether a layer involved holds the id, so a stored 0 still gives true.
bool BaseUnit::ReadChannel(int attrName, float& attrValue, ValueChannel channel,
                           const engine::OrderedMap<int, float>* skill,
                           const engine::OrderedMap<int, float>* equip) const {
    attrValue = 0;
    if (channel == ValueChannel::Stat) {
        const auto found = statAttrDict.find(attrName);
        if (found == statAttrDict.end()) return false;
        attrValue = found->second;
        return true;
    }
    const auto layer = [attrName](const engine::OrderedMap<int, float>* map, float& value) {
        value = 0;
        if (!map) return false;
        const auto found = map->find(attrName);
        if (found == map->end()) return false;
        value = found->second;
        return true;
    };
    float base = 0;
    float fromSkill = 0;
    float fromEquip = 0;
    const bool hasBase = attrs && attrs->GetValue(attrName, base);
    // Clears whatever a failed lookup may have left in base, so that it cannot slip into the sums
    // below.
    if (!hasBase) base = 0;
    const bool hasSkill = layer(skill, fromSkill);
    const bool hasEquip = layer(equip, fromEquip);
    switch (channel) {
        case ValueChannel::Attrs:
            attrValue = base;
            return hasBase;
        case ValueChannel::Skill:
            attrValue = fromSkill;
            return hasSkill;
        case ValueChannel::Equip:
            attrValue = fromEquip;
            return hasEquip;
        case ValueChannel::AttrsSkill:
            attrValue = base + fromSkill;
            return hasBase || hasSkill;
        case ValueChannel::AttrSkillEquip:
            // With 10 in the attribute row, no skill entry and 5 from equipment this gives 15 and
            // true. It gives false only when none of the three layers has the id.
            attrValue = base + fromSkill + fromEquip;
            return hasBase || hasSkill || hasEquip;
        // Stat has already returned above; the case is here so that the switch names it too.
        case ValueChannel::Stat:
            break;
    }
    return false;
}

void BaseUnit::AddStatAttr(int attrName, float attrValue) {
    // Adding 0 creates no entry, so a start value of 0 is absent from the live map: the Stat
    // channel answers false for it, with the value 0.
    if (attrValue == 0.0f) return;
    auto found = statAttrDict.find(attrName);
    if (found == statAttrDict.end()) {
        statAttrDict.emplace(attrName, attrValue);
        return;
    }
    const float sum = found->second + attrValue;
    // Packed modifiers vanish when they cancel out; plain attributes stay present at 0.
    if (sum == 0.0f && !AttrConstan::IsOriginAttr(attrName)) {
        statAttrDict.erase(found);
    } else {
        found.value() = sum;
    }
}

// Sets the value instead of adding to it. Unlike AddStatAttr it stores a 0 as an entry and does
// not drop packed modifiers that reach 0.
void BaseUnit::ReplaceStatAttr(int attrName, float attrValue) {
    statAttrDict.insert_or_assign(attrName, attrValue);
}

// Rebuilds the live values from nothing, so whatever was added before is lost. That is why both
// InitAttr methods add the level and their other extras after this call, not before it.
void BaseUnit::StatAttr() {
    statAttrDict.clear();
    AddStatAttr(AttrConstan::Life, role ? static_cast<float>(role->LifeCount) : 0.0f);
    for (const auto& [readId, storeId] : kStatAttrs) {
        float value = 0;
        // GetAttr is virtual, so heroes bring in their equipment layer and enemies their skill
        // layer. The value may go under another id: InitHandCardCount is read, HandCardMax is
        // written. Attributes that no layer has are left out.
        if (GetAttr(readId, value, ValueChannel::AttrSkillEquip)) AddStatAttr(storeId, value);
    }
}

// ---- Skills and identity

void BaseUnit::AddBaseSkill(int skillId, const std::shared_ptr<BaseSkill>& skill) {
    // A null skill is ignored, so lookups by id find either nothing or a usable pointer. A second
    // skill with the same id replaces the first.
    if (skill) skillIdDict.insert_or_assign(skillId, skill);
}

std::shared_ptr<BaseSkill> BaseUnit::GetSkillBySkillId(int skillId) const {
    const auto found = skillIdDict.find(skillId);
    return found == skillIdDict.end() ? nullptr : found->second;
}

std::vector<int> BaseUnit::GetInitCardIds() const {
    return attrs ? attrs->InitCardIds : std::vector<int>{};
}

std::string BaseUnit::GetRoleName() const {
    return engine::Format("Test_{0}", roleId);
}

// ---- Life

void BaseUnit::InitData() {
    skillIdDict.clear();
    auto* data = DataManager::Instance();
    if (!data) return;
    role = data->GetBaseRole(roleId);
    // The method returns nothing, so the overrides test role again to learn whether the load
    // worked.
    if (!role) {
        engine::Log::Error("id:[{0}] Cann't Find Role Data", roleId);
        return;
    }
    attrs = data->GetUnitAttrs(role->AttrsId);
    conversion = data->GetConversion(role->ConversionId);
    // The card game leaves here with the attribute row and conversion loaded but no upgrade rules,
    // so an empty rule list is normal there and must not be logged as an error.
    if (data->gameType == GameType::T_Card) return;
    for (int ruleId : role->RuleIds) {
        if (auto rule = data->GetUpgradeRule(ruleId)) rules.push_back(rule);
    }
    // A missing row is only logged here. The overrides then stop on missing attributes, but go on
    // without a conversion or rules: attrs->Init receives the conversion as a pointer that may be
    // null.
    if (!attrs) engine::Log::Error("AttrsId {0}:  Load Error", role->AttrsId);
    if (!conversion) engine::Log::Error("ConversionId {0}:  Load Error", role->ConversionId);
    if (rules.empty()) engine::Log::Error("RuleIds Load Error");
}

void BaseUnit::Update(glm::vec3 newPosition, glm::vec3 newForward, float deltaTime) {
    position = newPosition;
    forward = newForward;
    for (const auto& buff : NewestFirst()) {
        // The update of one buff can remove others from the unit, so a buff from the list is
        // skipped once it is no longer held.
        if (!Holds(buff)) continue;
        buff->Update(deltaTime);
        // Checked again because the buff's own update may have removed it; ending it a second time
        // would repeat its end. Over runs before Remove, so the buff is still held while it ends.
        if (Holds(buff) && buff->IsOverByGameTime()) {
            buff->Over(true);
            Remove(buff);
        }
    }
}

void BaseUnit::Over() {
    // Buffs added by the events of these ends are dropped with the list.
    const auto ending = buffs;
    // Walks the copy, because the end of a buff can change the unit's own list, and changing a
    // vector during a walk over it breaks the iteration.
    for (const auto& buff : ending)
        buff->Over(true);
    for (const auto& buff : buffs)
        buff->holder.unit = nullptr;
    // The holder links of the remaining buffs were cleared first, so a buff that something else
    // still keeps alive does not point to this unit.
    buffs.clear();
    rules.clear();
    skillIdDict.clear();
    // Comes last: the unit leaves the data store after its buffs have ended, and nothing here
    // touches the unit afterwards.
    if (auto* data = DataManager::Instance()) data->RemoveUnitAtRuntimeById(objInstanceId);
}

// Gives true to the first caller and false to later ones, so that several causes of death in one
// action lead to one death order.
bool BaseUnit::TryOrderDeath() {
    if (deathOrdered) return false;
    deathOrdered = true;
    return true;
}

// ---- Heroes

PlayerUnit::PlayerUnit() = default;
// Defined here rather than in the header because the types of the hero's blocks are complete at
// this point.
PlayerUnit::~PlayerUnit() = default;

bool PlayerUnit::GetAttr(int attrName, float& attrValue, ValueChannel channel) {
    if (BaseUnit::GetAttr(attrName, attrValue, channel)) return true;
    // Heroes pass no skill layer: the Skill channel finds nothing, and AttrsSkill equals the
    // attribute row. Without an equipment block that layer is empty as well.
    return ReadChannel(attrName, attrValue, channel, nullptr, equips ? &equips->attrDict : nullptr);
}

void PlayerUnit::InitData() {
    BaseUnit::InitData();
    // InitAttr dereferences both role and attrs without a test, so both must be present before it
    // is called.
    if (!role) return;
    if (!attrs) {
        engine::Log::Error("AttrsId {0}:  Load Error", role->AttrsId);
        return;
    }
    InitAttr();
}

void PlayerUnit::InitAttr() {
    // A level of 0 or below becomes 1 before the attribute row is computed from it.
    if (Level <= 0) Level = 1;
    // The order matters: Init computes the row for this level, StatAttr copies it into the live
    // values, and then level and experience are added. The final 0 is the place where enemies pass
    // their own start HP.
    attrs->Init(objInstanceId, role->CardUnitId, Level, conversion.get(), rules, 0);
    StatAttr();
    AddStatAttr(AttrConstan::Level, static_cast<float>(Level));
    AddStatAttr(AttrConstan::Experience, static_cast<float>(Experience));
    // Card-game heroes stop here, with live values but without equipment set up or the action
    // block linked to the unit.
    if (combat::IsCardGame()) return;
    if (equips) equips->Init(*this);
    if (actions) actions->unitObjId = objInstanceId;
}

void PlayerUnit::InitAction() {
    // Lets buffs the hero already holds attach again under its current object id, newest first.
    for (const auto& buff : NewestFirst())
        buff->ReLoad(objInstanceId);
}

void PlayerUnit::TriggerPassiveSkills(int eventId, const AttackData& attackData) {
    // A hero's passives are reached through the equipment block; without one the event has no
    // effect here.
    if (equips) equips->TriggerPassiveSkills(objInstanceId, eventId, attackData);
}

InstallResult PlayerUnit::SwitchEquip(const std::shared_ptr<InventoryItem>& inventoryItem, int selectIndex) {
    if (!equips) return InstallResult::Fail_Unkonw;
    return equips->SwitchEquip(*this, inventoryItem, selectIndex);
}

// A missing data store or inventory counts as not enough, even for a total of 0.
bool PlayerUnit::PropTotalIsEnough(int propId, int propTotal) const {
    auto* data = DataManager::Instance();
    const auto inventory = data ? data->GetInventoryData() : nullptr;
    return inventory && inventory->TotalIsEnough(propId, propTotal);
}

void PlayerUnit::ConsumeProp(int propId, int propTotal) {
    auto* data = DataManager::Instance();
    // Gives no result and does nothing without an inventory, so a caller that must know whether
    // the props are there asks PropTotalIsEnough first.
    if (const auto inventory = data ? data->GetInventoryData() : nullptr) inventory->ConsumeItem(propId, propTotal);
}

bool PlayerUnit::UnLockSkillSlotr(const std::shared_ptr<SkillSign>&) {
    return false;
}

UpgradeSkillResult PlayerUnit::UpgradeSkill(int) {
    return UpgradeSkillResult::Success;
}

// ---- Enemies

bool EnemyUnit::GetAttr(int attrName, float& attrValue, ValueChannel channel) {
    if (BaseUnit::GetAttr(attrName, attrValue, channel)) return true;
    // Enemies have no equipment layer, so Equip finds nothing and AttrSkillEquip is the attribute
    // row plus the grants of their passives.
    return ReadChannel(attrName, attrValue, channel, &skillAttrDict, nullptr);
}

// Looks at the passive grants alone, without derived ids or the attribute row. An id that was not
// granted gives 0 and false.
bool EnemyUnit::GetValue(int attrName, float& attrValue) const {
    const auto found = skillAttrDict.find(attrName);
    attrValue = found == skillAttrDict.end() ? 0.0f : found->second;
    return found != skillAttrDict.end();
}

void EnemyUnit::InitData() {
    BaseUnit::InitData();
    if (!role) return;
    if (!attrs) {
        engine::Log::Error("AttrsId {0}:  Load Error", role->AttrsId);
        return;
    }
    InitAttr();
}

void EnemyUnit::InitAttr() {
    const auto enemyRole = std::dynamic_pointer_cast<EnemyRole>(role);
    // A role that is not an enemy record still gets its general attributes, with start HP 0; the
    // enemy columns below are then skipped.
    const int initHp = enemyRole ? enemyRole->InitHP : 0;
    attrs->Init(objInstanceId, role->CardUnitId, role->Level, conversion.get(), rules, initHp);
    StatAttr();
    AddStatAttr(AttrConstan::Level, static_cast<float>(role->Level));
    if (!enemyRole) return;
    // These enemy columns become live values so that they can be read like other attributes.
    // AddStatAttr drops zeros, so an enumeration value of 0 reads back as absent.
    AddStatAttr(AttrConstan::EnemyType, static_cast<float>(enemyRole->EType));
    AddStatAttr(AttrConstan::EenemyAttackType, static_cast<float>(enemyRole->EAType));
    AddStatAttr(AttrConstan::Range, static_cast<float>(enemyRole->Range));
    AddStatAttr(AttrConstan::Threat, static_cast<float>(enemyRole->Threat));
}

void EnemyUnit::InitAction() {
    // Empties the skill layer so that grants from an earlier run do not add up in it.
    skillAttrDict.clear();
    const auto enemyRole = std::dynamic_pointer_cast<EnemyRole>(role);
    auto* data = DataManager::Instance();
    if (!enemyRole || !data) return;
    for (int skillId : enemyRole->SkillIds) {
        if (skillId == 0) continue;
        // Enemy skills are fetched at level 1, whatever the enemy's own level. One that cannot be
        // loaded is logged and skipped, and the rest still load.
        auto skill = data->GetBaseSkillBySkillId(skillId, 1, true);
        if (!skill) {
            engine::Log::Error("skillId : {0}  don't has data", skillId);
            continue;
        }
        AddBaseSkill(skillId, skill);
        if (auto passive = std::dynamic_pointer_cast<PassiveSkill>(skill)) AddPassiveSkillAttr(passive);
    }
    // Needs the unit to be owned by a shared_ptr already, so this method cannot run from a
    // constructor.
    const auto self = shared_from_this();
    for (int buffId : enemyRole->BuffIds) {
        std::shared_ptr<BaseBuff> buff;
        // The enemy is both giver and receiver of its starting buffs, with one stack each. Unlike
        // a missing skill, an unknown buff id is skipped without a log entry.
        if (data->GetBaseBuff(buffId, buff, true)) DataManager::AddBaseBuff(self, objInstanceId, buff, 1, 0, "", 0);
    }
}

void EnemyUnit::AddPassiveSkillAttr(const std::shared_ptr<PassiveSkill>& passiveSkill) {
    if (!passiveSkill) return;
    const auto self = shared_from_this();
    // Must come before GetAttrs is read, as Init fills the granted attributes. The enemy stands
    // for both user and target.
    passiveSkill->Init(self, self);
    for (const auto& [id, value] : passiveSkill->GetAttrs()) {
        // Each grant goes to two places: the skill layer, for reads through the channels, and the
        // live values, because StatAttr is not run again here. A live Attack of 20 with a grant of
        // 5 becomes 25.
        CommonUtil::AddValue(skillAttrDict, id, value, true);
        AddStatAttr(id, value);
    }
}

void EnemyUnit::TriggerPassiveSkills(int eventId, const AttackData& attackData) {
    const auto enemyRole = std::dynamic_pointer_cast<EnemyRole>(role);
    if (!enemyRole) return;
    // The role's list, not the skill map, decides: a skill listed twice fires twice.
    for (int skillId : enemyRole->SkillIds) {
        // An id that was not loaded, or whose skill is not a passive, gives null in the cast and
        // is passed over. A repeated id reaches the same skill instance, so both firings share its
        // trigger count and time.
        if (auto passive = std::dynamic_pointer_cast<PassiveSkill>(GetSkillBySkillId(skillId))) {
            passive->TriggerMySkill(objInstanceId, "", eventId, attackData);
        }
    }
}
