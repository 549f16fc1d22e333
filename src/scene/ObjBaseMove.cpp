/*
 * Drives spawned objects frame by frame from a start call that gives them an owner id and a motion
 * record. The mover takes velocity steps from a queue one at a time, probes for ground and walls
 * as it travels, and lets its stop type decide what a contact does; when the queue runs dry it
 * arms the explosion on the same object again. The emitter turns per-child angles into such
 * records and starts its children with them. The mover starts the borrowed weapon, while the
 * missile needs no record. Copies return to pools, so the start calls and OnDisable together reset
 * state between flights.
 */
#include "scene/ObjBaseMove.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "data/Constant.h"
#include "data/Tools.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/ObjBaseAttack.h"
#include "scene/SpawnTools.h"

namespace {

// The result is used as a signed factor on x velocity, not just as a left or right flag. The
// motor's forward wins over the transform's when there is a motor.
float FacingOf(const MyControllerMono& owner) {
    const auto* motor = owner.GetMotor();
    return motor ? motor->CharacterForward().x : owner.transform().forward().x;
}

// Any layer other than the player's is treated as an enemy's, so its objects look for players.
int TargetMaskOf(int ownerLayer) {
    const auto& layers = Constant::Get();
    return ownerLayer == layers.ILayer_Player ? layers.Mask_Enemy : layers.Mask_Player;
}

std::uint32_t GroundMask() {
    return static_cast<std::uint32_t>(Constant::Get().Mask_Ground);
}

// The slope between two ground points in degrees; not a number when the points coincide.
float SlopeDegrees(glm::vec2 from, glm::vec2 to) {
    // The absolute rise keeps the result within 0 to 90, so the caller must add the direction
    // itself. From (0, 0) to (3, 4) it is asin(4 / 5), about 53 degrees.
    return Tools::RadianToAngle(std::asin(std::abs(to.y - from.y) / glm::distance(to, from)));
}

// Multiplying the turn on the left spins about the world's axes, on the right about the object's
// own, so the order of the two factors is the whole difference.
void SpinBy(engine::Transform& transform, MyObj::RotaTarget space, glm::vec3 degrees) {
    if (space == MyObj::RotaTarget::None || degrees == glm::vec3(0.0f)) return;
    const glm::quat turn = engine::EulerToQuat(degrees);
    transform.SetRotation(space == MyObj::RotaTarget::World ? turn * transform.rotation()
                                                            : transform.rotation() * turn);
}

// The fallback serves only an empty array. An index past the end takes the first entry, not the
// last: {2, 5} at index 2 gives 2, so one entry is enough to serve every child.
template <class T>
T EntryOf(const std::vector<T>& array, int index, T fallback) {
    if (array.empty()) return fallback;
    return index >= 0 && index < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(index)]
                                                                : array.front();
}

// Both the result and `prototype` are null when the reference resolves to nothing, so callers need
// to test only the pool.
engine::Pool* PoolOf(const engine::TemplateRef& reference, engine::Object*& prototype) {
    const auto found = reference.Get();
    prototype = found ? found->Prototype() : nullptr;
    return prototype ? SpawnTools::Spawn(*prototype) : nullptr;
}

}  // namespace

// ---- Mover

void ObjBaseMove::Awake() {
    objExplosion = GetComponent<ObjExplosion>();
    objWeaponMove = GetComponent<ObjWeaponMove>();
    objBaseAttack = GetComponent<ObjBaseAttack>();
    // This copy is taken once and sets the length of the wall and forward rays. Without an area
    // attack it is 0.
    radius = objBaseAttack ? objBaseAttack->radius : 0.0f;
}

void ObjBaseMove::OnDisable() {
    lastGroundId = 0;
    // A zero point means "no earlier ground" to Travel. The start calls don't reset it, so without
    // this a reused copy would measure its first slope from where its last flight ended.
    lastPoint = glm::vec2(0.0f);
}

