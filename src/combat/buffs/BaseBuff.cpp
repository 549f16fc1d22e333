/*
 * Carries the life of a buff from start to end, with the checks and value steps the concrete kinds
 * build on. Init fixes the source, counts the stacks and raises the add events. While the buff
 * lives, events pass EventGate and ConditionGate, values come from EntryValue, and ResolveAttrs
 * applies them and notes in tempAttrDict what was changed. The TryOver functions shed stacks or
 * call Over, which despawns the effects and applies the noted changes with reversed sign.
 * Resolving a change or raising an event can re-enter the same buff, so the ended and reacting
 * flags, and the order in which state is cleared, matter throughout.
 */
#include "combat/buffs/BaseBuff.h"

#include <algorithm>

#include "actors/PublicDataManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CheckCondition.h"
#include "combat/CombatMath.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "scene/SpawnTools.h"

namespace {

// ExtendOrStack trades stacks of the first id for stacks of the second, at ten for three. With 12
// stacks, 3 of the result buff are handed out and 2 of the original remain.
constexpr int kStackConversionBuff = 251;
constexpr int kStackConversionResult = 252;
constexpr int kStackConversionThreshold = 10;
constexpr int kStackConversionGain = 3;

GameType CurrentGameType() {
    const auto* data = DataManager::Instance();
    // Without a data manager the card rules apply.
    return data ? data->gameType : GameType::T_Card;
}

}  // namespace

// ---- Copies

void BaseBuff::TempDataClear() {
    uniqueId = AttrConstan::GetIncrementId();
    releaseObjId = 0;
    unitObjId = 0;
    triggerCount = 0;
    stackCount = 0;
    durTime = 0;
    lastTriggerTime = 0;
    alwaysUseDataIndexs.fill(0);
    tempBuffUseTemplates = {};
    tempAttrDict = {};
    ended = false;
    reacting = false;
}

// ---- Start

void BaseBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                    const std::string& newFromItemUuid, int fromBuffUniqueId) {
    tempAttrDict.clear();
    releaseObjId = newReleaseObjId;
    unitObjId = newUnitObjId;
    fromSkillUniqueId = newFromSkillUniqueId;
    fromItemUuid = newFromItemUuid;
    // The uuid is resolved to an item id once, here, and kept for later records. Card mode looks
    // among the releaser's cards, the other modes in the inventory. An item that is not found
    // leaves the id at 0.
    if (!fromItemUuid.empty()) {
        fromItemId = 0;
        if (CurrentGameType() == GameType::T_Card) {
            if (auto card = CardManager::GetCardAtRuntime(releaseObjId, fromItemUuid)) fromItemId = card->Id;
        } else if (auto* data = DataManager::Instance()) {
            if (auto item = data->GetInventoryItemAtRuntime(fromItemUuid); item && item->GetBaseItem()) {
                fromItemId = item->GetBaseItem()->GetId();
            }
        }
    }
    // A count of 0 starts the buff with one stack. The per-stack hook is skipped because it serves
    // later changes of the count.
    SetStackCount(newStackCount == 0 ? 1 : newStackCount, false);
    alwaysUseDataIndexs.fill(0);
    TriggrEventBuff(newStackCount, fromBuffUniqueId, true);
}

void BaseBuff::TriggrEventBuff(int addedStacks, int fromBuffUniqueId, bool addNew) {
    AttackData record;
    record.itemUuid = fromItemUuid;
    record.skillUniqueId = fromSkillUniqueId;
    record.itemId = fromItemId;
    record.buffId = Id;
    record.isDebuff = IsDeBuff();
    // The record names this buff and, in addbuffFromBuff, the buff that gave it. EventGate
    // compares both, so neither the new buff nor its giver reacts to this addition.
    record.buffUniqueId.push_back(uniqueId);
    record.addBufSstack = addedStacks;
    record.addbuffFromBuff = fromBuffUniqueId;
    // Listeners run inside the calls below and may end or remove this buff, so from here on only
    // the local owner id and record are used.
    const int owner = unitObjId;
    if (!addNew) {
        UnitGeneralCalculation::TriggrEventBuff(owner, AttrConstan::Event_AddBuffStack, record);
        return;
    }
    UnitGeneralCalculation::TriggrEventBuff(owner, AttrConstan::Event_AddBuff, record);
    UnitGeneralCalculation::TriggrEventBuff(owner, AttrConstan::Event_AddBuffStack, record);
    const auto* turns = TurnBaseAnalyzeManager::Instance();
    if (!turns) return;
    if (turns->et == EventTime::YourRoundStart) {
        UnitGeneralCalculation::TriggrEventBuff(owner, AttrConstan::Event_AddBuff_InPlayerTurn, record);
    } else if (turns->et == EventTime::EnemyRoundStart) {
        UnitGeneralCalculation::TriggrEventBuff(owner, AttrConstan::Event_AddBuff_InEnemyTurn, record);
    }
}

