// The enemy on its character motor: gravity, timed velocity steps, the hover after a launch, facing, the collider
// filter and landing, and the playback of the real-time AI's actions one animation after another.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "actors/PublicDataManager.h"
#include "actors/anim/Controller.h"
#include "actors/controllers/AICondition.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/MotionMath.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/transform.h"
#include "scene/BaseAI.h"

namespace {

// The fixed fall speed of an enemy knocked down from the air.
constexpr glm::vec3 kFallVelocity{0, -15, 0};
constexpr float kGetUpFade = 0.1f;
// The seconds a fallen enemy lies on the ground before the get-up clip begins.
constexpr float kGetUpWait = 1.0f;

bool IsLayer(const engine::Collider& collider, std::string_view layerName) {
    return collider.gameObject().layer() == Constant::NameToLayer(layerName);
}

// The handle and the by-value name matter because the routine outlives the call: the enemy may be
// gone after the wait, and a reference to the caller's string would dangle.
engine::Routine GetUpRoutine(engine::Handle<EnemyCharacterController> self, std::string animName, float time) {
    co_await engine::Seconds(time);
    EnemyCharacterController* enemy = self.get();
    // A unit killed while it lay on the ground stays down.
    if (!enemy || enemy->CurrentCharacterState == CharacterState::Die) co_return;
    if (Controller* wrapper = enemy->GetController()) wrapper->ForceCrossFade(animName, kGetUpFade, 0, 0);
    // Has an effect if the enemy is still in Hit; steps that belong to a newer state are left
    // alone.
    enemy->ClearVelocityByState(CharacterState::Hit);
    enemy->AttckDone();
}

}  // namespace

// ---- AI actions

void EnemyCharacterController::DoAIAction(const ActionSetting& actSetting,
                                          const std::vector<AIConditionData>& conditions) {
    // The action is copied in, since its steps are played one after another over many motor
    // updates, with the index pointing at the next one to start.
    tempActSetting = actSetting;
    tempAIConditionDatas = conditions;
    tempActSettingIndex = 0;
    if (DoAnim(actSetting) < 0) {
        // Nothing of the action could start (every step refused, or the target gone): it leaves nothing for the
        // AI to wait on.
        tempActSetting = ActionSetting{};
        tempAIConditionDatas.clear();
        tempActSettingIndex = 0;
    }
}

// Starts the next step that is allowed and returns its result, or -1 when none can start. The
// argument serves the log line alone; the steps come from tempActSetting.
float EnemyCharacterController::DoAnim(const ActionSetting& actSetting) {
    const glm::vec3 at = transform().position();
    engine::Log::Error("DoAnim Position [{0}] : [({1}, {2}, {3})]", actSetting.actName, at.x, at.y, at.z);
    const int animCount = static_cast<int>(tempActSetting.animSettings.size());
    if (!CheckRuntimeCondition()) {
        // A refused step is skipped for good. With three steps and the first refused, the index
        // goes to 1, that step plays if its conditions hold, and the index ends at 2.
        tempActSettingIndex += 1;
        if (tempActSettingIndex >= animCount) return -1;
        return DoAnim(tempActSetting);
    }
    // CheckRuntimeCondition also returns true for an index past the end, so the range has to be
    // checked again before the step is read.
    if (animCount == 0 || tempActSettingIndex >= animCount) return -1;
    MyControllerMono* target = baseAI ? PublicDataManager::FindController(AITargetObjId()) : nullptr;
    if (!target) return -1;
    // A copy, because a step that enters Hit runs AttckDone, which replaces tempActSetting while
    // the step is still needed below.
    const AnimSetting animSetting = tempActSetting.animSettings[static_cast<std::size_t>(tempActSettingIndex)];
    std::vector<VelocitySet> steps;
    const float result = CalculationVelocitySets(tempActSetting, target, animSetting, steps);
    SwitchCollisionState(animSetting.collisionState);
    parryTimeDict.insert_or_assign(animSetting.animName,
                                   std::array<float, 2>{animSetting.parryStart, animSetting.parryEnd});
    // Passing false lets two steps in a row use the same state and still play both clips.
    TransitionToState(animSetting.state, animSetting.animName, false);
    StartVelocity(steps, nullptr);
    tempActSettingIndex += 1;
    return result;
}

// Condition lists match the steps by index, and a step without a list is allowed. Every runtime
// condition of a step must hold; other kinds are passed over here.
bool EnemyCharacterController::CheckRuntimeCondition() {
    const auto index = static_cast<std::size_t>(tempActSettingIndex);
    if (tempAIConditionDatas.empty() || index >= tempAIConditionDatas.size()) return true;
    if (tempAIConditionDatas[index].conditions.empty() || index >= tempActSetting.animSettings.size()) return true;
    for (const AICondition& condition : tempAIConditionDatas[index].conditions) {
        if (condition.detection != DetectionType::Runtime) continue;
        if (!condition.CheckCondition(instanceID, AITargetObjId())) return false;
    }
    return true;
}

