/*
 * Runs the behaviour-tree tasks of real-time enemies, which hand work to one another through the
 * tree's shared variables. ScanAround keeps the lists of seen ids, SelectTarget takes an enemy
 * from them and starts a list of action names, AddAction appends to that list and files conditions
 * by position, and ExecuteActions passes both to the unit's BaseAI. SelectTarget has to come
 * before AddAction, because it replaces the whole list. A successful start raises actionDoing,
 * which blocks further starts; no task here lowers it. Conditionals either compare attributes on
 * the tick or pack the same settings into an AICondition for the playing action.
 */
#include "scene/AITasks.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/ai/behavior_tree_registry.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/BaseAI.h"

using engine::bt::TaskStatus;

namespace {

constexpr float kBaseHeightRate = 0.5f;
// Stands in for the elapsed time while no action has been recorded, so that a check for "long
// enough ago" passes for a unit that has yet to act.
constexpr float kNoLastAction = 9999;
// UseSkill has no level field, so each skill it looks up is asked for at this level.
constexpr int kSkillLevel = 1;

TaskStatus Result(bool success) {
    return success ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace

// ---- Shared by the actions

MyControllerMono* BaseAction::GetMyControllerMono() const {
    // Resolved from the id on each call and not kept, so callers test the result for null every
    // time.
    return PublicDataManager::FindController(selfObjId.Value());
}

std::shared_ptr<BaseUnit> BaseAction::GetBaseUnit() const {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetUnitAtRuntime(selfObjId.Value()) : nullptr;
}

// Null covers both a missing controller and a controller without an AI; ExecuteActions fails alike
// on either.
BaseAI* BaseAction::GetBaseAI() const {
    MyControllerMono* mono = GetMyControllerMono();
    return mono ? mono->GetBaseAI() : nullptr;
}

// ---- Choosing and starting actions

TaskStatus SelectTarget::OnUpdate() {
    const std::vector<int>& enemies = enemyIds.Value();
    // Fails before anything is written, so the former target, node name and action list stay as
    // they were.
    if (enemies.empty()) return TaskStatus::Failure;
    // AddSeen appends and DropHidden keeps the order, so the front is the enemy listed longest.
    // With ids 7, 4 the target stays 7 until it is hidden, however near 4 comes; seen again later,
    // 7 queues behind 4.
    targetObjId.SetValue(enemies.front());
    nodeName.SetValue(tempNodeName);
    assembleActNames.SetValue(actionNames);
    return TaskStatus::Success;
}

TaskStatus AddAction::OnUpdate() {
    // Leaves before the conditionals are read, so conditions are not filed for an action that has
    // no name.
    if (addActName.empty()) return TaskStatus::Success;
    std::vector<AICondition> conditions;
    for (const auto& ref : conditionals) {
        // The cast gives null for a conditional that is checked on the tick, so only the run-time
        // kind is collected.
        auto* conditional = dynamic_cast<BaseConditionalByRT*>(ref.get());
        if (conditional) conditions.push_back(conditional->GetAICondition4RunTime());
    }
    std::vector<std::string>& names = assembleActNames.Mutable();
    // The index is the list's size before the name is appended, which is the place the name then
    // takes: with two names listed, the conditions get index 2 and the name becomes names[2].
    // Appending first would shift them by one.
    if (!conditions.empty()) {
        runTimeConditions.Mutable().push_back(AIConditionData{static_cast<int>(names.size()), std::move(conditions)});
    }
    names.push_back(addActName);
    return TaskStatus::Success;
}

TaskStatus ExecuteActions::OnUpdate() {
    BaseAI* ai = GetBaseAI();
    const std::vector<std::string>& names = assembleActNames.Value();
    // A target id of 0 counts as no target.
    if (!ai || targetObjId.Value() == 0 || names.empty() || actionDoing.Value()) return TaskStatus::Failure;
    std::vector<AIConditionData> slots;
    const std::vector<AIConditionData>& pending = runTimeConditions.Value();
    // Pending entries exist only for actions with conditions, while the AI gets one slot per name.
    // With three names and one entry at index 2, slots 0 and 1 carry just their index and slot 2
    // the conditions.
    if (!pending.empty()) {
        slots.resize(names.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i].index = static_cast<int>(i);
        for (const AIConditionData& entry : pending) {
            // An index outside the names is passed over, as it would write beyond the slots. Of
            // two entries with one index the later wins.
            if (entry.index < 0 || static_cast<std::size_t>(entry.index) >= names.size()) continue;
            slots[static_cast<std::size_t>(entry.index)] = entry;
        }
    }
    const bool started =
        ai->ExecuteAnimByNames(targetObjId.Value(), nodeName.Value(), names, pending.empty() ? nullptr : &slots);
    // Cleared whether or not the start succeeded, since the indices belong to this list of names
    // and would point at the wrong actions in the next.
    runTimeConditions.Mutable().clear();
    if (!started) return TaskStatus::Failure;
    actionDoing.SetValue(true);
    engine::Log::Error("{0} --> Execute", nodeName.Value());
    return TaskStatus::Success;
}

// ---- Seeing

ScanAround::ScanAround() : colliders_(kBufferSize, nullptr) {}

void ScanAround::OnStart() {
    mono_ = GetMyControllerMono();
}

bool ScanAround::Visible(MyControllerMono& self, MyControllerMono& other) const {
    engine::RaycastHit hit;
    // A hit on the obstacle layer means the view is blocked, hence the negation; the hit's details
    // go unread.
    return !engine::Physics::Linecast(Tools::GetBasePosition(self, kBaseHeightRate),
                                      Tools::GetBasePosition(other, kBaseHeightRate), hit, obstacleLayer);
}

// Tests sight only, not the box: a listed unit that walks out of the box stays while no obstacle
// stands between.
void ScanAround::DropHidden(std::vector<int>& ids, MyControllerMono& self) {
    // Runs from the back so that an erase moves only entries already visited. The test precedes
    // the decrement, so the unsigned index goes 2, 1, 0 for three ids and an empty list is
    // skipped.
    for (std::size_t i = ids.size(); i-- > 0;) {
        MyControllerMono* other = PublicDataManager::FindController(ids[i]);
        // A unit whose scene object is gone stays listed.
        if (other && !Visible(self, *other)) ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ScanAround::AddSeen(std::vector<int>& ids, MyControllerMono& self, std::uint32_t layer, bool skipSelf) {
    const BaseAI* ai = self.GetBaseAI();
    const glm::vec3 halfExtends = ai ? ai->halfExtends : glm::vec3(0.0f);
    // The box is centred on the unit and, with the identity rotation, does not turn with it. Only
    // the first `count` entries of the reused buffer belong to this scan; later ones may be left
    // from an earlier one.
    const int count = engine::Physics::OverlapBoxNonAlloc(self.transform().position(), halfExtends, colliders_,
                                                          glm::quat(1, 0, 0, 0), layer);
    for (int i = 0; i < count; ++i) {
        MyControllerMono* other =
            PublicDataManager::FindMonoByColliderId(colliders_[static_cast<std::size_t>(i)]->GetInstanceID());
        if (!other || (skipSelf && other == &self)) continue;
        // Keeps ids unique, also when one unit has several colliders in the box, and spares listed
        // units a second sight test.
        if (std::find(ids.begin(), ids.end(), other->instanceID) != ids.end()) continue;
        if (Visible(self, *other)) ids.push_back(other->instanceID);
    }
}

TaskStatus ScanAround::OnUpdate() {
    if (!mono_) mono_ = GetMyControllerMono();
    MyControllerMono* self = mono_.get();
    // Also fails when the id now leads to another controller than the one held, so one unit's
    // surroundings are not written into another's lists.
    if (!self || !self->GetBaseAI() || PublicDataManager::FindController(selfObjId.Value()) != self) {
        return TaskStatus::Failure;
    }
    DropHidden(allianceIds.Mutable(), *self);
    DropHidden(enemyIds.Mutable(), *self);
    AddSeen(allianceIds.Mutable(), *self, allianceLayer, true);
    AddSeen(enemyIds.Mutable(), *self, enemyLayer, false);
    return TaskStatus::Success;
}

// ---- Attributes, buffs, items and skills

TaskStatus SetAttrValue::OnUpdate() {
    const auto unit = GetBaseUnit();
    if (!unit) return TaskStatus::Failure;
    if (replace) {
        unit->ReplaceStatAttr(attrId, attrValue);
    } else {
        unit->AddStatAttr(attrId, attrValue);
    }
    return TaskStatus::Success;
}

TaskStatus UseBuff::OnUpdate() {
    const auto unit = GetBaseUnit();
    const DataManager* data = DataManager::Instance();
    std::shared_ptr<BaseBuff> buff;
    if (!unit || !data || !data->GetBaseBuff(buffId, buff, true) || !buff) return TaskStatus::Failure;
    DataManager::AddBaseBuff(unit, selfObjId.Value(), buff, 1, 0, "", 0);
    return TaskStatus::Success;
}

void UseItem::OnStart() {
    const DataManager* data = DataManager::Instance();
    item_ = data ? data->GetBaseItemById(itemId) : nullptr;
}

TaskStatus UseItem::OnUpdate() {
    MyControllerMono* mono = GetMyControllerMono();
    // A missing item and one that cannot be used both give null here and fail the task.
    auto* usable = dynamic_cast<BaseUsableItem*>(item_.get());
    if (!mono || !usable) return TaskStatus::Failure;
    return Result(mono->UseItem(*usable, ""));
}

// Looked up once per start; a changed skillId takes effect at the next start.
void UseSkill::OnStart() {
    DataManager* data = DataManager::Instance();
    skill_ = data ? data->GetBaseSkillBySkillId(skillId, kSkillLevel, true) : nullptr;
}

TaskStatus UseSkill::OnUpdate() {
    MyControllerMono* mono = GetMyControllerMono();
    if (!mono || !skill_) return TaskStatus::Failure;
    std::vector<AttackData> attackDatas;
    return Result(mono->ExcuteBaseSkill(0, skill_, "", attackDatas, 0));
}

// ---- Conditionals

TaskStatus BaseConditional::OnUpdate() {
    return Result(CheckCondition());
}

MyControllerMono* BaseConditional::GetSelfMono() const {
    // An unbound variable yields no unit, which makes GetValue report false and the check fail.
    return selfObjId.IsBound() ? PublicDataManager::FindController(selfObjId.Value()) : nullptr;
}

MyControllerMono* BaseConditional::GetTargetMono() const {
    return targetObjId.IsBound() ? PublicDataManager::FindController(targetObjId.Value()) : nullptr;
}

// False means there is no value to compare, so the check fails whatever its judge; it differs from
// a value of 0. An attribute id of 0 counts as unset.
bool BaseConditional::GetValue(MyControllerMono* mono, int attrId, float& attrValue) {
    attrValue = 0;
    if (attrId == 0 || !mono) return false;
    if (mono == GetSelfMono()) {
        bool handled = false;
        const bool found = AICondition::ReadPseudoValue(nodeName.Value(), *mono, attrId, attrValue, handled);
        // Only a handled id ends the search here; others go on to the cases below and then to the
        // unit's ordinary attributes.
        if (handled) return found;
        if (attrId == AttrConstan::LastActionTime) {
            // At time 50 with the last action at 47 the value is 3.
            attrValue = mono->lastActionTime == 0 ? kNoLastAction : engine::Time::time() - mono->lastActionTime;
            return true;
        }
        if (attrId == AttrConstan::IsLastActionName && mono->IsEnemyController()) {
            attrValue = 0;
            const BaseAI* ai = mono->GetBaseAI();
            if (!ai || ai->currentActionName.empty() || ai->lastActionName.empty()) return false;
            if (ai->currentActionName == ai->lastActionName) {
                attrValue = 1;
                return true;
            }
        }
    }
    return mono->GetAttrValue(attrId, attrValue, 0);
}

// For LastActionTime the AI's interval is written over checkValue itself, so the number set on the
// task counts here only when the unit has no AI.
template <class Base>
bool SelfAttrCheckOf<Base>::CheckCondition() {
    MyControllerMono* self = this->GetSelfMono();
    if (attrIdId == AttrConstan::LastActionTime && self) {
        // The time since the last attack is measured against the AI's own interval.
        if (const BaseAI* ai = self->GetBaseAI()) checkValue = ai->actionInterval;
    }
    float value = 0;
    if (!this->GetValue(self, attrIdId, value)) return false;
    return AICondition::Compare(judge, value, checkValue);
}

template <class Base>
AICondition SelfAttrCheckOf<Base>::GetAICondition4RunTime() {
    return AICondition{this->nodeName.Value(),
                       DetectionType::Runtime,
                       CalculationType::OnlySelf,
                       attrIdId,
                       0,
                       Formula::None,
                       judge,
                       checkValue};
}

template <class Base>
bool TargetAttrCheckOf<Base>::CheckCondition() {
    float value = 0;
    if (!this->GetValue(this->GetTargetMono(), targetAttrId, value)) return false;
    return AICondition::Compare(judge, value, checkValue);
}

template <class Base>
AICondition TargetAttrCheckOf<Base>::GetAICondition4RunTime() {
    return AICondition{this->nodeName.Value(),
                       DetectionType::Runtime,
                       CalculationType::OnlyTarget,
                       0,
                       targetAttrId,
                       Formula::None,
                       judge,
                       checkValue};
}

// Both values must be readable; they are merged by the formula first, and only the merged number
// is judged.
template <class Base>
bool BothAttrCheckOf<Base>::CheckCondition() {
    float self = 0;
    float target = 0;
    if (!this->GetValue(this->GetSelfMono(), attrIdId, self) ||
        !this->GetValue(this->GetTargetMono(), targetAttrId, target)) {
        return false;
    }
    return AICondition::Compare(judge, AICondition::Combine(formula, self, target), checkValue);
}

template <class Base>
AICondition BothAttrCheckOf<Base>::GetAICondition4RunTime() {
    return AICondition{this->nodeName.Value(),
                       DetectionType::Runtime,
                       CalculationType::All,
                       attrIdId,
                       targetAttrId,
                       formula,
                       judge,
                       checkValue};
}

// The template bodies stand in this source file, so other files can link only against the
// instances named here. A check over a further base needs its own line, below the bodies.
template class SelfAttrCheckOf<BaseConditional>;
template class SelfAttrCheckOf<BaseConditionalByRT>;
template class TargetAttrCheckOf<BaseConditional>;
template class TargetAttrCheckOf<BaseConditionalByRT>;
template class BothAttrCheckOf<BaseConditional>;
template class BothAttrCheckOf<BaseConditionalByRT>;

void RegisterAITasks() {
    engine::bt::TaskRegistry& registry = engine::bt::TaskRegistry::Main();
    // One name answers for the whole set, which makes a repeated call harmless.
    if (registry.Find("ScanAround")) return;
    engine::bt::RegisterTask<ExecuteActions>(registry, "ExecuteActions");
    engine::bt::RegisterTask<AddAction>(registry, "AddAction");
    engine::bt::RegisterTask<SelectTarget>(registry, "SelectTarget");
    engine::bt::RegisterTask<ScanAround>(registry, "ScanAround");
    engine::bt::RegisterTask<SetAttrValue>(registry, "SetAttrValue");
    engine::bt::RegisterTask<UseBuff>(registry, "UseBuff");
    engine::bt::RegisterTask<UseItem>(registry, "UseItem");
    engine::bt::RegisterTask<UseSkill>(registry, "UseSkill");
    // The string is the key the type is found by, so it keeps the class's spelling.
    engine::bt::RegisterTask<SlefAttrCheck>(registry, "SlefAttrCheck");
    engine::bt::RegisterTask<SlefAttrCheckByRT>(registry, "SlefAttrCheckByRT");
    engine::bt::RegisterTask<TargetAttrCheck>(registry, "TargetAttrCheck");
    engine::bt::RegisterTask<TargetAttrCheckByRT>(registry, "TargetAttrCheckByRT");
    engine::bt::RegisterTask<BothAttrCheck>(registry, "BothAttrCheck");
    engine::bt::RegisterTask<BothAttrCheckByRT>(registry, "BothAttrCheckByRT");
}
