/*
 * Finds the units that overlap a spawned object and lands its hits on them, for an attack area
 * tested as it updates and for an explosion set off by time, by an overlap check or by contact.
 * Both are prepared with the owner's id, layer, target mask and effect list, which the later steps
 * rely on. Overlapping colliders are filtered, counted per victim and passed to LandHit, which
 * computes the damage, shows sparks and tells both sides. A hit can remove objects, so found
 * colliders are kept as handles and resolved again just before use.
 */
#include "scene/ObjBaseAttack.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/ObjBaseMove.h"
#include "scene/SpawnTools.h"

namespace {

constexpr std::string_view kHitTag = "Hit";
constexpr std::string_view kShieldTag = "Shield";
// Line of sight is taken to the middle of the victim's body.
constexpr float kMiddleOfBody = 0.5f;

double Now() {
    return engine::Time::time();
}

// An owner on the heroes' layer hits the enemies, any other owner the heroes.
int TargetMaskOf(int ownerLayer) {
    const auto& layers = Constant::Get();
    return ownerLayer == layers.ILayer_Player ? layers.Mask_Enemy : layers.Mask_Player;
}

bool IsHitOrShield(const engine::Collider& collider) {
    return collider.gameObject().CompareTag(kHitTag) || collider.gameObject().CompareTag(kShieldTag);
}

bool IsBlocking(const MyControllerMono& unit) {
    return unit.CurrentCharacterState == CharacterState::Block;
}

glm::vec3 MiddleOf(const MyControllerMono& unit) {
    return Tools::GetBasePosition(unit, kMiddleOfBody);
}

// A blocking victim blocks a hero's hit outright, an enemy's by its own direction test.
bool BlockFlag(MyControllerMono& victim, int ownerLayer, glm::vec3 from) {
    if (!IsBlocking(victim)) return false;
    return ownerLayer == Constant::Get().ILayer_Player || victim.IsBlock(from);
}

void CollectTargetEffects(MyControllerMono* owner, const std::string& effectName, std::vector<UseData>& list) {
    // Clearing comes first, so a missing owner or missing asset data yields an empty list and not
    // the effects of an earlier start.
    list.clear();
    if (owner && owner->usedAssetsData) {
        owner->usedAssetsData->FindNativeSkillUseDatasByTarget(owner->GetObjName(), effectName, list);
    }
}

// One hit of a spawned object on a unit: the damage road, invincibility, sparks, the reaction and the owner's
// feedback.
void LandHit(int ownerId, MyControllerMono& victim, const HitSetting& hit, const std::shared_ptr<BaseSkill>& skill,
             bool block, glm::vec3 attackPoint, glm::vec3 sparksFrom, const std::vector<UseData>& sparks) {
    AttackData record;
    record.attackerId = ownerId;
    record.victimerId = victim.instanceID;
    record.itemUuid = hit.itemUuid;
    record.block = block;
    victim.GetPositionAndDir(record.targetPosition, record.targetDir);
    const engine::Handle<MyControllerMono> held(victim);
    record = UnitGeneralCalculation::ComputeDamgeData(record, skill);
    // The damage step can end with the unit gone. The reference must not be touched then, so
    // sparks, reaction and owner feedback are all dropped.
    if (!held) return;
    // Invincibility is earned by a successful hit of at least 1 damage; a hit that comes out at 0
    // does not grant it.
    if (record.result == AttackResult::Success && record.finalDmg >= 1 && hit.invincibleDur > 0.0f) {
        victim.DoInvincible(hit.invincibleDur);
    }
    SpawnTools::ShowHitTargetEffects(sparks, sparksFrom, victim.collisionManager.get(), victim.capsuleCollider.get());
    MyControllerMono::HitInfo info;
    info.attackerId = ownerId;
    info.victimerId = victim.instanceID;
    info.attackPoint = attackPoint;
    info.hitType = hit.hitType;
    // The reaction gets the block flag settled before the damage step, not one read back from the
    // record.
    info.isBlock = block;
    victim.OnHit(info);
    // The owner is looked up by id at this late point because it may have vanished since the
    // object was spawned; its feedback is then skipped.
    if (auto* owner = PublicDataManager::FindController(ownerId)) owner->OnAttack(info);
}

// The result may be null, and callers still pass it on to the damage step.
std::shared_ptr<BaseSkill> SkillOf(const HitSetting& hit) {
    auto* data = DataManager::Instance();
    return data ? data->GetBaseSkillByUniqueIdAtRuntime(hit.skillUniqueId) : nullptr;
}

}  // namespace

