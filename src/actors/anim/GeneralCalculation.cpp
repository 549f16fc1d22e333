/*
 * Works out a unit's reaction to a hit as an animation name plus a list of velocity steps. Both
 * entry points run in the same order: clear the outputs, refuse hits that get no reaction, read
 * the direction, try the skill's custom reaction, choose by hit type, let the floating reaction
 * replace that choice, and make sure a step exists. Hits between units take their steps from the
 * attacker, trap hits from PublicDataManager. Nothing is kept between calls, but the victim is
 * touched: a launch adds a floating buff and a further hit in the air triggers an event buff.
 */
#include "actors/anim/GeneralCalculation.h"

#include "actors/PublicDataManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "data/ObjMoveVelocityData.h"
#include "engine/physics/character_motor.h"
#include "engine/world/transform.h"

namespace {

using VelocitySet = GeneralCalculation::VelocitySet;

// A hit always pushes for a moment, even when nothing says how.
constexpr float kRestStepSeconds = 0.1f;
// How much a knock-up lifts a floating victim compared with a plain hit.
constexpr float kKnockFlyLift = 2.0f;
constexpr float kDoubleKnockFlyLift = 4.0f;

// Where the hit comes from, seen from the victim.
struct HitDirection {
    float xRate = 1;  // the push points away from the attack point along x
    bool fromBehind = false;
    // 1 for a hit from the front, -1 from behind; a custom reaction picks its front animations on
    // exactly 1.
    int dirByX = 1;
    // 1 when the attack point lies at or below the middle of the body, -1 when it lies above; it
    // chooses between the up and down knock-ups of a custom reaction.
    int idrByY = 1;
    bool airborne = false;

    std::string BySide(const char* front, const char* back) const { return fromBehind ? back : front; }
};

// Works without a motor too: position and facing then come from the transform, the height counts
// as 0 and the victim counts as airborne, because no ground status vouches for it.
HitDirection DirectionOf(MyControllerMono& victim, glm::vec3 attackPoint) {
    HitDirection direction;
    auto* motor = victim.GetMotor();
    const glm::vec3 position = motor ? motor->position() : victim.transform().position();
    const float forwardX = motor ? motor->CharacterForward().x : victim.transform().forward().x;
    const float height = motor ? motor->capsuleHeight() : 0.0f;
    // An attack point at x 5 and a victim at x 3 give -1, a push towards lower x. With equal x the
    // push goes towards higher x.
    direction.xRate = attackPoint.x > position.x ? -1.0f : 1.0f;
    const float d = forwardX * direction.xRate;
    // The victim is hit from behind when it faces the way it is pushed. Facing +x with xRate -1
    // gives d = -1, a front hit; facing -x gives d = 1, a hit in the back. A d of exactly 0 counts
    // as front.
    direction.fromBehind = d > 0;
    direction.dirByX = d > 0 ? -1 : 1;
    // The dividing line is half a capsule above the position: at y 0 with height 2, an attack
    // point at 1.5 gives -1 and one at exactly 1 gives 1.
    direction.idrByY = attackPoint.y > position.y + 0.5f * height ? -1 : 1;
    const bool stable = motor && motor->groundingStatus().isStableOnGround;
    // The hit type is tested beside the ground status, so a knocked-up or falling unit still
    // counts as airborne at a moment when it touches stable ground.
    direction.airborne =
        victim.CurrentHitType == HitType::KnockFly || victim.CurrentHitType == HitType::Fall || !stable;
    return direction;
}

// Does nothing when the victim, the data manager or the buff's entry is missing; the caller's
// launch animation and steps go ahead regardless.
void AddFloatingBuff(const std::shared_ptr<BaseUnit>& victim, int releaserId) {
    const auto* data = DataManager::Instance();
    std::shared_ptr<BaseBuff> buff;
    if (!victim || !data || !data->GetBaseBuff(AttrConstan::BuffId_InFloating, buff, true)) return;
    DataManager::AddBaseBuff(victim, releaserId, buff, 1, 0, "", 0);
}

// True only when three things agree: the victim is already floating, this hit type is allowed in
// the air, and the victim's own FloatingInAir attribute is found and above 0.
bool FloatsFurther(MyControllerMono& victim, HitType hitType) {
    if (!victim.IsInHitFloating() || !MyControllerMono::AllowFloatingInAir(hitType)) return false;
    float floating = 0;
    return UnitGeneralCalculation::GetAttrValue(victim.GetBaseUnit(), AttrConstan::FloatingInAir, floating, 0) &&
           floating > 0;
}

// The factor is used as the vertical scale of the floating steps: an upward speed of 3 becomes 6
// for KnockFly, 12 for Double_KnockFly and stays 3 for other types.
float FloatingLift(HitType hitType) {
    if (hitType == HitType::KnockFly) return kKnockFlyLift;
    if (hitType == HitType::Double_KnockFly) return kDoubleKnockFlyLift;
    return 1.0f;
}

// Has to run after every lookup, since each of them may leave the list empty. An empty list gets
// one step of 0.1 seconds without movement; a filled list is left alone.
void EnsureStep(std::vector<VelocitySet>& steps) {
    if (steps.empty()) steps.push_back({kRestStepSeconds, glm::vec3(0.0f)});
}

std::shared_ptr<BaseSkill> RuntimeSkill(int uniqueId) {
    const auto* data = DataManager::Instance();
    return data ? data->GetBaseSkillByUniqueIdAtRuntime(uniqueId) : nullptr;
}

// The custom reaction of the hit's skill, when it has one.
bool FindCustomReaction(int skillUniqueId, BeHitData& record) {
    // A hit carries the skill's runtime id while reactions are looked up by SkillId, so the skill
    // is resolved first. An unknown skill gives false, which callers turn into a Tap.
    const auto skill = RuntimeSkill(skillUniqueId);
    return skill && PublicDataManager::FindBeHitDataBySkillId(skill->SkillId, record);
}

}  // namespace

