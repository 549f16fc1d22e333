#pragma once
// The conditions the real-time AI attaches to the animations of an action: the enemy checks those marked for run
// time before each animation starts; the others were checked when the action was chosen.
#include <string>
#include <vector>

#include "data/AssetEnums.h"

struct AICondition {
    std::string actionNodeName;
    DetectionType detection = DetectionType::Pre;
    CalculationType type = CalculationType::All;
    int selfAttrId = 0;
    int targetAttrId = 0;
    Formula formula = Formula::None;
    Judge judge = Judge::Equal;
    float checkValue = 0;

    // The unit's value, the target's or both combined by the formula, compared with `checkValue` by the judge;
    // false when a value cannot be read.
    bool CheckCondition(int selfObjId, int targetObjId) const;
};

// The conditions of one animation position of an action.
struct AIConditionData {
    int index = 0;
    std::vector<AICondition> conditions;
};
