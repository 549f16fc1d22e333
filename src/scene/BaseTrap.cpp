/*
 * Turns trigger contacts into a limited number of hits per victim and drives animated, rotating
 * and spike traps. CheckCollider runs only while operateState is not None and reads its limits
 * from hitSetting, so LoadHitSetting has to run before contacts are handled. For animated and
 * rotating traps, Execute leaves a request in allow with its time in executeTime, and Update
 * settles it later through SettleRequest or the end of a turn. Spikes keep no pending request:
 * Execute loads a list of velocity steps and Update works through it. Init comes first, since
 * later positions are computed from originPoint.
 */
#include "scene/BaseTrap.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "data/ObjMoveVelocityData.h"
#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/SpawnTools.h"

namespace {

// Seconds between a start request and its NotifyDone.
constexpr float kStartNotice = 1.0f;
// Degrees above the zero angle within which a swinging trap may stop.
constexpr float kRestWindow = 1.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kSwingBase = 90.0f;
// Compared with a squared length, which saves a square root: 1e-10 stands for a speed of 1e-5.
constexpr float kZeroVelocitySquared = 1e-10f;

// These codes serve both as the node index passed to Execute and as the value kept in allow, where
// kRequestNone means nothing is pending.
constexpr int kRequestStart = 0;
constexpr int kRequestStop = 1;
constexpr int kRequestNone = -1;

bool OnLayer(const engine::Object& object, std::string_view layer) {
    return object.layer() == Constant::NameToLayer(layer);
}

}  // namespace

// ---- What every trap shares

void BaseTrap::Init() {
    // The position is taken in world space, but the angles and scale are local ones.
    originPoint = transform().position();
    originAngles = transform().localEulerAngles();
    originScale = transform().localScale();
    targetUseDatas.clear();
    if (usedAssetsData) {
        usedAssetsData->FindNativeSkillUseDatasByTarget(gameObject().name(), effectTemplateName, targetUseDatas);
    }
}

// Spikes use up velocitySets as they move, so the list has to be loaded again before each run.
// Without data both results are emptied, so nothing from an earlier load stays in force.
void BaseTrap::LoadHitSetting() {
    if (data) {
        hitSetting = data->GetDatasById(usedDataId, velocitySets);
    } else {
        velocitySets.clear();
        hitSetting = HitSetting{};
    }
}

// Adds time but never clears it: the code that uses up the time sets updateTime back to 0
// afterwards, as Turn and Spines::Update do. With frames of 0.005 s, the fourth one brings the sum
// to 0.020 and makes a step due.
bool BaseTrap::StepDue(float deltaTime) {
    updateTime += deltaTime;
    return updateTime >= kStepTime;
}

void BaseTrap::OnTriggerEnter(engine::Collider& other) {
    if (operateState != OperateState::None) CheckCollider(other);
}

// Stay contacts count as well, so a unit already standing in the trap is hit when the trap becomes
// active, and hit again once the cool-down has passed.
void BaseTrap::OnTriggerStay(engine::Collider& other) {
    if (operateState != OperateState::None) CheckCollider(other);
}

int BaseTrap::FindHitCount(int unitObjId) const {
    const auto found = damageCountDict.find(unitObjId);
    return found == damageCountDict.end() ? 0 : found->second;
}

float BaseTrap::FindHitTime(int unitObjId) const {
    const auto found = damageTimeDict.find(unitObjId);
    return found == damageTimeDict.end() ? -1.0f : found->second;
}

// Takes the new total, not an increment, and stamps the current time, from which the cool-down is
// measured.
void BaseTrap::AddHitCount(int unitObjId, int count) {
    damageCountDict.insert_or_assign(unitObjId, count);
    damageTimeDict.insert_or_assign(unitObjId, engine::Time::time());
}

void BaseTrap::CleanHitData() {
    damageCountDict.clear();
    damageTimeDict.clear();
}

