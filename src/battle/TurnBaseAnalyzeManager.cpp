#include "battle/TurnBaseAnalyzeManager.h"

#include <ranges>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"

namespace {

TurnBaseAnalyzeManager* instance = nullptr;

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

}  // namespace

TurnBaseAnalyzeManager::TurnBaseAnalyzeManager() {
    instance = this;
}

TurnBaseAnalyzeManager::~TurnBaseAnalyzeManager() {
    if (instance == this) instance = nullptr;
}

TurnBaseAnalyzeManager* TurnBaseAnalyzeManager::Instance() {
    return instance;
}

bool TurnBaseAnalyzeManager::KeepsRecords() {
    auto* data = DataManager::Instance();
    return data && (data->gameType == GameType::TurnBase || data->gameType == GameType::T_Card);
}

TurnBaseAnalyzeManager::RoundRecord* TurnBaseAnalyzeManager::CurrentRound(int unitObjId, bool create) {
    auto found = unitRounds.find(unitObjId);
    if (found == unitRounds.end()) {
        if (!create) return nullptr;
        found = unitRounds.emplace(unitObjId, std::vector<RoundRecord>{}).first;
    }
    auto& rounds = found.value();
    if (rounds.empty() || rounds.back().round != round) {
        if (!create) return nullptr;
        rounds.push_back(RoundRecord{round, {}, {}});
    }
    return &rounds.back();
}

const TurnBaseAnalyzeManager::RoundRecord* TurnBaseAnalyzeManager::FindRound(int unitObjId, int inRound) const {
    const auto found = unitRounds.find(unitObjId);
    if (found == unitRounds.end()) return nullptr;
    for (const auto& record : found->second | std::views::reverse) {
        if (record.round == inRound) return &record;
    }
    return nullptr;
}

void TurnBaseAnalyzeManager::CreateData4Once(int unitObjId, const std::string& itemUuid, int skillUniqueId) {
    if (!KeepsRecords() || !IsHero(unitObjId)) return;
    UseRecord use{itemUuid, skillUniqueId, 0, 0, {}};
    if (!itemUuid.empty()) {
        if (auto card = CardManager::GetCardAtRuntime(unitObjId, itemUuid)) use.itemId = card->Id;
    }
    if (auto skill = DataManager::Instance()->GetBaseSkillByUniqueIdAtRuntime(skillUniqueId)) {
        use.skillId = skill->SkillId;
    }
    CurrentRound(unitObjId, true)->uses.push_back(std::move(use));
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInBattle(int unitObjId, int dataName, float& value,
                                                    float defalutValue) const {
    const auto found = unitRounds.find(unitObjId);
    if (found == unitRounds.end() || found->second.empty()) {
        value = defalutValue;
        return false;
    }
    value = 0;
    for (const auto& record : found->second) {
        float part = 0;
        if (Read(record.data, dataName, part)) value += part;
    }
    return true;
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int dataName, float& value,
                                                       float defalutValue) const {
    const auto* record = FindRound(unitObjId, round);
    if (record && Read(record->data, dataName, value)) return true;
    value = defalutValue;
    return false;
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int dataName, int inRound, float& value) const {
    const auto* record = FindRound(unitObjId, inRound);
    if (record && Read(record->data, dataName, value)) return true;
    value = 0;
    return false;
}

bool TurnBaseAnalyzeManager::GetAnalyzeDataInThisRound(int unitObjId, int skillUniqueId, int dataName, float& value,
                                                       float defalutValue) const {
    if (const auto* record = FindRound(unitObjId, round)) {
        for (const auto& use : record->uses | std::views::reverse) {
            if (use.skillUniqueId == skillUniqueId && Read(use.data, dataName, value)) return true;
        }
    }
    value = defalutValue;
    return false;
}

void TurnBaseAnalyzeManager::PutDataInThisRound(int unitObjId, int dataName, float value) {
    if (!KeepsRecords() || !IsRegistered(unitObjId)) return;
    CommonUtil::AddValue(CurrentRound(unitObjId, true)->data, dataName, value, true);
}

void TurnBaseAnalyzeManager::PutDataInThisRound(int unitObjId, const std::string& itemUuid, int skillUniqueId,
                                                int dataName, float value) {
    if (!KeepsRecords() || !IsHero(unitObjId)) return;
    auto* record = CurrentRound(unitObjId, false);
    if (!record) return;
    UseRecord* target = nullptr;
    if (!itemUuid.empty()) {
        for (auto& use : record->uses | std::views::reverse) {
            if (use.itemUuid == itemUuid) {
                target = &use;
                break;
            }
        }
    }
    if (!target) {
        const auto skill = DataManager::Instance()->GetBaseSkillByUniqueIdAtRuntime(skillUniqueId);
        const int skillId = skill ? skill->SkillId : 0;
        for (auto& use : record->uses | std::views::reverse) {
            if (skill && use.skillId == skillId) {
                target = &use;
                break;
            }
        }
    }
    if (target) CommonUtil::AddValue(target->data, dataName, value, true);
}
