// The weapon shapes queried by attack events, and the two weapons that act on their own: an enemy's contact
// weapon and the hero's per-frame sphere.
#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

// A missing object gives the world origin rather than a failure, so the caller's query still runs,
// around that point.
glm::vec3 PointOf(const engine::Handle<engine::Object>& point) {
    const engine::Object* object = point.get();
    return object ? object->transform().position() : glm::vec3(0.0f);
}

// The three states in which the self-acting weapons may hit; the hero's weapon also accepts an
// item-use attack, which it tests itself.
bool Attacking(const MyControllerMono& owner) {
    const CharacterState state = owner.CurrentCharacterState;
    return state == CharacterState::Attack || state == CharacterState::JumpAttack ||
           state == CharacterState::BlockAttack;
}

}  // namespace

// ---- Shapes

void BoxWeaponTrigger::BaseStart() {
    // Without an owner the registry stays unset here, and TriggerAttack then stops at its registry
    // check.
    if (!StartShape("SwordWeapomTrigger:{0} Need MyControllerMono")) return;
    if (!cententPoint) engine::Log::Error("SwordWeapomTrigger:{0} Need cententPoint", gameObject().name());
}

void BoxWeaponTrigger::Overlap(glm::vec3 center, glm::vec3 halfExtents, std::uint32_t mask) {
    // The identity rotation keeps the box aligned to the world however the weapon is turned.
    AppendFound(
        engine::Physics::OverlapBoxNonAlloc(center, halfExtents, tempOverlapColliders, glm::quat(1, 0, 0, 0), mask));
}

void BoxWeaponTrigger::GetColliders() {
    const glm::vec3 center = PointOf(cententPoint);
    // `half` is used as it stands; unlike the radius of the other two shapes, it does not follow
    // the scale of the owner or registry.
    Overlap(center, half, TargetMask());
    lastCententPoint = center;
}

void CapsuleWeaponTrigger::BaseStart() {
    if (!StartShape("CapsuleWeapomTrigger:[{0}] Need MyControllerMono")) return;
    if (!startPoint || !endPoint) {
        engine::Log::Error("CapsuleWeapomTrigger:[{0}] Need StartPoint Or EndPoint", gameObject().name());
    }
}

void CapsuleWeaponTrigger::Overlap(glm::vec3 start, glm::vec3 end, float radius, std::uint32_t mask) {
    AppendFound(engine::Physics::OverlapCapsuleNonAlloc(start, end, radius, tempOverlapColliders, mask));
}

void CapsuleWeaponTrigger::GetColliders() {
    const glm::vec3 start = PointOf(startPoint);
    const glm::vec3 end = PointOf(endPoint);
    // The radius is scaled at query time, while the two end points are world positions and already
    // carry the scale of their objects.
    Overlap(start, end, GetTempRadius(), TargetMask());
    lastStartPoint = start;
    lastEndPoint = end;
}

void SphereWeaponTrigger::BaseStart() {
    if (!StartShape("SwordWeapomTrigger:{0} Need MyControllerMono")) return;
    if (!cententPoint) engine::Log::Error("SwordWeapomTrigger:{0} Need cententPoint", gameObject().name());
}

void SphereWeaponTrigger::Overlap(glm::vec3 center, float radius, std::uint32_t mask) {
    AppendFound(engine::Physics::OverlapSphereNonAlloc(center, radius, tempOverlapColliders, mask));
}

void SphereWeaponTrigger::GetColliders() {
    const glm::vec3 center = PointOf(cententPoint);
    Overlap(center, GetTempRadius(), TargetMask());
    lastCententPoint = center;
}

// ---- The enemy's contact weapon

