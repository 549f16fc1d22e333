// Motion services both controllers share: adding and acting on velocity steps, planning the steps of an enemy
// animation, the ground, wall and arena probes, and weapons sent back to their origin.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/Controller.h"
#include "actors/controllers/BaseTrigger.h"
#include "combat/BaseSkill.h"
#include "data/ActionData.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

// Reach of the probes that go through RaycastGround. Anything farther away than this counts as no
// hit.
constexpr float kRayLength = 1000.0f;
// How far above the ground a unit must stand before a step brings it down.
constexpr float kGroundClearance = 0.2f;
// Where a wall probe starts above the unit's feet.
constexpr float kWallProbeHeight = 0.5f;
// How long a rising step keeps the motor off the ground.
constexpr float kLeaveGroundSeconds = 0.1f;

using VelocitySet = MyControllerMono::VelocitySet;
using Dur = MyControllerMono::VelocitySetDur;

// A special step has no running time of its own, so its kind travels in the duration field as the
// enum value turned into a float. IsSpecial compares with plain equality, which holds because both
// sides come from this same conversion.
constexpr float DurationOf(Dur special) {
    return static_cast<float>(static_cast<int>(special));
}

bool IsSpecial(const VelocitySet& step, Dur special) {
    return step.duration == DurationOf(special);
}

// A speed or rate of 0 (or less than nothing meaningful) counts as 1, so no step becomes endless.
float UsableScale(float scale) {
    // Callers divide by the result, so 0, infinity and NaN are all replaced here before they can
    // spoil a velocity.
    return scale == 0 || !std::isfinite(scale) ? 1.0f : scale;
}

// A timed step that covers `offset` in `duration`; a zero or broken duration stands still for no time.
VelocitySet MoveStep(float duration, glm::vec3 offset) {
    // Written as a negated comparison so that NaN is caught too. A negative duration must not get
    // through either, because the walk would read it as a special step.
    if (!(duration > 0) || !std::isfinite(duration)) return VelocitySet{0, glm::vec3(0.0f)};
    // An offset of 6 over a duration of 2 gives a velocity of 3. A tiny duration can still
    // overflow the division, which is why each component is checked afterwards.
    const glm::vec3 velocity = offset / duration;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
        return VelocitySet{0, glm::vec3(0.0f)};
    }
    return VelocitySet{duration, velocity};
}

// Brings an angle into the range from 0 to 360. fmod keeps the sign of its input, so -90 stays -90
// and needs the extra turn to become 270, while 450 becomes 90 directly.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped;
}

std::uint32_t Mask(int mask) {
    return static_cast<std::uint32_t>(mask);
}

}  // namespace

// ---- Probes

bool MyControllerMono::RaycastGround(glm::vec3 sourcePosition, glm::vec3 dir, engine::RaycastHit& hit, int mask) {
    // The direction is normalised, so its length has no effect on the reach. A zero direction is
    // refused before the division and leaves the hit untouched.
    const float length = glm::length(dir);
    if (length <= 0) return false;
    return engine::Physics::Raycast(sourcePosition, dir / length, hit, kRayLength, Mask(mask));
}

bool MyControllerMono::RaycastGroundAndPlatformFromTop(glm::vec3 position, engine::RaycastHit& hit) {
    return RaycastGround(position, glm::vec3(0, -1, 0), hit, Constant::Get().Mask_Ground);
}

// Starts from the motor's position when there is one and otherwise from the object's own
// transform.
bool MyControllerMono::RaycastGroundAndPlatformFromTop(engine::RaycastHit& hit) const {
    const engine::CharacterMotor* motor = GetMotor();
    const glm::vec3 from = motor ? motor->transform().position() : transform().position();
    return RaycastGroundAndPlatformFromTop(from, hit);
}

