// The attack, block and climb states: weapon poses along the animation's timeline, parry windows, the enemies'
// extend effects, the hero's return to rest at its end setting and the climb-up push.
#include "actors/MyControllerMono.h"
#include "actors/anim/CharacterStates.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/Controller.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/PlayerController.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "engine/assets/asset_catalog.h"
#include "engine/motion/animator.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

// The air attack that spends an air action point even on the ground.
constexpr const char* kNirvana = "Nirvana";
// The least game time between two climb-up pushes.
constexpr float kClimbUpCooldown = 3.0f;

// Null when the controller handle is empty or holds no registry; the states then skip naming the
// animation and posing weapons.
CollisionManager* RegistryOf(const engine::Handle<Controller>& controller) {
    return controller ? controller->collisionManager.get() : nullptr;
}

// Opens the window the first time its start is reached, and keeps the unit's flag in step with the time.
void UpdateParryWindow(MyControllerMono& unit, float parryStart, float parryEnd, bool& setParryStart,
                       float normalizedTime) {
    // A bound of zero or less means the play has no window. The flag is then left as it was, which
    // is why the enter callbacks clear it first.
    if (!(parryStart > 0 && parryEnd > 0)) return;
    // The latch stamps the start once per play, while the flag follows the time on each update.
    // With a window of 0.2 to 0.5, an update at 0.3 stamps and raises the flag and one at 0.6
    // lowers it; a jump from 0.1 to 0.6 still stamps the start but leaves the flag down.
    if (!setParryStart && normalizedTime >= parryStart) {
        unit.SetParryStartTime();
        setParryStart = true;
    }
    unit.IsInParryTime = normalizedTime >= parryStart && normalizedTime <= parryEnd;
}

}  // namespace

// Looks both handles up on first use and keeps them for later callbacks. The hero is resolved only
// in the step that finds the controller, and the result is true only when both are there, so
// callers may then use them without further checks.
bool AttackState::GetAontroller(engine::Animator& animator) {
    if (!controller) {
        controller = animator.GetComponent<Controller>();
        myController = controller ? dynamic_cast<NewCharacterController*>(controller->myController.get()) : nullptr;
    }
    return controller && myController;
}

void AttackState::EnterAttack(const engine::AnimatorStateInfo& info, int layer, CharacterState state) {
    auto* hero = myController.get();
    if (auto* registry = RegistryOf(controller)) registry->currentAnimName = animName;
    hero->IsInParryTime = false;
    setParryStart = false;
    hero->FindUseDatasByAnim(animName);
    // The timeline is fetched afresh for each play because posing removes the entries it has
    // applied.
    hero->FindWeaponTimeData(animName, weaponPositionDatas);
    float start = 0;
    float end = 0;
    hero->FindParryTime(animName, start, end);
    std::tie(parryStart, parryEnd) = controller->ReComputeParryTimes(start, end);
    ActionEndSetting endSetting;
    if (hero->FindActionEndTime(animName, layer, endSetting)) {
        // The wait is a share of the clip: a 2 s clip with an end time of 0.8 gives 1.6 s. Without
        // an end setting no timer is started.
        controller->StartRoutine(controller->TryAnimToIdle(info.length * endSetting.endTime, state, animName, layer,
                                                           endSetting.allowDirectTo));
    }
    tempIndexs.clear();
    changeWeapons.clear();
}

void AttackState::UpdateAttack(const engine::AnimatorStateInfo& info) {
    if (auto* registry = RegistryOf(controller)) {
        PoseWeapons(*registry, weaponPositionDatas, tempIndexs, changeWeapons, info.normalizedTime);
    }
    UpdateParryWindow(*myController, parryStart, parryEnd, setParryStart, info.normalizedTime);
}

void AttackState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (!GetAontroller(animator)) return;
    EnterAttack(state, layer, CharacterState::Attack);
    myController->SetTempVelocity(animName, 0, 0, nullptr);
    if (animName == kNirvana) {
        UnitGeneralCalculation::ConsumeAttr(myController->instanceID, AttrConstan::AirActionPoint, -1, true);
    }
}

void AttackState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (GetAontroller(animator)) UpdateAttack(state);
}

