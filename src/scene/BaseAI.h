#pragma once
// The AI of a real-time enemy: the component that ties one enemy's behaviour tree to its scene object, starts
// the actions the tree assembles on the enemy's controller and records when each action ended.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "actors/controllers/AICondition.h"
#include "data/ActionData.h"
#include "engine/ai/behavior_tree.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class BaseSkill;
class MyControllerMono;

class BaseAI : public engine::Component {
public:
    // Keeps the enemy, writes its action interval as the unit's stat attribute and starts the tree.
    void BaseStart(MyControllerMono& self);
    void EnableBehavior();
    template <class T>
    void SetBehaviorVarialeValue(const std::string& attrName, T attrValue) {
        if (!behaviorTree) return;
        behaviorTree->SetVariableValue<T>(attrName, std::move(attrValue));
        engine::Log::Info("SetVarialeValue -> [{0}]:[{1}] By [{2}]", attrName, behaviorTree->Variables().Text(attrName),
                          gameObject().name());
    }
    // The current action has finished: its time is recorded and the tree may choose again.
    void ActionIsDone();
    // Pushes every cool-down of this enemy back by the target's reaction `hitAnim` plus `time`.
    void SetHitTime(const std::string& hitAnim, float time);

    virtual bool FindSkillBySkillId(int skillId, std::shared_ptr<BaseSkill>& baseSkill) = 0;
    virtual bool FindSkillByActName(const std::string& actionName, std::shared_ptr<BaseSkill>& baseSkill) = 0;
    // Starts the named actions on the enemy against the target; true when the enemy started something.
    virtual bool ExecuteAnimByNames(int targetObjId, const std::string& nodeName,
                                    const std::vector<std::string>& actNames,
                                    const std::vector<AIConditionData>* aIConditionDatas) = 0;

    std::string roleName;
    bool enableAI = true;
    float actionInterval = 1;
    glm::vec3 halfExtends{1.0f};
    engine::BehaviorTree* behaviorTree = nullptr;
    MyControllerMono* self = nullptr;
    int targetObjId = 0;
    float actionLastDone = 0;
    std::string currentActionName;
    std::string lastActionName;

    BOOST_DESCRIBE_CLASS(BaseAI, (), (roleName, enableAI, actionInterval, halfExtends), (), ())

protected:
    BaseAI() = default;
    BaseAI(const BaseAI& other);
};

struct ActionSkillIds {
    std::string actName;
    int skillId = 0;
};
BOOST_DESCRIBE_STRUCT(ActionSkillIds, (), (actName, skillId))

class BaseEnemyAI : public engine::ComponentBase<BaseEnemyAI, BaseAI> {
public:
    BaseEnemyAI() = default;
    BaseEnemyAI(const BaseEnemyAI& other);

    bool FindSkillBySkillId(int skillId, std::shared_ptr<BaseSkill>& baseSkill) override;
    bool FindSkillByActName(const std::string& actionName, std::shared_ptr<BaseSkill>& baseSkill) override;
    bool ExecuteAnimByNames(int targetObjId, const std::string& nodeName, const std::vector<std::string>& actNames,
                            const std::vector<AIConditionData>* aIConditionDatas) override;

    std::shared_ptr<const ActionData> actionData;
    std::vector<ActionSkillIds> actIds;
    engine::OrderedMap<std::string, std::shared_ptr<BaseSkill>> actNameDict;
    engine::OrderedMap<int, std::shared_ptr<BaseSkill>> skIdDict;

    BOOST_DESCRIBE_CLASS(BaseEnemyAI, (BaseAI), (actIds), (), ())
};