// Probes ahead of the unit and behind it and gives the x of the nearer wall: with 3 units ahead
// and 5 behind, the one ahead wins. A tie goes to the wall behind. On false the result is 0, which
// is also a valid coordinate, so callers must test the return value.
bool MyControllerMono::GetWallPointX(int mask, float& wallPointX) const {
    wallPointX = 0;
    const engine::CharacterMotor* motor = GetMotor();
    if (!motor) return false;
    const glm::vec3 origin = motor->transform().position() + glm::vec3(0, kWallProbeHeight, 0);
    const glm::vec3 forward = motor->CharacterForward();
    engine::RaycastHit ahead;
    engine::RaycastHit behind;
    const bool hitAhead = RaycastGround(origin, forward, ahead, mask);
    const bool hitBehind = RaycastGround(origin, -forward, behind, mask);
    if (!hitAhead && !hitBehind) return false;
    if (hitAhead && (!hitBehind || ahead.distance < behind.distance)) {
        wallPointX = ahead.point.x;
    } else {
        wallPointX = behind.point.x;
    }
    return true;
}

bool MyControllerMono::GetWallPointX(float& wallPointX) const {
    return GetWallPointX(Constant::Get().Mask_Ground | Constant::Get().Mask_AirWall, wallPointX);
}

// Finds one key coordinate of the arena by probing from where the unit stands. The first
// successful result for a type is stored in keyPointDict and answers later calls, wherever the
// unit has moved by then. A failed probe stores nothing, so the next call tries again.
bool MyControllerMono::GetCorner(PointType type, float& resultValue) {
    resultValue = 0;
    // The floor height depends on where the unit is now, so it is neither read from the store nor
    // written to it.
    if (type != PointType::DownY) {
        if (auto cached = keyPointDict.find(type); cached != keyPointDict.end()) {
            resultValue = cached->second;
            return true;
        }
    }
    const int mask = Constant::Get().Mask_Ground | Constant::Get().Mask_AirWall;
    const engine::CharacterMotor* motor = GetMotor();
    const glm::vec3 source = motor ? motor->transform().position() : transform().position();
    engine::RaycastHit left;
    engine::RaycastHit right;
    engine::RaycastHit vertical;
    switch (type) {
        case PointType::CenterX:
            if (!RaycastGround(source, glm::vec3(-1, 0, 0), left, mask) ||
                !RaycastGround(source, glm::vec3(1, 0, 0), right, mask)) {
                return false;
            }
            // Walls at x = -4 and x = 10 give a centre of 3. Both sides must be hit, or there is
            // no centre.
            resultValue = (right.point.x + left.point.x) / 2;
            break;
        case PointType::LeftCornerX:
            if (!RaycastGround(source, glm::vec3(-1, 0, 0), left, mask)) return false;
            resultValue = left.point.x;
            break;
        case PointType::RightCornerX:
            if (!RaycastGround(source, glm::vec3(1, 0, 0), right, mask)) return false;
            resultValue = right.point.x;
            break;
        case PointType::TopY: {
            // The ceiling is measured above the arena's centre and not above the unit. The nested
            // call also stores CenterX as a side effect.
            float centreX = 0;
            if (!GetCorner(PointType::CenterX, centreX)) return false;
            if (!RaycastGround(glm::vec3(centreX, source.y, source.z), glm::vec3(0, 1, 0), vertical, mask))
                return false;
            resultValue = vertical.point.y;
            break;
        }
        case PointType::DownY:
            if (!RaycastGround(source, glm::vec3(0, -1, 0), vertical, mask)) return false;
            resultValue = vertical.point.y;
            return true;
    }
    keyPointDict.insert_or_assign(type, resultValue);
    return true;
}

// ---- Adding and acting on steps

