/*
 * Carries one shot through launch, flight and landing, which share the member fields. Fire stores
 * the launch data, works out heading, distance and speed, and raises _isFiring last. While that
 * flag is up, Update moves the shot one step and then tests for arrival. Arrive lowers the flag,
 * books the return to the pool, picks the targets and sends each through HitTarget, which computes
 * the damage, passes the last-hit effects, plays the reaction and raises the per-hit event.
 * Without targets the shot only bursts where it landed.
 */
#include "scene/ObjBullet.h"

#include <algorithm>
#include <cmath>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "battle/SqGrid.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttackAnimEvent.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "scene/MyAudioSource.h"
#include "scene/SpawnTools.h"

namespace {

// How far the two units' forward directions must agree for the attacker to stand behind its target.
constexpr float kBehindDot = 0.35f;

// The shown cards' texts follow what the hits changed.
void RefreshHand() {
    if (auto* hand = HandCardManager::Instance) hand->UpdateCardInfo();
}

}  // namespace

void ObjBullet::Awake() {
    audioSource = GetComponent<MyAudioSource>();
}

void ObjBullet::Update() {
    if (_isFiring) UpdateArrow();
}

// ---- Launch

void ObjBullet::Fire(glm::vec3 start, glm::vec3 stop, int newAnimEventId, std::shared_ptr<BaseSkill> newSkill,
                     AttackData newAttackData, std::string newHitName) {
    animEventId = newAnimEventId;
    skill = std::move(newSkill);
    attackData = std::move(newAttackData);
    hitName = std::move(newHitName);
    // Cleared here because a pooled shot is launched again and the check below is skipped when
    // attacker and victim are the same unit.
    hasObstacle = false;
    if (auto* particles = ps.get()) particles->SetActive(true);
    if (attackData.attackerId != attackData.victimerId) {
        const auto card = CardManager::GetCardAtRuntime(attackData.attackerId, attackData.itemUuid);
        hasObstacle = IsHasObstacle(card.get(), PublicDataManager::FindController(attackData.attackerId),
                                    PublicDataManager::FindController(attackData.victimerId));
    }
    _startPos = start;
    _stopPos = stop;
    _angleToStop = GetAngleToStop(start, stop);
    _startHeight = start.y;
    _stopHeight = stop.y;
    _curDistance = 0.0f;
    const float dx = stop.x - start.x;
    const float dz = stop.z - start.z;
    _totalDistance = std::sqrt(dx * dx + dz * dz);
    // Beyond kLongFlight the speed grows with the distance and the flight time stays fixed: at
    // speed 10 a path of 25 is flown at 25 and takes one second, as a path of 10 does.
    _tempSpeed = _totalDistance > kLongFlight ? speed * _totalDistance / kLongFlight : speed;
    transform().SetPosition(start);
    _curPos = start;
    const glm::vec3 current = transform().eulerAngles();
    _curRotation = {rotateX > 0.0f ? -rotateX : current.x, _angleToStop, current.z};
    transform().SetEulerAngles(_curRotation);
    // Raised last, since Update starts stepping on this flag and needs the flight fields above.
    _isFiring = true;
}

float ObjBullet::GetAngleToStop(glm::vec3 startPos, glm::vec3 stopPos) {
    const float dx = stopPos.x - startPos.x;
    const float dz = stopPos.z - startPos.z;
    if (dx == 0.0f && dz == 0.0f) return 0.0f;
    if (dz == 0.0f) return dx > 0.0f ? 90.0f : -90.0f;
    if (dx == 0.0f) return dz < 0.0f ? 180.0f : 0.0f;
    // atan cannot tell a direction from its opposite, so headings towards -z are shifted by half a
    // turn: (3, -3) gives -45, then 135, and (-3, -3) gives 45, then -135. The axis cases above
    // keep dz from being zero here.
    float angle = Tools::RadianToAngle(std::atan(dx / dz));
    if (dx > 0.0f && dz < 0.0f) angle += 180.0f;
    if (dx < 0.0f && dz < 0.0f) angle -= 180.0f;
    return angle;
}

