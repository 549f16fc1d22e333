#pragma once
// Named enemy actions of the real-time mode (sequences of animation settings), and AI selection rules with a
// check of their own conditions.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetEnums.h"

struct ActionInfo {
    AxisDir axisDir = AxisDir::None;
    float xAxisSpeed = 0;
    float yAxisSpeed = 0;
    float animDur = 0;
    friend bool operator==(const ActionInfo&, const ActionInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(ActionInfo, (), (axisDir, xAxisSpeed, yAxisSpeed, animDur))

struct AnimSetting {
    std::string animName;
    CharacterState state = CharacterState::None;
    CollisionState collisionState = CollisionState::None;
    std::string hitSetName;
    Turn turnTo = Turn::None;
    Dir dir = Dir::Self;
    float xDictance = 0;
    float yDictance = 0;
    float parryStart = 0;
    float parryEnd = 0;
    std::vector<ActionInfo> actionList;
    friend bool operator==(const AnimSetting&, const AnimSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(AnimSetting, (),
                      (animName, state, collisionState, hitSetName, turnTo, dir, xDictance, yDictance, parryStart,
                       parryEnd, actionList))

struct ActionSetting {
    std::string actName;
    std::string actInfo;
    float speedRate = 0;
    std::vector<AnimSetting> animSettings;
    friend bool operator==(const ActionSetting&, const ActionSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(ActionSetting, (), (actName, actInfo, speedRate, animSettings))

struct ActionData {
    std::vector<ActionSetting> actSettings;
    // The first action of that name; logs "Find Error : [name]" and answers an empty one when there is none.
    bool FindAnimSetting(std::string_view actName, ActionSetting& setting) const;
    friend bool operator==(const ActionData&, const ActionData&) = default;
};
BOOST_DESCRIBE_STRUCT(ActionData, (), (actSettings))

struct Condition {
    DetectionType detection = DetectionType::Pre;
    CalculationType type = CalculationType::All;
    UnitAttributesAttr selfAttr = UnitAttributesAttr::None;
    UnitAttributesAttr targetAttr = UnitAttributesAttr::None;
    Formula formula = Formula::None;
    Judge judge = Judge::Equal;
    std::string checkValue;
    int priority = 0;

    // A condition that reads a side it has no attribute for.
    bool IsFaulty() const;
    friend bool operator==(const Condition&, const Condition&) = default;
};
BOOST_DESCRIBE_STRUCT(Condition, (), (detection, type, selfAttr, targetAttr, formula, judge, checkValue, priority))

struct SelectAct {
    SelectActType selectType = SelectActType::SelectAct;
    std::string actName;
    int priority = 0;
    Parallel parallel = Parallel::AnyOne;
    std::vector<Condition> condition;
    friend bool operator==(const SelectAct&, const SelectAct&) = default;
};
BOOST_DESCRIBE_STRUCT(SelectAct, (), (selectType, actName, priority, parallel, condition))

struct SelectSetting {
    std::string name;
    int priority = 0;
    float delay = 0;
    bool allowInterruptAction = false;
    SelectType type = SelectType::None;
    Parallel parallel = Parallel::AnyOne;
    std::vector<Condition> condition;
    std::vector<SelectAct> selectActs;
    friend bool operator==(const SelectSetting&, const SelectSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(SelectSetting, (),
                      (name, priority, delay, allowInterruptAction, type, parallel, condition, selectActs))

struct SelectActSetting {
    std::string aiName;
    std::vector<SelectSetting> selects;
    friend bool operator==(const SelectActSetting&, const SelectActSetting&) = default;
};
BOOST_DESCRIBE_STRUCT(SelectActSetting, (), (aiName, selects))

struct AiActionData {
    std::vector<SelectActSetting> selectActSettings;
    // The first AI of that name; an empty one when there is none.
    SelectActSetting FindAi(std::string_view aiName) const;
    // Logs every faulty condition of the asset, naming where it stands; changes nothing.
    void FindError() const;
    friend bool operator==(const AiActionData&, const AiActionData&) = default;
};
BOOST_DESCRIBE_STRUCT(AiActionData, (), (selectActSettings))