void MyControllerMono::AddVelocitySet(std::vector<VelocitySet>& velocityList, VelocitySet velocitySet,
                                      MyControllerMono* attacker, MyControllerMono* victimer) {
    // Turns a configured step into what the walk can run, using the positions at the moment of
    // adding. Steps towards a unit or the ground become timed moves here, so they do not follow a
    // target that moves later. The other special kinds are resolved when the walk reaches them.
    const glm::vec3 position = transform().position();
    const float speed = velocitySet.velocity.x;
    // For these kinds velocity.x is a speed and not a direction. It only serves to work out the
    // duration, and the velocity then follows from the offset.
    auto towards = [&](glm::vec3 target) {
        velocityList.push_back(MoveStep(Tools::GetDuration(position, target, speed), target - position));
    };
    if (velocitySet.duration >= 0) {
        Controller* wrapper = GetController();
        const engine::Animator* animator = wrapper ? wrapper->GetAnimator() : nullptr;
        const float playback = UsableScale(animator ? animator->speed() : 1.0f);
        // Scaling both fields in opposite ways keeps the distance: 2 seconds at speed 3 with a
        // playback of 2 becomes 4 seconds at 1.5, still 6 units.
        velocityList.push_back(VelocitySet{velocitySet.duration * playback, velocitySet.velocity / playback});
        return;
    }
    // The pulled unit ends in front of the attacker, one unit beyond its capsule. With the
    // attacker at x = 10, facing -1 and radius 0.5, the target is x = 8.5.
    if (IsSpecial(velocitySet, Dur::Suction) && attacker && attacker->GetMotor()) {
        const engine::CharacterMotor& motor = *attacker->GetMotor();
        towards(motor.position() + glm::vec3((motor.capsuleRadius() + 1) * motor.CharacterForward().x, 0, 0));
        return;
    }
    // Here this unit moves up to the victim. The gap is taken off along this unit's own facing, so
    // it stops on the near side of a victim it faces.
    if (IsSpecial(velocitySet, Dur::CloseTo) && victimer && victimer->GetMotor() && GetMotor()) {
        const engine::CharacterMotor& motor = *victimer->GetMotor();
        towards(motor.position() - glm::vec3((motor.capsuleRadius() + 1) * GetMotor()->CharacterForward().x, 0, 0));
        return;
    }
    if (IsSpecial(velocitySet, Dur::FallToTheGround) || IsSpecial(velocitySet, Dur::TeleportToTheGround)) {
        engine::RaycastHit hit;
        // velocity.y is the length of the ray. Since the ray starts one unit above the position,
        // it reaches that length minus one below it. With no ground in reach, or the unit already
        // within the clearance, no step is added.
        const bool found = engine::Physics::Raycast(position + glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), hit,
                                                    velocitySet.velocity.y, Mask(Constant::Get().Mask_Ground));
        if (!found || position.y <= hit.point.y + kGroundClearance) return;
        if (IsSpecial(velocitySet, Dur::FallToTheGround)) {
            towards(hit.point);
        } else {
            // A Teleport step carries its destination in the velocity field, and
            // HandleVelocitySetSpecialDur reads it back as a point.
            velocityList.push_back(VelocitySet{DurationOf(Dur::Teleport), hit.point});
        }
        return;
    }
    // Special steps not converted above, including a pull or approach that lacks its partner or
    // motor, are stored unchanged.
    velocityList.push_back(velocitySet);
}

