/*
 * Turns action requests into animator parameters, triggers and forced cross-fades on a base layer
 * and an air layer. Where a method takes a natural flag, true leaves the change of clip to the
 * animator's own transitions, while false usually cross-fades at once. The combo counter hitCount
 * is shared by ground and air attacks: normal attacks raise it, special ones leave it alone, and
 * actions such as idling, jumping, blocking or being hit reset it. Both attack methods look at the
 * clip playing on their own layer before they accept a normal attack.
 */
#include "actors/controllers/PlayerController.h"

#include "actors/MyControllerMono.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"

namespace {

constexpr const char* kSpeed = "Speed";
constexpr const char* kJumpSpeed = "JumpSpeed";
constexpr const char* kAttack = "Attack";
constexpr const char* kBlock = "Block";
constexpr const char* kClimbLoop = "Climb Loop";
constexpr const char* kAirLayerEmpty = "Null";
constexpr float kIdleFade = 0.15f;
constexpr int kBaseLayer = 0;
constexpr int kAirLayer = 1;

}  // namespace

void PlayerController::SetMotionParameters(int speed, int jumpSpeed) {
    engine::Animator* anim = GetAnimator();
    if (!anim) return;
    anim->SetBool(kBlock, false);
    anim->SetInteger(kAttack, 0);
    anim->SetInteger(kSpeed, speed);
    anim->SetInteger(kJumpSpeed, jumpSpeed);
}

void PlayerController::EmptyAirLayer() {
    // Cross-fades with no blend time, so an air clip stops at once instead of lingering over the
    // base layer.
    ForceCrossFade(kAirLayerEmpty, 0, kAirLayer);
}

void PlayerController::Idle(bool natural) {
    engine::Log::Info("Controller Idle : {0}", natural);
    hitCount = 0;
    if (!isPet) SetMotionParameters(0, 0);
    // A natural idle ends with the parameters written; the air layer is cleared only on the forced
    // path, and not for a pet.
    if (natural) return;
    ForceCrossFade("Idle", kIdleFade, kBaseLayer);
    if (!isPet) EmptyAirLayer();
}

void PlayerController::Run(bool natural) {
    engine::Log::Info("Controller Run : {0}", natural);
    hitCount = 0;
    if (!isPet) SetMotionParameters(1, 0);
    if (!natural) ForceCrossFade("Run", 0, kBaseLayer);
}

void PlayerController::Jump(bool natural) {
    engine::Log::Info("Controller Jump : {0}", natural);
    hitCount = 0;
    SetMotionParameters(-1, 1);
    if (natural) return;
    ForceCrossFade("Jump", kIdleFade, kBaseLayer);
    EmptyAirLayer();
}

void PlayerController::Evade(bool natural, int layerIndex) {
    engine::Log::Info("Controller Evade : {0}", natural);
    hitCount = 0;
    SetMotionParameters(-1, -1);
    engine::Animator* anim = GetAnimator();
    // The trigger serves only a natural evade on the base layer. A natural evade on another layer
    // is still cross-faded, because the layer has to be named.
    if (natural && layerIndex == kBaseLayer) {
        if (anim) anim->SetTrigger("Evade");
    } else {
        ForceCrossFade("Evade", 0, layerIndex);
    }
}

void PlayerController::ClimbStart(bool natural) {
    engine::Log::Info("Controller ClimbStart : " + engine::ToText(natural));
    engine::Animator* anim = GetAnimator();
    // Written one by one because SetMotionParameters would also clear the block and attack
    // parameters; the combo count is kept too.
    if (anim) {
        anim->SetInteger(kSpeed, -1);
        anim->SetInteger(kJumpSpeed, -1);
    }
    if (natural) {
        if (anim) anim->SetTrigger("Climb Start");
    } else {
        ForceCrossFade("Climb Start", 0, kBaseLayer);
    }
}

void PlayerController::ClimbLoop(bool speed, bool natural) {
    engine::Animator* anim = GetAnimator();
    if (!anim) return;
    anim->SetInteger(kSpeed, -1);
    anim->SetInteger(kJumpSpeed, -1);
    // No cross-fade happens here: the loop parameter picks between moving (1) and holding (0), and
    // a call that is not natural leaves it unchanged.
    if (natural) anim->SetInteger(kClimbLoop, speed ? 1 : 0);
}

void PlayerController::ClimbUp(bool natural) {
    engine::Log::Info("Controller ClimbUp : {0}", natural);
    if (MyControllerMono* unit = myController.get()) {
        // Lets the climb carry the unit past the ledge without being pushed back by it. The
        // setting outlasts this call, and no method of this class turns it on again.
        if (engine::CharacterMotor* motor = unit->GetMotor()) motor->SetMovementCollisionsSolvingActivation(false);
    }
    engine::Animator* anim = GetAnimator();
    if (anim) {
        anim->SetInteger(kSpeed, -1);
        anim->SetInteger(kJumpSpeed, -1);
    }
    if (natural) {
        if (anim) anim->SetTrigger("Climb Up");
    } else {
        ForceCrossFade("Climb Up", 0, kBaseLayer);
    }
}

