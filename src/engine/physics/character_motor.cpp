/*
 * Moves a capsule-shaped character by shape casts instead of forces. Simulate runs one step: it
 * carries the character with its ground, probes and snaps to the ground, asks the controller for
 * rotation and velocity, slides the capsule through the world and pushes it out of overlaps. What
 * the step learned stays in grounding_, rest_ and carrier_, and transform versions tell the next
 * step or query whether that still holds. The controller is optional; without one, slope limits
 * and baseVelocity alone drive the motion.
 */
#include "engine/physics/character_motor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

namespace {

// The capsule moves a little thinner than it is, so that sliding along the ground never meets the ground.
constexpr float kSkin = 0.01f;
// Ground probes start this far above the feet, so that feet exactly on a surface still find it.
constexpr float kProbeLift = 0.05f;
// Penetrations shallower than this are contact, not overlap.
constexpr float kOverlapTolerance = 2e-3f;
// Lengths at or below this count as zero, so they are not divided by or normalized.
constexpr float kTiny = 1e-6f;
// Gaps to the ground below this are contact: snapping across them would only shake the pose.
constexpr float kSnapTolerance = 1e-3f;

glm::vec3 Up(glm::quat turn) {
    return turn * glm::vec3(0.0f, 1.0f, 0.0f);
}

// Expects n to have unit length. For v = (3, -2, 0) and n = (0, 1, 0) the result is (3, 0, 0).
glm::vec3 WithoutAlong(glm::vec3 v, glm::vec3 n) {
    return v - n * glm::dot(v, n);
}

}  // namespace

// Settings and baseVelocity carry over, while the grounding report, rest record and carrier do
// not, since they describe where the other character stands. A new setting has to be added to this
// list or copies will silently get its default.
CharacterMotor::CharacterMotor(const CharacterMotor& other)
    : ComponentBase<CharacterMotor>(other),
      maxStableSlopeDegrees(other.maxStableSlopeDegrees),
      groundProbeDistance(other.groundProbeDistance),
      groundSnapDistance(other.groundSnapDistance),
      maxMoveIterations(other.maxMoveIterations),
      collidableLayers(other.collidableLayers),
      useMatrixLayers(other.useMatrixLayers),
      followMovingGround(other.followMovingGround),
      baseVelocity(other.baseVelocity),
      solveMovement_(other.solveMovement_) {}

void CharacterMotor::OnEnable() {
    PhysicsWorld::Of(gameObject().world()).AddMotor(*this);
    // The world may have changed while the motor was off, so the next grounding query must not
    // trust the old report.
    probed_ = false;
}

void CharacterMotor::OnDisable() {
    PhysicsWorld::Of(gameObject().world()).RemoveMotor(*this);
}

CapsuleCollider* CharacterMotor::Capsule() const {
    return GetComponent<CapsuleCollider>();
}

PhysicsWorld* CharacterMotor::Physics() const {
    return &PhysicsWorld::Of(gameObject().world());
}

glm::vec3 CharacterMotor::position() const {
    return transform().position();
}

glm::quat CharacterMotor::rotation() const {
    return transform().rotation();
}

glm::vec3 CharacterMotor::CharacterUp() const {
    return transform().up();
}

glm::vec3 CharacterMotor::CharacterForward() const {
    return transform().forward();
}

glm::vec3 CharacterMotor::CharacterRight() const {
    return transform().right();
}

// This is the collider's own field, before the transform's scale; the casts use ScaledRadius
// instead.
float CharacterMotor::capsuleRadius() const {
    const CapsuleCollider* capsule = Capsule();
    return capsule ? capsule->radius : 0.0f;
}

float CharacterMotor::capsuleHeight() const {
    const CapsuleCollider* capsule = Capsule();
    return capsule ? capsule->height : 0.0f;
}

std::uint32_t CharacterMotor::CollidableLayers() const {
    if (!useMatrixLayers) return collidableLayers;
    return Physics()->collision().CollisionMask(gameObject().layer());
}

