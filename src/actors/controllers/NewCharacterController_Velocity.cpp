// The hero's timed velocity steps: started by card and skill animations, hits, the rush and the climb-up, and
// walked after every motor update to find the step that runs now. While steps run they replace the hero's own
// motion.
#include "actors/controllers/NewCharacterController.h"
#include "data/AttrConstan.h"

namespace {

constexpr float kLeaveGroundSeconds = 0.1f;
constexpr int kHitDataLevel = 1;
// The packed id of the rush speed's rate.
constexpr int kRushSpeedRate = 1810305;

}  // namespace

void NewCharacterController::StartVelocity(const std::vector<VelocitySet>& steps, MyControllerMono* attacker,
                                           MyControllerMono* victimer) {
    // An empty list changes nothing: running steps go on and the base velocity keeps its value, so
    // a failed lookup can be passed straight in.
    if (steps.empty()) return;
    // Zeroed before the steps start, so speed left over from earlier motion is not added to them.
    if (engine::CharacterMotor* motor = GetMotor()) motor->baseVelocity = glm::vec3(0.0f);
    StartVelocitySteps(steps, attacker, victimer);
}

void NewCharacterController::SetTempVelocity(const std::string& animName, int itemId, int skillId,
                                             MyControllerMono* victimer) {
    if (animName == "Nirvana" && CurrentCharacterState == CharacterState::JumpAttack) return;
    std::vector<VelocitySet> steps;
    SimpleAnimData simple;
    if (itemId > 0 || skillId > 0) {
        // A positive itemId wins over skillId; animName is looked up only when neither is
        // positive.
        const bool found = playerActionData && (itemId > 0 ? playerActionData->FindItemAnimData(itemId, simple)
                                                           : playerActionData->FindSkillAnimData(skillId, simple));
        // A failed lookup still resets the collision state to None, while the lookup by name
        // leaves it as it was.
        CurrentCollisionState = found ? simple.collision : CollisionState::None;
        if (found) steps = simple.list;
    } else {
        AnimData data;
        if (GetNativeSkillAnimData(animName, data)) steps = data.list;
    }
    engine::CharacterMotor* motor = GetMotor();
    const float facing = motor ? motor->CharacterForward().x : 1.0f;
    bool leftGround = false;
    for (VelocitySet& step : steps) {
        // Mirrors the step to the hero's facing: with a forward x of -1, a step of 3 becomes -3.
        step.velocity.x *= facing;
        // Only the first rising step releases the ground, since one call covers the whole list.
        if (!leftGround && step.velocity.y > 0 && motor) {
            motor->ForceUnground(kLeaveGroundSeconds);
            leftGround = true;
        }
    }
    StartVelocity(steps, nullptr, victimer);
}

void NewCharacterController::ClearVelocityByState(CharacterState state) {
    // Sheath and Idle drop the steps whatever the current state is; another state does so only
    // while it is the current one.
    if (state != CurrentCharacterState && state != CharacterState::Sheath && state != CharacterState::Idle) return;
    DropVelocitySteps();
}

std::vector<NewCharacterController::VelocitySet> NewCharacterController::FindVelocityDataByHitAnim(
    const std::string& animName, float xRate, float yRate) {
    HitData data;
    if (animName.empty() || !playerActionData || !playerActionData->FindHitData(animName, data, kHitDataLevel)) {
        return {};
    }
    std::vector<VelocitySet> steps = data.list;
    // Facing is not applied here, so direction must come in through the sign of xRate. A step of
    // (2, 4) with rates -0.5 and 0 becomes (-1, 0).
    for (VelocitySet& step : steps) {
        step.velocity.x *= xRate;
        step.velocity.y *= yRate;
    }
    return steps;
}

void NewCharacterController::SetClimbUpVelocity(glm::vec3 velocity, float duduration) {
    const engine::CharacterMotor* motor = GetMotor();
    const float facing = motor ? motor->CharacterForward().x : 1.0f;
    StartVelocity({VelocitySet{duduration, glm::vec3(velocity.x * facing, velocity.y, 0)}}, nullptr, nullptr);
}

void NewCharacterController::StartCharging() {
    const engine::CharacterMotor* motor = GetMotor();
    const glm::vec3 forward = motor ? motor->CharacterForward() : glm::vec3(0, 0, 1);
    const float speed = AttrOr(AttrConstan::RushSpeed, 1);
    const float rate = AttrOr(kRushSpeedRate, 1);
    const float rushFor = AttrOr(AttrConstan::RushMaxDur, 0.25f);
    const float stopFor = AttrOr(AttrConstan::RushStoppedDur, 0.05f);
    // The second step holds the hero still after the rush. Speed 8 and rate 1.5 give 12 for
    // rushFor seconds, then 0 for stopFor seconds.
    StartVelocity({VelocitySet{rushFor, forward * speed * rate}, VelocitySet{stopFor, glm::vec3(0.0f)}}, nullptr,
                  nullptr);
}
