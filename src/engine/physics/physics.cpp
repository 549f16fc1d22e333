/*
 * Keeps the bodies of the collision world in step with the collider components and turns body ids
 * in its answers back into colliders. Changes flow one way: SyncOne compares a collider with the
 * values last sent and passes on what differs, and each query syncs before it asks. `colliders_`
 * lists the enabled colliders to sync, while `bodies_` also keeps the disabled ones, so that their
 * last contacts can still be delivered. A fixed step syncs, runs the motors, syncs again and then
 * delivers trigger contacts as callbacks. The static Physics and Physics2D calls forward to the
 * current world and answer with an empty result when there is none.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

namespace {

// Compares exactly, without tolerance: a needless resend costs little, while a missed small change
// would leave the body out of date.
bool SameShape(const physics::Shape& a, const physics::Shape& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius && a.height == b.height &&
           a.center == b.center;
}

bool IsFlat(const Collider& collider) {
    return dynamic_cast<const BoxCollider2D*>(&collider) != nullptr;
}

// Where the body of a collider stands: flat colliders lie in the z = 0 plane, turned about z only.
void PoseOf(const Collider& collider, glm::vec3& position, glm::quat& rotation, glm::vec3& scale) {
    const Transform& t = collider.transform();
    position = t.position();
    rotation = t.rotation();
    scale = t.lossyScale();
    if (IsFlat(collider)) {
        // An object at (3, 2, 5) gets its body at (3, 2, 0). Without this, flat boxes at different
        // depths would miss each other. The z scale of 1 keeps the depth of the box independent of
        // the object's scale.
        position.z = 0.0f;
        rotation = glm::angleAxis(glm::radians(t.eulerAngles().z), glm::vec3(0.0f, 0.0f, 1.0f));
        scale.z = 1.0f;
    }
}

// Objects that are inactive or on their way out hear nothing, also of the contacts their own end ends.
void Send(Object& object, physics::ContactPhase phase, Collider& other) {
    if (!object.activeInHierarchy() || object.isDestroying()) return;
    // A snapshot: a callback may add components or disable others.
    for (Component* component : object.GetComponents<Component>()) {
        // Asked for each component in turn, since an earlier callback of this loop may have
        // disabled it.
        if (!component->isActiveAndEnabled()) continue;
        switch (phase) {
            case physics::ContactPhase::Enter:
                component->OnTriggerEnter(other);
                break;
            case physics::ContactPhase::Stay:
                component->OnTriggerStay(other);
                break;
            case physics::ContactPhase::Exit:
                component->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

// The flag makes sure the step is hooked in once per world, however often this is called. A
// PhysicsWorld fetched straight from the service before the first call here is not stepped yet.
// The hook holds a reference, so the service must stay at its address as long as hooks run.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    if (!physics.hooked_) {
        physics.hooked_ = true;
        world.AddHook(FramePhase::FixedStep, [&physics](float delta) { physics.Step(delta); });
    }
    return physics;
}

PhysicsWorld* PhysicsWorld::Current() {
    World* world = World::Current();
    return world ? &Of(*world) : nullptr;
}

// Null for an id without an entry. kNoBody is one of these, as ids start at 1, so OverlapPoint2D
// can pass its result straight in.
Collider* PhysicsWorld::ColliderOf(physics::BodyId body) const {
    auto found = bodies_.find(body);
    return found == bodies_.end() ? nullptr : found->second.get();
}

// The first call creates the body; after a Disable the same body is switched on again and keeps
// its id. The list is not checked for duplicates, so a Disable or Remove must come between two
// calls.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.body_ == physics::kNoBody) {
        physics::BodyDesc desc;
        desc.shape = collider.MakeShape();
        desc.layer = collider.layer();
        desc.isTrigger = collider.isTrigger;
        desc.order = collider.GetInstanceID();
        PoseOf(collider, desc.position, desc.rotation, desc.scale);
        collider.body_ = collision_.Add(desc);
        // Records what the body was created with, so that the next SyncOne has nothing to send
        // unless something changes.
        collider.syncedVersion_ = collider.transform().version();
        collider.syncedLayer_ = desc.layer;
        collider.syncedTrigger_ = desc.isTrigger;
        collider.syncedShape_ = desc.shape;
        bodies_[collider.body_] = Handle<Collider>(collider);
    } else {
        collision_.SetEnabled(collider.body_, true);
        // A version that cannot match makes SyncOne send the pose even if the transform seems
        // unmoved. Disabled colliders are not in `colliders_`, so changes made meanwhile have not
        // been passed on.
        collider.syncedVersion_ = collider.transform().version() - 1;
        SyncOne(collider);
    }
    colliders_.push_back(Handle<Collider>(collider));
}

// Leaves the list before the Exit callbacks run, so a query made in a callback does not sync this
// collider. The entry in `bodies_` stays, because Deliver looks up both sides there and a later
// Add reuses the body.
void PhysicsWorld::Disable(Collider& collider) {
    std::erase_if(colliders_, [&](const Handle<Collider>& h) { return !h || h.get() == &collider; });
    Deliver(collision_.SetEnabled(collider.body_, false));
}

// The entry in `bodies_` goes only after Deliver: erased earlier, the collider could not be looked
// up and its Exit contacts would be skipped. Clearing body_ makes a later Add create a new body.
void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(colliders_, [&](const Handle<Collider>& h) { return !h || h.get() == &collider; });
    Deliver(collision_.Remove(collider.body_));
    bodies_.erase(collider.body_);
    collider.body_ = physics::kNoBody;
}

void PhysicsWorld::AddMotor(CharacterMotor& motor) {
    motors_.push_back(Handle<CharacterMotor>(motor));
}

void PhysicsWorld::RemoveMotor(CharacterMotor& motor) {
    std::erase_if(motors_, [&](const Handle<CharacterMotor>& h) { return !h || h.get() == &motor; });
}

// Needs a collider that has a body. Each synced value is updated along with its send, so a second
// call without changes sends nothing.
void PhysicsWorld::SyncOne(Collider& collider) {
    const Transform& t = collider.transform();
    if (t.version() != collider.syncedVersion_) {
        glm::vec3 position, scale;
        glm::quat rotation;
        PoseOf(collider, position, rotation, scale);
        collision_.SetPose(collider.body_, position, rotation, scale);
        collider.syncedVersion_ = t.version();
    }
    if (collider.syncedLayer_ != collider.layer()) {
        collider.syncedLayer_ = collider.layer();
        collision_.SetLayer(collider.body_, collider.syncedLayer_);
    }
    if (collider.syncedTrigger_ != collider.isTrigger) {
        collider.syncedTrigger_ = collider.isTrigger;
        collision_.SetTrigger(collider.body_, collider.isTrigger);
    }
    const physics::Shape shape = collider.MakeShape();
    if (!SameShape(collider.syncedShape_, shape)) {
        collider.syncedShape_ = shape;
        collision_.SetShape(collider.body_, shape);
    }
}

// The change count is shared by all worlds, so a move elsewhere also leads to a full pass here;
// that costs time, but SyncOne still sends only differences. Dead handles are skipped on the short
// path and dropped in SyncAll.
void PhysicsWorld::Sync() {
    // Poses and layers can only have changed when some transform or layer changed anywhere; the fields of a
    // collider have no such signal, so they are compared each time.
    if (Transform::changeCount() == syncedChanges_) {
        for (const auto& handle : colliders_) {
            Collider* collider = handle.get();
            if (collider && (collider->syncedTrigger_ != collider->isTrigger ||
                             !SameShape(collider->syncedShape_, collider->MakeShape())))
                SyncOne(*collider);
        }
        return;
    }
    SyncAll();
}

// Does not look at collider fields when no transform has changed; otherwise SyncAll compares the
// fields too.
void PhysicsWorld::SyncPoses() {
    if (Transform::changeCount() != syncedChanges_) SyncAll();
}

void PhysicsWorld::SyncAll() {
    // Read before the loop, so that a change made during the pass is not lost. If the count is 41
    // here and 42 at the end, 41 is stored and the next Sync makes another pass.
    const std::uint64_t changes = Transform::changeCount();
    std::erase_if(colliders_, [](const Handle<Collider>& h) { return !h; });
    for (const auto& handle : colliders_)
        SyncOne(*handle);
    syncedChanges_ = changes;
}

// Within a step the fields were already compared by Step, so poses are enough unless a change was
// flagged. Outside a step, or after a flagged change, the full comparison runs and the flag is
// used up.
void PhysicsWorld::SyncForMotor() {
    if (stepping_ && !fieldsChanged_) {
        SyncPoses();
        return;
    }
    fieldsChanged_ = false;
    Sync();
}

void PhysicsWorld::Step(float deltaSeconds) {
    // The fields are compared once for all the motors: between two motors of one step only the motors' own
    // callbacks run, and what they resize goes through MarkFieldsChanged.
    Sync();
    fieldsChanged_ = false;
    stepping_ = true;
    // A copy, because callbacks may add or remove motors during the loop. It holds handles, so a
    // motor destroyed meanwhile tests false; one added now first moves in the next step.
    const auto motors = motors_;
    for (const auto& motor : motors)
        if (motor && motor->isActiveAndEnabled()) motor->Simulate(deltaSeconds);
    stepping_ = false;
    // The motors have moved and their callbacks may have changed colliders, so contacts must be
    // worked out from the new state. With stepping_ already off, motor moves made in trigger
    // callbacks get the full comparison.
    Sync();
    Deliver(collision_.Step());
}

// Tells both sides of each contact, the trigger's object first. A callback that disables or
// removes a collider comes back in here, so those Exit contacts are delivered before the rest of
// this list.
void PhysicsWorld::Deliver(const std::vector<physics::Contact>& contacts) {
    for (const auto& contact : contacts) {
        // Looked up anew for each contact: an earlier callback may have destroyed either side.
        Collider* trigger = ColliderOf(contact.trigger);
        Collider* other = ColliderOf(contact.other);
        if (!trigger || !other) continue;
        Send(trigger->gameObject(), contact.phase, *other);
        // The first side's callbacks may have removed either body; the second side is then not
        // told.
        trigger = ColliderOf(contact.trigger);
        other = ColliderOf(contact.other);
        if (!trigger || !other) continue;
        Send(other->gameObject(), contact.phase, *trigger);
    }
}

// `hit` may be null when the caller wants only yes or no, and it is left untouched when the answer
// is false.
bool PhysicsWorld::Fill(const std::optional<physics::RayHit>& found, RaycastHit* hit) {
    if (!found) return false;
    Collider* collider = ColliderOf(found->body);
    if (!collider) return false;
    if (hit) *hit = {collider, found->point, found->normal, found->distance};
    return true;
}

// Packs the colliders to the front, skipping ids that no longer lead to one, and clears the rest
// so that no pointers of an earlier query remain. With 4 slots and 3 ids of which the second is
// gone, the result is first, third, null, null and the count is 2.
int PhysicsWorld::Fill(std::span<const physics::BodyId> bodies, int count, std::span<Collider*> results) {
    int written = 0;
    for (int i = 0; i < count; ++i)
        if (Collider* collider = ColliderOf(bodies[i])) results[written++] = collider;
    for (std::size_t i = written; i < results.size(); ++i)
        results[i] = nullptr;
    return written;
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                           std::uint32_t mask, Triggers triggers) {
    Sync();
    return Fill(collision_.Raycast(origin, direction, maxDistance, {mask, triggers}), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t mask, Triggers triggers) {
    Sync();
    std::vector<RaycastHit> hits;
    for (const auto& found : collision_.RaycastAll(origin, direction, maxDistance, {mask, triggers})) {
        RaycastHit hit;
        if (Fill(found, &hit)) hits.push_back(hit);
    }
    return hits;
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                              std::uint32_t mask, Triggers triggers) {
    Sync();
    return Fill(collision_.SphereCast(origin, radius, direction, maxDistance, {mask, triggers}), hit);
}

bool PhysicsWorld::CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit* hit,
                               float maxDistance, std::uint32_t mask, Triggers triggers) {
    Sync();
    return Fill(collision_.CapsuleCast(point1, point2, radius, direction, maxDistance, {mask, triggers}), hit);
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, std::uint32_t mask,
                                Triggers triggers) {
    Sync();
    // One buffer serves all overlap queries and saves an allocation per call. Its size limits how
    // many ids come back, so Fill cannot write past `results`.
    scratch_.resize(results.size());
    const int count = collision_.OverlapSphere(center, radius, scratch_, {mask, triggers});
    return Fill(scratch_, count, results);
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::span<Collider*> results,
                             std::uint32_t mask, Triggers triggers) {
    Sync();
    scratch_.resize(results.size());
    const int count = collision_.OverlapBox(center, halfExtents, rotation, scratch_, {mask, triggers});
    return Fill(scratch_, count, results);
}

int PhysicsWorld::OverlapCapsule(glm::vec3 point1, glm::vec3 point2, float radius, std::span<Collider*> results,
                                 std::uint32_t mask, Triggers triggers) {
    Sync();
    scratch_.resize(results.size());
    const int count = collision_.OverlapCapsule(point1, point2, radius, scratch_, {mask, triggers});
    return Fill(scratch_, count, results);
}

bool PhysicsWorld::Raycast2D(glm::vec2 origin, glm::vec2 direction, RaycastHit* hit, float maxDistance,
                             std::uint32_t mask) {
    Sync();
    // Sets the mask alone, so the default holds and trigger bodies are reported; the other flat
    // queries do the same.
    return Fill(collision_.Raycast2D(origin, direction, maxDistance, {mask}), hit);
}

Collider* PhysicsWorld::OverlapPoint2D(glm::vec2 point, std::uint32_t mask) {
    Sync();
    return ColliderOf(collision_.OverlapPoint2D(point, {mask}));
}

int PhysicsWorld::OverlapCircle2D(glm::vec2 center, float radius, std::span<Collider*> results, std::uint32_t mask) {
    Sync();
    scratch_.resize(results.size());
    // The arguments may be evaluated in either order: the span only views the buffer, which is
    // already sized, and Fill reads it after the query has written.
    return Fill(scratch_, collision_.OverlapCircle2D(center, radius, scratch_, {mask}), results);
}

int PhysicsWorld::OverlapBox2D(glm::vec2 center, glm::vec2 size, float angleDegrees, std::span<Collider*> results,
                               std::uint32_t mask) {
    Sync();
    scratch_.resize(results.size());
    // `size` is the full size, unlike the half extents of OverlapBox: (2, 1) becomes half extents
    // (1, 0.5).
    return Fill(scratch_, collision_.OverlapBox2D(center, size * 0.5f, angleDegrees, scratch_, {mask}), results);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t mask, Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && physics->Raycast(origin, direction, nullptr, maxDistance, mask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t mask,
                      Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && physics->Raycast(origin, direction, &hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t mask, Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->RaycastAll(origin, direction, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

// The length serves as the cast's maximum distance, so nothing beyond `to` is hit: from (0,0,0) to
// (3,4,0) it is 5. Equal end points have no direction and give false, as does a NaN length.
bool Physics::Linecast(glm::vec3 from, glm::vec3 to, RaycastHit& hit, std::uint32_t mask, Triggers triggers) {
    const float length = glm::length(to - from);
    if (!(length > 0.0f)) return false;
    return Raycast(from, to - from, hit, length, mask, triggers);
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t mask, Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && physics->SphereCast(origin, radius, direction, &hit, maxDistance, mask, triggers);
}

bool Physics::CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                          float maxDistance, std::uint32_t mask, Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && physics->CapsuleCast(point1, point2, radius, direction, &hit, maxDistance, mask, triggers);
}

// Without a current world this answers 0 and leaves `results` as it was, not cleared; the same
// goes for the other NonAlloc calls.
int Physics::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, std::uint32_t mask,
                                   Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->OverlapSphere(center, radius, results, mask, triggers) : 0;
}

int Physics::OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                glm::quat rotation, std::uint32_t mask, Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->OverlapBox(center, halfExtents, rotation, results, mask, triggers) : 0;
}

int Physics::OverlapCapsuleNonAlloc(glm::vec3 point1, glm::vec3 point2, float radius, std::span<Collider*> results,
                                    std::uint32_t mask, Triggers triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->OverlapCapsule(point1, point2, radius, results, mask, triggers) : 0;
}

// Stored the other way round, as whether the layers collide. The matrix belongs to the current
// world, so without one the call does nothing. Casts and overlaps go by their mask instead.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetLayersCollide(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && !physics->LayersCollide(a, b);
}

// Not needed before the queries above, which sync on their own.
void Physics::SyncTransforms() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Sync();
}

bool Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, RaycastHit& hit, float maxDistance, std::uint32_t mask) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && physics->Raycast2D(origin, direction, &hit, maxDistance, mask);
}

Collider* Physics2D::OverlapPoint(glm::vec2 point, std::uint32_t mask) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->OverlapPoint2D(point, mask) : nullptr;
}

int Physics2D::OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider*> results, std::uint32_t mask) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->OverlapCircle2D(center, radius, results, mask) : 0;
}

int Physics2D::OverlapBoxNonAlloc(glm::vec2 center, glm::vec2 size, float angleDegrees, std::span<Collider*> results,
                                  std::uint32_t mask) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->OverlapBox2D(center, size, angleDegrees, results, mask) : 0;
}

}  // namespace engine
