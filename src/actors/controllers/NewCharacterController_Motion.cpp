// The hero on its character motor: the input record turned into a desired motion, a facing and state changes,
// and the answers to the motor's callbacks (facing, velocity with ground movement, air control, gravity and
// jumps, the collider filter, landing and wall contact). The card game hands the hero an empty record, so there
// it stands, falls under gravity, follows its timed steps and lands.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "actors/PublicDataManager.h"
#include "actors/controllers/IOperableBase.h"
#include "actors/controllers/MotionMath.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/PlayerController.h"
#include "combat/AttackData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/BaseOperation.h"
#include "scene/Ladder.h"

namespace {

using motion_math::IsZero;
using motion_math::SafeNormalize;

// How long ForceUnground keeps the motor off the ground at a jump. Without that window, ground
// snapping could pull the hero back down before the upward speed has moved it.
constexpr float kLeaveGroundSeconds = 0.1f;
// A running hero keeps its Run state over a drop up to this deep; AfterGrounding turns a deeper
// one into a fall.
constexpr float kRunFallReach = 1.5f;
constexpr float kGapRayLength = 1000.0f;
constexpr float kGapRayLead = 0.05f;
// The radius serves both postures: TryStandUp passes it again with kStandHeight, so crouching
// changes the height alone.
constexpr float kCrouchRadius = 0.5f;
constexpr float kCrouchHeight = 1.0f;
constexpr float kStandHeight = 2.0f;
constexpr float kStandUpClearance = 0.05f;
// Off the ends of a ladder's segment by more than this, the climber lets go.
constexpr float kLadderLeaveReach = 0.05f;
// Closer than this below the top release point, the climber climbs out.
constexpr float kLadderClimbOutReach = 1.7f;

bool IsLayer(const engine::Collider& collider, std::string_view layerName) {
    return collider.gameObject().layer() == Constant::NameToLayer(layerName);
}

// Removes from v its part along the normal. The normal is brought to unit length here, so callers
// may pass a vector such as Gravity as it is: (3, 4, 0) against (0, 2, 0) gives (3, 0, 0).
glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 normal) {
    const glm::vec3 n = SafeNormalize(normal);
    return v - n * glm::dot(v, n);
}

// The counterpart of ProjectOnPlane, keeping just the part along the given direction: (3, 4, 0)
// onto (0, 2, 0) gives (0, 4, 0).
glm::vec3 Project(glm::vec3 v, glm::vec3 onto) {
    const glm::vec3 n = SafeNormalize(onto);
    return n * glm::dot(v, n);
}

}  // namespace

// The value starts out as the default, so the result is defined even if the look-up writes
// nothing. The choice of default matters to callers: 0 leaves the tested permissions and bans off,
// while 1 gives the speeds a usable value.
float NewCharacterController::AttrOr(int attrId, float defaultValue) const {
    float value = defaultValue;
    GetAttrValue(attrId, value, defaultValue);
    return value;
}

// ---- Input

void NewCharacterController::SetInputs(const PlayerCharacterInputs& inputs) {
    // An operate request uses up the whole record even when no prop is in reach, so the hero does
    // not move or attack on that input.
    if (inputs.Operational) {
        if (tempOperationalObjs.empty()) return;
        IOperableBase* prop = tempOperationalObjs.front();
        // A pick-up is taken: it leaves the list before it is operated.
        if (dynamic_cast<ItemOperation*>(prop)) tempOperationalObjs.erase(tempOperationalObjs.begin());
        prop->Operation();
        return;
    }
    const CharacterState state = CurrentCharacterState;
    // While the hero is being hit or is blocking a blow, the rest of the record is dropped, so
    // stored move and look vectors keep their earlier values.
    if (state == CharacterState::Hit || state == CharacterState::BlockAttack) return;
    if (inputs.Block) {
        if (AttrOr(AttrConstan::AllowNotBlock, 0) == 0 && StableOnGround() &&
            (state == CharacterState::Idle || state == CharacterState::Run)) {
            TransitionToState(CharacterState::Block, false);
        }
        // Holding block swallows the other inputs even when the block could not be entered, for
        // example in the air or during an attack.
        return;
    }
    const bool canAct = state == CharacterState::Idle || state == CharacterState::Run ||
                        state == CharacterState::Jump || state == CharacterState::Sheath;
    // Reached when block is no longer held, since the branch above returns otherwise: this is how
    // letting go of the button ends the block.
    if (state == CharacterState::Block) {
        JumpOrIdleFromAir();
        return;
    }
    const bool inNormalAttack = IsNormalAttack();
    const float notAttack = AttrOr(AttrConstan::AllowNotAttack, 0);
    const float airActionPoint = AttrOr(AttrConstan::AirActionPoint, 0);
    // Stored before the climb, evade and attack branches can return, because ClimbVelocity reads
    // it later in the motor update.
    _ladderUpDownInput = inputs.MoveAxisUp;
    if (inputs.Climb) {
        MapClimb();
        return;
    }
    if (inputs.Evade) return;
    if (inputs.Attack && notAttack == 0) {
        if (!canAct && !inNormalAttack) return;
        const std::string animation = "Attack";
        const CollisionState collision = GetSkillCollisionState(animation);
        if (StableOnGround()) {
            // On stable ground the attack costs no check of points; in the air it needs an
            // AirActionPoint above 0, and without one the input ends here with no change of state.
            TransitionToState(CharacterState::Attack, animation, true);
        } else if (airActionPoint > 0) {
            TransitionToState(CharacterState::JumpAttack, animation, true);
        } else {
            return;
        }
        // Written after the transition, so these values stand whatever entering the attack state
        // has set. Break wins over Repel when both are held.
        CurrentCollisionState = collision;
        CurrentAttackType = inputs.Break   ? AttackType::TopAtk
                            : inputs.Repel ? AttackType::BtnAtk
                                           : AttackType::NormalAtk;
        return;
    }
    if (inputs.Power && notAttack == 0) return;
    MapMovement(inputs);
    // A jump may break off a normal attack or a climb, but not the other states outside canAct.
    MapJump(inputs, canAct || inNormalAttack || state == CharacterState::Climbing);
    MapCrouch(inputs);
    if (inputs.TestAction) TransitionToState(CharacterState::Attack, "TestAction", false);
}