void WeaponTrigger::Start() {
    // This replaces the base Start, so neither the parent is recorded nor BaseStart run:
    // GoToParent on such a weapon only resets its local pose.
    const MyControllerMono* owner = actionController.get();
    if (!owner) {
        engine::Log::Error("WeaponTrigger:[{0}]缺少脚本", gameObject().name());
        return;
    }
    // A registry handed in through SetCollisionManager before the start is kept; the owner's is
    // only the fallback.
    if (!collisionManager) collisionManager = owner->collisionManager;
    // The layer is the weapon object's own here, whereas the event-driven shapes take the
    // registry's. A wrong layer or tag is reported but does not switch the weapon off.
    objLayer = gameObject().layer();
    if (objLayer != Constant::NameToLayer(Constant::Layer_Enemy) || !gameObject().CompareTag(Constant::Tag_Weapon)) {
        engine::Log::Error("WeaponTrigger [{0}] Of The Mono:[{1}] , The Config Is Error", gameObject().name(),
                           owner->gameObject().name());
    }
}

void WeaponTrigger::SetCollisionManager(CollisionManager* manager) {
    collisionManager = engine::Handle<CollisionManager>(manager);
}

void WeaponTrigger::SetCollider(engine::Collider* collider) {
    const MyControllerMono* owner = actionController.get();
    const std::string ownerName = owner ? owner->gameObject().name() : std::string();
    if (!collider) {
        engine::Log::Error("[{0}]的武器没有碰撞体", ownerName);
        return;
    }
    auto* sphere = dynamic_cast<engine::SphereCollider*>(collider);
    if (!sphere) {
        engine::Log::Error("[{0}]的武器[{1}]不是SphereCollider", ownerName, gameObject().name());
        return;
    }
    sphereCollider = engine::Handle<engine::Collider>(sphere);
    // The radius the sphere has at this moment becomes the base for SetRadius, so attach the
    // collider before scaling it.
    tempRadius = sphere->radius;
}

// The value is a factor on the stored base, not a length, so repeated calls do not build up: with
// a base of 0.4, SetRadius(2) gives 0.8 and SetRadius(1) then gives 0.4 again. Without a sphere
// only the factor is stored.
void WeaponTrigger::SetRadius(float value) {
    radius = value;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(sphereCollider.get())) sphere->radius = tempRadius * value;
}

bool WeaponTrigger::OwnerAttacking() const {
    const MyControllerMono* owner = actionController.get();
    return owner && Attacking(*owner);
}

// A contact that begins outside an attack is ignored here; OnTriggerStay picks it up if the attack
// starts while the two still touch.
void WeaponTrigger::OnTriggerEnter(engine::Collider& other) {
    if (OwnerAttacking()) Contact(other);
}

// Runs repeatedly during one touch, so it is the hit count in the registry that keeps a single
// swing from hitting without end.
void WeaponTrigger::OnTriggerStay(engine::Collider& other) {
    if (OwnerAttacking()) Contact(other);
}