// ---- Area attack

void ObjBaseAttack::Awake() {
    // The mover is optional: an area without one attacks in place and skips the collision and
    // explosion calls.
    objBaseMove = GetComponent<ObjBaseMove>();
}

void ObjBaseAttack::Update() {
    auto* mover = objBaseMove.get();
    // While the mover reports itself explosive the area neither attacks nor ages, since duration
    // advances in TryAttack.
    if (mover && mover->IsExplosive()) return;
    TryAttack();
}

void ObjBaseAttack::ObjStart(int objInstanceID, ColliderType colliderType, ObjMoveVelocitys objMoveVelocitys, float) {
    hitSetting = objMoveVelocitys.hitSetting;
    StartMove(objInstanceID, colliderType);
}

void ObjBaseAttack::StartMove(int objInstanceID, ColliderType) {
    auto* owner = PublicDataManager::FindController(objInstanceID);
    if (!owner) return;
    CollectTargetEffects(owner, effectTemplateName, targetUseDatas);
    parentObjId = objInstanceID;
    parentLayer = owner->gameObject().layer();
    targetMask = TargetMaskOf(parentLayer);
    // A copy can be started more than once. Without these resets, victims of the previous run
    // would count as already hit and the setTime wait would already be over.
    duration = 0.0f;
    damageCountDict.clear();
    damageTimeDict.clear();
}

float ObjBaseAttack::ScaledRadius() const {
    // A mirrored object has a negative x scale, but a radius must stay positive: radius 0.5 at x
    // scale -2 gives 1.
    return radius * std::abs(transform().localScale().x);
}

// Returns how many entries of `found` were filled; the rest are not to be read. A sphere needs
// just the start point, a capsule both points, and a missing one counts as finding nothing.
int ObjBaseAttack::GetHitCollider(std::array<engine::Collider*, kMostColliders>& found) const {
    const auto* start = startPosition.get();
    if (!start) return 0;
    const std::span<engine::Collider*> buffer(found);
    const auto mask = static_cast<std::uint32_t>(targetMask);
    if (shape == Shape::Sphere) {
        return engine::Physics::OverlapSphereNonAlloc(start->transform().position(), ScaledRadius(), buffer, mask);
    }
    const auto* end = endPosition.get();
    if (!end) return 0;
    return engine::Physics::OverlapCapsuleNonAlloc(start->transform().position(), end->transform().position(),
                                                   ScaledRadius(), buffer, mask);
}

