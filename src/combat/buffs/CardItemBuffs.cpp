/*
 * Keeps attribute values for cards and items to look up, instead of resolving them on a unit. The
 * card buff sums its entries in Init, grows the sums as stacks arrive, and checks delay and
 * conditions on each lookup. The item buff works the other way round: it checks its conditions
 * when an event arrives, stores the values under that item's uuid, and later lookups are plain
 * reads. TempDataClear empties both stores.
 */
#include "cards/Card.h"
#include "cards/CardEvent.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/buffs/BaseBuff.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

// Joins ids for the error messages: 3, 7 and 12 become "3,7,12", and an empty list gives empty
// text.
std::string IdList(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        if (!text.empty()) text.push_back(',');
        text.append(std::to_string(id));
    }
    return text;
}

}  // namespace

// ---- Card buffs

void CardBuff::TempDataClear() {
    BaseBuff::TempDataClear();
    attrDict = {};
}

void CardBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                    const std::string& newFromItemUuid, int fromBuffUniqueId) {
    // Without this, a second Init would add its values on top of the old sums.
    attrDict.clear();
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("Buff [{0}] 的参数数数量不一致", Id);
        return;
    }
    if (Delay > 0) tempDelayTurn = Delay + CurrentRound();
    for (std::size_t i = 0; i < AttrNames.size(); ++i) {
        if (AttrNames[i] == 0) continue;
        const float value = StackEffect ? AttrValues[i] * static_cast<float>(newStackCount) : AttrValues[i];
        // Adds rather than assigns, so an id listed twice is summed: values 2 and 3 under one id,
        // with StackEffect and three stacks, give 6 + 9 = 15.
        attrDict[AttrNames[i]] += value;
    }
}

// Expects the number of stacks gained, not the new total, because the values are added to sums
// that already hold the earlier stacks.
void CardBuff::SetTempAttrByStack(int newStack) {
    if (StackType != ::StackType::Stack || !StackEffect) return;
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        if (AttrNames[i] != 0) attrDict[AttrNames[i]] += AttrValues[i] * static_cast<float>(newStack);
    }
}

bool CardBuff::MyAllowTrigger(const std::shared_ptr<Card>& card, AttackData& attackData, float& conditionResult) {
    conditionResult = 0;
    // With Delay 2 taken in round 4, the buff refuses until round 6.
    if (Delay > 0 && CurrentRound() < tempDelayTurn) return false;
    if (!AllowTrigger() || !OwnerRegistered()) return false;
    // A zero in first place counts as having no conditions, whatever follows it. The buff is then
    // allowed with conditionResult left at 0.
    if (ConditionIds.empty() || ConditionIds[0] == 0) return true;
    auto* data = DataManager::Instance();
    const auto conditions = data ? data->GetCardEventConditionsById(ConditionIds) : nullptr;
    if (!conditions) {
        engine::Log::Error("CardEvent[{0}]'s ConditionIds [{1}] can not found", Id, IdList(ConditionIds));
        return false;
    }
    // The record is filled before the conditions run, so they can see which card and buff are
    // being tested. A null card leaves id 0 and an empty uuid.
    attackData.itemId = card ? card->Id : 0;
    attackData.itemUuid = card ? card->itemUuid : std::string();
    attackData.skillUniqueId = card && card->skill ? card->skill->uniqueId : 0;
    attackData.AddBuffUniqueId(uniqueId, AttackData{});
    attackData.buffId = Id;
    for (const auto& condition : *conditions) {
        if (!condition) {
            engine::Log::Error("CardEvent[{0}]'s ConditionIds [{1}] someone can not found", Id, IdList(ConditionIds));
            return false;
        }
        // Conditions run in list order and the first failure refuses the buff. They share one
        // conditionResult, so what GetAttrValue receives is the state after the last of them.
        if (!condition->IsSuccess(unitObjId, card, attackData, conditionResult)) return false;
    }
    return true;
}

bool CardBuff::GetAttrValue(const std::shared_ptr<Card>& card, int attrId, float& attrValue, bool isTrigger,
                            const AttackData& attackData) {
    attrValue = 0;
    // MyAllowTrigger writes into its record, so it gets a copy and the caller's stays untouched.
    AttackData record = attackData;
    float conditionResult = 0;
    if (!MyAllowTrigger(card, record, conditionResult)) return false;
    const auto found = attrDict.find(attrId);
    if (found == attrDict.end()) return false;
    float value = found->second;
    // DoCr picks how the condition result enters the value. With value 10 and result 3, 2 gives
    // 13, 1 gives 30, and other settings leave 10.
    if (DoCr == 2) {
        value += conditionResult;
    } else if (DoCr == 1) {
        value *= conditionResult;
    }
    // With isTrigger false a caller can read the value without the lookup being registered as a
    // trigger.
    if (isTrigger) TriggerSuccess();
    attrValue = value;
    return true;
}

// ---- Item-event buffs

void ItemEventBuff::TempDataClear() {
    BaseBuff::TempDataClear();
    itemAttrDict = {};
}

void ItemEventBuff::Init(int newStackCount, int newReleaseObjId, int newUnitObjId, int newFromSkillUniqueId,
                         const std::string& newFromItemUuid, int fromBuffUniqueId) {
    BaseBuff::Init(newStackCount, newReleaseObjId, newUnitObjId, newFromSkillUniqueId, newFromItemUuid,
                   fromBuffUniqueId);
    itemAttrDict.clear();
    if (AttrNames.size() != AttrValues.size()) engine::Log::Error("Buff [{0}] 的参数数数量不一致", Id);
}

bool ItemEventBuff::MyAllowTrigger(const AttackData& attackData, float& conditionResult) {
    return ConditionGate(attackData, conditionResult, true);
}

bool ItemEventBuff::OnEvent(int eventId, const AttackData& attackData) {
    // The uuid is the storage key, so events that carry no item are ignored.
    if (attackData.itemUuid.empty() || !EventGate(eventId, attackData, EventId, false)) return false;
    float conditionResult = 1;
    if (!MyAllowTrigger(attackData, conditionResult)) return false;
    // Creates an empty store on the item's first event; later events for the same uuid reuse it.
    auto& stored = itemAttrDict[attackData.itemUuid];
    const bool perStack = StackType == ::StackType::Stack && StackEffect;
    for (std::size_t i = 0; i < AttrNames.size() && i < AttrValues.size(); ++i) {
        if (AttrNames[i] == 0 || AttrValues[i] == 0) continue;
        // The stack count is fixed at the moment of the event: value 4 at three stacks stores 12,
        // and stacks gained later do not change that amount.
        const float value = perStack ? AttrValues[i] * static_cast<float>(stackCount) : AttrValues[i];
        CommonUtil::AddValue(stored, AttrNames[i], value, false);
    }
    // Storing values is not reported as a trigger, so the result is false on this path too.
    return false;
}

bool ItemEventBuff::GetAttrValue(const std::string& itemUuid, int attrId, float& attrValue) const {
    attrValue = 0;
    // Uses find rather than indexing, so asking about an unknown item creates no entry.
    const auto stored = itemAttrDict.find(itemUuid);
    if (stored == itemAttrDict.end()) return false;
    const auto found = stored->second.find(attrId);
    if (found == stored->second.end()) return false;
    attrValue = found->second;
    return true;
}
