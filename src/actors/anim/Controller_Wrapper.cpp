// The animation wrapper's own operations: cross-fades, stun and death, state checks, the parry window of a faster
// clip, hit stops and the delayed return to rest.
#include "actors/MyControllerMono.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/Controller.h"
#include "engine/core/log.h"
#include "engine/world/object.h"

namespace {

// Wraps the animator so that states are forced, checked and left in one place. The animator is
// looked up on demand and kept in a handle. Hit stops and the return to rest run as routines; a
// non-zero tempSpeed both holds the speed to give back and marks a running hit stop, so every path
// that ends one must restore the speed and set it to 0.
constexpr int kBaseLayer = 0;
constexpr int kAirLayer = 1;
constexpr float kSwitchFade = 0.15f;
constexpr float kDieFade = 0.1f;
// The empty state of the second layer, which empties it.
constexpr const char* kEmptyAirState = "Null";

}  // namespace

engine::Animator* Controller::FindAnimator() const {
    // An empty handle triggers a new search, so an animator missing at Awake can still be found
    // later.
    if (!animator) animator = GetComponent<engine::Animator>();
    return animator.get();
}

void Controller::Awake() {
    FindAnimator();
}

void Controller::OnDisable() {
    // Routines die with the object; the slowed animator must not stay slowed.
    if (tempSpeed != 0) {
        if (auto* found = animator.get()) found->SetSpeed(tempSpeed);
        tempSpeed = 0;
    }
}

void Controller::ForceCrossFade(std::string_view name, float transitionDuration, int layer, float normalizedTime) {
    auto* found = FindAnimator();
    if (!found) return;
    found->ForceCrossFade(name, transitionDuration, layer, normalizedTime);
}

void Controller::SwitchState(const std::string& animName, int layer) {
    if (layer == kBaseLayer) {
        ForceCrossFade(animName, kSwitchFade, kBaseLayer);
    } else if (layer == kAirLayer) {
        // The air layer is emptied first, so that it no longer covers the state forced on the base
        // layer. Layers other than these two are ignored.
        ForceCrossFade(kEmptyAirState, 0, kAirLayer);
        ForceCrossFade(animName, 0, kBaseLayer);
    }
}

void Controller::SetStun(int layer) {
    if (layer == kBaseLayer) {
        ForceCrossFade("Stun", 0, kBaseLayer);
    } else if (layer == kAirLayer) {
        ForceCrossFade(kEmptyAirState, 0, kAirLayer);
        ForceCrossFade("Stun", 0, kBaseLayer);
    }
}

void Controller::ToDie(int layer) {
    // The explicit start point 0 plays the death from its beginning instead of from the animator's
    // default.
    ForceCrossFade("Die", kDieFade, layer, 0);
}

bool Controller::HasState(std::string_view name) const {
    const auto* found = FindAnimator();
    return found && found->HasState(kBaseLayer, name);
}

bool Controller::IsInStun() const {
    const auto* found = FindAnimator();
    return found && found->GetCurrentAnimatorStateInfo(kBaseLayer).IsName("Stun");
}

bool Controller::IsNormalAttack(const engine::AnimatorStateInfo& information) {
    return information.IsName("Attack1") || information.IsName("Attack2") || information.IsName("Attack3");
}

std::pair<float, float> Controller::ReComputeParryTimes(float parryStart, float parryEnd) const {
    const auto* found = FindAnimator();
    const float speed = found ? found->speed() : 1.0f;
    if (!(parryStart < parryEnd) || (parryStart == 0 && parryEnd == 0) || speed <= 1.0f) {
        return {parryStart, parryEnd};
    }
    // A window from 0.2 to 0.8 at speed 2 loses 0.6 / 2 / 3 = 0.1 on each side and becomes 0.3 to
    // 0.7. As the speed is above 1, each side loses less than a third, so the start stays before
    // the end.
    const float narrowing = (parryEnd - parryStart) / speed / ParryTimeScale;
    return {parryStart + narrowing, parryEnd - narrowing};
}

void Controller::AnimToIdle(float time, CharacterState state, std::string animName, int layerIndex,
                            bool allowDirectTo) {
    StartRoutine(TryAnimToIdle(time, state, std::move(animName), layerIndex, allowDirectTo));
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine Controller::TryAnimToIdle(float time, CharacterState state, std::string animName, int layerIndex,
                                          bool allowDirectTo) {
    engine::Log::Info("{0}:{1}", "TryAnimToIdle WaitTime", time);
    co_await engine::Seconds(time);
    auto* found = FindAnimator();
    // Another clip may have taken over during the wait; the unit is then left alone.
    if (!found || !found->GetCurrentAnimatorStateInfo(layerIndex).IsName(animName)) co_return;
    // A second (or third) hit asked for during the first (or second) keeps the combo going.
    const int comboLimit = animName == "Attack1" ? 2 : (animName == "Attack2" ? 3 : 0);
    if (comboLimit > 0) {
        // During Attack1 a hitCount of 2 leaves the combo running, while 1 resets the combo and
        // returns to rest. Other clips have limit 0 and skip this check.
        if (hitCount >= comboLimit) co_return;
        hitCount = 0;
        found->SetInteger("Attack", 0);
    }
    if (auto* unit = myController.get()) unit->ToIdleState(state, allowDirectTo);
}

bool Controller::AttackHitStop() {
    // A second hit stop would save the slowed speed, 0.1 by default, as the one to restore.
    if (tempSpeed != 0) return false;
    auto* found = FindAnimator();
    if (!found) return false;
    tempSpeed = found->speed();
    found->SetSpeed(pauseSpeed);
    StartRoutine(ReductionSpped());
    engine::Log::Error("CollisionManager ActionHitStop");
    return true;
}

engine::Routine Controller::ReductionSpped() {
    co_await engine::Seconds(pauseTime);
    if (auto* found = animator.get()) found->SetSpeed(tempSpeed);
    tempSpeed = 0;
}

void Controller::StopAllRoutinesAndRestore() {
    // The routines go first; the one that would have restored the speed is gone then, so it is
    // done here. Without the reset to 0, AttackHitStop would refuse from then on.
    StopAllRoutines();
    if (tempSpeed != 0) {
        if (auto* found = animator.get()) found->SetSpeed(tempSpeed);
        tempSpeed = 0;
    }
}

void NpcController::Idle(bool natural) {
    auto* found = FindAnimator();
    if (!found) return;
    found->SetInteger("Speed", 0);
    // A natural change leaves the transition to the state machine; otherwise the state is forced
    // without a fade.
    if (!natural) ForceCrossFade("Idle", 0, kBaseLayer);
}

void NpcController::Run(bool natural) {
    auto* found = FindAnimator();
    if (!found) return;
    found->SetInteger("Speed", 1);
    if (!natural) ForceCrossFade("Walk", 0, kBaseLayer);
}

void NpcController::SetTrigger(const std::string& trigger, bool natural) {
    auto* found = FindAnimator();
    if (!found) return;
    // The value -1 differs from both 0 for Idle and 1 for Run.
    found->SetInteger("Speed", -1);
    if (natural) {
        found->SetTrigger(trigger);
    } else {
        // The same text serves as trigger name above and as state name here, so both must exist
        // under it in the animator.
        ForceCrossFade(trigger, 0, kBaseLayer);
    }
}