namespace {

const std::vector<glm::ivec2>& CellsOf(const MyControllerMono* mono) {
    // One shared empty list, so that a missing controller or path data can still be answered by
    // reference and simply gives no cells to loop over.
    static const std::vector<glm::ivec2> kNone;
    return mono && mono->unitPathFinding ? mono->unitPathFinding->positions : kNone;
}

int Sign(int value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Cells held by either of the two units do not count, so a unit that covers several cells does not
// block its own shot. A cell without a grid node is open too.
bool CellBlocks(glm::ivec2 cell, int attackerId, int victimId) {
    const MapNode* node = SqGrid::GetMapNode(cell.x, cell.y);
    return node && node->UnitId != MapNode::kFree && node->UnitId != attackerId && node->UnitId != victimId;
}

// The cells strictly between two cells on one column, row or rising diagonal; none for other pairs.
bool LineBlocked(glm::ivec2 from, glm::ivec2 to, int attackerId, int victimId) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    glm::ivec2 step(0);
    int count = 0;
    // From (1, 1) to (4, 4) the step is (1, 1) and the count 3, so (2, 2) and (3, 3) are checked
    // and both ends left out. From (1, 4) to (4, 1) no branch matches, the count stays 0 and the
    // line is clear.
    if (dx == dy) {
        step = {Sign(dx), Sign(dx)};
        count = std::abs(dx);
    } else if (dx == 0) {
        step = {0, Sign(dy)};
        count = std::abs(dy);
    } else if (dy == 0) {
        step = {Sign(dx), 0};
        count = std::abs(dx);
    }
    for (int k = 1; k < count; ++k) {
        if (CellBlocks(from + step * k, attackerId, victimId)) return true;
    }
    return false;
}

}  // namespace

// Tries each attacker cell against each victim cell and stops at the first blocked line, so one
// obstructed pair is enough for large units. A missing controller counts as a clear path; a null
// card only skips the feature test.
bool ObjBullet::IsHasObstacle(const Card* card, const MyControllerMono* attacker, const MyControllerMono* victimer) {
    if (!attacker || !victimer) return false;
    if (card && card->IsHaveCardFeature(CardFeature::IgnoreObstacles)) return false;
    for (const glm::ivec2 from : CellsOf(attacker)) {
        for (const glm::ivec2 to : CellsOf(victimer)) {
            if (LineBlocked(from, to, attacker->instanceID, victimer->instanceID)) return true;
        }
    }
    return false;
}

// ---- Flight

void ObjBullet::SetNextStep() {
    const float step = _tempSpeed * engine::Time::deltaTime();
    // Handled before the arc, whose formulas divide by the distance.
    if (_totalDistance <= 0.0f) {
        // A shot at its own cell has no arc to fly: it lands where it was aimed, nose as it was.
        _curDistance += step;
        _curPos = _stopPos;
        transform().SetPosition(_curPos);
        return;
    }
    const float heading = Tools::AngleToRadian(_angleToStop);
    _curPos.x += std::sin(heading) * step;
    _curPos.z += std::cos(heading) * step;
    _curDistance += step;
    const float d = _curDistance;
    const float total = _totalDistance;
    // The straight line between the two heights plus a parabola that is zero at both ends and
    // reaches height halfway: with height 10 and distance 8 it adds 7.5 at d = 2 and 10 at d = 4.
    _curPos.y = _startHeight + (d / total) * (_stopHeight - _startHeight) +
                (d * total - d * d) * 4.0f * height / (total * total);
    transform().SetPosition(_curPos);
    if (rotateX > 0.0f) {
        // The pitch runs evenly from -rotateX through 0 at the midpoint to +rotateX; 45 gives
        // -22.5 after a quarter of the way.
        _curRotation.x = (1.0f - 2.0f * d / total) * (-rotateX);
        transform().SetEulerAngles(_curRotation);
    }
}

void ObjBullet::UpdateArrow() {
    // Step first, then test, so the landing is handled in the same frame that covers the distance.
    SetNextStep();
    if (IsArrived()) Arrive();
}

// ---- Arrival