// Carries out a special step at once. True tells WalkVelocitySteps that the step is done and may
// be removed; false means it had no effect.
bool MyControllerMono::HandleVelocitySetSpecialDur(const VelocitySet& velocitySet) {
    engine::CharacterMotor* motor = GetMotor();
    if (IsSpecial(velocitySet, Dur::Teleport)) {
        if (!motor) return true;
        // The step holds the point to go to; a wall or floor on the way stops the unit just short of it.
        const glm::vec3 from = motor->position();
        const glm::vec3 to = velocitySet.velocity;
        engine::RaycastHit hit;
        if (engine::Physics::Linecast(from, to, hit, Mask(Constant::Get().Mask_Ground))) {
            // The offset points back to the side the unit came from: moving from x = 2 to a wall
            // at x = 5 with radius 0.5 stops it at 4.5.
            const float backX = from.x < hit.point.x ? -motor->capsuleRadius() : motor->capsuleRadius();
            const float backY = from.y < hit.point.y ? -motor->capsuleHeight() / 2 : motor->capsuleHeight() / 2;
            motor->SetPosition(hit.point + glm::vec3(backX, backY, 0));
        } else {
            motor->SetPosition(to);
        }
        return true;
    }
    if (IsSpecial(velocitySet, Dur::TurnAround)) {
        if (!motor) return true;
        const glm::vec3 euler = engine::QuatToEuler(motor->rotation());
        // Only the yaw changes sign, so a unit turned to 90 ends at -90. Pitch and roll keep their
        // angles.
        motor->SetRotation(
            engine::EulerToQuat(glm::vec3(WrapDegrees(euler.x), -WrapDegrees(euler.y), WrapDegrees(euler.z))));
        return true;
    }
    if (IsSpecial(velocitySet, Dur::TeleportToOrigin)) {
        // The skill is looked up through the running animation. For an item the record that
        // UseItem stored under that animation name is used; in other states the unit's native
        // skills are searched.
        const CollisionManager* registry = collisionManager.get();
        const std::string animName = registry ? registry->currentAnimName : std::string();
        int skillUniqueId = 0;
        if (CurrentCharacterState == CharacterState::UseItem) {
            if (auto found = useableItemInfoDict.find(animName); found != useableItemInfoDict.end()) {
                skillUniqueId = found->second.skillUniqueId;
            }
        } else {
            std::string itemUuid;
            skillUniqueId = FindNativeSkillUniqueIdByAnimName(animName, itemUuid);
        }
        const DataManager* data = DataManager::Instance();
        const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(skillUniqueId) : nullptr;
        if (!skill) return false;
        if (motor) motor->SetPosition(skill->startPoint);
        return true;
    }
    if (IsSpecial(velocitySet, Dur::HitStateToIdle)) {
        engine::Log::Error("HitStateToIdle CurrentCharacterState:[{0}]-->CurrentHitType:[{1}]", CurrentCharacterState,
                           CurrentHitType);
        // velocity.x holds the hit type this step is meant for, as a number. A current type of
        // None accepts any step.
        const bool hitTypeMatches = CurrentHitType == HitType::None ||
                                    static_cast<float>(static_cast<int>(CurrentHitType)) == velocitySet.velocity.x;
        if (CurrentCharacterState != CharacterState::Hit || !hitTypeMatches) return false;
        ToIdleState(CharacterState::Hit, false);
        return true;
    }
    return false;
}

// ---- Running steps

void MyControllerMono::StartVelocitySteps(const std::vector<VelocitySet>& steps, MyControllerMono* attacker,
                                          MyControllerMono* victimer) {
    // An empty list leaves the running steps alone; DropVelocitySteps is the way to stop them.
    if (steps.empty()) return;
    {
        // A special step can lead back here while WalkVelocitySteps holds this lock on the same
        // thread, so the lock has to allow re-entry.
        std::lock_guard lock(velocityLock);
        velocityList.clear();
        for (const VelocitySet& step : steps)
            AddVelocitySet(velocityList, step, attacker, victimer);
        // The raised counter tells a walk in progress that its index and its view of the list no
        // longer hold.
        ++velocityListChanges;
    }
    moveState = TempMoveState::Move;
    timeSinceStartedMove = 0;
    moveVelocity = glm::vec3(0.0f);
}

void MyControllerMono::DropVelocitySteps() {
    moveState = TempMoveState::End;
    timeSinceStartedMove = 0;
    moveVelocity = glm::vec3(0.0f);
    std::lock_guard lock(velocityLock);
    velocityList.clear();
    ++velocityListChanges;
}

