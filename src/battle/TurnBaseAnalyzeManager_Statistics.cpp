// The round statistics of the turn-based game types: per unit and round the summed counters, per hero the
// records of each use. Writers take the newest matching use record, readers the oldest.

#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/InventoryData.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"

namespace {

// False as well when there is no DataManager or the id is not registered, since casting a null
// pointer yields null.
bool IsHero(int unitObjId) {
    auto* data = DataManager::Instance();
    return data && std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(unitObjId)) != nullptr;
}

bool IsRegistered(int unitObjId) {
    auto* data = DataManager::Instance();
    return data && data->GetUnitAtRuntime(unitObjId) != nullptr;
}

// On a missing name the out value is left as it was, so each reader sets its own default before or
// after the call.
bool Read(const engine::OrderedMap<int, float>& data, int dataName, float& value) {
    const auto found = data.find(dataName);
    if (found == data.end()) return false;
    value = found->second;
    return true;
}

}  // namespace

// Records are matched by SkillId rather than by uid, so two uids of the same skill lead to the
// same uses. An unresolved uid yields false and the id 0.
bool UseRecords::BaseSkillIdOf(int skillUid, int& baseSkillId) {
    auto* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(skillUid) : nullptr;
    baseSkillId = skill ? skill->SkillId : 0;
    return skill != nullptr;
}

// The item uuid is tried first. The skill is the fallback both for an empty uuid and for one that
// no use carries. When neither matches, the value is dropped and no record is made for it.
void UseRecords::AddToNewest(std::vector<Data4Once>& uses, const std::string& itemUuid, int skillUid, int name,
                             float value) {
    if (!itemUuid.empty()) {
        for (auto use = uses.rbegin(); use != uses.rend(); ++use) {
            if (use->itemUuid != itemUuid) continue;
            CommonUtil::AddValue(use->onceData, name, value, true);
            return;
        }
    }
    int baseSkillId = 0;
    // An unresolved uid has to stop here: uses recorded with an unresolved skill also carry 0 and
    // would otherwise match it.
    if (!BaseSkillIdOf(skillUid, baseSkillId)) return;
    for (auto use = uses.rbegin(); use != uses.rend(); ++use) {
        if (use->baseSkillId != baseSkillId) continue;
        CommonUtil::AddValue(use->onceData, name, value, true);
        return;
    }
}

bool UseRecords::ReadOldestByItem(const std::vector<Data4Once>& uses, const std::string& itemUuid, int name,
                                  float& value) {
    if (itemUuid.empty()) return false;
    for (const auto& use : uses) {
        // A matching use without the counter is passed over. With two uses of one item where only
        // the second holds the counter, at 5, the result is 5.
        if (use.itemUuid == itemUuid && Read(use.onceData, name, value)) return true;
    }
    return false;
}

bool UseRecords::ReadOldestBySkill(const std::vector<Data4Once>& uses, int skillUid, int name, float& value) {
    int baseSkillId = 0;
    if (!BaseSkillIdOf(skillUid, baseSkillId)) return false;
    for (const auto& use : uses) {
        if (use.baseSkillId == baseSkillId && Read(use.onceData, name, value)) return true;
    }
    return false;
}

bool TurnBaseAnalyzeManager::KeepsRecords() {
    auto* data = DataManager::Instance();
    return data && (data->gameType == GameType::TurnBase || data->gameType == GameType::T_Card);
}

// Creates the unit's entry and the round's record on first use, so only writers should come here.
// The pointer leads into a vector that grows with later rounds; use it at once and do not keep it.
Data4Round* TurnBaseAnalyzeManager::CurrentRound(int unitObjId) {
    auto found = datas.find(unitObjId);
    if (found == datas.end()) found = datas.emplace(unitObjId, std::vector<Data4Round>{}).first;
    auto& rounds = found.value();
    for (auto& record : rounds) {
        if (record.round == round) return &record;
    }
    rounds.push_back(Data4Round{round, {}, {}});
    return &rounds.back();
}

// Unlike CurrentRound this never creates anything, so asking about a unit or round leaves no empty
// record behind.
const Data4Round* TurnBaseAnalyzeManager::FindRound(int unitObjId, int theRound) const {
    const auto found = datas.find(unitObjId);
    if (found == datas.end()) return nullptr;
    for (const auto& record : found->second) {
        if (record.round == theRound) return &record;
    }
    return nullptr;
}

