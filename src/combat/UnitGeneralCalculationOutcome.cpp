// The outcome fan-out of every resolution: the statistics of the used card, item or skill and of the round,
// the floating numbers of the applied changes, and the outcome events in their fixed order to the passive
// skills and event buffs of attacker and victim, the attacker's cards and the used skill. The small
// dispatchers that fire one event to a unit, to every unit or to a skill live here too.
#include <algorithm>
#include <ranges>
#include <utility>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

// A kill with this skill splashes its damage on the victim's neighbours.
constexpr int kSplashSkillId = 378;

using Calc = UnitGeneralCalculation;

// Tells AddAnalyzeDataData that the record was set off by damage dealt or taken, so that restored
// HP, MP and SP are booked as returned instead of added.
bool IsReturnEvent(int eventId) {
    return eventId == AttrConstan::Event_Damge || eventId == AttrConstan::Event_BeDamge;
}

// The statistic of damage dealt (or blocked) of one damage type; 0 for types without one.
int DamageStatistic(int dmgType, bool blocked) {
    // Both statistic groups are reached by the same offset, so they must list the damage types in
    // the same order as the type ids. A type id of 903 gives base + 2.
    const int base = blocked ? AttrConstan::An_Total_BlockDmg : AttrConstan::An_Total_Dmg;
    if (dmgType >= AttrConstan::DmgPure && dmgType <= AttrConstan::DmgPoison) return base + dmgType - 901;
    // Ids that lie between the two ranges fall through to 0, which AddTypedShares skips.
    if (dmgType >= AttrConstan::DmgMagic && dmgType <= AttrConstan::DmgChaos) return base + dmgType - 901;
    // This type sits outside the offset scheme and has a statistic for damage dealt but none for
    // damage blocked.
    if (dmgType == AttrConstan::DmgBlockAttack && !blocked) return AttrConstan::An_Total_DmgBlockAttack;
    return 0;
}

// Each typed damage entry's share of a total, booked on its statistic.
void AddTypedShares(const std::shared_ptr<IAnalyzeData>& owner, const AttackData& attackData, float total,
                    bool blocked) {
    // The sum takes in just the damage entries, so other skill effects in the same list do not
    // dilute the shares. With damage entries 6 and 2 and a total of 4, the types are booked with 3
    // and 1.
    float sum = 0;
    // The two lists run in parallel; the shorter one sets the limit, so a surplus entry in either
    // is ignored.
    const std::size_t count = std::min(attackData.skillEffectAttrs.size(), attackData.skillEffectValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (AttrConstan::AttrIsDamage(attackData.skillEffectAttrs[i])) sum += attackData.skillEffectValues[i];
    }
    // Without damage entries there is nothing to divide by, so the total stays without a split by
    // type.
    if (sum == 0) return;
    for (std::size_t i = 0; i < count; ++i) {
        const int statistic = DamageStatistic(attackData.skillEffectAttrs[i], blocked);
        if (statistic != 0)
            Calc::AddAnalyzeDataData(owner.get(), statistic, attackData.skillEffectValues[i] / sum * total);
    }
}

// The owner of the victim's own action for an animation ("Evade", "Block").
std::shared_ptr<IAnalyzeData> ActionOwner(int unitObjId, const std::string& animName) {
    // GetBaseSkill fills both values for the unit's animation, and GetAnalyzeData turns them into
    // the item, card or skill that is credited. The result may be null, which the float overload
    // of AddAnalyzeDataData accepts.
    std::string itemUuid;
    int skillUniqueId = 0;
    PublicDataManager::GetBaseSkill(unitObjId, animName, itemUuid, skillUniqueId);
    return Calc::GetAnalyzeData(unitObjId, itemUuid, skillUniqueId);
}

// The default value of 1 counts one occurrence; damage totals pass their amount instead. Without a
// TurnBaseAnalyzeManager instance the call does nothing.
void CountRound(int unitObjId, int dataName, float value = 1) {
    if (auto* turnLoop = TurnBaseAnalyzeManager::Instance()) turnLoop->PutDataInThisRound(unitObjId, dataName, value);
}

// Serves the failure log. A null owner fails both casts and ends at the last return.
std::string KindOf(const std::shared_ptr<IAnalyzeData>& owner) {
    if (std::dynamic_pointer_cast<BaseItem>(owner)) return "BaseItem";
    if (std::dynamic_pointer_cast<BaseSkill>(owner)) return "BaseSkill";
    return "UnKonw";
}