void PlayerController::Attack(const std::string& trigger, bool natural) {
    engine::Animator* anim = GetAnimator();
    engine::Log::Info("Controller Attack Start : {0} | trigger : {1}", natural, trigger);
    if (!anim) return;
    const engine::AnimatorStateInfo playing = anim->GetCurrentAnimatorStateInfo(kBaseLayer);
    if (IsNormalAttack(trigger)) {
        // A normal attack during a skill clip is dropped before the count rises, so the combo does
        // not skip a number.
        if (IsSkillAttack(playing)) {
            engine::Log::Info("正在使用技能");
            return;
        }
        hitCount += 1;
        engine::Log::Info("Controller NormalAttack hitCount : {0}", hitCount);
        anim->SetInteger(kSpeed, -1);
        anim->SetInteger(kJumpSpeed, -1);
        if (natural) {
            // With hitCount at 2, the next natural attack writes 3 to the attack parameter; a
            // forced one cross-fades to "Attack3" and leaves that parameter alone.
            anim->SetInteger(kAttack, hitCount);
            return;
        }
        ForceCrossFade(engine::Format("{0}{1}", trigger, hitCount), 0, kBaseLayer);
        return;
    }
    engine::Log::Info("Controller SpcialAttack");
    engine::Log::Info("Controller SpcialAttack hitCount : {0}", hitCount);
    anim->SetInteger(kSpeed, -1);
    anim->SetInteger(kJumpSpeed, -1);
    if (natural) {
        anim->SetTrigger(trigger);
    } else {
        ForceCrossFade(trigger, 0, kBaseLayer);
    }
}

void PlayerController::AirAttack(const std::string& trigger) {
    engine::Animator* anim = GetAnimator();
    if (!anim) return;
    const engine::AnimatorStateInfo playing = anim->GetCurrentAnimatorStateInfo(kAirLayer);
    // Special air attacks go ahead of the skill check, so one can cut into a skill clip that is
    // still playing.
    if (!IsNormalAttack(trigger)) {
        anim->SetInteger(kSpeed, -1);
        ForceCrossFade(trigger, 0, kAirLayer);
        return;
    }
    if (IsSkillAttack(playing)) {
        engine::Log::Info("Use Skill Now");
        return;
    }
    // Read before the increment, to tell an opening hit from a follow-up. From 0, the first hit
    // cross-fades to "Attack1"; the second only writes 2 to the attack parameter.
    const bool comboRunning = hitCount > 0;
    hitCount += 1;
    engine::Log::Info("Controller NormalAttack hitCount : {0}", hitCount);
    anim->SetInteger(kSpeed, -1);
    if (comboRunning) {
        anim->SetInteger(kAttack, hitCount);
        return;
    }
    ForceCrossFade(engine::Format("{0}{1}", trigger, hitCount), 0, kAirLayer);
}

void PlayerController::ExitAttack(const std::string& trigger) {
    // The trigger is used here as the name of an integer parameter. hitCount stays, so the next
    // normal attack carries on the count.
    if (engine::Animator* anim = GetAnimator()) anim->SetInteger(trigger, 0);
}

void PlayerController::Hit(const std::string& trigger, int layer) {
    hitCount = 0;
    if (!isPet) SetMotionParameters(-1, -1);
    // These three reactions play on the base layer whatever layer the caller passes.
    const bool groundOnly = trigger == "Hit KnockFly" || trigger == "GetUp" || trigger == "Hit Parry";
    ForceCrossFade(trigger, 0, groundOnly ? kBaseLayer : layer, 0);
}

void PlayerController::Block(int layer) {
    hitCount = 0;
    if (engine::Animator* anim = GetAnimator()) {
        anim->SetInteger(kAttack, 0);
        anim->SetInteger(kSpeed, -1);
        anim->SetInteger(kJumpSpeed, -1);
        // Set directly, since SetMotionParameters would switch this flag off.
        anim->SetBool(kBlock, true);
    }
    ForceCrossFade("Block", 0, layer);
}

void PlayerController::Blocked() {
    if (engine::Animator* anim = GetAnimator()) anim->SetTrigger("Blocked");
}

void PlayerController::BlockAttack(int layer) {
    ForceCrossFade("BlockAttack", 0, layer, 0);
}

void PlayerController::UseItem(const std::string& trigger) {
    // Returns before the reset, so an item without an animation does not break a running combo.
    if (trigger.empty()) return;
    hitCount = 0;
    if (!isPet) {
        SetMotionParameters(0, 0);
        EmptyAirLayer();
    }
    ForceCrossFade(trigger, 0, kBaseLayer);
}

void PlayerController::Sheath() {
    hitCount = 0;
    // For a pet only the combo count is reset; no sheath clip is played.
    if (isPet) return;
    SetMotionParameters(0, 0);
    ForceCrossFade("Sheath", 0, kBaseLayer, 0);
    EmptyAirLayer();
}

void PlayerController::TestAction() {
    EmptyAirLayer();
    ForceCrossFade("TestAction", 0, kBaseLayer);
}

void PlayerController::SetStun(int layer) {
    // The speed parameters are set to -1 before the base class handles the stun on the given
    // layer.
    if (engine::Animator* anim = GetAnimator()) {
        anim->SetInteger(kSpeed, -1);
        anim->SetInteger(kJumpSpeed, -1);
    }
    Controller::SetStun(layer);
}

bool PlayerController::IsNormalAttack(std::string_view aniAtkName) {
    // Matches the whole name: "Attack1" and "HeavyAttack" are not normal attacks, so callers must
    // pass the trigger without its combo number.
    return aniAtkName == "Attack";
}

bool PlayerController::IsSkillAttack(const engine::AnimatorStateInfo& information) {
    // Numbered combo clips such as "Attack2" are not in the list, which lets a normal attack
    // follow another while it is still playing.
    for (std::string_view name :
         {"BlockAttack", "HeavyAttack", "Break", "Nirvana", "Repel", "Protect", "Cut", "Swordkee", "Stunt"}) {
        if (information.IsName(name)) return true;
    }
    return false;
}