void AttackState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!GetAontroller(animator)) return;
    myController->IsInParryTime = false;
    // This animation goes back to idle as it exits; the others in this state have only the timer
    // from EnterAttack, if one was started.
    if (animName == kNirvana) myController->ToIdleState(CharacterState::Attack, false);
    ResetWeapons(changeWeapons);
    tempIndexs.clear();
}

void JumpAttackState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (!GetAontroller(animator)) return;
    // Passing JumpAttack makes the return timer carry the air state, matching the one given to
    // ToIdleState on exit.
    EnterAttack(state, layer, CharacterState::JumpAttack);
    UnitGeneralCalculation::ConsumeAttr(myController->instanceID, AttrConstan::AirActionPoint, -1, true);
    myController->SetTempVelocity(animName, 0, 0, nullptr);
}

void JumpAttackState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!GetAontroller(animator)) return;
    myController->IsInParryTime = false;
    // An air attack that chains into the ground combo is not over yet.
    if (!Controller::IsNormalAttack(state)) myController->ToIdleState(CharacterState::JumpAttack, false);
    ResetWeapons(changeWeapons);
    tempIndexs.clear();
}

bool BlockState::GetAontroller(engine::Animator& animator) {
    if (!controller) {
        controller = animator.GetComponent<Controller>();
        myController = controller ? dynamic_cast<NewCharacterController*>(controller->myController.get()) : nullptr;
    }
    return controller && myController;
}

// A block sets up the weapon timeline like an attack but starts no return timer and reads no parry
// times, so the flag cleared here is not raised by this state.
void BlockState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!GetAontroller(animator)) return;
    if (auto* registry = RegistryOf(controller)) registry->currentAnimName = animName;
    myController->IsInParryTime = false;
    myController->FindUseDatasByAnim(animName);
    myController->FindWeaponTimeData(animName, weaponPositionDatas);
    tempIndexs.clear();
    changeWeapons.clear();
}

void BlockState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!GetAontroller(animator)) return;
    if (auto* registry = RegistryOf(controller)) {
        BaseAttackState::PoseWeapons(*registry, weaponPositionDatas, tempIndexs, changeWeapons, state.normalizedTime);
    }
}

void BlockState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The lookup's result does not matter here: the posed nodes are reset from the list even
    // without a controller.
    GetAontroller(animator);
    BaseAttackState::ResetWeapons(changeWeapons);
    tempIndexs.clear();
}

void ClimbState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!controller) controller = animator.GetComponent<PlayerController>();
}

void ClimbState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!controller) controller = animator.GetComponent<PlayerController>();
    auto* wrapper = controller.get();
    auto* hero = wrapper ? dynamic_cast<NewCharacterController*>(wrapper->myController.get()) : nullptr;
    // Both times are normalized, so the push waits for a point in the clip, not for a number of
    // seconds.
    if (!hero || state.normalizedTime < climbUpTime) return;
    const float now = engine::Time::time();
    // Updates keep coming after the climb-up point, and this stops a push on each of them. The
    // time lives on the controller and so carries over to its other climb states. After a push at
    // 10 s, one at 13 s is still refused and one at 13.1 s goes through.
    if (now - wrapper->lastClimbUp <= kClimbUpCooldown) return;
    hero->SetClimbUpVelocity(velocity, duduration);
    wrapper->lastClimbUp = now;
}

void ClimbState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!controller) controller = animator.GetComponent<PlayerController>();
    auto* wrapper = controller.get();
    if (auto* hero = wrapper ? dynamic_cast<NewCharacterController*>(wrapper->myController.get()) : nullptr) {
        hero->ExitClimbState();
    }
}

bool EnemyAtkState::GetController(engine::Animator& animator) {
    if (!controller) {
        controller = animator.GetComponent<EnemyController>();
        myController = controller ? dynamic_cast<EnemyCharacterController*>(controller->myController.get()) : nullptr;
    }
    return controller && myController;
}