// Turns the forward axis into a state change and two vectors on the plane across the character's
// up: one for motion, scaled by the stick, and one of unit length for facing.
void NewCharacterController::MapMovement(const PlayerCharacterInputs& inputs) {
    // The axis counts once it has been held longer than RunStartTime. With the default 0.1, a tap
    // of 0.05 s gives forward 0 and the hero stays idle.
    const float forward =
        inputs.MoveAxisTimeActive > RunStartTime ? std::clamp(inputs.MoveAxisForward, -1.0f, 1.0f) : 0;
    // Letting go has the same delay, so a short gap between two presses does not break the run.
    // The base velocity is cleared as well, which stops the hero at once instead of letting it
    // glide out.
    if (CurrentCharacterState == CharacterState::Run && inputs.MoveAxisTimeInactive > RunStartTime) {
        TransitionToState(CharacterState::Idle, false);
        if (engine::CharacterMotor* motor = GetMotor()) motor->baseVelocity = glm::vec3(0.0f);
    } else if (forward != 0 &&
               (CurrentCharacterState == CharacterState::Sheath || CurrentCharacterState == CharacterState::Idle)) {
        TransitionToState(CharacterState::Run, false);
    }
    glm::vec3 direction(0.0f);
    if (forward > 0) direction = inputs.CameraRotation * glm::vec3(0, 0, 1);
    if (forward < 0) direction = inputs.CameraRotation * glm::vec3(0, 0, -1);
    const engine::CharacterMotor* motor = GetMotor();
    const glm::vec3 up = motor ? motor->CharacterUp() : glm::vec3(0, 1, 0);
    // The camera may look up or down, so its direction is flattened and brought back to unit
    // length. With forward at -0.5 the look vector has length 1 and points backwards, while the
    // move vector has length 0.5.
    const glm::vec3 planar = SafeNormalize(ProjectOnPlane(direction, up));
    _moveInputVector = planar * std::fabs(forward);
    _lookInputVector = planar;
    // Clears the motion but leaves the look vector, so a hero barred from moving can still turn.
    if (AttrOr(AttrConstan::AllowNotMove, 0) == 1) _moveInputVector = glm::vec3(0.0f);
}

// Records a jump request rather than changing the velocity; ApplyJumps carries it out in the
// motor's velocity update. A downward jump instead enters the Jump state directly and leaves the
// fall to gravity and the collider filter.
void NewCharacterController::MapJump(const PlayerCharacterInputs& inputs, bool allowed) {
    if (!allowed || AttrOr(AttrConstan::AllowNotJump, 0) != 0 || !inputs.Jump) return;
    engine::Log::Info("{0}", inputs.Down);
    if (CurrentCharacterState == CharacterState::Climbing) {
        // The phase change comes first, as it stores the current pose as the start. The target is
        // that same position with the rotation held before the climb, so letting go turns the hero
        // back without moving it.
        _climbingState(ClimbingState::DeAnchoring);
        if (const engine::CharacterMotor* motor = GetMotor()) _ladderTargetPosition = motor->position();
        _ladderTargetRotation = _rotationBeforeClimbing;
        TransitionToState(CharacterState::Jump, true);
    }
    if (inputs.Down) {
        // Dropping needs something on the gap mask below the feet; with nothing there the request
        // is ignored and the hero stays as it is.
        if (IgnoredGap(-1)) {
            CurrentJumpAction = JumpAction::Down;
            TransitionToState(CharacterState::Jump, true);
        }
        return;
    }
    CurrentJumpAction = JumpAction::Up;
    // The age restarts with the request. ApplyJumps adds to it and AfterMotorUpdate drops the
    // request once the age passes JumpPreGroundingGraceTime.
    _timeSinceJumpRequested = 0;
    _jumpRequested = true;
    engine::Log::Info("Requested Jump");
}

