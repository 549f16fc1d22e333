#include "battle/ActionAnalyzeManager.h"

#include "combat/BaseUnit.h"
#include "data/DataManager.h"

namespace {

ActionAnalyzeManager* instance = nullptr;

}  // namespace

ActionAnalyzeManager* ActionAnalyzeManager::Instance() {
    return instance;
}

void ActionAnalyzeManager::Attached() {
    instance = this;
}

void ActionAnalyzeManager::Detaching() {
    if (instance == this) instance = nullptr;
}

// The real-time mode opens no records of its own uses.
void ActionAnalyzeManager::CreateData4Once(int, const std::string&, int) {}

void ActionAnalyzeManager::PutDataInThisRound(int unitId, const std::string& itemUUid, int skillUid, int name,
                                              float value) {
    auto* data = DataManager::Instance();
    if (!instance || !data || data->gameType != GameType::Action) return;
    if (!std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(unitId))) return;
    UseRecords::AddToNewest(instance->datas, itemUUid, skillUid, name, value);
}

bool ActionAnalyzeManager::GetAnalyzeData(const std::string& itemUUid, int dataName, float& dataValue,
                                          float defalutDataValue) {
    dataValue = defalutDataValue;
    return instance && UseRecords::ReadOldestByItem(instance->datas, itemUUid, dataName, dataValue);
}

bool ActionAnalyzeManager::GetAnalyzeData(int skillUid, int dataName, float& dataValue, float defalutDataValue) {
    dataValue = defalutDataValue;
    return instance && UseRecords::ReadOldestBySkill(instance->datas, skillUid, dataName, dataValue);
}
