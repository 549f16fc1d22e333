// The hit-reaction states: the hit type each animation stands for, the launch that turns into flying, and the
// way back to rest, to a get-up or to a knock-up once the reaction has played for a while.
#include <string_view>

#include "actors/MyControllerMono.h"
#include "actors/anim/CharacterStates.h"
#include "actors/anim/Controller.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "engine/assets/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/animator_controller.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"

namespace {

// A stun lasts a fixed time, whatever the length of its clip; the other reactions wait for a share
// of theirs.
constexpr float kStunSeconds = 4.0f;
// The share of the clip after which a reaction may end: a clip of 2 seconds is left after 1.3.
constexpr float kReturnShare = 0.65f;
// The normalised time after which a launch counts as flying.
constexpr float kFlyingFrom = 0.1f;
// Higher than this above the ground, a repelled unit in the air is knocked up instead of landing.
constexpr float kKnockUpHeight = 1.5f;
constexpr float kFade = 0.1f;

bool IsAny(const engine::AnimatorStateInfo& info, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (info.IsName(name)) return true;
    }
    return false;
}

// A unit without a motor is never on stable ground, so TransState handles it as airborne.
bool IsOnStableGround(MyControllerMono& unit) {
    auto* motor = unit.GetMotor();
    return motor && motor->groundingStatus().isStableOnGround;
}

}  // namespace

// Keeps the unit's hit type in step with the state being entered; later hits read it, for example
// to tell whether the victim is airborne. A name that is not listed leaves the type as it was. The
// stun is recorded as Parried, and "Hit Fly" starts as FlyStart until OnStateUpdate moves it on.
void HitState::SetHitType(MyControllerMono& unit, const std::string& animName) {
    if (animName == "Tap Front" || animName == "Tap Back") {
        unit.SetHitType(HitType::Tap);
    } else if (animName == "Hit Front" || animName == "Hit Back") {
        unit.SetHitType(HitType::Repel);
    } else if (animName == "Hit KnockFly") {
        unit.SetHitType(HitType::KnockFly);
    } else if (animName == "Hit Stun") {
        unit.SetHitType(HitType::Parried);
    } else if (animName == "Hit Fly") {
        unit.SetHitType(HitType::FlyStart);
    } else if (animName == "Hit InFloating") {
        unit.SetHitType(HitType::Flying);
    } else if (animName == "Hit Knockdown") {
        unit.SetHitType(HitType::Knockdown);
    } else if (animName == "GetUp") {
        unit.SetHitType(HitType::GetUp);
    }
}

void HitState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!controller) controller = animator.GetComponent<Controller>();
    auto* wrapper = controller.get();
    if (!wrapper) return;
    // A new hit replaces whatever the wrapper was waiting for, an earlier hit's return included.
    wrapper->StopAllRoutinesAndRestore();
    animator.SetSpeed(1.0f);
    auto* unit = wrapper->myController.get();
    if (!unit) return;
    SetHitType(*unit, animName);
    if (auto* enemy = dynamic_cast<EnemyCharacterController*>(unit)) enemy->AddHitTime(animName);
    // Both routines are started after the earlier ones were stopped; in the reverse order this
    // reaction's own return would be cancelled as well.
    if (animName == "Hit Stun") {
        wrapper->StartRoutine(TransState(controller, layerIndex));
    } else {
        wrapper->StartRoutine(TransState(state.length * kReturnShare, animName, controller, layerIndex));
    }
}

void HitState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!controller) controller = animator.GetComponent<Controller>();
    auto* unit = controller ? controller->myController.get() : nullptr;
    if (!unit || state.normalizedTime < kFlyingFrom) return;
    // The test for FlyStart makes this a single change per launch and protects a type that
    // something else has set in the meantime.
    if (unit->CurrentHitType == HitType::FlyStart) unit->SetHitType(HitType::Flying);
}

// Holds only a handle across the wait and resolves everything afterwards, because the wrapper, its
// unit or the animator may be gone by then.
engine::Routine HitState::TransState(engine::Handle<Controller> wrapper, int layer) {
    co_await engine::Seconds(kStunSeconds);
    auto* live = wrapper.get();
    auto* unit = live ? live->myController.get() : nullptr;
    auto* animator = live ? live->GetAnimator() : nullptr;
    if (!unit || !animator || unit->CurrentCharacterState == CharacterState::Die) co_return;
    // If another state has taken over the layer during the four seconds, that state is left to end
    // in its own way.
    if (animator->GetCurrentAnimatorStateInfo(layer).IsName("Hit Stun")) unit->ToIdleState(CharacterState::Hit, false);
}

// The name is taken by value so that the suspended routine owns its copy; a reference could
// outlive the string it points to.
engine::Routine HitState::TransState(float wait, std::string animName, engine::Handle<Controller> wrapper, int layer) {
    co_await engine::Seconds(wait);
    auto* live = wrapper.get();
    auto* unit = live ? live->myController.get() : nullptr;
    auto* animator = live ? live->GetAnimator() : nullptr;
    // A unit killed during its reaction stays down.
    if (!unit || !animator || unit->CurrentCharacterState == CharacterState::Die) co_return;
    engine::Log::Info("TransState By Anim [{0}]", animName);
    // Read after the wait, so it may differ from animName, which names the state that started this
    // routine. The branches below mostly follow what is playing now.
    const engine::AnimatorStateInfo playing = animator->GetCurrentAnimatorStateInfo(layer);
    if (IsOnStableGround(*unit)) {
        if (IsAny(playing, {"Tap Front", "Tap Back", "Hit Front", "Hit Back", "GetUp"})) {
            if (playing.IsName("GetUp")) {
                if (auto* enemy = dynamic_cast<EnemyCharacterController*>(unit)) enemy->AiSetHitTime();
            }
            unit->ToState(CharacterState::Idle, false);
        } else if (animName == "Hit KnockFly") {
            // A knocked-up unit that has landed gets up before it rests. SetHitType knows "GetUp"
            // as well, and the branch above takes that state to Idle.
            live->ForceCrossFade("GetUp", kFade, 0);
        } else {
            unit->ToState(CharacterState::Idle, false);
        }
        co_return;
    }
    if (IsAny(playing, {"Hit Front", "Hit Back"})) {
        engine::RaycastHit hit;
        // The distance is read only once the ray has found ground. No ground at all counts as high
        // up, while exactly 1.5 still returns the unit to rest.
        if (!unit->RaycastGroundAndPlatformFromTop(hit) || hit.distance > kKnockUpHeight) {
            live->ForceCrossFade("Hit KnockFly", kFade, 0);
        } else {
            unit->ToIdleState(CharacterState::Hit, false);
        }
    } else if (IsAny(playing, {"Tap Front", "Tap Back"})) {
        unit->ToIdleState(CharacterState::Hit, false);
    } else if (playing.IsName("Hit KnockFly")) {
        // Still in the air after a knock-up: only the type changes, and DirectionOf goes on
        // counting a Fall as airborne. States not named in these branches, such as "Hit Fly", are
        // left as they are.
        unit->SetHitType(HitType::Fall);
    }
}
