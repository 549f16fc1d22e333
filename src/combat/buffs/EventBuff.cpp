/*
 * Reacts to combat events by handing out card additions, buffs and attribute values to units
 * picked by EffectType. OnEvent drives it all: it checks the event and the condition once, then
 * passes the same condition result to the card, buff and value stages. ChooseUnits turns the
 * target setting into a list of units, which may hold null entries, so the later stages have to
 * cope with them. GiveValues is the widest stage, where the attribute id decides whether an entry
 * becomes damage, gold, healing, a stack change or an action.
 */
#include <algorithm>
#include <array>

#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "cards/CardAction.h"
#include "cards/CardAddAttr.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CombatMath.h"
#include "combat/SkillExtendAction.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"

namespace {

constexpr const char* kMissingAttr = "Buff [{0}] 找不到要修改的属性值";
constexpr int kGold = 1;

using Places = std::vector<std::shared_ptr<BaseUnit>>;

// Keeps one slot per id, null where no data manager exists to ask, so the list can be non-empty
// without holding a usable unit.
Places UnitsOf(const std::vector<int>& ids) {
    Places places;
    auto* data = DataManager::Instance();
    for (const int id : ids)
        places.push_back(data ? data->GetUnitAtRuntime(id) : nullptr);
    return places;
}

// Turns a null list into an empty one and copies the pointers, so the result outlives the list it
// came from.
Places Copy(const std::unique_ptr<std::vector<std::shared_ptr<BaseUnit>>>& units) {
    return units ? *units : Places{};
}

// The heal modifier of the used skill or item on the attacking owner, for damage turned into recovery.
float AttackHealModifier(const std::shared_ptr<BaseUnit>& owner, const AttackData& attackData, int restoredAttr) {
    int newId = 0;
    bool found = false;
    // An item takes precedence: the skill is looked at only when the record carries no item uuid.
    // With neither, nothing is found and the modifier is 0.
    if (attackData.itemUuid.empty() && attackData.skillId >= 1) {
        // Anything other than HP or SP is treated as MP, here and in the item branch.
        const SkillAction action = restoredAttr == AttrConstan::HP   ? SkillAction::AttackDmgHealHP
                                   : restoredAttr == AttrConstan::SP ? SkillAction::AttackDmgHealSP
                                                                     : SkillAction::AttackDmgHealMP;
        found = AttrConstan::ActionBySkill(action, attackData.skillId, newId);
    } else if (!attackData.itemUuid.empty()) {
        const ItemAction action = restoredAttr == AttrConstan::HP   ? ItemAction::AttackDmgHealHP
                                  : restoredAttr == AttrConstan::SP ? ItemAction::AttackDmgHealSP
                                                                    : ItemAction::AttackDmgHealMP;
        found = AttrConstan::ActionByItem(action, attackData.itemId, newId);
    }
    float value = 0;
    if (found) UnitGeneralCalculation::GetAttrValue(owner, newId, value, 0, ValueChannel::Stat);
    return value;
}

}  // namespace

void EventBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                     const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    // A mismatch is only logged, and events can still arrive afterwards; that is why the loops
    // over the entries check both lengths.
    if (AttrNames.size() != AttrValues.size()) engine::Log::Error("Buff [{0}] 的参数数数量不一致", Id);
}

bool EventBuff::MyAllowTrigger(const AttackData& attackData, float& conditionResult) {
    return ConditionGate(attackData, conditionResult, true);
}

bool EventBuff::OnEvent(int eventId, const AttackData& attackData) {
    if (!EventGate(eventId, attackData, EventId, false)) return false;
    float conditionResult = 1;
    if (!MyAllowTrigger(attackData, conditionResult)) return false;
    // Card values need no unit. For this target type ChooseUnits falls to its default and returns
    // nothing, so the two stages below are skipped.
    if (EffectType == EffectTarget::Card) AddCardValues(attackData, conditionResult);
    const Places places = ChooseUnits(attackData);
    // Buffs are given before values, so the values are worked out on units that already carry the
    // new buffs.
    if (!places.empty() && !BuffIds.empty()) GiveBuffs(places, conditionResult);
    if (!places.empty() && !AttrNames.empty() && !AttrValues.empty()) {
        GiveValues(places, eventId, attackData, conditionResult);
    }
    TriggerAssets();
    TriggerSuccess();
    return true;
}

void EventBuff::AddCardValues(const AttackData& attackData, float conditionResult) {
    auto* data = DataManager::Instance();
    if (!data) return;
    const auto owner = Owner();
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        const int id = AttrNames[i];
        // Ids that are not card additions are passed over silently, since this stage has no unit
        // to apply them to.
        if (!AttrConstan::IsCardAddAttr(id) || AttrValues[i] == 0) continue;
        const float value = EntryValue(i, stackCount, ConditionId != 0, conditionResult, owner, kMissingAttr);
        if (auto addition = data->GetCardAddAttrById(id)) addition->Execute(attackData, value);
    }
}