void NewCharacterController::MapCrouch(const PlayerCharacterInputs& inputs) {
    if (inputs.CrouchDown) {
        _shouldBeCrouching = true;
        if (_isCrouching) return;
        _isCrouching = true;
        // The last argument is half the height, here and in TryStandUp, which keeps the capsule's
        // bottom at the motor's position so the feet do not shift when the posture changes.
        if (engine::CharacterMotor* motor = GetMotor()) motor->SetCapsuleDimensions(kCrouchRadius, kCrouchHeight, 0.5f);
        if (engine::Object* mesh = MeshRoot.get()) mesh->transform().SetLocalScale(glm::vec3(1, 0.5f, 1));
        engine::Log::Info("Crouching");
    } else if (inputs.CrouchUp) {
        // Takes back the wish to crouch and nothing more. The capsule and mesh stay low until
        // TryStandUp finds room, which may be many updates later.
        _shouldBeCrouching = false;
        engine::Log::Info("CrouchUp");
    }
}

// Tells whether a ray along the vertical meets a collider of the gap mask; it changes nothing
// itself. The type is the sign of the direction, so -1 looks down: from feet at y = 2 the ray
// starts at 2.05 and still reaches 1000 below the feet.
bool NewCharacterController::IgnoredGap(int type) {
    const engine::CharacterMotor* motor = GetMotor();
    const glm::vec3 direction(0, static_cast<float>(type), 0);
    // The motor's feet rest on the platform itself, where a ray that starts on the surface finds nothing: the ray
    // starts a hair behind them.
    const glm::vec3 from = (motor ? motor->position() : transform().position()) - direction * kGapRayLead;
    const bool hit = engine::Physics::Raycast(from, direction, kGapRayLength + kGapRayLead,
                                              static_cast<std::uint32_t>(Constant::Get().Mask_Gap));
    engine::Log::Info("IgnoredGap : {0}", hit);
    return hit;
}

void NewCharacterController::AddVelocity(glm::vec3 velocity) {
    // Velocity offered during an evade is dropped, not kept for later.
    if (CurrentCharacterState == CharacterState::Evade) return;
    _internalVelocityAdd += velocity;
}

void NewCharacterController::_climbingState(ClimbingState state) {
    _internalClimbingState = state;
    _anchoringTimer = 0;
    if (const engine::CharacterMotor* motor = GetMotor()) {
        _anchoringStartPosition = motor->position();
        _anchoringStartRotation = motor->rotation();
    }
}

// One button both mounts and leaves the ladder, depending on the current state. Just the first
// collider found is looked at, so the request does nothing if that one carries no Ladder.
void NewCharacterController::MapClimb() {
    engine::CharacterMotor* motor = GetMotor();
    if (!motor) return;
    _probedColliders.fill(nullptr);
    const int found = motor->CharacterOverlap(motor->position(), motor->rotation(), _probedColliders, InteractionLayer,
                                              engine::Triggers::Hit);
    engine::Collider* first = found > 0 ? _probedColliders[0] : nullptr;
    Ladder* ladder = first ? first->gameObject().GetComponent<Ladder>() : nullptr;
    if (!ladder) return;
    if (CurrentCharacterState == CharacterState::Idle || CurrentCharacterState == CharacterState::Run) {
        // Set before the state changes: StartClimbing works out the anchoring target from this
        // pointer and stops early when it is null.
        _activeLadder = ladder;
        TransitionToState(CharacterState::Climbing, true);
    } else if (CurrentCharacterState == CharacterState::Climbing) {
        LeaveLadder(motor->position(), _rotationBeforeClimbing);
        JumpOrIdleFromAir();
    }
}

void NewCharacterController::LeaveLadder(glm::vec3 targetPosition, glm::quat targetRotation) {
    _climbingState(ClimbingState::DeAnchoring);
    _ladderTargetPosition = targetPosition;
    _ladderTargetRotation = targetRotation;
}