void WeaponTrigger::Contact(engine::Collider& other) {
    const engine::Object& object = other.gameObject();
    const int layer = object.layer();
    const bool unitLayer =
        layer == Constant::NameToLayer(Constant::Layer_Player) || layer == Constant::NameToLayer(Constant::Layer_Enemy);
    const bool shield = object.CompareTag(Constant::Tag_Shield);
    // Comparing with the weapon's own layer rules out its own side, so an enemy weapon goes on
    // only for the player layer. Of that layer only shields and hit boxes count.
    if (!unitLayer || layer == gameObject().layer() || !(shield || object.CompareTag(Constant::Tag_Hit))) return;
    MyControllerMono* attacker = actionController.get();
    CollisionManager* registry = collisionManager.get();
    MyControllerMono* target = PublicDataManager::FindMonoByColliderId(other.GetInstanceID());
    if (!target) {
        engine::Log::Error("受击对象[{0}]缺少脚本", object.name());
        return;
    }
    if (!attacker || !registry) return;
    if (shield && target->CurrentCharacterState != CharacterState::Block) return;
    const engine::CharacterMotor* motor = attacker->GetMotor();
    const bool isBlock = target->IsBlock(motor ? motor->position() : attacker->Position());
    const bool isParry = isBlock && DecideParry(*attacker, *target, other, true);
    engine::Log::Error("isBlock : {0}", isBlock);
    engine::Log::Error("isParry : {0}", isParry);
    // At least one hit is allowed, so a hitCount of 0 acts like 1 here; PlayerWeaponTrigger uses
    // the number as it is.
    const int limit = std::max(hitSetting.hitCount, 1);
    const int count = registry->FindActionHitCount(target->instanceID);
    if (count >= limit) {
        engine::Log::Info("达到上限 : {0} | {1}", count, limit);
        return;
    }
    // Raised before the parry is answered, so a parried contact uses up one hit as well.
    registry->AddActionHitCount(target->instanceID, count + 1);
    if (isParry) {
        // The skill is not reported for self-acting weapons: the attacker's HitInfo carries skill
        // id 0, though the parry damage is still computed.
        AnswerParry(*attacker, *target, hitSetting, false);
        return;
    }
    // `count` is the number of hits before this one; SelfActingHit adds the current hit itself.
    SelfActingHit(*attacker, *target, isBlock, count, limit, true);
}

void WeaponTrigger::SelfActingHit(MyControllerMono& attacker, MyControllerMono& target, bool isBlock, int count,
                                  int specialOn, bool invincibility) {
    const DataManager* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(hitSetting.skillUniqueId) : nullptr;
    // The damage may end either unit, so from here on the references are used only until the
    // calculation, and the handles after it.
    const engine::Handle<MyControllerMono> attackerHandle(&attacker);
    const engine::Handle<MyControllerMono> targetHandle(&target);
    const auto attackerUnit = attacker.GetBaseUnit();
    const auto targetUnit = target.GetBaseUnit();
    AttackData record;
    record.attackerId = attacker.instanceID;
    record.victimerId = target.instanceID;
    record.itemUuid = hitSetting.itemUuid;
    // The index comes from the weapon's settings, where the event-driven Strike takes the
    // registry's stop count.
    record.hitIndex = hitSetting.hitIndex;
    record.block = isBlock;
    target.GetPositionAndDir(record.targetPosition, record.targetDir);
    // Without a skill the calculation reports its failure; the reaction follows all the same.
    const AttackData result = UnitGeneralCalculation::ComputeDamgeData(record, skill);
    MyControllerMono* attackerNow = attackerHandle.get();
    MyControllerMono* targetNow = targetHandle.get();
    // A successful result below 1 damage does not count as landed: no hit effects and no
    // invincibility, but the reaction at the end is still sent.
    const bool landed = result.result == AttackResult::Success && result.finalDmg >= 1;
    if (landed && attackerNow && targetNow) attackerNow->ShowHitTargetEffects(*targetNow);
    // With `specialOn` 3 the counts 0 and 1 grant nothing and count 2, the third hit, does. The
    // enemy's weapon asks for this; the hero's passes false.
    if (landed && targetNow && invincibility && count + 1 >= specialOn)
        targetNow->DoInvincible(hitSetting.invincibleDur);
    // Casting an empty skill gives null, so a missing skill simply has no special effect. The
    // equality keeps the effect to the single hit that reaches the limit.
    if (count + 1 == specialOn) {
        if (auto* damage = dynamic_cast<DamgeSkill*>(skill.get()))
            damage->ExecuteSpecialEffect(attackerUnit, targetUnit, result);
    }
    if (!targetNow) return;
    MyControllerMono::HitInfo hitInfo;
    // The ids come from the record because the attacker may no longer exist; in that case the
    // attack point is the origin.
    hitInfo.attackerId = record.attackerId;
    hitInfo.victimerId = record.victimerId;
    hitInfo.attackPoint = attackerNow ? attackerNow->Position() : glm::vec3(0.0f);
    hitInfo.hitType = hitSetting.hitType;
    hitInfo.isBlock = isBlock;
    targetNow->OnHit(hitInfo);
}