// Items and skills keep their id in different fields, hence the two casts; 0 stands for a null
// owner or another kind.
int OwnerId(const std::shared_ptr<IAnalyzeData>& owner) {
    if (auto item = std::dynamic_pointer_cast<BaseItem>(owner)) return item->Id;
    if (auto skill = std::dynamic_pointer_cast<BaseSkill>(owner)) return skill->SkillId;
    return 0;
}

// The derived classes are tested first and BaseUnit is the fallback. A null unit gives an empty
// string, so the log can still be written when the victim is not found.
std::string ClassOf(const std::shared_ptr<BaseUnit>& unit) {
    if (!unit) return {};
    if (std::dynamic_pointer_cast<PlayerUnit>(unit)) return "PlayerUnit";
    if (std::dynamic_pointer_cast<EnemyUnit>(unit)) return "EnemyUnit";
    return "BaseUnit";
}

// The recipients of one record's outcome events; each receives its own copy of the record.
class FanOut {
public:
    // The members are set in their order of declaration: the record first, then what is read from it.
    explicit FanOut(AttackData attackData)
        : record(std::move(attackData)),
          attacker(combat::FindUnit(record.attackerId)),
          victim(combat::FindUnit(record.victimerId)),
          self(record.attackerId == record.victimerId) {
        // The skill stays null without a DataManager. S can still be called then, because
        // TriggerEventSkill returns at once on a null skill.
        if (auto* data = DataManager::Instance()) skill = data->GetBaseSkillByUniqueIdAtRuntime(record.skillUniqueId);
    }

    // The record is passed as it stands at the moment of the call, so an itemId filled in by
    // AppliedChanges is seen by the later events.
    void P(const std::shared_ptr<BaseUnit>& unit, int eventId) const {
        Calc::TriggerPassiveSkill(unit, eventId, record);
    }
    void B(const std::shared_ptr<BaseUnit>& unit, int eventId) const { Calc::TriggrEventBuff(unit, eventId, record); }
    // A record without an attacker (a buff's take-back) has no cards to tell.
    void C(int eventId) const {
        if (attacker) CardManager::TriggerCards(record.attackerId, eventId, record);
    }
    // The first unit takes the attacker's role and the second the victim's. Events told from the
    // victim's side, such as Event_Die, swap the two, while the skill remains the one used in the
    // record.
    void S(const std::shared_ptr<BaseUnit>& x, const std::shared_ptr<BaseUnit>& y, int eventId) const {
        Calc::TriggerEventSkill(skill, x, y, eventId, record);
    }
    // Passive skills answer before buffs for one unit. Damage and Kill call P and B separately for
    // their main events, because there the passives of both units come before the buffs of either.
    void PB(const std::shared_ptr<BaseUnit>& unit, int eventId) const {
        P(unit, eventId);
        B(unit, eventId);
    }

    void AppliedChanges();
    void UseEvents() const;
    void Hit();
    void Damage();
    void Kill() const;

    AttackData record;
    // The shared pointers keep both units alive until the fan-out ends, even if a handler drops
    // them elsewhere. Either may be null, which P and B tolerate.
    std::shared_ptr<BaseUnit> attacker;
    std::shared_ptr<BaseUnit> victim;
    std::shared_ptr<BaseSkill> skill;
    bool self = false;
    // Set by AppliedChanges when a unit's own record takes its HP. Hit and Damage read it to avoid
    // repeating the self-attack and self-damage events, so AppliedChanges has to run before them.
    bool selfDamageDone = false;
};