void CharacterMotor::SetPosition(glm::vec3 position) {
    transform().SetPosition(position);
}

void CharacterMotor::SetRotation(glm::quat rotation) {
    transform().SetRotation(rotation);
}

void CharacterMotor::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    transform().SetPositionAndRotation(position, rotation);
}

// The sizes are in the collider's local units and are scaled later by the transform. The center's
// x and z are reset to zero. The fields are written directly, so the physics world has to be told
// that they changed.
void CharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
    CapsuleCollider* capsule = Capsule();
    if (!capsule) return;
    capsule->radius = radius;
    capsule->height = height;
    capsule->center = {0.0f, yOffset, 0.0f};
    Physics()->MarkFieldsChanged();
}

// A shorter request does not cut a longer one that is still running. The emptied report is marked
// as current for this pose, so a query right after it sees the character off the ground instead of
// probing and finding the same ground again.
void CharacterMotor::ForceUnground(float seconds) {
    ungroundTime_ = std::max(ungroundTime_, seconds);
    grounding_ = {};
    probed_ = true;
    probedVersion_ = transform().version();
}

// Tilts a direction onto a surface without turning its heading as seen along the character's up.
// With up (0, 1, 0), direction (1, 0, 0) and normal (-0.71, 0.71, 0), right is (0, 0, 1) and the
// tangent is (0.71, 0.71, 0), straight up the slope. A direction parallel to up has no heading and
// gives zero.
glm::vec3 CharacterMotor::GetDirectionTangentToSurface(glm::vec3 direction, glm::vec3 surfaceNormal) const {
    const glm::vec3 right = glm::cross(direction, CharacterUp());
    const glm::vec3 tangent = glm::cross(surfaceNormal, right);
    const float length = glm::length(tangent);
    return length > kTiny ? tangent / length : glm::vec3(0.0f);
}

glm::vec3 CharacterMotor::GetVelocityForMovePosition(glm::vec3 from, glm::vec3 to, float deltaTime) {
    return deltaTime > 0.0f ? (to - from) / deltaTime : glm::vec3(0.0f);
}

// Needs a capsule: the pointer is not checked here, so public entry points test Capsule() first.
// The larger horizontal scale is used because a capsule's cross-section stays round.
float CharacterMotor::ScaledRadius() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    return Capsule()->radius * std::max(scale.x, scale.z);
}

void CharacterMotor::CapsuleEnds(glm::vec3 at, glm::quat turn, glm::vec3& bottom, glm::vec3& top) const {
    const CapsuleCollider* capsule = Capsule();
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    const float radius = ScaledRadius();
    // The ends are the centers of the two cap spheres. Height 2 and radius 0.5 at scale 1 put them
    // 0.5 above and below the center; a height under two radii gives 0, and the capsule becomes a
    // sphere.
    const float half = std::max(0.0f, capsule->height * scale.y * 0.5f - radius);
    const glm::vec3 center = at + turn * (capsule->center * scale);
    const glm::vec3 up = Up(turn);
    bottom = center - up * half;
    top = center + up * half;
}

// Leaves out the character's own body, triggers and bodies without a collider; with the callback
// on, the controller can also let the character pass through a collider. Query options hold a
// pointer to the filter, so callers keep it in a local that outlives the query.
physics::BodyFilter CharacterMotor::SolidFilter(bool withCallback) {
    PhysicsWorld* physics = Physics();
    const physics::BodyId own = Capsule()->bodyId();
    return [this, physics, own, withCallback](physics::BodyId id) {
        if (id == own) return false;
        Collider* collider = physics->ColliderOf(id);
        if (!collider || collider->isTrigger) return false;
        return !withCallback || !controller_ || controller_->IsColliderSolid(*collider);
    };
}