Places EventBuff::ChooseUnits(const AttackData& attackData) const {
    auto* data = DataManager::Instance();
    if (!data) return {};
    const int owner = unitObjId;
    const int victim = attackData.victimerId;
    switch (EffectType) {
        case EffectTarget::Releaser:
            // The single-unit cases return a one-element list even if the lookup finds nobody, so
            // a non-empty result does not prove that a unit exists.
            return {data->GetUnitAtRuntime(releaseObjId)};
        case EffectTarget::Slef:
            return {data->GetUnitAtRuntime(owner)};
        case EffectTarget::Attacker:
            return {data->GetUnitAtRuntime(attackData.attackerId)};
        case EffectTarget::Victimerer:
            return {data->GetUnitAtRuntime(victim)};
        case EffectTarget::Ally:
            return Copy(data->GetAllyUnitAtRuntime(owner, EffectCount));
        case EffectTarget::Enemy:
            return Copy(data->GetEnemyUnitAtRuntime(owner, EffectCount));
        case EffectTarget::Around:
            return UnitsOf(SqGrid::GetAnyBodyByRound(owner, EffectCount));
        case EffectTarget::AroundAlly:
            return UnitsOf(SqGrid::GetAlliesCountByRound(owner, EffectCount));
        case EffectTarget::AroundEnemy:
            return UnitsOf(SqGrid::GetEnemiesCountByRound(owner, EffectCount));
        // From here on the search starts at the victim of the event instead of the buff's owner,
        // so allies and enemies are those of the victim.
        case EffectTarget::VictimererAlly:
            return Copy(data->GetAllyUnitAtRuntime(victim, EffectCount));
        case EffectTarget::VictimererEnemy:
            return Copy(data->GetEnemyUnitAtRuntime(victim, EffectCount));
        case EffectTarget::VictimererAround:
            return UnitsOf(SqGrid::GetAnyBodyByRound(victim, EffectCount));
        case EffectTarget::VictimererAroundAlly:
            return UnitsOf(SqGrid::GetAlliesCountByRound(victim, EffectCount));
        case EffectTarget::VictimererAroundEnemy:
            return UnitsOf(SqGrid::GetEnemiesCountByRound(victim, EffectCount));
        default:
            return {};
    }
}

void EventBuff::GiveBuffs(const Places& places, float conditionResult) {
    auto* data = DataManager::Instance();
    if (!data) return;
    // Only a negative ConditionId lets the condition result multiply the stacks. It is truncated,
    // so 2.7 gives 2 and 0.9 gives 0.
    const int multiplier = ConditionId < 0 ? combat::Truncate(conditionResult) : 1;
    const int ownStacks = StackType == ::StackType::Stack && StackEffect ? stackCount : 1;
    const int entries = static_cast<int>(BuffIds.size());
    const auto owner = Owner();
    for (const auto& place : places) {
        // Each entry as (buff id, transmit, stacks).
        std::vector<std::array<int, 3>> handOut;
        // The draw is repeated for each place, so two targets can receive different buffs.
        // RandomCount at or above the number of entries hands out the full list, and a negative
        // one draws nothing.
        if (RandomCount != 0 && RandomCount < entries) {
            std::vector<int> drawn;
            while (static_cast<int>(drawn.size()) < RandomCount) {
                const int index = CommonUtil::Random(entries);
                // Repeated indices are discarded and drawn again. The loop can finish because
                // RandomCount is smaller than the number of entries here, leaving enough distinct
                // indices.
                if (!CommonUtil::Contains(drawn, index)) drawn.push_back(index);
            }
            for (const int index : drawn) {
                const auto at = static_cast<std::size_t>(index);
                // In a random draw, short Transmits and BuffStacks lists fall back to their first
                // element. With BuffStacks holding just 3, drawn index 2 gets three stacks, while
                // the full hand-out below would give it one.
                const int transmit = Transmits.empty() ? 0 : (at < Transmits.size() ? Transmits[at] : Transmits[0]);
                const int stacks = BuffStacks.empty() ? 1 : (at < BuffStacks.size() ? BuffStacks[at] : BuffStacks[0]);
                handOut.push_back({BuffIds[at], transmit, stacks});
            }
        } else {
            for (std::size_t at = 0; at < BuffIds.size(); ++at) {
                handOut.push_back({BuffIds[at], at < Transmits.size() ? Transmits[at] : 0,
                                   at < BuffStacks.size() ? BuffStacks[at] : 1});
            }
        }
        for (const auto& [buffId, transmit, stacks] : handOut) {
            if (buffId == 0) continue;
            std::shared_ptr<BaseBuff> copy;
            if (!data->GetBaseBuff(buffId, copy, true)) continue;
            // Transmit 0 keeps the buff on the owner. This still happens once per place, so three
            // targets mean three additions to the owner.
            const auto& receiver = transmit != 0 ? place : owner;
            // Stacks are the product of three factors: an entry of 2, a condition multiplier of 3
            // and four own stacks ask for 24. This buff's uniqueId goes along as the source.
            const int added = DataManager::AddBaseBuff(receiver, releaseObjId, copy, stacks * multiplier * ownStacks,
                                                       fromSkillUniqueId, fromItemUuid, uniqueId);
            // Additions that did not take effect stay out of the statistics, and the stack
            // statistic uses the number reported back, not the number requested.
            if (added < 1) continue;
            AddAnalyzeDataData(AttrConstan::An_Total_BuffAddCount(buffId), 1);
            AddAnalyzeDataData(AttrConstan::An_Total_BuffAddStack(buffId), static_cast<float>(added));
        }
    }
}