void ObjBaseAttack::TryAttack() {
    duration += engine::Time::deltaTime();
    // A hitCount below 1 turns the area off. With setTime 0.1 and frames of 0.04 s, the first
    // search happens in the third frame, at 0.12.
    if (hitSetting.hitCount < 1 || duration < hitSetting.setTime) return;
    const int count = GetHitCollider(overlapColliders);
    if (count == 0) return;
    // The hits may spawn, return and destroy things: work from a copy of what was found.
    std::vector<engine::Handle<engine::Collider>> found(overlapColliders.begin(), overlapColliders.begin() + count);
    for (const auto& handle : found) {
        engine::Collider* collider = handle.get();
        // A hit earlier in this loop may have destroyed this collider, in which case its handle
        // resolves to null.
        if (!collider || !IsHitOrShield(*collider)) continue;
        auto* victim = PublicDataManager::FindMonoByColliderId(collider->GetInstanceID());
        if (!victim) {
            engine::Log::Error("ObjMove [{0}] Need Script MyControllerMono", collider->gameObject().name());
            continue;
        }
        // A shield collider stands for its unit just while that unit is blocking; otherwise the
        // body colliders have to be touched.
        if (collider->gameObject().CompareTag(kShieldTag) && !IsBlocking(*victim)) continue;
        engine::Log::Info("ID : {0}", victim->instanceID);
        const int hits = FindHitCount(victim->instanceID);
        // The limit is per victim and not per area. Each collider of a unit passes through here,
        // so with hitCount 3 and no delay, a unit touched on two colliders goes from 0 to 2 hits
        // in one pass.
        if (hits >= hitSetting.hitCount) {
            engine::Log::Info("ObjMove hitCount >= maxHitCount");
            continue;
        }
        // With delay 0.5 and a hit at 10.0, the victim is passed over until 10.5, which also stops
        // its second collider in the same pass. A victim not yet hit reads as time -1, so that
        // delay does not hold back a first hit.
        if (hitSetting.delay > 0.0f && hitSetting.delay > Now() - FindHitTime(victim->instanceID)) {
            engine::Log::Info("ObjMove Trigger Attack Need Cooldown");
            continue;
        }
        // This test precedes the counting, so a victim behind an obstacle loses no hits and can
        // still be struck once it comes into view.
        if (Tools::HasObstacle(transform().position(), MiddleOf(*victim))) {
            engine::Log::Info("ObjMove Obstacles Between The Two Parties");
            continue;
        }
        TriggerAttack(victim->instanceID, hits, *victim);
    }
    // Reached whenever the search found a collider, even if each one was passed over above. The
    // mover is resolved again because the hits may have removed it.
    if (auto* mover = objBaseMove.get()) mover->HandleExplosive();
}

void ObjBaseAttack::TriggerAttack(int objId, int hitCount, MyControllerMono& victimer) {
    // The mover learns of the contact before the invincibility test, so it reacts to invincible
    // victims as well.
    if (auto* mover = objBaseMove.get()) mover->SetCollision(victimer.Position());
    AddHitCount(objId, hitCount + 1);
    damageTimeDict.insert_or_assign(objId, static_cast<float>(Now()));
    const glm::vec3 at = transform().position();
    const bool block = BlockFlag(victimer, parentLayer, at);
    // An invincible victim still uses up the hit.
    if (victimer.IsInvincible()) return;
    glm::vec3 attackPoint = at;
    // An area attached to a weapon reports its wielder's position as the attack point, while the
    // sparks and the block test still use the area's own position.
    if (auto* parent = gameObject().parent()) {
        const auto* weapon = parent->GetComponent<BaseWeaponTrigger>();
        if (weapon && weapon->actionController) attackPoint = weapon->actionController->Position();
    }
    const auto skill = SkillOf(hitSetting);
    if (!skill) {
        engine::Log::Error("[{0}] Use DataId [{1}] Can't Find Skill", gameObject().name(), hitSetting.skillUniqueId);
    }
    LandHit(parentObjId, victimer, hitSetting, skill, block, attackPoint, at, targetUseDatas);
}

void ObjBaseAttack::AddHitCount(int objId, int hitCount) {
    damageCountDict.insert_or_assign(objId, hitCount);
}

int ObjBaseAttack::FindHitCount(int objId) const {
    const auto found = damageCountDict.find(objId);
    return found == damageCountDict.end() ? 0 : found->second;
}

float ObjBaseAttack::FindHitTime(int objId) const {
    const auto found = damageTimeDict.find(objId);
    return found == damageTimeDict.end() ? -1.0f : found->second;
}

// ---- Explosion

