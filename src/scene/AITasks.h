#pragma once
// The game's tasks for the behaviour trees of real-time enemies: the actions that see, choose a target,
// assemble and start actions, and poke attributes, buffs, items and skills; and the conditionals that gate the
// choice on attributes of the enemy and its target, each with a twin whose check is left to the playing action.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "actors/controllers/AICondition.h"
#include "data/AssetEnums.h"
#include "engine/ai/behavior_tree.h"
#include "engine/world/handle.h"

class BaseAI;
class BaseSkill;
class BaseUnit;
class BaseItem;
class MyControllerMono;
namespace engine {
class Collider;
}

// What every action of these trees shares: the enemy it acts for and what it has seen.
class BaseAction : public engine::bt::Action {
public:
    MyControllerMono* GetMyControllerMono() const;
    std::shared_ptr<BaseUnit> GetBaseUnit() const;
    BaseAI* GetBaseAI() const;

    engine::bt::SharedVariable<int> selfObjId;
    engine::bt::SharedVariable<bool> actionDoing;
    engine::bt::SharedVariable<std::vector<int>> allianceIds;
    engine::bt::SharedVariable<std::vector<int>> enemyIds;

    BOOST_DESCRIBE_CLASS(BaseAction, (), (selfObjId, actionDoing, allianceIds, enemyIds), (), ())
};

class BaseExecuteAction : public BaseAction {
public:
    bool allowInterruptAction = false;
    engine::bt::SharedVariable<int> targetObjId;
    engine::bt::SharedVariable<std::string> nodeName;
    engine::bt::SharedVariable<std::vector<AIConditionData>> runTimeConditions;

    BOOST_DESCRIBE_CLASS(BaseExecuteAction, (BaseAction),
                         (allowInterruptAction, targetObjId, nodeName, runTimeConditions), (), ())
};

// Hands the assembled action names to the AI; fails while an action plays.
class ExecuteActions : public engine::bt::TaskBase<ExecuteActions, BaseExecuteAction> {
public:
    engine::bt::TaskStatus OnUpdate() override;

    engine::bt::SharedVariable<std::vector<std::string>> assembleActNames;

    BOOST_DESCRIBE_CLASS(ExecuteActions, (BaseExecuteAction), (assembleActNames), (), ())
};

class BaseConditional;

// Appends an action name, with the conditions of its run-time conditionals for the playing action.
class AddAction : public engine::bt::TaskBase<AddAction, BaseAction> {
public:
    engine::bt::TaskStatus OnUpdate() override;

    engine::bt::SharedVariable<std::vector<std::string>> assembleActNames;
    engine::bt::SharedVariable<std::vector<AIConditionData>> runTimeConditions;
    std::vector<engine::bt::TaskRef<BaseConditional>> conditionals;
    std::string addActName;

    BOOST_DESCRIBE_CLASS(AddAction, (BaseAction), (assembleActNames, runTimeConditions, conditionals, addActName), (),
                         ())
};

// Takes the oldest seen enemy as the target and starts a new list of action names.
class SelectTarget : public engine::bt::TaskBase<SelectTarget, BaseAction> {
public:
    engine::bt::TaskStatus OnUpdate() override;

    engine::bt::SharedVariable<int> targetObjId;
    engine::bt::SharedVariable<std::string> nodeName;
    engine::bt::SharedVariable<std::vector<std::string>> assembleActNames;
    std::string tempNodeName;
    std::vector<std::string> actionNames;

    BOOST_DESCRIBE_CLASS(SelectTarget, (BaseAction),
                         (targetObjId, nodeName, assembleActNames, tempNodeName, actionNames), (), ())
};

// Keeps the lists of allies and enemies in sight: drops those hidden behind obstacles, adds those in the box.
class ScanAround : public engine::bt::TaskBase<ScanAround, BaseAction> {
public:
    static constexpr int kBufferSize = 96;

    ScanAround();
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    std::uint32_t allianceLayer = 0;
    std::uint32_t enemyLayer = 0;
    std::uint32_t obstacleLayer = 0;

    BOOST_DESCRIBE_CLASS(ScanAround, (BaseAction), (allianceLayer, enemyLayer, obstacleLayer), (), ())

private:
    void DropHidden(std::vector<int>& ids, MyControllerMono& self);
    void AddSeen(std::vector<int>& ids, MyControllerMono& self, std::uint32_t layer, bool skipSelf);
    bool Visible(MyControllerMono& self, MyControllerMono& other) const;

    std::vector<engine::Collider*> colliders_;
    // Read null once the enemy's scene object is gone.
    engine::Handle<MyControllerMono> mono_;
};

class SetAttrValue : public engine::bt::TaskBase<SetAttrValue, BaseAction> {
public:
    engine::bt::TaskStatus OnUpdate() override;

    int attrId = 0;
    float attrValue = 0;
    bool replace = false;

    BOOST_DESCRIBE_CLASS(SetAttrValue, (BaseAction), (attrId, attrValue, replace), (), ())
};

class UseBuff : public engine::bt::TaskBase<UseBuff, BaseAction> {
public:
    engine::bt::TaskStatus OnUpdate() override;

    int buffId = 0;