void ObjBullet::Arrive() {
    // Lowered before the hits, so that a later Update cannot land the same shot twice.
    _isFiring = false;
    if (auto* particles = ps.get()) particles->SetActive(false);
    // Booked before the targets are known, because the branch without targets leaves early and
    // must still give the shot back.
    ScheduleReturn();
    auto* data = DataManager::Instance();
    // Owning references: a hit may kill the attacker (returned damage) and take it out of the registry.
    const std::shared_ptr<BaseUnit> attacker = data ? data->GetUnitAtRuntime(attackData.attackerId) : nullptr;
    const engine::Handle<MyControllerMono> attackerMono = PublicDataManager::FindController(attackData.attackerId);
    // Must run before the launch copy below: an area shot writes its attackPosition into
    // attackData here.
    const auto targets = ChooseTargets(attacker);
    if (targets.empty()) {
        SpawnExplosions(transform().position());
        RefreshHand();
        return;
    }
    // Every target starts from the launch record, so that nothing one hit wrote (a kill) reaches the next.
    const AttackData launch = attackData;
    for (const auto& target : targets) {
        HitTarget(attacker, attackerMono, target, launch);
    }
    RefreshHand();
}

void ObjBullet::ScheduleReturn() {
    auto* world = engine::World::Current();
    float delay = std::max(deSpawnTime, kLeastDeSpawnTime);
    auto* sound = audioSource.get();
    if (sound && sound->isActiveAndEnabled() && world) {
        // The sound gives the shot back, once its clip is over too when the clip outlasts the landing.
        const double untilClipEnd = sound->clipEndTime() - world->clock().preciseTime();
        // With a delay of 0.1 and a clip that ends in 0.8 seconds the return waits 0.8; for a clip
        // already over the difference is negative and the delay wins.
        sound->StartRoutine(sound->DeSpawn(std::max(delay, static_cast<float>(untilClipEnd))));
        return;
    }
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(gameObject()), gameObject(), delay);
}

// victimerId decides the kind of shot: nonzero means that unit or nobody, zero means whatever the
// skill finds around the tile.
std::vector<std::shared_ptr<BaseUnit>> ObjBullet::ChooseTargets(const std::shared_ptr<BaseUnit>& attacker) {
    auto* data = DataManager::Instance();
    if (!data) return {};
    if (attackData.victimerId != 0) {
        // A victim that an earlier shot of the volley killed is not hit again.
        auto victim = data->GetUnitAtRuntime(attackData.victimerId);
        if (!victim) return {};
        return {victim};
    }
    // An area shot: its sides are the attacker's, so without the attacker it only bursts.
    if (!attacker || !skill) return {};
    glm::vec3 attackPosition(0.0f);
    auto targets = skill->GetTargetsAroundTile(attacker, attackData.tile, attackPosition, 0);
    attackData.attackPosition = attackPosition;
    return targets ? *targets : std::vector<std::shared_ptr<BaseUnit>>{};
}

// A missing event is logged and answered with 0, so the last-hit effects are still passed on
// instead of being lost.
int ObjBullet::HitLimit() const {
    auto* data = DataManager::Instance();
    const auto animEvent = data ? data->GetAnimEventById(animEventId) : nullptr;
    if (!animEvent) {
        engine::Log::Error("Cannot find AttackAnimEvent By Id  [{0}]", animEventId);
        return 0;
    }
    if (animEvent->ActionMaxHit == 0) engine::Log::Info("ActionMaxHit Is 0 Of AttackAnimEvent By Id:{0}", animEventId);
    return animEvent->ActionMaxHit;
}