// Keeps the rotation from before the climb for a later dismount, then aims the anchoring phase at
// the nearest point of the ladder. The call also fills _onLadderSegmentState.
void NewCharacterController::StartClimbing() {
    const engine::CharacterMotor* motor = GetMotor();
    if (motor) _rotationBeforeClimbing = motor->rotation();
    _climbingState(ClimbingState::Anchoring);
    if (!_activeLadder || !motor) return;
    _ladderTargetPosition = _activeLadder->ClosestPointOnLadderSegment(motor->position(), _onLadderSegmentState);
    _ladderTargetRotation = _activeLadder->transform().rotation();
}

// The share of the anchoring phase that has passed, from 0 to 1. With the default duration of
// 0.25, a timer at 0.1 gives 0.4; a duration of zero or less counts as finished, which also avoids
// the division.
float NewCharacterController::AnchoringProgress() const {
    return AnchoringDuration > 0 ? std::clamp(_anchoringTimer / AnchoringDuration, 0.0f, 1.0f) : 1.0f;
}

void NewCharacterController::ClimbRotation(glm::quat& rotation) const {
    switch (_climbingState()) {
        case ClimbingState::Climbing:
        case ClimbingState::Up:
            if (_activeLadder) rotation = _activeLadder->transform().rotation();
            break;
        case ClimbingState::Anchoring:
        case ClimbingState::DeAnchoring:
            rotation = glm::slerp(_anchoringStartRotation, _ladderTargetRotation, AnchoringProgress());
            break;
    }
}

// Drives the climb through the motor's velocity instead of setting positions. It starts from zero,
// so a missing motor, a time step of zero or the Up phase leaves the hero still.
void NewCharacterController::ClimbVelocity(glm::vec3& velocity, float deltaTime) {
    velocity = glm::vec3(0.0f);
    switch (_climbingState()) {
        case ClimbingState::Anchoring:
        case ClimbingState::DeAnchoring: {
            // The point on the straight line where the hero should be by now; the velocity below
            // is what carries it there in one step. From y = 0 to y = 1 at progress 0.4, the point
            // is y = 0.4.
            const glm::vec3 target =
                _anchoringStartPosition + (_ladderTargetPosition - _anchoringStartPosition) * AnchoringProgress();
            const engine::CharacterMotor* motor = GetMotor();
            if (!motor || deltaTime <= 0) break;
            const glm::vec3 reach =
                engine::CharacterMotor::GetVelocityForMovePosition(motor->position(), target, deltaTime);
            velocity = glm::vec3(reach.x, reach.y, 0);
            break;
        }
        case ClimbingState::Climbing: {
            const glm::vec3 up = _activeLadder ? _activeLadder->transform().up() : glm::vec3(0, 1, 0);
            // Normalising leaves just the sign of the input: 0.3 and 1 both climb at
            // ClimbingSpeed, and -0.3 climbs down at the same speed.
            velocity = SafeNormalize(up * _ladderUpDownInput) * ClimbingSpeed;
            if (PlayerController* wrapper = controller.get()) wrapper->ClimbLoop(velocity.y != 0, true);
            break;
        }
        case ClimbingState::Up:
            break;
    }
}

void NewCharacterController::ClimbAfterUpdate(float deltaTime) {
    switch (_climbingState()) {
        case ClimbingState::Anchoring:
            // Tested before the timer advances, so the velocity update has seen full progress
            // before climbing begins. With steps of 0.1 and a duration of 0.25, the timer is 0.3
            // at the fourth update, progress is 1 there, and the phase changes after that move.
            if (_anchoringTimer >= AnchoringDuration) _climbingState(ClimbingState::Climbing);
            _anchoringTimer += deltaTime;
            break;
        case ClimbingState::DeAnchoring:
            _anchoringTimer += deltaTime;
            break;
        case ClimbingState::Climbing: {
            const engine::CharacterMotor* motor = GetMotor();
            if (!_activeLadder || !motor) break;
            // Called for the value it writes to _onLadderSegmentState; the returned point is not
            // needed. The sign of that value picks the release point below, positive for the top.
            _activeLadder->ClosestPointOnLadderSegment(motor->position(), _onLadderSegmentState);
            if (std::fabs(_onLadderSegmentState) > kLadderLeaveReach) {
                const engine::Object* release = _onLadderSegmentState > 0 ? _activeLadder->TopReleasePoint.get()
                                                                          : _activeLadder->BottomReleasePoint.get();
                if (release) {
                    LeaveLadder(release->transform().position(), release->transform().rotation());
                } else {
                    // Without a release point the hero lets go where it is and just regains its
                    // earlier rotation.
                    LeaveLadder(motor->position(), _rotationBeforeClimbing);
                }
                TransitionToState(CharacterState::Idle, true);
            }
            const engine::Object* top = _activeLadder->TopReleasePoint.get();
            if (top && _activeLadder->DistanceFromUpPoint(motor->position()) < kLadderClimbOutReach) {
                // From here ClimbVelocity holds the motor still and the wrapper is told to climb
                // out. The looping climb is switched off before that, so the two requests do not
                // overlap.
                _climbingState(ClimbingState::Up);
                _ladderTargetPosition = top->transform().position();
                _ladderTargetRotation = top->transform().rotation();
                if (PlayerController* wrapper = controller.get()) {
                    wrapper->ClimbLoop(false, true);
                    wrapper->ClimbUp(true);
                }
            }
            break;
        }
        case ClimbingState::Up:
            break;
    }
}

