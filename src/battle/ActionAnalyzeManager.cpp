#include "battle/ActionAnalyzeManager.h"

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

void ActionAnalyzeManager::CreateData4Once(int, const std::string&, int) {}

// TODO: the real-time per-use records.
void ActionAnalyzeManager::PutDataInThisRound(int, const std::string&, int, int, float) {}

// TODO: the real-time per-use records.
bool ActionAnalyzeManager::GetAnalyzeData(const std::string&, int, float& dataValue, float defalutDataValue) {
    dataValue = defalutDataValue;
    return false;
}

// TODO: the real-time per-use records.
bool ActionAnalyzeManager::GetAnalyzeData(int, int, float& dataValue, float defalutDataValue) {
    dataValue = defalutDataValue;
    return false;
}