// The slope limit gives the first answer and the controller may overrule it. At a limit of 60
// degrees the cosine is 0.5, so a normal whose dot product with up is 0.5 or more counts as
// stable.
bool CharacterMotor::Stable(Collider& collider, const MotorHit& hit, glm::vec3 at, glm::quat turn) {
    HitStability stability;
    stability.isStable = glm::dot(hit.normal, Up(turn)) >= std::cos(glm::radians(maxStableSlopeDegrees));
    if (controller_) controller_->ProcessHitStability(collider, hit, at, turn, stability);
    return stability.isStable;
}

std::optional<physics::RayHit> CharacterMotor::FindGround(glm::vec3 at, glm::quat turn, float reach) {
    const physics::BodyFilter filter = SolidFilter(true);
    const physics::QueryOptions options{CollidableLayers(), Triggers::Ignore, &filter};
    const glm::vec3 up = Up(turn);
    const float radius = ScaledRadius();
    const auto& world = Physics()->collision();
    // The sphere starts with its lowest point kProbeLift above the feet, and the ray below starts
    // at that same height. Either distance therefore includes the lift, which Report subtracts. If
    // the ray finds nothing, a too steep sphere hit is still returned, so ground can be found
    // without being stable.
    auto hit = world.SphereCast(at + up * (radius + kProbeLift), radius, -up, kProbeLift + reach, options);
    if (!hit || glm::dot(hit->normal, up) < std::cos(glm::radians(maxStableSlopeDegrees))) {
        // An edge under the sphere: the surface straight below the feet decides, when there is one.
        if (auto ray = world.Raycast(at + up * kProbeLift, -up, kProbeLift + reach, options)) hit = ray;
    }
    return hit;
}

GroundingReport CharacterMotor::Report(const std::optional<physics::RayHit>& hit, glm::vec3 at, glm::quat turn,
                                       bool withCallbacks) {
    GroundingReport report;
    if (!hit) return report;
    Collider* collider = Physics()->ColliderOf(hit->body);
    if (!collider) return report;
    // A hit at 0.07 means a gap of 0.02 below the feet. Feet slightly sunk into the ground would
    // give a negative gap, which is clamped to 0.
    const MotorHit ground{hit->point, hit->normal, std::max(0.0f, hit->distance - kProbeLift)};
    report.foundAnyGround = true;
    report.groundNormal = hit->normal;
    report.groundPoint = hit->point;
    report.groundDistance = ground.distance;
    report.groundCollider = collider;
    // A plain status query judges by slope alone, so reading the status does not fire the
    // controller's hit callbacks outside a step.
    if (!withCallbacks) {
        report.isStableOnGround = glm::dot(hit->normal, Up(turn)) >= std::cos(glm::radians(maxStableSlopeDegrees));
        return report;
    }
    HitStability stability;
    stability.isStable = Stable(*collider, ground, at, turn);
    if (controller_) controller_->OnGroundHit(*collider, ground, stability);
    report.isStableOnGround = stability.isStable;
    return report;
}

const GroundingReport& CharacterMotor::groundingStatus() {
    // The report holds a raw collider pointer. Once the handle shows that the collider is gone,
    // the report must not be served from the cache.
    if (grounding_.groundCollider && !groundHandle_) probed_ = false;
    if (!Capsule() || !isActiveAndEnabled()) {
        if (!probed_) grounding_ = {};
        return grounding_;
    }
    // The cached report holds while the transform's version is unchanged, so repeated queries at
    // one pose cost no cast.
    if (probed_ && probedVersion_ == transform().version()) return grounding_;
    if (MustUnground()) return grounding_;
    Physics()->Sync();
    const float reach = grounding_.isStableOnGround ? groundSnapDistance : groundProbeDistance;
    grounding_ = Report(FindGround(position(), rotation(), reach), position(), rotation(), false);
    groundHandle_ = Handle<Collider>(grounding_.groundCollider);
    probed_ = true;
    probedVersion_ = transform().version();
    return grounding_;
}