// The hit is stored before StartMove, which passes its skill id to the explosion. The caller's
// facing is applied after StartMove, because that sets the owner's facing; 0 means keep the
// owner's. A record without steps leaves the object in place, still able to spin.
void ObjBaseMove::ObjStart(int objInstanceID, ColliderType colliderType, ObjMoveVelocitys objMoveVelocitys,
                           float tempForwardX) {
    hitSetting = objMoveVelocitys.hitSetting;
    StartMove(objInstanceID, colliderType);
    velocitySets.clear();
    // A copy back from its pool starts still, whatever it was doing when it went back.
    tempVelocitySet = VelocitySet{};
    moveTime = 0.0f;
    moveDur = 0.0f;
    exploded = false;
    if (tempForwardX != 0.0f) forwardX = tempForwardX;
    if (objMoveVelocitys.velocitySets.empty()) return;
    velocitySets.assign(objMoveVelocitys.velocitySets.begin(), objMoveVelocitys.velocitySets.end());
    StartVelocity();
}

void ObjBaseMove::StartMove(int objInstanceID, ColliderType colliderType) {
    auto* owner = PublicDataManager::FindController(objInstanceID);
    // Without an owner the origin, facing, mask and stop flag keep their earlier values, and
    // neither explosion nor weapon is started.
    if (!owner) return;
    forwardX = FacingOf(*owner);
    auto* motor = owner->GetMotor();
    // Taken once at the start; it sets how far down Travel looks for ground during the whole
    // flight.
    isStableOnGround = motor && motor->groundingStatus().isStableOnGround;
    parentObjId = objInstanceID;
    parentLayer = owner->gameObject().layer();
    targetMask = TargetMaskOf(parentLayer);
    originPoint = transform().position();
    originAngles = transform().localEulerAngles();
    // The negation mirrors the starting angles for an owner facing left. FollowSlope relies on it
    // and subtracts these angles to get the unmirrored ones back.
    if (forwardX < 0.0f) originAngles = -originAngles;
    isCollision = false;
    moveDur = 0.0f;
    lastGroundId = 0;
    if (auto* explosion = objExplosion.get()) {
        if (auto* ring = explosion->warnRing.get()) ring->SetActive(false);
        explosion->FindVelocitySets(objInstanceID, hitSetting.skillUniqueId);
    }
    if (auto* weapon = objWeaponMove.get()) weapon->ObjStart(objInstanceID, colliderType);
}

// Loads the next step that takes time or has a velocity. A step with neither is a jump back to the
// origin and is used up at once: with 1 s of flight, an empty step and 2 s of flight, the object
// flies, snaps back and flies again without losing a frame.
void ObjBaseMove::StartVelocity() {
    while (!velocitySets.empty()) {
        const VelocitySet step = velocitySets.front();
        velocitySets.pop_front();
        if (step.duration == 0.0f && step.velocity == glm::vec3(0.0f)) {
            transform().SetPosition(originPoint);
            continue;
        }
        tempVelocitySet = step;
        moveTime = step.duration;
        moveDur = 0.0f;
        return;
    }
    if (!PublicDataManager::FindController(parentObjId)) return;
    // Reached once no steps are left, so the explosion is armed anew from the end of the motion.
    if (auto* explosion = objExplosion.get()) explosion->FindVelocitySets(parentObjId, hitSetting.skillUniqueId);
}

// Spinning goes on even when the object has stopped or has no step. The step clock also runs on
// after a stop, so later steps are still used up, a jump to the origin still takes place and the
// explosion is still armed at the end. Only Travel is held back by the stop flag.
void ObjBaseMove::MoveAndRota() {
    const float deltaTime = engine::Time::deltaTime();
    Spin(deltaTime);
    // A zero `moveTime` means that no step is running.
    if (moveTime == 0.0f) return;
    if (collision == StopType::StayByEnemyOfX && !isCollision && StayByEnemyOfX()) return;
    moveDur += deltaTime;
    if (tempVelocitySet.velocity != glm::vec3(0.0f) && !isCollision) Travel(deltaTime);
    if (moveDur >= moveTime) {
        // Time beyond the step's end is dropped, not carried into the next step.
        moveDur = 0.0f;
        moveTime = 0.0f;
        StartVelocity();
    }
}