// ---- Stacks

void BaseBuff::SetStackCount(int setCount, bool setAttr) {
    stackCount += setCount;
    if (setAttr) SetTempAttrByStack(setCount);
    // The number is shown only while stacks remain; a change that uses up the last stack shows
    // none.
    if (stackCount >= 1) {
        bool fromPower = false;
        if (!fromItemUuid.empty()) {
            auto card = CardManager::GetCardAtRuntime(releaseObjId, fromItemUuid);
            fromPower = card && card->CT == CardType::Power;
        }
        PublicDataManager::SpawnBuffNumber(Id, setCount, unitObjId, fromPower);
    }
    engine::Log::Info("Buff [{0}] SetStackCount [{1}]", Id, setCount);
}

int BaseBuff::GetStackCount() const {
    return stackCount == 0 ? 1 : stackCount;
}

void BaseBuff::ExtendOrStack(int addStacks, int fromBuffUniqueId) {
    // The event raised below can make the container drop its reference, so this one keeps the buff
    // alive until the function returns.
    const auto keepAlive = shared_from_this();
    // Adding the buff again restarts its duration for every stack type; the rest applies to
    // stacking buffs only.
    durTime = 0;
    if (StackType != ::StackType::Stack) return;
    SetStackCount(addStacks, true);
    TriggrEventBuff(addStacks, fromBuffUniqueId, false);
    // The count and the ended flag are read after the event, because a reaction may have changed
    // either. One call converts once: 25 stacks become 15, and the next addition checks again.
    if (Id != kStackConversionBuff || stackCount < kStackConversionThreshold || ended) return;
    std::shared_ptr<BaseBuff> converted;
    if (auto* data = DataManager::Instance(); data && data->GetBaseBuff(kStackConversionResult, converted, true)) {
        DataManager::AddBaseBuff(Owner(), unitObjId, converted, kStackConversionGain, 0, "", 0);
    }
    SetStackCount(-kStackConversionThreshold, true);
}

// The rate is applied before the flat amount: a value of 4 with rate 0.5 and add 1 gives 4 × 1.5 +
// 1 = 7. Without modifiers both stay 0 and the value is unchanged.
float BaseBuff::ScaledByOwner(float value, BuffAction rateAction, BuffAction addAction) const {
    float rate = 0;
    float add = 0;
    const auto owner = Owner();
    UnitGeneralCalculation::GetAttrValueByBuffAction(rateAction, owner, Id, rate);
    UnitGeneralCalculation::GetAttrValueByBuffAction(addAction, owner, Id, add);
    return value * (1 + rate) + add;
}

// The first match wins, and entries beyond the shorter of the two columns are ignored. Name 0
// marks an empty entry and never matches.
bool BaseBuff::PairedValue(const std::vector<int>& names, const std::vector<float>& values, int name, float& value) {
    value = 0;
    if (name == 0) return false;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (names[i] != name) continue;
        value = values[i];
        return true;
    }
    return false;
}

int BaseBuff::GetTriggerTimes() const {
    // 0 means that there is no trigger limit, and owner modifiers cannot give such a buff one.
    if (TriggerTimes <= 0) return 0;
    return combat::Truncate(
        ScaledByOwner(static_cast<float>(TriggerTimes), BuffAction::TriggerTimesRate, BuffAction::TriggerTimesAdd));
}