void BaseTrap::ShowTargetEffects(CollisionManager* collisionManager, const engine::CapsuleCollider* capsule) {
    SpawnTools::ShowHitTargetEffects(targetUseDatas, transform().position(), collisionManager, capsule);
}

// Filters the contact by layer and tag, finds the unit behind the collider, applies the hit limit
// and cool-down, then computes damage and reports the hit to the unit. The cheap checks come first
// because Stay contacts bring this call again and again.
void BaseTrap::CheckCollider(engine::Collider& other) {
    engine::Object& victimObject = other.gameObject();
    const bool onUnitLayer =
        OnLayer(victimObject, Constant::Layer_Player) || OnLayer(victimObject, Constant::Layer_Enemy);
    // A trap placed on the player or enemy layer does not hurt units of that same layer.
    if (!onUnitLayer || victimObject.layer() == gameObject().layer()) return;
    if (!gameObject().CompareTag(Constant::Tag_Weapon) || !victimObject.CompareTag(Constant::Tag_Hit)) return;
    MyControllerMono* found = PublicDataManager::FindMonoByColliderId(other.GetInstanceID());
    if (!found) {
        engine::Log::Error("受击对象[{0}]缺少脚本", victimObject.name());
        return;
    }
    // The damage below may kill and unregister the victim: hold it by handle from here on.
    const engine::Handle<MyControllerMono> victim(found);
    // Hits are counted per controller, not per collider, so colliders registered to the same
    // controller share one limit.
    const int key = found->instanceID;
    // A hitCount below 2, zero and negative values included, still allows one hit.
    const int limit = hitSetting.hitCount < 2 ? 1 : hitSetting.hitCount;
    const int count = FindHitCount(key);
    if (count >= limit) {
        engine::Log::Info("达到上限 : {0} | {1}", count, limit);
        return;
    }
    if (hitSetting.delay > 0 && engine::Time::time() - FindHitTime(key) < hitSetting.delay) {
        engine::Log::Info("攻击冷却中");
        return;
    }
    const glm::vec3 trapPosition = transform().position();
    // Read before the damage is computed, so the record and the later hit report agree on whether
    // the unit was blocking.
    const bool block = found->CurrentCharacterState == CharacterState::Block && found->IsBlock(trapPosition);
    // The contact is recorded before the invincibility check, so touching an invincible unit also
    // uses up one of its hits and restarts its cool-down.
    AddHitCount(key, count + 1);
    if (found->IsInvincible()) return;
    // Only the hit that reaches the limit can grant invincibility: with a limit of 3, the hits
    // that find counts 0 and 1 give 0, and the one that finds 2 gives invincibleDur.
    const float invincibility = count + 1 >= limit ? hitSetting.invincibleDur : 0;

    AttackData record;
    record.victimerId = key;
    record.itemUuid = hitSetting.itemUuid;
    record.block = block;
    found->GetPositionAndDir(record.targetPosition, record.targetDir);
    // This local hides the trap's own data member, which holds the velocity data. With no manager,
    // skill stays null and is passed on as such.
    const DataManager* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(hitSetting.skillUniqueId) : nullptr;
    const AttackData result = UnitGeneralCalculation::ComputeDamgeData(record, skill);
    // Fetched again through the handle because found may dangle by now. If the unit is gone,
    // effects and the hit report are skipped, while the recorded count stays.
    MyControllerMono* unit = victim.get();
    if (!unit) return;
    // A blocked or missed attack, or one dealing less than 1 damage, grants no invincibility even
    // when it is the last one allowed.
    if (result.result == AttackResult::Success && invincibility > 0 && result.finalDmg >= 1) {
        unit->DoInvincible(invincibility);
    }
    ShowTargetEffects(unit->collisionManager.get(), unit->capsuleCollider.get());
    MyControllerMono::TrapHitInfo hitInfo;
    hitInfo.attacker = engine::Handle<BaseTrap>(this);
    hitInfo.victimer = victim;
    hitInfo.skillUniqueId = hitSetting.skillUniqueId;
    hitInfo.attackPoint = trapPosition;
    hitInfo.hitType = hitSetting.hitType;
    hitInfo.isBlock = block;
    unit->OnTrapHit(hitInfo);
}