void EventBuff::GiveValues(const Places& places, int eventId, const AttackData& attackData, float conditionResult) {
    auto* data = DataManager::Instance();
    if (!data) return;
    const auto owner = Owner();
    for (const auto& target : places) {
        if (!target) continue;
        const int targetId = target->objInstanceId;
        // Both records belong to this target alone. The damage record is copied before entries are
        // added, so the two share the same origin data but fill separately.
        AttackData attrs = CreateAttackData(*this, attackData, releaseObjId, targetId, eventId);
        AttackData damage = attrs;
        for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
            const int id = AttrNames[i];
            if (id == 0 || AttrValues[i] == 0) continue;
            // Scaled against the target, whereas AddCardValues scales against the owner.
            const float value = EntryValue(i, stackCount, ConditionId != 0, conditionResult, target, kMissingAttr);
            // Gold, stack changes and actions work in whole numbers, so 2.9 counts as 2; damage
            // and attribute entries keep the fraction.
            const int count = combat::Truncate(value);
            int restored = 0;
            float share = 0;
            int buffId = 0;
            // The order of this chain matters, because the first match consumes the entry. The
            // tests further down also fill restored, share or buffId for their own branch.
            if (AttrConstan::AttrIsDamage(id)) {
                damage.skillEffectAttrs.push_back(id);
                damage.skillEffectValues.push_back(value);
            } else if (id == AttrConstan::PlayerAddGold) {
                // Gold goes to the player rather than the target, but once per non-null target: 10
                // gold with three targets pays 30.
                PlayerManager::AddAttr4Player(kGold, static_cast<float>(count));
            } else if (id == AttrConstan::RetrunDamgeByStack || id == AttrConstan::RetrunDamge) {
                // The owner, not the releaser, is the one striking back. The record is marked as
                // damageBack and resolved at once, ahead of the collected entries.
                AttackData back = CreateAttackData(*this, attackData, unitObjId, targetId, eventId);
                back.damageBack = true;
                back.skillEffectAttrs.push_back(AttrConstan::Dmg);
                // The stack variant deals exactly stackCount and ignores the entry's value. The
                // other takes a share of the damage received: 0.5 of 40 returns 20.
                back.skillEffectValues.push_back(id == AttrConstan::RetrunDamgeByStack
                                                     ? static_cast<float>(stackCount)
                                                     : value * static_cast<float>(attackData.finalDmg));
                ResolveDamage(std::move(back));
            } else if (eventId == AttrConstan::Event_BeDamge &&
                       AttrConstan::AttrIsBeDmgReturn(attackData, id, restored, share)) {
                attrs.skillEffectAttrs.push_back(restored);
                attrs.skillEffectValues.push_back(share * value * static_cast<float>(attackData.finalDmg));
            } else if (eventId == AttrConstan::Event_Damge &&
                       AttrConstan::AttrIsAttackDmgReturn(attackData, id, restored, share)) {
                // Damage dealt works the same way but adds the owner's heal modifier for the skill
                // or item used: 10 with a modifier of 0.2 becomes 12.
                const float heal = AttackHealModifier(owner, attackData, restored);
                attrs.skillEffectAttrs.push_back(restored);
                attrs.skillEffectValues.push_back(share * value * static_cast<float>(attackData.finalDmg) * (1 + heal));
            } else if (AttrConstan::IsDispelBuffStack(id, buffId)) {
                target->DelBuffStackById(buffId, count);
            } else if (AttrConstan::IsCardAction(id)) {
                if (auto action = data->GetCardActionById(id)) action->Execute(targetId, count, true);
            } else if (AttrConstan::IsSkillExtendAction(id)) {
                if (auto extend = data->GetSkillExtendActionById(id)) {
                    // The record names the owner as its unit, not the current target, so the
                    // extension is run for the owner once per target.
                    extend->Execute(CreateAttackData(*this, attackData, releaseObjId, unitObjId, 0), count);
                }
            } else if (AttrConstan::IsAddBuffStack(id, buffId)) {
                target->AddBuffStackById(buffId, count);
            } else {
                // Whatever no branch above claimed is an ordinary attribute change.
                attrs.skillEffectAttrs.push_back(id);
                attrs.skillEffectValues.push_back(value);
            }
        }
        // Attribute changes land before the damage, and both are finished before the next target's
        // values are calculated. The records are moved from, so they must not be read afterwards.
        if (!attrs.skillEffectAttrs.empty()) ResolveAttrs(std::move(attrs), true);
        if (!damage.skillEffectAttrs.empty()) {
            ResolveDamage(std::move(damage));
            PublicDataManager::FindHitEffectsAndShow(releaseObjId, targetId);
        }
    }
}