// Returns the end position without writing the transform. The velocity is changed in place: parts
// that run into surfaces are removed, so they do not build up in baseVelocity over later steps.
// Motion still left when maxMoveIterations runs out is dropped.
glm::vec3 CharacterMotor::Move(glm::vec3 from, glm::quat turn, glm::vec3& velocity, float deltaTime) {
    if (!solveMovement_) return from + velocity * deltaTime;
    PhysicsWorld* physics = Physics();
    const physics::BodyFilter filter = SolidFilter(true);
    const physics::QueryOptions options{CollidableLayers(), Triggers::Ignore, &filter};
    const glm::vec3 up = Up(turn);
    const float radius = ScaledRadius();
    glm::vec3 at = from;
    glm::vec3 remaining = velocity * deltaTime;
    if (grounding_.isStableOnGround && !MustUnground()) {
        // Standing: the ground is not dug into.
        const glm::vec3 n = grounding_.groundNormal;
        if (glm::dot(remaining, n) < 0.0f) remaining = WithoutAlong(remaining, n);
        if (glm::dot(velocity, n) < 0.0f) velocity = WithoutAlong(velocity, n);
    }
    for (int i = 0; i < maxMoveIterations; ++i) {
        const float distance = glm::length(remaining);
        if (distance <= kTiny) break;
        const glm::vec3 direction = remaining / distance;
        glm::vec3 bottom, top;
        CapsuleEnds(at, turn, bottom, top);
        // The cast capsule is thinner by kSkin and looks kSkin further ahead, and travel then
        // stops that much short of the hit. With 0.5 to go and a hit at 0.31, the character moves
        // 0.30 and has 0.20 left to slide.
        const auto hit =
            physics->collision().CapsuleCast(bottom, top, radius - kSkin, direction, distance + kSkin, options);
        Collider* collider = hit ? physics->ColliderOf(hit->body) : nullptr;
        // A surface the motion runs along or away from does not block it, so the rest of the way
        // is taken at once.
        if (!hit || !collider || glm::dot(hit->normal, direction) >= 0.0f) {
            at += remaining;
            break;
        }
        const float travel = std::clamp(hit->distance - kSkin, 0.0f, distance);
        at += direction * travel;
        const MotorHit contact{hit->point, hit->normal, hit->distance};
        HitStability stability;
        stability.isStable = Stable(*collider, contact, at, turn);
        if (controller_) controller_->OnMovementHit(*collider, contact, stability);
        // Slide along what was met; a wall is treated as upright, so it is never climbed.
        glm::vec3 n = hit->normal;
        // With a steep normal (0.8, 0.6, 0) and motion (-1, 0, 0), sliding on the real normal
        // would give (-0.36, 0.48, 0), which climbs. The flattened normal (1, 0, 0) leaves
        // nothing. A flat ceiling has no horizontal part, so its normal is kept and still stops
        // upward motion.
        if (!stability.isStable) {
            const glm::vec3 flat = WithoutAlong(n, up);
            if (glm::length(flat) > kTiny) n = glm::normalize(flat);
        }
        remaining = direction * (distance - travel);
        if (glm::dot(remaining, n) < 0.0f) remaining = WithoutAlong(remaining, n);
        if (glm::dot(velocity, n) < 0.0f) velocity = WithoutAlong(velocity, n);
    }
    return at;
}

glm::vec3 CharacterMotor::PushOut(glm::vec3 at, glm::quat turn) {
    PhysicsWorld* physics = Physics();
    const physics::BodyFilter filter = SolidFilter(true);
    glm::vec3 bottom, top;
    CapsuleEnds(at, turn, bottom, top);
    const float radius = ScaledRadius();
    // The penetrations are measured once, at the pose passed in, and are not measured again as at
    // shifts.
    for (const auto& p : physics->collision().CapsulePenetrations(bottom, top, radius,
                                                                  {CollidableLayers(), Triggers::Ignore, &filter})) {
        if (p.depth <= kOverlapTolerance) continue;
        Collider* collider = physics->ColliderOf(p.body);
        if (!collider) continue;
        at += p.normal * p.depth;
        if (controller_) controller_->OnOverlapDetected(*collider);
    }
    return at;
}

