#pragma once
// The conditions the real-time AI attaches to the animations of an action: the enemy checks those marked for run
// time before each animation starts; the others were checked when the action was chosen.
#include <string>
#include <vector>

#include "data/AssetEnums.h"

class MyControllerMono;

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

    // One value of one unit: the AI's pseudo attributes first (for whichever unit is read), then the unit's own
    // attribute; false when nothing was read.
    static bool GetValue(const std::string& actionNodeName, MyControllerMono* mono, MyControllerMono* targetMono,
                         int attrId, float& attrValue);
    // The pseudo attributes of action times, walls, corners, chance and ground; `handled` stays false for an id
    // that falls through to the unit's attribute.
    static bool ReadPseudoValue(const std::string& actionNodeName, MyControllerMono& mono, int attrId, float& attrValue,
                                bool& handled);
    // The formula on the two values; None (or an unknown formula) gives kNoValue.
    static float Combine(Formula formula, float self, float target);
    static bool Compare(Judge judge, float value, float checkValue);

    static constexpr float kNoValue = -99999;
    static constexpr float kNeverDone = 99999;
    static constexpr float kCornerRange = 2;
    static constexpr float kCentreRange = 1;
};

// The conditions of one animation position of an action.
struct AIConditionData {
    int index = 0;
    std::vector<AICondition> conditions;
};