void EnemyCharacterController::AttckDone() {
    // An action that was playing ends here exactly once, also when a hit cuts it off.
    const bool wasActing = !tempActSetting.animSettings.empty();
    tempActSetting = ActionSetting{};
    // End makes the next velocity update stop the body once and then return to None.
    moveState = TempMoveState::End;
    timeSinceStartedMove = 0;
    tempActSettingIndex = 0;
    parryTimeDict.clear();
    CleanAsstes();
    // The AI is told last, when the old action is fully cleared, so an action it starts from this
    // call is not wiped by the lines above.
    if (wasActing && baseAI) baseAI->ActionIsDone();
}

// Called when a step's movement has run out. For an action of two steps, the first call starts
// step 1 and the second finds index 2 past the end, ends the action and goes to Idle or Jump.
void EnemyCharacterController::AdvanceAIAction() {
    if (!tempActSetting.actName.empty() && DoAnim(tempActSetting) >= 0) return;
    if (!tempActSetting.actName.empty()) AttckDone();
    JumpOrIdleFromAir();
}

// ---- Velocity steps

void EnemyCharacterController::StartVelocity(const std::vector<VelocitySet>& steps, MyControllerMono* attacker,
                                             MyControllerMono*) {
    StartVelocity(steps, attacker);
}

void EnemyCharacterController::StartVelocity(const std::vector<VelocitySet>& steps, MyControllerMono* attacker) {
    StartVelocitySteps(steps, attacker, nullptr);
}

void EnemyCharacterController::ClearVelocityByState(CharacterState state) {
    // A state can clear steps just while it is current, so a late request on behalf of Hit doesn't
    // stop the movement of a state entered since.
    if (state == CurrentCharacterState) DropVelocitySteps();
}

void EnemyCharacterController::ClearVelocity(CharacterState state, bool) {
    // The second argument changes nothing.
    ClearVelocityByState(state);
}

void EnemyCharacterController::GetUp(std::string animName, float time) {
    StartRoutine(GetUpRoutine(engine::Handle<EnemyCharacterController>(this), std::move(animName), time));
}

// ---- Character motor callbacks

void EnemyCharacterController::BeforeMotorUpdate(float deltaTime) {
    if (moveState != TempMoveState::None) timeSinceStartedMove += deltaTime;
}

void EnemyCharacterController::UpdateRotation(glm::quat& rotation, float deltaTime) {
    engine::CharacterMotor* motor = GetMotor();
    if (!motor) return;
    const glm::vec3 up = motor->CharacterUp();
    // A zero look vector has no direction and can't be normalised; in that case, or with no
    // sharpness, the facing stays as it is.
    if (glm::dot(lookVector, lookVector) > 0 && OrientationSharpness > 0) {
        const glm::vec3 forward = motor->CharacterForward();
        const glm::vec3 wanted = glm::normalize(lookVector);
        // The exponential makes turning independent of the update rate: a sharpness of 10 over
        // 0.02 seconds closes about 18 percent of the gap, and two such updates close as much as
        // one of 0.04.
        const float blend = 1.0f - std::exp(-OrientationSharpness * deltaTime);
        glm::vec3 facing = motion_math::SlerpDirection(forward, wanted, blend);
        facing = motion_math::SafeNormalize(facing);
        if (glm::dot(facing, facing) > 0) rotation = motion_math::LookRotation(facing, up);
    }
    // Applied after the facing, this tilts the turned body until its up axis points against
    // gravity.
    if (OrientTowardsGravity) {
        const glm::vec3 currentUp = rotation * glm::vec3(0, 1, 0);
        rotation = motion_math::FromToRotation(currentUp, -Gravity) * rotation;
    }
}

// The branches are ordered by priority: a frozen body, the end of a move, a running step, a fall,
// the hover, standing, and last free fall. An earlier one hides the later ones, so a step's
// velocity also overrides gravity.
void EnemyCharacterController::UpdateVelocity(glm::vec3& velocity, float deltaTime) {
    Controller* wrapper = GetController();
    const engine::Animator* animator = wrapper ? wrapper->GetAnimator() : nullptr;
    // With the animator at speed 0 the body is held, and moveState is left untouched so that the
    // move goes on when the animation does.
    if (IsStatic || (animator && animator->speed() == 0)) {
        velocity = glm::vec3(0.0f);
        return;
    }
    if (moveState == TempMoveState::End) {
        velocity = glm::vec3(0.0f);
        moveState = TempMoveState::None;
    } else if (moveState == TempMoveState::Move) {
        velocity = moveVelocity;
    } else if (CurrentCharacterState == CharacterState::Hit && CurrentHitType == HitType::Fall) {
        velocity = kFallVelocity;
    } else if (IsInHitFloating()) {
        // The rate is applied before the flat amount: a base of -2 with a rate of 0.5 and an
        // addition of -1 gives -2 * 1.5 - 1 = -4.
        float sink = GravityByFloating;
        float rate = 0;
        float add = 0;
        const auto unit = GetBaseUnit();
        if (UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction::Rate, unit, AttrConstan::GravityByFloating,
                                                             rate, 0)) {
            sink *= 1 + rate;
        }
        if (UnitGeneralCalculation::GetAttrValueByAttrAction(AttrAction::Add, unit, AttrConstan::GravityByFloating, add,
                                                             0)) {
            sink += add;
        }
        // The hover speed is set anew on each update instead of building up, and it cancels
        // sideways movement.
        velocity = glm::vec3(0, sink, 0);
        engine::Log::Error("({0}, {1}, {2})", velocity.x, velocity.y, velocity.z);
    } else if (StableOnGround()) {
        // Nothing of its own carries a standing body on: a sideways remainder (gravity met on a tile's rim)
        // would otherwise never wear off and slide it off the board.
        velocity = glm::vec3(0.0f);
    } else {
        // The one branch that builds on the previous velocity, so a free fall gets faster with
        // every update.
        velocity += Gravity * deltaTime;
    }
    // Movement stays in the plane of x and y, whatever a step or gravity put into z.
    velocity.z = 0;
}