// Works on the subclass's allow field through the reference. A start request stays pending until
// the notice time has passed, and a stop request until canStop holds. True tells the caller that
// the trap has stopped and must not move in this step; announcing a start returns false, so
// movement goes on.
bool BaseTrap::SettleRequest(int& allow, float executeTime, bool canStop) {
    if (allow == kRequestStart) {
        if (engine::Time::time() - executeTime >= kStartNotice) {
            allow = kRequestNone;
            NotifyDone();
        }
        return false;
    }
    if (allow == kRequestStop && canStop) {
        // State and request are cleared before NotifyDone, so code it reaches finds the trap
        // already stopped and can make a new request that is not wiped here.
        operateState = OperateState::None;
        allow = kRequestNone;
        NotifyDone();
        return true;
    }
    return false;
}

// ---- Animated trap

void AnimTrap::Start() {
    Init();
    if (autoStep) StepAnim();
}

// Reports the pending request, not the motion: a trap that runs on after its start was announced
// reads as None here while operateState is still Doing.
OperateState AnimTrap::GetOperateState() const {
    return allow != kRequestNone ? OperateState::Doing : OperateState::None;
}

void AnimTrap::StepAnim() {
    operateState = OperateState::Doing;
    LoadHitSetting();
    for (std::size_t i = 0; i < trapAnims.size(); ++i) {
        engine::Animation* animation = trapAnims[i].get();
        // The lists are matched by index and may differ in length: an animation without a name is
        // skipped, while a missing speed or wrap mode leaves that setting untouched.
        if (!animation || i >= animNames.size()) continue;
        if (i < speeds.size()) animation->speed = speeds[i];
        if (i < wrapModes.size()) {
            animation->Play(animNames[i], wrapModes[i]);
        } else {
            animation->Play(animNames[i]);
        }
    }
}

void AnimTrap::Execute(IOperableObject& operableObject, int selectNodeIndex) {
    // Set before the request is judged, so asking again while a start is pending counts the notice
    // time from the later request.
    executeTime = engine::Time::time();
    ListOperation(operableObject);
    LoadHitSetting();
    const bool idle = operateState == OperateState::None;
    // A request that is neither start nor stop toggles: it starts an idle trap and stops a working one.
    const bool start = selectNodeIndex == kRequestStart || (selectNodeIndex != kRequestStop && idle);
    if (start) {
        if (!idle) return;
        operateState = OperateState::Doing;
        allow = kRequestStart;
        return;
    }
    allow = kRequestStop;
    if (idle) {
        // An idle trap asked to stop is stopped already; nothing would ever step to settle the request.
        allow = kRequestNone;
        NotifyDone();
    }
}

void AnimTrap::Update() {
    if (operateState != OperateState::Doing || !StepDue(engine::Time::deltaTime())) return;
    SettleRequest(allow, executeTime, true);
}

// ---- Rotating trap

void RotateTrap::Start() {
    Init();
    switch (rotaAsix) {
        case SelectAsix::X:
            rotateAsix = glm::vec3(1, 0, 0);
            break;
        case SelectAsix::Y:
            rotateAsix = glm::vec3(0, 1, 0);
            break;
        default:
            rotateAsix = glm::vec3(0, 0, 1);
            break;
    }
    const engine::Object* topObject = top.get();
    const engine::Object* bottomObject = bottom.get();
    // Stays 0 unless both ends are set, and Turn then spins the trap in place without calling
    // Move.
    objLength = topObject && bottomObject
                    ? glm::distance(topObject->transform().position(), bottomObject->transform().position())
                    : 0;
    if (angels.size() == 1) engine::Log::Error("RotateTrap [{0}] needs two angles or none", gameObject().name());
    if (angels.size() >= 2) {
        // The two angles may be given in either order, but the second one also decides which way
        // the first swing goes.
        maxAngel = std::max(angels[0], angels[1]);
        minAngel = std::min(angels[0], angels[1]);
        // Gives the first swing an extra push on each turn until a limit clears it. With angles
        // -45 and 45 and no acceleration, that is 90 / 45 = 2 degrees per turn on top of the
        // speed; a negative second angle makes both the push and the rate negative.
        tempAcceleration = kSwingBase / angels[1];
        rate = angels[1] > 0 ? 1 : -1;
    }
    curNodeIndex = 1;
    if (autoStep) {
        operateState = OperateState::Doing;
        curNodeIndex = 0;
        LoadHitSetting();
    }
}