void ObjExplosion::FindVelocitySets(int objInstanceID, int dataId) {
    // Prepares the explosion for a new run. An owner that cannot be found does not stop this: the
    // target mask is then worked out from the layer already stored.
    parentObjId = objInstanceID;
    if (auto* owner = PublicDataManager::FindController(objInstanceID)) {
        parentLayer = owner->gameObject().layer();
        CollectTargetEffects(owner, effectTemplateName, targetUseDatas);
    }
    liveTime = 0.0f;
    explosionCount = 0;
    preExplosionTime = 0.0;
    lastExplosionTime = 0.0;
    objIdCountDict.clear();
    targetMask = TargetMaskOf(parentLayer);
    const glm::vec3 own = transform().localScale();
    // The largest axis stands for the whole object, so a scale of (1, 2, 1.5) gives 2. It is read
    // once here and does not follow later scaling.
    transScale = std::max({own.x, own.y, own.z});
    if (auto* ring = warnRing.get()) ring->SetActive(true);
    // Reset first, so that a moveVelocityId below 1 leaves the defaults and not the hit of an
    // earlier run.
    hitSetting = HitSetting{};
    if (moveVelocityId >= 1) {
        std::vector<VelocitySet> unused;
        hitSetting = PublicDataManager::FindDatasById(moveVelocityId, unused);
        // The id passed in replaces the record's own, because SkillOf later finds the skill by
        // this field.
        hitSetting.skillUniqueId = dataId;
    }
}

void ObjExplosion::Update() {
    liveTime += engine::Time::deltaTime();
    // Here hitCount limits the number of explosions, whereas the attack area uses it as a limit
    // per victim.
    if (hitSetting.hitCount < 1 || explosionCount >= hitSetting.hitCount) return;
    switch (explosionRule) {
        case Rule::Timing:
            // Explosion raises the count and with it the next threshold: an explosionTiming of 2
            // gives kFirstTiming, then 2 and 4 seconds after it. One test per update means that a
            // long frame is caught up over the following ones.
            if (liveTime >= explosionTiming * static_cast<float>(explosionCount) + kFirstTiming) Explosion();
            break;
        case Rule::RayCheck: {
            const double now = Now();
            // Zero means that no explosion has happened yet, so the delay applies from the second
            // one on.
            if (lastExplosionTime != 0.0 && hitSetting.delay > now - lastExplosionTime) break;
            // Zero also means an unlit fuse. One legal collider lights it: seen at 10.0 with
            // checkDelay 0.3, the explosion comes in the first update from 10.3 on, even if the
            // target has left by then.
            if (preExplosionTime == 0.0) {
                std::array<engine::Collider*, kMostColliders> found{};
                const int count = GetHitCollider(found);
                for (int i = 0; i < count; ++i) {
                    if (!CheckLegal(found[static_cast<std::size_t>(i)])) continue;
                    preExplosionTime = now + checkDelay;
                    break;
                }
            } else if (now >= preExplosionTime) {
                Explosion();
            }
            break;
        }
        // Nothing is timed here for this rule; ColliderCheck lights the fuse and sets off the
        // explosion.
        case Rule::Collider:
            break;
    }
}

void ObjExplosion::ColliderCheck(engine::Collider& other) {
    if (explosionRule != Rule::Collider) return;
    const double now = Now();
    if (lastExplosionTime != 0.0 && now - lastExplosionTime < hitSetting.delay) return;
    // The first contact just lights the fuse, whatever collider it is. The explosion needs a
    // further call once checkDelay has passed, and that one must bring a legal target.
    if (preExplosionTime == 0.0) {
        preExplosionTime = now + checkDelay;
        return;
    }
    if (now >= preExplosionTime && CheckLegal(&other)) Explosion();
}

