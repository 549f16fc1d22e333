/*
 * Adds values to per-use records and looks them up again, by item uuid or by skill. A skill's
 * runtime uid is first turned into its base skill id, so uses of different copies of one skill
 * share a key. Writing walks the list from the back and stops at the first match, while reading
 * walks from the front and passes over records without the wanted value.
 */
#include "battle/ActionAnalyzeManager.h"

#include <ranges>

#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"

namespace {

ActionAnalyzeManager* instance = nullptr;

bool BaseSkillIdOf(int skillUid, int& baseSkillId) {
    auto* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(skillUid) : nullptr;
    // An unknown uid leaves 0 here; callers go by the returned bool, not by this number.
    baseSkillId = skill ? skill->SkillId : 0;
    return skill != nullptr;
}

bool Read(const Data4Once& use, int dataName, float& value) {
    const auto found = use.onceData.find(dataName);
    // The caller's value stays as it was when the key is absent, which keeps the default set
    // beforehand.
    if (found == use.onceData.end()) return false;
    value = found->second;
    return true;
}

}  // namespace

ActionAnalyzeManager* ActionAnalyzeManager::Instance() {
    return instance;
}

void ActionAnalyzeManager::Attached() {
    instance = this;
}

void ActionAnalyzeManager::Detaching() {
    // A newer instance may have registered already, and its pointer must survive this one's
    // removal.
    if (instance == this) instance = nullptr;
}

// The real-time mode opens no records of its own uses.
void ActionAnalyzeManager::CreateData4Once(int, const std::string&, int) {}

void ActionAnalyzeManager::PutDataInThisRound(int unitId, const std::string& itemUUid, int skillUid, int name,
                                              float value) {
    auto* data = DataManager::Instance();
    if (!instance || !data || data->gameType != GameType::Action) return;
    if (!std::dynamic_pointer_cast<PlayerUnit>(data->GetUnitAtRuntime(unitId))) return;
    auto& uses = instance->datas;
    // The item uuid has priority. When it is empty or no record carries it, the search goes on by
    // base skill.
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

bool ActionAnalyzeManager::GetAnalyzeData(const std::string& itemUUid, int dataName, float& dataValue,
                                          float defalutDataValue) {
    // The default is written before any check, so the output is defined even when the result is
    // false.
    dataValue = defalutDataValue;
    if (!instance || itemUUid.empty()) return false;
    for (const auto& use : instance->datas) {
        // A matching record without the key does not end the search; a later one of the same item
        // may hold it.
        if (use.itemUuid == itemUUid && Read(use, dataName, dataValue)) return true;
    }
    return false;
}

bool ActionAnalyzeManager::GetAnalyzeData(int skillUid, int dataName, float& dataValue, float defalutDataValue) {
    dataValue = defalutDataValue;
    int baseSkillId = 0;
    if (!instance || !BaseSkillIdOf(skillUid, baseSkillId)) return false;
    for (const auto& use : instance->datas) {
        // The skill lookup has the same rule: both the id and the key must be there for a record
        // to count.
        if (use.baseSkillId == baseSkillId && Read(use, dataName, dataValue)) return true;
    }
    return false;
}