void EnemyAtkState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!GetController(animator)) return;
    auto* enemy = myController.get();
    if (auto* registry = controller->collisionManager.get()) registry->currentAnimName = animName;
    enemy->IsInParryTime = false;
    setParryStart = false;
    enemy->FindUseDatasByAnim(animName);
    // Weapon, effect and parry data are looked up by the animator state here, not by animName as
    // for the hero. No return timer is started.
    enemy->FindWeaponTimeData(state, weaponPositionDatas);
    enemy->FindFindExtendEffectDatas(state, openExtendEffectDatas, closeExtendEffectDatas);
    float start = 0;
    float end = 0;
    enemy->FindParryTime(state, start, end);
    std::tie(parryStart, parryEnd) = controller->ReComputeParryTimes(start, end);
    openExtendEffectDataIndex = 0;
    closeExtendEffectDataIndex = 0;
    weaponPositionDatasIndexDict.clear();
}

// Applies the poses that have come due since the last update, with a cursor per weapon type in
// place of removing entries. The cursor counts applied poses, so it matches the next index only
// when setTime rises along the list. With times 0.1, 0.4 and 0.8, an update at 0.5 applies the
// first two in order, the second one stays, and the cursor becomes 2.
void EnemyAtkState::PoseWeapons(const CollisionManager& registry, float normalizedTime) {
    for (const auto& entry : weaponPositionDatas) {
        if (entry.weaponPositions.empty()) continue;
        const auto nodes = registry.GetTransformsByType(entry.weaponType);
        // With no nodes of this type the cursor stays put, so the poses remain due and are tried
        // again on the next update.
        if (nodes.empty()) continue;
        const auto reached = weaponPositionDatasIndexDict.find(entry.weaponType);
        const int start = reached == weaponPositionDatasIndexDict.end() ? 0 : reached->second;
        int applied = 0;
        for (std::size_t i = static_cast<std::size_t>(start); i < entry.weaponPositions.size(); ++i) {
            const WeaponPosition& pose = entry.weaponPositions[i];
            if (pose.setTime > normalizedTime) continue;
            for (engine::Object* node : nodes) {
                if (!node) continue;
                node->transform().SetLocalPosition(pose.position);
                node->transform().SetLocalEulerAngles(pose.rotation);
                changeWeapons.emplace_back(node);
            }
            weaponPositionDatasIndexDict.insert_or_assign(entry.weaponType, start + ++applied);
        }
    }
}

void EnemyAtkState::SwitchExtendEffects(float normalizedTime) {
    auto* enemy = myController.get();
    // Each cursor stops at the first entry not yet due, so the lists need rising times. The loop
    // catches up when one update passes several entries, and an entry due exactly now waits for a
    // later update.
    while (openExtendEffectDataIndex < static_cast<int>(openExtendEffectDatas.size()) &&
           openExtendEffectDatas[openExtendEffectDataIndex].openTime < normalizedTime) {
        enemy->SetTargetEffectData(openExtendEffectDatas[openExtendEffectDataIndex].effectTemplateName, false);
        ++openExtendEffectDataIndex;
    }
    // Opens run before closes, so when both fall due in one update the close call comes last.
    while (closeExtendEffectDataIndex < static_cast<int>(closeExtendEffectDatas.size()) &&
           closeExtendEffectDatas[closeExtendEffectDataIndex].closeTime < normalizedTime) {
        enemy->SetTargetEffectData(closeExtendEffectDatas[closeExtendEffectDataIndex].effectTemplateName, true);
        ++closeExtendEffectDataIndex;
    }
}

void EnemyAtkState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!GetController(animator)) return;
    if (auto* registry = controller->collisionManager.get()) PoseWeapons(*registry, state.normalizedTime);
    SwitchExtendEffects(state.normalizedTime);
    UpdateParryWindow(*myController, parryStart, parryEnd, setParryStart, state.normalizedTime);
}

void EnemyAtkState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!GetController(animator)) return;
    myController->IsInParryTime = false;
    openExtendEffectDataIndex = 0;
    closeExtendEffectDataIndex = 0;
    weaponPositionDatasIndexDict.clear();
    // Entry does not clear this list, so the reset here must empty it before the next play.
    BaseAttackState::ResetWeapons(changeWeapons);
    // Stamped at exit, so the time since the last attack is counted from its end, not its start.
    myController->lastAttackTime = engine::Time::time();
}
