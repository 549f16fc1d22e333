// The real-time enemy's AI: the tree's tasks see, choose a target, assemble actions with their run-time
// conditions and start them; the AI starts them on its enemy and records when they end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/controllers/AICondition.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/ActionData.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/ai/behavior_tree.h"
#include "engine/world/time.h"
#include "scene/AITasks.h"
#include "scene/BaseAI.h"
#include "scene/PropScene.h"

namespace {

using prop_scene::PropScene;

// An enemy scene object that answers with its AI and writes down the actions it is asked to play.
class AIMono : public engine::ComponentBase<AIMono, prop_scene::TrapVictim> {
public:
    // Looked up on each call, because the AI component is added to the object only after this one
    // exists.
    BaseAI* GetBaseAI() override { return GetComponent<BaseAI>(); }
    // Only writes the request down, so an action never ends by itself: a test has to call
    // ActionIsDone. Both lists grow together, so one index gives an action and the conditions it
    // came with.
    void DoAIAction(const ActionSetting& actSetting, const std::vector<AIConditionData>& conditions) override {
        actions.push_back(actSetting);
        conditionsSeen.push_back(conditions);
    }
    std::vector<ActionSetting> actions;
    std::vector<std::vector<AIConditionData>> conditionsSeen;
};

// Each action has a single step named after it, so the steps of an assembled action show which
// actions went in and in what order.
ActionData TwoActions() {
    ActionData data;
    for (const char* name : {"slash", "lunge"}) {
        ActionSetting action;
        action.actName = name;
        AnimSetting step;
        step.animName = std::string(name) + " anim";
        action.animSettings = {step};
        data.actSettings.push_back(action);
    }
    return data;
}

// One enemy with id 1 at the origin, its AI and its behavior tree, built from a test's JSON. The
// references are initialised in the order they are declared, and both the AI and the tree are
// added to the enemy's object, so enemy must stay first.
struct AIScene : PropScene {
    AIMono& enemy;
    BaseEnemyAI& ai;
    engine::BehaviorTree& tree;

    explicit AIScene(const std::string& json)
        : enemy(Unit<AIMono>(1, Constant::Layer_Enemy, glm::vec3(0.0f))),
          ai(enemy.gameObject().AddComponent<BaseEnemyAI>()),
          tree(enemy.gameObject().AddComponent<engine::BehaviorTree>()) {
        // The JSON names its tasks by type, so the types are registered before the tree is given
        // any JSON.
        RegisterAITasks();
        ai.actionData = std::make_shared<ActionData>(TwoActions());
        tree.tree.json = json;
        Run(0.1f);
        // The AI is started last, once the action data and the JSON are set and the first frames
        // have run.
        ai.BaseStart(enemy);
    }
    // Returns a copy, or a default value when the tree has no such variable. A missing flag
    // therefore reads as false and a missing list as empty, so those results alone do not prove
    // that a variable was written.
    template <class T>
    T Var(const std::string& name) {
        const T* value = tree.GetVariable<T>(name);
        return value ? *value : T{};
    }
};

// See the target, choose it, add "slash" behind a run-time HP check and "lunge" behind none, and start them.
const std::string kChooseAndStrike = R"({
  "variables": {"enemyIds": {"type": "int list", "value": [2]}},
  "root": {"type": "Sequence", "children": [
    {"type": "SelectTarget", "fields": {"enemyIds": "enemyIds", "targetObjId": "targetObjId", "nodeName": "nodeName",
        "assembleActNames": "names", "tempNodeName": "strike"}},
    {"type": "TargetAttrCheckByRT", "name": "hp", "fields": {"targetObjId": "targetObjId", "nodeName": "nodeName",
        "targetAttrId": 101, "judge": "Greater", "checkValue": 0}},
    {"type": "AddAction", "fields": {"assembleActNames": "names", "runTimeConditions": "conditions",
        "conditionals": ["hp"], "addActName": "slash"}},
    {"type": "AddAction", "fields": {"assembleActNames": "names", "runTimeConditions": "conditions",
        "addActName": "lunge"}},
    {"type": "ExecuteActions", "fields": {"selfObjId": "selfObjId", "actionDoing": "actionDoing",
        "targetObjId": "targetObjId", "nodeName": "nodeName", "runTimeConditions": "conditions",
        "assembleActNames": "names"}}]}})";