bool GeneralCalculation::RecalculationHitInfo(const HitInfo& hitInfo, std::string& animName,
                                              std::vector<VelocitySet>& velocitySets) {
    // Cleared before any check, so that a refused hit cannot leave an earlier reaction in the
    // caller's variables. GetVelocitySetsByBeHitData also relies on the name starting out empty.
    animName.clear();
    velocitySets.clear();
    // The attacker may be gone while its hit still lands. The reaction then keeps its animation,
    // and the steps looked up through the attacker come back empty and are replaced by the resting
    // step.
    auto* attacker = PublicDataManager::FindController(hitInfo.attackerId);
    auto* victim = PublicDataManager::FindController(hitInfo.victimerId);
    if (!victim || hitInfo.isParry || victim->NotAllowAddVelocityByHitType()) return false;
    const std::shared_ptr<BaseUnit> attackerUnit = attacker ? attacker->GetBaseUnit() : nullptr;
    const HitDirection direction = DirectionOf(*victim, hitInfo.attackPoint);
    const auto lookup = [&](const std::string& name) {
        return FindActionVelocitData(attacker, name, direction.xRate, 1.0f);
    };

    // This copy may change from Custom to Tap below; the floating check further down reads the
    // original type from hitInfo.
    HitType hitType = hitInfo.hitType;
    BeHitData custom;
    if (hitType == HitType::Custom) {
        // A custom reaction plays only on an unblocked hit. When one is found the type stays
        // Custom, which falls to the default case of the switch below and so leaves the result
        // standing. A blocked or unknown custom hit goes on as a Tap.
        if (!hitInfo.isBlock && FindCustomReaction(hitInfo.skillUniqueId, custom)) {
            velocitySets = GetVelocitySetsByBeHitData(animName, direction.dirByX, direction.idrByY, custom);
        } else {
            hitType = HitType::Tap;
        }
    }
    // A block weakens the push by one grade: Repel moves the victim with the Tap steps and the
    // knock-ups with the plain Hit steps. The animation name stays empty, except for a victim
    // repelled in the air.
    if (hitInfo.isBlock) {
        switch (hitType) {
            case HitType::Tap:
                velocitySets = lookup("");
                break;
            case HitType::Repel:
                if (direction.airborne) animName = "Hit KnockFly";
                velocitySets = lookup(direction.BySide("Tap Front", "Tap Back"));
                break;
            case HitType::KnockFly:
            case HitType::FlyStart:
            case HitType::Double_KnockFly:
                velocitySets = lookup(direction.BySide("Hit Front", "Hit Back"));
                break;
            default:
                break;
        }
    } else {
        switch (hitType) {
            case HitType::Tap:
                animName = direction.BySide("Tap Front", "Tap Back");
                velocitySets = lookup(animName);
                break;
            case HitType::Repel:
                animName = direction.airborne ? "Hit KnockFly" : direction.BySide("Hit Front", "Hit Back");
                // The steps keep to the side of the hit even when the victim is airborne and shows
                // the knock-up animation, so name and steps can come from different entries.
                velocitySets = lookup(direction.BySide("Hit Front", "Hit Back"));
                break;
            case HitType::KnockFly:
                animName = "Hit KnockFly";
                velocitySets = lookup("Hit KnockFly");
                break;
            case HitType::FlyStart:
                animName = "Hit Fly";
                velocitySets = lookup("Hit Fly");
                // Without an attacker the steps are empty here, and ComputeFloatingTime returns
                // before it would read attributes from the null unit.
                ComputeFloatingTime(attackerUnit, velocitySets);
                // Without the attacker's scene object the launch still floats its victim, released by nobody.
                AddFloatingBuff(victim->GetBaseUnit(), attacker ? attacker->instanceID : 0);
                break;
            case HitType::Double_KnockFly:
                animName = "Hit KnockFly";
                // Shares its animation with the single knock-up; only the steps tell the two
                // apart.
                velocitySets = lookup("Hit DoubleKnockFly");
                break;
            default:
                break;
        }
        // Comes after the switch because it overrides the animation and steps chosen there, a
        // custom reaction's included. Normal attacks are exempt and keep the reaction chosen
        // above.
        if (!hitInfo.isNomalAttack && FloatsFurther(*victim, hitInfo.hitType)) {
            UnitGeneralCalculation::TriggrEventBuff(victim->GetBaseUnit(), AttrConstan::Event_FloatingInAir,
                                                    AttackData{});
            animName = "Hit InFloating";
            velocitySets = FindActionVelocitData(attacker, animName, direction.xRate, FloatingLift(hitInfo.hitType));
            ComputeFloatingTime(attackerUnit, velocitySets);
        }
    }
    EnsureStep(velocitySets);
    return true;
}