// ---- The hero's weapon

void PlayerWeaponTrigger::Start() {
    const MyControllerMono* owner = actionController.get();
    if (!owner) {
        engine::Log::Error("PlayerWeaponTrigger:[{0}]缺少脚本", gameObject().name());
        return;
    }
    if (!collisionManager) collisionManager = owner->collisionManager;
    objLayer = gameObject().layer();
    // Unlike the enemy's weapon, a wrong layer or tag disables this one: Update returns at once
    // while the flag is false.
    isPlayerWeapon =
        objLayer == Constant::NameToLayer(Constant::Layer_Player) && gameObject().CompareTag(Constant::Tag_Weapon);
    if (!isPlayerWeapon) {
        engine::Log::Error("PlayerWeaponTrigger [{0}] Of The Mono:[{1}] , The Config Is Error", gameObject().name(),
                           owner->gameObject().name());
    }
}

void PlayerWeaponTrigger::Update() {
    MyControllerMono* owner = actionController.get();
    CollisionManager* registry = collisionManager.get();
    if (!owner || !registry || !isPlayerWeapon || !canRay) return;
    // An attack made by using an item does not have to put the character into an attack state, so
    // it is accepted separately.
    if (!Attacking(*owner) && owner->CurrentUseItemState != UseItemState::Attack) return;
    // `radius` is again a factor: with the defaults 1 and 0.3 the sphere has a radius of 0.3. The
    // mask is fixed to enemies and does not go through TargetMask.
    const int count =
        engine::Physics::OverlapSphereNonAlloc(PointOf(centerPoint), radius * playerTempRadius, tempOverlapColliders,
                                               static_cast<std::uint32_t>(Constant::Get().Mask_Enemy));
    const engine::Handle<MyControllerMono> self(owner);
    // The buffer is a member, and a hit can set off other code that queries into it, so the loop
    // walks its own copy.
    const auto found = tempOverlapColliders;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found[static_cast<std::size_t>(i)];
        MyControllerMono* attacker = self.get();
        // A hit earlier in this loop may have ended the hero; the remaining colliders are then
        // dropped.
        if (!attacker || !collider) return;
        MyControllerMono* target = PublicDataManager::FindMonoByColliderId(collider->GetInstanceID());
        if (!target) {
            engine::Log::Error("受击对象[{0}]缺少脚本", collider->gameObject().name());
            continue;
        }
        engine::Log::Error("ID : {0}", target->instanceID);
        const int hits = registry->FindActionHitCount(target->instanceID);
        // The sphere is checked every frame, so this count is what limits the hits on a unit that
        // stays inside: with hitCount 1 it is struck once, and later frames stop here while the
        // count stands. A hitCount of 0 hits nothing.
        if (hits >= hitSetting.hitCount) {
            engine::Log::Info("达到上限");
            continue;
        }
        const engine::CharacterMotor* motor = attacker->GetMotor();
        const bool isBlock = target->IsBlock(motor ? motor->position() : attacker->Position());
        // No shield collider is asked for, so a blocked hit on the body can be parried too if the
        // timing fits.
        const bool isParry = isBlock && DecideParry(*attacker, *target, *collider, false);
        engine::Log::Error("isBlock : {0}", isBlock);
        engine::Log::Error("isParry : {0}", isParry);
        // Parried hits and hits on an invincible unit are counted as well, as in the event-driven
        // pass.
        registry->AddActionHitCount(target->instanceID, hits + 1);
        if (isParry) {
            AnswerParry(*attacker, *target, hitSetting, false);
            continue;
        }
        if (target->IsInvincible()) continue;
        // `hits` is still the count from before this hit, which is what SelfActingHit expects.
        SelfActingHit(*attacker, *target, isBlock, hits, hitSetting.hitCount, false);
    }
}