// The tasks hand their results on through the tree's variables: the target id and node name from
// the choice, then the names and conditions that AddAction collects, and at last the flag that an
// action is running.
TEST(EnemyAI, AssemblesActionsWithTheirRunTimeConditionsAndStartsThemOnce) {
    AIScene scene(kChooseAndStrike);
    scene.Unit(2, Constant::Layer_Player, glm::vec3(3, 0, 0));
    ASSERT_NE(scene.tree.Root(), nullptr);
    EXPECT_EQ(scene.Var<int>("selfObjId"), 1);
    EXPECT_TRUE(scene.tree.IsRunning());

    // One frame is one pass through the sequence, enough to go from choosing a target to starting
    // the action.
    scene.Run(prop_scene::kFrame);
    ASSERT_EQ(scene.enemy.actions.size(), 1u);
    const ActionSetting& action = scene.enemy.actions[0];
    // The assembled action goes by the temporary node name, not by the name of either action
    // inside it.
    EXPECT_EQ(action.actName, "strike");
    EXPECT_FLOAT_EQ(action.speedRate, 1);
    // One step from "slash" followed by one from "lunge", in the order in which they were added.
    ASSERT_EQ(action.animSettings.size(), 2u);
    EXPECT_EQ(action.animSettings[1].animName, "lunge anim");
    const auto& slots = scene.enemy.conditionsSeen[0];
    // There is one slot for each added name, in the same order: the first carries the HP check of
    // "slash", and the second is empty because "lunge" names no conditionals.
    ASSERT_EQ(slots.size(), 2u);
    ASSERT_EQ(slots[0].conditions.size(), 1u);
    EXPECT_EQ(slots[0].conditions[0].type, CalculationType::OnlyTarget);
    EXPECT_EQ(slots[0].conditions[0].targetAttrId, 101);
    EXPECT_EQ(slots[0].conditions[0].actionNodeName, "strike");
    EXPECT_EQ(slots[0].conditions[0].detection, DetectionType::Runtime);
    EXPECT_TRUE(slots[1].conditions.empty());
    EXPECT_EQ(scene.ai.targetObjId, 2);
    EXPECT_EQ(scene.ai.currentActionName, "strike");
    EXPECT_TRUE(scene.Var<bool>("actionDoing"));
    // A start that succeeds uses the conditions up. If they stayed, the next pass would add to
    // them.
    EXPECT_TRUE(scene.Var<std::vector<AIConditionData>>("conditions").empty());

    // Busy: the tree keeps choosing but starts nothing until the action is reported done.
    scene.Run(0.5f);
    EXPECT_EQ(scene.enemy.actions.size(), 1u);
    EXPECT_FALSE(scene.Var<std::vector<AIConditionData>>("conditions").empty()) << "a refused start keeps them";

    // Reporting the end clears the running flag and moves the current name to the last one, which
    // lets the tree start again.
    scene.ai.ActionIsDone();
    EXPECT_FALSE(scene.Var<bool>("actionDoing"));
    EXPECT_EQ(scene.ai.lastActionName, "strike");
    EXPECT_TRUE(scene.ai.currentActionName.empty());
    // Begins at -1 so that the 0 expected below cannot come from a variable that was never
    // written.
    float lastDone = -1;
    EXPECT_TRUE(scene.enemy.GetActionLastTime("strike", lastDone));
    EXPECT_FLOAT_EQ(lastDone, 0) << "stamped with the previous action's end, 0 for the first";
    EXPECT_FLOAT_EQ(scene.ai.actionLastDone, engine::Time::time());
    scene.Run(prop_scene::kFrame);
    EXPECT_EQ(scene.enemy.actions.size(), 2u);
}