// Writes the state directly instead of going through TransitionToState, so this call starts no
// further entry or exit of a state. Movement collisions are switched on again here, as the hero
// needs them once it is off the ladder.
void NewCharacterController::ExitClimbState() {
    if (engine::CharacterMotor* motor = GetMotor()) motor->SetMovementCollisionsSolvingActivation(true);
    if (PlayerController* wrapper = controller.get()) wrapper->ClimbLoop(false, true);
    _climbingState(ClimbingState::DeAnchoring);
    CurrentCharacterState = CharacterState::Idle;
}

// ---- Motor callbacks

void NewCharacterController::BeforeMotorUpdate(float deltaTime) {
    // The clock of the timed steps runs ahead of the velocity update and stands still while no
    // step is set.
    if (moveState != TempMoveState::None) timeSinceStartedMove += deltaTime;
}

void NewCharacterController::UpdateRotation(glm::quat& rotation, float) {
    switch (CurrentCharacterState) {
        case CharacterState::Climbing:
            ClimbRotation(rotation);
            return;
        case CharacterState::Evade:
        case CharacterState::Attack:
        case CharacterState::JumpAttack:
        case CharacterState::UseItem:
            // These states keep the facing they began with, even if the look vector changes
            // meanwhile.
            return;
        default:
            break;
    }
    const engine::CharacterMotor* motor = GetMotor();
    const glm::vec3 up = motor ? motor->CharacterUp() : glm::vec3(0, 1, 0);
    // The turn is immediate: OrientationSharpness is just an on and off switch here, and its size
    // has no effect. A zero look vector keeps the present facing.
    if (!IsZero(_lookInputVector) && OrientationSharpness > 0)
        rotation = motion_math::LookRotation(_lookInputVector, up);
    if (OrientTowardsGravity) {
        // Applied on the left, so the correction acts in world space: it tips the hero's up axis
        // onto the direction against gravity on top of the facing chosen above.
        rotation = motion_math::FromToRotation(rotation * glm::vec3(0, 1, 0), -Gravity) * rotation;
    }
}

// Picks one source of velocity by rank: a full stop, the end of a timed step, a running timed
// step, then the rule of the current state. A frozen animator therefore also holds back a timed
// step.
void NewCharacterController::UpdateVelocity(glm::vec3& velocity, float deltaTime) {
    const PlayerController* wrapper = controller.get();
    const engine::Animator* animator = wrapper ? wrapper->GetAnimator() : nullptr;
    if (IsStatic || CurrentCharacterState == CharacterState::Sheath || (animator && animator->speed() == 0)) {
        velocity = glm::vec3(0.0f);
    } else if (moveState == TempMoveState::End) {
        // Clears the speed of the finished step so that it does not carry on into free motion,
        // then resets the mark so this branch runs once per step. An evade ends together with its
        // step.
        velocity = glm::vec3(0.0f);
        moveState = TempMoveState::None;
        if (CurrentCharacterState == CharacterState::Evade) {
            if (StableOnGround()) {
                TransitionToState(CharacterState::Idle, false);
            } else {
                JumpOrIdleFromAir();
            }
        }
    } else if (moveState == TempMoveState::Move) {
        velocity = glm::vec3(moveVelocity.x, moveVelocity.y, 0);
    } else {
        switch (CurrentCharacterState) {
            case CharacterState::Climbing:
                ClimbVelocity(velocity, deltaTime);
                break;
            case CharacterState::Attack:
            case CharacterState::JumpAttack:
            case CharacterState::UseItem:
                // Attacks and item use pin the hero in place, in the air too. A pending jump lifts
                // that, because ApplyJumps is reached through FreeMotion and could not otherwise
                // break off the attack.
                if (_jumpRequested) {
                    FreeMotion(velocity, deltaTime);
                } else {
                    velocity = glm::vec3(0.0f);
                }
                break;
            case CharacterState::Block:
                velocity = glm::vec3(0.0f);
                break;
            // A struck hero flies on its own momentum: gravity is added, with no input, drag or
            // jump.
            case CharacterState::Hit:
                velocity.x += Gravity.x * deltaTime;
                velocity.y += Gravity.y * deltaTime;
                break;
            default:
                FreeMotion(velocity, deltaTime);
                break;
        }
    }
    // Play stays on the x-y plane, so whatever the branches above produced loses its depth part.
    velocity.z = 0;
}