// Differs from a unit's hit in having no block or parry, and in leaving the floating durations as
// the data gives them, since no launching unit can lengthen them.
bool GeneralCalculation::RecalculationTrapHitInfo(const TrapHitInfo& hitInfo, std::string& animName,
                                                  std::vector<VelocitySet>& velocitySets) {
    animName.clear();
    velocitySets.clear();
    auto* victim = hitInfo.victimer.get();
    if (!victim || victim->NotAllowAddVelocityByHitType()) return false;
    const HitDirection direction = DirectionOf(*victim, hitInfo.attackPoint);
    const auto lookup = [&](const std::string& name, float yRate) {
        return PublicDataManager::FindHitVelocityData(name, direction.xRate, yRate);
    };

    HitType hitType = hitInfo.hitType;
    BeHitData custom;
    if (hitType == HitType::Custom) {
        if (FindCustomReaction(hitInfo.skillUniqueId, custom)) {
            velocitySets = GetVelocitySetsByBeHitData(animName, direction.dirByX, direction.idrByY, custom);
        } else {
            hitType = HitType::Tap;
        }
    }
    switch (hitType) {
        case HitType::Tap:
            animName = direction.BySide("Tap Front", "Tap Back");
            velocitySets = lookup(animName, 1.0f);
            break;
        case HitType::Repel:
            animName = direction.airborne ? "Hit KnockFly" : direction.BySide("Hit Front", "Hit Back");
            velocitySets = lookup(direction.BySide("Hit Front", "Hit Back"), 1.0f);
            break;
        case HitType::KnockFly:
            animName = "Hit KnockFly";
            velocitySets = lookup("Hit KnockFly", 1.0f);
            break;
        case HitType::FlyStart:
            animName = "Hit Fly";
            velocitySets = lookup("Hit Fly", 1.0f);
            // A trap has no releasing unit, so the buff is given releaser 0, as for a launch whose
            // attacker is gone.
            AddFloatingBuff(victim->GetBaseUnit(), 0);
            break;
        case HitType::Double_KnockFly:
            animName = "Hit KnockFly";
            velocitySets = lookup("Hit DoubleKnockFly", 1.0f);
            break;
        default:
            break;
    }
    // Traps have no normal-attack exemption: each allowed hit type on a floating victim ends in
    // the floating reaction.
    if (FloatsFurther(*victim, hitInfo.hitType)) {
        UnitGeneralCalculation::TriggrEventBuff(victim->GetBaseUnit(), AttrConstan::Event_FloatingInAir, AttackData{});
        animName = "Hit InFloating";
        velocitySets = lookup(animName, FloatingLift(hitInfo.hitType));
    }
    EnsureStep(velocitySets);
    return true;
}