float BaseBuff::GetDuration() const {
    if (Duration <= 0) return 0;
    return ScaledByOwner(Duration, BuffAction::DurationRate, BuffAction::DurationAdd);
}

bool BaseBuff::AllowTrigger() {
    const int times = GetTriggerTimes();
    if (times > 0 && triggerCount >= times) return false;
    // The first trigger does not wait for the interval. After that, with an interval of 2 and a
    // last trigger at 5, the buff is refused at 6 and allowed at 7.
    if (triggerCount <= 0) return true;
    return !(TriggerInterval > 0 && durTime - lastTriggerTime < TriggerInterval);
}

void BaseBuff::SetTempAttrByStack(int) {}

void BaseBuff::TriggerSuccess() {
    // Time and count are updated before the events go out, so a listener that asks AllowTrigger
    // already sees this trigger counted.
    lastTriggerTime = durTime;
    triggerCount += 1;
    const AttackData record = CreateAttackData(*this, AttackData{}, releaseObjId, unitObjId, 0);
    UnitGeneralCalculation::TriggrEventBuff(unitObjId, AttrConstan::Event_Buff_TriggerEffect, record);
    // A buff that its owner released on itself reports the trigger once, not twice.
    if (releaseObjId != unitObjId) {
        UnitGeneralCalculation::TriggrEventBuff(releaseObjId, AttrConstan::Event_Buff_TriggerEffect, record);
    }
}

AttackData BaseBuff::CreateAttackData(const BaseBuff& baseBuff, const AttackData& attackData, int attackerId,
                                      int victimerId, int eventId) {
    AttackData record;
    record.fromEventId = eventId;
    record.attackerId = attackerId;
    record.victimerId = victimerId;
    record.itemUuid = baseBuff.fromItemUuid;
    record.itemId = baseBuff.fromItemId;
    record.skillUniqueId = baseBuff.fromSkillUniqueId;
    // The causing record is passed along with this buff's id, since EventGate and TryOverByEventId
    // search the record for that id to refuse a buff's own consequences.
    record.AddBuffUniqueId(baseBuff.uniqueId, attackData);
    record.buffId = baseBuff.Id;
    // AddTempData ignores records without this flag, so only buffs of the Temp change type note
    // anything for taking back.
    record.tempSave = baseBuff.ChangeType == ::ChangeType::Temp;
    return record;
}

// ---- Taking back

void BaseBuff::AddTempData(const AttackData& attackData) {
    // Only changes to the owner are noted, because the take-back at the end is addressed to the
    // owner alone. Changes the buff made to other units are left as they are.
    if (!attackData.tempSave || attackData.victimerId != unitObjId) return;
    if (attackData.effectTargetAttrs.empty() || attackData.effectTargetValues.empty()) return;
    const auto owner = Owner();
    if (!owner) return;
    // Outside card mode one attribute may stand for several related ones. The related changes are
    // then noted in place of the original; in card mode, or when there are none, the attribute is
    // noted as it is.
    const auto conversion = CurrentGameType() == GameType::T_Card ? nullptr : owner->GetConversion();
    engine::OrderedMap<int, float> changes;
    const std::size_t count = std::min(attackData.effectTargetAttrs.size(), attackData.effectTargetValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int attr = attackData.effectTargetAttrs[i];
        const float value = attackData.effectTargetValues[i];
        std::vector<int> ids;
        std::vector<float> values;
        if (conversion && conversion->AddRelatedAttrs(attr, value, ids, values) && !ids.empty()) {
            for (std::size_t k = 0; k < ids.size() && k < values.size(); ++k) {
                CommonUtil::AddValue(changes, ids[k], values[k], false);
            }
        } else {
            CommonUtil::AddValue(changes, attr, value, false);
        }
    }
    if (!ended) {
        for (const auto& [attr, value] : changes)
            CommonUtil::AddValue(tempAttrDict, attr, value, false);
        return;
    }
    // A buff ended while its own resolution ran (a reaction removed it): nothing will take this back later.
    AttackData takeBack;
    takeBack.victimerId = unitObjId;
    takeBack.buffId = Id;
    takeBack.buffUniqueId.push_back(uniqueId);
    for (const auto& [attr, value] : changes) {
        takeBack.skillEffectAttrs.push_back(attr);
        takeBack.skillEffectValues.push_back(-value);
    }
    UnitGeneralCalculation::ComputeAttrData(takeBack, 0, true, true, true);
}