// Ordinary movement on the ground or in the air. The jump is applied last, so neither the ground
// blend nor the drag weakens its speed in the update where it starts.
void NewCharacterController::FreeMotion(glm::vec3& velocity, float deltaTime) {
    engine::CharacterMotor* motor = GetMotor();
    if (!motor) return;
    const engine::GroundingReport& ground = motor->groundingStatus();
    const glm::vec3 up = motor->CharacterUp();
    if (ground.isStableOnGround) {
        const float speed = glm::length(velocity);
        // Turns the present velocity along the slope and keeps its speed, so a change of incline
        // neither brakes nor launches the hero.
        velocity = motor->GetDirectionTangentToSurface(velocity, ground.groundNormal) * speed;
        // The double cross product tilts the flat move direction onto the slope. On level ground
        // it returns the same direction; the speed comes from the stick's length times MoveSpeed.
        const glm::vec3 target = SafeNormalize(glm::cross(ground.groundNormal, glm::cross(_moveInputVector, up))) *
                                 glm::length(_moveInputVector) * AttrOr(AttrConstan::MoveSpeed, 1);
        // An exponential blend, which keeps the approach nearly the same at different frame rates.
        // With sharpness 15 and a step of 0.02, 1 - exp(-0.3) closes about 26 percent of the gap.
        const float blend = std::clamp(1.0f - std::exp(-StableMovementSharpness * deltaTime), 0.0f, 1.0f);
        velocity += (target - velocity) * blend;
    } else {
        if (_moveInputVector != glm::vec3(0.0f)) {
            glm::vec3 target = _moveInputVector * AttrOr(AttrConstan::AirMoveSpeed, 1);
            if (ground.foundAnyGround) {
                // On ground too steep to stand on, the push along the horizontal part of its
                // normal is taken out, so air control cannot carry the hero up the slope.
                target = ProjectOnPlane(target, SafeNormalize(glm::cross(glm::cross(up, ground.groundNormal), up)));
            }
            // Steering works across gravity alone, so it neither slows nor speeds up the fall.
            velocity += ProjectOnPlane(target - velocity, Gravity) * AirAccelerationSpeed * deltaTime;
        }
        velocity += Gravity * deltaTime;
        // Dividing rather than subtracting means a positive drag can shrink the velocity but not
        // reverse it. Drag 0.1 over 0.02 s divides by 1.002.
        velocity /= 1.0f + Drag * deltaTime;
    }
    ApplyJumps(velocity, deltaTime);
    // A wall contact counts for one velocity update; OnMovementHit has to report it again for the
    // next one.
    _canWallJump = false;
    if (CurrentCharacterState == CharacterState::Jump) {
        // A vertical speed of exactly 0 counts as falling. IsColliderSolid relies on this to
        // decide which platforms and bodies hold the hero.
        CurrentJumpState = velocity.y <= 0 ? JumpState::Down : JumpState::Up;
    }
    if (glm::dot(_internalVelocityAdd, _internalVelocityAdd) > 0) velocity += _internalVelocityAdd;
}

// Sliding ground counts as well when AllowJumpWhenSliding is 1; otherwise the ground must be
// stable.
bool NewCharacterController::OnJumpableGround() {
    engine::CharacterMotor* motor = GetMotor();
    if (!motor) return false;
    const engine::GroundingReport& ground = motor->groundingStatus();
    return AttrOr(AttrConstan::AllowJumpWhenSliding, 0) == 1 ? ground.foundAnyGround : ground.isStableOnGround;
}