// The order matters: grounding comes before the controller's callbacks so that they see this
// step's ground and the snapped pose, and rotation comes before velocity so that the move uses the
// new turn.
void CharacterMotor::Simulate(float deltaTime) {
    if (!Capsule()) {
        // The flag keeps a motor without a capsule from logging the same error at each step.
        if (!missingCapsuleLogged_) Log::Error("CharacterMotor on [{0}] needs a CapsuleCollider", gameObject().name());
        missingCapsuleLogged_ = true;
        return;
    }
    PhysicsWorld* physics = Physics();
    physics->SyncForMotor();
    Transform& t = transform();
    if (ungroundTime_ > 0.0f) ungroundTime_ = std::max(0.0f, ungroundTime_ - deltaTime);
    if (controller_) controller_->BeforeMotorUpdate(deltaTime);
    // The controller may just have moved objects, so poses are synced again before the world's
    // revision is compared and the ground is probed.
    physics->SyncPoses();
    // A character at rest in an unchanged world stands on what it stood on: the probe is not cast again.
    const bool atRest =
        rest_.valid && rest_.revision == physics->collision().revision() && rest_.version == t.version();
    // Left where its last step put it: its gap to the ground then still counts as its own.
    const bool undisturbed = rest_.valid && rest_.version == t.version();
    // Both flags above are taken first, because carrying writes the transform and would make an
    // undisturbed character look moved.
    CarryWithGround(t);
    // Whatever moved the transform since the last step (a tween, a placement), the step starts from there.
    glm::vec3 at = t.position();
    glm::quat turn = t.rotation();
    // The reach depends on the previous step's report, which is replaced further down: a standing
    // character looks as far as it may snap, others as far as the plain probe distance.
    const float reach = grounding_.isStableOnGround ? groundSnapDistance : groundProbeDistance;
    std::optional<physics::RayHit> hit;
    if (!MustUnground()) {
        // A hit measures the gap below the pose it was cast from, and only there may it stand in for a new probe.
        const bool sameProbe = rest_.groundFrom == at && rest_.groundTurn == turn;
        const bool reuse =
            atRest && sameProbe && grounding_.isStableOnGround && rest_.ground && SolidFilter(true)(rest_.ground->body);
        hit = reuse ? rest_.ground : FindGround(at, turn, reach);
    }
    // The pose stored with the hit is the one before snapping. After a snap the next step starts
    // elsewhere, so the hit is not reused and the gap is measured anew.
    rest_.ground = hit;
    rest_.groundFrom = at;
    rest_.groundTurn = turn;
    grounding_ = Report(hit, at, turn, true);
    groundHandle_ = Handle<Collider>(grounding_.groundCollider);
    const float snap = grounding_.isStableOnGround ? SnapDepth(undisturbed) : 0.0f;
    if (snap > 0.0f) at -= Up(turn) * snap;
    const glm::vec3 grounded = at;
    if (at != t.position()) t.SetPosition(at);
    probed_ = true;
    probedVersion_ = t.version();
    if (controller_) controller_->AfterGrounding(deltaTime);
    if (controller_) controller_->UpdateRotation(turn, deltaTime);
    glm::vec3 velocity = baseVelocity;
    if (controller_) controller_->UpdateVelocity(velocity, deltaTime);
    // Moving starts from the transform instead of at, so a position set by the controller in the
    // callbacks above is respected.
    at = Move(t.position(), turn, velocity, deltaTime);
    baseVelocity = velocity;
    const bool moved = at != t.position() || turn != t.rotation();
    // A character that was at rest and did not move cannot have gained an overlap, so the query is
    // skipped.
    if (solveMovement_ && (moved || !atRest)) at = PushOut(at, turn);
    if (at != t.position() || turn != t.rotation()) t.SetPositionAndRotation(at, turn);
    // The report now holds for the pose before the move; a moved character is probed again when asked.
    physics->SyncPoses();
    rest_.stable = grounding_.isStableOnGround;
    // The gap left under the feet is the measured distance, less the snap, plus any rise along up.
    // A distance of 0.02 that was snapped away and a climb of 0.1 leave 0.1, which SnapDepth then
    // treats as the character's own height.
    rest_.gap =
        rest_.stable ? std::max(0.0f, grounding_.groundDistance - snap + glm::dot(at - grounded, Up(turn))) : 0.0f;
    rest_.valid = true;
    // Revision and version are read after the last sync, so the motor's own move is not mistaken
    // for an outside change. A move made in AfterMotorUpdate comes later and does count as one.
    rest_.revision = physics->collision().revision();
    rest_.version = t.version();
    RememberGround();
    if (controller_) controller_->AfterMotorUpdate(deltaTime);
}