// ---- Effect objects

// The lasting effects (end time -1) of the buff's effect records, spawned once each on the owner's body.
void BaseBuff::TriggerAssets() {
    constexpr float kLastsWhileTheBuffLasts = -1.0f;
    auto* owner = PublicDataManager::FindController(unitObjId);
    if (!owner) return;
    const auto records = PublicDataManager::GetBuffUseDatas(Id);
    // Records beyond the size of the marker array, kMaxEffectRecords, are not spawned.
    for (std::size_t i = 0; i < records.size() && i < alwaysUseDataIndexs.size(); ++i) {
        const auto& record = records[i];
        if (record.data.type == EffectType::Target) {
            engine::Log::Error("Item Id [{0}] 's type is EffectType.Target", Id);
            continue;
        }
        if (record.data.endTime != kLastsWhileTheBuffLasts || alwaysUseDataIndexs[i] == 1) continue;
        for (int copy = 0; copy < record.data.GetSpwanCount(); ++copy) {
            auto* spawned =
                SpawnTools::SpawnItemSkillAssets(*owner, record, copy, fromSkillUniqueId, fromItemUuid, true);
            if (spawned) tempBuffUseTemplates.emplace_back(spawned);
        }
        // The record is marked even if no object came back, so later calls do not try it again
        // until Init or TempDataClear resets the marks.
        alwaysUseDataIndexs[i] = 1;
    }
}

// ---- Ending

void BaseBuff::Over(bool showBuffOver) {
    // The flag must be set before the effects are taken back. Events raised by the take-back then
    // find the buff ended: TriggerByEventId refuses them, and AddTempData reverses late changes at
    // once instead of storing them.
    ended = true;
    TakeBackEffects(showBuffOver);
}

void BaseBuff::TakeBackEffects(bool showBuffOver) {
    if (showBuffOver) PublicDataManager::SpawnBuffOver(*this, unitObjId);
    while (!tempBuffUseTemplates.empty()) {
        auto effect = tempBuffUseTemplates.back();
        // Each handle leaves the list before its object is despawned, so a nested call cannot meet
        // it again. Objects that have already gone yield null and are skipped.
        tempBuffUseTemplates.pop_back();
        if (auto* object = effect.get()) SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(*object), *object, 0);
    }
    // Effect objects are removed even when the owner has gone; attribute changes need a registered
    // owner.
    if (!OwnerRegistered()) return;
    if (!tempAttrDict.empty() && ChangeType == ::ChangeType::Temp) {
        AttackData record;
        record.victimerId = unitObjId;
        record.buffId = Id;
        record.buffUniqueId.push_back(uniqueId);
        for (const auto& [attr, value] : tempAttrDict) {
            record.skillEffectAttrs.push_back(attr);
            // A noted change of +10 is sent as -10.
            record.skillEffectValues.push_back(-value);
        }
        // Cleared before the resolution, so that a take-back raised from within it finds nothing
        // left to subtract a second time.
        tempAttrDict.clear();
        UnitGeneralCalculation::ComputeAttrData(record, 0, true, true, true);
    }
    engine::Log::Info("Buff Over By Id [{0}]", Id);
}

bool BaseBuff::TryOverByRoundEnd(int removeStack) {
    if (StackType != ::StackType::Stack) return false;
    if (ReduceStack != ReduceStackType::ReduceByRound && ReduceStack != ReduceStackType::ReduceByRE) return false;
    const auto keepAlive = shared_from_this();
    // The limit keeps the count from going below 0: with 2 stacks and a request for 5, 2 are
    // removed. Remaining stacks start with a fresh trigger count.
    SetStackCount(-std::min(stackCount, removeStack), true);
    triggerCount = 0;
    if (stackCount > 0) return false;
    Over(true);
    allowDelete = true;
    return true;
}