TEST(EnemyAI, ConditionSlotsKeepTheLastEntryOfAnIndexAndDropThoseBeyondTheNames) {
    AIScene scene(R"({"root": {"type": "ExecuteActions", "fields": {"selfObjId": "selfObjId",
        "actionDoing": "actionDoing", "targetObjId": "targetObjId", "nodeName": "nodeName",
        "runTimeConditions": "conditions", "assembleActNames": "names"}}})");
    // The tree is stopped so that it runs only when the test calls Tick, with the variables
    // exactly as set below.
    scene.tree.DisableBehavior();
    // A condition for one slot, marked by its attribute id so that the surviving entry can be
    // recognised.
    const auto entry = [](int index, int attrId) {
        AICondition condition;
        condition.selfAttrId = attrId;
        return AIConditionData{index, {condition}};
    };
    scene.tree.SetVariableValue<int>("targetObjId", 2);
    scene.tree.SetVariableValue<std::vector<std::string>>("names", {"slash", "lunge"});
    // Two names make slots 0 and 1. Nothing is given for slot 0, slot 1 is given twice and keeps
    // the later entry, 20, and index 2 has no name to belong to, so 30 is dropped.
    scene.tree.SetVariableValue<std::vector<AIConditionData>>("conditions", {entry(1, 10), entry(1, 20), entry(2, 30)});
    scene.tree.Tick();
    ASSERT_EQ(scene.enemy.conditionsSeen.size(), 1u);
    const auto& slots = scene.enemy.conditionsSeen[0];
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(slots[0].conditions.empty());
    EXPECT_EQ(slots[1].conditions.at(0).selfAttrId, 20);

    scene.tree.SetVariableValue<std::vector<std::string>>("names", {"nothing known"});
    // The first start left this flag set, and a busy AI refuses any start. It is cleared so that
    // the unknown name is the only reason left for the failure.
    scene.tree.SetVariableValue<bool>("actionDoing", false);
    EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Failure) << "no steps: nothing starts";
    EXPECT_FALSE(scene.Var<bool>("actionDoing"));
    EXPECT_TRUE(scene.ai.currentActionName.empty());
}

TEST(EnemyAI, SelectTargetWithoutNamesLeavesNothingToExecute) {
    AIScene scene(R"({"variables": {"enemyIds": {"type": "int list", "value": []}},
      "root": {"type": "SelectTarget", "fields": {"enemyIds": "enemyIds", "targetObjId": "targetObjId",
        "assembleActNames": "names"}}})");
    scene.tree.DisableBehavior();
    // The list of enemies is still empty, so there is no target to choose.
    EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Failure);
    // No units with these ids are in the scene: the task takes the first id of the list as it
    // stands, without needing the unit itself.
    scene.tree.SetVariableValue<std::vector<int>>("enemyIds", {7, 8});
    // A leftover name from an earlier pass. Choosing a target must empty the list, or old actions
    // would be assembled again with the new ones.
    scene.tree.SetVariableValue<std::vector<std::string>>("names", {"stale"});
    EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Success);
    EXPECT_EQ(scene.Var<int>("targetObjId"), 7);
    EXPECT_TRUE(scene.Var<std::vector<std::string>>("names").empty());
}

TEST(EnemyAI, PseudoValuesOfTimesAndTheFormulas) {
    AIScene scene(R"({"root": {"type": "Sequence"}})");
    auto& target = scene.Unit(2, Constant::Layer_Player, glm::vec3(3, 0, 0));
    (void)target;
    float value = 0;
    // An action that was never done still gives a value, a very large one, so a check for "long
    // enough ago" passes the first time.
    EXPECT_TRUE(AICondition::GetValue("never", &scene.enemy, nullptr, AttrConstan::ActionLastDoneTime, value));
    EXPECT_FLOAT_EQ(value, 99999);
    scene.Run(1.0f);
    // Stamped half a second in the past; the second run just before keeps that moment above zero.
    scene.enemy.AddActionLastTime("swing", engine::Time::time() - 0.5f);
    EXPECT_TRUE(AICondition::GetValue("swing", &scene.enemy, nullptr, AttrConstan::ActionLastDoneTime, value));
    EXPECT_NEAR(value, 0.5f, 1e-4f) << "times the interval, 1 here";
    // The time is read from the unit itself, so without one there is no value, and attribute id 0
    // has none either.
    EXPECT_FALSE(AICondition::GetValue("swing", nullptr, nullptr, AttrConstan::ActionLastDoneTime, value));
    EXPECT_FALSE(AICondition::GetValue("swing", &scene.enemy, nullptr, 0, value));

    AICondition both;
    both.type = CalculationType::All;
    both.selfAttrId = AttrConstan::ActionLastDoneTime;
    both.targetAttrId = AttrConstan::ActionLastDoneTime;
    both.actionNodeName = "never";
    both.formula = Formula::None;
    both.judge = Judge::Equal;
    both.checkValue = -99999;
    EXPECT_TRUE(both.CheckCondition(1, 2));
    // Both sides read 99999 for an action never done, so the subtraction gives 99999 - 99999 = 0.
    both.formula = Formula::Subtraction;
    both.checkValue = 0;
    EXPECT_TRUE(both.CheckCondition(1, 2));
    EXPECT_FALSE(both.CheckCondition(1, 99)) << "a target that is gone reads nothing";
}

