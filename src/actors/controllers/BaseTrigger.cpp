/*
 * Turns the colliders a weapon shape touches into parries, blocked hits or damage, and ties plain
 * colliders to the unit that owns them. An attack event enters at TriggerAttack, which has the
 * concrete shape fill the collider list, finds the unit behind a tagged collider through
 * PublicDataManager, checks the hit counts held by the CollisionManager and then goes to
 * AnswerParry or Strike. StartShape has to succeed first, because it supplies that registry and
 * the layer from which the target mask is chosen. Damage can end either unit, so Strike resolves
 * its handles again afterwards.
 */
#include "actors/controllers/BaseTrigger.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttackAnimEvent.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

// A radius cannot follow three axes, so an uneven scale is averaged: (1, 2, 3) gives 2.
float MeanScale(const engine::Transform& transform) {
    const glm::vec3 scale = transform.localScale();
    return (scale.x + scale.y + scale.z) / 3.0f;
}

}  // namespace

void BaseTrigger::Start() {
    // A trigger without a parent leaves `parent` empty, and GoToParent then only resets the local
    // pose.
    if (engine::Object* above = gameObject().parent()) parent = engine::Handle<engine::Object>(above);
    BaseStart();
}

// The pose is reset after the move because it is relative to the new parent. If the recorded
// parent is gone, the object stays where it hangs and is reset there.
void BaseTrigger::GoToParent() {
    if (engine::Object* above = parent.get()) gameObject().SetParent(above, false);
    transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    transform().SetLocalScale(glm::vec3(1.0f));
}

void BaseWeaponTrigger::BaseStart() {
    const float radius = GetTempRadius();
    // A radius of zero or less is only reported; start-up goes on.
    if (radius <= 0) engine::Log::Error("CapsuleWeapomTrigger:[{0}] WeaponRadius Need > 0", gameObject().name());
    frameWeaponRadius = radius < 0.2f ? radius * 0.2f : 2 * radius - 0.1f;
}

// Worked out anew on each call, so a change of scale reaches the next query. A missing owner or
// registry counts as a factor of 1: radius 0.5 with an owner scale of 2 and no registry gives 1.0.
float BaseWeaponTrigger::GetTempRadius() const {
    float radius = weaponRadius;
    if (const MyControllerMono* owner = actionController.get()) radius *= MeanScale(owner->transform());
    if (const CollisionManager* registry = collisionManager.get()) radius *= MeanScale(registry->transform());
    return radius;
}

int BaseWeaponTrigger::TriggerAttack(const AttackAnimEvent& attackAnimEvent, int actionHitAdd, int partHitAdd,
                                     int extraPasses) {
    if (!gameObject().activeInHierarchy()) return 0;
    // AppendFound only adds, so the list left by the previous attack has to go first.
    colliders.clear();
    GetColliders();
    if (colliders.empty()) return 0;
    // ActionMaxHit 2 with actionHitAdd 1 allows three hits on one unit. Only a sum of exactly 0 is
    // reported; a negative one gets past this test and then lets no target through, since a count
    // of 0 is already above it.
    const int actionLimit = attackAnimEvent.ActionMaxHit + actionHitAdd;
    if (actionLimit == 0) {
        engine::Log::Error("ActionMaxHit Is 0 Of AttackAnimEvent By Id:{0}", attackAnimEvent.Id);
        return 0;
    }
    const int partLimit = attackAnimEvent.MaxHit + partHitAdd;
    if (partLimit == 0) {
        engine::Log::Error("MaxHit Is 0 Of AttackAnimEvent By Id:{0}", attackAnimEvent.Id);
        return 0;
    }
    CollisionManager* registry = collisionManager.get();
    HitSetting hitSetting;
    if (!registry || !registry->FindHitSetting(hitSetting)) {
        engine::Log::Error("BaseWeaponTrigger Can't Find HitSetting By AnimName {0}",
                           registry ? registry->currentAnimName : std::string());
        return 0;
    }
    // The hits may kill either side: both are held by handle, and the found colliders are walked from a copy.
    const engine::Handle<MyControllerMono> attackerHandle = actionController;
    int applied = 0;
    // extraPasses 0 gives one pass, 2 gives three. The shape is not queried again in between, so
    // later passes go over the same colliders as far as the limits allow.
    for (int pass = 0; pass < extraPasses + 1; ++pass) {
        const std::vector<engine::Collider*> found = colliders;
        for (engine::Collider* collider : found) {
            MyControllerMono* attacker = attackerHandle.get();
            if (!attacker || !collider) return applied;
            const bool shield = collider->gameObject().CompareTag(Constant::Tag_Shield);
            if (!shield && !collider->gameObject().CompareTag(Constant::Tag_Hit)) continue;
            MyControllerMono* target = PublicDataManager::FindMonoByColliderId(collider->GetInstanceID());
            if (!target) {
                engine::Log::Error("BaseWeaponTrigger [{0}] Need Script MyControllerMono",
                                   collider->gameObject().name());
                continue;
            }
            // A shield collider stands for its unit only in the Block state; in other states the
            // unit can still be hit through a collider with the hit tag.
            if (shield && target->CurrentCharacterState != CharacterState::Block) {
                engine::Log::Info("BaseWeaponTrigger Hit Shield:[{0}] But Not Block ", collider->gameObject().name());
                continue;
            }
            // Counts go by unit, not by collider: with a limit of 2 and room in the part limit, a
            // unit touched on three colliders is hit through the first two and skipped on the
            // third.
            const int hits = registry->FindActionHitCount(target->instanceID);
            if (hits >= actionLimit) {
                engine::Log::Info("BaseWeaponTrigger actionHitCount > ActionMaxHit");
                continue;
            }
            const int parts = registry->FindActionPartHitCount(target->instanceID);
            if (parts >= partLimit) {
                engine::Log::Info("BaseWeaponTrigger actionPartHitCount > PartMaxHit");
                continue;
            }
            // Counted before the outcome is known, so a parry or a hit on an invincible unit uses
            // up the limit too.
            registry->AddActionHitCount(target->instanceID, hits + 1);
            registry->AddActionPartHitCount(target->instanceID, parts + 1);
            const engine::CharacterMotor* motor = attacker->GetMotor();
            const bool isBlock = target->IsBlock(motor ? motor->position() : attacker->Position());
            const bool isParry = isBlock && DecideParry(*attacker, *target, *collider, true);
            engine::Log::Info("BaseWeaponTrigger isBlock : {0}", isBlock);
            engine::Log::Info("BaseWeaponTrigger isParry : {0}", isParry);
            // The parry is settled before invincibility is looked at, so an invincible unit can
            // still parry.
            if (isParry) {
                AnswerParry(*attacker, *target, hitSetting, true);
                ++applied;
                continue;
            }
            if (target->IsInvincible()) continue;
            if (Strike(*attacker, *target, hitSetting, isBlock, hits + 1, actionLimit)) ++applied;
        }
    }
    return applied;
}