void FanOut::AppliedChanges() {
    // A record that changed no attributes leaves here, so it gets no numbers and no
    // Event_UpdateAttr either.
    if (record.effectTargetAttrs.empty() || record.effectTargetValues.empty()) return;
    // A record may carry just the uuid of its source. The id is looked up in the inventory first
    // and then among the attacker's cards; if neither knows the uuid it stays 0.
    if (!record.itemUuid.empty() && record.itemId == 0) {
        const auto* data = DataManager::Instance();
        const auto item = data ? data->GetInventoryItemAtRuntime(record.itemUuid) : nullptr;
        if (item && item->GetBaseItem()) {
            record.itemId = item->GetBaseItem()->Id;
        } else if (const auto card = CardManager::GetCardAtRuntime(record.attackerId, record.itemUuid)) {
            record.itemId = card->Id;
        }
    }
    engine::Log::Info("Item [{0}], Skill [{1}], Buff [{2}], EventId [{3}] Effect Attrs", record.itemId, record.skillId,
                      record.buffId, record.fromEventId);
    const std::string victimName = victim ? victim->characterName : std::string{};
    const std::size_t count = std::min(record.effectTargetAttrs.size(), record.effectTargetValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int id = record.effectTargetAttrs[i];
        const float value = record.effectTargetValues[i];
        engine::Log::Info("[{0}]' Set AttrId:[{1}] By [{2}]", victimName, id, value);
        // The sign of the value picks the branch: -5 HP is a loss, +5 HP matters here just for a
        // unit healing itself, and 0 matches no branch. The branches run per entry, so two HP
        // losses in one record count and fire twice.
        if (id == AttrConstan::HP && value < 0) {
            CountRound(record.victimerId, AttrConstan::An_Total_BeDamgeCount);
            if (self) {
                CountRound(record.attackerId, AttrConstan::An_Total_DamgeFromMe);
                B(attacker, AttrConstan::Event_AttackFromMe);
                C(AttrConstan::Event_AttackFromMe);
                B(attacker, AttrConstan::Event_DamgeFromMe);
                C(AttrConstan::Event_DamgeFromMe);
                selfDamageDone = true;
            }
            // Sent for self-inflicted and foreign losses alike, after the self events above.
            B(victim, AttrConstan::Event_LostHP);
        } else if (id == AttrConstan::HP && value > 0 && self) {
            B(attacker, AttrConstan::Event_RecoveryHPFromMe);
        } else if (id == AttrConstan::Strength && value > 0) {
            CountRound(record.victimerId, AttrConstan::An_Total_AddStrength);
        }
        // Suppresses the floating number alone: the log line and the branches above have already
        // run for this entry.
        if (id == AttrConstan::ActionPoint && record.isCsAttr) continue;
        PublicDataManager::SpawnAttrNumber(id, value, record.victimerId);
    }
    // Fired once per record, after the whole list of changes has been handled, and not once per
    // attribute.
    B(victim, AttrConstan::Event_UpdateAttr);
    C(AttrConstan::Event_UpdateAttr);
}

void FanOut::UseEvents() const {
    // The two checks are independent: a record with both an item uuid and a skill unique id raises
    // both events, the item's first.
    if (!record.itemUuid.empty()) P(attacker, AttrConstan::Event_UseItem);
    if (record.skillUniqueId > 0) P(attacker, AttrConstan::Event_UseSkill);
}

void FanOut::Hit() {
    // The hit flag is not enough by itself. A hit that was blocked, parried, dodged or is damage
    // thrown back raises no Event_Hit, though the attackHit, critical and other checks below still
    // apply.
    if (record.hit && !record.block && !record.parry && !record.dodge && !record.damageBack) {
        PB(attacker, AttrConstan::Event_Hit);
        if (!self) {
            PB(victim, AttrConstan::Event_BeHit);
        } else if (!selfDamageDone) {
            B(attacker, AttrConstan::Event_AttackFromMe);
            C(AttrConstan::Event_AttackFromMe);
        }
        C(AttrConstan::Event_Hit);
    }
    if (record.attackHit) {
        PB(attacker, AttrConstan::Event_Attack);
        // A unit attacking itself gets Event_AttackSelf in place of Event_BeAttack, so effects
        // that answer a foreign attack stay quiet.
        PB(self ? attacker : victim, self ? AttrConstan::Event_AttackSelf : AttrConstan::Event_BeAttack);
    }
    if (record.dodge && !self) {
        PB(victim, AttrConstan::Event_Dodge);
        PB(attacker, AttrConstan::Event_BeDodge);
    }
    if (record.critical) {
        PB(attacker, AttrConstan::Event_Critical);
        // On a self-hit the unit has just received Event_Critical, so the victim's counterpart is
        // left out.
        if (!self) PB(victim, AttrConstan::Event_BeCritical);
    }
    if (record.attackDamageReduced) PB(attacker, AttrConstan::Event_AttackDmgReduced);
}