std::vector<GeneralCalculation::VelocitySet> GeneralCalculation::FindActionVelocitData(MyControllerMono* attacker,
                                                                                       const std::string& animName,
                                                                                       float xRate, float yRate) {
    if (!attacker || animName.empty()) return {};
    return attacker->FindVelocityDataByHitAnim(animName, xRate, yRate);
}

void GeneralCalculation::ComputeFloatingTime(const std::shared_ptr<BaseUnit>& unit, std::vector<VelocitySet>& steps) {
    if (steps.empty()) return;
    float rate = 0;
    float add = 0;
    UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::FloatingInAirTimeRate, rate, 0);
    UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::FloatingInAirTimeAdd, add, 0);
    for (auto& step : steps) {
        // A negative duration names a special step: lengthening it would turn it into another one.
        if (step.velocity.y != 0 || step.duration < 0) continue;
        // With rate 0.5 and add 0.2, a hovering step of 0.4 seconds becomes 0.2 + 0.4 * 1.5 = 0.8.
        // With both attributes at 0 the duration stays as it was.
        step.duration = add + step.duration * (rate + 1);
    }
}

// Chooses only the name; the steps are returned as the record holds them. The hit type tested here
// is the record's own, not the Custom type of the hit that led to it.
std::vector<GeneralCalculation::VelocitySet> GeneralCalculation::GetVelocitySetsByBeHitData(
    std::string& animName, int dirByX, int idrByY, const BeHitData& beHitData) {
    const bool front = dirByX == 1;
    switch (beHitData.hitType) {
        case HitType::Tap:
            animName = front ? "Tap Front" : "Tap Back";
            break;
        case HitType::Repel:
            animName = front ? "Hit Front" : "Hit Back";
            break;
        case HitType::KnockFly:
        case HitType::Double_KnockFly:
            animName = "Hit KnockFly";
            break;
        case HitType::FlyStart:
            animName = "Hit Fly";
            break;
        case HitType::Stun:
            animName = "Hit Stun";
            break;
        case HitType::KnockFlyDirByX:
            animName = front ? "Hit Front KnockFly" : "Hit Back KnockFly";
            break;
        case HitType::KnockFlyDirByY:
            // A blow from at or below the middle of the body sends the victim up, one from above
            // sends it down.
            animName = idrByY == 1 ? "Hit Up KnockFly" : "Hit Down KnockFly";
            break;
        default:
            break;
    }
    // Types without a case leave the name untouched, so this fallback works only because both
    // callers cleared it beforehand.
    if (animName.empty()) animName = front ? "Tap Front" : "Tap Back";
    return beHitData.list;
}