void ObjBaseMove::Spin(float deltaTime) {
    SpinBy(transform(), rotaTaret, rotateVector * deltaTime);
}

// Stops above or below an enemy in a clear line, at the enemy's x.
bool ObjBaseMove::StayByEnemyOfX() {
    // Up is tried before down. An obstacle between the object and the enemy rules out that
    // direction only, so the other one still gets its chance.
    const glm::vec3 at = transform().position();
    for (const glm::vec3 direction : {glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)}) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(at, direction, hit, kStayByEnemyRay, static_cast<std::uint32_t>(targetMask))) {
            continue;
        }
        const glm::vec3 enemy = hit.collider->transform().position();
        if (Tools::HasObstacle(at, enemy)) continue;
        transform().SetPosition({enemy.x, at.y, at.z});
        isCollision = true;
        return true;
    }
    return false;
}

// Moves one frame's step, mirrored on x by the facing. Slope and wall tests compare the ground
// under the object with `lastPoint`, so that may be replaced only after both have run. On the
// first frame over ground there is no earlier point and both are skipped.
void ObjBaseMove::Travel(float deltaTime) {
    const glm::vec3 velocity = tempVelocitySet.velocity;
    const glm::vec3 step = glm::vec3(velocity.x * forwardX, velocity.y, velocity.z) * deltaTime;
    if (step == glm::vec3(0.0f)) return;
    const glm::vec3 at = transform().position();
    engine::RaycastHit ground;
    // The ray starts 1 above the object, so it finds ground down to 4 below it if the owner stood
    // on the ground at the start, otherwise 1 below.
    const bool onGround = engine::Physics::Raycast(at + glm::vec3(0.0f, kProbeHeight, 0.0f), {0.0f, -1.0f, 0.0f},
                                                   ground, isStableOnGround ? 5.0f : 2.0f, GroundMask());
    const glm::vec2 point(ground.point.x, ground.point.y);
    if (onGround && lastPoint != glm::vec2(0.0f)) {
        FollowSlope(point);
        glm::vec3 wall;
        // Walls are looked for only in level flight; steps that rise or fall rely on the forward
        // ray further down.
        if (velocity.y == 0.0f && FindWall(point, wall)) {
            Stop(wall, true);
            lastPoint = point;
            lastGroundId = ground.collider ? ground.collider->GetInstanceID() : 0;
            // The step was worked out before Stop, so it is added to the position Stop chose and
            // keeps the old direction even after a rebound.
            transform().SetPosition(transform().position() + step);
            return;
        }
    }
    if (onGround) {
        lastPoint = point;
        lastGroundId = ground.collider ? ground.collider->GetInstanceID() : 0;
    }
    engine::RaycastHit ahead;
    const float stepLength = glm::length(step);
    // Dividing by the length is possible because a zero step returned earlier.
    if (engine::Physics::Raycast(transform().position(), step / stepLength, ahead, radius * 0.5f, GroundMask())) {
        Stop(ahead.point, false);
    }
    transform().SetPosition(transform().position() + step);
}

// Tilts a ground-hugging object to the slope between the last two probes. Moving right from (0, 0)
// to (1, 0.5) gives about 26.6 degrees, turned into 333.4; that is above 310, so it counts as
// gentle. With a z offset of 1 and facing 1 the object gets the starting z minus 333.4, the same
// as plus 26.6. Steep ground sets fixed angles instead.
void ObjBaseMove::FollowSlope(glm::vec2 point) {
    if (!horizontal) return;
    float slope = SlopeDegrees(lastPoint, point);
    if (point.x > lastPoint.x) slope = 360.0f - slope;
    // Two probes on one point give no slope: that counts as steep.
    const bool gentle =
        !std::isnan(slope) && (std::nearbyint(slope) < kSteepDegrees || std::nearbyint(slope) > 360.0f - kSteepDegrees);
    if (gentle) {
        transform().SetLocalEulerAngles(forwardX > 0.0f ? originAngles - rotaOffset * slope * forwardX
                                                        : rotaOffset * slope * forwardX - originAngles);
        return;
    }
    transform().SetLocalEulerAngles(isRebounded && forwardX <= 0.0f ? reboundAngles : originAngles);
}