void NewCharacterController::ApplyJumps(glm::vec3& velocity, float deltaTime) {
    engine::CharacterMotor* motor = GetMotor();
    const float jumpSpeed = AttrOr(AttrConstan::JumpSpeed, 1);
    _jumpedThisFrame = false;
    _timeSinceJumpRequested += deltaTime;
    if (!_jumpRequested || !motor) return;
    const glm::vec3 up = motor->CharacterUp();
    // A second jump needs a first one already used, no earlier second one, and no ground to jump
    // from.
    if (AttrOr(AttrConstan::AllowDoubleJump, 0) == 1 && _jumpConsumed && !_doubleJumpConsumed && !OnJumpableGround()) {
        motor->ForceUnground(kLeaveGroundSeconds);
        // Subtracting the present vertical part makes the jump equally strong whether the hero
        // rises or falls: at -5 with a speed of 8, the result is 8 and not 3.
        velocity += up * AttrOr(AttrConstan::DoubleJumpSpeed, 1) - Project(velocity, up);
        _jumpRequested = false;
        _doubleJumpConsumed = _jumpedThisFrame = true;
        TransitionToState(CharacterState::Jump, false);
        engine::Log::Info("Double Jump");
    }
    // The first jump is also allowed shortly after leaving the ground. With the default grace of
    // 0, the update that first loses the ground still passes, since the timer is still 0 then.
    if (_canWallJump ||
        (!_jumpConsumed && (OnJumpableGround() || _timeSinceLastAbleToJump <= JumpPostGroundingGraceTime))) {
        TransitionToState(CharacterState::Jump, CurrentCharacterState != CharacterState::JumpAttack);
        const engine::GroundingReport& ground = motor->groundingStatus();
        glm::vec3 direction = up;
        // The wall's normal has priority, then the normal of sliding ground, then straight up.
        // Against a wall facing (-1, 0, 0) with speed 8, a velocity of (3, -4, 0) becomes (-5, 0,
        // 0): the fall is cancelled and the hero is pushed away.
        if (_canWallJump) {
            direction = _wallJumpNormal;
        } else if (ground.foundAnyGround && !ground.isStableOnGround) {
            direction = ground.groundNormal;
            engine::Log::Info("Jump off sliding ground");
        }
        motor->ForceUnground(kLeaveGroundSeconds);
        velocity += direction * jumpSpeed - Project(velocity, up);
        _jumpRequested = false;
        _jumpConsumed = _jumpedThisFrame = true;
    }
}

// Lets a running hero cross small steps without a falling state. It falls when the probe finds no
// surface or one further than kRunFallReach.
void NewCharacterController::AfterGrounding(float) {
    if (CurrentCharacterState != CharacterState::Run || StableOnGround()) return;
    engine::RaycastHit hit;
    if (!RaycastGroundAndPlatformFromTop(hit) || hit.distance > kRunFallReach) {
        TransitionToState(CharacterState::Jump, true);
    }
}

void NewCharacterController::AfterMotorUpdate(float deltaTime) {
    if (CurrentCharacterState == CharacterState::Climbing) {
        ClimbAfterUpdate(deltaTime);
    } else {
        if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) {
            _jumpRequested = false;
            engine::Log::Info("起跳请求强制取消");
        }
        if (OnJumpableGround()) {
            // The ground may still be reported in the update where the jump began. Clearing the
            // marks then would allow the first jump a second time.
            if (!_jumpedThisFrame) _jumpConsumed = _doubleJumpConsumed = false;
            _timeSinceLastAbleToJump = 0;
        } else {
            _timeSinceLastAbleToJump += deltaTime;
        }
        TryStandUp();
    }
    // Runs while climbing too, after the state's own work, so the timed steps advance whatever the
    // state is.
    WalkVelocitySteps();
}

// Enlarges the capsule first, because the overlap test uses its current size, and shrinks it again
// if something is in the way. The crouch mark then stays set, so each later update tries again.
void NewCharacterController::TryStandUp() {
    if (!_isCrouching || _shouldBeCrouching) return;
    engine::CharacterMotor* motor = GetMotor();
    if (!motor) return;
    motor->SetCapsuleDimensions(kCrouchRadius, kStandHeight, 1.0f);
    // The motor's capsule rests on the ground it stands on, which an overlap at its own pose would count: the
    // test of room to stand is made a hair above it, so that only what hangs over the hero keeps it down.
    const glm::vec3 testPose = motor->position() + motor->CharacterUp() * kStandUpClearance;
    const int overlaps = motor->CharacterOverlap(testPose, motor->rotation(), _probedColliders,
                                                 motor->CollidableLayers(), engine::Triggers::Ignore);
    if (overlaps > 0) {
        motor->SetCapsuleDimensions(kCrouchRadius, kCrouchHeight, 0.5f);
        return;
    }
    if (engine::Object* mesh = MeshRoot.get()) mesh->transform().SetLocalScale(glm::vec3(1.0f));
    _isCrouching = false;
}

