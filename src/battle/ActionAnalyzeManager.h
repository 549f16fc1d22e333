#pragma once
// The statistics keeper of the real-time mode: one record per use, by skill unique id.
#include <string>

class ActionAnalyzeManager {
public:
    // Real-time mode only: adds a statistic to the use of this item or skill.
    static void PutDataInThisRound(int unitObjId, const std::string& itemUuid, int skillUniqueId, int dataName,
                                   float value);
    static bool GetAnalyzeData(int skillUniqueId, int dataName, float& value, float defalutValue);
};
