// The item-use, idle, sheath and death states, and the weapon timeline the item-use and hero attack states share.
#include "actors/MyControllerMono.h"
#include "actors/anim/CharacterStates.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/Controller.h"
#include "actors/controllers/NewCharacterController.h"
#include "combat/summons/BaseSummon.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

// The share of the clip after which a played item returns the unit to rest, unless the hero's data says when.
constexpr float kItemReturnShare = 0.85f;
constexpr float kSheathReturnShare = 0.9f;
// The body leaves before its clip has ended: after 1.8 seconds of a clip of 2.
constexpr float kDeathRemovalShare = 0.9f;

}  // namespace

// Applies each pose once, on the first update at or past its setTime, and then removes it from the
// timeline. The timeline is therefore used up by playing and must be filled again on each entry to
// the state. The moved nodes are collected in changeWeapons for ResetWeapons.
void BaseAttackState::PoseWeapons(const CollisionManager& registry, std::vector<WeaponPositionData>& timeline,
                                  std::vector<int>& tempIndexs,
                                  std::vector<engine::Handle<engine::Object>>& changeWeapons, float normalizedTime) {
    for (auto& entry : timeline) {
        if (entry.weaponPositions.empty()) continue;
        const auto nodes = registry.GetTransformsByType(entry.weaponType);
        // Without nodes the poses stay in the timeline, so they are still applied if nodes of this
        // type turn up on a later update.
        if (nodes.empty()) continue;
        tempIndexs.clear();
        for (std::size_t i = 0; i < entry.weaponPositions.size(); ++i) {
            const WeaponPosition& pose = entry.weaponPositions[i];
            // Skips instead of stopping, so the poses need not be sorted by time. When several
            // fall due in one update they are applied in list order, and the last one remains
            // visible.
            if (pose.setTime > normalizedTime) continue;
            for (engine::Object* node : nodes) {
                if (!node) continue;
                node->transform().SetLocalPosition(pose.position);
                node->transform().SetLocalEulerAngles(pose.rotation);
                // A node is recorded again for each pose it takes; the reset then merely writes
                // the same zeros more than once.
                changeWeapons.emplace_back(node);
            }
            tempIndexs.push_back(static_cast<int>(i));
        }
        // Erasing from the back keeps the remaining indexes valid. With 0 and 2 due, 2 goes first;
        // erasing 0 first would shift the list and make 2 point at the former element 3.
        for (auto index = tempIndexs.rbegin(); index != tempIndexs.rend(); ++index)
            entry.weaponPositions.erase(entry.weaponPositions.begin() + *index);
    }
}

// Puts the nodes at local zero rather than at a remembered pose, so a weapon node's resting place
// has to be the origin of its parent. The list is emptied afterwards, which makes a second call do
// nothing.
void BaseAttackState::ResetWeapons(std::vector<engine::Handle<engine::Object>>& changeWeapons) {
    for (const auto& node : changeWeapons) {
        if (!node) continue;
        node->transform().SetLocalPosition(glm::vec3(0.0f));
        node->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
    changeWeapons.clear();
}

// Fills both handles together and leaves them alone while the controller handle holds, so
// myController is not refreshed on its own.
void UsedItemState::FindController(engine::Animator& animator) {
    if (controller) return;
    controller = animator.GetComponent<Controller>();
    myController = controller ? controller->myController : nullptr;
}

void UsedItemState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    engine::Log::Info("UsedItemState Enter --> {0}", animName);
    FindController(animator);
    auto* wrapper = controller.get();
    auto* unit = myController.get();
    if (!wrapper || !unit) return;
    if (auto* registry = wrapper->collisionManager.get()) registry->currentAnimName = animName;
    // Poses that a previous, interrupted use never reached must not be played in this one.
    weaponPositionDatas.clear();
    unit->FindUseDatasByAnim(animName);
    auto* hero = dynamic_cast<NewCharacterController*>(unit);
    if (hero) hero->FindItemWeaponTimeData(animName, weaponPositionDatas, openWeapons, closeWeapons);
    tempIndexs.clear();
    changeWeapons.clear();

    ActionEndSetting endSetting;
    // The hero's endTime is a share of the clip: 0.5 of a clip of 2 seconds returns after 1
    // second. Without such data, or for a unit that is no hero, the same clip returns after 1.7
    // seconds, on layer 0 and without allowDirectTo.
    if (hero && hero->FindActionEndTime(animName, layer, endSetting)) {
        wrapper->StartRoutine(wrapper->TryAnimToIdle(state.length * endSetting.endTime, CharacterState::UseItem,
                                                     animName, layer, endSetting.allowDirectTo));
    } else {
        wrapper->StartRoutine(
            wrapper->TryAnimToIdle(state.length * kItemReturnShare, CharacterState::UseItem, animName, 0, false));
    }
}