// Tells a wall from a slope with two rays tilted along the ground's last rise: a short one from 1
// above the object and a long one from 0.5 above. The point is meaningful to the caller only when
// the result is true.
bool ObjBaseMove::FindWall(glm::vec2 point, glm::vec3& wallPoint) const {
    if (forwardX == 0.0f) return false;
    const glm::vec3 direction = glm::normalize(glm::vec3(forwardX > 0.0f ? 1.0f : -1.0f, point.y - lastPoint.y, 0.0f));
    const glm::vec3 at = transform().position();
    engine::RaycastHit near;
    if (!engine::Physics::Raycast(at + glm::vec3(0.0f, kProbeHeight, 0.0f), direction, near, radius * 0.25f,
                                  GroundMask())) {
        return false;
    }
    wallPoint = near.point;
    engine::RaycastHit far;
    if (!engine::Physics::Raycast(at + glm::vec3(0.0f, kWallProbeHeight, 0.0f), direction, far, kLongWallProbe,
                                  GroundMask())) {
        return true;
    }
    // Facing right, an upper hit no further away than the lower one means an upright or
    // overhanging face. If the face leans away, its steepness decides: hits at (2, 1) and (1.8,
    // 0.5) give about 68 degrees, a wall; (2, 1) and (1, 0.5) give about 27, a slope to follow.
    if (forwardX > 0.0f ? near.point.x <= far.point.x : near.point.x >= far.point.x) return true;
    const glm::vec2 a(near.point.x, near.point.y);
    const glm::vec2 b(far.point.x, far.point.y);
    return SlopeDegrees(a, b) > kSteepDegrees;
}

void ObjBaseMove::Stop(glm::vec3 point, bool fromWall) {
    // Set for every stop type; only a rebound takes it back, because it has to keep travelling.
    isCollision = true;
    const glm::vec3 at = transform().position();
    switch (collision) {
        case StopType::Stay:
        case StopType::Invalid:
            // A wall's point comes from a ray above the object, so only its x is used and the
            // height stays. The forward ray starts at the object itself, so its hit gives both x
            // and y. Depth is kept either way.
            transform().SetPosition(fromWall ? glm::vec3(point.x, at.y, at.z) : glm::vec3(point.x, point.y, at.z));
            if (collision == StopType::Invalid) {
                // Its hits end with it: its own copy of the hit and the area attack's.
                hitSetting.hitCount = 0;
                if (auto* attack = objBaseAttack.get()) attack->hitSetting.hitCount = 0;
            }
            break;
        case StopType::Explosive:
            HandleExplosive();
            break;
        case StopType::Rebound:
            isCollision = false;
            isRebounded = !isRebounded;
            // The object is moved back against its old heading, so this must come before
            // `forwardX` is flipped.
            transform().SetPosition(at + glm::vec3(forwardX > 0.0f ? -kReboundStep : kReboundStep, 0.0f, 0.0f));
            transform().SetLocalEulerAngles(forwardX > 0.0f ? originAngles : reboundAngles);
            lastGroundId = 0;
            forwardX = -forwardX;
            break;
        case StopType::StayByEnemy:
        case StopType::StayByEnemyOfX:
            // These types rest on enemies, not on ground. The flag alone ends the travel where it
            // is, and from then on no enemy can pull the object to its x.
            break;
    }
}