// The buff is asked first, so it makes a parry even through a collider that is no shield. Callers
// ask only about hits that are already blocked.
bool BaseWeaponTrigger::DecideParry(MyControllerMono& attacker, MyControllerMono& target,
                                    const engine::Collider& collider, bool shieldNeeded) {
    // A CertainlyParry buff that answers at all makes the parry, whatever the answers add up to.
    float certainly = 0;
    if (UnitGeneralCalculation::TriggerBuff(target.GetBaseUnit(), AttrConstan::CertainlyParry, certainly, 0, 0)) {
        return true;
    }
    if (shieldNeeded && !collider.gameObject().CompareTag(Constant::Tag_Shield)) return false;
    // The block time comes from the defender's registry, but the attacker judges it; without a
    // registry -1 is passed.
    const CollisionManager* registry = target.collisionManager.get();
    return attacker.IsParry(registry ? registry->GetEnterBlockTime() : -1);
}

void BaseWeaponTrigger::AnswerParry(MyControllerMono& attacker, MyControllerMono& target, const HitSetting& hitSetting,
                                    bool reportSkill) {
    std::string itemUuid;
    const int skillUniqueId = target.FindNativeSkillUniqueIdByAnimName("BlockAttack", itemUuid);
    const DataManager* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(skillUniqueId) : nullptr;
    auto* damage = dynamic_cast<DamgeSkill*>(skill.get());
    // Without a DamgeSkill for the parry no damage is computed, and the weapon's own hit type goes
    // into the reaction the attacker still receives.
    HitType hitType = hitSetting.hitType;
    if (damage) {
        hitType = static_cast<HitType>(damage->GetHitType(0));
        AttackData record;
        // The roles are swapped for the damage: the parrying unit deals it and the attacker takes
        // it, so the position and direction are the attacker's. The HitInfo below keeps the
        // original roles.
        record.attackerId = target.instanceID;
        record.victimerId = attacker.instanceID;
        attacker.GetPositionAndDir(record.targetPosition, record.targetDir);
        record.parry = true;
        UnitGeneralCalculation::ComputeDamgeDataByParry(record, skill);
    }
    MyControllerMono::HitInfo hitInfo;
    hitInfo.attackerId = attacker.instanceID;
    hitInfo.victimerId = target.instanceID;
    hitInfo.skillUniqueId = damage && reportSkill ? skill->uniqueId : 0;
    hitInfo.attackPoint = attacker.Position();
    hitInfo.hitType = hitType;
    hitInfo.isBlock = true;
    hitInfo.isParry = true;
    attacker.OnAttack(hitInfo);
}