void FanOut::Damage() {
    if (record.finalDmg < 1) {
        // Only a block that absorbed the whole hit has something to say.
        if (record.attackerDmg >= 1 && record.victimerBlockDmg >= record.attackerDmg) {
            B(victim, AttrConstan::Event_PhyBlock);
            B(attacker, AttrConstan::Event_BePhyBlock);
            S(victim, attacker, AttrConstan::Event_BePhyBlock);
            C(AttrConstan::Event_BePhyBlock);
        }
        // Leaving here also skips the damageBack events at the end, so returned damage below 1 is
        // not announced.
        return;
    }
    // The order is fixed: passives of both units, the used skill, buffs of both units, and the
    // cards last, after the block and self-damage events.
    P(attacker, AttrConstan::Event_Damge);
    P(victim, AttrConstan::Event_BeDamge);
    S(attacker, victim, AttrConstan::Event_Damge);
    B(attacker, AttrConstan::Event_Damge);
    B(victim, AttrConstan::Event_BeDamge);
    // Damage that got through although some was blocked counts as a broken block. A record with
    // finalDmg 6 and victimerBlockDmg 4 raises the break events, one with victimerBlockDmg 0 the
    // full-damage events, never both.
    if (record.victimerBlockDmg > 0) {
        CountRound(record.attackerId, AttrConstan::An_Total_BreakPhyBlock);
        CountRound(record.victimerId, AttrConstan::An_Total_BeBreakPhyBlock);
        B(attacker, AttrConstan::Event_BreakPhyBlock);
        B(victim, AttrConstan::Event_BeBreakPhyBlock);
        S(attacker, victim, AttrConstan::Event_BreakPhyBlock);
    } else {
        B(attacker, AttrConstan::Event_FullDamge);
        B(victim, AttrConstan::Event_FullBeDamge);
        S(attacker, victim, AttrConstan::Event_FullDamge);
    }
    // Self-damage whose HP loss AppliedChanges has not seen is counted and announced here, so the
    // round statistic does not count the same loss twice.
    if (self && !selfDamageDone) {
        CountRound(record.attackerId, AttrConstan::An_Total_DamgeFromMe);
        B(attacker, AttrConstan::Event_DamgeFromMe);
        C(AttrConstan::Event_DamgeFromMe);
    }
    C(AttrConstan::Event_Damge);
    if (record.damageBack) {
        PB(attacker, AttrConstan::Event_DamgeBack);
        PB(victim, AttrConstan::Event_BeDamgeBack);
        C(AttrConstan::Event_DamgeBack);
    }
}

// The neighbours of a victim killed by the splash skill take its final damage.
void Splash(const AttackData& record) {
    // The victim's cells come from its controller, so without a controller or path finding there
    // is no splash.
    const auto* controller = PublicDataManager::FindController(record.victimerId);
    if (!controller || !controller->unitPathFinding) return;
    std::vector<int> neighbours;
    for (const auto& cell : controller->unitPathFinding->positions) {
        for (int id : SqGrid::GetAlliesCountByRound(cell.x, cell.y, record.victimerId, 1)) {
            // A victim may stand on several cells, and one neighbour can be near more than one of
            // them. The search keeps each id once, so nobody is hit twice by one splash.
            if (std::find(neighbours.begin(), neighbours.end(), id) == neighbours.end()) neighbours.push_back(id);
        }
    }
    // The list is complete before the first hit lands, so whatever a hit changes on the grid no
    // longer affects who is struck.
    for (int id : neighbours) {
        AttackData hit;
        hit.attackerId = record.attackerId;
        hit.victimerId = id;
        hit.itemUuid = record.itemUuid;
        hit.skillUniqueId = record.skillUniqueId;
        // Negative: no skill rate applies and the splash does not splash again.
        hit.skillId = -kSplashSkillId;
        // The final damage becomes the single damage entry of a new record: a kill with finalDmg
        // 12 sends 12 to each neighbour, and ComputeDamgeData resolves it for that neighbour.
        hit.skillEffectAttrs = {AttrConstan::Dmg};
        hit.skillEffectValues = {static_cast<float>(record.finalDmg)};
        Calc::ComputeDamgeData(hit, nullptr, false);
    }
}

