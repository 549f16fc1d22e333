// The round statistics of the turn-based game types: per unit and round the summed counters, per hero the
// records of each use. Writers take the newest matching use record, readers the oldest.
#include <ranges>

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

bool IsHero(int unitObjId) {
    auto* data = DataManager::Instance();
    return data && std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(unitObjId)) != nullptr;
}

bool IsRegistered(int unitObjId) {
    auto* data = DataManager::Instance();
    return data && data->GetUnitAtRuntime(unitObjId) != nullptr;
}

bool Read(const engine::OrderedMap<int, float>& data, int dataName, float& value) {
    const auto found = data.find(dataName);
    if (found == data.end()) return false;
    value = found->second;
    return true;
}

// The base skill id of a live skill instance; 0 and false when no instance has that unique id.
bool BaseSkillIdOf(int skillUid, int& baseSkillId) {
    auto* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(skillUid) : nullptr;
    baseSkillId = skill ? skill->SkillId : 0;
    return skill != nullptr;
}

}  // namespace

bool TurnBaseAnalyzeManager::KeepsRecords() {
    auto* data = DataManager::Instance();
    return data && (data->gameType == GameType::TurnBase || data->gameType == GameType::T_Card);
}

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

const Data4Round* TurnBaseAnalyzeManager::FindRound(int unitObjId, int theRound) const {
    const auto found = datas.find(unitObjId);
    if (found == datas.end()) return nullptr;
    for (const auto& record : found->second) {
        if (record.round == theRound) return &record;
    }
    return nullptr;
}

void TurnBaseAnalyzeManager::CreateData4Once(int unitObjId, const std::string& itemUUid, int skillUid) {
    if (!KeepsRecords() || !IsHero(unitObjId)) return;
    Data4Once use;
    use.itemUuid = itemUUid;
    use.skillUid = skillUid;
    auto* data = DataManager::Instance();
    if (const auto item = data->GetInventoryItemAtRuntime(itemUUid); item && item->baseItem) {
        use.itemId = item->baseItem->Id;
    } else if (const auto card = CardManager::GetCardAtRuntime(unitObjId, itemUUid)) {
        use.itemId = card->Id;
    }
    BaseSkillIdOf(skillUid, use.baseSkillId);
    CurrentRound(unitObjId)->roundData.push_back(std::move(use));
}

void TurnBaseAnalyzeManager::PutDataInThisRound(int unitId, const std::string& itemUUid, int skillUid, int name,
                                                float value) {
    if (!KeepsRecords() || !IsHero(unitId)) return;
    auto& uses = CurrentRound(unitId)->roundData;
    if (!itemUUid.empty()) {
        for (auto& use : uses | std::views::reverse) {
            if (use.itemUuid != itemUUid) continue;
            CommonUtil::AddValue(use.onceData, name, value, true);
            return;
        }
    }
    int baseSkillId = 0;
    if (!BaseSkillIdOf(skillUid, baseSkillId)) return;
    for (auto& use : uses | std::views::reverse) {
        if (use.baseSkillId != baseSkillId) continue;
        CommonUtil::AddValue(use.onceData, name, value, true);
        return;
    }
}

void TurnBaseAnalyzeManager::PutDataInThisRound(int unitId, int name, float value) {
    if (!KeepsRecords() || !IsRegistered(unitId)) return;
    CommonUtil::AddValue(CurrentRound(unitId)->data, name, value, true);
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int dataName, float& dataValue,
                                                       float defalutDataValue) const {
    const auto* record = FindRound(unitObjId, round);
    if (record && Read(record->data, dataName, dataValue)) return true;
    dataValue = defalutDataValue;
    return false;
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int dataName, int theRound,
                                                       float& dataValue) const {
    const auto* record = FindRound(unitObjId, theRound);
    if (record && Read(record->data, dataName, dataValue)) return true;
    dataValue = 0;
    return false;
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, const std::string& itemUuid, int dataName,
                                                       float& dataValue, float defalutDataValue) const {
    dataValue = defalutDataValue;
    if (itemUuid.empty()) return false;
    if (const auto* record = FindRound(unitObjId, round)) {
        for (const auto& use : record->roundData) {
            if (use.itemUuid == itemUuid && Read(use.onceData, dataName, dataValue)) return true;
        }
    }
    return false;
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int skillUid, int dataName, float& dataValue,
                                                       float defalutDataValue) const {
    dataValue = defalutDataValue;
    int baseSkillId = 0;
    if (!BaseSkillIdOf(skillUid, baseSkillId)) return false;
    if (const auto* record = FindRound(unitObjId, round)) {
        for (const auto& use : record->roundData) {
            if (use.baseSkillId == baseSkillId && Read(use.onceData, dataName, dataValue)) return true;
        }
    }
    return false;
}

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