// Works for stacking buffs whatever their ReduceStack rule. delStack reports what was really
// removed, so 3 stacks against a dispel of 5 give 3, and the caller can work out the 2 left over.
// It is 0 for buffs that do not stack.
bool BaseBuff::TryOverByDispelStack(int& delStack, int removeStack) {
    delStack = 0;
    if (StackType != ::StackType::Stack) return false;
    const auto keepAlive = shared_from_this();
    delStack = std::min(stackCount, removeStack);
    SetStackCount(-delStack, true);
    if (stackCount > 0) return false;
    Over(true);
    allowDelete = true;
    return true;
}

bool BaseBuff::TryOverByEventId(int eventId, const AttackData& attackData) {
    // An event whose record already carries this buff's id is a consequence of the buff itself and
    // cannot end it.
    if (OverEventId == 0 || OverEventId != eventId || attackData.ContainsBuffUniqueId(uniqueId)) return false;
    const auto keepAlive = shared_from_this();
    if (OverConditionId > 0) {
        auto* data = DataManager::Instance();
        const auto condition = data ? data->GetAttrConditionById(OverConditionId) : nullptr;
        // A condition that cannot be found counts as not met, so the buff stays.
        if (!condition) {
            engine::Log::Error("Buff[{0}]'s OverCondition [{1}] can not found", Id, OverConditionId);
            return false;
        }
        float result = 0;
        if (!condition->IsSuccess(unitObjId, attackData.victimerId, result, attackData)) return false;
    }
    const bool byEvent = ReduceStack == ReduceStackType::ReduceByEvent || ReduceStack == ReduceStackType::ReduceByRE;
    if (StackType == ::StackType::Stack && byEvent) {
        // Read before the removal, since resolving the lost stack can change the count again. With
        // 3 stacks the event takes one and the buff goes on with 2, its triggers and duration
        // restarted; with 1 it falls through and ends.
        const bool hadMore = stackCount > 1;
        SetStackCount(-1, true);
        if (hadMore) {
            triggerCount = 0;
            durTime = 0;
            return false;
        }
    }
    Over(true);
    allowDelete = true;
    return true;
}

bool BaseBuff::TryOverByTrigger() {
    const int times = GetTriggerTimes();
    // Reaching the limit ends the buff with all its stacks; none is shed to gain another set of
    // triggers.
    if (times <= 0 || triggerCount < times) return false;
    Over(true);
    allowDelete = true;
    return true;
}

// Answers without calling Over or setting allowDelete, but it is not a pure query: a stacking buff
// reduced by round sheds one stack when its time is up. With a duration of 5 and 3 stacks,
// reaching 5 leaves 2 stacks, restarts the clock and returns false. The last stack is not shed,
// and the answer is true.
bool BaseBuff::IsOverByGameTime() {
    const int times = GetTriggerTimes();
    if (allowDelete || (times > 0 && triggerCount >= times)) return true;
    const float duration = GetDuration();
    if (duration < 0 || durTime < duration) return false;
    const bool byRound = ReduceStack == ReduceStackType::ReduceByRound || ReduceStack == ReduceStackType::ReduceByRE;
    if (StackType == ::StackType::Stack && byRound && stackCount >= 2) {
        SetStackCount(-1, true);
        triggerCount = 0;
        durTime = 0;
        return false;
    }
    return true;
}

// ---- Statistics

void BaseBuff::AddAnalyzeDataData(int dataName, float value) {
    auto* data = DataManager::Instance();
    if (!data) return;
    // The item is credited first; the skill gets the value only when there is no item or it can no
    // longer be found.
    if (!fromItemUuid.empty()) {
        if (auto item = data->GetInventoryItemAtRuntime(fromItemUuid); item && item->GetBaseItem()) {
            item->GetBaseItem()->AddAnalyzeDataData(dataName, value);
            return;
        }
    }
    if (fromSkillUniqueId == 0) return;
    if (auto skill = data->GetBaseSkillByUniqueIdAtRuntime(fromSkillUniqueId))
        skill->AddAnalyzeDataData(dataName, value);
}

// ---- Shared steps of the kinds

std::shared_ptr<BaseUnit> BaseBuff::Owner() const {
    auto* data = DataManager::Instance();
    return data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
}

int BaseBuff::CurrentRound() {
    const auto* turns = TurnBaseAnalyzeManager::Instance();
    return turns ? turns->round : 0;
}