void EnemyCharacterController::AfterGrounding(float) {}

// In Hit the walk itself ends a move whose steps ran out.
void EnemyCharacterController::AfterMotorUpdate(float) {
    // Outside Hit, an empty list during a move means the step is over and the AI action goes on.
    // The return keeps steps started by that call from being walked in the same update.
    if (CurrentCharacterState != CharacterState::Hit && velocityList.empty() && moveState == TempMoveState::Move) {
        AdvanceAIAction();
        return;
    }
    WalkVelocitySteps();
}

bool EnemyCharacterController::IsColliderSolid(engine::Collider& collider) {
    for (const auto& ignored : IgnoredColliders) {
        if (ignored.get() == &collider) return false;
    }
    // Units and effects on these layers never stop the enemy; what can block it is scenery or a
    // collider on the layer tested below.
    for (std::string_view name :
         {Constant::Layer_FX, Constant::Layer_APath, Constant::Layer_Enemy, Constant::Layer_Player}) {
        if (IsLayer(collider, name)) return false;
    }
    if (!IsLayer(collider, Constant::Layer_Collider)) return true;
    // Other enemies' bodies don't block, and an enemy in the corner is let through so that it
    // can't get stuck against a unit there.
    if (collider.gameObject().CompareTag(Constant::Tag_Enemy) || inTheCorner) return false;
    return AllowedToCollideWithUnit(collider);
}

// Two bodies block each other when neither is rushing or in a hit type that can't be attacked, the
// other is not in a corner and this one is not jumping. A collider with no known unit is judged by
// this enemy's state alone.
bool EnemyCharacterController::AllowedToCollideWithUnit(engine::Collider& collider) {
    if (MyControllerMono* other = PublicDataManager::FindMonoByColliderId(collider.GetInstanceID())) {
        if (other->inTheCorner || other->IsRush() || other->NotAllowBeAttactedByHitType()) return false;
    }
    return !IsRush() && CurrentCharacterState != CharacterState::Jump && !NotAllowBeAttactedByHitType();
}

void EnemyCharacterController::OnGroundHit(engine::Collider&, const engine::MotorHit&,
                                           engine::HitStability& stability) {
    if (CurrentCharacterState == CharacterState::Jump && stability.isStable) {
        // The fall speed is dropped before Idle is entered, so it isn't carried into standing.
        if (engine::CharacterMotor* motor = GetMotor()) motor->baseVelocity = glm::vec3(0.0f);
        TransitionToState(CharacterState::Idle);
        return;
    }
    if (CurrentCharacterState != CharacterState::Hit) return;
    if (CurrentHitType == HitType::Flying) {
        ClearVelocityByState(CharacterState::Hit);
        // A launched enemy that touches the ground enters Hit again for the knockdown. The exit
        // clears the Flying type, so the next contact doesn't start it a second time.
        TransitionToState(CharacterState::Hit, "Hit Knockdown", true);
        if (const auto unit = GetBaseUnit()) unit->DelBuffById(AttrConstan::BuffId_InFloating);
    } else if (CurrentHitType == HitType::Fall) {
        // The type changes before the wait begins; otherwise each ground contact during that
        // second would start another get-up routine.
        CurrentHitType = HitType::GetUp;
        ClearVelocityByState(CharacterState::Hit);
        GetUp("GetUp", kGetUpWait);
    }
}

void EnemyCharacterController::OnMovementHit(engine::Collider&, const engine::MotorHit&, engine::HitStability&) {}

void EnemyCharacterController::ProcessHitStability(engine::Collider&, const engine::MotorHit&, glm::vec3, glm::quat,
                                                   engine::HitStability&) {}

void EnemyCharacterController::OnOverlapDetected(engine::Collider&) {}

int EnemyCharacterController::AITargetObjId() const {
    // Without an AI the id is 0.
    return baseAI ? baseAI->targetObjId : 0;
}