void FanOut::Kill() const {
    if (!record.kill) return;
    // Passives, skill, buffs and cards hear of the kill before the death itself is ordered below,
    // so their handlers run ahead of KillMono.
    P(attacker, AttrConstan::Event_Kill);
    P(victim, AttrConstan::Event_Die);
    S(attacker, victim, AttrConstan::Event_Kill);
    S(victim, attacker, AttrConstan::Event_Die);
    B(attacker, AttrConstan::Event_Kill);
    B(victim, AttrConstan::Event_Die);
    C(AttrConstan::Event_Kill);
    // Has to come before KillMono, since Splash still looks up the victim's controller and cells.
    if (record.skillId == kSplashSkillId) Splash(record);
    // A unit dies once, however many records report its kill.
    if (victim && victim->TryOrderDeath()) PublicDataManager::KillMono(record.attackerId, record.victimerId, record);
}

}  // namespace

// Takes a finished resolution through its stages: statistics first, then applied changes, use,
// hit, damage, block, parry, disabled and finally the kill. A failed record is logged and goes no
// further, so it leaves no statistics and no events.
void UnitGeneralCalculation::AnalyzeDataDataAttackData(AttackData attackData) {
    if (attackData.result != AttackResult::Success) {
        const auto attacker = combat::FindUnit(attackData.attackerId);
        const auto owner = GetAnalyzeData(attackData.attackerId, attackData.itemUuid, attackData.skillUniqueId);
        engine::Log::Error("[{0}] Use Id Of [{1}] [{2}] Attack [{3}] Fail, The Reason Is [{4}]",
                           attacker ? attacker->characterName : std::to_string(attackData.attackerId), OwnerId(owner),
                           KindOf(owner), ClassOf(combat::FindUnit(attackData.victimerId)), attackData.result);
        return;
    }
    // The record moves into the fan-out, so attackData must not be read below this line;
    // fan.record takes its place.
    FanOut fan(std::move(attackData));
    AddAnalyzeDataData(GetAnalyzeData(fan.record.attackerId, fan.record.itemUuid, fan.record.skillUniqueId),
                       fan.record);
    fan.AppliedChanges();
    fan.UseEvents();
    fan.Hit();
    fan.Damage();
    const auto& record = fan.record;
    // The passives of both units answer before the buffs of either. The used skill and the cards
    // are not told of block, parry or disabled.
    if (record.block) {
        fan.P(fan.victim, AttrConstan::Event_Block);
        fan.P(fan.attacker, AttrConstan::Event_BeBlock);
        fan.B(fan.victim, AttrConstan::Event_Block);
        fan.B(fan.attacker, AttrConstan::Event_BeBlock);
    }
    // The roles differ from the block above: here the record's attacker receives Event_Parry and
    // the victim Event_BeParry. The parry statistic is likewise booked on the attacker's source.
    if (record.parry) {
        fan.P(fan.attacker, AttrConstan::Event_Parry);
        fan.P(fan.victim, AttrConstan::Event_BeParry);
        fan.B(fan.attacker, AttrConstan::Event_Parry);
        fan.B(fan.victim, AttrConstan::Event_BeParry);
    }
    if (record.disabled) {
        fan.P(fan.attacker, AttrConstan::Event_Disabled);
        fan.P(fan.victim, AttrConstan::Event_BeDisabled);
        fan.B(fan.attacker, AttrConstan::Event_Disabled);
        fan.B(fan.victim, AttrConstan::Event_BeDisabled);
    }
    // Comes last so that the victim's remaining outcome events are delivered before its death is
    // ordered.
    fan.Kill();
}

void UnitGeneralCalculation::AddAnalyzeDataData(IAnalyzeData* analyzeData, int attrId, float attrValue) {
    // Accepts null, so callers can pass the result of ActionOwner without checking it.
    if (analyzeData) analyzeData->AddAnalyzeDataData(attrId, attrValue);
}