// Must run before the per-use PutDataInThisRound calls of the same use; those only add to existing
// records and would otherwise land in an older use or nowhere.
void TurnBaseAnalyzeManager::CreateData4Once(int unitObjId, const std::string& itemUUid, int skillUid) {
    if (!KeepsRecords() || !IsHero(unitObjId)) return;
    Data4Once use;
    use.itemUuid = itemUUid;
    use.skillUid = skillUid;
    auto* data = DataManager::Instance();
    // An inventory item takes precedence over a card with the same uuid. If neither is found,
    // itemId keeps its initial value and the use is still recorded.
    if (const auto item = data->GetInventoryItemAtRuntime(itemUUid); item && item->baseItem) {
        use.itemId = item->baseItem->Id;
    } else if (const auto card = CardManager::GetCardAtRuntime(unitObjId, itemUUid)) {
        use.itemId = card->Id;
    }
    // The result is ignored on purpose of keeping the use: with an unresolved skill it holds 0 and
    // can be matched by its item uuid alone.
    UseRecords::BaseSkillIdOf(skillUid, use.baseSkillId);
    CurrentRound(unitObjId)->roundData.push_back(std::move(use));
}

void TurnBaseAnalyzeManager::PutDataInThisRound(int unitId, const std::string& itemUUid, int skillUid, int name,
                                                float value) {
    if (!KeepsRecords() || !IsHero(unitId)) return;
    UseRecords::AddToNewest(CurrentRound(unitId)->roundData, itemUUid, skillUid, name, value);
}

// Round totals need only a registered unit, so enemies are counted here too, while the per-use
// overload takes heroes only.
void TurnBaseAnalyzeManager::PutDataInThisRound(int unitId, int name, float value) {
    if (!KeepsRecords() || !IsRegistered(unitId)) return;
    CommonUtil::AddValue(CurrentRound(unitId)->data, name, value, true);
}

// The return value tells a stored 0 from a missing counter; the default is written only for the
// latter.
bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int dataName, float& dataValue,
                                                       float defalutDataValue) const {
    const auto* record = FindRound(unitObjId, round);
    if (record && Read(record->data, dataName, dataValue)) return true;
    dataValue = defalutDataValue;
    return false;
}

// Reads any round by its number, and falls back to 0 because this overload takes no default.
bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int dataName, int theRound,
                                                       float& dataValue) const {
    const auto* record = FindRound(unitObjId, theRound);
    if (record && Read(record->data, dataName, dataValue)) return true;
    dataValue = 0;
    return false;
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, const std::string& itemUuid, int dataName,
                                                       float& dataValue, float defalutDataValue) const {
    // The default goes in first because the lookup leaves the value alone when it finds nothing.
    dataValue = defalutDataValue;
    const auto* record = FindRound(unitObjId, round);
    return record && UseRecords::ReadOldestByItem(record->roundData, itemUuid, dataName, dataValue);
}

// Here the second argument is a skill uid and the third the counter name; in the overload that
// takes a round, the second is the counter name.
bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int skillUid, int dataName, float& dataValue,
                                                       float defalutDataValue) const {
    dataValue = defalutDataValue;
    const auto* record = FindRound(unitObjId, round);
    return record && UseRecords::ReadOldestBySkill(record->roundData, skillUid, dataName, dataValue);
}

// Sums the counter over the unit's recorded rounds: 3 in round one, nothing in round two and 4 in
// round three give 7. The result is true once the unit has an entry, even if no round holds the
// counter and the sum is 0; the default serves only units without an entry.
bool TurnBaseAnalyzeManager::GetAnalyzeDataInBattle(int unitObjId, int dataName, float& dataValue,
                                                    float defalutDataValue) const {
    const auto found = datas.find(unitObjId);
    if (found == datas.end()) {
        dataValue = defalutDataValue;
        return false;
    }
    dataValue = 0;
    for (const auto& record : found->second) {
        float part = 0;
        if (Read(record.data, dataName, part)) dataValue += part;
    }
    return true;
}