TEST(EnemyAI, TheTimeSinceTheLastAttackIsCheckedAgainstTheActionInterval) {
    AIScene scene(R"({"root": {"type": "SlefAttrCheck", "name": "rested", "fields": {"selfObjId": "selfObjId",
        "attrIdId": 8909, "judge": "Ge", "checkValue": 0}}})");
    scene.tree.DisableBehavior();
    // The JSON asks for at least 0, which any elapsed time would meet. The interval of 2 set here
    // is the limit that counts.
    scene.ai.actionInterval = 2;
    EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Success) << "9999 before the first attack";
    scene.enemy.lastActionTime = engine::Time::time();
    // 1.5 seconds is short of the interval of 2; the 0.6 added further down makes 2.1 and passes.
    scene.Run(1.5f);
    EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Failure);
    // The task's own check value has been overwritten with the interval. The cast relies on the
    // name "rested" belonging to a task of this type in the JSON above.
    EXPECT_FLOAT_EQ(static_cast<SlefAttrCheck*>(scene.tree.FindTask("rested"))->checkValue, 2);
    scene.Run(0.6f);
    EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Success);
}

TEST(EnemyAI, SkillLookUpsFallBackByIdAndByName) {
    AIScene scene(R"({"root": {"type": "Sequence"}})");
    scene.ai.actIds = {{"slash", 42}};
    std::shared_ptr<BaseSkill> skill;
    EXPECT_FALSE(scene.ai.FindSkillByActName("", skill));
    // The name has no entry in actIds, yet a skill is found and filed under the name that was
    // asked for. An empty name is refused outright.
    EXPECT_TRUE(scene.ai.FindSkillByActName("kick", skill));
    EXPECT_TRUE(scene.ai.actNameDict.contains("kick"));
    EXPECT_TRUE(scene.ai.FindSkillBySkillId(42, skill));
    EXPECT_TRUE(scene.ai.skIdDict.contains(42));
    // Looking up by id differs from looking up by name here: the skill given in place of 43 is
    // filed under 1501, so 43 itself never becomes a key.
    EXPECT_TRUE(scene.ai.FindSkillBySkillId(43, skill));
    EXPECT_FALSE(scene.ai.skIdDict.contains(43)) << "the fallback is filed under its own id";
    EXPECT_TRUE(scene.ai.skIdDict.contains(1501));
}