void UsedItemState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    FindController(animator);
    if (weaponPositionDatas.empty()) return;
    auto* wrapper = controller.get();
    auto* registry = wrapper ? wrapper->collisionManager.get() : nullptr;
    if (!registry) return;
    PoseWeapons(*registry, weaponPositionDatas, tempIndexs, changeWeapons, state.normalizedTime);
}

// Runs however the state is left, so an item use cut short also gives the weapons their resting
// pose back, with openWeapons hidden and closeWeapons shown.
void UsedItemState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FindController(animator);
    ResetWeapons(changeWeapons);
    for (engine::Transform* weapon : openWeapons) {
        if (weapon) weapon->gameObject().SetActive(false);
    }
    for (engine::Transform* weapon : closeWeapons) {
        if (weapon) weapon->gameObject().SetActive(true);
    }
    tempIndexs.clear();
}

void IdleState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!controller) controller = animator.GetComponent<Controller>();
    auto* wrapper = controller.get();
    auto* unit = wrapper ? wrapper->myController.get() : nullptr;
    if (!unit) return;
    // Written directly: whatever road led here, the unit is now at rest and accepts the next card.
    unit->CurrentHitType = HitType::None;
    unit->CurrentCharacterState = CharacterState::Idle;
    unit->CurrentUseItemState = UseItemState::None;
    unit->SwitchCollisionState(CollisionState::None);
    unit->CleanAsstes();
    if (auto* hero = dynamic_cast<NewCharacterController*>(unit)) {
        hero->CurrentAttackType = NewCharacterController::AttackType::None;
        // The wrapper needs no check of its own here: the unit was reached through it.
        wrapper->hitCount = 0;
        // A unit that carries a PetSummon keeps its "Attack" parameter when it comes to rest.
        if (!hero->GetComponent<PetSummon>()) animator.SetInteger("Attack", 0);
    }
}

void SheathState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!controller) controller = animator.GetComponent<Controller>();
    auto* wrapper = controller.get();
    if (!wrapper) return;
    if (auto* registry = wrapper->collisionManager.get()) registry->currentAnimName = animName;
    // Must come before the new routine starts, or it would stop that one too.
    wrapper->StopAllRoutinesAndRestore();
    wrapper->StartRoutine(ReturnToRest(state.length * kSheathReturnShare, wrapper->myController));
}

// Runs on the wrapper, so a hit that arrives during the wait cancels this return when HitState
// stops the wrapper's routines. A unit that is gone after the wait is passed over.
engine::Routine SheathState::ReturnToRest(float wait, engine::Handle<MyControllerMono> unit) {
    co_await engine::Seconds(wait);
    if (auto* live = unit.get()) live->ToIdleState(CharacterState::Sheath, false);
}

void DieState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    auto* wrapper = animator.GetComponent<Controller>();
    auto* unit = wrapper ? wrapper->myController.get() : nullptr;
    if (!unit) return;
    // A fall is seen and heard: the unit's effects of its death animation.
    unit->FindUseDatasByAnim(state.name);
    // On the scene object itself: stopping the wrapper's routines must not keep the body on the field.
    unit->StartRoutine(RemoveBody(state.length * kDeathRemovalShare, engine::Handle<MyControllerMono>(unit)));
}

// Only a handle is kept over the wait, so a unit already removed by other means is not ended a
// second time.
engine::Routine DieState::RemoveBody(float wait, engine::Handle<MyControllerMono> unit) {
    co_await engine::Seconds(wait);
    if (auto* live = unit.get()) live->Over(false);
}