void UnitGeneralCalculation::AddAnalyzeDataData(const std::shared_ptr<IAnalyzeData>& analyzeData,
                                                const AttackData& attackData) {
    // A record without a source, or one marked tempSave, books nothing, and the Event_GetPhyDef
    // sent from the loop below is skipped with it.
    if (!analyzeData || attackData.tempSave) return;
    IAnalyzeData* owner = analyzeData.get();
    // Decides the target for the whole record: +5 HP with fromEventId Event_Damge goes to
    // An_Total_ReturnHP, while the same change from another event goes to An_Total_AddHP.
    const bool returned = IsReturnEvent(attackData.fromEventId);
    const std::size_t count = std::min(attackData.effectTargetAttrs.size(), attackData.effectTargetValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float value = attackData.effectTargetValues[i];
        switch (attackData.effectTargetAttrs[i]) {
            case AttrConstan::HP:
                AddAnalyzeDataData(owner, returned ? AttrConstan::An_Total_ReturnHP : AttrConstan::An_Total_AddHP,
                                   value);
                break;
            case AttrConstan::MP:
                AddAnalyzeDataData(owner, returned ? AttrConstan::An_Total_ReturnMP : AttrConstan::An_Total_AddMP,
                                   value);
                break;
            case AttrConstan::SP:
                AddAnalyzeDataData(owner, returned ? AttrConstan::An_Total_ReturnSP : AttrConstan::An_Total_AddSP,
                                   value);
                break;
            // More than bookkeeping: gained defense is also announced to the victim's passives and
            // buffs, once per such entry. As the statistics run first, this event precedes those
            // of AppliedChanges.
            case AttrConstan::DefensePhy: {
                AddAnalyzeDataData(owner, AttrConstan::An_Total_AddDef, value);
                const auto victim = combat::FindUnit(attackData.victimerId);
                TriggerPassiveSkill(victim, AttrConstan::Event_GetPhyDef, attackData);
                TriggrEventBuff(victim, AttrConstan::Event_GetPhyDef, attackData);
                break;
            }
            case AttrConstan::Strength:
                AddAnalyzeDataData(owner, AttrConstan::An_Total_AddStrength, value);
                break;
            case AttrConstan::Agility:
                AddAnalyzeDataData(owner, AttrConstan::An_Total_AddAgility, value);
                break;
            case AttrConstan::Intelligence:
                AddAnalyzeDataData(owner, AttrConstan::An_Total_AddIntelligence, value);
                break;
            default:
                break;
        }
    }
    if (attackData.hit) AddAnalyzeDataData(owner, AttrConstan::An_Total_HitTargetCount, 1);
    // A dodge is credited to the victim's own evade action and not to the attacker's source, which
    // is what owner holds.
    if (attackData.dodge) {
        AddAnalyzeDataData(ActionOwner(attackData.victimerId, "Evade").get(), AttrConstan::An_Total_Dodge, 1);
    }
    if (attackData.critical) AddAnalyzeDataData(owner, AttrConstan::An_Total_CritHit, 1);
    // The damage is booked on the source as a total, on the attacker's round, and split by damage
    // type. An_Total_DmgTargets grows by 1 per damaging record, whatever the amount.
    if (attackData.finalDmg > 0) {
        const auto dmg = static_cast<float>(attackData.finalDmg);
        AddAnalyzeDataData(owner, AttrConstan::An_Total_Dmg, dmg);
        AddAnalyzeDataData(owner, AttrConstan::An_Total_DmgTargets, 1);
        CountRound(attackData.attackerId, AttrConstan::An_Total_Dmg, dmg);
        AddTypedShares(analyzeData, attackData, dmg, false);
    }
    // The victim's block action gets the credit. The blocked amount is split by the attacker's
    // damage entries: entries of 9 and 3 with 8 blocked give 6 and 2.
    if (attackData.block) {
        const auto blockOwner = ActionOwner(attackData.victimerId, "Block");
        AddAnalyzeDataData(blockOwner.get(), AttrConstan::An_Total_Block, 1);
        if (attackData.finalBlockDmg > 0) {
            const auto blocked = static_cast<float>(attackData.finalBlockDmg);
            AddAnalyzeDataData(blockOwner.get(), AttrConstan::An_Total_BlockDmg, blocked);
            AddTypedShares(blockOwner, attackData, blocked, true);
        }
    }
    if (attackData.parry) AddAnalyzeDataData(owner, AttrConstan::An_Total_BlockAttack, 1);
    if (attackData.kill) AddAnalyzeDataData(owner, AttrConstan::An_Total_Kill, 1);
}