bool ObjExplosion::CheckLegal(const engine::Collider* other) const {
    if (!other) return false;
    const auto& layers = Constant::Get();
    const int layer = other->gameObject().layer();
    // Other layers and the owner's own side are turned away before the unit lookup, so the error
    // below is logged just for colliders that should belong to a unit.
    if ((layer != layers.ILayer_Player && layer != layers.ILayer_Enemy) || layer == parentLayer) return false;
    if (!IsHitOrShield(*other)) return false;
    auto* unit = PublicDataManager::FindMonoByColliderId(other->GetInstanceID());
    if (!unit) {
        engine::Log::Error("受击对象 {0} 缺少脚本", other->gameObject().name());
        return false;
    }
    return !other->gameObject().CompareTag(kShieldTag) || IsBlocking(*unit);
}

int ObjExplosion::GetHitCollider(std::array<engine::Collider*, kMostColliders>& found) const {
    // The overlap check and the blast share this sphere, so a target that lights the fuse is
    // within blast range at that moment.
    return engine::Physics::OverlapSphereNonAlloc(transform().position(), BlastRadius(), std::span(found),
                                                  static_cast<std::uint32_t>(targetMask));
}

void ObjExplosion::Explosion() {
    // Raised before the hits because TriggerAttack uses the count as the number of the current
    // explosion, starting at 1.
    ++explosionCount;
    // Putting out the fuse makes the next explosion wait for a new target, and the time stored
    // next starts its delay.
    preExplosionTime = 0.0;
    lastExplosionTime = Now();
    Spawn();
    std::array<engine::Collider*, kMostColliders> found{};
    const int count = GetHitCollider(found);
    std::vector<engine::Handle<engine::Collider>> struck(found.begin(), found.begin() + count);
    for (const auto& handle : struck) {
        if (auto* collider = handle.get()) TriggerAttack(*collider);
    }
}

void ObjExplosion::Spawn() {
    const auto burstTemplate = explosionTemplate.Get();
    engine::Object* prototype = burstTemplate ? burstTemplate->Prototype() : nullptr;
    engine::Pool* pool = prototype ? SpawnTools::Spawn(*prototype) : nullptr;
    // Without a template, prototype or pool there is no burst object, but Explosion carries on and
    // deals its hits.
    if (!pool) return;
    engine::Object* burst = pool->Spawn(transform().position(), engine::EulerToQuat(roat));
    if (!burst) return;
    burst->transform().SetLocalScale(scale * transform().localScale());
    // With an end time of zero or less, no return to the pool is scheduled here.
    if (explosionEndTime > 0.0f) pool->Despawn(*burst, explosionEndTime);
}

void ObjExplosion::TriggerAttack(engine::Collider& other) {
    if (!IsHitOrShield(other)) return;
    auto* victim = PublicDataManager::FindMonoByColliderId(other.GetInstanceID());
    if (!victim) {
        engine::Log::Error("ObjMove [{0}] Need Script MyControllerMono", other.gameObject().name());
        return;
    }
    const glm::vec3 at = transform().position();
    if (Tools::HasObstacle(at, MiddleOf(*victim))) {
        engine::Log::Info("ObjMove Obstacles Between The Two Parties");
        return;
    }
    // A unit with several colliders in the blast is hit once per explosion.
    const auto counted = objIdCountDict.find(victim->instanceID);
    // In the second explosion a stored 1 differs from 2, so the unit is hit again and marked 2;
    // its next collider finds 2 and stops.
    if (counted != objIdCountDict.end() && counted->second == explosionCount) {
        engine::Log::Info("已经在本次爆炸中生效过");
        return;
    }
    objIdCountDict.insert_or_assign(victim->instanceID, explosionCount);
    const bool block = BlockFlag(*victim, parentLayer, at);
    // The victim is already marked, so its other colliders are not tried again in this explosion.
    if (victim->IsInvincible()) return;
    LandHit(parentObjId, *victim, hitSetting, SkillOf(hitSetting), block, at, at, targetUseDatas);
}