OperateState RotateTrap::GetOperateState() const {
    return allow != kRequestNone ? OperateState::Doing : OperateState::None;
}

void RotateTrap::Execute(IOperableObject& operableObject, int selectNodeIndex) {
    executeTime = engine::Time::time();
    ListOperation(operableObject);
    LoadHitSetting();
    const bool idle = operateState == OperateState::None;
    if (selectNodeIndex == kRequestStop || (selectNodeIndex != kRequestStart && !idle)) {
        allow = kRequestStop;
        if (idle) {
            allow = kRequestNone;
            NotifyDone();
        }
        return;
    }
    // Unlike the animated trap, a working trap accepts a start request too, and it replaces a stop
    // that is still pending.
    operateState = OperateState::Doing;
    allow = kRequestStart;
}

void RotateTrap::Update() {
    if (operateState != OperateState::Doing || !StepDue(engine::Time::deltaTime())) return;
    const bool atRest = totalAngle >= 0 && totalAngle <= kRestWindow;
    // A spinning trap settles its stop request after the turn that completes a revolution (below).
    if (SettleRequest(allow, executeTime, !angels.empty() && atRest)) return;
    Turn();
}

// Advances the trap by the time gathered in updateTime, which is why that is cleared only after
// the angle has been worked out and applied.
void RotateTrap::Turn() {
    const bool swinging = angels.size() >= 2;
    if (swinging) {
        // The direction flips on the turn after a limit was reached, so the angle may pass the
        // limit by part of a turn. Clearing tempAcceleration makes each swing build up its pace
        // afresh.
        if (totalAngle >= maxAngel) {
            rate = -1;
            tempAcceleration = 0;
        } else if (totalAngle <= minAngel) {
            rate = 1;
            tempAcceleration = 0;
        }
    }
    const float a = acceleration == 0 ? 0 : acceleration * updateTime * static_cast<float>(rate);
    tempAcceleration += a;
    // In degrees for this turn: speed 60 over 0.02 s at rate 1 adds 1.2, plus whatever
    // tempAcceleration has gathered.
    const float angle = tempAcceleration + speed * updateTime * static_cast<float>(rate);
    const float before = totalAngle;
    totalAngle += angle;
    // Move takes the total angle because it places the trap from originPoint, while the rotation
    // below adds just this turn's angle. The factor on the right turns the trap about its own
    // local axis.
    if (objLength > 0) Move(totalAngle);
    transform().SetRotation(transform().rotation() * glm::angleAxis(glm::radians(angle), rotateAsix));
    updateTime = 0;
    // The floors differ when this turn crossed a multiple of 360: going from 359.5 to 361 gives 0
    // and 1, so the trap stops. It rests where the turn ended, at 361, not exactly on the full
    // turn.
    if (!swinging && allow == kRequestStop && std::floor(before / kFullTurn) != std::floor(totalAngle / kFullTurn)) {
        operateState = OperateState::None;
        allow = kRequestNone;
        NotifyDone();
    }
}