void ObjBullet::HitTarget(const std::shared_ptr<BaseUnit>& attacker,
                          const engine::Handle<MyControllerMono>& attackerMono, const std::shared_ptr<BaseUnit>& target,
                          const AttackData& launch) {
    auto* data = DataManager::Instance();
    // A target killed by the hit on an earlier one (a chain, returned damage) is passed over.
    if (!target || !data || !data->GetUnitAtRuntime(target->objInstanceId)) return;
    const int hitLimit = HitLimit();
    // Taken before the damage: a lethal hit unregisters the victim's scene object.
    const engine::Handle<MyControllerMono> targetMono = PublicDataManager::FindController(target->objInstanceId);
    // The fields filled in below are inputs to ComputeDamgeData, whose result then replaces the
    // whole record, so they have to be set before that call.
    AttackData record = launch;
    record.victimerId = target->objInstanceId;
    if (auto* victim = targetMono.get()) victim->GetPositionAndDir(record.targetPosition, record.targetDir);
    auto* striker = attackerMono.get();
    auto* victim = targetMono.get();
    // The dot product is 1 when both face the same way and -1 when they face each other; above
    // 0.35 their directions differ by less than about 70 degrees. A missing scene object counts as
    // not behind.
    record.meBehindTarget =
        striker && victim && glm::dot(striker->transform().forward(), victim->transform().forward()) > kBehindDot;
    record.distance = CommonUtil::Distance(CellsOf(striker), CellsOf(victim));
    record.hasObstacle = hasObstacle;
    record = UnitGeneralCalculation::ComputeDamgeData(record, skill);

    const auto damage = std::dynamic_pointer_cast<DamgeSkill>(skill);
    // hitIndex counts from 0, so with a limit of 3 the hit with index 2 is the last.
    if (attacker && (hitLimit == 0 || record.hitIndex + 1 >= hitLimit)) PassLastHit(attacker, target, record);
    if (victim) {
        MyControllerMono::HitInfo hit;
        hit.attackerId = launch.attackerId;
        hit.victimerId = target->objInstanceId;
        hit.skillUniqueId = skill ? skill->uniqueId : 0;
        hit.attackPoint = record.attackPosition;
        const int stopTimes = striker && striker->collisionManager ? striker->collisionManager->GetStopTimes() : 0;
        hit.hitType = damage ? static_cast<HitType>(damage->GetHitType(stopTimes)) : HitType::Twinkle;
        victim->OnHit(hit);
    }
    ShowImpact(striker, victim);
    // Raised for each hit that has an attacker, whereas PassLastHit raises its own event on the
    // last hit only.
    if (attacker) UnitGeneralCalculation::TriggrEventBuff(attacker, AttrConstan::Event_DamgeSkillOnce, record);
}

void ObjBullet::PassLastHit(const std::shared_ptr<BaseUnit>& attacker, const std::shared_ptr<BaseUnit>& target,
                            const AttackData& record) {
    if (!skill) return;
    skill->TransmitBuff(attacker, target, record, 1);
    if (const auto damage = std::dynamic_pointer_cast<DamgeSkill>(skill)) {
        damage->ExecuteSpecialEffect(attacker, target, record);
    }
    float vortex = 0.0f;
    // The skill is compared first, so the attribute is read for this one skill only, and the
    // target gets the buff just when the value is above zero.
    if (skill->SkillId == kVortexSkillId &&
        UnitGeneralCalculation::GetAttrValue(attacker, AttrConstan::Vortex, vortex, 0.0f, ValueChannel::Stat) &&
        vortex > 0.0f) {
        target->SetDelayById(kVortexBuffId, 1);
    }
    UnitGeneralCalculation::TriggrEventBuff(attacker, AttrConstan::Event_DamgeSkillDone, record);
}

void ObjBullet::ShowImpact(MyControllerMono* striker, MyControllerMono* victim) {
    // Bursts of the shot's own replace the attacker's hit effects. Those effects need both scene
    // objects, while a burst can also be placed without a victim.
    if (explosionTemplates.empty()) {
        if (!striker || !victim) return;
        if (!hitName.empty()) striker->FindHitEffects(hitName);
        striker->ShowHitTargetEffects(*victim);
        return;
    }
    SpawnExplosions(ImpactPoint(victim));
}

glm::vec3 ObjBullet::ImpactPoint(const MyControllerMono* target) const {
    const CollisionManager* units = target ? target->collisionManager.get() : nullptr;
    if (units) {
        // HitB is preferred to Body. A type with no entries, or whose first entry has no node,
        // passes on to the next, and the shot's own position is the last resort.
        for (ColliderType type : {ColliderType::HitB, ColliderType::Body}) {
            const auto* infos = units->GetColliderInfos(type);
            if (!infos || infos->empty()) continue;
            if (const auto* node = infos->front().node.get()) return node->transform().position();
        }
    }
    return transform().position();
}

void ObjBullet::SpawnExplosions(glm::vec3 at) const {
    for (const auto& reference : explosionTemplates) {
        engine::Object* effectTemplate = SpawnTools::FindTemplate(reference.name);
        engine::Pool* pool = effectTemplate ? SpawnTools::Spawn(*effectTemplate) : nullptr;
        if (!pool) continue;
        engine::Object* copy = pool->Spawn(at, effectTemplate->transform().rotation());
        if (!copy) continue;
        // The spawn call is given position and rotation only, so the scale is copied from the
        // template for each burst.
        copy->transform().SetLocalScale(effectTemplate->transform().localScale());
        SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(*copy), *copy, kExplosionSeconds);
    }
}
