#pragma once
// The statistics keeper of the real-time mode: one list of per-use records for the whole scene. Its operations
// are static and act on the scene's one instance; without one they record nothing and find nothing.
#include <string>
#include <vector>

#include "battle/TurnBaseAnalyzeManager.h"
#include "engine/world/component.h"

class ActionAnalyzeManager : public engine::ComponentBase<ActionAnalyzeManager> {
public:
    static ActionAnalyzeManager* Instance();

    // The real-time mode opens no per-use records, so its list stays empty.
    static void CreateData4Once(int unitId, const std::string& itemUUid, int skillUid);
    // Real-time mode only, heroes only: adds to the newest record of this item or skill.
    static void PutDataInThisRound(int unitId, const std::string& itemUUid, int skillUid, int name, float value);
    // The oldest record of the item or of the skill that holds the key.
    static bool GetAnalyzeData(const std::string& itemUUid, int dataName, float& dataValue, float defalutDataValue);
    static bool GetAnalyzeData(int skillUid, int dataName, float& dataValue, float defalutDataValue);

    std::vector<Data4Once> datas;

protected:
    void Attached() override;
    void Detaching() override;
};