// Bursts through the explosion component, a pooled burst template or both, then sends the object
// back to its pool.
void ObjBaseMove::HandleExplosive() {
    if (exploded) return;
    auto* explosion = objExplosion.get();
    engine::Object* burstTemplate = nullptr;
    engine::Pool* burstPool = PoolOf(explosiveTemplate, burstTemplate);
    // With nothing to burst, `exploded` stays unset and the object is not sent back from here.
    if (!explosion && !burstPool) return;
    // One burst per start: the area attack asks again on every frame it overlaps something.
    exploded = true;
    const std::string name = SpawnTools::GetRealTemplateName(gameObject());
    if (explosion) {
        explosion->Explosion();
        SpawnTools::DeSpawn(name, gameObject(), explosion->explosionEndTime);
    }
    if (burstPool) {
        if (engine::Object* burst = burstPool->Spawn(transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
            burst->transform().SetLocalScale(glm::vec3(1.0f));
            burstPool->Despawn(*burst, kBurstSeconds);
        }
        // With an explosion component the return is already scheduled after `explosionEndTime`, so
        // this shorter one applies only without it.
        if (!explosion) SpawnTools::DeSpawn(name, gameObject(), kBurstOnlyReturn);
    }
}

// The first victim wins: the object takes its x, and the flag makes later reports do nothing.
void ObjBaseMove::SetCollision(glm::vec3 enemyPosition) {
    if (collision != StopType::StayByEnemy || isCollision) return;
    const glm::vec3 at = transform().position();
    transform().SetPosition({enemyPosition.x, at.y, at.z});
    isCollision = true;
}

// ---- Emitter

void ObjSpawn::ObjStart(int newObjInstanceID, ColliderType, ObjMoveVelocitys objData, float forwardFactor) {
    objInstanceID = newObjInstanceID;
    hitSetting = objData.hitSetting;
    const auto* owner = PublicDataManager::FindController(objInstanceID);
    // The caller's factor counts only when the owner can't be found.
    const float facing = owner ? FacingOf(*owner) : forwardFactor;
    tempIsFollow = isFollow && facing < 0.0f;
    // Children get facing 1, which overrides the owner's facing in the mover. Mirroring is already
    // in their angles, and a second flip on x would undo it.
    tempForwardX = 1.0f;
    spawnIndex = 0;
    lastTriggerIndex = 0;
    allowSpawn = true;
    // Every template gets at least one child: a count of 1 with 3 templates gives 3. A count of 5
    // with 3 templates gives 5, the last two from the first template.
    tempSpawnCount = std::max(spawnCount, static_cast<int>(templates.size()));
    aliveTime = 0.0f;
}

void ObjSpawn::Update() {
    if (!allowSpawn) return;
    aliveTime += engine::Time::deltaTime();
    Spawn();
}

void ObjSpawn::OnDisable() {
    objInstanceID = 0;
    tempIsFollow = false;
    spawnIndex = 0;
    lastTriggerIndex = 0;
    tempSpawnCount = 0;
    // A reused copy emits nothing until ObjStart sets this again.
    allowSpawn = false;
    aliveTime = 0.0f;
}

// Adds up the due times from zero on each call, including those of children already spawned.
// Intervals {1, 0.5} with three children give 1, 1.5 and 2.5, the third interval falling back to
// the first. A long frame can spawn several children at once.
void ObjSpawn::Spawn() {
    if (templates.empty()) return;
    float due = 0.0f;
    for (int i = 0; i < tempSpawnCount; ++i) {
        due += EntryOf(intervals, i, 0.0f);
        if (i < spawnIndex) continue;
        // The marker leads its child by its own lifetime: due at 1 with a lifetime of 0.4, it
        // appears just after 0.6. The loop ends at the first child not yet due, so a marker can't
        // appear before the earlier children have spawned.
        if (aliveTime > due - triggerInfo.triggerEndTime && !triggerInfo.triggerTemplate.empty() &&
            i >= lastTriggerIndex) {
            SpawnMarker();
        }
        if (aliveTime < due) break;
        SpawnChild(i);
        // Counts even when the spawn failed, so a missing template costs one child and does not
        // block the rest.
        ++spawnIndex;
    }
}

void ObjSpawn::SpawnMarker() {
    engine::Object* prototype = nullptr;
    engine::Pool* pool = PoolOf(triggerInfo.triggerTemplate, prototype);
    // Advanced before anything can fail, so a marker that can't be made is not tried again each
    // frame.
    ++lastTriggerIndex;
    if (!pool) return;
    engine::Object* marker = pool->Spawn(transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!marker) return;
    marker->transform().SetLocalScale(triggerInfo.triggerScale * transform().localScale());
    if (triggerInfo.triggerEndTime > 0.0f) pool->Despawn(*marker, triggerInfo.triggerEndTime);
}

// Keeps two sets of angles: `angles` steers the flight, `childAngles` turns the visible object.
// The second falls back to the first when its array is empty, and only the flight angles are
// negated for mirroring; the arrays for the visible turn are taken as written.
void ObjSpawn::SpawnChild(int index) {
    engine::Object* prototype = nullptr;
    engine::Pool* pool = PoolOf(EntryOf(templates, index, engine::TemplateRef{}), prototype);
    if (!pool) return;
    glm::vec3 angles = EntryOf(rotas, index, glm::vec3(0.0f));
    if (tempIsFollow) angles = -angles;
    const auto& own = tempIsFollow ? childFollowRotas : childRotas;
    const glm::vec3 childAngles = EntryOf(own, index, angles);
    const glm::vec3 at = transform().position() + EntryOf(offsets, index, glm::vec3(0.0f));
    engine::Object* child = pool->Spawn(at, engine::EulerToQuat(childAngles));
    if (!child) return;
    child->transform().SetLocalScale(EntryOf(scales, index, glm::vec3(1.0f)));
    const float life = EntryOf(endTimes, index, 1.0f);
    // A life of 0 or less schedules no return.
    if (life > 0.0f) pool->Despawn(*child, life);
    const auto movers = child->GetComponents<MyObj>();
    if (movers.empty()) return;
    ObjMoveVelocitys record;
    record.velocitySets =
        GetVelocitySets(angles, life, EntryOf(speeds, index, 0.0f)).value_or(std::vector<VelocitySet>{});
    record.hitSetting = hitSetting;
    // Children are started even without velocity, since they still need the owner and the hit.
    // ColliderType::None keeps a child's weapon component from borrowing a trigger.
    for (auto* mover : movers)
        mover->ObjStart(objInstanceID, ColliderType::None, record, tempForwardX);
}

std::optional<std::vector<VelocitySet>> ObjSpawn::GetVelocitySets(glm::vec3 roat, float dur, float speed) const {
    const glm::vec3 velocity =
        mf == MotionFactor::Time ? GetVelocityByTime(roat, speed) : GetVelocityBySpeed(roat, speed);
    if (velocity == glm::vec3(0.0f)) return std::nullopt;
    return std::vector<VelocitySet>{{dur, velocity}};
}

// Negating 45 for mirroring gives -45, which becomes 315 here. Unmirrored negative angles stay
// negative, and both velocity methods answer them with no motion.
float ObjSpawn::VelocityAngle(glm::vec3 roat) const {
    return tempIsFollow && roat.z < 0.0f ? roat.z + 360.0f : roat.z;
}

// Angle 0 points down, 90 right, 180 up and 270 left, and the speed is the full length of the
// velocity: 30 degrees at speed 10 gives (5, -8.66). The four axis directions are returned
// directly, which keeps rounding residue out of the other component.
glm::vec3 ObjSpawn::GetVelocityBySpeed(glm::vec3 roat, float speed) const {
    const float z = VelocityAngle(roat);
    if (z < 0.0f || z > 360.0f) return glm::vec3(0.0f);
    if (z == 0.0f || z == 360.0f) return {0.0f, -speed, 0.0f};
    if (z == 90.0f) return {speed, 0.0f, 0.0f};
    if (z == 180.0f) return {0.0f, speed, 0.0f};
    if (z == 270.0f) return {-speed, 0.0f, 0.0f};
    const float radians = Tools::AngleToRadian(z);
    return {speed * std::sin(radians), -speed * std::cos(radians), 0.0f};
}

// Keeps full speed along one axis instead of along the path, so children in the same quarter cover
// equal distance on that axis in equal time. At speed 10, 30 degrees gives (5.77, -10) and 120
// degrees gives (10, 5.77).
glm::vec3 ObjSpawn::GetVelocityByTime(glm::vec3 roat, float speed) const {
    const float z = VelocityAngle(roat);
    if (z < 0.0f || z > 360.0f) return glm::vec3(0.0f);
    if (z == 0.0f || z == 360.0f) return {0.0f, -speed, 0.0f};
    if (z == 90.0f) return {speed, 0.0f, 0.0f};
    if (z == 180.0f) return {0.0f, speed, 0.0f};
    if (z == 270.0f) return {-speed, 0.0f, 0.0f};
    // The remainder is measured from the axis that opens the quarter, the one that keeps full
    // speed. Towards the quarter's end the side speed grows steeply: at 89 degrees it is about 57
    // times the speed.
    const float side = speed * std::tan(Tools::AngleToRadian(std::fmod(z, 90.0f)));
    if (z < 90.0f) return {side, -speed, 0.0f};
    if (z < 180.0f) return {speed, side, 0.0f};
    if (z < 270.0f) return {-side, speed, 0.0f};
    return {-speed, -side, 0.0f};
}

// ---- Borrowed weapon

void ObjWeaponMove::ObjStart(int objInstanceID, ColliderType colliderType) {
    // Nothing is borrowed unless the owner, its trigger of this type and the registry are all
    // found; Update and OnDisable then do nothing.
    if (colliderType == ColliderType::None) return;
    auto* owner = PublicDataManager::FindController(objInstanceID);
    auto* collisions = owner ? owner->collisionManager.get() : nullptr;
    BaseTrigger* trigger = collisions ? collisions->GetBaseTriggerByType(colliderType) : nullptr;
    auto* registry = PublicDataManager::Instance;
    if (!trigger || !registry) return;
    engine::Transform& held = trigger->transform();
    trigger->gameObject().SetParent(&registry->gameObject(), true);
    // A zero scale means that the trigger keeps its own.
    if (scale != glm::vec3(0.0f)) held.SetLocalScale(scale);
    held.SetLocalEulerAngles(rota);
    PublicDataManager::AddObjWeaponMove(&held, this);
    weaponTrigger = trigger;
}

void ObjWeaponMove::Update() {
    auto* trigger = weaponTrigger.get();
    if (!trigger) return;
    SpinBy(trigger->transform(), rotaTaret, rotateVector * engine::Time::deltaTime());
    // The trigger hangs under the registry, not under this object, so its place must be copied
    // every frame.
    trigger->transform().SetPosition(transform().position());
}

// Gives the trigger back and removes its registry entry, undoing ObjStart. Clearing the handle
// last makes a second disable harmless and stops Update from moving a trigger the owner has back.
void ObjWeaponMove::OnDisable() {
    auto* trigger = weaponTrigger.get();
    if (!trigger) return;
    trigger->GoToParent();
    PublicDataManager::DelObjWeaponMove(&trigger->transform());
    weaponTrigger = nullptr;
}

// ---- Homing missile

glm::vec3 ObjMissile::WantedDirection() const {
    const auto* target = Target.get();
    // Without a target it keeps its heading until its life is over.
    if (!target) return transform().forward();
    // With a target, the missile first climbs straight up for this period before it homes in.
    if (lifeTime < AccelerationPeriod) return {0.0f, 1.0f, 0.0f};
    const glm::vec3 towards = target->transform().position() - transform().position();
    const float length = glm::length(towards);
    // A zero vector tells Update to leave the heading alone, since so short a distance gives no
    // usable direction.
    return length < kNearlyThere ? glm::vec3(0.0f) : towards / length;
}

void ObjMissile::Update() {
    if (exploded_) return;
    const float deltaTime = engine::Time::deltaTime();
    lifeTime += deltaTime;
    if (lifeTime > MaximumLifeTime) {
        Explode();
        return;
    }
    const glm::vec3 wanted = WantedDirection();
    const glm::vec3 forward = transform().forward();
    // A missile at rest can't turn; its speed is a factor of the divisor below.
    if (wanted != glm::vec3(0.0f) && CurrentVelocity > 0.0f) {
        // Rounding can push the dot product just past 1, where acos gives no number, hence the
        // clamp.
        const float angle = Tools::RadianToAngle(std::acos(std::clamp(glm::dot(forward, wanted), -1.0f, 1.0f)));
        // The turning rate grows with speed: at 15 of 30 and a limit of 120 it is 60 degrees per
        // second, so a 90 degree turn takes 1.5 s and a 0.03 s frame covers 1.8 degrees of it.
        const float turnTime = angle / (MaximumRotationSpeed * CurrentVelocity / MaximumVelocity);
        glm::vec3 heading = wanted;
        const glm::vec3 axis = glm::cross(forward, wanted);
        // Parallel or opposite directions have no cross product to turn about, so then, as with a
        // tiny angle, the heading jumps straight to the wanted one.
        if (turnTime >= kLeastTurnTime && glm::length(axis) > kNearlyThere) {
            // Part of the way round the great circle from the heading to the wanted direction.
            const float share = std::min(deltaTime / turnTime, 1.0f);
            heading =
                glm::normalize(glm::angleAxis(Tools::AngleToRadian(angle) * share, glm::normalize(axis)) * forward);
        }
        transform().LookAt(transform().position() + heading);
    }
    // Tested before adding, so the speed can end up to one frame's gain above the maximum.
    if (CurrentVelocity < MaximumVelocity) CurrentVelocity += deltaTime * AcceleratedVeocity;
    transform().Translate(transform().forward() * CurrentVelocity * deltaTime);
    if (const auto* target = Target.get();
        target && glm::distance(target->transform().position(), transform().position()) < kArrivalDistance) {
        Explode();
    }
}

// Reached by age, arrival or contact. The flag is set first, so whichever comes first makes the
// only burst and Update stops moving the missile.
void ObjMissile::Explode() {
    if (exploded_) return;
    exploded_ = true;
    for (auto* collider : gameObject().GetComponents<engine::Collider>())
        collider->SetEnabled(false);
    for (const auto& effect : MissileEffects) {
        if (auto* emitter = effect.get()) emitter->Stop();
    }
    if (auto* renderer = MissileRenderer.get()) renderer->SetActive(false);
    if (!ExplosionTemplates.empty()) {
        const auto& chosen =
            ExplosionTemplates[static_cast<std::size_t>(Tools::Random(static_cast<int>(ExplosionTemplates.size())))];
        // A template that resolves to nothing skips the burst, but the missile is still removed.
        if (const auto burst = chosen.Get()) {
            const glm::vec3 turn(static_cast<float>(Tools::Random(360)), static_cast<float>(Tools::Random(360)),
                                 static_cast<float>(Tools::Random(360)));
            if (engine::Object* made = burst->Instantiate()) {
                made->transform().SetPositionAndRotation(transform().position(), engine::EulerToQuat(turn));
            }
        }
    }
    StartRoutine(RemoveLater());
}

// The hidden missile stays for a few seconds after its emitters are stopped, then is destroyed,
// not returned to a pool.
engine::Routine ObjMissile::RemoveLater() {
    co_await engine::Seconds(kRemainsSeconds);
    engine::Destroy(&gameObject());
}