bool BaseBuff::OwnerRegistered() const {
    return Owner() != nullptr;
}

bool BaseBuff::EventGate(int eventId, const AttackData& attackData, int listenedEventId, bool checkBuffId) const {
    // A listened id of 0 means the buff listens to nothing, even if an event 0 were offered.
    if (listenedEventId == 0 || listenedEventId != eventId) return false;
    if (attackData.ContainsBuffUniqueId(uniqueId) || attackData.addbuffFromBuff == uniqueId) return false;
    return !(checkBuffId && eventId == AttrConstan::Event_InitiativeTriggerBuff && attackData.buffId != Id);
}

bool BaseBuff::ConditionGate(const AttackData& attackData, float& conditionResult, bool absoluteId) {
    // 1 is the neutral factor for EntryValue when DoCr is 1. It is restored on failure below,
    // because the condition test may have written its own result.
    conditionResult = 1;
    if (!AllowTrigger() || !OwnerRegistered()) return false;
    if (ConditionId == 0) return true;
    // With absoluteId, a ConditionId of -12 tests condition 12; otherwise the signed id is looked
    // up as it stands.
    const int id = absoluteId ? std::abs(ConditionId) : ConditionId;
    auto* data = DataManager::Instance();
    const auto condition = data ? data->GetAttrConditionById(id) : nullptr;
    if (!condition) {
        engine::Log::Error("Buff[{0}]'s Condition [{1}] can not found", Id, ConditionId);
        return false;
    }
    if (condition->IsSuccess(unitObjId, attackData.victimerId, conditionResult, attackData)) return true;
    conditionResult = 1;
    return false;
}

// The order of the steps affects the result. Take 2 per stack, 3 stacks, a condition result of 2
// and a source attribute of 0.5: with DoCr 1 this gives 2 × 3 × 2 × 0.5 = 6, with DoCr 2 it gives
// (2 × 3 + 2) × 0.5 = 4. The index i must lie within AttrValues.
float BaseBuff::EntryValue(std::size_t i, int stacks, bool applyCondition, float conditionResult,
                           const std::shared_ptr<BaseUnit>& scalingUnit, const char* missingAttrText) const {
    float value = AttrValues[i];
    if (StackType == ::StackType::Stack && StackEffect) value *= static_cast<float>(stacks);
    if (applyCondition && DoCr > 0) {
        if (DoCr == 2) {
            value += conditionResult;
        } else if (DoCr == 1) {
            value *= conditionResult;
        }
    }
    // Entries without a source of their own share the first one; an empty column means no scaling.
    // If the attribute cannot be read, the value stays unscaled and an error is logged.
    const int source = i < SourceAttrs.size() ? SourceAttrs[i] : (SourceAttrs.empty() ? 0 : SourceAttrs[0]);
    if (source > 0) {
        float scale = 0;
        if (UnitGeneralCalculation::GetAttrValue(scalingUnit, source, scale, 0, Channel)) {
            value *= scale;
        } else {
            engine::Log::Error(std::string(missingAttrText), Id);
        }
    }
    return value;
}

void BaseBuff::ResolveAttrs(AttackData record, bool limits) {
    const AttackData resolved = UnitGeneralCalculation::ComputeAttrData(std::move(record), 0, true, limits, limits);
    // The returned record is noted, not the request, so the take-back matches the outcome of the
    // resolution. The buff may have ended during that resolution, a case AddTempData handles.
    AddTempData(resolved);
}

void BaseBuff::ResolveDamage(AttackData record) {
    // shared_from_this requires that the buff is already held by a shared_ptr, as the copies made
    // by CloneAs are.
    UnitGeneralCalculation::ComputeDamgeData(std::move(record), shared_from_this(), true);
}

// ---- Events

bool BaseEventBuff::TriggerByEventId(int eventId, const AttackData& attackData) {
    if (HasEnded()) return false;
    // The container's walk holds the buff for the whole call.
    ReactionScope reaction(*this);
    // If this buff raised the event through its own reaction, it declines here, which stops
    // endless recursion. Only the outermost scope clears the mark.
    if (!reaction) return false;
    return OnEvent(eventId, attackData);
}
