#include "battle/ActionAnalyzeManager.h"

// TODO: the per-use records of the real-time mode; waits for the real-time battle layer.
void ActionAnalyzeManager::PutDataInThisRound(int, const std::string&, int, int, float) {}

// TODO: the per-use records of the real-time mode; waits for the real-time battle layer.
bool ActionAnalyzeManager::GetAnalyzeData(int, int, float& value, float defalutValue) {
    value = defalutValue;
    return false;
}