void MyControllerMono::WalkVelocitySteps() {
    if (velocityList.empty() && moveState == TempMoveState::Move) {
        moveState = TempMoveState::End;
        timeSinceStartedMove = 0;
        return;
    }
    std::lock_guard lock(velocityLock);
    const unsigned walkedList = velocityListChanges;
    float elapsed = 0;
    int doneSpecial = -1;
    for (std::size_t i = 0; i < velocityList.size(); ++i) {
        // A copy, because handling a special step may clear the list while the step is still in
        // use.
        const VelocitySet step = velocityList[i];
        if (step.duration < 0) {
            const bool done = HandleVelocitySetSpecialDur(step);
            // The step restarted or dropped the list: what is in it now is no longer this walk's.
            if (velocityListChanges != walkedList) return;
            if (done) doneSpecial = static_cast<int>(i);
            continue;
        }
        elapsed += step.duration;
        // At exactly the end of a step the next one takes over, so a step of zero duration is
        // passed over.
        if (timeSinceStartedMove >= elapsed) continue;
        moveVelocity = step.velocity;
        engine::CharacterMotor* motor = GetMotor();
        // The motor is released from the ground only if it is not already moving upwards.
        if (motor && step.velocity.y > 0 && motor->baseVelocity.y <= 0) motor->ForceUnground(kLeaveGroundSeconds);
        return;
    }
    // Reached only when no timed step is still running. If a special step took effect, just the
    // last such step is removed and the rest waits for the next walk. Otherwise the list is
    // emptied, and the next walk moves the state to End.
    if (doneSpecial >= 0) {
        velocityList.erase(velocityList.begin() + doneSpecial);
    } else {
        velocityList.clear();
    }
    ++velocityListChanges;
}

bool MyControllerMono::StableOnGround() const {
    engine::CharacterMotor* motor = GetMotor();
    return motor && motor->groundingStatus().isStableOnGround;
}

// Also accepts a unit in the air whose distance to the ground below is at most kLandingReach.
bool MyControllerMono::OnOrNearGround() const {
    if (StableOnGround()) return true;
    engine::RaycastHit hit;
    return RaycastGroundAndPlatformFromTop(hit) && hit.distance <= kLandingReach;
}

// Sets the state and the animation directly, without going through TransitionToState. The two must
// stay paired: Idle plays on the base layer, Jump on the air layer.
void MyControllerMono::LeaveStunAtOnce(Controller& wrapper) {
    if (StableOnGround()) {
        CurrentCharacterState = CharacterState::Idle;
        wrapper.SwitchState("Idle", kBaseLayer);
    } else {
        CurrentCharacterState = CharacterState::Jump;
        wrapper.SwitchState("Jump", kAirLayer);
    }
}

// Without a data manager both this and IsActionMode return false, so neither can stand in for the
// negation of the other.
bool MyControllerMono::IsCardMode() {
    const DataManager* data = DataManager::Instance();
    return data && data->gameType != GameType::Action;
}

bool MyControllerMono::IsActionMode() {
    const DataManager* data = DataManager::Instance();
    return data && data->gameType == GameType::Action;
}

std::size_t MyControllerMono::WeaponGotoOrigin(ColliderType weaponType) {
    const CollisionManager* registry = collisionManager.get();
    const auto* infos = registry ? registry->GetColliderInfos(weaponType) : nullptr;
    if (!infos) return 0;
    // The loop runs over a copy, so it stays valid even if sending a weapon back changes the
    // registered list.
    const auto records = *infos;
    for (const auto& record : records) {
        // The node and the trigger are checked separately, as either may be gone. The weapon's own
        // movement is closed before the trigger returns to its parent.
        if (engine::Object* node = record.node.get()) PublicDataManager::CloseObjWeaponMove(&node->transform());
        if (BaseTrigger* trigger = record.trigger.get()) trigger->GoToParent();
    }
    // Counts the registered records, including those whose node or trigger no longer exists.
    return records.size();
}