    BOOST_DESCRIBE_CLASS(UseBuff, (BaseAction), (buffId), (), ())
};

class UseItem : public engine::bt::TaskBase<UseItem, BaseAction> {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    int itemId = 0;

    BOOST_DESCRIBE_CLASS(UseItem, (BaseAction), (itemId), (), ())

private:
    std::shared_ptr<BaseItem> item_;
};

class UseSkill : public engine::bt::TaskBase<UseSkill, BaseAction> {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    int skillId = 0;

    BOOST_DESCRIBE_CLASS(UseSkill, (BaseAction), (skillId), (), ())

private:
    std::shared_ptr<BaseSkill> skill_;
};

// A gate on attributes of the enemy (the unit of `selfObjId`) and its target.
class BaseConditional : public engine::bt::Conditional {
public:
    engine::bt::TaskStatus OnUpdate() override;

    virtual bool CheckCondition() = 0;
    virtual AICondition GetAICondition4RunTime() = 0;

    MyControllerMono* GetSelfMono() const;
    MyControllerMono* GetTargetMono() const;
    // One value of one unit; the pseudo attributes apply to the enemy itself only.
    bool GetValue(MyControllerMono* mono, int attrId, float& attrValue);

    engine::bt::SharedVariable<int> selfObjId;
    engine::bt::SharedVariable<int> targetObjId;
    engine::bt::SharedVariable<std::string> nodeName;
    engine::bt::SharedVariable<std::vector<std::string>> assembleActNames;

    BOOST_DESCRIBE_CLASS(BaseConditional, (), (selfObjId, targetObjId, nodeName, assembleActNames), (), ())
};

// A conditional whose check belongs to the playing action: on the tick it always succeeds.
class BaseConditionalByRT : public BaseConditional {
public:
    engine::bt::TaskStatus OnUpdate() override { return engine::bt::TaskStatus::Success; }

    BOOST_DESCRIBE_CLASS(BaseConditionalByRT, (BaseConditional), (), (), ())
};

// The three checks, each over either base.
template <class Base>
class SelfAttrCheckOf : public Base {
public:
    bool CheckCondition() override;
    AICondition GetAICondition4RunTime() override;

    int attrIdId = 0;
    Judge judge = Judge::Equal;
    float checkValue = 0;

    BOOST_DESCRIBE_CLASS(SelfAttrCheckOf, (Base), (attrIdId, judge, checkValue), (), ())
};

template <class Base>
class TargetAttrCheckOf : public Base {
public:
    bool CheckCondition() override;
    AICondition GetAICondition4RunTime() override;

    int targetAttrId = 0;
    Judge judge = Judge::Equal;
    float checkValue = 0;

    BOOST_DESCRIBE_CLASS(TargetAttrCheckOf, (Base), (targetAttrId, judge, checkValue), (), ())
};

template <class Base>
class BothAttrCheckOf : public Base {
public:
    bool CheckCondition() override;
    AICondition GetAICondition4RunTime() override;

    int attrIdId = 0;
    int targetAttrId = 0;
    Formula formula = Formula::None;
    Judge judge = Judge::Equal;
    float checkValue = 0;

    BOOST_DESCRIBE_CLASS(BothAttrCheckOf, (Base), (attrIdId, targetAttrId, formula, judge, checkValue), (), ())
};

class SlefAttrCheck : public engine::bt::TaskBase<SlefAttrCheck, SelfAttrCheckOf<BaseConditional>> {
    BOOST_DESCRIBE_CLASS(SlefAttrCheck, (SelfAttrCheckOf<BaseConditional>), (), (), ())
};
class SlefAttrCheckByRT : public engine::bt::TaskBase<SlefAttrCheckByRT, SelfAttrCheckOf<BaseConditionalByRT>> {
    BOOST_DESCRIBE_CLASS(SlefAttrCheckByRT, (SelfAttrCheckOf<BaseConditionalByRT>), (), (), ())
};
class TargetAttrCheck : public engine::bt::TaskBase<TargetAttrCheck, TargetAttrCheckOf<BaseConditional>> {
    BOOST_DESCRIBE_CLASS(TargetAttrCheck, (TargetAttrCheckOf<BaseConditional>), (), (), ())
};
class TargetAttrCheckByRT : public engine::bt::TaskBase<TargetAttrCheckByRT, TargetAttrCheckOf<BaseConditionalByRT>> {
    BOOST_DESCRIBE_CLASS(TargetAttrCheckByRT, (TargetAttrCheckOf<BaseConditionalByRT>), (), (), ())
};
class BothAttrCheck : public engine::bt::TaskBase<BothAttrCheck, BothAttrCheckOf<BaseConditional>> {
    BOOST_DESCRIBE_CLASS(BothAttrCheck, (BothAttrCheckOf<BaseConditional>), (), (), ())
};
class BothAttrCheckByRT : public engine::bt::TaskBase<BothAttrCheckByRT, BothAttrCheckOf<BaseConditionalByRT>> {
    BOOST_DESCRIBE_CLASS(BothAttrCheckByRT, (BothAttrCheckOf<BaseConditionalByRT>), (), (), ())
};

// Registers the tasks above in the table of task types, under their class names.
void RegisterAITasks();