float CharacterMotor::SnapDepth(bool undisturbed) const {
    // The snap follows ground that fell away or was just reached. Height the character's own last step gained (a
    // climber lifted onto a ladder, a body knocked up) is its own, and it is not pulled back down for it.
    const float ownGap = undisturbed && rest_.stable ? rest_.gap : 0.0f;
    // With an own gap of 0.1 and ground now 0.15 below, the depth is 0.05: just the part by which
    // the ground fell away. If the ground stayed put, the depth is 0 and no snap happens.
    const float depth = grounding_.groundDistance - ownGap;
    return depth > kSnapTolerance ? depth : 0.0f;
}

// Runs at the end of a step, so the next one can measure how far the ground has moved since.
// Without stable ground the carrier is emptied and nothing is carried.
void CharacterMotor::RememberGround() {
    Collider* ground = grounding_.isStableOnGround ? groundHandle_.get() : nullptr;
    carrier_ = Handle<Collider>(ground);
    if (ground) carrierAt_ = ground->transform().position();
}

void CharacterMotor::CarryWithGround(Transform& t) {
    // A character standing on something that moved since the last step (a lift, a moving platform) moves with it.
    // A character placed anywhere since (a teleport, a tween) is where it was put.
    Collider* ground = carrier_.get();
    if (!followMovingGround || !ground || MustUnground() || !rest_.valid || t.version() != rest_.version) return;
    // Only the ground's change of position is followed, not its rotation. A lift that went from
    // height 1 to 1.1 raises the character by 0.1.
    const glm::vec3 delta = ground->transform().position() - carrierAt_;
    if (delta == glm::vec3(0.0f)) return;
    t.SetPosition(t.position() + delta);
    carrierAt_ = ground->transform().position();
    Physics()->SyncPoses();
}

// Tests the capsule at a given pose without moving the character. The caller's mask and trigger
// choice apply here, not the motor's layers or the controller's solidity check. Without a capsule
// or with no room for results it returns 0.
int CharacterMotor::CharacterOverlap(glm::vec3 position, glm::quat rotation, std::span<Collider*> results,
                                     std::uint32_t mask, Triggers triggers) {
    if (!Capsule() || results.empty()) return 0;
    PhysicsWorld* physics = Physics();
    physics->Sync();
    const physics::BodyId own = Capsule()->bodyId();
    const physics::BodyFilter notSelf = [own](physics::BodyId id) { return id != own; };
    glm::vec3 bottom, top;
    CapsuleEnds(position, rotation, bottom, top);
    const float radius = ScaledRadius();
    std::vector<physics::BodyId> ids(results.size());
    const int count = physics->collision().OverlapCapsule(bottom, top, radius, ids, {mask, triggers, &notSelf});
    int written = 0;
    // Bodies without a collider are skipped and the results stay packed at the front, so the
    // returned count can be lower than the number of bodies found. Entries past it are left
    // untouched.
    for (int i = 0; i < count; ++i)
        if (Collider* collider = physics->ColliderOf(ids[i])) results[written++] = collider;
    return written;
}

}  // namespace engine