namespace {

// The source of a record as one of the faces that items, cards and skills share: the inventory item of the uuid,
// else the unit's card of the uuid, else the skill of the unique id.
template <class Face>
std::shared_ptr<Face> RecordSource(int unitObjId, const std::string& itemUuid, int skillUniqueId) {
    // Face has to be a base of the item, card and skill types alike, since all three are returned
    // through the same pointer type.
    auto* data = DataManager::Instance();
    if (!data) return nullptr;
    if (!itemUuid.empty()) {
        // An inventory entry without a base item does not end the search; the card lookup follows.
        if (const auto item = data->GetInventoryItemAtRuntime(itemUuid); item && item->GetBaseItem()) {
            return item->GetBaseItem();
        }
        if (auto card = CardManager::GetCardAtRuntime(unitObjId, itemUuid)) return card;
    }
    // Reached with an empty uuid, and also when the uuid matches neither an item nor a card.
    return data->GetBaseSkillByUniqueIdAtRuntime(skillUniqueId);
}

}  // namespace

// Shares its search order with GetActionInfo, so for the same arguments and state both return the
// same object, seen through different interfaces.
std::shared_ptr<IAnalyzeData> UnitGeneralCalculation::GetAnalyzeData(int unitObjId, const std::string& itemUuid,
                                                                     int skillUniqueId) {
    return RecordSource<IAnalyzeData>(unitObjId, itemUuid, skillUniqueId);
}

std::shared_ptr<IActionInfo> UnitGeneralCalculation::GetActionInfo(int unitObjId, const std::string& itemUuid,
                                                                   int skillUniqueId) {
    return RecordSource<IActionInfo>(unitObjId, itemUuid, skillUniqueId);
}

void UnitGeneralCalculation::TriggerPassiveSkill(const std::shared_ptr<BaseUnit>& unit, int eventId,
                                                 const AttackData& attackData) {
    // A null unit is skipped here, so callers may pass the result of a failed lookup. The record
    // goes on unchanged, whereas TriggrEventBuff fills in missing ids.
    if (unit) unit->TriggerPassiveSkills(eventId, attackData);
}

bool UnitGeneralCalculation::TriggrEventBuff(const std::shared_ptr<BaseUnit>& unit, int eventId,
                                             const AttackData& attackData) {
    if (!unit) return false;
    // A complete record is forwarded without a copy; the copy below is made just when an id has to
    // be filled in.
    if (attackData.attackerId != 0 && attackData.victimerId != 0) return unit->TriggerBuffEvent(eventId, attackData);
    AttackData filled = attackData;
    // The unit that receives the event stands in for whichever side is missing. For unit 17, a
    // record with attackerId 0 and victimerId 4 arrives as 17 against 4; with both ids 0 the unit
    // is on both sides.
    if (filled.attackerId == 0) filled.attackerId = unit->objInstanceId;
    if (filled.victimerId == 0) filled.victimerId = unit->objInstanceId;
    return unit->TriggerBuffEvent(eventId, filled);
}

bool UnitGeneralCalculation::TriggrEventBuff(int unitObjId, int eventId, const AttackData& attackData) {
    // When no unit is found for the id, the result is false.
    return TriggrEventBuff(combat::FindUnit(unitObjId), eventId, attackData);
}

void UnitGeneralCalculation::TriggrEventBuff(int eventId, const AttackData& attackData) {
    auto* data = DataManager::Instance();
    const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    if (!units) return;
    // Goes from the last unit to the first. Missing ids are filled anew for each unit from the
    // untouched record, so one unit's id does not carry over to the next.
    for (const auto& unit : *units | std::views::reverse)
        TriggrEventBuff(unit, eventId, attackData);
}

void UnitGeneralCalculation::TriggerEventSkill(const std::shared_ptr<BaseSkill>& skill,
                                               const std::shared_ptr<BaseUnit>& attacker,
                                               const std::shared_ptr<BaseUnit>& victimer, int eventId,
                                               const AttackData& attackData) {
    // Event id 0 means there is no event to send, so neither the skill nor its buffs are touched.
    if (!skill || eventId == 0) return;
    // The skill handles the event itself before it passes buffs on, so TransmitBuff runs on
    // whatever state TriggrtEvent leaves behind.
    skill->TriggrtEvent(attackData, eventId);
    skill->TransmitBuff(attacker, victimer, eventId, attackData);
}
