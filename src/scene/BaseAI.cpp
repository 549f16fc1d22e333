/*
 * Runs one enemy's behaviour tree and turns the action names handed to it into one combined action
 * on the enemy's controller. BaseStart binds controller and tree, so it has to come before the
 * rest. ExecuteAnimByNames then starts an action and remembers its name; ActionIsDone closes it
 * and clears the tree's actionDoing flag. Skills are looked up by id or by action name, each
 * through its own cache.
 */
#include "scene/BaseAI.h"

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/world/time.h"

namespace {

// The skills an enemy falls back on when its lists name none.
constexpr int kFallbackSkillById = 1501;
constexpr int kFallbackSkillByName = 501;
constexpr int kSkillLevel = 1;

// Null when there is no data manager, so the lookups below can return true and still hand out a
// null skill.
std::shared_ptr<BaseSkill> FetchSkill(int skillId) {
    DataManager* data = DataManager::Instance();
    return data ? data->GetBaseSkillBySkillId(skillId, kSkillLevel, true) : nullptr;
}

}  // namespace

// Copies the configured fields only. Controller, tree, target and action records start at their
// defaults, so a copy needs its own BaseStart.
BaseAI::BaseAI(const BaseAI& other)
    : engine::Component(other),
      roleName(other.roleName),
      enableAI(other.enableAI),
      actionInterval(other.actionInterval),
      halfExtends(other.halfExtends) {}

void BaseAI::BaseStart(MyControllerMono& mono) {
    self = &mono;
    if (DataManager* data = DataManager::Instance()) {
        if (const auto unit = data->GetUnitAtRuntime(mono.instanceID)) {
            unit->ReplaceStatAttr(AttrConstan::ActionInterval, actionInterval);
        }
    }
    behaviorTree = gameObject().GetComponent<engine::BehaviorTree>();
    if (enableAI) EnableBehavior();
}

void BaseAI::EnableBehavior() {
    if (!behaviorTree) return;
    if (!behaviorTree->Root()) behaviorTree->Build();
    // Written before the tree is enabled, so its tasks can already read which enemy they act for;
    // 0 stands for no controller.
    behaviorTree->SetVariableValue<int>("selfObjId", self ? self->instanceID : 0);
    behaviorTree->EnableBehavior();
    engine::Log::Info("EnableBehavior By [{0}]", gameObject().name());
}

void BaseAI::ActionIsDone() {
    engine::Log::Error("Action Is Done : {0}", currentActionName);
    if (self) self->AddActionLastTime(currentActionName, actionLastDone);
    lastActionName = currentActionName;
    currentActionName.clear();
    const float now = engine::Time::time();
    if (self && (self->CurrentCharacterState == CharacterState::Attack ||
                 self->CurrentCharacterState == CharacterState::JumpAttack)) {
        self->lastActionTime = now;
        engine::Log::Error("ActionIsDone {0}", now);
    }
    actionLastDone = now;
    // Comes last, so that names and times are already up to date when the tree may choose again.
    SetBehaviorVarialeValue<bool>("actionDoing", false);
}

// A reaction of 0.5 plus a `time` of 0.2 moves the cool-downs by 0.7. Without a registered target
// nothing moves.
void BaseAI::SetHitTime(const std::string& hitAnim, float time) {
    MyControllerMono* target = PublicDataManager::FindController(targetObjId);
    if (!self || !target) return;
    self->AllActionLastTimeAdd(target->GetHitTime(hitAnim) + time);
}

BaseEnemyAI::BaseEnemyAI(const BaseEnemyAI& other)
    : engine::ComponentBase<BaseEnemyAI, BaseAI>(other), actionData(other.actionData), actIds(other.actIds) {}

// An unlisted id such as 42 gets no cache entry of its own, so each request for it fetches skill
// 1501 again.
bool BaseEnemyAI::FindSkillBySkillId(int skillId, std::shared_ptr<BaseSkill>& baseSkill) {
    if (const auto cached = skIdDict.find(skillId); cached != skIdDict.end()) {
        baseSkill = cached->second;
        return true;
    }
    for (const ActionSkillIds& entry : actIds) {
        if (entry.skillId != skillId) continue;
        baseSkill = FetchSkill(skillId);
        skIdDict.insert_or_assign(skillId, baseSkill);
        return true;
    }
    // An unlisted id is served the fallback, filed under the fallback's own id.
    baseSkill = FetchSkill(kFallbackSkillById);
    skIdDict.insert_or_assign(kFallbackSkillById, baseSkill);
    return true;
}

bool BaseEnemyAI::FindSkillByActName(const std::string& actionName, std::shared_ptr<BaseSkill>& baseSkill) {
    baseSkill = nullptr;
    if (actionName.empty()) return false;
    if (const auto cached = actNameDict.find(actionName); cached != actNameDict.end()) {
        baseSkill = cached->second;
        return true;
    }
    // Unlike the lookup by id, the fallback is cached under the requested name, so an unlisted
    // name is searched for once.
    int skillId = kFallbackSkillByName;
    for (const ActionSkillIds& entry : actIds) {
        if (entry.actName == actionName) {
            skillId = entry.skillId;
            break;
        }
    }
    baseSkill = FetchSkill(skillId);
    actNameDict.insert_or_assign(actionName, baseSkill);
    return true;
}

// Joins the settings found for the names, in the given order, into one action called `nodeName`:
// names with 2 and 1 settings give 3 steps. Names without a setting are skipped.
bool BaseEnemyAI::ExecuteAnimByNames(int target, const std::string& nodeName, const std::vector<std::string>& actNames,
                                     const std::vector<AIConditionData>* aIConditionDatas) {
    if (actNames.empty()) return false;
    targetObjId = target;
    ActionSetting action;
    action.actName = nodeName;
    action.speedRate = 1;
    if (actionData) {
        for (const std::string& name : actNames) {
            ActionSetting found;
            if (!actionData->FindAnimSetting(name, found)) continue;
            action.animSettings.insert(action.animSettings.end(), found.animSettings.begin(), found.animSettings.end());
        }
    }
    if (action.animSettings.empty() || !self) return false;
    // Set before the controller is called, because ActionIsDone files the end under this name; a
    // refusal below clears it again.
    currentActionName = nodeName;
    engine::Log::Info("Action Want To Do : [{0}]", nodeName);
    self->DoAIAction(action, aIConditionDatas ? *aIConditionDatas : std::vector<AIConditionData>{});
    // The enemy may refuse every step (its run-time conditions, or a target that is gone): then nothing plays,
    // nothing will report the action done, and the tree must be free to choose again.
    const auto* enemy = dynamic_cast<const EnemyCharacterController*>(self);
    if (enemy && enemy->tempActSetting.animSettings.empty()) {
        currentActionName.clear();
        return false;
    }
    return true;
}