TEST(EnemyAI, TheAttributeTaskReplacesOrAddsAndTheUseTasksFailWithoutWhatTheyUse) {
    constexpr int kAttr = 10101;
    // Reads the attribute back from the unit, starting from 0.
    const auto value = [](int unitId) {
        float read = 0;
        UnitGeneralCalculation::GetAttrValue(unitId, kAttr, read, 0);
        return read;
    };
    const std::string task = R"({"root": {"type": "Sequence", "children": [
        {"type": "SetAttrValue", "fields": {"selfObjId": "selfObjId", "attrId": 10101, "attrValue": 3,
            "replace": REPLACE}},
        {"type": "SetAttrValue", "fields": {"selfObjId": "selfObjId", "attrId": 10101, "attrValue": 2}}]}})";
    for (const bool replace : {true, false}) {
        std::string json = task;
        // The placeholder stands bare in the text, which is not valid JSON until a boolean
        // replaces it, so this has to happen before the scene is built.
        json.replace(json.find("REPLACE"), 7, replace ? "true" : "false");
        // A new scene for each case, so the second does not start from the value the first one
        // left.
        AIScene scene(json);
        scene.tree.DisableBehavior();
        // The starting value of 10 separates the two cases: 3 + 2 = 5 when it is replaced, 10 + 3
        // + 2 = 15 when it is added to.
        DataManager::Instance()->GetUnitAtRuntime(1)->ReplaceStatAttr(kAttr, 10);
        EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Success);
        EXPECT_FLOAT_EQ(value(1), replace ? 5 : 15) << "replaced with 3, or 3 added; then 2 added";
        scene.tree.SetVariableValue<int>("selfObjId", 99);
        EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Failure) << "no unit model";
    }
    for (const char* use : {R"("UseBuff", "fields": {"selfObjId": "selfObjId", "buffId": 424242})",
                            R"("UseItem", "fields": {"selfObjId": "selfObjId", "itemId": 424242})",
                            R"("UseSkill", "fields": {"selfObjId": "selfObjId", "skillId": 424242})"}) {
        // Each piece begins with the task's type name and ends with its fields, so the text around
        // it has only to open and close the root.
        AIScene scene(std::string(R"({"root": {"type": )") + use + "}}");
        scene.tree.DisableBehavior();
        EXPECT_EQ(scene.tree.Tick(), engine::bt::TaskStatus::Failure) << use << ": nothing of that id";
    }
}

TEST(EnemyAI, ScanAroundSeesUnitsInItsBoxAndForgetsThoseBehindWalls) {
    const int playerLayer = Constant::NameToLayer(Constant::Layer_Player);
    const int enemyLayer = Constant::NameToLayer(Constant::Layer_Enemy);
    const int groundLayer = Constant::NameToLayer(Constant::Layer_Ground);
    // The layer fields are bit masks, so each layer number is turned into 1 shifted by it. Sides
    // are seen from the scanning enemy: its allies are on the enemy layer, its enemies on the
    // player layer.
    AIScene scene(R"({"root": {"type": "ScanAround", "fields": {"selfObjId": "selfObjId",
        "allianceIds": "allies", "enemyIds": "enemies", "allianceLayer": )" +
                  std::to_string(1 << enemyLayer) + R"(, "enemyLayer": )" + std::to_string(1 << playerLayer) +
                  R"(, "obstacleLayer": )" + std::to_string(1 << groundLayer) + "}}}");
    scene.tree.DisableBehavior();
    // Half sizes around the enemy at the origin, so the box reaches from -5 to 5 along x. Units 2
    // and 3 are inside it, and unit 5 at x 9 is not.
    scene.ai.halfExtends = glm::vec3(5, 2, 2);
    scene.Unit(2, Constant::Layer_Player, glm::vec3(3, 0, 0));
    scene.Unit(3, Constant::Layer_Player, glm::vec3(-3, 0, 0));
    scene.Unit(4, Constant::Layer_Enemy, glm::vec3(2, 0, 0));
    scene.Unit(5, Constant::Layer_Player, glm::vec3(9, 0, 0));
    // Frames are run after placing the units and again after placing the wall, so that physics has
    // taken in the new colliders before the scan.
    scene.Run(0.1f);
    scene.tree.Tick();
    EXPECT_EQ(scene.Var<std::vector<int>>("enemies"), (std::vector<int>{2, 3}));
    EXPECT_EQ(scene.Var<std::vector<int>>("allies"), std::vector<int>{4}) << "not the enemy itself";

    auto& wall = scene.world.CreateObject("wall");
    wall.SetLayer(groundLayer);
    // The wall covers x from -1.75 to -1.25, between the enemy and unit 3 at -3. The line to unit
    // 2 on the other side stays open.
    wall.transform().SetPosition(glm::vec3(-1.5f, 0, 0));
    wall.AddComponent<engine::BoxCollider>().size = glm::vec3(0.5f, 4, 4);
    scene.Run(0.1f);
    scene.tree.Tick();
    // Unit 3 has not moved and is still inside the box, but it is gone from the list: a scan does
    // not keep what an earlier one saw.
    EXPECT_EQ(scene.Var<std::vector<int>>("enemies"), std::vector<int>{2});
}

}  // namespace