void RotateTrap::Move(float angle) {
    // The shift is the chord of the swing, built from the half angle: d1 equals objLength *
    // sin(angle) and d2 equals objLength * (1 - cos(angle)). For length 2 and 90 degrees, a is
    // about 1.414 and both shifts are 2. Starting from originPoint each time keeps rounding errors
    // from piling up.
    const float h = glm::radians(angle) / 2;
    const float a = objLength * std::sin(h);
    const float d1 = 2 * a * std::cos(h);
    const float d2 = 2 * a * std::sin(h);
    const glm::vec3 o = originPoint;
    switch (rotaAsix) {
        case SelectAsix::Z:
            transform().SetPosition(glm::vec3(o.x + d1, o.y + d2, o.z));
            break;
        case SelectAsix::Y:
            transform().SetPosition(glm::vec3(o.x - d1, o.y, o.z + d2));
            break;
        case SelectAsix::X:
            transform().SetPosition(glm::vec3(o.x, o.y + d2, o.z - d1));
            break;
    }
}

// ---- Spikes

void Spines::Start() {
    Init();
    LoadHitSetting();
    // Always lets contacts through but is not Doing, so Update never moves these spikes.
    if (autoStep) operateState = OperateState::Always;
}

void Spines::Execute(IOperableObject& operableObject, int) {
    ListOperation(operableObject);
    LoadHitSetting();
    // Without steps there is nothing to wait for, so the run ends at once and is announced.
    if (velocitySets.empty()) {
        operateState = OperateState::None;
        NotifyDone();
        return;
    }
    // Must follow LoadHitSetting and run once per load, because it rewrites the steps in place; a
    // second pass would scale and turn them again.
    TransVelocityByRota(originAngles, originScale);
    StartVelocity();
    operateState = OperateState::Doing;
    // The hit limit applies per run, so units hit in the last run can be hit again.
    CleanHitData();
}

// The angles passed in choose which axes are turned, while the amount comes from the current world
// angles. Only y is scaled: a velocity of (0, 3, 0) at scale.y 2 becomes (0, 6, 0) before turning.
void Spines::TransVelocityByRota(glm::vec3 angles, glm::vec3 scale) {
    const glm::vec3 current = transform().eulerAngles();
    for (VelocitySet& step : velocitySets) {
        glm::vec3 v(step.velocity.x, scale.y * step.velocity.y, step.velocity.z);
        if (angles.x != 0) v = Tools::RotateRound(v, glm::vec3(0.0f), glm::vec3(1, 0, 0), current.x);
        if (angles.y != 0) v = Tools::RotateRound(v, glm::vec3(0.0f), glm::vec3(0, 1, 0), current.y);
        if (angles.z != 0) v = Tools::RotateRound(v, glm::vec3(0.0f), glm::vec3(0, 0, 1), current.z);
        step.velocity = v;
    }
}

// Takes steps off the front until one has a duration or a velocity. If only still steps are left,
// the list ends empty with a zero duration, and the next due Update finishes the run.
void Spines::StartVelocity() {
    while (!velocitySets.empty()) {
        // Copied, because the erase below destroys the element.
        const VelocitySet step = velocitySets.front();
        velocitySets.erase(velocitySets.begin());
        if (step.duration != 0 || glm::dot(step.velocity, step.velocity) >= kZeroVelocitySquared) {
            tempVelocitySet = step;
            return;
        }
        // A still step of no time puts the spikes back where they started.
        transform().SetPosition(originPoint);
        tempVelocitySet = step;
    }
}

void Spines::Update() {
    if (operateState != OperateState::Doing || !StepDue(engine::Time::deltaTime())) return;
    // The step covers all the time since the last one, so the spikes keep their pace at any frame rate.
    const float stepTime = updateTime;
    tempMoveDur += stepTime;
    if (tempVelocitySet.duration > 0) transform().Translate(tempVelocitySet.velocity * stepTime);
    // Checked after moving, so a step ends on the first update that reaches its duration: 0.05 s
    // in updates of 0.02 s moves for 0.06 s. The surplus is not carried into the next step.
    if (tempMoveDur >= tempVelocitySet.duration) {
        tempMoveDur = 0;
        if (!velocitySets.empty()) {
            StartVelocity();
        } else {
            operateState = OperateState::None;
            tempVelocitySet = VelocitySet{};
            NotifyDone();
        }
    }
    updateTime = 0;
}