bool BaseWeaponTrigger::Strike(MyControllerMono& attacker, MyControllerMono& target, const HitSetting& hitSetting,
                               bool isBlock, int hitNumber, int actionLimit) {
    AttackData record;
    target.GetPositionAndDir(record.targetPosition, record.targetDir);
    const DataManager* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(hitSetting.skillUniqueId) : nullptr;
    if (!skill) {
        engine::Log::Error("BaseWeaponTrigger Cann't Find Skill By SkillUniqueId:[{0}]", hitSetting.skillUniqueId);
        return false;
    }
    engine::Log::Error("BaseWeaponTrigger :[{0}] Hit", gameObject().name());
    // The damage may end either unit: hold both by handle past it.
    const engine::Handle<MyControllerMono> attackerHandle(&attacker);
    const engine::Handle<MyControllerMono> targetHandle(&target);
    // Fetched before the damage, because the special effect below takes both units even when a
    // controller has gone by then.
    const auto attackerUnit = attacker.GetBaseUnit();
    const auto targetUnit = target.GetBaseUnit();
    record.attackerId = attacker.instanceID;
    record.victimerId = target.instanceID;
    record.itemUuid = hitSetting.itemUuid;
    record.hitIndex = collisionManager ? collisionManager->GetStopTimes() : 0;
    record.block = isBlock;
    const AttackData result = UnitGeneralCalculation::ComputeDamgeData(record, skill);
    MyControllerMono* attackerNow = attackerHandle.get();
    MyControllerMono* targetNow = targetHandle.get();
    if (result.result == AttackResult::Success && result.finalDmg >= 1 && attackerNow && targetNow) {
        attackerNow->ShowHitTargetEffects(*targetNow);
        // Only weapons on the enemy layer grant invincibility, and only once the limit is reached:
        // with a limit of 3, hits 1 and 2 leave the target open and hit 3 closes it.
        if (objLayer == Constant::NameToLayer(Constant::Layer_Enemy) && hitNumber >= actionLimit) {
            targetNow->DoInvincible(hitSetting.invincibleDur);
        }
    }
    // The equality ties the special effect to the one hit that fills the limit. It does not depend
    // on the damage having landed; the effect receives the result.
    if (hitNumber == actionLimit) {
        if (auto* damage = dynamic_cast<DamgeSkill*>(skill.get()))
            damage->ExecuteSpecialEffect(attackerUnit, targetUnit, result);
    }
    // The damage was dealt, so a target that is gone still counts as an applied hit; it just gets
    // no reaction.
    if (!targetNow) return true;
    MyControllerMono::HitInfo hitInfo;
    hitInfo.attackerId = record.attackerId;
    hitInfo.victimerId = record.victimerId;
    hitInfo.skillUniqueId = skill->uniqueId;
    hitInfo.attackPoint = attackerNow ? attackerNow->Position() : glm::vec3(0.0f);
    hitInfo.hitType = hitSetting.hitType;
    hitInfo.isBlock = isBlock;
    targetNow->OnHit(hitInfo);
    return true;
}

std::uint32_t BaseWeaponTrigger::TargetMask() const {
    const auto& layers = Constant::Get();
    return static_cast<std::uint32_t>(objLayer == Constant::NameToLayer(Constant::Layer_Player) ? layers.Mask_Enemy
                                                                                                : layers.Mask_Player);
}

// A count above the buffer size is cut to 16 entries. Skipping known colliders keeps one collider
// from being struck twice in the same pass.
void BaseWeaponTrigger::AppendFound(int count) {
    for (int i = 0; i < count && i < kQueryBufferSize; ++i) {
        engine::Collider* found = tempOverlapColliders[static_cast<std::size_t>(i)];
        if (found && std::find(colliders.begin(), colliders.end(), found) == colliders.end())
            colliders.push_back(found);
    }
}

bool BaseWeaponTrigger::StartShape(const char* ownerMessage) {
    // The qualified name matters: a plain BaseStart() would dispatch to the shape's override,
    // which calls StartShape again without end.
    BaseWeaponTrigger::BaseStart();
    MyControllerMono* owner = actionController.get();
    if (!owner) {
        engine::Log::Error(ownerMessage, gameObject().name());
        return false;
    }
    collisionManager = owner->collisionManager;
    // The layer is that of the registry's object, not of the weapon node, and it must be set
    // before TargetMask can pick the right side.
    if (const CollisionManager* registry = collisionManager.get()) objLayer = registry->gameObject().layer();
    return true;
}

int BaseWeaponTrigger::TriggerAttack() {
    // A unit the registry already counts one hit for is skipped, as both limits are 1.
    AttackAnimEvent single;
    single.ActionMaxHit = 1;
    single.MaxHit = 1;
    return TriggerAttack(single, 0, 0, 0);
}

void ColliderTrigger::BaseStart() {
    const MyControllerMono* owner = actionController.get();
    if (!owner) {
        engine::Log::Error("ColliderTrigger:[{0}] Need MyControllerMono", gameObject().name());
        return;
    }
    const auto* collider = GetComponent<engine::Collider>();
    if (!collider) {
        engine::Log::Error("ColliderTrigger:[{0}] Need Collider", gameObject().name());
        return;
    }
    // This entry is what lets FindMonoByColliderId lead from a touched collider to its unit;
    // without it the weapon triggers report an error and pass the collider over.
    PublicDataManager::AddColliderMono(collider, owner);
}