// The motor's collider filter; false lets the hero pass through. The answer depends on the current
// state and on the jump's phase, so the same collider can be open in one update and solid in the
// next.
bool NewCharacterController::IsColliderSolid(engine::Collider& collider) {
    for (const auto& ignored : IgnoredColliders) {
        if (ignored.get() == &collider) return false;
    }
    for (std::string_view name : {Constant::Layer_FX, Constant::Layer_APath, Constant::Layer_Player,
                                  Constant::Layer_AirWall, Constant::Layer_Enemy}) {
        if (IsLayer(collider, name)) return false;
    }
    if (IsLayer(collider, Constant::Layer_Collider)) {
        // From here on the collider belongs to the layer for bodies. Being in the corner, rushing
        // or being beyond the reach of hits, on either side, opens the way.
        if (collider.gameObject().CompareTag(Constant::Tag_Player) || inTheCorner) return false;
        if (MyControllerMono* other = PublicDataManager::FindMonoByColliderId(collider.GetInstanceID())) {
            if (other->inTheCorner || other->IsRush() || other->NotAllowBeAttactedByHitType()) return false;
        }
        if (IsRush()) return false;
        if (CurrentCharacterState == CharacterState::Hit) return !NotAllowBeAttactedByHitType();
        // A falling hero passes through bodies, so it does not come to rest on top of another
        // unit.
        if (CurrentCharacterState == CharacterState::Jump) return CurrentJumpState != JumpState::Down;
        return true;
    }
    if (CurrentCharacterState != CharacterState::Jump || !IsLayer(collider, Constant::Layer_Gap)) return true;
    // Platforms on the gap layer are one-way: a hero jumping up passes them from below while
    // rising and lands on them once it falls. Outside the Jump state they are solid.
    if (CurrentJumpAction == JumpAction::Up) return CurrentJumpState == JumpState::Down;
    // A drop opens just the platform last stood on, so the next one below catches the hero.
    if (CurrentJumpState == JumpState::Down) return collider.GetInstanceID() != lastGapObjId;
    return true;
}

void NewCharacterController::OnGroundHit(engine::Collider& collider, const engine::MotorHit&,
                                         engine::HitStability& stability) {
    if (stability.isStable) {
        // Any stable contact refills the points, whatever the state, and before the landing below
        // can return.
        RefillAirActionPoints();
        if (CurrentCharacterState == CharacterState::Jump) {
            if (engine::CharacterMotor* motor = GetMotor()) motor->baseVelocity = glm::vec3(0.0f);
            TransitionToState(CharacterState::Idle, false);
            // Noted here as well because the return skips the same line at the end. A later drop
            // needs this id to know which platform to open.
            if (IsLayer(collider, Constant::Layer_Gap)) lastGapObjId = collider.GetInstanceID();
            return;
        }
    }
    // Outside the stability check, so a struck hero also reacts to ground it could not stand on. A
    // flying hero goes on to the knockdown.
    if (CurrentCharacterState == CharacterState::Hit) {
        if (CurrentHitType == HitType::Flying) {
            TransitionToState(CharacterState::Hit, "Hit Knockdown", false);
        } else if (CurrentHitType == HitType::Fall) {
            // Changed before the recovery starts: the next ground hit then no longer matches Fall
            // and cannot start a second one.
            CurrentHitType = HitType::GetUp;
            ClearVelocityByState(CharacterState::Hit);
            GetUp("GetUp", 1);
        }
    }
    if (IsLayer(collider, Constant::Layer_Gap)) lastGapObjId = collider.GetInstanceID();
}

// Returns early when the points are full or when neither attribute exists, since both default to
// 0. Otherwise the change goes through the attack calculation with the hero as its own victim; the
// two lists are parallel, and the value is the maximum, not the missing difference.
void NewCharacterController::RefillAirActionPoints() {
    const float maximum = AttrOr(AttrConstan::MaxAirActionPoint, 0);
    if (maximum <= AttrOr(AttrConstan::AirActionPoint, 0)) return;
    AttackData record;
    record.victimerId = instanceID;
    record.skillEffectAttrs = {AttrConstan::AirActionPoint};
    record.skillEffectValues = {maximum};
    UnitGeneralCalculation::ComputeAttrData(record, 0, true, true, true);
}

void NewCharacterController::OnMovementHit(engine::Collider&, const engine::MotorHit& hit,
                                           engine::HitStability& stability) {
    if (CurrentCharacterState == CharacterState::Climbing || CurrentCharacterState == CharacterState::Evade) return;
    // A wall counts when the attribute allows it, the hero is off stable ground and the surface
    // itself is not one to stand on. ApplyJumps uses the stored normal as the jump's direction.
    if (AttrOr(AttrConstan::AllowWallJump, 0) != 1 || StableOnGround() || stability.isStable) return;
    _wallJumpNormal = hit.normal;
    _canWallJump = true;
    engine::Log::Info("Wall contact");
}

void NewCharacterController::ProcessHitStability(engine::Collider&, const engine::MotorHit&, glm::vec3, glm::quat,
                                                 engine::HitStability&) {}

void NewCharacterController::OnOverlapDetected(engine::Collider&) {}
